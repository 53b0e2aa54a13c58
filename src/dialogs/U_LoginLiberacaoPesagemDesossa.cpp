/*
 * A dialog for a second user's approval. It proves the typed user and password by connecting
 * Database_Login with them and disconnecting it at once, then closes with Accepted or Rejected.
 * Enter and Esc (with no modifier) in FormKeyDown, and the inherited speed buttons declared in the
 * header, all lead to the same two handlers, B_OkClick and B_CancelClick.
 */
#include "U_LoginLiberacaoPesagemDesossa.h"

#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent)
    : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setTexts();
}

void TF_LoginLiberacaoPesagemDesossa::setTexts()
{
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::changeEvent(QEvent *event)
{
    TCF_Login::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_LoginLiberacaoPesagemDesossa::FormActivate()
{
    // The user name is prefilled, so focus goes straight to Edit2, whose text Connect receives as
    // its second argument.
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TF_LoginLiberacaoPesagemDesossa::FormKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event)) {
        event->accept();
        B_OkClick();
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        B_CancelClick();
    }
}

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    // The login is closed before and after the attempt, so Connect always starts fresh and the
    // connection never stays open. Only the result survives, in Conected.
    Database_Login.Disconnect();
    Conected = Database_Login.Connect(Edit1->text(), Edit2->text());
    // The login proved what it had to; it carries no work.
    Database_Login.Disconnect();
    // Edit2 is emptied on both ways out so the typed text does not stay in the dialog.
    Edit2->clear();
    done(Conected ? QDialog::Accepted : QDialog::Rejected);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    Database_Login.Disconnect();
    Edit2->clear();
    done(QDialog::Rejected);
}
