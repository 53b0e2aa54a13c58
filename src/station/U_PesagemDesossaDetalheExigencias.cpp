// The weighing station: what the destinations of the order demand of the
// raw material read (slaughter date, pH, maturation, origins, age).
#include "TF_PesagemDesossaDetalhe.h"

#include "ExigenciasApoio.h"
#include "ExigenciasStatements.h"
#include "framework/TRadioGroup.h"

using namespace ExigenciasApoio;

namespace {

// A null field gives an invalid QDate, which callers test with isValid(); otherwise only the date
// part of the stored date-time is kept.
QDate dia(const TField &f)
{
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}

// Gives nullopt both when FindField found no such column (null pointer) and when the value is
// null; otherwise the field's text is parsed by PesoDecimal::fromText.
std::optional<PesoDecimal> decimal(const TField *f)
{
    if (!f || f->IsNull())
        return std::nullopt;
    return PesoDecimal::fromText(f->AsString());
}

// An absent or null limit becomes a default-constructed PesoDecimal rather than an empty optional,
// so requisitos can store it directly.
PesoDecimal decimalOuZero(const TField *f)
{
    return decimal(f).value_or(PesoDecimal());
}

// A flag is on only for the integer 1; a missing column, a null or any other number such as 2
// reads as off.
bool ligado(const TField *f)
{
    return f && !f->IsNull() && f->AsInteger() == 1;
}

} // namespace

// Only the SQL text of these four queries is set here. validarExigenciasDestino later closes,
// binds and opens them, so this has to run before it.
void TF_PesagemDesossaDetalhe::definirConsultasExigencias()
{
    namespace SQL = ExigenciasSQL;
    Q_RegistroAbate.SQL = SQL::registroAbate();
    Q_VerificaPH.SQL = SQL::verificaPH();
    Q_VerificaDesclassificacao.SQL = SQL::verificaDesclassificacao();
    Q_ClassificacaoChile.SQL = SQL::classificacaoChile();
}

// ---------------------------------------------------------------- helpers

namespace {

// Filled means non-null and nonzero as a double, so an id of 0 counts as empty, and so does a
// non-numeric string, which QVariant converts to 0.
bool preenchido(const QVariant &v)
{
    return !v.isNull() && v.toDouble() != 0;
}

// Reads the current row of the destination query; an empty result gives a default
// RequisitosDestino with every requirement off. Flag and decimal columns go through FindField, so
// a missing column reads as off or zero, while the three integer columns use FieldByName.
RequisitosDestino requisitos(const TQuery &q)
{
    RequisitosDestino r;
    if (q.IsEmpty())
        return r;
    auto campo = [&q](const char *nome) { return q.FindField(QString::fromLatin1(nome)); };
    r.dataAbate = ligado(campo("DATA_ABATE"));
    r.ph = ligado(campo("PH"));
    r.tempoMaturacao = ligado(campo("TEMPO_MATURACAO"));
    r.classificadoAbate = ligado(campo("CLASSIFICADO_ABATE"));
    r.qtdeTempoMaturacao = decimalOuZero(campo("QTDE_TEMPO_MATURACAO"));
    r.modeloRastreabilidade = q.FieldByName(QStringLiteral("MODELO_RASTREABILIDADE")).AsInteger();
    r.exigenciaCronologia = ligado(campo("EXIGENCIA_CRONOLOGIA"));
    r.mesMinimoCronologia = q.FieldByName(QStringLiteral("MES_MININO_CRONOLOGIA")).AsInteger();
    r.mesMaximoCronologia = q.FieldByName(QStringLiteral("MES_MAXIMO_CRONOLOGIA")).AsInteger();
    r.minimoPh = decimalOuZero(campo("MINIMO_PH"));
    r.maximoPh = decimalOuZero(campo("MAXIMO_PH"));
    r.minimoPhMaturado = decimalOuZero(campo("MINIMO_PH_MATURADO"));
    r.maximoPhMaturado = decimalOuZero(campo("MAXIMO_PH_MATURADO"));
    return r;
}

// Walks every row from First, leaving the cursor at Eof. Each row becomes one reading; its pH is
// empty when the column is missing or null.
std::vector<LeituraPH> leiturasPH(TQuery &q)
{
    std::vector<LeituraPH> leituras;
    for (q.First(); !q.Eof(); q.Next()) {
        LeituraPH l;
        l.camara = q.FieldByName(QStringLiteral("CAMARA")).AsString();
        l.maturacao = ligado(q.FindField(QStringLiteral("MATURACAO")));
        l.classificacao = q.FieldByName(QStringLiteral("CLASSIFICACAO")).AsString().trimmed();
        l.ph = decimal(q.FindField(QStringLiteral("PH")));
        // A traced reception brings its hours; a chamber load is counted
        // from its closing to its opening.
        if (const auto horas = decimal(q.FindField(QStringLiteral("HORAS_MATURACAO"))))
            l.horas = *horas;
        else
            l.horas = ExigenciasDestino::horasEntre(q.FieldByName(QStringLiteral("DATA_FECHAMENTO")).AsDateTime(),
                                                    q.FieldByName(QStringLiteral("DATA_ABERTURA")).AsDateTime());
        leituras.push_back(l);
    }
    return leituras;
}

} // namespace

