#include "BlocoSessao.h"

#include "EDatabaseError.h"
#include "SqlParameters.h"
#include "StatementObserver.h"
#include "TDatabase.h"
#include "TParam.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace orvex {

namespace {

// Argument type of a parameter by the type of its value; empty for a null
// that was never given a type.
QString tipoArgumento(const TParam *p)
{
    switch (p ? p->DataType() : ftUnknown) {
    case ftInteger: case ftFloat: return QStringLiteral("numeric");
    case ftDate: case ftDateTime: return QStringLiteral("timestamp");
    case ftString: case ftOther: return QStringLiteral("text");
    case ftUnknown: break;
    }
    return p && !p->IsNull() ? QStringLiteral("text") : QString();
}

// Functions made on each session, by connection.
QMutex g_lock;
QHash<QString, QSet<QString>> &funcoesFeitas()
{
    static QHash<QString, QSet<QString>> feitas;
    return feitas;
}

// A session opened again after a lost connection has none of the old one's
// functions: the generation is part of the key.
QString chaveConexao(const QSqlDatabase &db)
{
    return db.connectionName() + QLatin1Char('@') + QString::number(quintptr(db.driver()), 16)
           + QLatin1Char('#') + QString::number(TDatabase(db.connectionName()).Generation());
}

bool conhecida(const QString &conexao, const QString &funcao)
{
    QMutexLocker lock(&g_lock);
    return funcoesFeitas().value(conexao).contains(funcao);
}

void lembrar(const QString &conexao, const QString &funcao, bool feita)
{
    QMutexLocker lock(&g_lock);
    if (feita)
        funcoesFeitas()[conexao].insert(funcao);
    else
        funcoesFeitas()[conexao].remove(funcao);
}

// Sends one statement, telling the observer.
bool enviar(QSqlQuery &q, const QString &texto, bool preparada, QStringList &sent, const QString &dataset)
{
    sent << texto;
    const StatementObserver::Callback &observer = StatementObserver::current();
    QElapsedTimer clock;
    if (observer)
        clock.start();
    const bool ok = preparada ? q.exec() : q.exec(texto);
    if (observer)
        observer(StatementEvent{dataset, texto, clock.nsecsElapsed(), ok});
    return ok;
}

// The call failed because the session no longer has the function, or no
// longer its schema of temporary objects (made in the same rolled-back
// transaction).
bool funcaoAusente(const EDatabaseError &e, const BridgedFunction &f)
{
    const QString texto = e.message() + e.serverText();
    return (e.sqlState() == QLatin1String("42883") && texto.contains(f.name.section(QLatin1Char('.'), 1)))
        || (e.sqlState() == QLatin1String("3F000") && texto.contains(QLatin1String("pg_temp")));
}

} // namespace

BlocoSessao::BlocoSessao(const QString &sql)
    : m_sql(sql), m_nomes(sql::parseParameters(sql).names)
{
}

BlocoSessao::~BlocoSessao() = default;

void BlocoSessao::preparar(const QString &databaseName, TParams &params)
{
    const QSqlDatabase db = TDatabase(databaseName).connection();
    QHash<QString, QString> tipos;
    QString assinatura;
    for (const QString &nome : std::as_const(m_nomes)) {
        const QString tipo = tipoArgumento(params.FindParam(nome));
        assinatura += tipo + QLatin1Char(',');
        if (!tipo.isEmpty())
            tipos.insert(nome.toUpper(), tipo);
    }
    const quint64 geracao = TDatabase(databaseName).Generation();
    if (!m_funcao.name.isEmpty() && m_driver == db.driver() && m_geracao == geracao && assinatura == m_assinatura)
        return;
    m_chamada.reset();
    m_funcao = DialectBridge::toFunction(m_sql, tipos);
    m_assinatura = assinatura;
    m_driver = db.driver();
    m_geracao = geracao;
}

void BlocoSessao::executar(const QString &databaseName, TParams &params, QStringList &sent, const QString &dataset)
{
    preparar(databaseName, params);
    TDatabase database(databaseName);
    const QSqlDatabase db = database.connection();
    const QString conexao = chaveConexao(db);
    const bool transacao = database.InTransaction();
    const QString savepoint = QStringLiteral("orvex_bloco");

    QSqlQuery controle(db);
    auto executa = [&](const QString &texto) {
        if (!controle.exec(texto))
            throw database.failure(controle.lastError());
    };
    auto criar = [&] {
        QSqlQuery q(db);
        if (!enviar(q, m_funcao.create, false, sent, dataset))
            throw database.failure(q.lastError());
    };
    auto chamar = [&] {
        for (int i = 0; i < m_funcao.arguments.size(); ++i) {
            const TParam *p = params.FindParam(m_funcao.arguments[i]);
            QVariant v = p ? p->Value() : QVariant();
            const TFieldType t = p ? p->DataType() : ftUnknown;
            if ((t == ftDate || t == ftDateTime) && !v.isNull())
                v = TValueConvert::toDateTime(v).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            else if (v.isNull() || (t == ftString && v.toString().isEmpty()))
                v = QVariant(QMetaType::fromType<QString>());   // '' is null, as on the plant's server
            m_chamada->bindValue(i, v);
        }
        if (!enviar(*m_chamada, m_funcao.call, true, sent, dataset))
            throw database.failure(m_chamada->lastError());
        // The returned row fills the parameters the block writes.
        if (!m_funcao.outputs.isEmpty()) {
            const bool linha = m_chamada->next();
            for (int i = 0; i < m_funcao.outputs.size(); ++i) {
                TParam &p = params.ParamByName(m_funcao.outputs[i]);
                const QVariant v = linha ? m_chamada->value(i) : QVariant();
                if (!v.isNull() || p.DataType() == ftUnknown)
                    p.setDataType(TValueConvert::typeOf(v));
                p.setValue(v);
            }
        }
        m_chamada->finish();
    };

    // The call is prepared once the function exists (the server checks it).
    auto prepararChamada = [&] {
        m_chamada = std::make_unique<QSqlQuery>(db);
        if (!m_chamada->prepare(m_funcao.call)) {
            const QSqlError erro = m_chamada->lastError();
            m_chamada.reset();
            throw database.failure(erro);
        }
    };
    bool feita = conhecida(conexao, m_funcao.name);
    auto tentar = [&] {
        if (!feita)
            criar();
        if (!m_chamada)
            prepararChamada();
        chamar();
    };

    if (transacao)
        executa(QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        try {
            tentar();
        } catch (const EDatabaseError &e) {
            // Made in a transaction that was rolled back since, or on a
            // session that was opened again (which has none of the prepared
            // statements either).
            const bool semPreparada = e.sqlState() == QLatin1String("26000");
            // A lost connection took the transaction: nothing is tried again.
            if (e.connectionLost())
                throw;
            if (!semPreparada && (!feita || !funcaoAusente(e, m_funcao)))
                throw;
            if (semPreparada)
                m_chamada.reset();
            feita = false;
            lembrar(conexao, m_funcao.name, false);
            if (transacao)
                executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            tentar();
        }
    } catch (...) {
        if (transacao && !database.ConnectionLost()) {
            QSqlQuery desfaz(db);
            desfaz.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            desfaz.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        }
        throw;
    }
    if (transacao)
        executa(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
    lembrar(conexao, m_funcao.name, true);
}

} // namespace orvex
