/*
 * Checks the state the server keeps for each connected session: the current company, the
 * insert/update/delete restrictions, company permission, national date formats, key lists, the
 * replication bracket and the queue of accounting inconsistencies, plus two shared tables. gtest
 * builds a new fixture for each test. SetUp adds companies 9001 and 9002 through the TestDatabase
 * connection, then opens two connections as different users, so every check can compare what one
 * session sets with what the other sees. The helpers value and run prepare a statement on a chosen
 * connection and bind positional values in list order. When a statement fails they record a
 * failure but let the test go on.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <array>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

using namespace orvex::test;

namespace {

// Two operators' sessions on a database of their own with two test companies.
class SessaoServidor : public ::testing::Test {
protected:
    // Companies go in before the logins so both sessions start with them present; a failed ASSERT
    // here ends SetUp and gtest then skips the test body, since every test needs both connections
    // open.
    void SetUp() override
    {
        db.exec("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
                "(9001, 'EMPRESA TESTE'), (9002, 'FILIAL TESTE')");
        op1 = db.connectAs("sessao_op1", "OPERADOR1", StandIn::password("OPERADOR1"));
        op2 = db.connectAs("sessao_op2", "OPERADOR2", StandIn::password("OPERADOR2"));
        ASSERT_TRUE(op1.isOpen()) << op1.lastError().text().toStdString();
        ASSERT_TRUE(op2.isOpen()) << op2.lastError().text().toStdString();
    }

    // Returns the first column of the first row, or an invalid QVariant when the statement fails
    // or yields no row; ADD_FAILURE records the failure without stopping the test, so callers then
    // compare against an invalid value. Binds fill the ? marks in list order.
    static QVariant value(QSqlDatabase &c, const QString &sql, const QVariantList &binds = {})
    {
        QSqlQuery q(c);
        q.prepare(sql);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        if (!q.exec()) {
            ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
            return {};
        }
        return q.next() ? q.value(0) : QVariant();
    }

    // For statements whose rows are never read, such as routines called for their side effect; a
    // failing statement marks the test failed but does not stop it.
    static void run(QSqlDatabase &c, const QString &sql, const QVariantList &binds = {})
    {
        QSqlQuery q(c);
        q.prepare(sql);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    }

    // Declared before the two connections, so it is constructed first and destroyed after them.
    TestDatabase db;
    QSqlDatabase op1;
    QSqlDatabase op2;
};

} // namespace

TEST_F(SessaoServidor, CompanyIsKeptPerSession)
{
    // The starting company is compared with the lowest code in the table, which holds 9001, 9002
    // and whatever other companies the database already has.
    const int primeira = db.value("SELECT min(CODIGO_EMPRESA) FROM ORVEX_FIS.EMPRESA").toInt();
    EXPECT_EQ(value(op1, "SELECT pkg_orvex.get_empresa() EMPRESA").toInt(), primeira);

    // The module binds the company as a floating-point number.
    run(op1, "SELECT pkg_orvex.set_empresa(?)", {QVariant(9002.0)});
    // The value bound as 9002.0 reads back as the text 9002, so the session keeps it with no
    // fractional part; the getter also runs both with and without FROM DUAL.
    EXPECT_EQ(value(op1, "SELECT pkg_orvex.get_empresa() EMPRESA FROM DUAL").toString(), "9002");
    // Used inside a WHERE clause, the getter selects the row of company 9002.
    EXPECT_EQ(value(op1, "SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA "
                         "WHERE CODIGO_EMPRESA = pkg_orvex.get_empresa()").toString(), "FILIAL TESTE");
    // Kept across transactions of the same session, not seen by another session.
    ASSERT_TRUE(op1.transaction());
    EXPECT_EQ(value(op1, "SELECT pkg_orvex.get_empresa()").toInt(), 9002);
    ASSERT_TRUE(op1.commit());
    // The second session never called set_empresa and still sees the starting company after the
    // first session committed.
    EXPECT_EQ(value(op2, "SELECT pkg_orvex.get_empresa()").toInt(), primeira);

    // Setting again replaces the value instead of keeping the first one.
    run(op1, "SELECT pkg_orvex.set_empresa(?)", {QVariant(9001.0)});
    EXPECT_EQ(value(op1, "SELECT pkg_orvex.get_empresa()").toInt(), 9001);
}

TEST_F(SessaoServidor, RightsOfTheUserForbidOnlyWhatTheyName)
{
    // NVL turns an unset flag into 0, so a user with no restriction row reads {0, 0, 0}.
    const QString rights = "SELECT NVL(pkg_orvex.get_no_insert(),0) NO_INSERT, "
                           "NVL(pkg_orvex.get_no_update(),0) NO_UPDATE, "
                           "NVL(pkg_orvex.get_no_delete(),0) NO_DELETE FROM DUAL";
    // Reads one connection's three flags into an array in insert, update, delete order.
    auto flags = [&](QSqlDatabase &c) {
        QSqlQuery q(c);
        EXPECT_TRUE(q.exec(rights)) << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next());
        return std::array<int, 3>{q.value("NO_INSERT").toInt(), q.value("NO_UPDATE").toInt(),
                                  q.value("NO_DELETE").toInt()};
    };
    using Flags = std::array<int, 3>;
    EXPECT_EQ(flags(op1), (Flags{0, 0, 0}));

    struct Caso {
        const char *coluna;
        Flags esperado;
    };
    const Caso casos[] = {
        {"NO_INSERT", {1, 0, 0}},
        {"NO_UPDATE", {0, 1, 0}},
        {"NO_DELETE", {0, 0, 1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        // Each case starts from an empty restriction table, so only the one row inserted for
        // OPERADOR1 counts; with NO_UPDATE, for example, op1 must read {0, 1, 0} and op2, which
        // has no row, {0, 0, 0}.
        db.exec("DELETE FROM ORVEX.USUARIO_RESTRICAO");
        db.exec(QString("INSERT INTO ORVEX.USUARIO_RESTRICAO (USUARIO, %1) VALUES ('OPERADOR1', 1)").arg(c.coluna));
        EXPECT_EQ(flags(op1), c.esperado);
        EXPECT_EQ(flags(op2), (Flags{0, 0, 0}));
    }

    // A session setting overrides the user's row, both ways.
    run(op1, "SELECT set_config('pkg_orvex.v_no_delete', '0', false)");
    run(op2, "SELECT set_config('pkg_orvex.v_no_update', '1', false)");
    // After the loop OPERADOR1's row still has NO_DELETE = 1; the session setting '0' brings op1
    // back to all zeros, while op2 has no row and gains NO_UPDATE from '1'. The false argument of
    // set_config keeps each setting for the session, not only the current transaction.
    EXPECT_EQ(flags(op1), (Flags{0, 0, 0}));
    EXPECT_EQ(flags(op2), (Flags{0, 1, 0}));
}

TEST_F(SessaoServidor, CompanyPermissionFollowsTheUsersCompanies)
{
    const QString sql = "SELECT ORVEX.PERMISSAO_EMPRESA(?) FROM DUAL";
    // Without company rows a user works in every existing company.
    EXPECT_EQ(value(op1, sql, {9001}).toInt(), 1);
    EXPECT_EQ(value(op1, sql, {9002}).toInt(), 1);
    // 9999 is not in EMPRESA, so even a user with no company rows gets 0.
    EXPECT_EQ(value(op1, sql, {9999}).toInt(), 0);

    // Once OPERADOR1 has one company row, that list alone decides: 9001 is allowed and 9002 is
    // refused although it exists, while OPERADOR2 still has no rows and keeps every company.
    db.exec("INSERT INTO ORVEX.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('OPERADOR1', 9001)");
    EXPECT_EQ(value(op1, sql, {9001}).toInt(), 1);
    EXPECT_EQ(value(op1, sql, {9002}).toInt(), 0);
    EXPECT_EQ(value(op2, sql, {9002}).toInt(), 1);
}

TEST_F(SessaoServidor, NationalFormatsAcceptTheModulesDatesAsText)
{
    // Sets the session's national formats first; the text inserts and the to_char call below
    // depend on them.
    run(op1, "SELECT ORVEX.SET_NLS_PARAMETERS()");
    // Key-list values arrive as text, dates in the module's short format.
    run(op1, "INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, DATA) VALUES (?, ?)", {QVariant(3), QString("15/03/2024")});
    run(op1, "INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)", {QVariant(3), QString("42")});
    // '15/03/2024' was read day first, giving 15 March 2024 at midnight.
    EXPECT_EQ(value(op1, "SELECT DATA FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 3 AND DATA IS NOT NULL").toDateTime(),
              QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    // The text '42' stored in NUMERO compares equal to the number 42.
    EXPECT_EQ(value(op1, "SELECT count(*) FROM DUAL WHERE 42 IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 3)")
                  .toInt(), 1);
    // to_char with no format prints the timestamp in the short day/month/year form and drops the
    // time of day.
    EXPECT_EQ(value(op1, "SELECT to_char(?::timestamp(0)) FROM DUAL", {QString("2024-03-15 10:20:30")}).toString(),
              "15/03/2024");
}

TEST_F(SessaoServidor, KeyListsArePrivateToTheirSession)
{
    const QString limpa = "DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = ?";
    const QString insere = "INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (?, ?)";
    // Joins the numbers under key 33 in ascending order; string_agg yields NULL when no row
    // matches.
    const QString lista = "SELECT string_agg(NUMERO::text, ',' ORDER BY NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 33";
    run(op1, insere, {33, 10});
    run(op1, insere, {33, 11});
    // Both sessions use key 33, yet each reads only its own numbers.
    run(op2, insere, {33, 20});
    EXPECT_EQ(value(op1, lista).toString(), "10,11");
    EXPECT_EQ(value(op2, lista).toString(), "20");

    // Clearing a key at one station leaves the other's list alone.
    run(op2, limpa, {33});
    EXPECT_EQ(value(op1, lista).toString(), "10,11");
    // op2's list is now empty, so string_agg returns NULL rather than an empty string.
    EXPECT_TRUE(value(op2, lista).isNull());
}

TEST_F(SessaoServidor, ReplicationBracketIsOfTheSessionAndUndoneWithItsTransaction)
{
    const QString modo = "SELECT pkg_rpl.get_replication_mode()";
    // A new session starts with replication mode 0.
    EXPECT_EQ(value(op1, modo).toInt(), 0);
    run(op1, "SELECT pkg_rpl.enable_replication_mode()");
    EXPECT_EQ(value(op1, modo).toInt(), 1);
    // Enabling the mode in op1 leaves op2 at 0.
    EXPECT_EQ(value(op2, modo).toInt(), 0);
    run(op1, "SELECT pkg_rpl.disable_replication_mode()");
    EXPECT_EQ(value(op1, modo).toInt(), 0);

    // A transaction that fails inside the bracket leaves it closed.
    ASSERT_TRUE(op1.transaction());
    // Enabled inside the transaction, so undoing the transaction must undo it too.
    run(op1, "SELECT pkg_rpl.enable_replication_mode()");
    QSqlQuery q(op1);
    // The raised error fails this statement and leaves the transaction aborted.
    EXPECT_FALSE(q.exec("SELECT pkg_erro.raise_application_error(-20001, 'falha')"));
    // The rollback comes before the mode is read, because PostgreSQL refuses further statements in
    // an aborted transaction until it ends; after it the mode reads 0 again.
    ASSERT_TRUE(op1.rollback());
    EXPECT_EQ(value(op1, modo).toInt(), 0);
}

TEST_F(SessaoServidor, AccountingInconsistenciesAreRecordedAndCleared)
{
    // Company 9002 becomes the session company that the first recording, made without a company,
    // takes on.
    run(op1, "SELECT pkg_orvex.set_empresa(9002)");
    // Recorded with no company, no date and a 300-character description; the second recording
    // supplies company 9001 and a date.
    run(op1, "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(NULL, NULL, '123', 'NF', '000123', ?)",
        {QString(300, QChar('x'))});
    run(op1, "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(9001, '2024-03-15', '124', 'NF', '000124', "
             "'Conta contábil não informada')");

    // The posting is refused with the accounting marker.
    QSqlQuery recusa(op1);
    // The refusal routine raises an error whose text carries CTB_ONLINE; the check reads it from
    // lastError after exec fails.
    EXPECT_FALSE(recusa.exec("SELECT pkg_inconsistencia_contabil.erro_contabilizacao('Lote 55')"));
    EXPECT_TRUE(recusa.lastError().text().contains("CTB_ONLINE"));

    // Writes the queued recordings into the table that the next query reads.
    run(op1, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    QSqlQuery q(op1);
    // Ordering by date puts the dated 9001 row first, because PostgreSQL's ascending order sorts
    // NULL dates last.
    ASSERT_TRUE(q.exec("SELECT CODIGO_EMPRESA, CHAVE, DATA, length(DESCRICAO_ERRO), "
                       "SUBSTR(descricao_erro,1,250) descricao "
                       "FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY data, especie, chave"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 9001);
    EXPECT_EQ(q.value(1).toString(), "124");
    EXPECT_EQ(q.value(2).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 9002);   // the session's company
    // All 300 characters were stored; only the SUBSTR in the query cuts the read to 250.
    EXPECT_EQ(q.value(3).toInt(), 300);
    EXPECT_EQ(q.value(4).toString().size(), 250);
    EXPECT_FALSE(q.next());

    // Clearing: the queue and the table are empty, another recording adds nothing.
    run(op1, "SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
    run(op1, "DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO");
    // The queue was cleared by zera_inconsistencia and the table emptied by the DELETE, so this
    // write adds no row.
    run(op1, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(value(op1, "SELECT count(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 0);
}

TEST_F(SessaoServidor, RefusedPostingKeepsItsQueueForItsOwnSessionOnly)
{
    // Each station posts on line inside its own transaction; the server
    // queues the inconsistencies and refuses the posting, which is rolled back.
    const auto postagemRecusada = [](QSqlDatabase &c, const QString &chave, int linhas) {
        // Each station's recordings and its CLAUSULA_IN row are made inside its own transaction.
        ASSERT_TRUE(c.transaction());
        // Each recording gets the key chave-i, so OP1 with two lines queues OP1-0 and OP1-1.
        for (int i = 0; i < linhas; ++i)
            run(c, "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, NULL, ?, 'NF', ?, 'Conta sem rateio')",
                {QStringLiteral("%1-%2").arg(chave).arg(i), chave});
        run(c, "INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 1)");
        QSqlQuery recusa(c);
        EXPECT_FALSE(recusa.exec("SELECT pkg_inconsistencia_contabil.erro_contabilizacao('Lote 55')"));
        EXPECT_TRUE(recusa.lastError().text().contains("CTB_ONLINE"));
        // Rolling back removes the CLAUSULA_IN row, as the next check shows, yet the queued
        // recordings survive: they are written out below, after both rollbacks.
        ASSERT_TRUE(c.rollback());
        // The posting's own work is gone.
        EXPECT_EQ(value(c, "SELECT count(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 99").toInt(), 0);
    };
    postagemRecusada(op1, "OP1", 2);
    postagemRecusada(op2, "OP2", 1);

    // The error window of each station: record, list, clear.
    const QString lista = "SELECT string_agg(CHAVE, ',' ORDER BY CHAVE) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO";
    // op1 writes its queue only now, after its rollback; the table shows op1's two keys and
    // nothing of op2's.
    run(op1, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(value(op1, lista).toString(), "OP1-0,OP1-1");
    EXPECT_TRUE(value(op2, lista).isNull()) << "nothing recorded by the second station yet";
    run(op2, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(value(op2, lista).toString(), "OP2-0");
    // op2's write does not change what op1 sees.
    EXPECT_EQ(value(op1, lista).toString(), "OP1-0,OP1-1");

    // The module's clearing block at the first station leaves the second's rows.
    run(op1, "SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
    // The DELETE runs in op1 and removes only the rows op1 sees; op2's OP2-0 row stays.
    run(op1, "DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO");
    EXPECT_TRUE(value(op1, lista).isNull());
    EXPECT_EQ(value(op2, lista).toString(), "OP2-0");
    run(op1, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_TRUE(value(op1, lista).isNull()) << "the first station's queue is empty";
    run(op2, "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    // op2 wrote its queue a second time without clearing it, so OP2-0 appears twice.
    EXPECT_EQ(value(op2, lista).toString(), "OP2-0,OP2-0") << "the second station's queue is still there";

    // A station cannot reach other sessions' rows or write rows for them.
    QSqlQuery direto(op1);
    // Neither the per-session table nor the pending queue can be queried directly; both statements
    // fail.
    EXPECT_FALSE(direto.exec("SELECT count(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO"));
    EXPECT_FALSE(direto.exec("SELECT count(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"));
    // op1 had emptied its rows, so its direct insert is the only row op1 lists, and op2 does not
    // see it.
    run(op1, "INSERT INTO ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE) VALUES (1, 'OP1-X')");
    EXPECT_EQ(value(op1, lista).toString(), "OP1-X");
    EXPECT_EQ(value(op2, lista).toString(), "OP2-0,OP2-0");
}

TEST_F(SessaoServidor, HandOverAndConfigurationTables)
{
    // Two hand-over rows may carry the same name; the order number sorts them.
    run(op1, "INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
             "('*BDE*USER NAME', 'OPERADOR1', 2), ('*BDE*USER NAME', 'OPERADOR2', 1)");
    // value returns the first row, and ordering by N_VALUE puts OPERADOR2 (1) ahead of OPERADOR1
    // (2).
    EXPECT_EQ(value(op1, "SELECT C_VALUE FROM ORVEX.ORVEX_SESSION WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE")
                  .toString(), "OPERADOR2");

    // The general configuration is one row.
    EXPECT_EQ(value(op1, "SELECT count(*) FROM ORVEX.CONFIG_ORVEX").toInt(), 1);
    EXPECT_TRUE(value(op1, "SELECT VERSAO_CONTROLE_ESTOQUE FROM ORVEX.CONFIG_ORVEX").isValid());
    QSqlQuery segunda(op1);
    // A second row is refused, while the single row can still be updated.
    EXPECT_FALSE(segunda.exec("INSERT INTO ORVEX.CONFIG_ORVEX (VERSAO_CONTROLE_ESTOQUE) VALUES (2)"));
    run(op1, "UPDATE ORVEX.CONFIG_ORVEX SET VERSAO_CONTROLE_ESTOQUE = 2");
    EXPECT_EQ(value(op1, "SELECT VERSAO_CONTROLE_ESTOQUE FROM ORVEX.CONFIG_ORVEX").toInt(), 2);
}
