/*
 * Checks that the library's session runs on the connection the host program hands it. The
 * library's queries see the host's backend process and share its transaction both ways. setHandle
 * refuses an unknown, an unopened or a non-host connection with a message. When the host closes or
 * removes its connection, the library reports itself disconnected and its statements raise
 * EDatabaseError instead of crashing.
 */
#include "SessionFixture.h"

#include "session/EDatabaseError.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using orvex::test::StandIn;

namespace {

// Returns the message of an EDatabaseError thrown by fn, or a marker text when nothing is thrown;
// other exception types pass through.
QString raised(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const EDatabaseError &e) {
        return e.message();
    }
    return QStringLiteral("<nothing raised>");
}

TEST(SharedSession, DataBaseIsTheHostsBackendAndTransaction)
{
    SessionFixture s;
    const int hostPid = s.hostValue(QStringLiteral("select pg_backend_pid()")).toInt();
    TQuery q;
    q.SQL.Add(QStringLiteral("select pg_backend_pid() PID from dual"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("PID")).AsInteger(), hostPid);

    // Row 7 is written by the host and read by the library, and row 8 the other way round, both
    // uncommitted; the rollback then removes both, which holds only if they share one transaction.
    ASSERT_TRUE(s.host().transaction());
    s.hostExec(QStringLiteral("insert into orvex.clausula_in (chave, numero) values (7, 70)"));
    EXPECT_TRUE(TDatabase().InTransaction());
    EXPECT_EQ(BuscaValor(QStringLiteral("ORVEX.CLAUSULA_IN"), QStringLiteral("NUMERO"), QStringLiteral("CHAVE"), 7)
                  .toInt(),
              70);
    InsereClausulaIn(8, 80);
    EXPECT_EQ(s.hostValue(QStringLiteral("select numero from orvex.clausula_in where chave = 8")).toInt(), 80);
    ASSERT_TRUE(s.host().rollback());
    EXPECT_FALSE(TDatabase().InTransaction());
    EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex.clausula_in where chave in (7, 8)")).toInt(), 0);
}

TEST(SharedSession, BadHandlesAreRefusedClearly)
{
    SessionFixture s;
    TSessionDatabase &db = *DataModule_Library->Database1;
    EXPECT_EQ(raised([&] { db.setHandle(QStringLiteral("no_such_connection")); }),
              QStringLiteral("A conexão \"no_such_connection\" entregue pelo programa hospedeiro não existe."));
    EXPECT_FALSE(db.Connected());

    {
        // The handle lives only in this scope, so none is alive when removeDatabase runs below;
        // the connection is registered but never opened.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("closed_host"));
    }
    EXPECT_EQ(raised([&] { db.setHandle(QStringLiteral("closed_host")); }),
              QStringLiteral("A conexão \"closed_host\" entregue pelo programa hospedeiro não está aberta."));
    QSqlDatabase::removeDatabase(QStringLiteral("closed_host"));

    // Data_Base is a registered connection, yet it is refused as a host session.
    EXPECT_EQ(raised([&] { db.setHandle(QStringLiteral("Data_Base")); }),
              QStringLiteral("A conexão \"Data_Base\" não é uma sessão do programa hospedeiro."));

    // Detached, a statement fails with a message instead of reaching nothing.
    EXPECT_NE(raised([] { UsuarioBanco(); }), QStringLiteral("<nothing raised>"));
}

TEST(SharedSession, HostClosingItsConnectionEndsTheSessionWithoutACrash)
{
    orvex::test::TestDatabase db;
    {
        // The local handle ends at the closing brace, but the named connection stays registered
        // and open for setHandle.
        QSqlDatabase h = db.connectAs(QStringLiteral("short_lived_host"), QStringLiteral("OPERADOR1"),
                                      StandIn::password(QStringLiteral("OPERADOR1")));
        ASSERT_TRUE(h.isOpen());
    }
    DataModule_Library->Database1->setHandle(QStringLiteral("short_lived_host"));
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR1"));
    // First closing, then removing: after each step the library must report no connection and fail
    // the next statement.
    QSqlDatabase::database(QStringLiteral("short_lived_host"), false).close();
    EXPECT_FALSE(DataModule_Library->Database1->Connected());
    EXPECT_NE(raised([] { UsuarioBanco(); }), QStringLiteral("<nothing raised>"));
    QSqlDatabase::removeDatabase(QStringLiteral("short_lived_host"));
    EXPECT_FALSE(DataModule_Library->Database1->Connected());
    EXPECT_NE(raised([] { UsuarioBanco(); }), QStringLiteral("<nothing raised>"));
    DataModule_Library->Database1->Close();
}

} // namespace
