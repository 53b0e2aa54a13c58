/*
 * Tests DialectBridge, which turns Oracle statements and anonymous blocks into PostgreSQL.
 * rewriteStatement maps one statement's text to another. toPostgres returns a block flag and a
 * list of BridgedStatement, each holding its sql, its kind and the intoParams that receive
 * RETURNING or SELECT INTO results. isBlock tells a BEGIN ... END block from a plain statement.
 * Unsupported control flow throws EDatabaseError.
 */
#include "session/DialectBridge.h"
#include "session/EDatabaseError.h"

#include <gtest/gtest.h>

using orvex::BridgedStatement;
using orvex::DialectBridge;

// One input as the application writes it, paired with the exact text the rewrite must produce.
struct RewriteCase {
    const char *oracle;
    const char *postgres;
};

TEST(DialectBridge, RewritesEachConstructOfAStatement)
{
    // Comparison is exact, so each case also pins whitespace and case. Sequence names, package
    // routine names and quoted all-capital names come out in lower case, while other identifiers
    // keep their case. In the nested example, the inner derived table closes first and so gets
    // orvex_sub1, and the outer one gets orvex_sub2. A TO_CHAR format with no G or D just loses
    // the NLS argument. A non-literal format is wrapped in TRANSLATE, so that D becomes '.' and G
    // becomes ','.
    const RewriteCase cases[] = {
        // SYSDATE, also inside expressions, not inside literals or names
        {"SELECT SYSDATE FROM DUAL", "SELECT orvex_compat.sysdate() FROM DUAL"},
        {"select trunc(sysdate) - 1 d, 'SYSDATE' s, x_sysdate from dual",
         "select trunc(orvex_compat.sysdate()) - 1 d, 'SYSDATE' s, x_sysdate from dual"},
        // sequences
        {"SELECT SQ_LOTE.NEXTVAL SEQUENCIAL FROM DUAL", "SELECT nextval('sq_lote') SEQUENCIAL FROM DUAL"},
        {"VALUES (ORVEX_PEC.SQ_PESAGEM_DESOSSA_LOG.NEXTVAL, :A)",
         "VALUES (nextval('orvex_pec.sq_pesagem_desossa_log'), :A)"},
        {"select orvex_pcp.sq_x.currval from dual", "select currval('orvex_pcp.sq_x') from dual"},
        // DELETE without FROM
        {"delete orvex.orvex_session where name like '*BDE*%'",
         "DELETE FROM orvex.orvex_session where name like '*BDE*%'"},
        {"DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave", "DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave"},
        {"DELETE FROM T WHERE A = 1", "DELETE FROM T WHERE A = 1"},
        {"/*PRG #1*/ DELETE T", "/*PRG #1*/ DELETE FROM T"},
        // package routines: schema named after the package, "()" when called bare
        {"select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual",
         "select pkg_erro.mensagem_erro(:1) mensagem from dual"},
        {"SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT from DUAL",
         "SELECT NVL(pkg_orvex.get_no_insert(),0) NO_INSERT from DUAL"},
        {"SELECT ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA (:L) FROM DUAL",
         "SELECT pkg_lote_entrada.gera_numero_caixa (:L) FROM DUAL"},
        {"SELECT ORVEX_PCP.LOTE_ENTRADA.PESO FROM ORVEX_PCP.LOTE_ENTRADA",
         "SELECT ORVEX_PCP.LOTE_ENTRADA.PESO FROM ORVEX_PCP.LOTE_ENTRADA"},
        // exact division of integer literals
        {"SELECT SYSDATE + 1/24 FROM DUAL", "SELECT orvex_compat.sysdate() + 1.0/24 FROM DUAL"},
        {"select a/2, 3.0/4, x1/2 from t", "select a/2, 3.0/4, x1/2 from t"},
        // TO_CHAR with the numeric characters
        {"SELECT TO_CHAR(PESO, '999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') X1 FROM T",
         "SELECT TRANSLATE(TO_CHAR(PESO, '999,990.00'), '.,', ',.') X1 FROM T"},
        {"RPAD(TRIM(TO_CHAR(\"PESO\", '99990.000', 'NLS_NUMERIC_CHARACTERS='',.''')), 10) AS X2",
         "RPAD(TRIM(TO_CHAR(\"peso\", '99990.000')), 10) AS X2"},
        {"to_char(x, f, 'NLS_NUMERIC_CHARACTERS=''.,''')",
         "TRANSLATE(TO_CHAR(x, TRANSLATE(f, 'DdGg', '..,,')), '.,', '.,')"},
        {"TO_CHAR(SYSDATE, 'DD/MM/YYYY')", "TO_CHAR(orvex_compat.sysdate(), 'DD/MM/YYYY')"},
        // quoted names in capitals are the unquoted names; other quoted
        // names, literals and comments stay as written
        {"select user \"USER\", SYSDATE \"Data\", X \"X1\" from dual order by \"X1\"",
         "select user \"user\", orvex_compat.sysdate() \"Data\", X \"x1\" from dual order by \"x1\""},
        {"select 'a \"B\" c' t, \"A\"\"B\" q, \"x_1\" r -- \"C\"\n from t order by \"ID\"/* \"D\" */",
         "select 'a \"B\" c' t, \"A\"\"B\" q, \"x_1\" r -- \"C\"\n from t order by \"id\"/* \"D\" */"},
        // a derived table without a name gets one; named ones, parenthesised
        // expressions and literals stay as written
        {"SELECT RPAD('ABC', 5) AS X1   FROM (SELECT LOTE FROM T)",
         "SELECT RPAD('ABC', 5) AS X1   FROM (SELECT LOTE FROM T) orvex_sub1"},
        {"select * from (select a from (select 1 a from dual)) where a = 1 order by a",
         "select * from (select a from (select 1 a from dual) orvex_sub1) orvex_sub2 where a = 1 order by a"},
        {"SELECT A FROM T JOIN ( SELECT 1 B FROM DUAL )ON 1 = 1",
         "SELECT A FROM T JOIN ( SELECT 1 B FROM DUAL ) orvex_sub1 ON 1 = 1"},
        {"SELECT * FROM (SELECT 1 A FROM DUAL) V, (SELECT 2 B FROM DUAL) AS W JOIN (SELECT 3 C FROM DUAL) \"Z\" ON 1 = 1",
         "SELECT * FROM (SELECT 1 A FROM DUAL) V, (SELECT 2 B FROM DUAL) AS W JOIN (SELECT 3 C FROM DUAL) \"z\" ON 1 = 1"},
        {"SELECT EXTRACT(YEAR FROM (D)), 'FROM (SELECT 1)' T FROM DUAL /* FROM (SELECT 2) */",
         "SELECT EXTRACT(YEAR FROM (D)), 'FROM (SELECT 1)' T FROM DUAL /* FROM (SELECT 2) */"},
        // parameters and the :: escape pass through untouched
        {"select a from t where b = :B and c = 'x::y'", "select a from t where b = :B and c = 'x::y'"},
    };
    // Streaming the input after a failure names the failing case, since all cases share one loop.
    for (const RewriteCase &c : cases)
        EXPECT_EQ(DialectBridge::rewriteStatement(QString::fromUtf8(c.oracle)), QString::fromUtf8(c.postgres))
            << c.oracle;
}

