/*
 * Loads the module through ModuleHost and calls its exports as the host would, then checks the
 * module's side through its own globals. The tests follow the order the exports need: DBSync
 * first, after session rows are written, then Ex_F_PesagemDesossa to open the entry screen, and
 * LibExit last to free the module's windows, data module and exception handler. They cover the
 * shared backend and transaction, replacing parameters on a second DBSync, choosing the language,
 * bad handles, modal and non-modal opening, the clock check and errors escaping a screen.
 * TRecordingModalSeam collects the dialogs and messages raised while it lives.
 */
#include "dialogs/U_Erro.h"
#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaGlobal5Report.h"
#include "ModuleHost.h"

#include "module/TModuleApplication.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSqlQuery>
#include <QThread>

namespace {

// Runs through the module's own TQuery, so the pid is that of the backend the module was handed.
int modulePid()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select pg_backend_pid() PID from dual"));
    q.Open();
    return q.FieldByName(QStringLiteral("PID")).AsInteger();
}

TEST(Exports, ModuleAndHostShareOneBackendAndTransaction)
{
    ModuleHost host;
    host.sessionRow(QStringLiteral("USER NAME"), QStringLiteral("OPERADOR1"), 1);
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();

    // Equal pids show that the module runs its queries on the host's connection.
    EXPECT_EQ(modulePid(), host.value(QStringLiteral("select pg_backend_pid()")).toInt());

    ASSERT_TRUE(host.session().transaction());
    // Inside the host's transaction, the module reads the host's insert and the host reads the
    // module's InsereClausulaIn.
    host.exec(QStringLiteral("insert into orvex.clausula_in (chave, caracter) values (99, 'do host')"));
    EXPECT_EQ(BuscaValor(QStringLiteral("ORVEX.CLAUSULA_IN"), QStringLiteral("CARACTER"), QStringLiteral("CHAVE"), 99)
                  .toString(),
              QStringLiteral("do host"));
    InsereClausulaIn(33, QStringLiteral("do módulo"));
    EXPECT_EQ(host.value(QStringLiteral("select caracter from orvex.clausula_in where chave = 33")).toString(),
              QStringLiteral("do módulo"));
    // Nobody else sees either row before the commit.
    QSqlDatabase other = host.db.admin();
    // A separate admin connection counts zero rows, so both inserts are still uncommitted in one
    // transaction; the rollback then removes both.
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from orvex.clausula_in where chave in (33, 99)")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    ASSERT_TRUE(host.session().rollback());
    EXPECT_EQ(host.value(QStringLiteral("select count(*) from orvex.clausula_in where chave in (33, 99)")).toInt(), 0);
}

TEST(Exports, DBSyncTwiceReplacesTheParameters)
{
    ModuleHost host;
    host.sessionRow(QStringLiteral("SERVER NAME"), QStringLiteral("first"), 1);
    host.sessionRow(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("2"), 2);
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
    TSessionDatabase *db = DataModule_Library->Database1;
    // Params hold the session rows as NAME=value, in the order of their third column, and the
    // import leaves orvex_session empty.
    EXPECT_EQ(db->Params, QStringList({QStringLiteral("SERVER NAME=first"), QStringLiteral("DEFAULT COMPANY=2")}));
    EXPECT_EQ(host.value(QStringLiteral("select count(*) from orvex.orvex_session")).toInt(), 0);

    // A query left open is closed when the session is handed over again.
    TQuery open;
    open.SQL.Add(QStringLiteral("select 1 X from dual"));
    open.Open();

    // A second host with its own connection takes over. Its rows replace the old parameters
    // entirely, Handle becomes its connection name, and the module's pid follows it.
    ModuleHost second;
    second.sessionRow(QStringLiteral("USER NAME"), QStringLiteral("OPERADOR1"), 1);
    ASSERT_EQ(second.sync(), 0) << second.lastError().toStdString();
    EXPECT_FALSE(open.Active());
    EXPECT_EQ(db->Params, QStringList({QStringLiteral("USER NAME=OPERADOR1")}));
    EXPECT_FALSE(db->HasParam(QStringLiteral("DEFAULT COMPANY")));
    EXPECT_EQ(db->Handle(), second.connection);
    EXPECT_EQ(modulePid(), second.value(QStringLiteral("select pg_backend_pid()")).toInt());
}

