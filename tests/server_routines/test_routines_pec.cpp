/*
 * Exercises the database routines behind deboning weighings against a PlantaTeste fixture:
 * recording a carcass side from a weighing, turning the boxes on a pallet into weighings of an
 * order, and finding the destination for which a slaughter lot is disqualified. Each test builds
 * its own PlantaTeste, seeds rows with plain SQL through exec, calls the routine and reads results
 * back with valor or contar, or reads the error text of a failing statement with erro. Two local
 * helpers insert a weighing of order 9001 and read the piece flags of slaughter record
 * 1234567890123, the record these tests share.
 */
#include "PlantaTeste.h"

using namespace orvex::test;

namespace {

// A weighing of the test order; returns its id.
qint64 pesagem(PlantaTeste &p, int numero, double peso, const QString &etiqueta, const QString &lote = "NULL",
               const QString &registro = "NULL", const QString &banda = "NULL")
{
    // The id is taken from the sequence before the insert so it can be returned. Order 9001,
    // product 9001 and entry form 'A' are fixed for every weighing made here.
    const qint64 id = p.valor("SELECT nextval('orvex_pec.sq_pesagem_desossa')").toLongLong();
    // Weight is written with three decimals, so 61.5 becomes 61.500. An empty label becomes SQL
    // NULL and any other label is quoted, while lote, registro and banda go in as raw SQL text, so
    // callers pass bare numbers or the word NULL.
    p.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
                          " SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ETIQUETA_RASTREABILIDADE, ID_LOTE_ENTRADA,"
                          " ID_REGISTRO_ABATE, BANDA) VALUES (%1, 9001, %2, %3, 9001, 'A', %4, %5, %6, %7)")
               .arg(id).arg(numero).arg(peso, 0, 'f', 3)
               .arg(etiqueta.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + etiqueta + QLatin1Char('\''))
               .arg(lote, registro, banda));
    return id;
}

QString pecasLidas(PlantaTeste &p)
{
    // Joins the six piece columns in the order A1, A2, A3, B1, B2, B3, one character per column,
    // so "010000" means only A2 is set.
    return p.valor("SELECT A1::text || A2::text || A3::text || B1::text || B2::text || B3::text FROM ORVEX_PEC.REGISTRO_ABATE"
                   " WHERE ID_REGISTRO_ABATE = 1234567890123").toString();
}

} // namespace

TEST(PesagemDesossa, SideRecordOfACarcassPieceWeighing)
{
    PlantaTeste p;
    // Label, record 1234567890123 and side 1 are all given here, unlike the next test's weighing.
    const qint64 id = pesagem(p, 1, 61.5, "R123456789012312", "NULL", "1234567890123", "1");
    p.exec(QStringLiteral("SELECT pkg_pesagem_desossa.INSERIR_REGISTRO_CAPOTE(%1)").arg(id));
    // The side record copies record, side, product and weight from the weighing, and the weight
    // keeps its three decimals.
    EXPECT_EQ(p.valor(QStringLiteral("SELECT ID_REGISTRO_ABATE || '/' || BANDA || '/' || SEQUENCIAL_PRODUTO || '/' || PESO"
                                     " FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_PESAGEM_DESOSSA = %1").arg(id))
                  .toString(),
              QStringLiteral("1234567890123/1/9001/61.500"));
    // Side A, piece 2 of the label is now read.
    EXPECT_EQ(pecasLidas(p), QStringLiteral("010000"));

    // Again: the record is rewritten, not doubled.
    p.exec(QStringLiteral("SELECT pkg_pesagem_desossa.inserir_registro_capote(%1)").arg(id));
    // Counts by weighing id, so a second row left by the repeated call would give 2.
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_PESAGEM_DESOSSA = %1").arg(id)), 1);
}

TEST(PesagemDesossa, SideRecordOnlyForCarcassWeighings)
{
    PlantaTeste p;
    // No label, no record and no side: the call must succeed but write nothing.
    const qint64 id = pesagem(p, 1, 20.3, "");
    p.exec(QStringLiteral("SELECT pkg_pesagem_desossa.inserir_registro_capote(%1)").arg(id));
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_REGISTRO_ABATE = 1234567890123"), 0);
    // All six flags stay zero, so no piece was marked either.
    EXPECT_EQ(pecasLidas(p), QStringLiteral("000000"));
    // Id 987654 matches no weighing and raises an error instead of returning quietly.
    EXPECT_TRUE(p.erro("SELECT pkg_pesagem_desossa.inserir_registro_capote(987654)")
                    .contains(QStringLiteral("não encontrada")));
}

