/*
 * A login prompt that proves a user name and password by connecting its own Database_Login and
 * disconnecting it at once, leaving the outcome in Conectou. FormShow centres the window, prefills
 * the user name and focuses Senha. The user name is uppercased whenever Usuario loses focus, and
 * Enter walks from Usuario to Senha. SpeedButton2Click first runs a query on the main connection,
 * then tries the second login. It closes with Accepted on success; otherwise it shows an error and
 * stays open.
 */
#include "U_VerificaSenha.h"

#include "session/ModalSeam.h"
#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

TF_VerificaSenha::TF_VerificaSenha(QWidget *parent)
    : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *grid = new QGridLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(Label1, 0, 0, 1, 2);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Usuario = new QLineEdit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Label2->setBuddy(Usuario);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Usuario, 1, 1);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    // Password echo hides the typed characters.
    Senha->setEchoMode(QLineEdit::Password);
    Label3->setBuddy(Senha);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Senha, 2, 1);
    ClientLayout()->addLayout(grid);
    setFixedSize(300, 140);

    // The exit handler uppercases the name each time Usuario loses focus; ModuleForm runs it from
    // its focus-out filter or from ClearActiveControl.
    setOnExit(Usuario, [this] { UsuarioExit(); });
    setTexts();
}

QString TF_VerificaSenha::textoSenhaNaoCombina()
{
    return tr("Senha e usuário não combinam !");
}

void TF_VerificaSenha::setTexts()
{
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome do usuário e a senha"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TF_VerificaSenha::changeEvent(QEvent *event)
{
    TFilter5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

void TF_VerificaSenha::FormShow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Usuario->setText(UsuarioBanco());
    // Conectou is cleared on every show, so a reused dialog never reports an earlier success.
    Conectou = false;
    // Focus is set only when Senha can take it by tab policy and is visible and enabled.
    if (CanFocus(Senha))
        Senha->setFocus(Qt::OtherFocusReason);
}

void TF_VerificaSenha::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_VerificaSenha::FormKeyDown(QKeyEvent *event)
{
    const bool enter = IsEnterKey(event);
    const bool esc = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (!enter && !esc)
        return;
    // Enter on Usuario moves to Senha, and either key on Senha tries the login. On any other
    // control the event stays unaccepted for the rest of the key chain.
    QWidget *control = KeyControl();
    if (control == Usuario) {
        event->accept();
        if (enter)
            Senha->setFocus(Qt::TabFocusReason);
        else
            SpeedButton2Click();
    } else if (control == Senha) {
        event->accept();
        SpeedButton2Click();
    }
}

void TF_VerificaSenha::SpeedButton2Click()
{
    // Clearing the focus runs Usuario's exit handler now, so the name is uppercased before Connect
    // reads it.
    ClearActiveControl();
    {
        // The main connection must be up before a second one is tried.
        TQuery Query1;
        Query1.SQL.Add(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
        Query1.Open();
    }
    Database_Login.Disconnect();
    // Both sides of Connect disconnect, so whatever the outcome, the second login never stays
    // open.
    Conectou = Database_Login.Connect(Usuario->text(), Senha->text());
    Database_Login.Disconnect();
    if (Conectou) {
        Senha->clear();
        done(QDialog::Accepted);
        return;
    }
    // On refusal the dialog stays open with the typed password kept and focus back on Senha for
    // another try.
    modalSeam().error(this, windowTitle(), textoSenhaNaoCombina());
    Senha->setFocus(Qt::OtherFocusReason);
}
