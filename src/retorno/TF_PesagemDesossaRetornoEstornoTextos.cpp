// The return reversal's captions and messages.
#include "TF_PesagemDesossaRetornoEstorno.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

QString TF_PesagemDesossaRetornoEstorno::msgEtiquetaInexistente()
{
    // Shown by localizaEtiqueta whenever the order has no return or the box number is not among
    // its returns.
    return tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
}

QString TF_PesagemDesossaRetornoEstorno::msgEtiquetaNaoInformada()
{
    // Shown when OK runs with an empty label box; the dialog still closes afterwards.
    return tr("Operação não permitida! Etiqueta não informada!");
}

QString TF_PesagemDesossaRetornoEstorno::msgEtiquetaBaixada()
{
    // Shown for a row whose EXPEDIDO is 1.
    return tr("Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
}

QString TF_PesagemDesossaRetornoEstorno::msgEtiquetaCancelada()
{
    // Shown for a row whose CANCELADO is 1 that is not shipped.
    return tr("Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
}

QString TF_PesagemDesossaRetornoEstorno::msgEstornoRealizado()
{
    // Shown only after the removal block has run without error.
    return tr("Estorno realizado com sucesso!");
}

void TF_PesagemDesossaRetornoEstorno::setTexts()
{
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar->setText(tr("<F8> Con&figurar"));
    grpFormaEntrada->setTitle(tr("Forma de Entrada"));
    rdbEntradaLeitor->setText(tr("Leitor"));
    rdbEntradaManual->setText(tr("Manual"));
    rdbUltimaPesagem->setText(tr("<F2> Última Pesagem"));
    rdbEtiqueta->setText(tr("<F3> Etiqueta"));
    btnPesquisar->setToolTip(tr("Pesquisar"));
    grpDetalhes->setTitle(tr("Detalhes da Etiqueta"));
    // These five titles are paired by index with the detail labels in constructor order.
    const QStringList titulos{tr("Produto:"), tr("Data Produção:"), tr("Data Validade:"), tr("Peças Etiqueta:"),
                              tr("Peso Etiqueta:")};
    for (int i = 0; i < m_titulos.size() && i < titulos.size(); ++i)
        m_titulos[i]->setText(titulos[i]);
}

void TF_PesagemDesossaRetornoEstorno::changeEvent(QEvent *event)
{
    TFilter5::changeEvent(event);
    // grpDetalhes is null until the constructor builds it.
    if (event->type() == QEvent::LanguageChange && grpDetalhes)
        setTexts();
}