TEST(Exports, LanguageFromTheSessionParameters)
{
    struct Case { const char *value; int expected; };
    // The cases run in order on one host, and each DBSync removes the previous row. The null entry
    // writes no LANGUAGE row. Empty, non-numeric and out-of-range values fall back to 1, while
    // surrounding spaces are accepted, so " 3 " gives 3.
    const QList<Case> cases{{nullptr, 1}, {"", 1}, {"abc", 1}, {"3", 3}, {"2", 2}, {" 3 ", 3}, {"7", 1}, {"1", 1}};
    ModuleHost host;
    for (const Case &c : cases) {
        if (c.value)
            host.sessionRow(QStringLiteral("LANGUAGE"), QString::fromUtf8(c.value), 1);
        ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.expected)
            << (c.value ? c.value : "<missing>");
    }
}

TEST(Exports, BadHandlesGiveAClearMessage)
{
    ModuleHost host;
    // A null name, an unknown name and a connection that exists but was never opened each make
    // DBSync return 1; the last two get a message that names the connection.
    EXPECT_EQ(host.DBSync(nullptr, nullptr, nullptr), 1);
    EXPECT_FALSE(host.lastError().isEmpty());
    EXPECT_EQ(host.DBSync(nullptr, "no_such_connection", nullptr), 1);
    EXPECT_EQ(host.lastError(),
              QStringLiteral("A conexão \"no_such_connection\" entregue pelo programa hospedeiro não existe."));
    {
        // The block ends the local handle before removeDatabase, because Qt warns when a
        // connection that is still referenced is removed.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("never_opened"));
    }
    EXPECT_EQ(host.DBSync(nullptr, "never_opened", nullptr), 1);
    EXPECT_EQ(host.lastError(),
              QStringLiteral("A conexão \"never_opened\" entregue pelo programa hospedeiro não está aberta."));
    QSqlDatabase::removeDatabase(QStringLiteral("never_opened"));
    // Detached after a failure; the entry list cannot ask for the server's clock.
    TRecordingModalSeam seam;
    // The export returns 1 before any dialog runs, and no screen is left held.
    EXPECT_EQ(host.Ex_F_PesagemDesossa(nullptr, true), 1);
    EXPECT_FALSE(host.lastError().isEmpty());
    EXPECT_TRUE(seam.dialogs.isEmpty());
    EXPECT_EQ(TModuleApplication::instance().F_PesagemDesossa(), nullptr);
    // A good handle afterwards works.
    EXPECT_EQ(host.sync(), 0) << host.lastError().toStdString();
}

TEST(Exports, NonModalOpensAndReturnsLibExitReleases)
{
    ModuleHost host;
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
    TRecordingModalSeam seam;
    // This offset would make the modal path refuse, but both non-modal calls below still return 0.
    host.exec(QStringLiteral("set orvex.clock_offset = '2 days'")); // not compared without waiting
    ASSERT_EQ(host.Ex_F_PesagemDesossa(nullptr, false), 0) << host.lastError().toStdString();
    ASSERT_EQ(host.Ex_F_PesagemDesossa(nullptr, false), 0);
    // After two calls, openEntryLists holds two entries while F_PesagemDesossa gives one visible
    // window.
    QPointer<QDialog> window = TModuleApplication::instance().F_PesagemDesossa();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), QStringLiteral("F_PesagemDesossa"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TModuleApplication::instance().openEntryLists().size(), 2);
    EXPECT_TRUE(seam.messages.isEmpty());
    window->close(); // only hides
    EXPECT_TRUE(window);

    // LibExit destroys the window, so the QPointer goes null; it also clears DataModule_Library
    // and removes Data_Base, and after that the export fails with 1.
    host.LibExit();
    EXPECT_FALSE(window);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Data_Base")));
    EXPECT_EQ(host.Ex_F_PesagemDesossa(nullptr, false), 1);
    EXPECT_FALSE(host.lastError().isEmpty());
}