// ------------------------------------------------------- the requirements

bool TF_PesagemDesossaDetalhe::validarExigenciasDestino(const QString &banda)
{
    // 1
    const QString letra = ExigenciasDestino::letraBanda(banda);
    // 2
    const QVariant ordem = ordemDaEstacao(*this);
    // Reopened for the station's current order before any early return, so the requirements read
    // in step 5 come from this order's destinations.
    Q_VerificaDestino.Close();
    Q_VerificaDestino.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordem);
    Q_VerificaDestino.Open();
    // The lot query is refreshed, with the parameters it already has, only when it is already
    // active and the form is not reading single labels outside a hook rack.
    const bool leitorSemGancheira = cxRadioGroup1->ItemIndex() == feLeitor && !lendo_gancheira;
    if (!leitorSemGancheira && Q_LoteEntrada.Active()) {
        Q_LoteEntrada.Close();
        Q_LoteEntrada.Open();
    }
    // 3
    if (entrada(QStringLiteral("OPERACAO")).toString() == QLatin1String("R") || vFormaMovimentacao == QLatin1String("S"))
        return true;
    // 4: a lot of a programme or a reception, not of a carcass
    const QVariant lote = loteLido(*this);
    // Box number of the read lot, kept for step 5, where an empty value falls back to the whole
    // code read (CodBarra).
    QString caixa;
    if (!lote.isNull()) {
        TQuery q;
        q.SQL = ExigenciasSQL::loteExigencias();
        q.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
        q.Open();
        if (!q.IsEmpty()) {
            caixa = q.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
            auto campo = [&q](const char *nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); };
            // A lot tied to a programme item or a reception item passes with no further checks,
            // unless its box number starts with 'R' or it has a quartering. For example,
            // ID_ITEM_TABELA_PCP 12, box "000345" and a null ID_QUARTEIO return true here.
            if ((preenchido(campo("ID_ITEM_TABELA_PCP")) || preenchido(campo("ID_ITEM_RECEPCAO_PRODUTO")))
                && !caixa.startsWith(QLatin1Char('R')) && !preenchido(campo("ID_QUARTEIO")))
                return true;
        }
    }
    // 5
    const RequisitosDestino r = requisitos(Q_VerificaDestino);
    // The carcass is only looked up when one of these four requirements needs it and no slaughter
    // record id is set on the form yet; a nonzero id_registro_abate skips the lookup.
    if ((r.dataAbate || r.ph || r.tempoMaturacao || r.exigenciaCronologia) && id_registro_abate == 0) {
        TQuery q;
        q.SQL = ExigenciasSQL::quarteioCaixa();
        q.ParamByName(QStringLiteral("numero_caixa")).setAsString(caixa.isEmpty() ? CodBarra : caixa);
        q.Open();
        if (!q.IsEmpty()) {
            // Both ids are stored on the form for step 6; a box without a quartering row leaves
            // them as they were.
            id_registro_abate = q.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsFloat();
            id_carcaca_pesagem = q.FieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).AsFloat();
        }
        // Still 0 after the lookup means the requirements need a slaughter record that the box
        // does not lead to, so the read is refused.
        if (id_registro_abate == 0) {
            recusar(*this, ExigenciasDestino::semQuarteio());
            return false;
        }
    }
    // 6
    abrirRegistroAbate(*this, id_carcaca_pesagem, lote, letra);
    // 7
    {
        TQuery q;
        q.SQL = ExigenciasSQL::desclassificaLote();
        // When no slaughter record is open, ID_LOTE_ABATE is bound as a null QVariant instead of a
        // field value.
        q.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
            .setValue(Q_RegistroAbate.IsEmpty() ? QVariant() : Q_RegistroAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
        q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordem);
        q.Open();
        const QString destino = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCLASSIFICA_LOTE")).AsString();
        // Any non-empty DESCLASSIFICA_LOTE text refuses the lot, and that text is passed on to the
        // refusal message.
        if (!destino.isEmpty()) {
            recusar(*this, ExigenciasDestino::loteDesclassificado(destino));
            return false;
        }
    }
    // 8: nothing to judge a carcass by
    if (Q_RegistroAbate.IsEmpty()) {
        // No message is shown on this path, unlike the other refusals: v_erro alone marks the
        // failure, and erroUSB is added for the manual keyboard reader.
        v_erro = true;
        if (leitorTecladoManual())
            erroUSB = true;
        return false;
    }
    // Day of slaughter of the record (invalid when null). Step 10 compares it with the entry, and
    // step 11 passes it to the pH check.
    const QDate dataRegistro = dia(Q_RegistroAbate.FieldByName(QStringLiteral("DATA_ABATE")));
    // 9
    {
        Q_ClassificacaoChile.Close();
        Q_ClassificacaoChile.ParamByName(QStringLiteral("id_destino_procedencia"))
            .setValue(Q_RegistroAbate.FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA")).Value());
        Q_ClassificacaoChile.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordem);
        Q_ClassificacaoChile.Open();
        // With habilitadoUE, an origin that has no configured rows for this order is refused
        // before any row is examined.
        if (habilitadoUE && Q_ClassificacaoChile.IsEmpty()) {
            recusar(*this, ExigenciasDestino::procedenciasNaoParametrizadas(), true);
            return false;
        }
        // Band letter "B" reads the B side's classification; any other letter reads side A. The
        // text is trimmed before it is compared with the permitted list.
        const QString chile = Q_RegistroAbate
                                  .FieldByName(letra == QLatin1String("B") ? QStringLiteral("CLASSIFICACAO_CHILE_B")
                                                                           : QStringLiteral("CLASSIFICACAO_CHILE_A"))
                                  .AsString()
                                  .trimmed();
        // Rows are checked in order, and the first failing row refuses. The permission test
        // applies only with habilitadoUE; the classification test applies whenever the row sets
        // EXIGE_CLASSIFICACAO_CHILE to 1.
        for (Q_ClassificacaoChile.First(); !Q_ClassificacaoChile.Eof(); Q_ClassificacaoChile.Next()) {
            auto campo = [this](const char *nome) {
                return Q_ClassificacaoChile.FieldByName(QString::fromLatin1(nome)).AsString();
            };
            if (habilitadoUE && Q_ClassificacaoChile.FieldByName(QStringLiteral("PERMITIR")).AsInteger() == 0) {
                recusar(*this, ExigenciasDestino::procedenciaNaoPermitida(campo("SIGLA_DESTINO"), campo("DESCRICAO_DESTINO"),
                                                                          campo("SIGLA_PROCEDENCIA"),
                                                                          campo("DESCRICAO_PROCEDENCIA")));
                return false;
            }
            if (Q_ClassificacaoChile.FieldByName(QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).AsInteger() == 1
                && !ExigenciasDestino::classificacaoChilePermitida(chile, campo("CLASSIFICACOES_PERMITIDAS"))) {
                recusar(*this, ExigenciasDestino::classificacaoChileNaoPermitida(campo("DESCRICAO_DESTINO"), chile));
                return false;
            }
        }
    }
    // 10
    Veredicto v = ExigenciasDestino::verificarDataAbate(r, entrada(QStringLiteral("DATA_ABATE")).toDate(), dataRegistro);
    if (!v.aceito) {
        recusar(*this, v);
        return false;
    }
    // 11
    if (r.ph || r.tempoMaturacao) {
        // The readings are queried both by the slaughter record and by the lot. The lot is bound
        // as null when nothing was read.
        Q_VerificaPH.Close();
        Q_VerificaPH.ParamByName(QStringLiteral("id_registro_abate"))
            .setValue(Q_RegistroAbate.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).Value());
        Q_VerificaPH.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
        Q_VerificaPH.Open();
        // All readings are handed over at once, together with the UE flag, the slaughter day and
        // the record's SEQUENCIA; accepting or refusing them is left to verificarPHMaturacao.
        v = ExigenciasDestino::verificarPHMaturacao(r, leiturasPH(Q_VerificaPH), habilitadoUE, dataRegistro,
                                                    Q_RegistroAbate.FieldByName(QStringLiteral("SEQUENCIA")).AsString());
        if (!v.aceito) {
            recusar(*this, v);
            return false;
        }
    }
    // 12
    if (r.classificadoAbate || habilitadoUE) {
        // Runs when the destination demands a classified slaughter or when the UE flag is on, and
        // is bound to this carcass's band letter.
        Q_VerificaDesclassificacao.Close();
        Q_VerificaDesclassificacao.ParamByName(QStringLiteral("id_registro_abate"))
            .setValue(Q_RegistroAbate.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).Value());
        Q_VerificaDesclassificacao.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordem);
        Q_VerificaDesclassificacao.ParamByName(QStringLiteral("banda")).setAsString(letra);
        Q_VerificaDesclassificacao.Open();
        if (!Q_VerificaDesclassificacao.IsEmpty()) {
            // The reasons of the first market that disqualifies the carcass.
            Q_VerificaDesclassificacao.First();
            // Only rows of the first row's market are gathered. With rows (M1, fat), (M1, pH),
            // (M2, age), the message names M1 with the reasons fat and pH.
            const QString mercado = Q_VerificaDesclassificacao.FieldByName(QStringLiteral("SIGLA")).AsString();
            QStringList motivos;
            for (; !Q_VerificaDesclassificacao.Eof(); Q_VerificaDesclassificacao.Next()) {
                if (Q_VerificaDesclassificacao.FieldByName(QStringLiteral("SIGLA")).AsString() == mercado)
                    motivos << Q_VerificaDesclassificacao.FieldByName(QStringLiteral("MOTIVO")).AsString();
            }
            recusar(*this, ExigenciasDestino::carcacaDesclassificada(mercado, motivos));
            return false;
        }
    }
    // 13
    v = ExigenciasDestino::verificarCronologia(r, minimoMesesCronologia, maximoMesesCronologia);
    // The age limits are the form's members, filled when the stock label's slaughter record was
    // read, not fields of Q_RegistroAbate read here.
    if (!v.aceito) {
        recusar(*this, v);
        return false;
    }
    // 14
    return true;
}
