// The boxes of a pallet read all at once while it is recorded: every answer
// the checks of a box get from it is the one the box's own statement gives,
// for boxes whose number another lot shares, hook-rack, weighed, quartered
// and traced boxes, and boxes that are not in stock.
#include "EstacaoPallet.h"

#include "session/TQuery.h"
#include "session/TSQLLines.h"
#include "station/LeituraEstoqueStatements.h"
#include "station/LotesPallet.h"

namespace {

// Every row and field of a dataset, as text.
QStringList linhas(TDataSet &q)
{
    QStringList todas;
    if (!q.Active())
        return todas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields(i).FieldName() + QLatin1Char('=') + q.Fields(i).Value().toString();
        todas << campos.join(QLatin1Char(';'));
    }
    return todas;
}

// The first row of a per-box statement, as text ("" when none).
QString primeira(const TSQLLines &sql, const QString &parametro, const QVariant &valor, const QVariant &empresa = {})
{
    TQuery q;
    q.SQL = sql;
    q.ParamByName(parametro).setValue(valor);
    if (empresa.isValid())
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    q.Open();
    if (q.IsEmpty())
        return QString();
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i)
        campos << q.Fields(i).Value().toString();
    return campos.join(QLatin1Char(';'));
}

} // namespace

TEST_F(EstacaoPallet, BoxesReadAtOnceAnswerAsEachBoxAlone)
{
    // Pallet 2 gets, besides its two flank boxes: a hook-rack box, a weighed
    // box (back in stock), a cancelled one, a quartered carcass piece, a lot
    // of a traced reception; and another lot, newer and off the pallet,
    // shares box 311's number.
    preparar({
        QStringLiteral("update orvex_pcp.lote_entrada set id_pallet = 2 where id_lote_entrada in (201, 113, 107)"),
        QStringLiteral("update orvex_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = 113"),
        QStringLiteral("update orvex_pcp.lote_entrada set id_pallet = 2"
                       " where id_lote_entrada = (select min(q.id_lote_entrada) from orvex_pcp.quarteio q"
                       "   join orvex_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada"
                       "  where l.cancelado = 0 and l.expedido = 0 and l.id_rastreio_origem is null)"),
        QStringLiteral("update orvex_pcp.lote_entrada set id_pallet = 2 where id_lote_entrada ="
                       " (select min(id_lote_entrada) from orvex_pcp.lote_entrada where id_rastreio_origem is not null"
                       "     and cancelado = 0 and expedido = 0)"),
        QStringLiteral("create temp table copia as select * from orvex_pcp.lote_entrada where id_lote_entrada = 311"),
        QStringLiteral("update copia set id_lote_entrada = 990311, id_pallet = null,"
                       " data_criacao = data_criacao + interval '1 hour'"),
        QStringLiteral("insert into orvex_pcp.lote_entrada select * from copia"),
    });
    ASSERT_TRUE(abrir(1002, L));
    const QVariant empresa = TF_PesagemDesossaDetalhe::linha(QStringLiteral("CODIGO_EMPRESA"));
    const QStringList numeros =
        valor(QStringLiteral("select string_agg(numero_caixa, '|' order by numero_caixa) from orvex_pcp.lote_entrada"
                             " where id_pallet = 2"))
            .split(QLatin1Char('|'));
    ASSERT_EQ(numeros.size(), 7);

    LotesPallet *lotes = nullptr;
    {
        orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) { enviados << ev.text; });
        e->lotesPallet = std::make_shared<LotesPallet>(2, empresa);
        lotes = e->lotesPallet.get();
    }
    EXPECT_EQ(enviados.size(), 5);
    // In stock: all but the cancelled box.
    EXPECT_EQ(lotes->caixas(), 6);

    int tipos = 0;
    bool pesado = false;
    for (const QString &numero : numeros) {
        SCOPED_TRACE(numero.toStdString());
        // The box alone, from the server.
        const std::shared_ptr<LotesPallet> guardado = std::exchange(e->lotesPallet, nullptr);
        e->abrirLoteEntrada(numero);
        const QStringList sozinha = linhas(e->Q_LoteEntrada);
        e->lotesPallet = guardado;
        // The same box, from the pallet: no statement, the same rows.
        enviados.clear();
        {
            orvex::StatementObserver::Scope observador([this](const orvex::StatementEvent &ev) { enviados << ev.text; });
            e->abrirLoteEntrada(numero);
        }
        EXPECT_EQ(linhas(e->Q_LoteEntrada), sozinha);
        const bool noPallet = !sozinha.isEmpty();
        EXPECT_EQ(enviados.isEmpty(), noPallet);
        EXPECT_EQ(e->Q_LoteEntrada.ParamByName(QStringLiteral("numero_caixa")).AsString(), numero);

        const auto gancheira = lotes->gancheira(numero);
        const auto quarteio = lotes->quarteio(numero);
        ASSERT_EQ(gancheira.has_value(), noPallet);
        ASSERT_EQ(quarteio.has_value(), noPallet);
        if (!noPallet)
            continue;
        EXPECT_EQ(gancheira->toString(),
                  primeira(LeituraEstoqueSQL::verificaEtqGancheira(), QStringLiteral("numero_caixa"), numero));
        const QString caixa =
            primeira(LeituraEstoqueSQL::caixaQuarteio(), QStringLiteral("numero_caixa"), numero, empresa);
        EXPECT_EQ(quarteio->encontrada, !caixa.isEmpty());
        EXPECT_EQ(caixa.section(QLatin1Char(';'), 0, 0).toDouble(), quarteio->idLote);
        EXPECT_EQ(caixa.section(QLatin1Char(';'), 2, 2).toDouble(), quarteio->idCarcaca);
        EXPECT_EQ(caixa.section(QLatin1Char(';'), 3, 3).toInt(), quarteio->banda);
        for (e->Q_LoteEntrada.First(); !e->Q_LoteEntrada.Eof(); e->Q_LoteEntrada.Next()) {
            const qint64 lote = e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt();
            const bool pesagem =
                !primeira(LeituraEstoqueSQL::verificaPesagem(), QStringLiteral("id_lote_entrada"), lote).isEmpty();
            EXPECT_EQ(lotes->pesado(lote), std::optional<bool>(pesagem));
            const QString tipo = primeira(LeituraEstoqueSQL::tipoRecepcao(), QStringLiteral("id_lote_entrada"), lote);
            EXPECT_EQ(lotes->tipoRecepcao(lote), std::optional<QString>(tipo));
            pesado = pesado || pesagem;
            tipos += tipo.isEmpty() ? 0 : 1;
        }
    }
    // The cases the pallet was given are there.
    EXPECT_TRUE(pesado);
    EXPECT_EQ(tipos, 1);
    EXPECT_EQ(lotes->gancheira(QStringLiteral("00000201"))->toInt(), 1);
    EXPECT_TRUE(lotes->quarteio(QStringLiteral("00000201"))->encontrada);
    EXPECT_EQ(linhas(e->Q_LoteEntrada).size(), 1);
    e->abrirLoteEntrada(QStringLiteral("00000311"));
    EXPECT_EQ(e->Q_LoteEntrada.RecordCount(), 2);

    // A box the station weighed is read from the server again.
    lotes->esquecer(QStringLiteral("00000311"));
    lotes->esquecerLote(201);
    EXPECT_FALSE(lotes->gancheira(QStringLiteral("00000311")));
    EXPECT_FALSE(lotes->pesado(201));
    EXPECT_FALSE(lotes->tipoRecepcao(990311));
    EXPECT_TRUE(lotes->quarteio(QStringLiteral("00000312")));
    e->lotesPallet.reset();
}
