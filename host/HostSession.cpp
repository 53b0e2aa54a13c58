/*
 * Opens the host's own database connection under a fixed name, prepares it for the ERP, and hands
 * session rows to the module inside a transaction. connect() must come first. writeSessionRows()
 * then leaves a transaction open, and finishHandOver() ends it with a commit or a rollback once
 * DBSync has run. close() removes the named connection, and the destructor calls it. database()
 * looks the connection up by name on each call, so this class keeps no handle that would still be
 * alive when the connection is removed.
 */
#include "HostSession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

HostSession::~HostSession()
{
    close();
}

QSqlDatabase HostSession::database() const
{
    // Passing false means the lookup never tries to open the connection; an unknown name gives an
    // invalid handle.
    return QSqlDatabase::database(connectionName(), false);
}

HostSession::Failure HostSession::connect(const HostOptions &options, const QString &user,
                                          const QString &password, QString *message)
{
    // Closing first lets a login retry replace the previous connection of the same name.
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName());
    // The handle is invalid when the QPSQL plugin cannot be loaded.
    if (!db.isValid()) {
        *message = QStringLiteral("O driver QPSQL do Qt não está instalado.");
        return Failure::Server;
    }
    // The socket setting goes in as the host name. A port of 0 or less leaves the driver's default
    // port.
    db.setHostName(options.socket);
    if (options.port > 0)
        db.setPort(options.port);
    db.setDatabaseName(options.database);
    // connect_timeout limits the wait for an unreachable server to ten seconds.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=orvex-host"));
    // The password goes to the driver for the login only; the connection
    // shared with the module never holds it.
    if (db.open(user, password)) {
        m_open = true;
        // National settings of the session, as every session of the ERP has them.
        QSqlQuery nls(db);
        if (!nls.exec(QStringLiteral("select orvex.set_nls_parameters()"))) {
            *message = QStringLiteral("Não foi possível preparar a sessão: %1").arg(nls.lastError().databaseText());
            // The query and the local handle are emptied before close(), so no copy of the
            // connection is alive when close() removes it.
            nls = QSqlQuery();
            db = QSqlDatabase();
            close();
            return Failure::Statement;
        }
        return Failure::None;
    }
    // The server's own text is preferred; the driver's text is used when the server gave none.
    const QString text = db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                 : db.lastError().databaseText();
    // The handle is dropped before removeDatabase for the same reason as above.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName());
    // Failures are sorted by the message text. For example, a text containing "role" and "does not
    // exist" counts as a bad login, while any text that matches none of the three tests counts as
    // an unreachable server.
    if (text.contains(QLatin1String("password authentication failed"))
        || text.contains(QLatin1String("no password supplied"))
        || (text.contains(QLatin1String("role")) && text.contains(QLatin1String("does not exist")))) {
        *message = QStringLiteral("Usuário ou senha inválidos.");
        return Failure::Login;
    }
    *message = QStringLiteral("O servidor de banco de dados não está acessível:\n%1").arg(text.trimmed());
    return Failure::Server;
}

bool HostSession::writeSessionRows(const HostOptions &options, const QString &user, QString *message)
{
    QSqlDatabase db = database();
    // Example: socket "/tmp", port 5432 and database "plant" give "/tmp:5432/plant"; with port 0
    // it is "/tmp/plant".
    QString server = options.socket;
    if (options.port > 0)
        server += QLatin1Char(':') + QString::number(options.port);
    server += QLatin1Char('/') + options.database;
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("SERVER NAME"), server},
        {QStringLiteral("USER NAME"), user},
        {QStringLiteral("LANGUAGE"), QString::number(options.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
    };
    // On success the transaction stays open; finishHandOver ends it.
    if (!db.transaction()) {
        *message = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values (?, ?, ?)"));
    int order = 0;
    for (const auto &[name, value] : rows) {
        // Each name is stored with the "*BDE*" prefix, and n_value numbers the rows 1 to 4 in list
        // order.
        q.addBindValue(QStringLiteral("*BDE*") + name);
        q.addBindValue(value);
        q.addBindValue(++order);
        if (!q.exec()) {
            *message = QStringLiteral("Não foi possível gravar os parâmetros da sessão: %1")
                           .arg(q.lastError().databaseText());
            // The rollback also removes the rows already inserted in this loop.
            db.rollback();
            return false;
        }
    }
    // The host's session works for the chosen company, as the module's will.
    QSqlQuery company(db);
    company.prepare(QStringLiteral("select pkg_orvex.set_empresa(?)"));
    company.addBindValue(options.company);
    if (!company.exec()) {
        *message = QStringLiteral("Não foi possível escolher a empresa %1: %2")
                       .arg(options.company).arg(company.lastError().databaseText());
        db.rollback();
        return false;
    }
    return true;
}

void HostSession::finishHandOver(bool ok)
{
    // Commit keeps the inserted rows and the company choice; rollback discards both.
    QSqlDatabase db = database();
    if (ok)
        db.commit();
    else
        db.rollback();
}

void HostSession::close()
{
    // There is nothing to do when the host never connected or has already closed, so the
    // destructor can safely run after close().
    if (!QSqlDatabase::contains(connectionName()))
        return;
    {
        // The inner scope destroys this handle before removeDatabase runs.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName());
    m_open = false;
}
