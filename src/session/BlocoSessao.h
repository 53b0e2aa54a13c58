#pragma once
// A block with control flow (IF, nested BEGIN ... EXCEPTION, DECLARE, loops)
// on the PostgreSQL stand-in: one call of a temporary PL/pgSQL function of
// the session (DialectBridge::toFunction), as the plant's server runs the
// block in one round trip.
//
// The function is made once per block text and argument types on each
// connection and kept by the session. A function made inside a transaction
// goes with it when that transaction is rolled back; the call that then
// finds it missing makes it again and calls once more, so an error and a
// rollback never leave the block unusable. Inside a transaction the call
// is a savepoint, so a failing block leaves the transaction as it was, as
// on the plant's server; outside one it commits by itself.

#include "DialectBridge.h"

#include <QString>
#include <QStringList>

#include <memory>

class QSqlDriver;
class QSqlQuery;
class TParams;

namespace orvex {

class BlocoSessao {
public:
    explicit BlocoSessao(const QString &sql);
    ~BlocoSessao();
    BlocoSessao(const BlocoSessao &) = delete;
    BlocoSessao &operator=(const BlocoSessao &) = delete;

    // Runs the block with the parameters' values on the named connection;
    // parameters the block writes receive their values. Statements sent go
    // to `sent` and to the statement observer. Raises EDatabaseError.
    void executar(const QString &databaseName, TParams &params, QStringList &sent, const QString &dataset);

private:
    void preparar(const QString &databaseName, TParams &params);

    QString m_sql;
    QStringList m_nomes;                // parameters in order of first use
    QString m_assinatura;               // argument types of the prepared call
    const QSqlDriver *m_driver = nullptr;
    quint64 m_geracao = 0;              // of the session the call was prepared on
    BridgedFunction m_funcao;
    std::unique_ptr<QSqlQuery> m_chamada;
};

} // namespace orvex
