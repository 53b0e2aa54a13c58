/*
 * Gives each reports test its own database and a host connection to it as OPERADOR1, with session
 * formats set by set_nls_parameters. The library data module's Database1 is attached to that
 * connection, so rows written through hostExec are seen by the module's forms. SetUp also installs
 * the recording modal seam and an exception handler that appends each error's text to `errors`;
 * TearDown removes both and closes Database1. The free helpers read PDF files with the external
 * pdftotext and pdfinfo tools and check that texts occur in a given order.
 */
#include "ReportsFixture.h"

#include "module/TModuleApplication.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QAtomicInt>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Shared by every fixture instance. fetchAndAddRelaxed returns the value before the increment, so
// the first test's connection is named reports_host_0 and every later one gets a new number.
QAtomicInt g_hosts;
}

void ReportsFixture::SetUp()
{
    // Reports write their files into this scratch folder, so a folder that could not be created
    // stops the test at once.
    ASSERT_TRUE(m_dir.isValid());
    TModuleApplication::instance().load();
    hostConnection = QStringLiteral("reports_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    const QString user = QStringLiteral("OPERADOR1");
    // The password comes from StandIn for the same user name. An unopened connection stops the
    // test and prints the driver's error.
    QSqlDatabase h = db.connectAs(hostConnection, user, StandIn::password(user));
    ASSERT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    // Database1 refers to the host connection by name, so queries the module opens run in the same
    // session that hostExec writes to.
    DataModule_Library->Database1->setHandle(hostConnection);
    setModalSeam(&seam);
    // The handler captures `this`, which is why TearDown clears it before the fixture goes away.
    setApplicationExceptionHandler([this](std::exception_ptr e) { errors << exceptionText(e); });
}

void ReportsFixture::TearDown()
{
    setApplicationExceptionHandler(nullptr);
    setModalSeam(nullptr);
    // Database1 is closed only while DataModule_Library exists.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
}

void ReportsFixture::hostExec(const QString &sql)
{
    // Passing false fetches the connection opened in SetUp without opening it again.
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QString pdfText(const QString &file, int first, int last)
{
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // It waits up to 30 seconds. A timeout or a non-zero exit adds a non-fatal failure with the
    // tool's error output and returns an empty string.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns the number after "Pages:" in pdfinfo's output, or -1 when that line is missing. The
// tool's exit code is not checked.
int pdfPages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

::testing::AssertionResult containsInOrder(const QString &text, const QStringList &parts)
{
    // Each part is searched from the end of the previous match, so parts can't overlap. For
    // example, text "abc" with parts {"a", "bc"} finds "a" at 0, moves `from` to 1 and finds "bc"
    // at 1. An empty list of parts succeeds.
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return ::testing::AssertionFailure()
                   << "\"" << part.toStdString() << "\" not found after offset " << from << " in:\n"
                   << text.toStdString();
        from = at + part.size();
    }
    return ::testing::AssertionSuccess();
}
