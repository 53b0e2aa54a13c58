/*
 * Registers a SharedSessionDriver under the alias, so queries on the alias reach whatever real
 * driver is attached to it, and binds Reconnect as the alias's reconnector in TDatabase. A session
 * arrives in one of two ways. setHandle attaches the driver of an open host connection. Open
 * registers and opens a private connection named alias + "#own" from Params and attaches its
 * driver. detachAll is the shared teardown, and every path that switches or ends a session calls
 * it first, so at most one of the handle and the own connection is set at a time.
 */
#include "TSessionDatabase.h"

#include "EDatabaseError.h"
#include "SharedSessionDriver.h"
#include "TDatabase.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSessionDatabase", text);
}

} // namespace

TSessionDatabase::TSessionDatabase(const QString &databaseName, QObject *parent)
    : QObject(parent), m_databaseName(databaseName)
{
    // Qt's addDatabase takes ownership of the driver. m_driver is a QPointer, so it turns null if
    // the driver is destroyed, which Connected and detachAll check.
    auto *driver = new SharedSessionDriver;
    m_driver = driver;
    QSqlDatabase::addDatabase(driver, m_databaseName);
    TDatabase::setReconnector(m_databaseName, [this] { Reconnect(); });
}

TSessionDatabase::~TSessionDatabase()
{
    // The reconnector is cleared first so TDatabase can no longer call Reconnect on an object
    // being destroyed.
    TDatabase::setReconnector(m_databaseName, {});
    detachAll();
    QSqlDatabase::removeDatabase(m_databaseName);
}

QString TSessionDatabase::ParamValue(const QString &name) const
{
    for (const QString &line : Params) {
        const int eq = line.indexOf(QLatin1Char('='));
        // The name is the text before the first '=', so "SERVER NAME=a=b" yields "a=b". Lines
        // without '=' are skipped, and the first matching line wins.
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

bool TSessionDatabase::HasParam(const QString &name) const
{
    for (const QString &line : Params) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QSqlDatabase TSessionDatabase::connection() const
{
    // Passing false looks the connection up without trying to open it.
    return QSqlDatabase::database(m_databaseName, false);
}

bool TSessionDatabase::Connected() const
{
    return m_driver && m_driver->isOpen();
}

void TSessionDatabase::setHandle(const QString &connectionName)
{
    // Detaching first means any exception below leaves the component detached, not still attached
    // to the previous session.
    detachAll();
    if (connectionName.isEmpty())
        return;
    if (!QSqlDatabase::contains(connectionName))
        throw EDatabaseError(tr("A conexão \"%1\" entregue pelo programa hospedeiro não existe.")
                                 .arg(connectionName));
    QSqlDatabase host = QSqlDatabase::database(connectionName, false);
    if (!host.isValid() || !host.driver())
        throw EDatabaseError(tr("A conexão \"%1\" entregue pelo programa hospedeiro não tem driver válido.")
                                 .arg(connectionName));
    // A connection whose driver is itself a SharedSessionDriver is refused, so an alias is never
    // attached to its own or another alias's shared driver.
    if (qobject_cast<SharedSessionDriver *>(host.driver()))
        throw EDatabaseError(tr("A conexão \"%1\" não é uma sessão do programa hospedeiro.")
                                 .arg(connectionName));
    if (!host.isOpen())
        throw EDatabaseError(tr("A conexão \"%1\" entregue pelo programa hospedeiro não está aberta.")
                                 .arg(connectionName));
    m_driver->attach(host.driver());
    m_handle = connectionName;
    // Open later uses the same Qt driver as the last host session.
    QtDriverName = host.driverName();
}

void TSessionDatabase::Open()
{
    if (Connected())
        return;
    detachAll();

    QString server = ParamValue(QStringLiteral("SERVER NAME"));
    QString host;
    QString database = server;
    int port = -1;
    // For example, "db1:1521/orcl" gives host "db1", port 1521 and database "orcl". "orcl" alone
    // gives an empty host, database "orcl" and port -1. In "db1:x/orcl" the port fails to parse,
    // so the host stays "db1:x".
    const int slash = server.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        host = server.left(slash);
        database = server.mid(slash + 1);
        const int colon = host.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int p = colon >= 0 ? host.mid(colon + 1).toInt(&ok) : 0;
        if (ok) {
            port = p;
            host = host.left(colon);
        }
    }

    const QString own = m_databaseName + QStringLiteral("#own");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QtDriverName, own);
        db.setHostName(host);
        if (port > 0)
            db.setPort(port);
        db.setDatabaseName(database);
        db.setUserName(ParamValue(QStringLiteral("USER NAME")));
        db.setPassword(ParamValue(QStringLiteral("PASSWORD")));
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(own);
            throw EDatabaseError::fromSqlError(error);
        }
        // The name is recorded before AfterConnect runs, so detachAll in the failure path below
        // closes and removes this connection.
        m_ownConnection = own;
        m_driver->attach(db.driver());
    }
    if (AfterConnect) {
        try {
            AfterConnect(*this);
        } catch (...) {
            // The connection is torn down and the original exception rethrown unchanged.
            detachAll();
            throw;
        }
    }
}

void TSessionDatabase::Close()
{
    // Datasets are closed while the driver is still attached, before detachAll cuts the alias off.
    if (CloseDataSets)
        CloseDataSets(m_databaseName);
    detachAll();
}

void TSessionDatabase::detachAll()
{
    if (m_driver)
        m_driver->detach();
    m_handle.clear();
    if (!m_ownConnection.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_ownConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_ownConnection);
        m_ownConnection.clear();
    }
}

void TSessionDatabase::Reconnect()
{
    // The host's handle takes precedence over the own connection. Only one is normally set, since
    // both attach paths detach first.
    const QString nome = !m_handle.isEmpty() ? m_handle : m_ownConnection;
    if (nome.isEmpty() || !QSqlDatabase::contains(nome))
        throw EDatabaseError(tr("A conexão %1 não está ligada a uma sessão do banco de dados.").arg(m_databaseName));
    QSqlDatabase sessao = QSqlDatabase::database(nome, false);
    // TDatabase is told of the close before the reopen is attempted, and told of the reopen only
    // after it succeeds and the driver is attached again.
    sessao.close();
    TDatabase::connectionClosed(m_databaseName);
    if (!TDatabase::reopenBounded(sessao)) {
        EDatabaseError e = EDatabaseError::fromSqlError(sessao.lastError());
        e.markConnectionLost(tr("Não foi possível conectar novamente ao banco de dados (%1).").arg(e.message()));
        throw e;
    }
    // Attaching again before connectionReopened and AfterConnect matters because AfterConnect runs
    // its statements through the alias.
    m_driver->attach(sessao.driver());
    TDatabase::connectionReopened(m_databaseName);
    if (!AfterConnect)
        return;
    try {
        AfterConnect(*this);
    } catch (const EDatabaseError &erro) {
        // A session without its settings is not used: closed, it is opened
        // again by the next statement.
        sessao.close();
        TDatabase::connectionClosed(m_databaseName);
        EDatabaseError e = erro;
        e.markConnectionLost(tr("Não foi possível conectar novamente ao banco de dados (%1).").arg(erro.message()));
        throw e;
    }
}
