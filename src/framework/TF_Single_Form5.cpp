/*
 * Resizable variant of the frame that adds a Sair tool button and an Escape menu item, both of
 * which close the window, and passes key presses to EnterNavega, accepting the key when it returns
 * true.
 */
#include "TF_Single_Form5.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent)
{
    // Undoes the fixed size and hidden size grip set by TF_Global_Form5.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setSizeGripEnabled(true);
    KeyPreview = true;

    // Default index, so it lands at the end of the tool bar, just before its stretch.
    B_Sair = AddToolButton(QStringLiteral("B_Sair"));
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(); }); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = AddMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    setPopupMenu(PopupMenu3);
    setTexts();

    // Let the window messages that are waiting run before the screen builds on.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    close();
}

void TF_Single_Form5::FormKeyPress(QKeyEvent *event)
{
    if (EnterNavega(KeyControl(), event, true))
        event->accept();
}

void TF_Single_Form5::setTexts()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::changeEvent(QEvent *event)
{
    // The frame's handler runs first and also updates the placeholder title.
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
