// The weighing station: what follows a confirmation (the after-step, the
// common end, the request-protocol scale's wait), the weighing-message
// dialog and its log, the family check, the order's marking, and the
// confirmation's texts.
#include "TF_PesagemDesossaDetalhe.h"

#include "ConfirmaStatements.h"
#include "devices/TComDataPacket.h"
#include "dialogs/DialogStyle.h"
#include "dialogs/U_Mensagem.h"
#include "dialogs/U_MensagensPesagemDesossa.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "station/rules/FormaEntrada.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The request-protocol scale's pause before the confirm button comes back.
constexpr int kEsperaBalancaPedidoMs = 3000;

QString inteiro(double valor)
{
    // The value is truncated toward zero through qint64: 12.9 gives "12" and -3.7 gives "-3".
    return QString::number(qint64(valor));
}

} // namespace

void TF_PesagemDesossaDetalhe::definirConsultasConfirma()
{
    // These must be assigned before GravaLog and TestaNumeracaoPecas run their statements.
    Q_GravaLog.SQL = ConfirmaSQL::gravaLog();
    Q_AtualizaOrdemProducao.SQL = ConfirmaSQL::atualizaOrdemProducao();
}

void TF_PesagemDesossaDetalhe::posConfirmacao(bool somConfirmacao)
{
    // A weighing cancelled by an error is no confirmation to hear.
    if (somConfirmacao)
        TocarSom(0);
    // The weights are cleared so the next confirmation starts from zero unless step 17 reads Edit2
    // again.
    Peso_Gravar = 0;
    pesoGravarExato = PesoDecimal();
    const int forma = cxRadioGroup1->ItemIndex();
    // In the manual and reader forms the station stays ready for the next load, with Nova_Pesagem
    // set so it can be written.
    if (forma == feManual || forma == feLeitor) {
        focar(Edit2);
        // A running wait gives the button back itself.
        if (!aguardandoBalancaPedido())
            B_Confirma->setEnabled(true);
        Nova_Pesagem = true;
    } else if (forma == feLeitorBalanca) {
        // One load per opening: the weighing closes.
        setCaptionF1(captionEncerrar());
        // In the reader/scale form the weighing-button handler runs with the close caption set,
        // and the button is then disabled.
        SpeedButton10Click();
        SpeedButton10->setEnabled(false);
    }
    if (leitorTecladoManual())
        leitor_usb = true;
    LeuEtiquetaRastreabilidade = false;
    vUltimoCodigoBarraConfirmado = CodBarra;
}

void TF_PesagemDesossaDetalhe::fimConfirmacao()
{
    // A failed confirmation on the request protocol starts the wait with resumption asked. When it
    // ends, Pesando is set again.
    if (usaProtocoloPedido() && (v_erro || erroUSB))
        aguardarBalancaPedido(true);
    // For reader forms with reader type "L", erroUSB is set after every confirmation, failed or
    // not, and the label field is reopened.
    if (::FormaEntrada::formaLeitor(cxRadioGroup1->ItemIndex()) && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        erroUSB = true;
        Edit6->setEnabled(true);
        focar(Edit6);
    }
}

void TF_PesagemDesossaDetalhe::aguardarBalancaPedido(bool retomarPesagem)
{
    B_Confirma->setEnabled(false);
    // The flag is ORed, so a later call with false keeps a resumption asked for earlier.
    retomarPesagemAposEspera = retomarPesagem || retomarPesagemAposEspera;
    // The timer is created once, on first use, as a single-shot of kEsperaBalancaPedidoMs.
    if (!TimerBalancaPedido) {
        TimerBalancaPedido = new QTimer(this);
        TimerBalancaPedido->setObjectName(QStringLiteral("TimerBalancaPedido"));
        TimerBalancaPedido->setSingleShot(true);
        TimerBalancaPedido->setInterval(kEsperaBalancaPedidoMs);
        connect(TimerBalancaPedido, &QTimer::timeout, this, [this] {
            // By the time this runs, the timer is no longer active. So the pending answer that
            // re-enters B_ConfirmaClick is confirmed, not deferred again.
            guarded([this] {
                B_Confirma->setEnabled(true);
                if (retomarPesagemAposEspera)
                    Pesando = true;
                retomarPesagemAposEspera = false;
                lblAguardandoPesagem->show();
                if (confirmacaoBalancaPendente) {
                    confirmacaoBalancaPendente = false;
                    B_ConfirmaClick(ComDataPacketBalanca);
                }
            });
        });
    }
    // A call while the wait runs does not restart it, so the pause counts from the first call.
    if (!TimerBalancaPedido->isActive())
        TimerBalancaPedido->start();
}

bool TF_PesagemDesossaDetalhe::aguardandoBalancaPedido() const
{
    // No timer yet means no wait was ever started.
    return TimerBalancaPedido && TimerBalancaPedido->isActive();
}

void TF_PesagemDesossaDetalhe::mensagemPesagem(const QString &texto, int tamanho)
{
    // The dialog gets Cancelou and a callback that writes the log. Its continue button is hidden,
    // and the error sound plays before it opens.
    TF_MensagensPesagemDesossa dialogo(Cancelou, [this] { GravaLog(); }, this);
    dialogo.Label1->setText(texto);
    dialogo.Label1->setFont(DialogStyle::fonteNegritoPontos(tamanho));
    dialogo.B_Continuar->hide();
    TocarSom(1);
    dialogo.ShowModal();
}

QString TF_PesagemDesossaDetalhe::textoLogRecusa() const
{
    // The text holds the reserved id, the piece number and the piece weight, cut to 250
    // characters.
    return (QStringLiteral(" ID_PESAGEM: ") + inteiro(idPesagemReservado) + QStringLiteral(" NÚMERO: ")
            + inteiro(numero_carcaca) + QStringLiteral(" PESO: ") + pesoPeca.toString() + QLatin1Char(' '))
        .left(250);
}

