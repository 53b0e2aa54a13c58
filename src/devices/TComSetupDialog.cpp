/*
 * Shows a TComPort's settings in six combo boxes and writes them back only when the user confirms.
 * The constructor copies the port's current values into the boxes, and aplicar reads them out
 * through the port's setters. mostrarConfiguracaoPorta joins the two through the modal seam, so a
 * cancelled dialog leaves the port untouched.
 */
#include "TComSetupDialog.h"

#include "TComPort.h"
#include "session/ModalSeam.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QPushButton>

namespace {

// Creates a combo box owned by pai, with the object name the header lists for that control
// (cmbPorta, cmbBaudRate and so on).
QComboBox *combo(const char *nome, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// Selects the item whose data equals valor. When none matches, findData gives -1 and the box keeps
// its current item, which after filling is the first one: data bits 9, for example, shows "5".
void selecionar(QComboBox *c, const QVariant &valor)
{
    const int i = c->findData(valor);
    if (i >= 0)
        c->setCurrentIndex(i);
}

} // namespace

TComSetupDialog::TComSetupDialog(const TComPort &porta, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TComSetupDialog"));
    setWindowTitle(tr("Configuração da Porta Serial"));

    m_porta = combo("cmbPorta", this);
    m_porta->setEditable(true);
    for (int i = 1; i <= 20; ++i)
        m_porta->addItem(QStringLiteral("COM%1").arg(i));
    // The box is editable, so a port name outside COM1..COM20 is still shown as typed text.
    m_porta->setCurrentText(porta.Port());

    m_taxa = combo("cmbBaudRate", this);
    m_taxa->setEditable(true);
    // Typing is limited to whole numbers from 50 to 4000000. A rate outside the list, such as
    // 250000, still shows as edit text because the box is editable.
    m_taxa->setValidator(new QIntValidator(50, 4000000, m_taxa));
    for (int t : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000})
        m_taxa->addItem(QString::number(t), t);
    m_taxa->setCurrentText(QString::number(porta.BaudRate()));

    m_bitsDados = combo("cmbDataBits", this);
    for (int b = 5; b <= 8; ++b)
        m_bitsDados->addItem(QString::number(b), b);
    selecionar(m_bitsDados, porta.DataBits());

    m_bitsParada = combo("cmbStopBits", this);
    m_bitsParada->addItem(QStringLiteral("1"), int(sbOneStopBit));
    m_bitsParada->addItem(QStringLiteral("1,5"), int(sbOne5StopBits));
    m_bitsParada->addItem(QStringLiteral("2"), int(sbTwoStopBits));
    selecionar(m_bitsParada, int(porta.StopBits()));

    m_paridade = combo("cmbParity", this);
    m_paridade->addItem(tr("Nenhuma"), int(prNone));
    m_paridade->addItem(tr("Ímpar"), int(prOdd));
    m_paridade->addItem(tr("Par"), int(prEven));
    m_paridade->addItem(tr("Marca"), int(prMark));
    m_paridade->addItem(tr("Espaço"), int(prSpace));
    selecionar(m_paridade, int(porta.Parity()));

    m_fluxo = combo("cmbFlowControl", this);
    m_fluxo->addItem(tr("Nenhum"), int(fcNone));
    m_fluxo->addItem(tr("Hardware"), int(fcHardware));
    m_fluxo->addItem(tr("Software"), int(fcSoftware));
    selecionar(m_fluxo, int(porta.FlowControl()));

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(tr("&Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Porta:"), m_porta);
    form->addRow(tr("Velocidade:"), m_taxa);
    form->addRow(tr("Bits de dados:"), m_bitsDados);
    form->addRow(tr("Bits de parada:"), m_bitsParada);
    form->addRow(tr("Paridade:"), m_paridade);
    form->addRow(tr("Controle de fluxo:"), m_fluxo);
    form->addRow(botoes);
}

void TComSetupDialog::aplicar(TComPort &porta) const
{
    // Blanks are cut and letters raised, so " com3 " is stored as "COM3".
    porta.setPort(m_porta->currentText().trimmed().toUpper());
    bool ok = false;
    const int taxa = m_taxa->currentText().toInt(&ok);
    // An empty or non-numeric rate text, or zero, leaves the port's rate as it was.
    if (ok && taxa > 0)
        porta.setBaudRate(taxa);
    porta.setDataBits(m_bitsDados->currentData().toInt());
    porta.setStopBits(TStopBits(m_bitsParada->currentData().toInt()));
    porta.setParity(TParityBits(m_paridade->currentData().toInt()));
    porta.setFlowControl(TFlowControl(m_fluxo->currentData().toInt()));
}

bool mostrarConfiguracaoPorta(TComPort &porta, QWidget *parent)
{
    TComSetupDialog dialogo(porta, parent);
    // Returning before aplicar keeps every setting of the port unchanged when the dialog is
    // cancelled.
    if (modalSeam().execDialog(&dialogo) != QDialog::Accepted)
        return false;
    dialogo.aplicar(porta);
    return true;
}
