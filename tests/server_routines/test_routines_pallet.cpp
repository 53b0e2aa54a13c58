/*
 * Tests two server routines that merge boxes into new lots: pkg_lote_entrada.agrupar_lotes_pallet
 * for production boxes and pkg_item_recepcao_produto.agrupar_itens_recepcao for reception items.
 * The helpers build boxes with their stock entry (caixa), join ids into the comma list the
 * routines take (lista), and take snapshots of what a merge may touch (saldo, retrato). One test
 * checks the lots, links and movements a successful merge writes. Another feeds bad lists and
 * boxes, and checks that each call fails with an ORA-20 message and leaves the snapshot unchanged.
 * A third uses a second connection to show that the merge waits on a box's row lock, and the last
 * checks that reception boxes leave their sales item.
 */
#include "PlantaTeste.h"

#include <QStringList>

#include <chrono>
#include <future>
#include <thread>

using namespace orvex::test;

// Merging the boxes of a grouped-lot pallet ("OP" production boxes, "RP"
// received boxes) into a lot of the weighed weight and one of the rest.

namespace {

// Stock balance (E - S) of a product.
QString saldo(PlantaTeste &p, int produto)
{
    // Any operation other than 'E' is subtracted. COALESCE makes a product with no movements read
    // "0". The result is text, so before and after values compare exactly.
    return p.valor(QStringLiteral("SELECT COALESCE(sum(CASE OPERACAO WHEN 'E' THEN QUANTIDADE ELSE -QUANTIDADE END), 0)"
                                  " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQUENCIAL_PRODUTO = %1").arg(produto))
        .toString();
}

// What a merge may write, in one line: lots, movements, output links,
// reception items, sales order lots and totals.
QString retrato(PlantaTeste &p)
{
    // Reads as "lots/total weight|movements|output links|reception items|order lots|weight
    // served". Any insert or delete a merge makes in these tables changes a count, so an equal
    // string after a failed call shows nothing was left behind.
    return p.valor("SELECT (SELECT count(*) || '/' || sum(PESO) FROM ORVEX_PCP.LOTE_ENTRADA)"
                   " || '|' || (SELECT count(*) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO)"
                   " || '|' || (SELECT count(*) FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO)"
                   " || '|' || (SELECT count(*) FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO)"
                   " || '|' || (SELECT count(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE)"
                   " || '|' || (SELECT COALESCE(sum(PESO_ATENDIDO), 0) FROM ORVEX_VEN.ITEM_PEDIDO)").toString();
}

// A production box of the test programme with its stock entry.
qint64 caixa(PlantaTeste &p, const QString &numero, int produto = PlantaTeste::kTraseiro, double peso = 10)
{
    // ID_TABELA_PCP=9001 ties the box to the test programme. incluir then writes its stock entry,
    // so each box starts with exactly one entry movement, by default 10 kg of hindquarter.
    const qint64 id = p.lote(numero, produto, peso, QStringLiteral("ID_TABELA_PCP=9001"));
    p.exec(QStringLiteral("SELECT pkg_conta_corrente_lote.incluir(%1)").arg(id));
    return id;
}

QString lista(std::initializer_list<qint64> ids)
{
    // Joins with a comma and no space, so {5, 7} gives "5,7". The refusal test builds its spaced
    // and trailing-comma lists by hand around this form.
    QStringList s;
    for (qint64 id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

} // namespace

TEST(AgruparLotesPallet, BoxesBecomeALotOfTheWeightAndOneOfTheRest)
{
    // Three 10 kg boxes weigh 30 kg. A weight of 25 leaves a second lot of 30 - 25 = 5. A weight
    // of 30 leaves nothing over, so only one lot is made.
    const struct { const char *peso; QStringList lotes; } casos[] = {
        {"25", {"25.000", "5.000"}},
        {"30", {"30.000"}},
    };
    for (const auto &c : casos) {
        PlantaTeste p;
        const qint64 a = caixa(p, "90000301"), b = caixa(p, "90000302"), n = caixa(p, "90000303");
        // The newest box is the template of the new lots.
        p.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET TARA_TOTAL = 0.850, CODIGO_SIF = '4321'"
                              " WHERE ID_LOTE_ENTRADA = %1").arg(n));
        // The middle box came from an automatic output weighing.
        p.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
                              " SEQUENCIAL_PRODUTO, FORMA_ENTRADA) VALUES (9001, 9001, 1, 10, 9001, 'B');"
                              "INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO (ID_PESAGEM_DESOSSA_SAIDA_AUTO,"
                              " ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA) VALUES (9001, 9001, %1)").arg(b));
        // The balance before the merge is 30, the sum of the three box entries.
        const QString antes = saldo(p, PlantaTeste::kTraseiro);
        // The next lot id is drawn here and passed as the id of the weighed lot. The query below
        // orders by ID_LOTE_ENTRADA <> novo, so that lot (false) sorts first.
        const qint64 novo = p.valor("SELECT nextval('orvex_pcp.sq_lote_entrada')").toLongLong();

        // The weight is placed unquoted into the call as the text given in the case.
        p.exec(QStringLiteral("SELECT pkg_lote_entrada.agrupar_lotes_pallet('%1', %2, %3)")
                   .arg(lista({a, b, n})).arg(novo).arg(QLatin1String(c.peso)));

        SCOPED_TRACE(c.peso);
        // All three consumed boxes must be deleted, not just marked.
        EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA IN (%1)").arg(lista({a, b, n}))), 0);
        // The weighed lot first, then the rest; copies of the template with
        // new box numbers, one piece each, by the connected user.
        EXPECT_EQ(p.valor(QStringLiteral("SELECT string_agg(PESO::text, ',' ORDER BY ID_LOTE_ENTRADA <> %1, ID_LOTE_ENTRADA)"
                                         " FROM ORVEX_PCP.LOTE_ENTRADA WHERE SEQUENCIAL_PRODUTO = 9001").arg(novo))
                      .toString(), c.lotes.join(QLatin1Char(',')));
        // The count equals the number of lots only if each new lot copies box n's tare, SIF code
        // and programme, holds one piece, and has a box number outside the 900003... range of the
        // consumed boxes.
        EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE SEQUENCIAL_PRODUTO = 9001 AND TARA_TOTAL = 0.850"
                           " AND CODIGO_SIF = '4321' AND ID_TABELA_PCP = 9001 AND QUANTIDADE = 1"
                           " AND USUARIO_CRIACAO = upper(session_user) AND NUMERO_CAIXA NOT LIKE '900003%'"),
                  c.lotes.size());
        // The number of distinct box numbers equals the number of lots, so no two new lots share a
        // number.
        EXPECT_EQ(p.contar("(SELECT DISTINCT NUMERO_CAIXA FROM ORVEX_PCP.LOTE_ENTRADA WHERE SEQUENCIAL_PRODUTO = 9001) x"),
                  c.lotes.size());
        // Each new lot carries the output weighing and its own stock entry.
        EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO S JOIN ORVEX_PCP.LOTE_ENTRADA L"
                           " ON L.ID_LOTE_ENTRADA = S.ID_LOTE_ENTRADA WHERE S.ID_PESAGEM_DESOSSA = 9001"),
                  c.lotes.size());
        // Each new lot needs exactly one entry whose quantity is its weight, whose history is its
        // box number and whose secondary quantity is 1.
        EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO C JOIN ORVEX_PCP.LOTE_ENTRADA L"
                           " ON L.ID_LOTE_ENTRADA = C.ID_LOTE_ENTRADA WHERE C.OPERACAO = 'E'"
                           " AND C.QUANTIDADE = L.PESO AND C.HISTORICO = L.NUMERO_CAIXA AND C.QUANTIDADE_SECUNDARIA = 1"),
                  c.lotes.size());
        // The consumed boxes keep their movements; the product's balance holds.
        EXPECT_EQ(p.contar(QStringLiteral("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA IN (%1)")
                               .arg(lista({a, b, n}))), 6);
        // Six movements on three boxes means each consumed box got a second movement besides its
        // entry. The balance works out as 30 from the old entries, plus 30 from the new lots,
        // minus 30 only if those second movements are exits.
        EXPECT_EQ(saldo(p, PlantaTeste::kTraseiro), antes);
    }
}

