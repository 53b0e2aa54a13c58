/*
 * Builds the frameless, pale-yellow message window of the label dialogs: a boxed panel with a
 * large dark-red caption, a second label and three buttons. Each answer sets resultado and closes
 * the window: Sim gives 6 and accepts, Não or Esc gives 7 and rejects, OK gives 1 and accepts.
 * FormShow centres the window and plays the error sound, whose path is read once at construction.
 * shownFace reports the caption and whichever buttons the caller left visible.
 */
#include "U_ImpressaoEtiquetasMensagem.h"

#include "DialogStyle.h"
#include "TSoundPlayer.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent)
    : ModuleForm(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(896, 130);
    KeyPreview = true;
    // The sound path is read once, so a settings change after construction does not reach this
    // window.
    PlayerErro = TSoundPlayer::arquivoSomErro();
    DialogStyle::pintarFundo(this, QColor(255, 255, 230));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameShape(QFrame::Box);
    Panel1 = frame;
    auto *panelLayout = new QVBoxLayout(Panel1);
    m_caption = new QLabel(Panel1);
    m_caption->setObjectName(QStringLiteral("Panel1Caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFont(DialogStyle::fonteNegrito(21));
    // The caption is 21 px high, which pontos reports as 16 points.
    DialogStyle::pintarTexto(m_caption, DialogStyle::vermelhoEscuro());
    panelLayout->addWidget(m_caption, 1);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(Label1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SpeedButton2 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton2"));
    SpeedButton3 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton3"));
    SpeedButton1 = DialogStyle::botao(Panel1, QStringLiteral("SpeedButton1"));
    // Left to right the buttons show as Sim, Não, OK, centred by the stretches on both sides.
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch(1);
    panelLayout->addLayout(buttons);
    layout->addWidget(Panel1);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    Nao1 = AddMenuItem(menu, QStringLiteral("Nao1"), QKeySequence(Qt::Key_Escape), [this] { Nao(); });
    // A hidden item answers no key of its own: FormKeyDown gives Esc to it.
    Nao1->setVisible(false);
    setPopupMenu(menu);

    connect(SpeedButton2, &QPushButton::clicked, this, [this] { guarded([this] { Sim(); }); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { guarded([this] { Nao(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // OK sets 1 directly; unlike Sim and Não it does not call ClearActiveControl.
            resultado = 1;
            done(QDialog::Accepted);
        });
    });
    setTexts();
}

void TF_ImpressaoEtiquetasMensagem::setTexts()
{
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
    SpeedButton1->setText(tr("&OK"));
    Nao1->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::changeEvent(QEvent *event)
{
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

QString TF_ImpressaoEtiquetasMensagem::Panel1Caption() const
{
    return m_caption->text();
}

void TF_ImpressaoEtiquetasMensagem::setPanel1Caption(const QString &caption)
{
    // Line breaks are normalised on the way in, so Panel1Caption returns the normalised text.
    m_caption->setText(DialogStyle::quebrasDeLinha(caption));
}

void TF_ImpressaoEtiquetasMensagem::Sim()
{
    ClearActiveControl();
    // 6 with Accepted here, and 7 with Rejected in Nao, so both resultado and the dialog's result
    // tell the answers apart.
    resultado = 6;
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasMensagem::Nao()
{
    ClearActiveControl();
    resultado = 7;
    done(QDialog::Rejected);
}

void TF_ImpressaoEtiquetasMensagem::FormShow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // A missing or unplayable file beeps instead; the return value is ignored.
    TSoundPlayer::instance().play(PlayerErro);
}

void TF_ImpressaoEtiquetasMensagem::FormKeyDown(QKeyEvent *event)
{
    // Only a plain Esc answers Não; Esc with any modifier is left to other handlers.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Nao();
    }
}

TModalShown TF_ImpressaoEtiquetasMensagem::shownFace() const
{
    // The face's text comes from the caption, not Label1. Buttons are listed in the order Sim,
    // Não, OK, and hidden ones are dropped.
    return DialogStyle::face(TModalShown::MessageDialog, this, Panel1Caption(), m_caption->font(),
                             {SpeedButton2, SpeedButton3, SpeedButton1});
}
