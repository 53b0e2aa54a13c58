#pragma once
// A database of its own, a host session on it as a plant operator, the
// module's Data_Base attached to that session as DBSync leaves it, and the
// administrator's hand to end the session on the server as a restart would.
// A table of boxes the statements write. Everything goes with the fixture.

#include "support/TestDatabase.h"

#include "module/TModuleApplication.h"
#include "session/EDatabaseError.h"
#include "session/StatementObserver.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class SessaoHospede : public ::testing::Test {
protected:
    void SetUp() override
    {
        TModuleApplication::instance().load();
        m_db = std::make_unique<orvex::test::TestDatabase>();
        m_host = QStringLiteral("host_reconexao");
        QSqlDatabase h = m_db->connectAs(m_host, QStringLiteral("OPERADOR1"),
                                         orvex::test::StandIn::password(QStringLiteral("OPERADOR1")));
        ASSERT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
        m_db->exec(QStringLiteral(
            "CREATE TABLE orvex_pcp.teste_caixa (id_caixa numeric PRIMARY KEY, peso numeric);"
            "GRANT ALL ON orvex_pcp.teste_caixa TO PUBLIC;"));
        QSqlQuery(h).exec(QStringLiteral("select orvex.set_nls_parameters()"));
        DataModule_Library->Database1->setHandle(m_host);
    }
    void TearDown() override
    {
        TDatabase().Rollback();
        if (DataModule_Library)
            DataModule_Library->Database1->Close();
        m_db.reset();
    }

    // The server process of the module's session, read through the module.
    int pid()
    {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT pg_backend_pid() AS PID FROM DUAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("PID")).AsInteger();
    }
    // Ends the module's session on the server (as a restart does) and waits
    // until its process is gone.
    void encerrarSessao(int processo)
    {
        ASSERT_TRUE(m_db->value(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(processo)).toBool());
    }
    void encerrarSessao() { encerrarSessao(pid()); }

    // Committed rows, as the administrator sees them.
    int caixas() { return m_db->value(QStringLiteral("SELECT COUNT(*) FROM orvex_pcp.teste_caixa")).toInt(); }
    orvex::test::TestDatabase &db() { return *m_db; }

private:
    std::unique_ptr<orvex::test::TestDatabase> m_db;
    QString m_host;
};

// A statement that meets the lost connection: it fails, says so, and is
// not run again behind the caller's back.
inline void falhaPorQueda(const std::function<void()> &comando)
{
    try {
        comando();
        ADD_FAILURE() << "the statement ran on a session that was ended";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.connectionLost()) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
            << e.message().toStdString();
    }
}
