/*
 * Builds the station's printer-port dialog and keeps its choice in an INI port file between
 * sessions. The constructor creates the group and its editable box through criarCaixaPortas, and
 * FormCreate then loads the stored port, with the first listed port as the default. FormClose
 * writes the box's text back. lerPorta, gravarPorta and criarCaixaPortas are static so that other
 * port dialogs share them. The INI key is the dialog's object name plus "/PORT".
 */
#include "TF_PesagemQuarteioImpressora.h"

#include "ArquivosPorta.h"
#include "session/ModuleExceptionHandler.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QSettings>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString kChavePorta = QStringLiteral("PORT");

// QSettings reads "section/key", so this gives "F_PesagemQuarteioImpressora/PORT", which is
// section F_PesagemQuarteioImpressora and key PORT.
QString chave(const QObject *dialogo)
{
    return dialogo->objectName() + QLatin1Char('/') + kChavePorta;
}

} // namespace

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    resize(300, 140);
    // GroupBox1 is filled through the out-parameter, so setTexts can only run after this call.
    ComboBox1 = criarCaixaPortas(this, ClientLayout(), QStringLiteral("GroupBox1"), QStringLiteral("ComboBox1"),
                                 &GroupBox1);
    setTexts();
    FormCreate();
}

QStringList TF_PesagemQuarteioImpressora::portasPadrao()
{
    return {QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
            QStringLiteral("LPT3"), QStringLiteral("COM1"),  QStringLiteral("COM2"), QStringLiteral("COM3")};
}

// NoInsert keeps typed text out of the list, so the eight ports stay the only items. The stretch
// added after the group keeps it at the top of the layout. `grupo` may be null when the caller
// does not need the group.
QComboBox *TF_PesagemQuarteioImpressora::criarCaixaPortas(QWidget *dono, QVBoxLayout *layout, const QString &nomeGrupo,
                                                          const QString &nomeCaixa, QGroupBox **grupo)
{
    auto *g = new QGroupBox(dono);
    g->setObjectName(nomeGrupo);
    auto *dentro = new QVBoxLayout(g);
    auto *caixa = new QComboBox(g);
    caixa->setObjectName(nomeCaixa);
    caixa->setEditable(true);
    caixa->setInsertPolicy(QComboBox::NoInsert);
    caixa->addItems(portasPadrao());
    dentro->addWidget(caixa);
    layout->addWidget(g);
    layout->addStretch(1);
    if (grupo)
        *grupo = g;
    return caixa;
}

QString TF_PesagemQuarteioImpressora::porta() const
{
    return ComboBox1->currentText().trimmed();
}

void TF_PesagemQuarteioImpressora::FormCreate()
{
    // Selecting index 0 makes "PRN" the fallback. A port already stored in the file replaces it on
    // the next line.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(lerPorta(ArquivosPorta::kPortaIni, chave(this), ComboBox1->currentText()));
}

void TF_PesagemQuarteioImpressora::FormClose(TCloseAction &Action)
{
    Q_UNUSED(Action);
    // The port is saved on every close, even when the text is untrimmed or empty.
    gravarPorta(ArquivosPorta::kPortaIni, chave(this), ComboBox1->currentText());
}

QString TF_PesagemQuarteioImpressora::lerPorta(const QString &arquivo, const QString &chave, const QString &padrao)
{
    QSettings ini(ArquivosPorta::caminho(arquivo), QSettings::IniFormat);
    return ini.value(chave, padrao).toString();
}

void TF_PesagemQuarteioImpressora::gravarPorta(const QString &arquivo, const QString &chave, const QString &porta)
{
    const QString caminho = ArquivosPorta::caminho(arquivo);
    QSettings ini(caminho, QSettings::IniFormat);
    ini.setValue(chave, porta);
    // sync() forces the write now, so status() reflects this write and not a later one.
    ini.sync();
    // A window is never held open by the file: the operator is told and the
    // port stays chosen for this session.
    if (ini.status() != QSettings::NoError)
        handleApplicationException(std::make_exception_ptr(std::runtime_error(
            tr("Não foi possível gravar a porta da impressora em %1.").arg(caminho).toUtf8().toStdString())));
}

void TF_PesagemQuarteioImpressora::setTexts()
{
    setWindowTitle(tr("Impressora"));
    GroupBox1->setTitle(tr("Porta Impressora"));
}

void TF_PesagemQuarteioImpressora::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    // A LanguageChange can arrive before the constructor has created GroupBox1, so the null check
    // keeps setTexts away from it.
    if (event->type() == QEvent::LanguageChange && GroupBox1)
        setTexts();
}
