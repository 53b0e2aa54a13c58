// The weighing station: the confirmation (F5) and its checks before
// anything is written. The after-step, the common end, the request-protocol
// wait, the log and the order's marking are in ...ConfirmaFim.cpp.
#include "TF_PesagemDesossaDetalhe.h"

#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducaoMonitor.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "dialogs/U_Mensagem.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"
#include "station/rules/DivisaoPecas.h"
#include "station/rules/FormaEntrada.h"
#include "station/rules/LimitesPeso.h"
#include "station/rules/PesoOperacoes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Delphi's Visible: the control's own flag, whatever its parents show.
bool visivel(const QWidget *w)
{
    // Only the widget's own hidden flag counts, so a control inside a hidden parent still reads as
    // visible. A null pointer reads as not visible.
    return w && !w->isHidden();
}

// A null field gives a default PesoDecimal instead of failing, and so does text that pesoDoTexto
// cannot read.
PesoDecimal pesoDoCampo(const TField &f)
{
    return f.IsNull() ? PesoDecimal() : pesoDoTexto(f.AsString()).value_or(PesoDecimal());
}

// A weight of the limit messages: "##,##0.00", halves away from zero.
QString pesoLimite(const PesoDecimal &p)
{
    // The weight is rounded to two places before it is formatted, so the exact decimal 1.005 is
    // shown as 1.01 rather than depending on how the double would round.
    return FormatFloat(QStringLiteral("##,##0.00"), arredondaPeso(p, 2, Arredondamento::MeioParaCima).toDouble(),
                       QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// The scale's data packet can be the Sender. While the request-protocol wait runs, its answer is
// only remembered in confirmacaoBalancaPendente. The timer in aguardarBalancaPedido calls this
// again with the same Sender once the button is back.
void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject *Sender)
{
    // A scale answer that arrives while the confirm button waits is
    // confirmed when the wait ends, as the button comes back.
    if (Sender && Sender == static_cast<QObject *>(ComDataPacketBalanca) && aguardandoBalancaPedido()) {
        confirmacaoBalancaPendente = true;
        return;
    }
    // verificarConfirmacao runs the checks and says how to go on. Fim stops, NadaGravado refreshes
    // the piece number without writing, and Registro writes through registrar.
    switch (verificarConfirmacao(Sender)) {
    case Seguimento::Fim:
        break;
    case Seguimento::NadaGravado:
        // 27: the number stays the next one of the order.
        AtualizaNumeroCarcaca();
        // numero_carcaca is shown with no decimal places.
        Edit1->setText(QString::number(numero_carcaca, 'f', 0));
        posConfirmacao();
        break;
    case Seguimento::Registro:
        // 28: a refusal inside the register went through its close-out.
        if (const ResultadoRegistro r = registrar(); r != ResultadoRegistro::Recusado)
            posConfirmacao(r == ResultadoRegistro::Gravado);
        break;
    }
    // Every path past the pending-answer check ends here, including each early Fim. So the
    // request-protocol wait and the reader refocus follow refusals too.
    fimConfirmacao();
}

// The shared refusal plays the error sound and shows the message at the given font size. It then
// sets the error flags that fimConfirmacao reads. erroUSB is set only with the manual keyboard
// reader, and erroEtqGancheira only while a hook label is being read.
void TF_PesagemDesossaDetalhe::recusarConfirmacao(const QString &texto, int tamanho)
{
    TocarSom(1);
    MostraMensagem(texto, tamanho);
    if (leitorTecladoManual())
        erroUSB = true;
    if (lendo_gancheira)
        erroEtqGancheira = true;
    v_erro = true;
}

TF_PesagemDesossaDetalhe::Seguimento TF_PesagemDesossaDetalhe::verificarConfirmacao(QObject *Sender)
{
    // This is cleared first, so a refusal logged before step 25 (a lot refusal, for instance)
    // carries 0 instead of an id reserved by an earlier confirmation.
    idPesagemReservado = 0;
    // 1: activity for the production stop's idle timer.
    if (visivel(pnlParar))
        NotificaAtividade(this);
    // 2: a scale that weighs on demand is asked for the weight; its answer
    // confirms by itself. The weighing stays open so the answer is read.
    if (usaProtocoloPedido() && Sender != static_cast<QObject *>(ComDataPacketBalanca)) {
        // The button caption tells whether the weighing is open. While it still offers to open,
        // the operator is told to open it. Otherwise Nova_Pesagem marks the coming answer as a new
        // load, and the request character goes out only if the port is connected.
        if (SpeedButton10->text() != captionAbrir()) {
            Nova_Pesagem = true;
            if (ComPortBalanca && ComPortBalanca->Connected())
                ComPortBalanca->WriteStr(QString(QChar(parametroPeriferico.ComandoLeituraPrix)));
        } else {
            recusarConfirmacao(msgAbrirPesagem(), 27);
        }
        // Both branches stop here. The checks below run when the scale's answer comes back with
        // ComDataPacketBalanca as Sender.
        return Seguimento::Fim;
    }
    // 3
    if (usaProtocoloPedido()) {
        // repaint paints the label hidden at once, before the checks below, which may block in
        // modal dialogs.
        lblAguardandoPesagem->hide();
        lblAguardandoPesagem->repaint();
    }
    const QString produto = Edit3->text().trimmed();
    // 4
    if (!verificarRecepcaoOP(produto.toDouble(), ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(),
                             ordemAtual(QStringLiteral("ID_TABELA_PCP")).toDouble())) {
        // The current CodBarra is recorded as the last confirmed one even though this check
        // stopped the confirmation.
        vUltimoCodigoBarraConfirmado = CodBarra;
        return Seguimento::Fim;
    }
    // 5
    PermiteGravar = true;
    // 6
    if (!validarFamiliaProduto(produto)) {
        // No sound or message is added here, since validarFamiliaProduto shows its own message.
        // erroEtqGancheira is not set on this path.
        if (leitorTecladoManual())
            erroUSB = true;
        v_erro = true;
        return Seguimento::Fim;
    }
    // 7: a concluded programme takes no weighing.
    const QVariant programa = entrada(QStringLiteral("ID_TABELA_PCP"));
    // An absent or null programme id skips the check.
    if (programa.isValid() && !programa.isNull()) {
        Q_TabelaPcp.Close();
        Q_TabelaPcp.ParamByName(QStringLiteral("id_tabela_pcp")).setValue(programa);
        Q_TabelaPcp.Open();
        if (!Q_TabelaPcp.IsEmpty()
            && Q_TabelaPcp.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() == QLatin1String("C")) {
            recusarConfirmacao(msgOrdemConcluida(), 27);
            return Seguimento::Fim;
        }
    }
    // 8
    if ((podeFocar(Edit6) || !leitor_usb) && Edit6->text().trimmed().isEmpty() && visivel(Panel_Etiqueta)) {
        recusarConfirmacao(msgLeiaEtiqueta(), 27);
        return Seguimento::Fim;
    }
    // 9
    if (vLendoPalletTendal) {
        // A tendal pallet is registered with the Peso_Gravar held now, before every later check,
        // and the confirmation ends.
        registrarPalletTendal(Edit6->text(), Peso_Gravar);
        return Seguimento::Fim;
    }
    const int forma = cxRadioGroup1->ItemIndex();
    // 10
    const int quebraFrio = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                               ? Q_Parametros.FieldByName(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).AsInteger()
                               : 0;
    // The reader/scale form needs one of three readings: a traceability label, a composite product
    // or a lot-grouped pallet. The requirement is lifted when UTILIZA_QUEBRA_FRIO_DESOSSA is
    // nonzero. That parameter counts as 0 when Q_Parametros is closed or empty.
    if (forma == feLeitorBalanca && !LeuEtiquetaRastreabilidade && !LeuProdutoCompostoBalanca
        && !vLendoPalletAgrupadoPorLote && quebraFrio == 0) {
        recusarConfirmacao(msgRastreabilidadeLeitorBalanca(), 27);
        return Seguimento::Fim;
    }
    // 11
    if (LeuProdutoCompostoBalanca && forma != feLeitorBalanca) {
        // This is the converse of step 10: a composite product read from the scale allows only the
        // reader/scale form.
        recusarConfirmacao(msgCompostoLeitorBalanca(), 27);
        return Seguimento::Fim;
    }
    // 12
    if (produto.isEmpty()) {
        recusarConfirmacao(tr("É necessário informar o produto!"), 27);
        return Seguimento::Fim;
    }
    // 13
    if (!B_Confirma->isEnabled()) {
        // A disabled confirm button, as during the request-protocol wait, stops without setting
        // any error flag.
        vUltimoCodigoBarraConfirmado = CodBarra;
        return Seguimento::Fim;
    }
    // 14
    if (forma < 0) {
        // A modal notice with two of its buttons hidden; v_erro is set only after it closes.
        TF_Mensagem aviso(this);
        aviso.setPanel1Caption(msgInformeFormaEntrada());
        aviso.setPanel1FontSize(20);
        aviso.SpeedButton2->hide();
        aviso.SpeedButton3->hide();
        TocarSom(1);
        aviso.ShowModal();
        v_erro = true;
        return Seguimento::Fim;
    }
    // 15, 16: what the order's destinations and slaughter date demand.
    if (::FormaEntrada::formaLeitor(forma)) {
        // Both checks apply only to the reader forms, and banda is passed as text.
        if (!validarExigenciasDestino(QString::number(banda)) || !verificarDataAbateOP()) {
            v_erro = true;
            return Seguimento::Fim;
        }
    }
    return verificarPeso();
}

TF_PesagemDesossaDetalhe::Seguimento TF_PesagemDesossaDetalhe::verificarPeso()
{
    const int forma = cxRadioGroup1->ItemIndex();
    const QString origem = entrada(QStringLiteral("ORIGEM")).toString();
    // 17
    Mensagem.clear();
    // The weight is taken from Edit2 only in three cases: the manual form, the reader form, or
    // manual weighing checked. Otherwise the values already held are used. Text that cannot be
    // read gives zero.
    if (forma == feManual || forma == feLeitor || ChkPesagemManual->isChecked()) {
        pesoGravarExato = pesoDoTexto(Edit2->text()).value_or(PesoDecimal());
        Peso_Gravar = pesoGravarExato.toDouble();
    }
    // 18
    int t = 1;
    if (cbGancheira->isChecked())
        t = SpinGancheira->value();
    else if (forma == feManual && visivel(pnlQtdManual))
        t = nEdtQtdManual->value() <= 0 ? 1 : nEdtQtdManual->value();
    // 19: pieces left on the order.
    const bool esgotado = origem == QLatin1String("I")
                              ? !positivo(pesoDoCampo(Q_Total.FieldByName(QStringLiteral("RESTANTES"))))
                              : t > Q_Total.FieldByName(QStringLiteral("QTDE_RESTANTE_PRODUTO")).AsFloat();
    // Exhaustion refuses only when the order demands raw material or stock control is version 2.
    if (esgotado && (exigeMateriaPrimaOP == 1 || versaoControleEstoque == 2)) {
        MostraMensagem(msgPecasEsgotadas(), 27);
        // While a hook label is being read, the label field and CodBarra are reset and focus
        // returns for a new reading.
        if (lendo_gancheira) {
            erroEtqGancheira = true;
            Edit6->setEnabled(true);
            Edit6->clear();
            CodBarra.clear();
            focar(Edit6);
        }
        Pesando = false;
        erroUSB = true;
        v_erro = true;
        return Seguimento::Fim;
    }
    // 20
    if (vLendoPalletAgrupadoPorLote) {
        // A lot-grouped pallet is registered with the weight from step 17, before the lot and
        // limit checks, and the confirmation ends.
        registrarPalletAgrupadoPorLote(Edit6->text(), Peso_Gravar);
        Edit6->clear();
        if (forma == feLeitorBalanca && CheckBox2->isChecked() && parametroPeriferico.TipoLeitor == QLatin1String("L"))
            leitor_usb = true;
        if (visivel(Panel_Etiqueta))
            focar(Edit6);
        return Seguimento::Fim;
    }
    // 21: every piece but the last weighs w, the last one takes the rest.
    const DivisaoPecas divisao(pesoGravarExato, t);
    pecasConfirmacao = t;
    // A single piece keeps the exact weight rounded to three places, half to even: 1.2345 gives
    // 1.234.
    pesoPeca = t <= 1 ? arredondaPeso(pesoGravarExato, 3, Arredondamento::MeioParaPar) : divisao.peca();
    // 22
    if (F_PesagemDesossa && F_PesagemDesossa->parametro_balanca && arquivo_balanca.isEmpty()) {
        // The sampler and the three readings are reset only when the parent browser has
        // parametro_balanca and no scale file is set.
        amostrador.zerar();
        nPeso1 = nPeso2 = nPeso3 = 0;
    }
    // 23: the lot, with yield control.
    if (utiliza_rendimento == 1 && origem != QLatin1String("T")) {
        // The lot check runs only with yield control and an origin other than "T". An empty lot
        // refuses with font 20. A lot the query does not return for this company, species, lot
        // parameter, user and family refuses with font 12.
        if (Edit4->text().trimmed().isEmpty()) {
            recusarLote(msgInformeLote(), 20);
            return Seguimento::Fim;
        }
        Q_Lote.Close();
        Q_Lote.ParamByName(QStringLiteral("codigo_empresa")).setValue(linha(QStringLiteral("CODIGO_EMPRESA")));
        Q_Lote.ParamByName(QStringLiteral("id_especie_gado")).setValue(DBLookupComboBox1->KeyValue());
        // An id_parametro_lote of zero or less is sent as 0.
        Q_Lote.ParamByName(QStringLiteral("id_parametro_lote")).setAsFloat(id_parametro_lote > 0 ? id_parametro_lote : 0);
        Q_Lote.ParamByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
        Q_Lote.ParamByName(QStringLiteral("id_familia")).setValue(entrada(QStringLiteral("ID_FAMILIA")));
        Q_Lote.Open();
        if (Q_Lote.IsEmpty()) {
            recusarLote(msgLoteNaoPermitido(), 12);
            return Seguimento::Fim;
        }
        // The entry-lot query is refreshed only if already open, and never in the reader form.
        if (forma != feLeitor && Q_LoteEntrada.Active()) {
            Q_LoteEntrada.Close();
            Q_LoteEntrada.Open();
        }
    }
    // 24: limits from the product's mean weight.
    Q_PesoBruto.Close();
    // Text that is not a number gives product 0. No row, or an unreadable PESO_BRUTO, gives a mean
    // of zero.
    Q_PesoBruto.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(Edit3->text().trimmed().toLongLong());
    Q_PesoBruto.Open();
    const PesoDecimal medio = Q_PesoBruto.IsEmpty() ? PesoDecimal() : pesoDoCampo(Q_PesoBruto.FieldByName(QStringLiteral("PESO_BRUTO")));
    const bool parametros = Q_Parametros.Active() && !Q_Parametros.IsEmpty();
    // Without parameters, the minimum and maximum limits passed in are zero.
    const LimitesPeso limites(
        medio, parametros ? pesoDoCampo(Q_Parametros.FieldByName(QStringLiteral("LIMITE_PESO_MINIMO"))) : PesoDecimal(),
        parametros ? pesoDoCampo(Q_Parametros.FieldByName(QStringLiteral("LIMITE_PESO_MAXIMO"))) : PesoDecimal());
    PesoMedioProduto = medio.toDouble();
    PesoMinimo = limites.minimo().toDouble();
    PesoMinimoBalanca = PesoMinimo;
    PesoMaximo = limites.maximo().toDouble();
    // 25
    idPesagemReservado = ProximoSequencial(QStringLiteral("ORVEX_PEC.SQ_PESAGEM_DESOSSA"));
    // 26: a scale weighing of one piece must lie within the limits.
    if (forma == feManual || forma == feLeitor || (cbGancheira->isChecked() && SpinGancheira->value() != 1)) {
        PermiteGravar = true;
    } else {
        const PosicaoLimite posicao = limites.posicao(pesoPeca);
        PermiteGravar = posicao == PosicaoLimite::Dentro;
        if (!PermiteGravar) {
            SpeedButton10Click();
            const QString texto = posicao == PosicaoLimite::Abaixo
                                      ? msgPesoAbaixo(pesoLimite(pesoPeca), pesoLimite(limites.minimo()))
                                      : msgPesoAcima(pesoLimite(pesoPeca), pesoLimite(limites.maximo()));
            // Mensagem is the text that GravaLog writes, and mensagemPesagem hands GravaLog to the
            // dialog as its callback.
            Mensagem = textoLogPeso();
            v_erro = true;
            if (leitorTecladoManual())
                erroUSB = true;
            mensagemPesagem(texto, 16);
            // After the dialog, writing of the out-of-limit weight is allowed exactly when
            // Cancelou is false.
            PermiteGravar = !Cancelou;
        }
    }
    // 27: nothing is written for a load already taken, a refused weight, or
    // a weight (or a last piece of the split) that is not above zero.
    if ((!Nova_Pesagem && !ChkPesagemManual->isChecked()) || !PermiteGravar || !positivo(pesoPeca)
        || !divisao.gravavel())
        return Seguimento::NadaGravado;
    return Seguimento::Registro;
}

void TF_PesagemDesossaDetalhe::recusarLote(const QString &texto, int tamanho)
{
    // Like recusarConfirmacao, but it refocuses the lot field and logs through the dialog.
    // Cancelou is not read here.
    SpeedButton10Click();
    focar(Edit4);
    Mensagem = textoLogRecusa();
    if (leitorTecladoManual())
        erroUSB = true;
    if (lendo_gancheira)
        erroEtqGancheira = true;
    mensagemPesagem(texto, tamanho);
    v_erro = true;
}
