// The weighing station: the input form, the scales of the workstation and
// their ports, the scale switch and the manual weight.
#include "TF_PesagemDesossaDetalhe.h"

#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TF_PesagemDesossaDetalhe::cxRadioGroup1Click()
{
    const int forma = cxRadioGroup1->ItemIndex();
    verifica_forma_entrada = forma != feManual;
    SpeedButton10->setEnabled(forma == feBalanca);
    if (forma == feManual) {
        Panel9->hide();
        SpeedButton10->setEnabled(true);
        setCaptionF1(captionAbrir());
        SpeedButton10Click();
    } else if (forma == feBalanca || forma == feLeitorBalanca) {
        Panel9->show();
        setCaptionF1(captionEncerrar());
        SpeedButton10Click();
        Edit2->setReadOnly(true);
    } else {
        Pesando = false;
        Panel9->hide();
    }
    Nova_Pesagem = true;
}

void TF_PesagemDesossaDetalhe::exibirBalancas()
{
}

void TF_PesagemDesossaDetalhe::exibirEnderecamento()
{
}

void TF_PesagemDesossaDetalhe::montarListaBalancas()
{
    listaBalancasMontada = true;
}

void TF_PesagemDesossaDetalhe::cmbBalancaClick()
{
}

void TF_PesagemDesossaDetalhe::abrirBalanca(TParametrizacaoPeriferico parametros)
{
    Q_UNUSED(parametros);
}

QObject *TF_PesagemDesossaDetalhe::balancaDaLista(int indice) const
{
    return indice >= 0 && indice < FListaDeBalanca.size() ? FListaDeBalanca.at(indice) : nullptr;
}

void TF_PesagemDesossaDetalhe::configurarBalancaGenerica()
{
}

void TF_PesagemDesossaDetalhe::b_LigaOn()
{
}

void TF_PesagemDesossaDetalhe::b_LigaOff()
{
}

void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
}

void TF_PesagemDesossaDetalhe::Edit2Exit()
{
}

void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
}

void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject *Sender)
{
    Q_UNUSED(Sender);
}
