/*
 * Gives each test a new TestDatabase, with an admin connection registered under kDataBase, plus
 * the table orvex_pcp.teste_caixa and the sequence orvex_pcp.sq_teste_caixa, which TearDown
 * discards.
 */
#pragma once

#include "support/TestDatabase.h"
#include "session/TDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// A scratch database of the stand-in bound to the alias Data_Base, with a
// few tables of its own.
class DataBaseFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = std::make_unique<orvex::test::TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                                         orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
        // A fatal failure here returns from SetUp, and gtest then skips the test body.
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
        m_db->exec(QStringLiteral(
            "CREATE TABLE orvex_pcp.teste_caixa ("
            " id_caixa numeric PRIMARY KEY, descricao varchar(40), peso numeric,"
            " quantidade integer, data_producao timestamp(0))"));
        m_db->exec(QStringLiteral("CREATE SEQUENCE orvex_pcp.sq_teste_caixa"));
    }
    void TearDown() override { m_db.reset(); }

    orvex::test::TestDatabase &db() { return *m_db; }

private:
    std::unique_ptr<orvex::test::TestDatabase> m_db;
};
