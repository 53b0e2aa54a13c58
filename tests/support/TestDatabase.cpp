/*
 * Creates a database of its own for each object by copying a template over an admin connection to
 * the postgres database. It hands out named QPSQL connections to that database and drops it again
 * on destruction. Connection facts come from environment variables, some with defaults. Every
 * connection opened through connectAs is recorded, so the destructor can close and remove each one
 * before the forced drop.
 */
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace orvex::test {

namespace {

QString env(const char *name, const QString &fallback = {})
{
    const QByteArray v = qgetenv(name);
    // An empty variable counts as unset, so the fallback applies.
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

QAtomicInt g_counter;

void adminExec(const QString &sql)
{
    // The admin connection to the postgres database is opened once and then reused by name for
    // every later statement.
    const QString conn = QStringLiteral("orvex_test_cluster_admin");
    {
        QSqlDatabase db = QSqlDatabase::contains(conn)
            ? QSqlDatabase::database(conn)
            : StandIn::open(conn, QStringLiteral("postgres"), StandIn::adminUser(),
                            StandIn::password(StandIn::adminUser()));
        // Failures throw instead of adding a test failure, so a failed CREATE stops the
        // constructor.
        if (!db.isOpen())
            throw std::runtime_error(("stand-in not reachable: " + db.lastError().text()).toStdString());
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    }
}

} // namespace

QString StandIn::socketDir() { return env("ORVEX_PG_SOCKET"); }
QString StandIn::adminUser() { return env("ORVEX_ADMIN_USER", QStringLiteral("orvex_admin")); }
QString StandIn::templateDb() { return env("ORVEX_TEMPLATE_DB", QStringLiteral("orvex_template")); }

QString StandIn::password(const QString &role)
{
    // The admin role is matched exactly and the next two case-insensitively; any other role, such
    // as a demo operator, gets the demo password.
    if (role == adminUser())
        return env("ORVEX_PG_ADMIN_PASSWORD");
    if (role.compare(QLatin1String("ORVEX_USER"), Qt::CaseInsensitive) == 0)
        return env("ORVEX_ROLE_PASSWORD");
    if (role.compare(QLatin1String("SUPERVISOR"), Qt::CaseInsensitive) == 0)
        return env("ORVEX_SUPERVISOR_PASSWORD");
    return env("ORVEX_DEMO_PASSWORD");
}

QSqlDatabase StandIn::open(const QString &connectionName, const QString &database,
                           const QString &user, const QString &password)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    // The socket folder is given as the host name, which libpq treats as a Unix socket directory
    // when it is an absolute path.
    db.setHostName(socketDir());
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.open();
    return db;
}

TestDatabase::TestDatabase()
{
    // Process id plus counter keeps names distinct across test processes and within one; for
    // example, the third object in process 4211 gets orvex_t_4211_2.
    m_name = QStringLiteral("orvex_t_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(g_counter.fetchAndAddRelaxed(1));
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, StandIn::templateDb()));
    // Only the name is set here; the connection itself opens on the first admin() call.
    m_adminConnection = m_name + QStringLiteral("_admin");
}

TestDatabase::~TestDatabase()
{
    for (const QString &c : std::as_const(m_connections)) {
        {
            QSqlDatabase db = QSqlDatabase::database(c, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(c);
    }
    // A destructor must not throw, so a failed drop becomes a test failure instead; WITH (FORCE)
    // ends any sessions still attached.
    try {
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

QSqlDatabase TestDatabase::admin()
{
    if (QSqlDatabase::contains(m_adminConnection))
        return QSqlDatabase::database(m_adminConnection);
    return connectAs(m_adminConnection, StandIn::adminUser(), StandIn::password(StandIn::adminUser()));
}

QSqlDatabase TestDatabase::connectAs(const QString &connectionName, const QString &user,
                                     const QString &password)
{
    // The name is recorded even when opening fails, so the destructor still removes it.
    m_connections << connectionName;
    return StandIn::open(connectionName, m_name, user, password);
}

void TestDatabase::exec(const QString &sql)
{
    QSqlQuery q(admin());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant TestDatabase::value(const QString &sql)
{
    QSqlQuery q(admin());
    // A statement that succeeds but returns no row is also a failure and yields an invalid
    // QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

} // namespace orvex::test
