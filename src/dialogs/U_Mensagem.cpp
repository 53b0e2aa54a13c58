/*
 * A large message window with two faces on one dialog. The text face is Panel1 with Sim/Ok/Não
 * buttons; the lines face is pnlMsgLinhas with a single OK. The constructor builds both faces and
 * hides the lines face. FormShow picks the face, centres the window and plays the error sound.
 * FormKeyDown turns F5 into a click on whichever OK button is showing, and shownFace reports that
 * same face to the modal seam. MostraMensagem opens the lines face and blocks until it is closed.
 */
#include "U_Mensagem.h"

#include "DialogStyle.h"
#include "TSoundPlayer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

TF_Mensagem::TF_Mensagem(QWidget *parent)
    : ModuleForm(parent)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    // Frameless and kept above other windows, so there is no title bar or close button; only the
    // buttons or keys end it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(760, 222);
    // With KeyPreview set, ModuleForm::handleKey offers every key to FormKeyDown before any menu
    // shortcut.
    KeyPreview = true;
    PlayerErro = TSoundPlayer::arquivoSomErro();
    DialogStyle::pintarFundo(this, QColor(255, 255, 230));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Text face.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    static_cast<QFrame *>(Panel1)->setFrameShape(QFrame::Box);
    auto *textLayout = new QVBoxLayout(Panel1);
    m_panel1Label = new QLabel(Panel1);
    m_panel1Label->setObjectName(QStringLiteral("Panel1Caption"));
    m_panel1Label->setAlignment(Qt::AlignCenter);
    m_panel1Label->setWordWrap(true);
    m_panel1Label->setFont(DialogStyle::fonteNegrito(27));
    DialogStyle::pintarTexto(m_panel1Label, DialogStyle::vermelhoEscuro());
    textLayout->addWidget(m_panel1Label, 1);
    auto *textButtons = new QHBoxLayout;
    textButtons->addStretch(1);
    SpeedButton2 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton2"));
    SpeedButton1 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton1"));
    SpeedButton3 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton3"));
    textButtons->addWidget(SpeedButton2);
    textButtons->addWidget(SpeedButton1);
    textButtons->addWidget(SpeedButton3);
    textButtons->addStretch(1);
    textLayout->addLayout(textButtons);
    layout->addWidget(Panel1);

    // Lines face.
    pnlMsgLinhas = new QFrame(this);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    static_cast<QFrame *>(pnlMsgLinhas)->setFrameShape(QFrame::Box);
    auto *linesLayout = new QVBoxLayout(pnlMsgLinhas);
    lblPnlMsg = new QLabel(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    lblPnlMsg->setAlignment(Qt::AlignCenter);
    lblPnlMsg->setWordWrap(true);
    lblPnlMsg->setFont(DialogStyle::fonteNegrito(27));
    DialogStyle::pintarTexto(lblPnlMsg, DialogStyle::vermelhoEscuro());
    linesLayout->addWidget(lblPnlMsg, 1);
    auto *lineButtons = new QHBoxLayout;
    lineButtons->addStretch(1);
    btnOkMsg = DialogStyle::botao(pnlMsgLinhas, QStringLiteral("btnOkMsg"));
    lineButtons->addWidget(btnOkMsg);
    lineButtons->addStretch(1);
    linesLayout->addLayout(lineButtons);
    layout->addWidget(pnlMsgLinhas);
    // The text face is the default; MostraMensagem swaps the two faces before showing.
    pnlMsgLinhas->hide();

    // Sim and Não first clear the focused control, so its exit handler runs before the dialog
    // closes; the two OK buttons skip that step. Sim and both OKs all return Accepted, so a caller
    // cannot tell Sim from OK by the result.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        guarded([this] {
            ClearActiveControl();
            done(QDialog::Accepted);
        });
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { guarded([this] { done(QDialog::Accepted); }); });
    connect(btnOkMsg, &QPushButton::clicked, this, [this] { guarded([this] { done(QDialog::Accepted); }); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        guarded([this] {
            ClearActiveControl();
            done(QDialog::Rejected);
        });
    });
    setTexts();
}

void TF_Mensagem::setTexts()
{
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton1->setText(tr("&Ok <F5>"));
    SpeedButton3->setText(tr("&Não"));
    btnOkMsg->setText(tr("&Ok <F5>"));
}

void TF_Mensagem::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

QString TF_Mensagem::Panel1Caption() const
{
    return m_panel1Label->text();
}

void TF_Mensagem::setPanel1Caption(const QString &caption)
{
    // The caption is stored after quebrasDeLinha, so Panel1Caption returns the processed text, not
    // the argument.
    m_panel1Label->setText(DialogStyle::quebrasDeLinha(caption));
}

void TF_Mensagem::setPanel1FontSize(int pontos)
{
    m_panel1Label->setFont(DialogStyle::fonteNegritoPontos(pontos));
}

void TF_Mensagem::SomErro()
{
    TSoundPlayer::instance().play(PlayerErro);
}

void TF_Mensagem::FormShow()
{
    // Only a non-blank caption forces the text face. With a blank caption, whichever face the
    // caller arranged stays, which is what MostraMensagem relies on.
    if (!Panel1Caption().trimmed().isEmpty()) {
        pnlMsgLinhas->hide();
        Panel1->show();
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    SomErro();
}

void TF_Mensagem::FormKeyDown(QKeyEvent *event)
{
    // Only F5 is claimed; every other key goes on to the menus and FormKeyPress.
    if (event->key() != Qt::Key_F5)
        return;
    event->accept();
    // The lines-face OK wins only when both the button and its panel are shown. Otherwise
    // SpeedButton1 is clicked if shown. If neither is shown, F5 is still accepted and does
    // nothing.
    if (btnOkMsg->isVisibleTo(this) && pnlMsgLinhas->isVisibleTo(this))
        btnOkMsg->click();
    else if (SpeedButton1->isVisibleTo(this))
        SpeedButton1->click();
}

TModalShown TF_Mensagem::shownFace() const
{
    // The text face is reported only when Panel1 is shown and the lines face is not; every other
    // case reports the lines face.
    if (Panel1->isVisibleTo(this) && !pnlMsgLinhas->isVisibleTo(this))
        return DialogStyle::face(TModalShown::MessageDialog, this, Panel1Caption(), m_panel1Label->font(),
                                 {SpeedButton2, SpeedButton1, SpeedButton3});
    return DialogStyle::face(TModalShown::MessageDialog, this, lblPnlMsg->text(), lblPnlMsg->font(), {btnOkMsg});
}

void MostraMensagem(const QString &texto, int tamanho)
{
    // The unique_ptr deletes the form once ShowModal returns. The active window, which may be
    // null, becomes the parent.
    std::unique_ptr<TF_Mensagem> form(new TF_Mensagem(QApplication::activeWindow()));
    // An empty caption keeps FormShow from switching back to the text face.
    form->setPanel1Caption(QString());
    form->Panel1->hide();
    form->pnlMsgLinhas->show();
    form->lblPnlMsg->setText(DialogStyle::quebrasDeLinha(texto));
    form->lblPnlMsg->setFont(DialogStyle::fonteNegritoPontos(tamanho));
    QCoreApplication::processEvents();
    form->ShowModal();
}
