/*
 * A refusal window tied to a caller's bool (Cancelou, held by reference) and an optional log
 * callback. FormShow clears both flags. Cancela&r sets the caller's flag, closes the window and
 * then writes the log. Continuar opens a nested release login and, only if that login connects,
 * marks the window released, writes the log and closes with Accepted. FormClose runs on every
 * approved close and sets the flag unless a release happened.
 */
#include "U_MensagensPesagemDesossa.h"

#include "DialogStyle.h"
#include "U_LoginLiberacaoPesagemDesossa.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The caller's bool must outlive this dialog, because only a reference to it is stored.
TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(bool &Cancelou, std::function<void()> GravaLog,
                                                       QWidget *parent)
    : TF_Single_Form5(parent), m_cancelou(Cancelou), m_gravaLog(std::move(GravaLog))
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    Panel_ToolBar->hide();
    resize(780, 330);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(DialogStyle::fonteNegrito(37));
    DialogStyle::pintarTexto(Label1, DialogStyle::vermelho());
    ClientLayout()->addWidget(Label1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    B_Continuar = DialogStyle::botao(this, QStringLiteral("B_Continuar"));
    B_Cancelar = DialogStyle::botao(this, QStringLiteral("B_Cancelar"));
    buttons->addWidget(B_Continuar);
    buttons->addWidget(B_Cancelar);
    buttons->addStretch(1);
    ClientLayout()->addLayout(buttons);

    connect(B_Cancelar, &QPushButton::clicked, this, [this] { guarded([this] { B_CancelarClick(); }); });
    connect(B_Continuar, &QPushButton::clicked, this, [this] { guarded([this] { B_ContinuarClick(); }); });
    setTexts();
}

void TF_MensagensPesagemDesossa::setTexts()
{
    setWindowTitle(tr("Mensagem"));
    B_Continuar->setText(tr("&Continuar"));
    B_Continuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    B_Cancelar->setText(tr("Cancela&r"));
    B_Cancelar->setToolTip(tr("Fecha a Janela"));
}

void TF_MensagensPesagemDesossa::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_MensagensPesagemDesossa::FormShow()
{
    // Both flags reset on every show, so a reused window does not carry over an earlier release.
    m_liberado = false;
    m_cancelou = false;
}

void TF_MensagensPesagemDesossa::FormClose(TCloseAction &)
{
    // ModuleForm calls FormClose through closeQuery for close() and for done(), so any close
    // except a release leaves Cancelou true.
    if (!m_liberado)
        m_cancelou = true;
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    m_cancelou = true;
    // The window closes before the log is written; done first passes through FormClose, which sets
    // the flag again.
    done(QDialog::Rejected);
    if (m_gravaLog)
        m_gravaLog();
}

void TF_MensagensPesagemDesossa::B_ContinuarClick()
{
    TF_LoginLiberacaoPesagemDesossa login(this);
    login.ShowModal();
    // A refused or cancelled login leaves this window open for another try.
    if (!login.Conected)
        return;
    // m_liberado is set before done() so the FormClose it triggers does not turn Cancelou back to
    // true.
    m_liberado = true;
    m_cancelou = false;
    if (m_gravaLog)
        m_gravaLog();
    done(QDialog::Accepted);
}

TModalShown TF_MensagensPesagemDesossa::shownFace() const
{
    return DialogStyle::face(TModalShown::MessageDialog, this, Label1->text(), Label1->font(),
                             {B_Continuar, B_Cancelar});
}
