/*
 * Checks a user name and password by opening a temporary QSqlDatabase connection to the same place
 * as the session's main connection. mainConnectionTarget finds that place, and Connect registers
 * and opens a connection under a fresh name. Disconnect closes that connection and removes it from
 * the registry. Connect and the destructor call Disconnect first, so each object holds at most one
 * registered connection at a time.
 */
#include "TDatabaseLogin.h"

#include "session/TDatabase.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QAtomicInt>
#include <QSqlDatabase>

namespace {

// A process-wide counter appended to the connection name, so every Connect registers a name that
// has not been used before, even across objects given the same name.
QAtomicInt g_serial;

// "host[:port]/database" as the session's SERVER NAME gives it.
void parseServerName(const QString &server, TDatabaseLogin::Target &target)
{
    // Without a slash the whole text is the database name, and host and port keep their defaults.
    target.database = server;
    const int slash = server.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return;
    target.host = server.left(slash);
    target.database = server.mid(slash + 1);
    // "db1:5433/prod" gives host "db1", port 5433 and database "prod". "db1:x/prod" keeps host
    // "db1:x", because the port does not parse.
    const int colon = target.host.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = colon >= 0 ? target.host.mid(colon + 1).toInt(&ok) : 0;
    if (ok) {
        target.port = port;
        target.host = target.host.left(colon);
    }
}

} // namespace

TDatabaseLogin::TDatabaseLogin(const QString &connectionName)
    : m_connectionName(connectionName)
{
}

TDatabaseLogin::~TDatabaseLogin()
{
    Disconnect();
}

TDatabaseLogin::Target TDatabaseLogin::mainConnectionTarget()
{
    Target target;
    QSqlDatabase live;
    TSessionDatabase *main = DataModule_Library ? DataModule_Library->Database1 : nullptr;
    // The lookup tries the main connection's handle, then its "#own" name, then kDataBase. Passing
    // false fetches the connection without opening it.
    if (main && !main->Handle().isEmpty())
        live = QSqlDatabase::database(main->Handle(), false);
    else if (main && QSqlDatabase::contains(main->DatabaseName() + QStringLiteral("#own")))
        live = QSqlDatabase::database(main->DatabaseName() + QStringLiteral("#own"), false);
    else
        live = QSqlDatabase::database(QString(kDataBase), false);

    // The live connection's settings are used only when it names a database; otherwise they come
    // from the SERVER NAME parameter.
    if (live.isValid() && !live.databaseName().isEmpty()) {
        target.driver = live.driverName();
        target.host = live.hostName();
        target.port = live.port();
        target.database = live.databaseName();
        target.options = live.connectOptions();
    } else if (main) {
        target.driver = main->QtDriverName;
        parseServerName(main->ParamValue(QStringLiteral("SERVER NAME")), target);
    }
    // QPSQL is the driver when neither source gives one.
    if (target.driver.isEmpty())
        target.driver = QStringLiteral("QPSQL");
    return target;
}

bool TDatabaseLogin::Connect(const QString &userName, const QString &password)
{
    Disconnect();
    if (userName.trimmed().isEmpty() || password.isEmpty())
        return false;
    const Target target = mainConnectionTarget();
    if (target.database.isEmpty())
        return false;

    // For example "Database_Login#0", then "Database_Login#1" on the next call.
    m_registered = m_connectionName + QStringLiteral("#%1").arg(g_serial.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(target.driver, m_registered);
    db.setHostName(target.host);
    if (target.port > 0)
        db.setPort(target.port);
    db.setDatabaseName(target.database);
    QString options = target.options;
    // For QPSQL a 10-second connect timeout is added unless the options already set one, joined to
    // existing options with ";".
    if (target.driver == QLatin1String("QPSQL") && !options.contains(QLatin1String("connect_timeout")))
        options += (options.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("connect_timeout=10");
    db.setConnectOptions(options);
    // This overload hands the password to the driver without keeping it.
    return db.open(userName, password);
}

bool TDatabaseLogin::Connected() const
{
    return !m_registered.isEmpty() && QSqlDatabase::database(m_registered, false).isOpen();
}

void TDatabaseLogin::Disconnect()
{
    if (m_registered.isEmpty())
        return;
    {
        // The inner block destroys this QSqlDatabase copy before removeDatabase, which expects no
        // copy of the connection to be left.
        QSqlDatabase db = QSqlDatabase::database(m_registered, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_registered);
    m_registered.clear();
}
