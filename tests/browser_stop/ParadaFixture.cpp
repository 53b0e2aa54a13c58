/*
 * Each test gets a fresh database connection with a unique name. SetUp saves the ClientName
 * environment variable and overrides it, loads TModuleApplication, opens the connection as
 * OPERADOR1, runs orvex.set_nls_parameters() on it and points DataModule_Library's Database1 at
 * it. TearDown closes Database1 and puts ClientName back as it was. hostExec and hostValue run SQL
 * on the same connection and report errors as gtest failures.
 */
#include "ParadaFixture.h"

#include "module/TModuleApplication.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Counter used to name host connections; the atomic fetch-and-add gives concurrent SetUp calls
// distinct numbers.
QAtomicInt g_hosts;
}

void ParadaFixture::SetUp()
{
    // Whether the variable existed is kept apart from its value, so TearDown can unset it rather
    // than leave it set to empty.
    m_hadClientName = qEnvironmentVariableIsSet("ClientName");
    m_clientName = qgetenv("ClientName");
    qputenv("ClientName", "ESTACAO-DEMO");
    TModuleApplication::instance().load();
    // The first fixture gets "parada_host_0", the next "parada_host_1", and so on.
    hostConnection = QStringLiteral("parada_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    const QString user = QStringLiteral("OPERADOR1");
    QSqlDatabase h = db.connectAs(hostConnection, user, StandIn::password(user));
    // ASSERT_TRUE returns from SetUp on failure, so the NLS call and the handle switch never run
    // against a closed connection.
    ASSERT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    DataModule_Library->Database1->setHandle(hostConnection);
}

void ParadaFixture::TearDown()
{
    // DataModule_Library may be null, so it is checked before Database1 is closed.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    if (m_hadClientName)
        qputenv("ClientName", m_clientName);
    else
        qunsetenv("ClientName");
}

void ParadaFixture::hostExec(const QString &sql)
{
    // Passing false looks up the connection opened in SetUp without reopening it.
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant ParadaFixture::hostValue(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    // A query that returns no row counts as a failure too, and the caller gets an invalid
    // QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}
