/*
 * Builds a modal dialog with a tool bar of two buttons above a client layout that subclasses fill.
 * OK and Cancela both clear the active control before closing with Accepted or Rejected. Because
 * KeyPreview is set, FormKeyPress sees keys first: Esc cancels and Enter is handed to EnterNavega.
 * Button texts are set at construction and again on each language change.
 */
#include "TFilter5.h"

#include "TF_Global_Form5.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

TFilter5::TFilter5(QWidget *parent)
    : ModuleForm(parent)
{
    KeyPreview = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar = makeToolBarPanel(this, nullptr, &ToolBar1, &m_toolBarLayout, nullptr);
    layout->addWidget(Panel_ToolBar);
    m_clientLayout = new QVBoxLayout;
    m_clientLayout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(m_clientLayout, 1);

    // SpeedButton2 is added before SpeedButton1, so OK sits to the left of Cancela on the bar.
    SpeedButton2 = makeToolButton(ToolBar1, m_toolBarLayout, QStringLiteral("SpeedButton2"), -1);
    SpeedButton1 = makeToolButton(ToolBar1, m_toolBarLayout, QStringLiteral("SpeedButton1"), -1);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton2Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(); }); });
    setTexts();
}

void TFilter5::SpeedButton2Click()
{
    // Clearing the active control first lets its exit handler run before the dialog result is set.
    ClearActiveControl();
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    ClearActiveControl();
    done(QDialog::Rejected);
}

void TFilter5::FormKeyPress(QKeyEvent *event)
{
    // Only a plain Esc cancels. Shift+Esc or Ctrl+Esc fall through to the Enter test and are left
    // there.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        SpeedButton1Click();
        return;
    }
    QWidget *control = KeyControl();
    // Other keys, or no key control, return without accepting the event.
    if (!control || !IsEnterKey(event))
        return;
    event->accept();
    // A control that cannot pass the focus on leaves the key unused.
    try {
        EnterNavega(control, event, false);
    } catch (...) {
    }
}

void TFilter5::setTexts()
{
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::changeEvent(QEvent *event)
{
    // The base handler runs first, then the two button captions are translated again.
    ModuleForm::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
