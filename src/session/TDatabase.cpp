#include "TDatabase.h"

#include "EDatabaseError.h"
#include "SessaoThread.h"
#include "StatementObserver.h"
#include "TQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

namespace {

// A function of libpq, taken from the library the QPSQL driver already
// loaded.
QFunctionPointer libpq(const char *symbol)
{
    for (const char *name : {"pq", "libpq"}) {
        QLibrary lib(QString::fromLatin1(name), 5);
        if (!lib.load()) {
            lib.setFileNameAndVersion(QString::fromLatin1(name), QString());
            if (!lib.load())
                continue;
        }
        if (QFunctionPointer f = lib.resolve(symbol))
            return f;
    }
    return nullptr;
}

// PQtransactionStatus: 0 idle, 1 active, 2 in a transaction, 3 in a failed
// one, 4 unknown (the connection is bad).
using PQtransactionStatusFn = int (*)(const void *);
// PQstatus: 0 ok, 1 bad.
using PQstatusFn = int (*)(const void *);

PQtransactionStatusFn pqTransactionStatus()
{
    static PQtransactionStatusFn fn = reinterpret_cast<PQtransactionStatusFn>(libpq("PQtransactionStatus"));
    return fn;
}

PQstatusFn pqStatus()
{
    static PQstatusFn fn = reinterpret_cast<PQstatusFn>(libpq("PQstatus"));
    return fn;
}

// libpq's connection behind a connection of the PostgreSQL driver; also
// when it went bad (the driver then no longer calls itself open).
const void *pgConnection(const QSqlDatabase &db)
{
    if (!db.isValid() || !isPostgresDriver(db.driver()))
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid())
        return nullptr;
    return *static_cast<void *const *>(handle.constData());
}

// The facts below are shared by every thread that runs statements (the
// screens and the label jobs, each on its own connection): each access holds
// the lock for one expression.
QMutex g_estadoLock;

template <typename T>
class Travado {
public:
    explicit Travado(T &valor) : m_lock(&g_estadoLock), m_valor(valor) {}
    T *operator->() const { return &m_valor; }

private:
    QMutexLocker<QMutex> m_lock;
    T &m_valor;
};

// Transactions started through this layer, for drivers whose server state
// cannot be read.
Travado<QHash<QString, bool>> localFlags()
{
    static QHash<QString, bool> flags;
    return Travado<QHash<QString, bool>>(flags);
}

// Per alias (in lower case): sessions opened again, sessions known lost,
// who opens them again.
struct Sessoes {
    QHash<QString, quint64> geracao;
    QHash<QString, bool> perdida;
    // A transaction begun through this layer went with its connection: each
    // Commit says so until the next Rollback or StartTransaction.
    QHash<QString, bool> transacaoPerdida;
    QHash<QString, TDatabase::Reconnector> reconectar;
};
Travado<Sessoes> sessoes()
{
    static Sessoes s;
    return Travado<Sessoes>(s);
}

QString chave(const QString &name) { return name.toLower(); }

// The connection behind `name` is gone: a transaction begun here is lost.
void perderTransacao(const QString &name)
{
    if (localFlags()->take(name))
        sessoes()->transacaoPerdida[chave(name)] = true;
}

// The connection attempt of a re-open never waits longer than this.
constexpr int kEsperaConexaoS = 10;

QString tr(const char *text)
{
    return QCoreApplication::translate("TDatabase", text);
}

EDatabaseError transacaoPerdidaErro()
{
    EDatabaseError e(tr("A conexão com o banco de dados foi perdida e a transação em curso foi desfeita pelo servidor."),
                     QStringLiteral("08003"));
    e.markConnectionLost(e.message());
    return e;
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
    // A transaction lost with its connection stays "running" until it is
    // rolled back, so the caller's error path takes note of it.
    if (ConnectionLost())
        perderTransacao(m_name);
    if (sessoes()->transacaoPerdida.value(chave(m_name), false))
        return true;
    if (!Connected())
        return false;
    const QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (const void *conn = pgConnection(db); conn && pqTransactionStatus()) {
        const int s = pqTransactionStatus()(conn);
        // UNKNOWN (4): the connection is bad; its transaction went with it.
        if (s == 4)
            return false;
        // ACTIVE (1): rows of a query are still being read, and the
        // session says nothing of its transaction meanwhile.
        if (s != 1)
            return s == 2 || s == 3;
    }
    return localFlags()->value(m_name, false);
}

void TDatabase::StartTransaction()
{
    // New work: a transaction lost before is left behind.
    sessoes()->transacaoPerdida.remove(chave(m_name));
    EnsureConnected();
    QSqlDatabase db = connection();
    if (InTransaction())
        throw EDatabaseError(QStringLiteral("A transaction is already active on '%1'").arg(m_name));
    if (!db.transaction())
        throw failure(db.lastError());
    localFlags()->insert(m_name, true);
}

