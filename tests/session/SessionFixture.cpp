/*
 * Gives each test a session like the module's. The constructor loads the module and opens a
 * uniquely named connection as the given user on the fixture's own database. It sets the session
 * parameters and then hands that connection to the module's Database1, so module routines and
 * hostExec/hostValue share one session. hostExec and hostValue report failures to gtest rather
 * than throwing, and the destructor closes Database1.
 */
#include "SessionFixture.h"

#include "module/TModuleApplication.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Shared by every fixture, so each connection name is new even across fixtures made one after
// another.
QAtomicInt g_hosts;
}

SessionFixture::SessionFixture(const QString &user)
{
    TModuleApplication::instance().load();
    hostConnection = QStringLiteral("host_session_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    QSqlDatabase h = db.connectAs(hostConnection, user, StandIn::password(user));
    EXPECT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    DataModule_Library->Database1->setHandle(hostConnection);
}

SessionFixture::~SessionFixture()
{
    // The global can be missing while a test has deleted and not yet rebuilt it.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
}

QSqlDatabase SessionFixture::host() const
{
    return QSqlDatabase::database(hostConnection, false);
}

void SessionFixture::hostExec(const QString &sql)
{
    QSqlQuery q(host());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant SessionFixture::hostValue(const QString &sql)
{
    QSqlQuery q(host());
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        // On an error or an empty result, an invalid QVariant comes back after the failure is
        // recorded.
        return {};
    }
    return q.value(0);
}
