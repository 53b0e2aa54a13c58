#include "TDatabase.h"

#include "EDatabaseError.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

namespace {

// libpq's PQtransactionStatus, taken from the library the QPSQL driver
// already loaded: 0 idle, 1 active, 2 in a transaction, 3 in a failed one.
using PQtransactionStatusFn = int (*)(const void *);

PQtransactionStatusFn pqTransactionStatus()
{
    static PQtransactionStatusFn fn = [] {
        for (const char *name : {"pq", "libpq"}) {
            QLibrary lib(QString::fromLatin1(name), 5);
            if (!lib.load()) {
                lib.setFileNameAndVersion(QString::fromLatin1(name), QString());
                if (!lib.load())
                    continue;
            }
            if (auto f = reinterpret_cast<PQtransactionStatusFn>(lib.resolve("PQtransactionStatus")))
                return f;
        }
        return PQtransactionStatusFn(nullptr);
    }();
    return fn;
}

// Transactions started through this layer, for drivers whose server state
// cannot be read.
QHash<QString, bool> &localFlags()
{
    static QHash<QString, bool> flags;
    return flags;
}

} // namespace

TDatabase::TDatabase(const QString &databaseName) : m_name(databaseName) {}

QSqlDatabase TDatabase::connection() const
{
    if (!QSqlDatabase::contains(m_name))
        throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(m_name));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.isOpen())
        throw EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(m_name));
    return db;
}

bool TDatabase::Connected() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

bool TDatabase::isPostgres() const
{
    if (!QSqlDatabase::contains(m_name))
        return false;
    return isPostgresDriver(QSqlDatabase::database(m_name, false).driver());
}

bool isPostgresDriver(const QSqlDriver *driver)
{
    if (!driver)
        return false;
    if (driver->dbmsType() == QSqlDriver::PostgreSQL)
        return true;
    // A driver lending another connection's session hands out that
    // connection's handle.
    const char *type = driver->handle().typeName();
    // libpq's PGconn is a typedef of struct pg_conn; Qt reports either name.
    return type && (qstrcmp(type, "PGconn*") == 0 || qstrcmp(type, "pg_conn*") == 0);
}

bool TDatabase::InTransaction() const
{
    if (!Connected())
        return false;
    const QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (isPostgresDriver(db.driver())) {
        const QVariant handle = db.driver()->handle();
        if (auto status = pqTransactionStatus(); status && handle.isValid()) {
            const void *conn = *static_cast<void *const *>(handle.constData());
            // ACTIVE (1): rows of a query are still being read, and the
            // session says nothing of its transaction meanwhile.
            if (conn && status(conn) != 1) {
                const int s = status(conn);
                return s == 2 || s == 3;
            }
        }
    }
    return localFlags().value(m_name, false);
}

void TDatabase::StartTransaction()
{
    QSqlDatabase db = connection();
    if (InTransaction())
        throw EDatabaseError(QStringLiteral("A transaction is already active on '%1'").arg(m_name));
    if (!db.transaction())
        throw EDatabaseError::fromSqlError(db.lastError());
    localFlags()[m_name] = true;
}

void TDatabase::Commit()
{
    QSqlDatabase db = connection();
    if (!InTransaction())
        return;
    localFlags()[m_name] = false;
    if (!db.commit())
        throw EDatabaseError::fromSqlError(db.lastError());
}

void TDatabase::Rollback()
{
    QSqlDatabase db = connection();
    if (!InTransaction())
        return;
    localFlags()[m_name] = false;
    if (!db.rollback())
        throw EDatabaseError::fromSqlError(db.lastError());
}
