// Blocks with control flow on the stand-in: one call of a function of the
// session, made once per text, that survives errors and rollbacks.
#include "BlocoFixture.h"

#include "session/BlocoSessao.h"
#include "session/DialectBridge.h"
#include "session/EDatabaseError.h"

using orvex::DialectBridge;

namespace {

// Adds a table holding box 1 (weight 10) and box 2 (weight 20) on the fixture's database, open to
// every role, for the blocks below.
class BlocoFuncao : public BlocoFixture {
protected:
    void SetUp() override
    {
        BlocoFixture::SetUp();
        db().exec(QStringLiteral(
            "CREATE TABLE orvex_pcp.teste_caixa (id_caixa numeric PRIMARY KEY, descricao varchar(40), peso numeric);"
            "GRANT ALL ON orvex_pcp.teste_caixa TO PUBLIC;"
            "INSERT INTO orvex_pcp.teste_caixa VALUES (1, 'A', 10), (2, 'B', 20);"));
    }
};

// Updates, inserts or deletes one box by :MODO; the parameter :ID_CAIXA has
// the name of the column it is compared with.
const char *kCaixa =
    "BEGIN\n"
    "  IF :MODO = 1 THEN\n"
    "    UPDATE ORVEX_PCP.TESTE_CAIXA SET PESO = :PESO WHERE ID_CAIXA = :ID_CAIXA;\n"
    "  ELSIF :MODO = 2 THEN\n"
    "    INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, DESCRICAO, PESO) VALUES (:ID_CAIXA, :DESCRICAO, :PESO);\n"
    "  ELSE\n"
    "    DELETE ORVEX_PCP.TESTE_CAIXA WHERE ID_CAIXA = :ID_CAIXA;\n"
    "  END IF;\n"
    "  SELECT COUNT(*), SUM(PESO) INTO :TOTAL, :SOMA FROM ORVEX_PCP.TESTE_CAIXA;\n"
    "END;";

TEST_F(BlocoFuncao, EachBranchTouchesOnlyItsBoxAndReturnsTheOutputs)
{
    // The cases run in order on one query, each starting from the table the previous one left.
    // Updating box 2 to 25.5 gives 2 rows summing 35.5, inserting box 3 at 7.25 gives 3 rows
    // summing 42.75, and deleting box 1 gives 2 rows summing 32.75.
    struct Caso { int modo; int caixa; double peso; int total; double soma; const char *linhas; };
    const Caso casos[] = {
        {1, 2, 25.5, 2, 35.5, "1:10,2:25.5"},
        {2, 3, 7.25, 3, 42.75, "1:10,2:25.5,3:7.25"},
        {3, 1, 0, 2, 32.75, "2:25.5,3:7.25"},
    };
    TQuery q;
    q.SQL.setText(QString::fromLatin1(kCaixa));
    for (const Caso &c : casos) {
        q.ParamByName("MODO").setAsInteger(c.modo);
        q.ParamByName("ID_CAIXA").setAsInteger(c.caixa);
        q.ParamByName("PESO").setAsFloat(c.peso);
        q.ParamByName("DESCRICAO").setAsString("NOVA");
        q.ExecSQL();
        EXPECT_EQ(q.ParamByName("TOTAL").AsInteger(), c.total) << "mode " << c.modo;
        EXPECT_DOUBLE_EQ(q.ParamByName("SOMA").AsFloat(), c.soma) << "mode " << c.modo;
        // valor reads as the administrator, which sees committed rows only, so each call's changes
        // are already committed here, with no transaction started.
        EXPECT_EQ(valor("SELECT string_agg(id_caixa || ':' || trim_scale(peso), ',' ORDER BY id_caixa)"
                        " FROM orvex_pcp.teste_caixa").toString(),
                  QString::fromLatin1(c.linhas)) << "mode " << c.modo;
    }
}

TEST_F(BlocoFuncao, IsMadeOncePerTextAndConnectionThenOneCallEach)
{
    const QString texto = QString::fromLatin1(kCaixa);
    // Created before the loop, so it records every statement of the three runs.
    Envios envios;
    for (int i = 0; i < 3; ++i) {
        TQuery q;   // a query of its own each time, as a routine's temporary query
        q.SQL.setText(texto);
        q.ParamByName("MODO").setAsInteger(1);
        q.ParamByName("ID_CAIXA").setAsInteger(1);
        q.ParamByName("PESO").setAsFloat(11 + i);
        q.ExecSQL();
    }
    // Three separate queries with the same text share one function: one creation plus three calls
    // makes the four texts sent.
    EXPECT_EQ(envios.contendo("CREATE OR REPLACE FUNCTION"), 1) << envios.textos.join("\n---\n").toStdString();
    EXPECT_EQ(envios.textos.size(), 4);
    // A parameter that was a null without a type and now has a value makes
    // a function of its own.
    TQuery q;
    q.SQL.setText(texto);
    q.ParamByName("MODO").setAsInteger(2);
    q.ParamByName("ID_CAIXA").setAsInteger(5);
    q.ParamByName("PESO").setAsFloat(1);
    // DESCRICAO was never set in the runs before, so this is the parameter that goes from an
    // untyped null to a value.
    q.ParamByName("DESCRICAO").setAsString("NOVA");
    q.ExecSQL();
    EXPECT_EQ(envios.contendo("CREATE OR REPLACE FUNCTION"), 2);
    // Box 1 holds the weight of the last update in the loop, 11 + 2.
    EXPECT_EQ(valor("SELECT peso FROM orvex_pcp.teste_caixa WHERE id_caixa = 1").toDouble(), 13);
    EXPECT_EQ(valor("SELECT descricao FROM orvex_pcp.teste_caixa WHERE id_caixa = 5").toString(), "NOVA");
}

// The station's lot consumption: the replication bracket and the package
// variable are closed again by the handler, which raises again.
const char *kConsumo =
    "BEGIN\n"
    "  INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, PESO) VALUES (:ID_CAIXA, 1);\n"
    "  BEGIN\n"
    "    ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "    ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 1;\n"
    "    IF :FALHAR = 1 THEN\n"
    "      RAISE_APPLICATION_ERROR(-20001, 'Caixa recusada');\n"
    "    END IF;\n"
    "    ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "    ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 0;\n"
    "  EXCEPTION\n"
    "    WHEN OTHERS THEN\n"
    "      ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "      ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 0;\n"
    "      RAISE;\n"
    "  END;\n"
    "END;";

TEST_F(BlocoFuncao, AFailureReachesTheCallerAndLeavesItsTransactionAsItWas)
{
    // The transaction is opened, and row 10 written in it, before the failing block, to show that
    // the failure rolls back neither.
    TDatabase().StartTransaction();
    QSqlQuery antes(QSqlDatabase::database(kDataBase, false));
    ASSERT_TRUE(antes.exec("INSERT INTO orvex_pcp.teste_caixa VALUES (10, 'ANTES', 5)"));

    TQuery q;
    q.SQL.setText(QString::fromLatin1(kConsumo));
    q.ParamByName("ID_CAIXA").setAsInteger(11);
    q.ParamByName("FALHAR").setAsInteger(1);
    try {
        q.ExecSQL();
        ADD_FAILURE() << "the block should fail";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.message().contains("Caixa recusada")) << e.message().toStdString();
    }
    // Read on the module's session, where the package state lives: the handler reset both values
    // before raising again.
    EXPECT_EQ(sessao("SELECT pkg_rpl.get_replication_mode()").toInt(), 0);
    EXPECT_EQ(sessao("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);

    q.ParamByName("ID_CAIXA").setAsInteger(12);
    q.ParamByName("FALHAR").setAsInteger(0);
    // The same query then runs cleanly in the same transaction.
    q.ExecSQL();
    TDatabase().Commit();
    // Box 11 is missing because its insert failed with the block; box 10 survived the failure and
    // was committed with box 12.
    EXPECT_EQ(valor("SELECT string_agg(id_caixa::text, ',' ORDER BY id_caixa) FROM orvex_pcp.teste_caixa").toString(),
              QStringLiteral("1,2,10,12"));
    EXPECT_EQ(sessao("SELECT pkg_rpl.get_replication_mode()").toInt(), 0);
}

TEST_F(BlocoFuncao, RunsAgainAfterTheTransactionThatMadeItWasRolledBack)
{
    TQuery q;
    q.SQL.setText(QString::fromLatin1(kConsumo));
    q.ParamByName("FALHAR").setAsInteger(0);
    // Each call runs inside a transaction that is then rolled back, including the first one, which
    // made the function, yet the next call must not fail.
    for (int caixa = 20; caixa < 23; ++caixa) {
        TDatabase().StartTransaction();
        q.ParamByName("ID_CAIXA").setAsInteger(caixa);
        ASSERT_NO_THROW(q.ExecSQL()) << "box " << caixa;
        TDatabase().Rollback();
    }
    // A session opened again has none of the functions it had.
    QSqlDatabase c = QSqlDatabase::database(kDataBase, false);
    // Closing and reopening the named connection gives a new session; the call below must still
    // work there.
    c.close();
    ASSERT_TRUE(c.open());
    q.ParamByName("ID_CAIXA").setAsInteger(23);
    ASSERT_NO_THROW(q.ExecSQL());
    // Boxes 20 to 22 were rolled back; only box 23, run with no transaction open, remains.
    EXPECT_EQ(contar("orvex_pcp.teste_caixa WHERE id_caixa >= 20"), 1);
}

TEST_F(BlocoFuncao, RefusesWhatAFunctionCannotRun)
{
    // A COMMIT, a GOTO and a cursor declaration each make ExecSQL throw EDatabaseError.
    for (const char *sql : {"BEGIN IF :A = 1 THEN COMMIT; END IF; END;",
                            "BEGIN IF :A = 1 THEN GOTO fim; END IF; END;",
                            "DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;"}) {
        TQuery q;
        q.SQL.setText(QString::fromLatin1(sql));
        // The cursor block has no :A, so the parameter is set only where it exists.
        if (q.FindParam("A"))
            q.ParamByName("A").setAsInteger(1);
        EXPECT_THROW(q.ExecSQL(), EDatabaseError) << sql;
    }
}

TEST(DialectBridgeBloco, TellsBlocksWithControlFlowFromPlainOnes)
{
    struct Caso { const char *sql; bool controle; };
    // True for IF, LOOP, a DECLARE section, an exception handler or a nested block with one. False
    // for plain statement lists, a single assignment of a call, a keyword inside a quoted text and
    // a CASE expression in a SELECT.
    const Caso casos[] = {
        {"BEGIN IF :A = 1 THEN X; END IF; END;", true},
        {"BEGIN X; BEGIN Y; EXCEPTION WHEN OTHERS THEN RAISE; END; END;", true},
        {"BEGIN X; EXCEPTION WHEN OTHERS THEN NULL; END;", true},
        {"DECLARE v NUMBER; BEGIN v ::= 1; END;", true},
        {"/*PRG #1*/ BEGIN FOR i IN 1..3 LOOP X(i); END LOOP; END;", true},
        {"BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE T SET A = 1; END;", false},
        {"BEGIN :N ::= ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA(:LINHA); END;", false},
        {"BEGIN INSERT INTO T VALUES ('IF x THEN'); END;", false},
        {"SELECT CASE WHEN A = 1 THEN 2 END FROM DUAL", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DialectBridge::hasControlFlow(QString::fromLatin1(c.sql)), c.controle) << c.sql;
}

} // namespace
