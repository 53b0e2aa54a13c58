/*
 * Runs the orvex-host program as a child process against the test database server and checks its
 * exit status, exit code, stderr and screenshot. runHost builds the child's environment and waits
 * up to a minute for it. The exit codes these tests expect separate the failures: 64 for usage, 2
 * for login, 3 for an unreachable server, 4 for a module that cannot be loaded, and 6 for a drive
 * step that cannot be done.
 */
#include "QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

using orvex::test::StandIn;

namespace {

struct HostRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

HostRun runHost(const QStringList &arguments, const QString &password, const QString &socket = StandIn::socketDir())
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ORVEX_PG_SOCKET"), socket);
    // ORVEX_USER is removed so that a value in the test machine's environment does not reach the
    // host.
    env.remove(QStringLiteral("ORVEX_USER"));
    // A null password removes the variable, which is how the missing-password case runs; an empty
    // but non-null string would still be set.
    if (password.isNull())
        env.remove(QStringLiteral("ORVEX_PASSWORD"));
    else
        env.insert(QStringLiteral("ORVEX_PASSWORD"), password);
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(ORVEX_BINARY_DIR "/bin/orvex-host"), arguments);
    // If the host does not finish in 60 seconds, the failure is recorded and the codes returned
    // are whatever QProcess reports.
    EXPECT_TRUE(host.waitForFinished(60000));
    return {host.exitCode(), host.exitStatus(), QString::fromUtf8(host.readAllStandardError())};
}

TEST(Host, HelpPrintsTheUsageWithoutAWindowSystem)
{
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The window-system variables are removed to show that both help spellings work with no
        // display.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(ORVEX_BINARY_DIR "/bin/orvex-host"), {option});
        ASSERT_TRUE(host.waitForFinished(60000));
        const QString output = QString::fromUtf8(host.readAllStandardOutput());
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << option.toStdString();
        EXPECT_EQ(host.exitCode(), 0) << option.toStdString() << QString::fromUtf8(host.readAllStandardError()).toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("Usage:"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("--quit-after"))) << output.toStdString();
    }
    // An unknown option is still a usage error.
    const HostRun run = runHost({QStringLiteral("--no-such-option")}, QString());
    // This run goes through runHost, which sets the offscreen platform; 64 is the usage error
    // code.
    EXPECT_EQ(run.exitCode, 64);
}

TEST(Host, RunsTheModuleAndPicturesItsFirstWindow)
{
    orvex::test::TestDatabase db;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("shot.png"));
    // --quit-after 500 keeps the window long enough for the screenshot, and stderr names the
    // window that was opened.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"),
                                 db.name(), QStringLiteral("--language"), QStringLiteral("3"),
                                 QStringLiteral("--screenshot"), picture, QStringLiteral("--quit-after"),
                                 QStringLiteral("500")},
                                StandIn::password(QStringLiteral("OPERADOR1")));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("F_PesagemDesossa"))) << run.errors.toStdString();
    QImage image(picture);
    EXPECT_FALSE(image.isNull());
    // The module imported and deleted the hand-over rows.
    EXPECT_EQ(db.value(QStringLiteral("select count(*) from orvex.orvex_session")).toInt(), 0);
}

// The demo's way in: the host works the list and the station by control
// name and pictures the window on top.
TEST(Host, DrivesTheListIntoTheStationAndPicturesIt)
{
    orvex::test::TestDatabase db;
    // The demo plant's orders are assigned to its workstation.
    const QByteArray antes = qgetenv("ClientName");
    const bool tinha = qEnvironmentVariableIsSet("ClientName");
    // runHost copies the system environment, so the child sees this ClientName; the guard restores
    // or unsets it when the test leaves, even early.
    qputenv("ClientName", "ESTACAO-DEMO");
    const auto restaura = qScopeGuard([&] {
        if (tinha)
            qputenv("ClientName", antes);
        else
            qunsetenv("ClientName");
    });
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("estacao.png"));
    // The drive steps are separated by semicolons: choose 1001 in the grid, click btnIniciar,
    // choose Manual, then wait 500 ms. The host quits after 9000 ms.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"),
                                 db.name(), QStringLiteral("--screenshot"), picture, QStringLiteral("--quit-after"),
                                 QStringLiteral("9000"), QStringLiteral("--drive"),
                                 QStringLiteral("choose cxGrid1DBBandedTableView1 1001; click btnIniciar;"
                                                "choose cxRadioGroup1 Manual; wait 500")},
                                StandIn::password(QStringLiteral("OPERADOR1")));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("drive: choose cxRadioGroup1 Manual"))) << run.errors.toStdString();
    // The picture is of the window on top of the list: the station, or the
    // warning it shows over itself when this machine has no reader port.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("picture of "))) << run.errors.toStdString();
    // The picture must not be of F_PesagemDesossa, the list, because the station or its warning
    // sits on top of it.
    EXPECT_FALSE(run.errors.contains(QStringLiteral("picture of F_PesagemDesossa saved"))) << run.errors.toStdString();
    EXPECT_FALSE(QImage(picture).isNull());

    // A step that cannot be done is said, and the host ends with its own code.
    const HostRun stuck = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"),
                                   db.name(), QStringLiteral("--quit-after"), QStringLiteral("15000"),
                                   QStringLiteral("--drive"), QStringLiteral("click NoSuchButton")},
                                  StandIn::password(QStringLiteral("OPERADOR1")));
    // A click on a control that is not visible ends the host with code 6, and stderr names the
    // control.
    EXPECT_EQ(stuck.exitCode, 6) << stuck.errors.toStdString();
    EXPECT_TRUE(stuck.errors.contains(QStringLiteral("no visible control named NoSuchButton"))) << stuck.errors.toStdString();
}

TEST(Host, WrongPasswordIsALoginFailure)
{
    orvex::test::TestDatabase db;
    // With --no-login-window, a rejected password ends the host with code 2 and the message on
    // stderr.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"),
                                 db.name(), QStringLiteral("--no-login-window")},
                                QStringLiteral("not-the-password"));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Usuário ou senha inválidos."))) << run.errors.toStdString();
}

TEST(Host, MissingPasswordWithoutLoginWindow)
{
    // With neither a database nor a password given, the host exits with 2 and says the credentials
    // were not given.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"),
                                 QStringLiteral("--no-login-window")},
                                QString());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("não informados"))) << run.errors.toStdString();
}

TEST(Host, ServerDownIsSaidSo)
{
    QTemporaryDir nowhere;
    // An empty temporary directory as the socket directory has no server in it, which gives code
    // 3.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--no-login-window")},
                                QStringLiteral("x"), nowhere.path());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("O servidor de banco de dados não está acessível")))
        << run.errors.toStdString();
}

TEST(Host, MissingModuleIsSaidSo)
{
    orvex::test::TestDatabase db;
    // A module path that does not exist gives code 4 before any window opens.
    const HostRun run = runHost({QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"),
                                 db.name(), QStringLiteral("--module"), QStringLiteral("/nonexistent/libX.so"),
                                 QStringLiteral("--quit-after"), QStringLiteral("0")},
                                StandIn::password(QStringLiteral("OPERADOR1")));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Não foi possível carregar o módulo"))) << run.errors.toStdString();
}

} // namespace