// The stand-in's SYSDATE is rounded to the nearest second; so is this clock.
QDateTime wholeSecondNow()
{
    // Adding 500 ms before dropping the milliseconds rounds to the nearest second: 12:00:00.600
    // becomes 12:00:01.100 and then 12:00:01.
    QDateTime now = QDateTime::currentDateTime().addMSecs(500);
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

struct ClockCase {
    const char *offset;
    bool shown;
};

TEST(Exports, ModalOpenChecksTheClocksWithExclusiveLimits)
{
    // Server offsets: exactly 3 hours either way still shows the screen, and one second more in
    // either direction gives the warning instead.
    const QList<ClockCase> cases{
        {"0", true},
        {"3 hours", true},
        {"-3 hours", true},
        {"3 hours 1 second", false},
        {"-3 hours -1 second", false},
        {"1 day", false},
    };
    ModuleHost host;
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
    TModuleApplication &app = TModuleApplication::instance();
    // The local side is rounded like the server's; the real clock is put back at the end of the
    // test.
    app.localClock = wholeSecondNow;
    for (const ClockCase &c : cases) {
        host.exec(QStringLiteral("set orvex.clock_offset = '%1'").arg(QString::fromLatin1(c.offset)));
        // Server and workstation clocks read within one second of each other.
        for (int attempt = 0; attempt < 5; ++attempt) {
            TRecordingModalSeam seam;
            QString shownName;
            // Accepting at once lets the modal call return, and the recorded name shows which
            // dialog ran.
            seam.onDialog = [&](QDialog *d) {
                shownName = d->objectName();
                return int(QDialog::Accepted);
            };
            const QDateTime before = wholeSecondNow();
            ASSERT_EQ(host.Ex_F_PesagemDesossa(nullptr, true), 0) << host.lastError().toStdString();
            if (wholeSecondNow() != before)
                continue;
            if (c.shown) {
                EXPECT_EQ(shownName, QStringLiteral("F_PesagemDesossa")) << c.offset;
                EXPECT_TRUE(seam.messages.isEmpty()) << c.offset;
            } else {
                EXPECT_TRUE(seam.dialogs.isEmpty()) << c.offset;
                ASSERT_EQ(seam.messages.size(), 1) << c.offset;
                EXPECT_EQ(seam.messages[0].text,
                          QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
                EXPECT_EQ(seam.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            }
            // Freed either way.
            EXPECT_EQ(app.F_PesagemDesossa(), nullptr);
            break;
        }
    }
    app.localClock = [] { return QDateTime::currentDateTime(); };
}

TEST(Exports, ClockComparisonLimits)
{
    // Times are day counts: 0.125 day is 3 hours, and second is one second in days, so each limit
    // is exactly 3 hours and one second past it.
    const double server = 45000.5;
    const double second = 1.0 / 86400;
    struct Case { double local; bool ok; };
    const QList<Case> cases{
        {server, true},
        {server - 0.125, true},
        {server + 0.125, true},
        {server - 0.125 - second, false},
        {server + 0.125 + second, false},
        {server - 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TModuleApplication::relogiosCompativeis(server, c.local), c.ok) << c.local;
    // toDays counts days from 1899-12-30, so 18:00 on that day is 0.75 and midnight on 2024-01-01
    // is 45292.
    EXPECT_EQ(TModuleApplication::toDays(QDateTime(QDate(1899, 12, 30), QTime(18, 0))), 0.75);
    EXPECT_EQ(TModuleApplication::toDays(QDateTime(QDate(2024, 1, 1), QTime(0, 0))), 45292.0);
}

TEST(Exports, ServerClockFailureReachesTheHostAndFreesTheScreen)
{
    ModuleHost host;
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
    TRecordingModalSeam seam;
    // With the host's session closed, the modal open cannot read the server clock; it returns 1,
    // shows no dialog and holds no screen.
    host.session().close();
    EXPECT_EQ(host.Ex_F_PesagemDesossa(nullptr, true), 1);
    EXPECT_FALSE(host.lastError().isEmpty());
    EXPECT_TRUE(seam.dialogs.isEmpty());
    EXPECT_EQ(TModuleApplication::instance().F_PesagemDesossa(), nullptr);
}

} // namespace

namespace {

TEST(Exports, ErrorsEscapingAScreenAreShownAfterDBSync)
{
    ModuleHost host;
    ASSERT_EQ(host.sync(), 0) << host.lastError().toStdString();
    TRecordingModalSeam seam;
    // After DBSync, an error escaping ProximoSequencial for a missing sequence reaches the
    // installed handler, which shows exactly one message titled ".:: Erro ::.".
    runGuarded([] { ProximoSequencial(QStringLiteral("ORVEX.NAO_HA")); });
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].title, QStringLiteral(".:: Erro ::.")) << seam.messages[0].title.toStdString();
    EXPECT_TRUE(seam.messages[0].text.contains(QStringLiteral("Sequence ORVEX.NAO_HA não existe!")))
        << seam.messages[0].text.toStdString();
    // The shared search and error forms exist while the module is attached; LibExit removes them
    // and the application exception handler.
    EXPECT_TRUE(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report && F_Erro);
    host.LibExit();
    EXPECT_FALSE(hasApplicationExceptionHandler());
    EXPECT_FALSE(F_PesquisaGlobal || F_PesquisaGlobal2 || F_PesquisaGlobal5 || F_PesquisaGlobal5Report || F_Erro);
}

} // namespace
