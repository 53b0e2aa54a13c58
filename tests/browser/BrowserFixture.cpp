/*
 * Prepares each browser test: the workstation name in the environment, the loaded module, a
 * uniquely named host connection logged in as the given user with its NLS parameters set, and the
 * module's Database1 bound to that connection. The destructor closes Database1. hostExec and
 * hostValue run SQL on the same connection and turn any failure into a test failure.
 */
#include "BrowserFixture.h"

#include "module/TModuleApplication.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Shared by all fixtures so that each connection name is distinct (browser_host_0, browser_host_1,
// ...) even when one test builds two fixtures.
QAtomicInt g_hosts;
}

BrowserFixture::BrowserFixture(const QString &user)
{
    qputenv("ClientName", "ESTACAO-DEMO");
    TModuleApplication::instance().load();
    hostConnection = QStringLiteral("browser_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    QSqlDatabase h = db.connectAs(hostConnection, user, StandIn::password(user));
    EXPECT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    DataModule_Library->Database1->setHandle(hostConnection);
}

BrowserFixture::~BrowserFixture()
{
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
}

void BrowserFixture::hostExec(const QString &sql)
{
    // Passing false looks up the existing connection without opening it again.
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant BrowserFixture::hostValue(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    // A query that returns no row also counts as a failure and yields an invalid QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}