TEST(DialectBridge, ReturningIntoFillsParameters)
{
    const auto b = DialectBridge::toPostgres(
        "INSERT INTO T (ID, A) VALUES (SQ_T.NEXTVAL, :A) RETURNING ID, A INTO :NOVO_ID, :NOVO_A");
    ASSERT_EQ(b.statements.size(), 1);
    EXPECT_FALSE(b.block);
    // The INTO list is removed from the SQL and kept in order as parameter names without their
    // colons.
    EXPECT_EQ(b.statements[0].sql, "INSERT INTO T (ID, A) VALUES (nextval('sq_t'), :A) RETURNING ID, A");
    EXPECT_EQ(b.statements[0].intoParams, (QStringList{"NOVO_ID", "NOVO_A"}));
}

TEST(DialectBridge, SetRoleWithPasswordSendsNothing)
{
    const auto b = DialectBridge::toPostgres("SET ROLE ORVEX_USER IDENTIFIED BY segredo");
    ASSERT_EQ(b.statements.size(), 1);
    EXPECT_EQ(b.statements[0].kind, BridgedStatement::Skip);
    // The password is not carried in the statement text.
    EXPECT_FALSE(b.statements[0].sql.contains("segredo"));
}

TEST(DialectBridge, BlockBecomesStatementsInOrder)
{
    const auto b = DialectBridge::toPostgres(
        " BEGIN /*PRG# 7994*/\n"
        "   orvex_pcp.pkg_historico_horas_tabela_pcp.ativa_desativa(:p_id_tabela_pcp, :p_motivo_parada, 'E'); \n"
        "   ORVEX.SET_NLS_PARAMETERS;\n"
        "   :N ::= ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA(:L);\n"
        "   ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 1;\n"
        "   SELECT PESO, DESCRICAO INTO :P, :D FROM T WHERE ID = :ID;\n"
        "   DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;\n"
        "   UPDATE T SET DATA = SYSDATE WHERE ID = :ID RETURNING PESO INTO :P2;\n"
        "   NULL;\n"
        "   COMMIT; \n"
        " END; ");
    EXPECT_TRUE(b.block);
    // Ten statements become nine entries, because END closes the block and is not an entry. NULL
    // becomes Skip, and COMMIT becomes Commit.
    ASSERT_EQ(b.statements.size(), 9);
    // Trimming removes the whitespace left around each statement by splitting the block.
    const QStringList sql = [&] {
        QStringList l;
        for (const auto &s : b.statements) l << s.sql.trimmed();
        return l;
    }();
    // A bare routine call becomes a SELECT of that call.
    EXPECT_EQ(sql[0], "/*PRG# 7994*/\n   SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(:p_id_tabela_pcp, :p_motivo_parada, 'E')");
    // A two-part name is not rewritten as owner.package.routine; it only gains the "()" of a bare
    // call.
    EXPECT_EQ(sql[1], "SELECT ORVEX.SET_NLS_PARAMETERS()");
    EXPECT_EQ(sql[2], "SELECT pkg_lote_entrada.gera_numero_caixa(:L)");
    EXPECT_EQ(b.statements[2].intoParams, QStringList{"N"});
    // A false third argument to set_config keeps the setting for the session rather than only the
    // current transaction.
    EXPECT_EQ(sql[3], "SELECT set_config('pkg_lote_entrada.v_setando_expedido_cancelado', CAST(1 AS text), false)");
    EXPECT_EQ(sql[4], "SELECT PESO, DESCRICAO FROM T WHERE ID = :ID");
    EXPECT_EQ(b.statements[4].intoParams, (QStringList{"P", "D"}));
    EXPECT_EQ(sql[5], "DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO");
    EXPECT_EQ(sql[6], "UPDATE T SET DATA = orvex_compat.sysdate() WHERE ID = :ID RETURNING PESO");
    EXPECT_EQ(b.statements[6].intoParams, QStringList{"P2"});
    EXPECT_EQ(b.statements[7].kind, BridgedStatement::Skip);
    EXPECT_EQ(b.statements[8].kind, BridgedStatement::Commit);
}