// One plant serves every case, so each failing call must roll back completely. The snapshot is
// compared after every case.
TEST(AgruparLotesPallet, RefusesAndWritesNothingWhenABoxIsGoneOrTooLight)
{
    PlantaTeste p;
    const qint64 a = caixa(p, "90000301"), b = caixa(p, "90000302"), c = caixa(p, "90000303");
    // cancelada, expedida and pesada are made valid first and spoiled below, so each fails for one
    // reason only.
    const qint64 cancelada = caixa(p, "90000304"), expedida = caixa(p, "90000305"), pesada = caixa(p, "90000306");
    // Same weight and programme as the others, but product PA, so it fails only the same-product
    // check.
    const qint64 outro = caixa(p, "90000307", PlantaTeste::kPa);
    // A weighing row with FORMA_ENTRADA 'L' that points at pesada is what makes that box count as
    // already weighed in the boning.
    p.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 1 WHERE ID_LOTE_ENTRADA = %1;"
                          "UPDATE ORVEX_PCP.LOTE_ENTRADA SET EXPEDIDO = 1 WHERE ID_LOTE_ENTRADA = %2;"
                          "INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
                          " SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ID_LOTE_ENTRADA) VALUES (9001, 9001, 1, 10, 9001, 'L', %3)")
               .arg(cancelada).arg(expedida).arg(pesada));
    const QString antes = retrato(p);
    const QString saldoAntes = saldo(p, PlantaTeste::kTraseiro);
    const QString tres = lista({a, b, c});

    // The first four lists are malformed: a semicolon, empty, a space after the comma, and a
    // trailing comma. 30.001 goes over the 30.000 of three boxes by one gram. a, a, b sums to 20
    // kg, below 25. The reception routine rejects production boxes because they belong to no
    // reception.
    const struct { const char *rotina; QString lotes; const char *peso; const char *mensagem; } casos[] = {
        {"pkg_lote_entrada.agrupar_lotes_pallet", tres + ";1", "25", "Lista de lotes inválida"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", QString(), "25", "Lista de lotes inválida"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a}) + ", " + lista({b}), "15", "Lista de lotes inválida"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", tres + ",", "25", "Lista de lotes inválida"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, cancelada}), "15", "foi cancelada"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, expedida}), "15", "foi expedida"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, pesada}), "15", "já foi pesada na desossa"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, 987654321}), "5", "Lote 987654321 não encontrado"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, outro}), "15", "é de outro produto"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", tres, "30.001",
         "O peso das caixas (30.000) é menor do que o peso informado (30.001)!"},
        // A repeated box weighs once.
        {"pkg_lote_entrada.agrupar_lotes_pallet", lista({a, a, b}), "25", "é menor do que o peso informado"},
        {"pkg_lote_entrada.agrupar_lotes_pallet", tres, "0", "deve ser maior que zero"},
        {"pkg_item_recepcao_produto.agrupar_itens_recepcao", tres, "25", "não pertence a uma recepção"},
        {"pkg_item_recepcao_produto.agrupar_itens_recepcao", lista({a, cancelada}), "15", "foi cancelada"},
    };
    for (const auto &k : casos) {
        // 777001 is the new id in every call. Since every call must fail, no row with it should
        // ever appear.
        const QString erro = p.erro(QStringLiteral("SELECT %1('%2', 777001, %3)")
                                        .arg(QLatin1String(k.rotina), k.lotes, QLatin1String(k.peso)));
        // Both the ORA-20 prefix and the fragment are required, so a failure raised for some other
        // reason does not pass.
        EXPECT_TRUE(erro.contains(QStringLiteral("ORA-20")) && erro.contains(QString::fromUtf8(k.mensagem)))
            << k.rotina << " " << k.lotes.toStdString() << ": " << erro.toStdString();
        // A case that leaves rows behind is reported with its own list.
        EXPECT_EQ(retrato(p), antes) << k.lotes.toStdString();
    }
    EXPECT_EQ(saldo(p, PlantaTeste::kTraseiro), saldoAntes);
}