void TDatabase::Commit()
{
    // A transaction begun here and lost with its connection was not
    // committed: that is an error, never a quiet success.
    if (ConnectionLost())
        perderTransacao(m_name);
    if (sessoes()->transacaoPerdida.value(chave(m_name), false))
        throw transacaoPerdidaErro();
    QSqlDatabase db = connection();
    if (!InTransaction())
        return;
    const orvex::StatementObserver::Callback &observer = orvex::StatementObserver::current();
    QElapsedTimer clock;
    if (observer)
        clock.start();
    const bool ok = db.commit();
    const QSqlError error = db.lastError();
    if (!ok) {
        // Lost with its connection, the transaction stays one to report.
        const EDatabaseError e = failure(error);
        localFlags()->remove(m_name);
        if (observer)
            observer(orvex::StatementEvent{QString(), QStringLiteral("COMMIT"), clock.nsecsElapsed(), ok});
        throw e;
    }
    localFlags()->insert(m_name, false);
    if (observer)
        observer(orvex::StatementEvent{QString(), QStringLiteral("COMMIT"), clock.nsecsElapsed(), ok});
}

void TDatabase::Rollback()
{
    // The server rolled back what a lost connection left open.
    sessoes()->transacaoPerdida.remove(chave(m_name));
    if (ConnectionLost()) {
        localFlags()->remove(m_name);
        return;
    }
    QSqlDatabase db = connection();
    if (!InTransaction())
        return;
    localFlags()->insert(m_name, false);
    if (!db.rollback())
        throw failure(db.lastError());
}

// ---------------------------------------------------------------- lost sessions

bool TDatabase::ConnectionLost() const
{
    if (sessoes()->perdida.value(chave(m_name), false))
        return true;
    if (!QSqlDatabase::contains(m_name))
        return false;
    const void *conn = pgConnection(QSqlDatabase::database(m_name, false));
    return conn && pqStatus() && pqStatus()(conn) != 0;
}

void TDatabase::EnsureConnected()
{
    if (!ConnectionLost())
        return;
    // The rest of a transaction never runs on a new session, where each
    // statement would commit by itself: until the caller rolls back, every
    // statement fails.
    perderTransacao(m_name);
    if (sessoes()->transacaoPerdida.value(chave(m_name), false))
        throw transacaoPerdidaErro();
    Reconnect();
}

quint64 TDatabase::Generation() const
{
    return sessoes()->geracao.value(chave(m_name), 0);
}

EDatabaseError TDatabase::failure(const QSqlError &error) const
{
    EDatabaseError e = EDatabaseError::fromSqlError(error);
    bool perdida = e.connectionLost();
    if (!perdida && QSqlDatabase::contains(m_name)) {
        const void *conn = pgConnection(QSqlDatabase::database(m_name, false));
        perdida = conn && pqStatus() && pqStatus()(conn) != 0;
    }
    if (perdida) {
        sessoes()->perdida[chave(m_name)] = true;
        perderTransacao(m_name);
        e.markConnectionLost(tr("A conexão com o banco de dados foi perdida (%1).").arg(e.message()));
    }
    return e;
}

void TDatabase::setReconnector(const QString &databaseName, Reconnector reconnector)
{
    if (reconnector)
        sessoes()->reconectar[chave(databaseName)] = std::move(reconnector);
    else
        sessoes()->reconectar.remove(chave(databaseName));
}

void TDatabase::connectionClosed(const QString &databaseName)
{
    sessoes()->perdida[chave(databaseName)] = true;
    perderTransacao(databaseName);
    TQuery::ReleaseStatements(databaseName);
}

void TDatabase::connectionReopened(const QString &databaseName)
{
    sessoes()->perdida.remove(chave(databaseName));
    ++sessoes()->geracao[chave(databaseName)];
}

void esquecerConexao(const QString &databaseName)
{
    localFlags()->remove(databaseName);
    const QString k = chave(databaseName);
    Travado<Sessoes> s = sessoes();
    s->geracao.remove(k);
    s->perdida.remove(k);
    s->transacaoPerdida.remove(k);
    s->reconectar.remove(k);
}

bool TDatabase::reopenBounded(QSqlDatabase &db)
{
    const QString opcoes = db.connectOptions();
    const bool limitar = isPostgresDriver(db.driver()) && !opcoes.contains(QLatin1String("connect_timeout"));
    if (limitar)
        db.setConnectOptions((opcoes.isEmpty() ? QString() : opcoes + QLatin1Char(';'))
                             + QStringLiteral("connect_timeout=%1").arg(kEsperaConexaoS));
    const bool ok = db.open();
    if (limitar)
        db.setConnectOptions(opcoes);
    return ok;
}

void TDatabase::Reconnect()
{
    if (const Reconnector reconectar = sessoes()->reconectar.value(chave(m_name))) {
        reconectar();
        return;
    }
    if (!QSqlDatabase::contains(m_name))
        throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(m_name));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    db.close();
    connectionClosed(m_name);
    if (!reopenBounded(db)) {
        EDatabaseError e = EDatabaseError::fromSqlError(db.lastError());
        e.markConnectionLost(tr("Não foi possível conectar novamente ao banco de dados (%1).").arg(e.message()));
        throw e;
    }
    connectionReopened(m_name);
}
