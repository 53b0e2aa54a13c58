// "OP" labels at the station (form "Leitor e Balança"): the boxes of a
// programme's product grouped by lot, and the weight taken from them merged
// on the server into one lot of exactly that weight (and one with the rest).
#include "EstacaoPallet.h"

#include "station/PalletStatements.h"
#include "session/TDatabase.h"
#include "session/TSQLLines.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QString kOP = QStringLiteral("OP00000030100002002");

} // namespace

class EstacaoAgrupado : public EstacaoPallet {
protected:
    TF_PesagemDesossaDetalhe *abrirOP()
    {
        // Boxes a programme produced carry its item (what the order's
        // destinations ask of a carcass does not apply to them).
        preparar({QStringLiteral("update orvex_pcp.lote_entrada set id_item_tabela_pcp = 5"
                                 " where id_lote_entrada in (501, 502, 503)")});
        if (!abrir(3001, A, 3))
            return nullptr;
        ler(kOP);
        EXPECT_TRUE(e->vLendoPalletAgrupadoPorLote) << mensagens().join('|').toStdString();
        s->seam.messages.clear();
        return e;
    }
    // Weights of the contra file boxes of programme 301 still in stock.
    QString emEstoque()
    {
        return valor(QStringLiteral("select coalesce(string_agg(peso::text, '|' order by id_lote_entrada), '')"
                                    "  from orvex_pcp.lote_entrada where id_tabela_pcp = 301"
                                    "   and sequencial_produto = 11 and cancelado = 0 and expedido = 0"));
    }
    // Weights of the weighings made since the station opened.
    QString pesados()
    {
        return valor(QStringLiteral("select coalesce(string_agg(peso::text, '|' order by id_pesagem_desossa), '')"
                                    "  from orvex_pec.pesagem_desossa where id_pesagem_desossa > %1")
                         .arg(antes));
    }
};

TEST_F(EstacaoAgrupado, WeightTakenFromTheGroupedBoxes)
{
    struct Caso {
        const char *peso;
        QString pesados;
        QString emEstoque;
        bool p6, p7;          // dismantled
        QString mensagem;
        int fonte;
    };
    const Caso casos[] = {
        {"25.000", "25.000", "5.000", true, true, {}, 0},
        {"10.000", "10.000", "10.000|10.000", false, false, {}, 0},
        {"20.000", "20.000", "10.000", true, false, {}, 0},
        {"30.001", "", "10.000|10.000|10.000", false, false,
         QStringLiteral("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 16},
        {"0.000", "", "10.000|10.000|10.000", false, false, QStringLiteral("O Peso deve ser maior que zero!"), 20},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.peso);
        TearDown();
        SetUp();
        ASSERT_TRUE(abrirOP());
        EXPECT_EQ(e->cdsPalletAgrupadoPorLote.RecordCount(), 3);

        confirmar(c.peso);

        EXPECT_EQ(pesados(), c.pesados) << mensagens().join('|').toStdString();
        EXPECT_EQ(emEstoque(), c.emEstoque);
        EXPECT_EQ(desmontado(6), c.p6);
        EXPECT_EQ(desmontado(7), c.p7);
        EXPECT_FALSE(TDatabase().InTransaction());
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
            EXPECT_FALSE(e->vLendoPalletAgrupadoPorLote);
        } else {
            EXPECT_EQ(mensagens(), QStringList{c.mensagem});
            EXPECT_EQ(fonte(), c.fonte);
            EXPECT_TRUE(e->v_erro);
            EXPECT_FALSE(e->B_Confirma->isEnabled());
        }
    }
    // The box taken whole is the one weighed.
    EXPECT_EQ(s->hostValue(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_lote_entrada = 501"))
                  .toInt(), 0);
}

// After 25 kg only the 5 kg lot is left: 6 kg is more than it holds, 5 kg
// takes it whole.
TEST_F(EstacaoAgrupado, TheRestIsTakenAgain)
{
    ASSERT_TRUE(abrirOP());
    confirmar("25.000");
    ASSERT_EQ(emEstoque(), QStringLiteral("5.000")) << mensagens().join('|').toStdString();
    const qint64 resto = s->hostValue(QStringLiteral(
        "select id_lote_entrada from orvex_pcp.lote_entrada where id_tabela_pcp = 301 and sequencial_produto = 11"
        "   and cancelado = 0")).toLongLong();

    ler(kOP);
    ASSERT_EQ(e->cdsPalletAgrupadoPorLote.RecordCount(), 1);
    confirmar("6.000");
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!")});
    // The label box is emptied after a confirmation: the label is read again.
    ler(kOP);
    confirmar("5.000");
    EXPECT_EQ(pesados(), QStringLiteral("25.000|5.000"));
    EXPECT_EQ(emEstoque(), QString());
    EXPECT_EQ(s->hostValue(QStringLiteral("select id_lote_entrada from orvex_pec.pesagem_desossa"
                                          " where id_pesagem_desossa > %1 order by id_pesagem_desossa desc limit 1")
                               .arg(antes)).toLongLong(),
              resto);
}

// A box taken by another station between the read and the weighing: the
// server refuses the merge, nothing of it stays (the pallet dismantled on the
// way comes back too).
TEST_F(EstacaoAgrupado, AMergeRefusedByTheServerLeavesNothing)
{
    ASSERT_TRUE(abrirOP());
    s->db.exec(QStringLiteral("update orvex_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 503"));
    confirmar("25.000");
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().last().endsWith(QStringLiteral("\rProblemas ao confirmar processo. Processo cancelado!")))
        << mensagens().join('|').toStdString();
    EXPECT_EQ(pesados(), QString());
    EXPECT_EQ(emEstoque(), QStringLiteral("10.000|10.000"));
    EXPECT_FALSE(desmontado(6));
    EXPECT_FALSE(TDatabase().InTransaction());
}

