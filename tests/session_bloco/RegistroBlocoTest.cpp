// The station's registration block on the stand-in's demo plant, branch by
// branch, and a failing lot consumption that leaves the next weighing whole.
#include "BlocoFixture.h"

#include "session/EDatabaseError.h"
#include "station/RegistroStatements.h"
#include "station/rules/NumeroCaixa.h"

#include <QDateTime>

namespace {

class RegistroBloco : public BlocoFixture {
protected:
    // Each test gets a fresh Q_PrincipalGrava query holding the station's registration block,
    // reused by every weighing of that test.
    void SetUp() override
    {
        BlocoFixture::SetUp();
        grava = std::make_unique<TQuery>();
        grava->Name = QStringLiteral("Q_PrincipalGrava");
        grava->SQL = RegistroSQL::principalGrava();
    }
    void TearDown() override
    {
        // The query is released before the base fixture rolls back and drops the database it ran
        // on.
        grava.reset();
        BlocoFixture::TearDown();
    }

    // Takes the next value of a sequence on the module's session; the sequence name is pasted into
    // the SQL text.
    qint64 proximo(const char *sequencia)
    {
        return sessao(QStringLiteral("SELECT nextval('%1')").arg(QLatin1String(sequencia)).toUtf8().constData())
            .toLongLong();
    }

    // A piece of the order `ordem`: every parameter it does not set is null,
    // the flags 0. Returns the weighing id.
    qint64 pesagem(qint64 ordem, qint64 produto, double peso, const QVariant &lote)
    {
        // Every parameter is cleared first, so nothing carries over from the previous weighing on
        // the same query.
        TParams &p = grava->Params();
        for (int i = 0; i < p.Count(); ++i)
            p[i].Clear();
        for (const char *flag : {"PRODUTO_COMPOSTO", "INSERE_QUARTEIO", "ATUALIZA_TARA_GANCHEIRA"})
            grava->ParamByName(flag).setAsInteger(0);
        const qint64 id = proximo("orvex_pec.sq_pesagem_desossa");
        grava->ParamByName("ID_PESAGEM_DESOSSA").setAsInteger(id);
        // The piece number is the order's highest plus one, read on the module's session so that
        // uncommitted weighings of the same transaction are counted.
        grava->ParamByName("NUMERO").setAsInteger(
            sessao(QStringLiteral("SELECT COALESCE(MAX(NUMERO), 0) + 1 FROM ORVEX_PEC.PESAGEM_DESOSSA"
                                  " WHERE ID_ORDEM_PRODUCAO = %1").arg(ordem).toUtf8().constData()).toLongLong());
        grava->ParamByName("ID_ORDEM_PRODUCAO").setAsInteger(ordem);
        grava->ParamByName("SEQUENCIAL_PRODUTO").setAsInteger(produto);
        grava->ParamByName("PESO").setAsFloat(peso);
        grava->ParamByName("USUARIO").setAsString("OPERADOR1");
        grava->ParamByName("ID_PARAMETRO_LOTE").setAsInteger(1);
        // The movement date comes from the server clock, so the checks against trunc(sysdate())
        // compare like with like.
        grava->ParamByName("DATA_MOVIMENTO").setAsDateTime(sessao("SELECT sysdate()").toDateTime());
        grava->ParamByName("FORMA_ENTRADA").setAsString("L");
        grava->ParamByName("NOME_TERMINAL").setAsString("ESTACAO-DEMO");
        // An invalid QVariant leaves the lot null, as the composed product test uses it.
        grava->ParamByName("ID_LOTE_ENTRADA").setValue(lote);
        return id;
    }

    // Stock movements of a weighing or a lot, as "E:product:quantity" in order.
    QString movimentos(const QString &condicao)
    {
        // Joins the movements as OPERACAO:product:quantity in the order of their ids, read as the
        // administrator.
        return valor(QStringLiteral("SELECT string_agg(OPERACAO || ':' || SEQUENCIAL_PRODUTO || ':' || trim_scale(QUANTIDADE),"
                                    " ',' ORDER BY ID_CONTA_CORRENTE_PRODUTO)"
                                    " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ") + condicao).toString();
    }

