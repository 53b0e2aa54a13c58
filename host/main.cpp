// orvex-host: the stand-in for the ERP's desktop host. It logs in to the
// plant's database, leaves the session parameters for the module, loads the
// module library and drives it through its three exports.

#include "HostOptions.h"
#include "HostScript.h"
#include "HostSession.h"
#include "LoginDialog.h"
#include "ModuleLoader.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

enum ExitCode { Ok = 0, Usage = 64, LoginFailed = 2, ServerDown = 3, ModuleFailed = 4, Cancelled = 5, DriveFailed = 6 };

bool g_interactive = true;

void report(const QString &message)
{
    std::fprintf(stderr, "orvex-host: %s\n", qPrintable(message));
    if (g_interactive)
        QMessageBox::critical(nullptr, QStringLiteral("Orvex"), message);
}

// The window the operator would be looking at: the modal one on top, else
// the active one, else the first visible window of the module.
QWidget *activeModuleWindow()
{
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible() && w->objectName() != QLatin1String("LoginDialog"))
            return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("LoginDialog") && !w->inherits("QMenu"))
            return w;
    return nullptr;
}

void closeVisibleWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
}

// After the given time: the picture of the module's active window, then
// every window of the module is closed so a modal screen returns. Closing
// goes on every 200 ms, so a window that comes up late (a slow start, a
// window the closing of another one brings up) is closed too.
void scheduleScreenshotAndQuit(const HostOptions &options)
{
    if (options.quitAfterMs < 0 && options.screenshot.isEmpty())
        return;
    const int delay = options.quitAfterMs >= 0 ? options.quitAfterMs : 2000;
    const QString file = options.screenshot;
    QTimer::singleShot(delay, qApp, [file] {
        if (!file.isEmpty()) {
            QWidget *w = activeModuleWindow();
            if (!w)
                std::fprintf(stderr, "orvex-host: no module window to picture\n");
            else if (!w->grab().save(file))
                std::fprintf(stderr, "orvex-host: could not save %s\n", qPrintable(file));
            else
                std::fprintf(stderr, "orvex-host: picture of %s saved to %s\n",
                             qPrintable(w->objectName()), qPrintable(file));
        }
        closeVisibleWindows();
        auto *again = new QTimer(qApp);
        QObject::connect(again, &QTimer::timeout, qApp, [] { closeVisibleWindows(); });
        again->start(200);
        QApplication::quit();
    });
}

// The usage on standard output (exit 0) or the usage error (exit 64).
int usage(const HostOptions &options, const QString &error)
{
    if (options.helpRequested) {
        std::fputs(qPrintable(options.helpText), stdout);
        return Ok;
    }
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return Usage;
}

} // namespace

int main(int argc, char **argv)
{
    if (HostOptions::asksForHelp(argc, argv)) {
        // Saying how the program is used needs no window system.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("orvex-host"));
        HostOptions options;
        QString error;
        options.parse(QCoreApplication::arguments(), &error);
        return usage(options, error);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvex-host"));

    HostOptions options;
    QString error;
    if (!options.parse(QApplication::arguments(), &error) || options.helpRequested)
        return usage(options, error);
    QList<HostScript::Step> steps;
    if (!HostScript::parse(options.drive, &steps, &error))
        return usage(options, error);
    // The password stays in this function only: not in the options, not in
    // the environment, where the module's code could read it.
    qunsetenv("ORVEX_PASSWORD");
    g_interactive = options.screenshot.isEmpty() && options.quitAfterMs < 0 && !options.noLoginWindow;

    HostSession session;
    QString user = options.user;
    QString password = options.password;
    options.password.fill(QLatin1Char(' '));
    options.password.clear();
    const bool askAllowed = g_interactive;
    for (int attempt = 0;; ++attempt) {
        if (user.isEmpty() || password.isEmpty()) {
            if (!askAllowed) {
                report(QStringLiteral("Usuário e senha não informados (--user e ORVEX_PASSWORD)."));
                return LoginFailed;
            }
            LoginDialog login(user);
            if (!error.isEmpty())
                login.showError(error);
            if (login.exec() != QDialog::Accepted)
                return Cancelled;
            user = login.user();
            password = login.password();
            continue;
        }
        const HostSession::Failure failure = session.connect(options, user, password, &error);
        if (failure == HostSession::Failure::None)
            break;
        if (failure == HostSession::Failure::Login && askAllowed && attempt < 3) {
            password.clear();
            continue;
        }
        report(error);
        return failure == HostSession::Failure::Login ? LoginFailed : ServerDown;
    }
    password.fill(QLatin1Char(' '));

    ModuleLoader module(options.modulePath);
    if (!module.load(&error)) {
        report(error);
        return ModuleFailed;
    }
    if (!session.writeSessionRows(options, user, &error)) {
        report(error);
        return ModuleFailed;
    }
    const bool synced = module.dbSync(HostSession::connectionName(), &error);
    session.finishHandOver(synced);
    if (!synced) {
        report(QStringLiteral("DBSync: ") + error);
        module.exit();
        return ModuleFailed;
    }

    scheduleScreenshotAndQuit(options);
    HostScript script(steps);
    script.start();
    int code = Ok;
    if (!module.open(options.modal, &error)) {
        report(QStringLiteral("Ex_F_PesagemDesossa: ") + error);
        code = ModuleFailed;
    } else if (!options.modal) {
        app.exec();
    }
    module.exit();
    session.close();
    if (code == Ok && script.failed())
        code = DriveFailed;
    return code;
}