// Codes that are no programme or product of the plant find nothing and reach
// no statement.
TEST_F(EstacaoAgrupado, UnreadableGroupedLabelsAreNotFound)
{
    ASSERT_TRUE(abrir(3001, A, 3));
    for (const char *codigo : {"OP0000003O100002002", "OP00000030100002002'", "OP000000301000020", "RPABCDEFGHI00002004"}) {
        SCOPED_TRACE(codigo);
        s->seam.messages.clear();
        enviados.clear();
        ler(QString::fromLatin1(codigo));
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Pallet não Encontrado!")});
        EXPECT_EQ(fonte(), 20);
        EXPECT_FALSE(e->vLendoPalletAgrupadoPorLote);
        for (const QString &t : std::as_const(enviados)) {
            EXPECT_FALSE(t.contains(QString::fromLatin1(codigo).mid(2, 9))) << t.toStdString();
        }
    }
    EXPECT_EQ(pesados(), QString());
}

// The plant server's merge blocks carry the consumed ids at every marker,
// numbers only, and check the lots before touching them.
TEST(PalletBlocos, IdListAtEveryMarker)
{
    for (const TSQLLines &bloco : {PalletSQL::blocoLotes(), PalletSQL::blocoItensRecepcao()}) {
        const int marcadores = int(bloco.Text().count(PalletSQL::marcadorClausulaIn()));
        EXPECT_GE(marcadores, 4);
        const QString texto = PalletSQL::comClausulaIn(bloco, {501, 502, 503}).Text();
        EXPECT_FALSE(texto.contains(PalletSQL::marcadorClausulaIn()));
        EXPECT_EQ(int(texto.count(QStringLiteral("501,502,503"))), marcadores);
        // Locked, and refused when one is gone or their sum is short.
        EXPECT_TRUE(texto.contains(QStringLiteral("FOR UPDATE")));
        EXPECT_TRUE(texto.contains(QStringLiteral("IF V_QTDE_LOTES <> V_LISTADOS THEN")));
        EXPECT_TRUE(texto.contains(QStringLiteral("IF V_TOTAL_PESO < :NOVO_PESO THEN")));
        EXPECT_TRUE(texto.contains(QStringLiteral(":ID_NOVO")));
    }
}


