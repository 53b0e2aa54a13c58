#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvex::test {

// Connection facts of the stand-in cluster, as ./run exports them.
struct StandIn {
    static QString socketDir();
    static QString adminUser();
    static QString templateDb();
    // Password of a cluster role from the cluster's secrets ("" when unknown).
    static QString password(const QString &role);
    // Opens a QPSQL connection; the connection may fail, check isOpen().
    static QSqlDatabase open(const QString &connectionName, const QString &database,
                             const QString &user, const QString &password);
};

// A database of its own for one test, copied from the stand-in's template and
// dropped again when the object goes.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    const QString &name() const { return m_name; }

    // A connection to this database as the cluster's administrator.
    QSqlDatabase admin();
    // A new named connection to this database as a given role.
    QSqlDatabase connectAs(const QString &connectionName, const QString &user,
                           const QString &password);

    // Runs statements as administrator; fails the test on error.
    void exec(const QString &sql);
    // First column of the first row, as administrator.
    QVariant value(const QString &sql);

private:
    QString m_name;
    QString m_adminConnection;
    QStringList m_connections;
};

} // namespace orvex::test
