/*
 * Plays the ERP host in tests. Each instance opens its own database session under a unique
 * connection name, sets the NLS parameters on it, then loads the module library and resolves its
 * four exports. exec and value run SQL on that session and turn failures into test failures.
 * sessionRow writes the "*BDE*"-prefixed rows that DBSync imports, and sync hands the connection
 * name to DBSync. The destructor calls LibExit only if it was resolved.
 */
#include "ModuleHost.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
QAtomicInt g_hosts;
}

ModuleHost::ModuleHost() : m_library(QStringLiteral(ORVEX_BINARY_DIR "/lib/libPesagemDesossa.so"))
{
    // The process-wide counter keeps connection names distinct while several hosts are alive at
    // once.
    connection = QStringLiteral("erp_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    QSqlDatabase h = db.connectAs(connection, QStringLiteral("OPERADOR1"), StandIn::password(QStringLiteral("OPERADOR1")));
    EXPECT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    exec(QStringLiteral("select orvex.set_nls_parameters()"));

    EXPECT_TRUE(m_library.load()) << m_library.errorString().toStdString();
    DBSync = reinterpret_cast<TDBSync>(m_library.resolve("DBSync"));
    Ex_F_PesagemDesossa = reinterpret_cast<TEx_F_PesagemDesossa>(m_library.resolve("Ex_F_PesagemDesossa"));
    LibExit = reinterpret_cast<TLibExit>(m_library.resolve("LibExit"));
    LibLastError = reinterpret_cast<TLibLastError>(m_library.resolve("LibLastError"));
    EXPECT_TRUE(DBSync && Ex_F_PesagemDesossa && LibExit && LibLastError);
}

ModuleHost::~ModuleHost()
{
    if (LibExit)
        LibExit();
}

QSqlDatabase ModuleHost::session() const
{
    return QSqlDatabase::database(connection, false);
}

void ModuleHost::exec(const QString &sql)
{
    QSqlQuery q(session());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant ModuleHost::value(const QString &sql)
{
    QSqlQuery q(session());
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        // After recording the failure it returns an invalid QVariant, so a caller's toInt reads 0.
        return {};
    }
    return q.value(0);
}

void ModuleHost::sessionRow(const QString &name, const QString &value, int order)
{
    QSqlQuery q(session());
    q.prepare(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values (?, ?, ?)"));
    q.addBindValue(QStringLiteral("*BDE*") + name);
    q.addBindValue(value);
    q.addBindValue(order);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
}

int ModuleHost::sync()
{
    const QByteArray name = connection.toUtf8();
    // DBSync receives the connection name as UTF-8, and name keeps that buffer alive during the
    // call.
    return DBSync(nullptr, name.constData(), nullptr);
}
