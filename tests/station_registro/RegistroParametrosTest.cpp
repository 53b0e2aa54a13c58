// What one piece hands the registration block: the composed lot read, the
// values a piece leaves unset, the quartering rule asked once per product.
#include "RegistroEstacao.h"

#include "session/StatementObserver.h"

#include <QLabel>

namespace {

using Resultado = TF_PesagemDesossaDetalhe::ResultadoRegistro;

// The lot of a box, as the label reading leaves it in Q_LoteEntrada.
void lerLote(TF_PesagemDesossaDetalhe *e, const QString &caixa)
{
    e->Q_LoteEntrada.Close();
    e->Q_LoteEntrada.ParamByName(QStringLiteral("numero_caixa")).setAsString(caixa);
    e->Q_LoteEntrada.ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(1);
    e->Q_LoteEntrada.Open();
}

} // namespace

// The barbecue kit received from a third party (box 00000404, lot 404) read
// and weighed as a forequarter, which is quartered here: the kit's lot is
// cancelled and leaves the stock as the kit, the forequarter enters as a new
// quartering lot and the weighing takes it from there.
TEST_F(RegistroEstacao, ComposedLotLeavesTheStockAsItselfAndThePieceEntersAsANewLot)
{
    preparar("50.000", 1, TF_PesagemDesossaDetalhe::feLeitorBalanca, QStringLiteral("1002"));
    e->utiliza_rendimento = 0;
    e->id_registro_abate = 0;
    e->tipo_peca = 0;
    e->banda = 0;
    e->id_lote_entrada = 0;
    lerLote(e, QStringLiteral("00000404"));
    ASSERT_FALSE(e->Q_LoteEntrada.IsEmpty());
    e->LeuProdutoCompostoBalanca = true;
    e->Edit6->setText(QStringLiteral("00000404"));

    ASSERT_EQ(e->registrar(), Resultado::Gravado) << s->mensagens().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(s->db.value(QStringLiteral("select cancelado from orvex_pcp.lote_entrada where id_lote_entrada = 404"))
                  .toInt(), 1);
    EXPECT_EQ(s->db.value(QStringLiteral(
                  "select string_agg(operacao || '|' || sequencial_produto || '|' || quantidade || '|' || numero_caixa, ';')"
                  "  from orvex_ven.conta_corrente_produto where id_lote_entrada = 404 and operacao = 'S'")).toString(),
              QStringLiteral("S|40|10.000|00000404"));
    // The weighing: the forequarter, from its own quartering lot, which entered
    // the stock by the quartering's movement.
    EXPECT_EQ(s->db.value(QStringLiteral(
                  "select p.sequencial_produto || '|' || l.origem || '|' || l.sequencial_produto || '|' || l.cancelado"
                  "       || '|' || (q.id_lote_entrada = l.id_lote_entrada) || '|' || p.etiqueta_rastreabilidade"
                  "       || '|' || l.tipo_movimento || '|' || l.especie_movimento"
                  "  from orvex_pec.pesagem_desossa p"
                  "  join orvex_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada"
                  "  join orvex_pcp.quarteio q on q.id_lote_entrada = l.id_lote_entrada"
                  " where p.id_ordem_producao = 1001 and p.numero = 3")).toString(),
              QStringLiteral("2|QA|2|1|true|00000404|51|QA"));
}

// A piece writes only what it sets: a reader weighing of a carcass piece,
// then a scale weighing of a two-piece rack at the same station, whose rows
// carry nothing of the first one.
TEST_F(RegistroEstacao, ValuesAPieceDoesNotSetAreWrittenNull)
{
    preparar("61.650", 1, TF_PesagemDesossaDetalhe::feLeitorBalanca);
    e->utiliza_rendimento = 1;
    e->id_registro_abate = 1000000000002;
    e->banda = 1;
    e->tipo_peca = 1;
    e->Edit6->setText(QStringLiteral("R100000000000211"));
    ASSERT_EQ(e->registrar(), Resultado::Gravado) << s->mensagens().join(QLatin1Char('|')).toStdString();

    preparar("40.000", 2, TF_PesagemDesossaDetalhe::feBalanca);
    e->utiliza_rendimento = 0;
    e->banda = 0;
    e->tipo_peca = 0;
    ASSERT_EQ(e->registrar(), Resultado::Gravado) << s->mensagens().join(QLatin1Char('|')).toStdString();

    const QString nulos = QStringLiteral(
        "select string_agg(numero || ':' || concat_ws(',',"
        "         id_registro_abate, banda, etiqueta_rastreabilidade, id_lote_entrada, id_parametro_lote,"
        "         id_local_producao, id_recipiente_industrial, peso_recipiente) || '|' || tara_gancheira"
        "       || '|' || forma_entrada, ';' order by numero)"
        "  from orvex_pec.pesagem_desossa where id_ordem_producao = 1001 and numero > 2");
    EXPECT_EQ(s->hostValue(nulos).toString(),
              QStringLiteral("3:1000000000002,1,R100000000000211,10211,1|1.500|A;4:|0.000|B;5:|0.000|B"));
    // No quartering and no lot of the first piece written again.
    EXPECT_EQ(s->hostValue(QStringLiteral("select count(*) from orvex_pcp.quarteio where id_registro_abate = 1000000000002"
                                          " and banda = 1 and tipo_peca = 1")).toInt(), 1);
}

// The quartering rule is asked once per product at a station: the same
// product again is not asked, another product is, and gets its own answer.
TEST_F(RegistroEstacao, QuarteringRuleAskedOncePerProduct)
{
    int perguntas = 0;
    orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) {
        if (ev.dataset == QLatin1String("Q_VerificaQuarteioAutomatico"))
            ++perguntas;
    });
    e->utiliza_rendimento = 0;
    for (const char *produto : {"1001", "1001", "1002"}) {
        SCOPED_TRACE(produto);
        preparar("50.000", 1, TF_PesagemDesossaDetalhe::feBalanca, QString::fromLatin1(produto));
        e->utiliza_rendimento = 0;
        ASSERT_EQ(e->registrar(), Resultado::Gravado) << s->mensagens().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(perguntas, 2);
    // Only the forequarter was quartered.
    EXPECT_EQ(s->hostValue(QStringLiteral(
                  "select string_agg(p.numero || ':' || (q.id_quarteio is not null), ',' order by p.numero)"
                  "  from orvex_pec.pesagem_desossa p"
                  "  left join orvex_pcp.quarteio q on q.id_lote_entrada = p.id_lote_entrada"
                  " where p.id_ordem_producao = 1001 and p.numero > 2")).toString(),
              QStringLiteral("3:false,4:false,5:true"));
}
