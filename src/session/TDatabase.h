#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

class EDatabaseError;
class QSqlDriver;
class QSqlError;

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
    // A transaction begun here and lost with its connection counts as
    // running until Rollback (which is then quiet): Commit raises, and so
    // does every statement, instead of going on outside any transaction.
    bool InTransaction() const;

    // The server connection behind the alias was lost (server restart,
    // session ended) and is not open again yet.
    bool ConnectionLost() const;
    // Opens the connection again when it was lost; nothing otherwise. Every
    // statement of the dataset layer calls it first, so the statement after
    // a lost connection runs on a new session. Raises EDatabaseError when
    // the server cannot be reached (the next statement tries again) or while
    // a lost transaction is not rolled back yet.
    void EnsureConnected();
    // Opens the connection object behind the alias again (the host's own
    // object: the module keeps no credentials) and redoes the session's
    // set-up. Statements prepared on the old session are dropped.
    void Reconnect();
    // Grows each time the connection behind the alias is opened again:
    // statements and session functions made on an older one are made again.
    quint64 Generation() const;

    // The error of a failed statement on this alias, marked as a lost
    // connection (with a readable text) when the session is gone.
    EDatabaseError failure(const QSqlError &error) const;

    // Who opens the alias's connection again (the session component);
    // without one the alias's own connection object is closed and opened.
    using Reconnector = std::function<void()>;
    static void setReconnector(const QString &databaseName, Reconnector reconnector);
    // Told by the reconnector: the old session is closed (statements made on
    // it are dropped), then a new one is open (before its set-up runs).
    static void connectionClosed(const QString &databaseName);
    static void connectionReopened(const QString &databaseName);
    // Opens `db` again, the connection attempt bounded in time.
    static bool reopenBounded(QSqlDatabase &db);

private:
    QString m_name;
};

// True for the PostgreSQL driver or a driver lending a PostgreSQL session.
bool isPostgresDriver(const QSqlDriver *driver);