    std::unique_ptr<TQuery> grava;
};

TEST_F(RegistroBloco, PlainWeighingConsumesItsLotAndMovesStockInOneCall)
{
    const qint64 id = pesagem(1002, 3, 20.15, 101);
    grava->ExecSQL();
    // The block stored number 3, the demo order's highest plus one; both tares default to 0.000
    // and no slaughter record is set.
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO || '|' || trim_scale(PESO) || '|' || FORMA_ENTRADA || '|' || ID_LOTE_ENTRADA"
                                   " || '|' || TARA_GANCHEIRA || '|' || TARA_CARRETILHA_PRODUTO || '|' || USUARIO"
                                   " || '|' || NOME_TERMINAL || '|' || COALESCE(ID_REGISTRO_ABATE::text, '-')"
                                   " FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %1").arg(id)).toString(),
              QStringLiteral("3|20.15|L|101|0.000|0.000|OPERADOR1|ESTACAO-DEMO|-"));
    // The weighing consumes its lot: lot 101 is cancelled by the weighing's user with today's
    // date.
    EXPECT_EQ(valor("SELECT CANCELADO || '|' || USUARIO_CANCELAMENTO || '|' || (DATA_CANCELAMENTO = trunc(sysdate()))"
                    " FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 101").toString(),
              QStringLiteral("1|OPERADOR1|true"));
    // One entry and one exit of the same product and weight.
    EXPECT_EQ(movimentos(QStringLiteral("ID_PESAGEM_DESOSSA = %1").arg(id)), QStringLiteral("E:3:20.15,S:3:20.15"));
    // The replication mode and the package variable are back to 0 after a successful call too.
    EXPECT_EQ(sessao("SELECT pkg_rpl.get_replication_mode()").toInt(), 0);
    EXPECT_EQ(sessao("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);

    // The next piece is one statement; an input form left null is "B".
    const qint64 outra = pesagem(1002, 3, 19.7, 102);
    grava->ParamByName("FORMA_ENTRADA").Clear();
    // Created after pesagem, so only the statements of ExecSQL are counted.
    Envios envios;
    grava->ExecSQL();
    // One text means the function made by the first call is reused: clearing a parameter that
    // already had a type does not make a new one.
    EXPECT_EQ(envios.textos.size(), 1) << envios.textos.join("\n---\n").toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO || FORMA_ENTRADA FROM ORVEX_PEC.PESAGEM_DESOSSA"
                                   " WHERE ID_PESAGEM_DESOSSA = %1").arg(outra)).toString(), QStringLiteral("4B"));
}

TEST_F(RegistroBloco, QuarteringMakesTheRowAndItsLotWhichTheWeighingConsumes)
{
    // The lot and quartering ids and the box number are taken up front; the box number is
    // formatted with the company's own label parameters.
    const qint64 lote = proximo("orvex_pcp.sq_lote_entrada");
    const qint64 quarteio = proximo("orvex_pcp.sq_quarteio");
    const QString caixa = numeroCaixa(proximo("orvex_pcp.sq_numero_caixa"),
                                      valor("SELECT FORMATO_NUMERO_CAIXA FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA"
                                            " WHERE CODIGO_EMPRESA = 1").toString(),
                                      valor("SELECT IMPRIME_EMPRESA FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA"
                                            " WHERE CODIGO_EMPRESA = 1").toInt(), 2);
    const qint64 id = pesagem(1005, 2, 50.25, lote);
    // Seven days and fifteen hours ahead; the lot check below expects the date seven days ahead
    // with no time part.
    const QDateTime validade = sessao("SELECT trunc(sysdate()) + interval '7 days 15 hours'").toDateTime();
    const struct { const char *nome; QVariant valor; } parametros[] = {
        {"INSERE_QUARTEIO", 1}, {"ID_QUARTEIO", quarteio}, {"CODIGO_ALMOXARIFADO", 10},
        {"ID_ENDERECO_ALMOXARIFADO", 102}, {"ID_ENDERECO_ALMOXARIFADO_ABATE", 103}, {"TARA", -1.5},
        {"ID_LINHA_PRODUCAO", 2}, {"FORMA_PESAGEM", "Q"}, {"TIPO_PECA", 3}, {"ID_REGISTRO_ABATE", 1000000000006LL},
        {"BANDA", 1}, {"ID_TABELA_PCP_TENDAL", 201}, {"NUMERO_CAIXA", caixa}, {"TIPO_MOVIMENTO", 51},
        {"ESPECIE_MOVIMENTO", "QA"}, {"DATA_VALIDADE", validade}, {"QUANTIDADE", 1}, {"TIPO_EMBALAGEM", 1},
        {"TARA_TOTAL", 1.5}, {"TARA_EMBALAGEM", 0.05}, {"TARA_CAIXA", 0.8}, {"CODIGO_SIF", "1234"},
    };
    for (const auto &p : parametros)
        grava->ParamByName(QString::fromLatin1(p.nome)).setValue(p.valor);
    // One call writes the quartering, its lot and the weighing that consumes that lot.
    grava->ExecSQL();

    // The quartering has origin D, the given lot and the slaughter-side address 103, with the tare
    // and weight as passed.
    EXPECT_EQ(valor(QStringLiteral("SELECT ORIGEM || '|' || ID_LOTE_ENTRADA || '|' || TIPO_PECA || '|' || BANDA || '|'"
                                   " || ID_TABELA_PCP || '|' || ID_ENDERECO_ALMOXARIFADO || '|' || trim_scale(TARA)"
                                   " || '|' || trim_scale(PESO) || '|' || USUARIO_CRIACAO || '|' || FORMA_PESAGEM"
                                   " FROM ORVEX_PCP.QUARTEIO WHERE ID_QUARTEIO = %1").arg(quarteio)).toString(),
              QStringLiteral("D|%1|3|1|201|103|-1.5|50.25|OPERADOR1|Q").arg(lote));
    // The lot takes the box number, and the movement kind QA as its origin. Its QUARTEIO, DESOSSA
    // and LIBERADO flags read 1, 1, 0, its address is 103, and it is already cancelled because the
    // weighing consumed it.
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_CAIXA || '|' || ORIGEM || '|' || QUARTEIO || DESOSSA || LIBERADO"
                                   " || '|' || (DATA_VALIDADE = trunc(sysdate()) + 7) || '|' || (DATA_PRODUCAO = trunc(sysdate()))"
                                   " || '|' || ID_ENDERECO_ALMOXARIFADO || '|' || CANCELADO || '|' || trim_scale(TARA_CAIXA)"
                                   " FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1").arg(lote)).toString(),
              QStringLiteral("%1|QA|110|true|true|103|1|0.8").arg(caixa));
    EXPECT_EQ(caixa.size(), 8);
    // The lot comes into stock with the quartering and leaves with the weighing.
    EXPECT_EQ(movimentos(QStringLiteral("ID_LOTE_ENTRADA = %1").arg(lote)), QStringLiteral("E:2:50.25,S:2:50.25"));
    // The weighing itself keeps address 102, unlike the quartering and the lot.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_LOTE_ENTRADA || '|' || COALESCE(ID_ENDERECO_ALMOXARIFADO::text, '-')"
                                   " FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %1").arg(id)).toString(),
              QStringLiteral("%1|102").arg(lote));
}

