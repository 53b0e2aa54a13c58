#pragma once

#include "HostOptions.h"

#include <QSqlDatabase>
#include <QString>

// The host's own database session: the login with a real user, the session
// hand-over rows for the module, and the connection handed to it by name.
class HostSession
{
public:
    enum class Failure { None, Login, Server, Statement };

    static QString connectionName() { return QStringLiteral("orvex_host"); }

    ~HostSession();

    // Opens the session; on failure `message` says why in the user's words.
    // The password is used for the login and not kept in the connection.
    Failure connect(const HostOptions &options, const QString &user, const QString &password, QString *message);
    // Starts the hand-over: a transaction holding the "*BDE*" rows until the
    // module has imported them, so no other session ever sees them.
    bool writeSessionRows(const HostOptions &options, const QString &user, QString *message);
    void finishHandOver(bool ok);
    void close();

    QSqlDatabase database() const;

private:
    bool m_open = false;
};