// "RP" labels: the chuck boxes of a reception weighed on an order of
// programme 301 that takes chuck (added to this database). The weight taken
// becomes one reception item (and one with the rest) and is weighed; a box
// of exactly that weight is weighed whole; the reception's other boxes stay.
TEST_F(EstacaoAgrupado, ReceptionLabelWeighed)
{
    struct Caso {
        const char *codigo;
        int recepcao;
        const char *peso;
        QString itens;        // the reception's chuck items in stock, by id
        QString pesado;       // weight of the item weighed
        int lotesPedido;      // the reception's boxes still allotted to the sales order
    };
    const Caso casos[] = {
        {"RP00000000100002004", 1, "12.000", QStringLiteral("10.000|8.000"), QStringLiteral("12.000"), 0},
        {"RP00000000100002004", 1, "10.000", QStringLiteral("10.000|10.000"), QStringLiteral("10.000"), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.peso);
        TearDown();
        SetUp();
        preparar({
            QStringLiteral("create temp table ordem as select * from orvex_pcp.ordem_producao where id_ordem_producao = 3001"),
            QStringLiteral("update ordem set id_ordem_producao = 3006, sequencial_produto = 13,"
                           " observacao = 'ACEM RECEBIDO PARA PORCIONAMENTO'"),
            QStringLiteral("insert into orvex_pcp.ordem_producao select * from ordem"),
            QStringLiteral("insert into orvex_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)"
                           " values (3006, 1)"),
        });
        ASSERT_TRUE(abrir(3006, A, 3));
        ler(QString::fromLatin1(c.codigo));
        ASSERT_TRUE(e->vLendoPalletAgrupadoPorLote) << mensagens().join('|').toStdString();
        confirmar(c.peso);

        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
        EXPECT_FALSE(e->vLendoPalletAgrupadoPorLote);
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_EQ(pesados(), QString::fromLatin1(c.peso));
        // Weighed on the chuck order, the lot of a reception item of that weight.
        EXPECT_EQ(valor(QStringLiteral("select string_agg(p.id_ordem_producao || ':' || i.peso, '|')"
                                       "  from orvex_pec.pesagem_desossa p"
                                       "  join orvex_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada"
                                       "  join orvex_ven.item_recepcao_produto i"
                                       "    on i.id_item_recepcao_produto = l.id_item_recepcao_produto"
                                       " where p.id_pesagem_desossa > %1 and i.id_recepcao_produto = %2")
                          .arg(antes)
                          .arg(c.recepcao)),
                  QStringLiteral("3006:") + c.pesado);
        EXPECT_EQ(valor(QStringLiteral("select coalesce(string_agg(i.peso::text, '|' order by i.id_item_recepcao_produto), '')"
                                       "  from orvex_ven.item_recepcao_produto i"
                                       "  join orvex_pcp.lote_entrada l on l.id_item_recepcao_produto = i.id_item_recepcao_produto"
                                       " where i.id_recepcao_produto = %1 and i.sequencial_produto = 13"
                                       "   and l.cancelado = 0 and l.expedido = 0")
                          .arg(c.recepcao)),
                  c.itens);
        EXPECT_EQ(contar(QStringLiteral("select count(*) from orvex_ven.item_pedido_lote pl"
                                        "  join orvex_ven.item_recepcao_produto i"
                                        "    on i.id_item_recepcao_produto = pl.id_item_recepcao_produto"
                                        " where i.id_recepcao_produto = %1 and i.sequencial_produto = 13")
                          .arg(c.recepcao)),
                  c.lotesPedido);
    }
}
