// The weighing station: the slaughter date, the physical reception and the
// origin of the raw material against the order.
#include "TF_PesagemDesossaDetalhe.h"

#include "ExigenciasApoio.h"
#include "ExigenciasStatements.h"
#include "framework/TDBLookupComboBox.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace ExigenciasApoio;

namespace {

// A null value gives an invalid date; otherwise the date part of the value taken as a date-time.
QDate diaDe(const QVariant &v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// With "F12 - Manual" ticked the label box is offered again, empty.
void reoferecerEtiqueta(TF_PesagemDesossaDetalhe &e)
{
    // Without manual mode the label box is left as it is.
    if (!e.CheckBox2->isChecked())
        return;
    e.Edit6->setEnabled(true);
    e.Edit6->clear();
    e.Edit6->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Reopens the destination query for the station's order as a side effect, even when the parameter
// ends the check. Without an open, non-empty Q_Parametros row, or with DATA_ABATE_MERCADO_DESTINO
// null or other than 1, it returns true at once.
bool TF_PesagemDesossaDetalhe::exigeDataAbateIgual()
{
    Q_VerificaDestino.Close();
    Q_VerificaDestino.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordemDaEstacao(*this));
    Q_VerificaDestino.Open();
    const TField *parametro = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
        ? Q_Parametros.FindField(QStringLiteral("DATA_ABATE_MERCADO_DESTINO"))
        : nullptr;
    if (!parametro || parametro->IsNull() || parametro->AsInteger() != 1)
        return true;
    const int ordemExportacao = Q_VerificaDestino.FieldByName(QStringLiteral("ORDEM_EXPORTACAO")).AsInteger();
    const bool dataAbateDestinos = Q_VerificaDestino.FieldByName(QStringLiteral("DATA_ABATE")).AsInteger() == 1;
    std::optional<bool> mercadoInterno;
    // The internal-market setting is only read for an order that is not for export; an empty
    // result leaves it unset, and ExigenciasDestino decides what that means.
    if (ordemExportacao == 0) {
        TQuery q;
        q.SQL = ExigenciasSQL::dataAbateMercadoInterno();
        q.Open();
        if (!q.IsEmpty())
            mercadoInterno = q.FieldByName(QStringLiteral("DATA_ABATE")).AsInteger() == 1;
    }
    return ExigenciasDestino::exigeDataAbateIgual(true, ordemExportacao, dataAbateDestinos, mercadoInterno);
}

bool TF_PesagemDesossaDetalhe::verificarDataAbateOP()
{
    const QDate dataEntrada = diaDe(entrada(QStringLiteral("DATA_ABATE")));
    const QVariant lote = loteLido(*this);
    // With no entry date or no lot read there is nothing to compare, so the read passes.
    if (!dataEntrada.isValid() || lote.isNull())
        return true;
    // The lot's date is its quartering's slaughter record's.
    TQuery q;
    q.SQL = ExigenciasSQL::dataAbateLote();
    q.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
    q.Open();
    const QDate dataLote = q.IsEmpty() ? QDate() : diaDe(q.FieldByName(QStringLiteral("DATA_ABATE")).Value());
    // Passes when the lot has no date, when the dates match, or when the same date is not
    // demanded. exigeDataAbateIgual is called last, so its queries only run when the two dates
    // differ.
    if (!dataLote.isValid() || dataLote == dataEntrada || !exigeDataAbateIgual())
        return true;
    // After the refusal the label box is emptied and re-enabled for another read, in manual mode
    // only.
    recusar(*this, ExigenciasDestino::dataAbateLidaDiferente(dataLote), true);
    reoferecerEtiqueta(*this);
    return false;
}

void TF_PesagemDesossaDetalhe::verificarDataAbateLeitura(double sequencial_produto, double id_registro_abate)
{
    // Does nothing unless the entry has a label slaughter lot (LOTE_ABATE_ETIQUETA nonzero) and
    // the same slaughter date is demanded.
    if (entrada(QStringLiteral("LOTE_ABATE_ETIQUETA")).toInt() == 0 || !exigeDataAbateIgual())
        return;
    TQuery registro;
    registro.SQL = ExigenciasSQL::dadosRegistro();
    registro.ParamByName(QStringLiteral("id_registro_abate")).setValue(id_registro_abate);
    registro.Open();
    // 1
    const QDate dataEntrada = diaDe(entrada(QStringLiteral("DATA_ABATE")));
    const QDate dataRegistro = registro.IsEmpty() ? QDate() : diaDe(registro.FieldByName(QStringLiteral("DATA_ABATE")).Value());
    // An invalid date on either side skips the comparison instead of refusing.
    if (dataEntrada.isValid() && dataRegistro.isValid() && dataRegistro != dataEntrada) {
        recusar(*this, ExigenciasDestino::dataAbateLidaDiferente(dataRegistro));
        reoferecerEtiqueta(*this);
        return;
    }
    // 2: the order of the line and day that takes this slaughter lot
    const QVariant loteAbate = registro.IsEmpty() ? QVariant() : registro.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    TQuery ordens;
    ordens.SQL = ExigenciasSQL::ordemLoteAbate();
    ordens.ParamByName(QStringLiteral("ID_LOTE_ABATE")).setValue(loteAbate);
    ordens.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(sequencial_produto);
    ordens.Open();
    // The first returned order that the station's open list also holds is taken, and the method
    // returns right after it. Orders that Q_OrdemProducao cannot look up are skipped.
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        // Only the orders the station lists (started, this day, this terminal).
        const QVariant ordem = ordens.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).Value();
        if (!Q_OrdemProducao.Active()
            || Q_OrdemProducao.Lookup(QStringLiteral("ID_ORDEM_PRODUCAO"), {ordem}, QStringLiteral("ID_ORDEM_PRODUCAO")).isNull())
            continue;
        // While a pallet is being validated the selected order stays as it is; only the product is
        // filled in.
        if (!ValidandoPallet) {
            Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
            cmbOrdemProducao->setKeyValue(ordem);
            txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
        }
        const bool reclassifica = parametroLista(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0;
        // A typed product code is kept only when reclassification is on. With the parameter at 0,
        // Edit3 is always overwritten with the order's product.
        if (!(reclassifica && !Edit3->text().isEmpty()))
            Edit3->setText(ordens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        Edit3Exit();
        return;
    }
    // Reached when no listed order takes the slaughter lot. Only stock control version 2 refuses,
    // and only when erroUSB is not already set.
    if (versaoControleEstoque == 2 && !erroUSB) {
        const QString numeroLote = registro.IsEmpty() ? QString() : registro.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString();
        const QString sequencia = registro.IsEmpty() ? QString() : registro.FieldByName(QStringLiteral("SEQUENCIA")).AsString();
        recusar(*this,
                ExigenciasDestino::loteAbateSemOrdem(numeroLote, sequencia, texto(entrada(QStringLiteral("ID_TABELA_PCP")))),
                false, true);
    }
}

bool TF_PesagemDesossaDetalhe::verificarRecepcaoOP(double codigo_produto, double id_ordem_producao, double id_tabela_pcp)
{
    TQuery q;
    q.SQL = ExigenciasSQL::recepcoesOrdem();
    q.ParamByName(QStringLiteral("id_ordem_producao")).setValue(id_ordem_producao);
    q.ParamByName(QStringLiteral("id_tabela_pcp")).setValue(id_tabela_pcp);
    q.Open();
    // An order with no receptions for this programme passes at once.
    if (q.IsEmpty())
        return true;
    QStringList recepcoes;
    // Slot 3 is cleared before it is refilled with this order's reception ids. The same ids are
    // kept as text for the refusal message.
    LimpaClausulaIn(3);
    for (q.First(); !q.Eof(); q.Next()) {
        const double recepcao = q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
        InsereClausulaIn(3, recepcao);
        recepcoes << texto(recepcao);
    }
    TQuery recebido;
    recebido.SQL = ExigenciasSQL::produtoRecepcionado();
    recebido.ParamByName(QStringLiteral("codigo_produto")).setValue(codigo_produto);
    recebido.Open();
    // Any count above zero passes. RECEBIDOS is read without an empty check.
    if (recebido.FieldByName(QStringLiteral("RECEBIDOS")).AsInteger() > 0)
        return true;
    recusar(*this, ExigenciasDestino::produtoNaoRecepcionado(texto(entrada(QStringLiteral("ID_ORDEM_PRODUCAO"))),
                                                             texto(entrada(QStringLiteral("ID_TABELA_PCP"))), recepcoes));
    return false;
}

// The result is inverted compared with the other checks: true means the origin was refused
// (message shown, v_erro set), and false means it passed, the check is off, or there was nothing
// to judge.
bool TF_PesagemDesossaDetalhe::verificarProcedencia()
{
    const QVariant lote = loteLido(*this);
    // The slaughter record is reopened before the line's setting is read, so it is refreshed even
    // when the check is off.
    abrirRegistroAbate(*this, id_carcaca_pesagem, lote, ExigenciasDestino::letraBanda(QString::number(banda)));
    // The check applies only when the production line has ATIVAR_VALIDACAO_PROCEDENCIA set to 1;
    // NVL turns a null into 0, which turns the check off.
    if (BuscaValor(QStringLiteral("ORVEX_PCP.LINHA_PRODUCAO"), QStringLiteral("NVL(ATIVAR_VALIDACAO_PROCEDENCIA, 0)"),
                   QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")))
            .toInt()
        != 1)
        return false;
    // The carcass's origin; a lot without a slaughter record has its own.
    QVariant origem;
    if (!Q_RegistroAbate.IsEmpty()) {
        origem = Q_RegistroAbate.FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA")).Value();
    } else {
        if (lote.isNull())
            return false;   // nothing read, nothing to judge
        TQuery q;
        q.SQL = ExigenciasSQL::procedenciaLote();
        q.ParamByName(QStringLiteral("id_lote_entrada")).setValue(lote);
        q.Open();
        if (q.IsEmpty())
            return false;
        origem = q.FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA")).Value();
    }
    TQuery permitidas;
    permitidas.SQL = ExigenciasSQL::procedenciasOrdem();
    permitidas.ParamByName(QStringLiteral("id_ordem_producao")).setValue(ordemDaEstacao(*this));
    permitidas.Open();
    QStringList siglas;
    for (permitidas.First(); !permitidas.Eof(); permitidas.Next()) {
        // A match returns at once, so the acronym list is only complete when no row matches. A
        // null origin never matches, so every permitted acronym gets listed.
        if (!origem.isNull()
            && permitidas.FieldByName(QStringLiteral("ID_DESTINO_PROCEDENCIA")).AsFloat() == origem.toDouble())
            return false;
        siglas << permitidas.FieldByName(QStringLiteral("SIGLA")).AsString();
    }
    QString sigla;
    // The origin's own acronym stays empty when the origin is null or has no row.
    if (!origem.isNull()) {
        TQuery q;
        q.SQL = ExigenciasSQL::siglaProcedencia();
        q.ParamByName(QStringLiteral("id_destino_procedencia")).setValue(origem);
        q.Open();
        if (!q.IsEmpty())
            sigla = q.FieldByName(QStringLiteral("SIGLA")).AsString();
    }
    modalSeam().error(this, tr(".:: Erro ::."), ExigenciasDestino::procedenciaNaoPermitidaOrdem(sigla, siglas).mensagem);
    // The label box is emptied before the focus leaves it, so that leaving
    // it does not read the refused code again.
    Edit6->clear();
    Panel_TopToolBar->setFocus(Qt::OtherFocusReason);
    Edit6->setEnabled(true);
    // v_erro marks the read as failed for the callers, in addition to the true result.
    v_erro = true;
    return true;
}
