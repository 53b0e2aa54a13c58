#pragma once
// A database of its own for a test, copied from the stand-in's template with
// the demo plant, bound to the alias Data_Base as a plant operator; the alias
// goes again when the fixture ends.

#include "support/TestDatabase.h"
#include "session/StatementObserver.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

class BlocoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = std::make_unique<orvex::test::TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, QStringLiteral("OPERADOR1"),
                                         orvex::test::StandIn::password(QStringLiteral("OPERADOR1")));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        sessao("SELECT orvex.set_nls_parameters(), pkg_orvex.set_empresa(1)");
    }
    void TearDown() override
    {
        TDatabase().Rollback();
        m_db.reset();
    }

    orvex::test::TestDatabase &db() { return *m_db; }

    // One value read on the module's own session (its settings, its
    // transaction).
    QVariant sessao(const char *sql)
    {
        QSqlQuery q(QSqlDatabase::database(kDataBase, false));
        EXPECT_TRUE(q.exec(QString::fromUtf8(sql)) && q.next()) << sql;
        return q.value(0);
    }
    // One value as the administrator (committed rows only).
    QVariant valor(const QString &sql) { return m_db->value(sql); }
    int contar(const QString &tabelaECondicao)
    {
        return m_db->value(QStringLiteral("SELECT COUNT(*) FROM ") + tabelaECondicao).toInt();
    }

private:
    std::unique_ptr<orvex::test::TestDatabase> m_db;
};

// Texts of the statements the module sends while it lives.
class Envios {
public:
    Envios() : m_scope([this](const orvex::StatementEvent &e) { textos << e.text; }) {}
    QStringList textos;

    int contendo(const QString &trecho) const { return int(textos.filter(trecho, Qt::CaseInsensitive).size()); }

private:
    orvex::StatementObserver::Scope m_scope;
};
