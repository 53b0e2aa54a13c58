/*
 * A general message dialog with a red word-wrapped text and Ok, Sim and Não buttons that return
 * distinct results. FormShow centres the window and plays the error sound only when DisparaSomErro
 * is set. Enter clicks the focused button or, failing that, Ok. MensagemPadrao builds the dialog
 * with only Ok visible and runs it modally on the application's thread, blocking a caller on any
 * other thread until it closes.
 */
#include "U_MensagemPadrao.h"

#include "DialogStyle.h"
#include "TSoundPlayer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent)
    : ModuleForm(parent)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(710, 295);
    KeyPreview = true;
    PlayerErro = TSoundPlayer::arquivoSomErro();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    static_cast<QFrame *>(pnlMsg)->setFrameShape(QFrame::StyledPanel);
    auto *panelLayout = new QVBoxLayout(pnlMsg);
    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setFont(DialogStyle::fonteNegrito(19));
    DialogStyle::pintarTexto(lblMsg, DialogStyle::vermelho());
    panelLayout->addWidget(lblMsg, 1);
    layout->addWidget(pnlMsg, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = DialogStyle::botao(this, QStringLiteral("btnOk"));
    btnSim = DialogStyle::botao(this, QStringLiteral("btnSim"));
    btnNao = DialogStyle::botao(this, QStringLiteral("btnNao"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnSim);
    buttons->addWidget(btnNao);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The three results differ: Accepted is 1, while QMessageBox::Yes and QMessageBox::No are
    // separate enum values, so a caller of ShowModal can tell which button was used.
    connect(btnOk, &QPushButton::clicked, this, [this] { guarded([this] { done(QDialog::Accepted); }); });
    connect(btnSim, &QPushButton::clicked, this, [this] { guarded([this] { done(QMessageBox::Yes); }); });
    connect(btnNao, &QPushButton::clicked, this, [this] { guarded([this] { done(QMessageBox::No); }); });
    setTexts();
}

void TF_MensagemPadrao::setTexts()
{
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_MensagemPadrao::FormShow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (DisparaSomErro)
        TSoundPlayer::instance().play(PlayerErro);
    // Pending events are processed before the modal display begins.
    QCoreApplication::processEvents();
}

void TF_MensagemPadrao::FormKeyDown(QKeyEvent *event)
{
    // Enter presses the focused button, else the default one.
    if (!IsEnterKey(event))
        return;
    event->accept();
    // ActiveControl returns null when the form itself has focus; the cast also rejects controls
    // that are not push buttons. In both cases Ok is used, and Enter is swallowed even when no
    // button is clicked.
    auto *focused = qobject_cast<QPushButton *>(ActiveControl());
    if (focused && focused->isVisibleTo(this))
        focused->click();
    else if (btnOk->isVisibleTo(this))
        btnOk->click();
}

TModalShown TF_MensagemPadrao::shownFace() const
{
    return DialogStyle::face(TModalShown::MessageDialog, this, lblMsg->text(), lblMsg->font(),
                             {btnOk, btnSim, btnNao});
}

void MensagemPadrao(const QString &texto, int tamanho, bool tocarSom)
{
    // The lambda copies the text and flags, so it stays valid when it runs on the GUI thread while
    // the caller waits.
    auto mostrar = [texto, tamanho, tocarSom] {
        std::unique_ptr<TF_MensagemPadrao> form(new TF_MensagemPadrao(QApplication::activeWindow()));
        form->lblMsg->setFont(DialogStyle::fonteNegritoPontos(tamanho));
        form->lblMsg->setText(DialogStyle::quebrasDeLinha(texto.trimmed()));
        form->DisparaSomErro = tocarSom;
        // Only Ok is shown, so this path always ends with Accepted.
        form->btnSim->hide();
        form->btnNao->hide();
        form->btnOk->show();
        form->ShowModal();
    };
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application instance, or when already on its thread, the dialog runs directly. A
    // BlockingQueuedConnection to the caller's own thread would deadlock, so it is used only from
    // other threads, which then block until the dialog closes.
    if (!app || QThread::currentThread() == app->thread())
        mostrar();
    else
        QMetaObject::invokeMethod(app, mostrar, Qt::BlockingQueuedConnection);
}