TEST(PesagemDesossa, PalletBoxesBecomeWeighingsOfTheProgramme)
{
    PlantaTeste p;
    p.exec("INSERT INTO ORVEX_PCP.PALLET (ID_PALLET) VALUES (9001)");
    // Because number 1 is taken here, the pallet boxes must be numbered from 2 on.
    pesagem(p, 1, 50, "");  // the order already has weighing 1
    // Boxes a and b sit on the pallet. The third box is created already cancelled and must be
    // skipped.
    const qint64 a = p.lote("00009301", PlantaTeste::kTraseiro, 21.5, "ID_PALLET=9001");
    const qint64 b = p.lote("R123456789012313", PlantaTeste::kTraseiro, 33.25, "ID_PALLET=9001");
    const qint64 usada = p.lote("00009303", PlantaTeste::kTraseiro, 10, "ID_PALLET, CANCELADO=9001, 1");

    // Terminal, address 102 and trolley tare 3.3 are passed here and must show up on each new
    // weighing.
    p.exec("BEGIN;"
           "SELECT pkg_pesagem_desossa.incluir_registros_pallet(9001, 9001, NULL, NULL, NULL, 102, 'ESTACAO-T', 3.3);"
           "COMMIT;");

    QSqlQuery q(p.db.admin());
    // Only weighings that came from a box are read, ordered by number, so box a comes before box
    // b.
    ASSERT_TRUE(q.exec("SELECT ID_LOTE_ENTRADA, NUMERO, PESO, ID_ORDEM_PRODUCAO, FORMA_ENTRADA, NOME_TERMINAL,"
                       " TARA_CARRETILHA, ID_ENDERECO_ALMOXARIFADO, ETIQUETA_RASTREABILIDADE, ID_REGISTRO_ABATE, BANDA,"
                       " USUARIO IS NOT NULL"
                       " FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_ORDEM_PRODUCAO = 9001 AND ID_LOTE_ENTRADA IS NOT NULL ORDER BY NUMERO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), a);
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 21.5);
    EXPECT_EQ(q.value(3).toInt(), PlantaTeste::kOrdem);
    // Form 'L' marks a weighing built from a box, against the 'A' that the helper writes.
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("L"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("ESTACAO-T"));
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 3.3);
    EXPECT_EQ(q.value(7).toInt(), 102);
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("00009301"));
    // Box a gets no slaughter record, and its side, index 10, is not checked.
    EXPECT_TRUE(q.value(9).isNull());
    EXPECT_TRUE(q.value(11).toBool());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), b);
    EXPECT_EQ(q.value(1).toInt(), 3);
    // Only box b gets the slaughter record and side 1.
    EXPECT_EQ(q.value(9).toLongLong(), PlantaTeste::kRegistro);
    EXPECT_EQ(q.value(10).toInt(), 1);
    EXPECT_FALSE(q.next());

    // The boxes are consumed today by the connected user; the cancelled one is untouched.
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA IN (%1, %2) AND CANCELADO = 1"
                                      " AND DATA_CANCELAMENTO = trunc(sysdate()) AND USUARIO_CANCELAMENTO IS NOT NULL")
                           .arg(a).arg(b)), 2);
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_LOTE_ENTRADA = %1").arg(usada)), 0);
    // The "R" box has its side record and its piece read.
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_REGISTRO_ABATE = 1234567890123"), 1);
    // Only A3 is set, and no other flag changed.
    EXPECT_EQ(pecasLidas(p), QStringLiteral("001000"));
    // The value this package function returns must be 0 once the call is over.
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);

    // A second call finds nothing left to record.
    p.exec("SELECT pkg_pesagem_desossa.incluir_registros_pallet(9001, 9001, NULL, NULL, NULL, NULL, 'ESTACAO-T', 0)");
    // Still three: weighing 1 plus the two boxes, which are now cancelled.
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_ORDEM_PRODUCAO = 9001"), 3);
}

TEST(PesagemDesossa, PalletRefusedWhenAProductHasNoOrder)
{
    PlantaTeste p;
    p.exec("INSERT INTO ORVEX_PCP.PALLET (ID_PALLET) VALUES (9001)");
    p.lote("00009311", PlantaTeste::kTraseiro, 20, "ID_PALLET=9001");
    p.lote("00009312", PlantaTeste::kSemOrdem, 20, "ID_PALLET=9001");
    // One product without an order makes the whole pallet fail.
    EXPECT_TRUE(p.erro("SELECT pkg_pesagem_desossa.incluir_registros_pallet(9001, 9001, 0, 0, 0, 0, 'ESTACAO-T', 0)")
                    .contains(QStringLiteral("não possui Ordem de Produção")));
    // Nothing is written and neither box is cancelled, not even the kTraseiro box that has an
    // order.
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_ORDEM_PRODUCAO = 9001"), 0);
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE ID_PALLET = 9001 AND CANCELADO = 0"), 2);
    // An unknown pallet id gives its own error.
    EXPECT_TRUE(p.erro("SELECT pkg_pesagem_desossa.incluir_registros_pallet(987654, 9001, 0, 0, 0, 0, 'X', 0)")
                    .contains(QStringLiteral("não encontrado")));
}

TEST(DesclassificaDestinoAbate, DestinationOfTheOrderForWhichTheLotIsDisqualified)
{
    PlantaTeste p;
    // Lot 9001 is disqualified for destination 9001, which sales order 9001 serves through PCP
    // table item 9001. Lot 9002 is disqualified only for 9002, which no order here serves.
    p.exec("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, NUMERO_LOTE) VALUES (9001, 91), (9002, 92);"
           "INSERT INTO ORVEX_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO) VALUES"
           " (9001, 'UE', 'UNIAO EUROPEIA TESTE'), (9002, 'CL', 'CHILE TESTE');"
           "INSERT INTO ORVEX_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, ID_DESTINO_ABATE) VALUES (9001, 9001);"
           "INSERT INTO ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA)"
           " VALUES (9001, 9001, 9001, 9001);"
           "INSERT INTO ORVEX_PEC.LOTE_ABATE_DESCLASSIFICACAO (ID_LOTE_ABATE, ID_DESTINO_ABATE) VALUES"
           " (9001, 9001), (9002, 9002)");
    const struct { int lote; int ordem; const char *esperado; } casos[] = {
        {9001, 9001, "UNIAO EUROPEIA TESTE"},
        {9002, 9001, ""},      // disqualified for a destination the order does not serve
        {9001, 987654, ""},    // unknown order
    };
    for (const auto &c : casos) {
        // coalesce turns a NULL result into an empty string, so a miss and an empty description
        // read the same.
        EXPECT_EQ(p.valor(QStringLiteral("SELECT coalesce(orvex_pec.desclassifica_destino_abate(%1, %2), '')")
                              .arg(c.lote).arg(c.ordem)).toString(), QLatin1String(c.esperado))
            << c.lote << " " << c.ordem;
    }
}
