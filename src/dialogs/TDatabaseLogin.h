#pragma once

#include <QString>
#include <QStringList>

// A short-lived second connection that proves a user name and password: the
// database either accepts the login or refuses it. It goes to the same
// server and database as Data_Base. The module keeps and compares nothing:
// the password is handed to the driver for the login only and is not kept
// by this object or by the driver's connection.
class TDatabaseLogin
{
public:
    explicit TDatabaseLogin(const QString &connectionName);
    ~TDatabaseLogin();
    TDatabaseLogin(const TDatabaseLogin &) = delete;
    TDatabaseLogin &operator=(const TDatabaseLogin &) = delete;

    const QString &ConnectionName() const { return m_connectionName; }

    // Tries the login; any failure (refused, server away) is a false.
    // An empty user name or password is refused without asking the server,
    // so no stored credential of the workstation can stand in for them.
    bool Connect(const QString &userName, const QString &password);
    bool Connected() const;
    void Disconnect();

    // Where the checking connection goes, taken from Data_Base: the live
    // connection behind it, else its parameter list ("SERVER NAME").
    struct Target {
        QString driver;
        QString host;
        int port = -1;
        QString database;
        QString options;
    };
    static Target mainConnectionTarget();

private:
    QString m_connectionName;
    QString m_registered;
};
