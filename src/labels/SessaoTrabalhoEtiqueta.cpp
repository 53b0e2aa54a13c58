/*
 * Opens a label job's own database session by cloning an existing Qt SQL connection under the name
 * alias plus "#conexao", then wrapping that clone in a TSessionDatabase reached through the job's
 * alias. Both the constructor's failure path and the destructor go through fechar, so whatever was
 * already made is released. conexaoDaSessao is a separate static lookup that picks which Qt
 * connection should be passed in as the clone source, first by name and then by shared driver.
 */
#include "SessaoTrabalhoEtiqueta.h"

#include "session/EDatabaseError.h"
#include "session/SessaoThread.h"
#include "session/SharedSessionDriver.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

SessaoTrabalhoEtiqueta::SessaoTrabalhoEtiqueta(const QString &origem, const QString &alias,
                                               const QVariant &empresa, const Preparo &preparo)
    : m_alias(alias), m_clone(alias + QStringLiteral("#conexao"))
{
    if (origem.isEmpty() || !QSqlDatabase::contains(origem))
        throw EDatabaseError(QCoreApplication::translate("SessaoTrabalhoEtiqueta",
                                                         "A etiqueta não tem uma sessão do banco de dados para copiar."));
    {
        QSqlDatabase clone = QSqlDatabase::cloneDatabase(origem, m_clone);
        if (!TDatabase::reopenBounded(clone)) {
            const QSqlError erro = clone.lastError();
            // The error is copied first and the local handle emptied before removeDatabase,
            // because Qt warns that a connection is still in use while a QSqlDatabase copy of it
            // is alive.
            clone = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_clone);
            throw EDatabaseError::fromSqlError(erro);
        }
    }
    // From here on the clone is registered, so any failure, including one thrown by preparo, must
    // go through fechar.
    try {
        m_sessao = std::make_unique<TSessionDatabase>(m_alias);
        m_sessao->setHandle(m_clone);
        // Only the company: nothing of the host's own parameters is copied.
        if (!empresa.isNull() && empresa.isValid())
            m_sessao->Params = QStringList{QStringLiteral("DEFAULT COMPANY=") + empresa.toString()};
        m_sessao->AfterConnect = preparo;
        // Closing the session closes the datasets bound to its name through TQuery.
        m_sessao->CloseDataSets = [](const QString &nome) { TQuery::CloseDataSets(nome); };
        if (preparo)
            preparo(*m_sessao);
    } catch (...) {
        fechar();
        throw;
    }
}

SessaoTrabalhoEtiqueta::~SessaoTrabalhoEtiqueta()
{
    fechar();
}

void SessaoTrabalhoEtiqueta::fechar()
{
    if (m_sessao) {
        m_sessao->Close();
        m_sessao.reset();
    }
    if (QSqlDatabase::contains(m_clone)) {
        {
            QSqlDatabase clone = QSqlDatabase::database(m_clone, false);
            clone.close();
        }
        QSqlDatabase::removeDatabase(m_clone);
    }
    esquecerConexao(m_alias);
}

QString SessaoTrabalhoEtiqueta::conexaoDaSessao(const QString &nomeBanco)
{
    // Database names are matched without regard to case ("data_base").
    QString alias;
    for (const QString &nome : QSqlDatabase::connectionNames())
        if (nome.compare(nomeBanco, Qt::CaseInsensitive) == 0)
            alias = nome;
    if (alias.isEmpty())
        return {};
    const QSqlDatabase sessao = QSqlDatabase::database(alias, false);
    QSqlDriver *alvo = effectiveDriver(sessao.driver());
    if (!alvo)
        return {};
    // When the effective driver is the connection's own, that connection is itself the one to
    // clone; otherwise another connection sharing that driver is looked for.
    if (alvo == sessao.driver())
        return alias;
    for (const QString &nome : QSqlDatabase::connectionNames()) {
        // The sessions of running jobs belong to their threads.
        if (nome.contains(QLatin1String("#etiqueta")))
            continue;
        const QSqlDatabase c = QSqlDatabase::database(nome, false);
        if (c.driver() == alvo)
            return nome;
    }
    return {};
}
