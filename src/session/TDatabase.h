#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlDriver;

// The connection alias every statement of the module runs on.
inline const QString kDataBase = QStringLiteral("Data_Base");

// Transactions and facts of a named Qt SQL connection (by default
// `Data_Base`, the host's own session). It holds only the name: the
// transaction state is asked of the server connection each time, because the
// host shares its session with the module and may begin or end transactions
// on it too.
class TDatabase {
public:
    explicit TDatabase(const QString &databaseName = kDataBase);

    const QString &DatabaseName() const { return m_name; }
    // The open connection; raises EDatabaseError when the alias is unknown
    // or not connected.
    QSqlDatabase connection() const;
    bool Connected() const;
    // True when the server behind the alias is PostgreSQL (also through a
    // driver that lends another connection's session): the dialect bridge
    // applies.
    bool isPostgres() const;

    // Raises EDatabaseError when a transaction is already running.
    void StartTransaction();
    // Commit and Rollback do nothing when no transaction is running.
    void Commit();
    void Rollback();
    // Read from the server connection itself (libpq's transaction status on
    // PostgreSQL); other drivers fall back to what was started through here.
    bool InTransaction() const;

private:
    QString m_name;
};

// True for the PostgreSQL driver or a driver lending a PostgreSQL session.
bool isPostgresDriver(const QSqlDriver *driver);
