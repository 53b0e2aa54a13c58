/*
 * Tests the password-check dialog and the release-login dialog by letting the recording modal seam
 * type, press keys and click inside each dialog while ShowModal runs. After each run they check
 * the result flags, the recorded messages, that no message shows the password, and that no
 * connection named "Database_…" is left open. A last test switches the shared language dispatcher
 * to 3 and checks the English texts, then restores it.
 */
#include "DialogsFixture.h"

#include "dialogs/U_LoginLiberacaoPesagemDesossa.h"
#include "dialogs/U_VerificaSenha.h"
#include "session/ModalSeam.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlDatabase>

using orvex::test::StandIn;
using Seam = TRecordingModalSeam;

namespace {

// Returns false if any recorded message's text or caption contains the password.
bool nadaMostraASenha(const Seam &seam, const QString &senha)
{
    for (const auto &m : seam.messages)
        if (m.text.contains(senha) || m.caption.contains(senha))
            return false;
    return true;
}

// Counts the database connections whose name starts with "Database_"; every dialog test expects
// zero after it closes.
int conexoesDeVerificacao()
{
    int n = 0;
    for (const QString &name : QSqlDatabase::connectionNames())
        if (name.startsWith(QLatin1String("Database_")))
            ++n;
    return n;
}

} // namespace

TEST(TF_VerificaSenha, AWrongPasswordKeepsTheDialogAndARightOneClosesIt)
{
    DialogsFixture f;
    Seam seam;
    const QString certa = StandIn::password(QStringLiteral("OPERADOR1"));
    const QString errada = certa + QStringLiteral("x");
    QString usuarioInicial;
    bool ficouAberto = false;

    TF_VerificaSenha form;
    // The script runs inside ShowModal: a wrong password first, checking that the dialog stays
    // visible and focus returns to Senha, then the right password.
    seam.script << Seam::run([&](QDialog *d) {
        usuarioInicial = d->findChild<QLineEdit *>(QStringLiteral("Usuario"))->text();
        Seam::type(d, QStringLiteral("Senha"), errada);
        Seam::clickButton(d, QStringLiteral("SpeedButton2"));
        ficouAberto = d->isVisible();
        EXPECT_EQ(d->focusWidget(), d->findChild<QWidget *>(QStringLiteral("Senha")));
        Seam::type(d, QStringLiteral("Senha"), certa);
        Seam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    const int result = form.ShowModal();

    EXPECT_EQ(usuarioInicial, QStringLiteral("OPERADOR1")) << "the session's user is offered";
    EXPECT_TRUE(ficouAberto);
    ASSERT_EQ(seam.messages.size(), 1);
    // Only the wrong attempt produces a message, of Error kind with a fixed text.
    EXPECT_EQ(seam.messages[0].kind, TModalShown::Error);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(form.Conectou);
    EXPECT_EQ(form.Senha->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(form.Senha->text().isEmpty()) << "the password does not stay in the window";
    EXPECT_TRUE(nadaMostraASenha(seam, certa));
    EXPECT_EQ(conexoesDeVerificacao(), 0) << "the checking connection carries no work";
}

TEST(TF_VerificaSenha, ALowerCaseUserNameIsTurnedUpperCaseBeforeTheLogin)
{
    DialogsFixture f;
    Seam seam;
    QString depoisDeSair;
    TF_VerificaSenha form;
    seam.script << Seam::run([&](QDialog *d) {
        Seam::type(d, QStringLiteral("Usuario"), QStringLiteral("supervisor"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // By the time Enter has moved focus on, the user field already holds the upper-case name,
        // which is what depoisDeSair records.
        QApplication::sendEvent(d->focusWidget(), &enter);   // Enter moves on to Senha
        depoisDeSair = d->findChild<QLineEdit *>(QStringLiteral("Usuario"))->text();
        Seam::type(d, QStringLiteral("Senha"), StandIn::password(QStringLiteral("SUPERVISOR")));
        QKeyEvent enterSenha(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d->focusWidget(), &enterSenha);   // Enter in Senha is OK
    });
    form.ShowModal();

    EXPECT_EQ(depoisDeSair, QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(form.Conectou);
    EXPECT_EQ(form.Usuario->text(), QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST(TF_LoginLiberacaoPesagemDesossa, OnlyAcceptedCredentialsReleaseAndARefusalSaysNothing)
{
    DialogsFixture f;
    const QString supervisor = StandIn::password(QStringLiteral("SUPERVISOR"));
    struct Caso {
        const char *como;
        QString usuario;
        QString senha;
        bool cancelar;
        bool conectado;
    };
    // Only the right user with the right password connects; Esc cancels even with correct
    // credentials.
    const QList<Caso> casos{
        {"right password", QStringLiteral("SUPERVISOR"), supervisor, false, true},
        {"wrong password", QStringLiteral("SUPERVISOR"), supervisor + QStringLiteral("1"), false, false},
        {"empty password", QStringLiteral("SUPERVISOR"), QString(), false, false},
        {"unknown user", QStringLiteral("NINGUEM"), supervisor, false, false},
        {"Esc", QStringLiteral("SUPERVISOR"), supervisor, true, false},
    };
    for (const Caso &c : casos) {
        // A new seam for each case keeps messages and scripts from piling up across cases.
        Seam seam;
        QString usuarioInicial;
        TF_LoginLiberacaoPesagemDesossa form;
        seam.script << Seam::run([&](QDialog *d) {
            d->activateWindow();
            // The activation event is delivered before Edit1 is read, and the field must then hold
            // OPERADOR1.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(d, &activate);
            usuarioInicial = d->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
            Seam::type(d, QStringLiteral("Edit1"), c.usuario);
            Seam::type(d, QStringLiteral("Edit2"), c.senha);
            QKeyEvent key(QEvent::KeyPress, c.cancelar ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(d->focusWidget(), &key);
        });
        form.ShowModal();

        EXPECT_EQ(usuarioInicial, QStringLiteral("OPERADOR1")) << c.como;
        EXPECT_EQ(form.Conected, c.conectado) << c.como;
        EXPECT_FALSE(form.isVisible()) << c.como << ": the dialog closes either way";
        // A refusal or a cancel shows no message, and the dialog closes in every case.
        EXPECT_TRUE(seam.messages.isEmpty()) << c.como;
        EXPECT_EQ(conexoesDeVerificacao(), 0) << c.como;
    }
}

TEST(TF_VerificaSenha, OpenedWithLanguage3ShowsEnglishTexts)
{
    DialogsFixture f;
    TsiLangDispatcher *idioma = DataModule_Library->siLangDispatcher_Main;
    idioma->setActiveLanguage(3);
    // The dispatcher is shared, so the guard sets language 1 back on any exit from this scope.
    auto volta = qScopeGuard([&] { idioma->setActiveLanguage(1); });

    TF_VerificaSenha form;
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Enter the user name and password"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("User"));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("Password"));
    // The static message text follows the active language as well, not only the widgets' labels.
    EXPECT_EQ(TF_VerificaSenha::textoSenhaNaoCombina(), QStringLiteral("User name and password do not match!"));

    TF_LoginLiberacaoPesagemDesossa login;
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Login for Release"));
    EXPECT_EQ(login.Label1->text(), QStringLiteral("Enter the user name and password"));
}