QString TF_PesagemDesossaDetalhe::textoLogPeso() const
{
    return (QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: ") + inteiro(idPesagemReservado) + QStringLiteral(" NÚMERO: ")
            + inteiro(numero_carcaca) + QStringLiteral(" PESO: ") + pesoPeca.toString() + QLatin1Char(' '))
        .left(250);
}

bool TF_PesagemDesossaDetalhe::validarFamiliaProduto(const QString &codigoProduto)
{
    // The family check runs only with stock control version 1.
    if (versaoControleEstoque != 1)
        return true;
    const QVariant familia = entrada(QStringLiteral("ID_FAMILIA"));
    const bool temFamilia = familia.isValid() && !familia.isNull();
    // Checking is skipped only when yield control does not apply with a family and produtoSobra()
    // is true.
    if (!((utiliza_rendimento == 1 && temFamilia) || !produtoSobra()))
        return true;
    bool numero = false;
    // A code that is not a number is refused without querying.
    const qlonglong codigo = codigoProduto.trimmed().toLongLong(&numero);
    // The query is run, and its result read, inside the lambda passed to withTemporaryQuery.
    const bool pertence = numero && withTemporaryQuery([&](TQuery &q) {
        q.SQL = ConfirmaSQL::produtoDaFamilia();
        q.ParamByName(QStringLiteral("codigo_produto")).setAsInteger(codigo);
        q.ParamByName(QStringLiteral("id_familia")).setAsFloat(familia.toDouble());
        q.Open();
        return !q.IsEmpty();
    });
    if (pertence)
        return true;
    MostraMensagem(msgProdutoForaFamilia(codigoProduto, entrada(QStringLiteral("DESC_FAMILIA")).toString()), 27);
    return false;
}

void TF_PesagemDesossaDetalhe::GravaLog()
{
    const bool temPesagem = Q_Principal.Active() && !Q_Principal.IsEmpty();
    // Without a current weighing row the id is written as null.
    Q_GravaLog.ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA"))
        .setValue(temPesagem ? Q_Principal.FieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).Value() : QVariant());
    // DATA carries today's date at midnight, with no time of day.
    Q_GravaLog.ParamByName(QStringLiteral("DATA")).setAsDateTime(QDate::currentDate().startOfDay());
    Q_GravaLog.ParamByName(QStringLiteral("USERNAME")).setAsString(Usuario_conectado);
    Q_GravaLog.ParamByName(QStringLiteral("DESCRICAO")).setAsString(Mensagem);
    Q_GravaLog.ParamByName(QStringLiteral("LIBERACAO")).setAsInteger(1);
    Q_GravaLog.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_GravaLog.ExecSQL();
}

void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
    AtualizaGrids();
    const TField &restantes = Q_Total.FieldByName(QStringLiteral("RESTANTES"));
    // A null or zero RESTANTES leaves the order and the combos as they are.
    const bool semRestantes = restantes.IsNull() || restantes.AsFloat() == 0;
    if (semRestantes)
        return;
    // The order is set to "P" once, and later calls skip the update while AtualizouOrdem stays
    // true.
    if (!AtualizouOrdem) {
        Q_AtualizaOrdemProducao.ParamByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("P"));
        Q_AtualizaOrdemProducao.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
            .setValue(Q_Principal.Active() && !Q_Principal.IsEmpty()
                          ? Q_Principal.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).Value()
                          : QVariant());
        Q_AtualizaOrdemProducao.ExecSQL();
        AtualizouOrdem = true;
    }
    // The three combos are enabled whenever pieces remain, even when the order was already marked.
    for (TDBLookupComboBox *combo : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        combo->setEnabled(true);
}

// ---------------------------------------------------------------- texts

QString TF_PesagemDesossaDetalhe::msgOrdemConcluida()
{
    return tr("Operação não Permitida! Ordem de Produção já conclúida! ");
}

QString TF_PesagemDesossaDetalhe::msgLeiaEtiqueta()
{
    return tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! ");
}

QString TF_PesagemDesossaDetalhe::msgRastreabilidadeLeitorBalanca()
{
    return tr("É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!");
}

QString TF_PesagemDesossaDetalhe::msgCompostoLeitorBalanca()
{
    return tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto "
              "composto!");
}

QString TF_PesagemDesossaDetalhe::msgInformeFormaEntrada()
{
    return tr("Informe a \"Forma de Entrada\" para continuar !");
}

QString TF_PesagemDesossaDetalhe::msgPecasEsgotadas()
{
    return tr("Operação não Permitida! Quantidade de peças esgotada! ");
}

QString TF_PesagemDesossaDetalhe::msgInformeLote()
{
    return tr("É necessário informar o Lote!!!");
}

QString TF_PesagemDesossaDetalhe::msgLoteNaoPermitido()
{
    return tr("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!");
}

QString TF_PesagemDesossaDetalhe::msgProdutoForaFamilia(const QString &codigo, const QString &familia)
{
    // Both placeholders are filled in one pass, so a '%' inside the code text is never replaced.
    return tr("O Produto %1 não pertence à Família %2").arg(codigo, familia);
}

QString TF_PesagemDesossaDetalhe::msgPesoAbaixo(const QString &peso, const QString &minimo)
{
    return tr("Peso Inválido !!! %1 abaixo do peso mínimo %2").arg(peso, minimo);
}

QString TF_PesagemDesossaDetalhe::msgPesoAcima(const QString &peso, const QString &maximo)
{
    return tr("Peso Inválido !!! %1 acima do peso máximo %2").arg(peso, maximo);
}