TEST(DialectBridge, TellsBlocksFromStatements)
{
    EXPECT_TRUE(DialectBridge::isBlock("BEGIN ORVEX.SET_NLS_PARAMETERS; END;"));
    EXPECT_TRUE(DialectBridge::isBlock(" begin \n x(1); \n end; "));
    EXPECT_TRUE(DialectBridge::isBlock("BEGIN  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    EXPECT_FALSE(DialectBridge::isBlock("BEGIN"));
    // BEGIN WORK starts a transaction and is not a block, and BEGIN inside a literal does not
    // count.
    EXPECT_FALSE(DialectBridge::isBlock("BEGIN WORK;"));
    EXPECT_FALSE(DialectBridge::isBlock("SELECT 'BEGIN x; END;' FROM DUAL"));
}

TEST(DialectBridge, RefusesControlFlowItCannotSplit)
{
    // DECLARE sections, IF and EXCEPTION handlers cannot be split into separate statements, so
    // each input is refused as a whole.
    for (const char *sql : {"DECLARE v NUMBER; BEGIN v ::= 1; END;",
                            "BEGIN IF :A = 1 THEN X; END IF; END;",
                            "BEGIN X; EXCEPTION WHEN OTHERS THEN NULL; END;"}) {
        EXPECT_THROW(DialectBridge::toPostgres(QString::fromUtf8(sql)), EDatabaseError) << sql;
    }
}
