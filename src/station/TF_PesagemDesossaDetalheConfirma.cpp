// The weighing station: the confirmation (F5) and its checks before
// anything is written; the after-step and the common end of every path.
#include "TF_PesagemDesossaDetalhe.h"

#include "browser/U_ControleParadaProducaoMonitor.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "framework/TRadioGroup.h"
#include "dialogs/U_Mensagem.h"
#include "station/rules/FormaEntrada.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Delphi's Visible: the control's own flag, whatever its parents show.
bool visivel(const QWidget *w)
{
    return w && !w->isHidden();
}

} // namespace

void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject *Sender)
{
    // 1: activity for the production stop's idle timer.
    if (visivel(pnlParar))
        NotificaAtividade(this);
    // 2: a scale that weighs on demand is asked for the weight; its answer
    // confirms by itself. The weighing stays open so the answer is read.
    if (usaProtocoloPedido() && Sender != static_cast<QObject *>(ComDataPacketBalanca)) {
        if (SpeedButton10->text() != captionAbrir()) {
            Nova_Pesagem = true;
            if (ComPortBalanca && ComPortBalanca->Connected())
                ComPortBalanca->WriteStr(QString(QChar(parametroPeriferico.ComandoLeituraPrix)));
        } else {
            TocarSom(1);
            MostraMensagem(msgAbrirPesagem(), 27);
            if (CheckBox2->isChecked() && ::FormaEntrada::formaLeitor(cxRadioGroup1->ItemIndex())
                && parametroPeriferico.TipoLeitor == QLatin1String("L"))
                erroUSB = true;
            if (lendo_gancheira)
                erroEtqGancheira = true;
            v_erro = true;
        }
        return;
    }
    // 3
    if (usaProtocoloPedido()) {
        lblAguardandoPesagem->hide();
        lblAguardandoPesagem->repaint();
    }
    // The registration of the weighing continues from here.
}

void TF_PesagemDesossaDetalhe::posConfirmacao()
{
}

void TF_PesagemDesossaDetalhe::fimConfirmacao()
{
}

bool TF_PesagemDesossaDetalhe::validarFamiliaProduto(const QString &codigoProduto)
{
    Q_UNUSED(codigoProduto);
    return true;
}

void TF_PesagemDesossaDetalhe::GravaLog()
{
}

void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
}
