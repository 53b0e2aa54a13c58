/*
 * Dialog that picks the graphics port and stores it in PORTGRF.INI. The constructor leaves the box
 * empty, and FormShow fills it from the file when one exists. OK rewrites the file as the single
 * line "[PORTA] " plus the port and closes the dialog. portaGravada reads that line back for other
 * screens. An empty choice is refused, and a file error is thrown so the dialog stays open.
 */
#include "TF_PortaImpressao.h"

#include "ArquivosPorta.h"

#include "session/ModalSeam.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QByteArray kPrefixo("[PORTA] ");

QString arquivoPorta()
{
    return ArquivosPorta::caminho(ArquivosPorta::kPortaGrf);
}

// The thrown message carries the file's name and Qt's error text for the failed step.
[[noreturn]] void falhaArquivo(const QFile &arquivo)
{
    throw std::runtime_error(QCoreApplication::translate("TF_PortaImpressao",
                                                         "Não foi possível gravar a porta de impressão em %1: %2")
                                 .arg(arquivo.fileName(), arquivo.errorString())
                                 .toStdString());
}

} // namespace

TF_PortaImpressao::TF_PortaImpressao(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    b_OK = AddToolButton(QStringLiteral("b_OK"), 0);
    connect(b_OK, &QToolButton::clicked, this, [this] { guarded([this] { b_OKClick(); }); });

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                         QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                         QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    // With no selection and empty text, a port must be chosen or typed unless FormShow loads a
    // stored one.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    auto *grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    ClientLayout()->addWidget(GroupBox1);
    ClientLayout()->addStretch(1);
    resize(260, 120);
    setTexts();
}

bool TF_PortaImpressao::existePortaGravada()
{
    return QFile::exists(arquivoPorta());
}

QString TF_PortaImpressao::portaGravada()
{
    QFile arquivo(arquivoPorta());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QByteArray linha = arquivo.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r'))
        linha.chop(1);
    // The first seven bytes are skipped and the rest is trimmed, so "[PORTA] LPT1" gives "LPT1".
    // The prefix itself is not checked.
    return QString::fromUtf8(linha).mid(7).trimmed();
}

void TF_PortaImpressao::FormShow()
{
    TF_Single_Form5::FormShow();
    if (existePortaGravada())
        ComboBox1->setEditText(portaGravada());
}

void TF_PortaImpressao::b_OKClick()
{
    const QString porta = ComboBox1->currentText();
    // A blank port leaves the stored file untouched.
    if (porta.trimmed().isEmpty()) {
        modalSeam().error(this, tr(".:: Erro ::."), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    QFile arquivo(arquivoPorta());
    // The old file is removed first, so NewOnly succeeds only on a fresh file. If the file still
    // exists, the open fails and the error is thrown.
    if (arquivo.exists() && !arquivo.remove())
        falhaArquivo(arquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        falhaArquivo(arquivo);
    // The untrimmed text is written with no line ending. portaGravada trims it back.
    const QByteArray linha = kPrefixo + porta.toUtf8();
    if (arquivo.write(linha) != linha.size() || !arquivo.flush())
        falhaArquivo(arquivo);
    arquivo.close();
    // The dialog closes only after the whole line was written and flushed. Any failure above
    // throws before this.
    close();
}

void TF_PortaImpressao::setTexts()
{
    setWindowTitle(tr("Porta Impressão"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
    GroupBox1->setTitle(tr("Porta"));
}

void TF_PortaImpressao::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