TEST_F(RegistroBloco, HookRackPieceSetsTheTareOfItsLot)
{
    struct Caso { qint64 lote; QVariant tara; const char *esperada; };
    // Lot 201 gets the given tare; lot 202, with the tare left null, gets 0.
    const Caso casos[] = {{201, 1.25, "1.25"}, {202, QVariant(), "0"}};
    // The demo plant has a quartering of its own station (order 1009).
    const int quarteiosEstacao = contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'D'");
    for (const Caso &c : casos) {
        const qint64 id = pesagem(1001, 1, 30.6, c.lote);
        // Set after pesagem, which resets the flag to 0.
        grava->ParamByName("ATUALIZA_TARA_GANCHEIRA").setAsInteger(1);
        if (c.tara.isValid())
            grava->ParamByName("TARA_GANCHEIRA").setAsFloat(c.tara.toDouble());
        grava->ExecSQL();
        EXPECT_EQ(valor(QStringLiteral("SELECT trim_scale(TARA_TOTAL) || '|' || CANCELADO FROM ORVEX_PCP.LOTE_ENTRADA"
                                       " WHERE ID_LOTE_ENTRADA = %1").arg(c.lote)).toString(),
                  QStringLiteral("%1|1").arg(QLatin1String(c.esperada)));
        EXPECT_EQ(valor(QStringLiteral("SELECT trim_scale(TARA_GANCHEIRA) FROM ORVEX_PEC.PESAGEM_DESOSSA"
                                       " WHERE ID_PESAGEM_DESOSSA = %1").arg(id)).toString(),
                  QLatin1String(c.esperada));
    }
    // A hook rack piece makes no quartering row.
    EXPECT_EQ(contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'D'"), quarteiosEstacao);
}

TEST_F(RegistroBloco, ComposedProductCancelsTheComposedLotAndTakesItOutOfStock)
{
    // No lot of its own: the weighing consumes the composed lot 404 given in the composition
    // parameters.
    const qint64 id = pesagem(1001, 1, 10.0, QVariant());
    const struct { const char *nome; QVariant valor; } parametros[] = {
        {"PRODUTO_COMPOSTO", 1}, {"ID_LOTE_ENTRADA_COMPOSTO", 404}, {"ESPECIE_MOVIMENTO_COMPOSICAO", "QA"},
        {"PESO_COMPOSICAO", 10.0}, {"TIPO_MOVIMENTO_COMPOSICAO", 51}, {"NUMERO_CAIXA_COMPOSICAO", "00000404"},
        {"ID_PARAMETRO_LOTE_COMPOSICAO", 3}, {"QUANTIDADE_COMPOSICAO", 1}, {"ID_LINHA_PRODUCAO_COMPOSICAO", 3},
        {"CODIGO_ALMOXARIFADO_COMPOSICAO", 10},
    };
    for (const auto &p : parametros)
        grava->ParamByName(QString::fromLatin1(p.nome)).setValue(p.valor);
    // Counted before, so exactly one new movement of lot 404 is expected.
    const int antes = contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = 404");
    grava->ExecSQL();
    EXPECT_EQ(valor("SELECT CANCELADO FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 404").toInt(), 1);
    EXPECT_EQ(contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = 404"), antes + 1);
    // The newest movement of lot 404 is an exit of 10 with its box number, company 1, type 51,
    // kind QA and store 10.
    EXPECT_EQ(valor("SELECT OPERACAO || '|' || trim_scale(QUANTIDADE) || '|' || NUMERO_CAIXA || '|' || CODIGO_EMPRESA"
                    " || '|' || TIPO_MOVIMENTO || '|' || ESPECIE_MOVIMENTO || '|' || CODIGO_ALMOXARIFADO"
                    " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = 404"
                    " ORDER BY ID_CONTA_CORRENTE_PRODUTO DESC LIMIT 1").toString(),
              QStringLiteral("S|10|00000404|1|51|QA|10"));
    // The weighing row keeps its lot null.
    EXPECT_EQ(contar(QStringLiteral("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %1 AND ID_LOTE_ENTRADA IS NULL")
                         .arg(id)), 1);
}

TEST_F(RegistroBloco, AfterAFailedLotConsumptionTheNextWeighingStillMovesStock)
{
    // The server refuses to consume lot 102.
    db().exec(QStringLiteral(
        "CREATE FUNCTION orvex_pcp.teste_recusa_consumo() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN IF NEW.ID_LOTE_ENTRADA = 102 AND NEW.CANCELADO = 1 THEN"
        "   RAISE EXCEPTION 'Lote 102 bloqueado para consumo'; END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER teste_recusa_consumo BEFORE UPDATE ON ORVEX_PCP.LOTE_ENTRADA"
        " FOR EACH ROW EXECUTE FUNCTION orvex_pcp.teste_recusa_consumo();"));
    TDatabase data;

    // A weighing rolled back afterwards (as when its label fails) takes the
    // session's function with it.
    data.StartTransaction();
    pesagem(1002, 3, 20.15, 101);
    grava->ExecSQL();
    data.Rollback();

    data.StartTransaction();
    // Lot 102 is refused by the trigger, so ExecSQL must throw with the trigger's message.
    const qint64 falha = pesagem(1002, 3, 19.7, 102);
    try {
        grava->ExecSQL();
        ADD_FAILURE() << "the consumption of lot 102 should fail";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.message().contains("Lote 102 bloqueado")) << e.message().toStdString();
    }
    data.Rollback();
    // After the failed call and its rollback, both session values are back to 0.
    EXPECT_EQ(sessao("SELECT pkg_rpl.get_replication_mode()").toInt(), 0);
    EXPECT_EQ(sessao("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);

    data.StartTransaction();
    // After a rolled-back weighing and a failed one, the third runs in a fresh transaction and is
    // committed.
    const qint64 id = pesagem(1002, 3, 20.48, 103);
    grava->ExecSQL();
    data.Commit();

    EXPECT_EQ(contar(QStringLiteral("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %1").arg(falha)), 0);
    // Lot 101's consumption was rolled back and lot 102's failed, so only lot 103 is cancelled.
    EXPECT_EQ(valor("SELECT string_agg(ID_LOTE_ENTRADA || ':' || CANCELADO, ',' ORDER BY ID_LOTE_ENTRADA)"
                    " FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA IN (101, 102, 103)").toString(),
              QStringLiteral("101:0,102:0,103:1"));
    EXPECT_EQ(movimentos(QStringLiteral("ID_PESAGEM_DESOSSA = %1").arg(id)), QStringLiteral("E:3:20.48,S:3:20.48"));
    // The two earlier weighings left no rows, so this one still takes number 3.
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %1").arg(id))
                  .toInt(), 3);
}

} // namespace