TEST(AgruparLotesPallet, WaitsForAStationHoldingABoxAndRefusesItOnceUsed)
{
    PlantaTeste p;
    const qint64 a = caixa(p, "90000301"), b = caixa(p, "90000302"), c = caixa(p, "90000303");
    const QString antes = retrato(p);
    const QString chamada = QStringLiteral("SELECT pkg_lote_entrada.agrupar_lotes_pallet('%1', 777001, 25)")
                                .arg(lista({a, b, c}));

    // Another station is weighing box b: it holds the box until it commits.
    QSqlDatabase outra = p.db.connectAs(p.db.name() + QStringLiteral("_outra"), StandIn::adminUser(),
                                        StandIn::password(StandIn::adminUser()));
    // The transaction keeps the FOR UPDATE lock on b held until the rollback below.
    ASSERT_TRUE(outra.isOpen());
    ASSERT_TRUE(outra.transaction());
    QSqlQuery q(outra);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT 1 FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1 FOR UPDATE").arg(b)));

    // A 300 ms lock_timeout turns the wait into an error. A merge that never locked b would
    // instead succeed.
    p.exec("SET lock_timeout = '300ms'");
    EXPECT_TRUE(p.erro(chamada).contains(QStringLiteral("lock timeout"))) << "the merge must wait for the box";
    // Zero removes the limit, which the later call needs because it must wait out the station's
    // 500 ms before commit.
    p.exec("SET lock_timeout = 0");

    ASSERT_TRUE(outra.rollback());
    // Replaces q so that no query stays open on the second connection.
    q = QSqlQuery();

    // That station uses the box up and commits while the merge waits for it:
    // the merge then finds the box gone instead of merging it.
    std::promise<void> pronto;
    // Written only inside the thread and read only after join.
    bool cancelou = false, confirmou = false;
    // A Qt connection may only be used by the thread that opened it, so the station opens its own
    // connection under a separate name.
    std::thread estacao([&] {
        const QString nome = p.db.name() + QStringLiteral("_estacao");
        {
            QSqlDatabase c = StandIn::open(nome, p.db.name(), StandIn::adminUser(),
                                           StandIn::password(StandIn::adminUser()));
            QSqlQuery u(c);
            cancelou = c.transaction()
                       && u.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 1"
                                                " WHERE ID_LOTE_ENTRADA = %1").arg(b));
            // Signals after the UPDATE has locked b but before the commit. The merge called next
            // finds the row locked and waits about 500 ms for it.
            pronto.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            confirmou = c.commit();
        }
        QSqlDatabase::removeDatabase(nome);
    });
    pronto.get_future().wait();
    // Returns only after the station commits. The merge then rereads b as cancelled and refuses
    // it.
    const QString erro = p.erro(chamada);
    estacao.join();
    ASSERT_TRUE(cancelou && confirmou);
    EXPECT_TRUE(erro.contains(QStringLiteral("foi cancelada"))) << erro.toStdString();
    // Undoes the cancellation. retrato does not read CANCELADO, so the equality below shows only
    // that the merge wrote nothing.
    p.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 0 WHERE ID_LOTE_ENTRADA = %1").arg(b));
    EXPECT_EQ(retrato(p), antes);
}

