/*
 * Printer-port dialog for the return screen, built with the station dialog's shared group-and-box
 * helper. Nothing here reads or writes a port file. The box starts with its own name as text, and
 * porta() returns whatever text it holds, trimmed.
 */
#include "TF_QuarteioImpressora.h"

#include "TF_PesagemQuarteioImpressora.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>

TF_QuarteioImpressora::TF_QuarteioImpressora(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_QuarteioImpressora"));
    resize(300, 140);
    cmbPortaImpressora = TF_PesagemQuarteioImpressora::criarCaixaPortas(
        this, ClientLayout(), QStringLiteral("gbPortaImpressora"), QStringLiteral("cmbPortaImpressora"),
        &gbPortaImpressora);
    // The box starts with its own name until the screen puts its port there.
    cmbPortaImpressora->setCurrentIndex(-1);
    cmbPortaImpressora->setEditText(QStringLiteral("cmbPortaImpressora"));
    setTexts();
}

QString TF_QuarteioImpressora::porta() const
{
    return cmbPortaImpressora->currentText().trimmed();
}

void TF_QuarteioImpressora::setTexts()
{
    setWindowTitle(tr("Impressora"));
    gbPortaImpressora->setTitle(tr("Porta Impressora"));
}

void TF_QuarteioImpressora::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    // The group may not exist yet when a LanguageChange arrives during construction.
    if (event->type() == QEvent::LanguageChange && gbPortaImpressora)
        setTexts();
}