TEST(AgruparItensRecepcao, ExportBoxesLeaveTheirSalesItemAndBecomeNewItemsWithLots)
{
    // The setup's UPDATE and incluir select lots by ID_ITEM_RECEPCAO_PRODUTO, so they rely on the
    // database having made a lot for each inserted item. atualiza_item_pedido sets the sales
    // item's served totals from its four lot rows.
    PlantaTeste p;
    // Export reception tied to a sales item: four boxes of 10 kg on it.
    p.exec("INSERT INTO ORVEX_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO)"
           " VALUES (9001, 1, 'X');"
           "INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO,"
           " SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, TARA, DATA_VALIDADE) SELECT I, 9001, 9001, 10, 1, 0.850,"
           " trunc(sysdate()) + 30 FROM generate_series(9001, 9004) AS I;"
           "INSERT INTO ORVEX_VEN.ORDEM_VENDA (ID_ORDEM_VENDA) VALUES (9001);"
           "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (ID_ITEM_PEDIDO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
           " VALUES (9001, 9001, 9001, 4, 40);"
           "INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, ID_ITEM_PEDIDO, ID_ITEM_RECEPCAO_PRODUTO,"
           " PESO, QUANTIDADE) SELECT I, 9001, I, 10, 1 FROM generate_series(9001, 9004) AS I;"
           "SELECT pkg_item_pedido_lote.atualiza_item_pedido(9001);"
           "UPDATE ORVEX_PCP.LOTE_ENTRADA SET ID_PARAMETRO_LOTE = 3, ID_ENDERECO_ALMOXARIFADO = 101"
           " WHERE ID_ITEM_RECEPCAO_PRODUTO BETWEEN 9001 AND 9004;"
           "SELECT pkg_conta_corrente_lote.incluir(ID_LOTE_ENTRADA) FROM ORVEX_PCP.LOTE_ENTRADA"
           " WHERE ID_ITEM_RECEPCAO_PRODUTO BETWEEN 9001 AND 9004");
    // Takes the lots of items 9001-9003 only, so item 9004 stays on the sales item as a control.
    // Two commas mean three lots.
    const QString lotes = p.valor("SELECT string_agg(ID_LOTE_ENTRADA::text, ',' ORDER BY ID_LOTE_ENTRADA)"
                                  " FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO BETWEEN 9001 AND 9003")
                              .toString();
    ASSERT_EQ(lotes.count(QLatin1Char(',')), 2);
    const QString antes = saldo(p, PlantaTeste::kTraseiro);
    // Drawn from the item sequence and passed as the id of the weighed new item.
    const qint64 novo = p.valor("SELECT nextval('orvex_ven.sq_item_recepcao_produto')").toLongLong();

    // 30 kg merged at 25 gives new items of 25 and 5.
    p.exec(QStringLiteral("SELECT pkg_item_recepcao_produto.agrupar_itens_recepcao('%1', %2, 25)").arg(lotes).arg(novo));

    // The consumed boxes are freed from the sales item, whose totals follow.
    EXPECT_EQ(p.valor("SELECT string_agg(ID_ITEM_RECEPCAO_PRODUTO::text, ',') FROM ORVEX_VEN.ITEM_PEDIDO_LOTE"
                      " WHERE ID_ITEM_PEDIDO = 9001").toString(),
              QStringLiteral("9004"));
    // Only item 9004 is left on the sales item, so the served totals drop to its 10 kg and one
    // piece.
    EXPECT_EQ(p.valor("SELECT PESO_ATENDIDO || '/' || QUANTIDADE_ATENDIDA FROM ORVEX_VEN.ITEM_PEDIDO"
                      " WHERE ID_ITEM_PEDIDO = 9001").toString(),
              QStringLiteral("10.000/1.000"));
    // Items 9001-9003 and their lots are gone; two new items of the reception,
    // the weighed one first, each with the lot the database made for it.
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA IN (%1)").arg(lotes)), 0);
    // false sorts before true, so the new item novo comes first, the other new item next and 9004
    // last. Each "true" says the lot matches its item's weight and box number, has origin 'RP',
    // and keeps the tare and lot parameters of the consumed boxes.
    EXPECT_EQ(p.valor(QStringLiteral("SELECT string_agg(I.PESO || ':' || (L.PESO = I.PESO AND L.NUMERO_CAIXA = I.NUMERO_CAIXA"
                                     " AND L.ORIGEM = 'RP' AND I.QUANTIDADE = 1 AND I.TARA = 0.850"
                                     " AND L.ID_PARAMETRO_LOTE = 3 AND L.ID_ENDERECO_ALMOXARIFADO = 101), ','"
                                     " ORDER BY I.ID_ITEM_RECEPCAO_PRODUTO = 9004, I.ID_ITEM_RECEPCAO_PRODUTO <> %1)"
                                     " FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I"
                                     " JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO"
                                     " WHERE I.ID_RECEPCAO_PRODUTO = 9001").arg(novo)).toString(),
              QStringLiteral("25.000:true,5.000:true,10.000:true"));
    // The two new items and item 9004 have three distinct box numbers.
    EXPECT_EQ(p.contar("(SELECT DISTINCT NUMERO_CAIXA FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO"
                       " WHERE ID_RECEPCAO_PRODUTO = 9001) x"), 3);
    // New lots enter the stock, consumed ones leave it: the balance holds.
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO C JOIN ORVEX_PCP.LOTE_ENTRADA L"
                       " ON L.ID_LOTE_ENTRADA = C.ID_LOTE_ENTRADA"
                       " JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"
                       " WHERE C.OPERACAO = 'E' AND C.QUANTIDADE = L.PESO AND I.ID_RECEPCAO_PRODUTO = 9001"
                       " AND I.ID_ITEM_RECEPCAO_PRODUTO <> 9004"), 2);
    // The balance is 40 from the four entries. The merge takes 30 out of the consumed lots and
    // puts 30 into the new ones, leaving 40.
    EXPECT_EQ(saldo(p, PlantaTeste::kTraseiro), antes);
}
