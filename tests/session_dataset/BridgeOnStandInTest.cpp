/*
 * Runs Oracle-style SQL through TQuery against the PostgreSQL database that DataBaseFixture opens,
 * then checks the outcome both in TQuery parameters and fields and by querying the server
 * directly. SetUp adds a schema, a sequence and two SQL functions so that blocks calling
 * PKG_TESTE_CAIXA routines have something to reach. sessionValue reads through the connection
 * registered under kDataBase, which the tests expect to share session state with TQuery, so
 * settings a block makes can be read back.
 */
#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"

#include <QSqlQuery>

// The rewritten statements run on the stand-in.
class BridgeOnStandIn : public DataBaseFixture {
protected:
    void SetUp() override
    {
        DataBaseFixture::SetUp();
        // Package routines are reached as package.routine with the owning schema dropped, so
        // PKG_TESTE_CAIXA must exist as a schema of its own.
        db().exec("CREATE SCHEMA pkg_teste_caixa");
        // Starting at 500 makes the first GERA_NUMERO_CAIXA(3) return 3 * 1000 + 500 = 3500.
        db().exec("CREATE SEQUENCE pkg_teste_caixa.sq_numero START 500");
        db().exec("CREATE FUNCTION pkg_teste_caixa.gera_numero_caixa(p_linha numeric) RETURNS numeric"
                  " LANGUAGE sql AS $$ SELECT p_linha * 1000 + nextval('pkg_teste_caixa.sq_numero') $$");
        db().exec("CREATE FUNCTION pkg_teste_caixa.registra(p_id numeric, p_descricao varchar) RETURNS void"
                  " LANGUAGE sql AS $$ INSERT INTO orvex_pcp.teste_caixa (id_caixa, descricao)"
                  " VALUES (p_id, p_descricao) $$");
    }
    QVariant sessionValue(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(kDataBase));
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
};

TEST_F(BridgeOnStandIn, BlockWithCallsAssignmentsAndCommit)
{
    TQuery b;
    b.SQL.Add(" BEGIN /*PRG# 7994*/");
    b.SQL.Add("   ORVEX_PCP.PKG_TESTE_CAIXA.REGISTRA(:ID, :DESCRICAO); ");
    // The :: escape yields the := assignment, and the function's result lands in the output
    // parameter NUMERO.
    b.SQL.Add("   :NUMERO ::= ORVEX_PCP.PKG_TESTE_CAIXA.GERA_NUMERO_CAIXA(:ID);");
    // A package variable becomes a session setting named package.variable, read back below with
    // current_setting; the package itself is never created.
    b.SQL.Add("   ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 1;");
    b.SQL.Add("   SELECT DESCRICAO INTO :LIDA FROM ORVEX_PCP.TESTE_CAIXA WHERE ID_CAIXA = :ID;");
    b.SQL.Add("   COMMIT; ");
    b.SQL.Add(" END; ");
    b.ParamByName("ID").setAsFloat(3);
    b.ParamByName("DESCRICAO").setAsString("Costela");
    b.ExecSQL();
    EXPECT_DOUBLE_EQ(b.ParamByName("NUMERO").AsFloat(), 3500);
    EXPECT_EQ(b.ParamByName("LIDA").AsString(), "Costela");
    EXPECT_EQ(db().value("SELECT descricao FROM orvex_pcp.teste_caixa WHERE id_caixa = 3").toString(), "Costela");
    EXPECT_EQ(sessionValue("SELECT current_setting('pkg_lote_entrada.v_setando_expedido_cancelado')").toString(), "1");
    // The comment after BEGIN stays at the head of the first statement sent.
    EXPECT_TRUE(b.SentStatements().first().trimmed().startsWith("/*PRG# 7994*/"));
}

TEST_F(BridgeOnStandIn, PlantStatementsOfTheSessionAndErrorDialog)
{
    // Each statement here only has to be accepted once rewritten, and an exception from any of
    // them fails the test.
    TQuery nls;
    nls.SQL.Add("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    nls.ExecSQL();

    TQuery empresa;
    empresa.SQL.Add("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;");
    empresa.ParamByName("empresa").setAsFloat(2);
    empresa.ExecSQL();
    TQuery atual;
    atual.SQL.Add("SELECT ORVEX.PKG_ORVEX.GET_EMPRESA EMPRESA FROM DUAL");
    atual.Open();
    // GET_EMPRESA in a separate query sees the value SET_EMPRESA stored, so it lasts across
    // statements of the session.
    EXPECT_EQ(atual.FieldByName("EMPRESA").AsInteger(), 2);

    TQuery direitos;
    direitos.SQL.Add("SELECT NVL(orvex.pkg_orvex.get_NO_INSERT,0) NO_INSERT, NVL(orvex.pkg_orvex.get_NO_UPDATE,0) NO_UPDATE,"
                     " NVL(orvex.pkg_orvex.get_NO_DELETE,0) NO_DELETE from DUAL");
    direitos.Open();
    EXPECT_FALSE(direitos.FieldByName("no_update").IsNull());

    TQuery msg;
    msg.SQL.Add("select orvex.pkg_erro.mensagem_erro(:1) mensagem from dual");
    msg.ParamByName("1").setAsString("duplicate key value violates unique constraint \"teste_caixa_pkey\"");
    msg.Open();
    EXPECT_FALSE(msg.FieldByName("mensagem").AsString().isEmpty());

    TQuery contabil;
    contabil.SQL.Add(QStringLiteral("BEGIN") + "  ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                     + "  DELETE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    contabil.ExecSQL();

    TQuery chave;
    chave.SQL.Add("DELETE ORVEX.CLAUSULA_IN WHERE CHAVE = :Chave");
    chave.ParamByName("Chave").setAsInteger(99);
    chave.ExecSQL();

    TQuery sessao;
    sessao.SQL.Add("delete orvex.orvex_session where name like '*BDE*%'");
    sessao.ExecSQL();
}

TEST_F(BridgeOnStandIn, SequencesReturningSysdateAndDivision)
{
    TQuery ins;
    ins.SQL.Add("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, DESCRICAO, DATA_PRODUCAO)");
    // The sequence is fresh from the fixture, so NEXTVAL gives 1, and TRUNC(SYSDATE) gives
    // midnight.
    ins.SQL.Add("VALUES (ORVEX_PCP.SQ_TESTE_CAIXA.NEXTVAL, :D, TRUNC(SYSDATE))");
    // The INTO list is split off and names the parameters that receive the returned columns in
    // order.
    ins.SQL.Add("RETURNING ID_CAIXA, DATA_PRODUCAO INTO :ID, :DATA");
    ins.ParamByName("D").setAsString("Acem");
    ins.ExecSQL();
    EXPECT_DOUBLE_EQ(ins.ParamByName("ID").AsFloat(), 1);
    EXPECT_EQ(ins.ParamByName("DATA").AsDateTime().time(), QTime(0, 0));

    TQuery seq;
    seq.SQL.Add("SELECT ORVEX_PCP.SQ_TESTE_CAIXA.NEXTVAL SEQUENCIAL, ORVEX_PCP.SQ_TESTE_CAIXA.CURRVAL C FROM DUAL");
    seq.Open();
    EXPECT_EQ(seq.FieldByName("SEQUENCIAL").AsInteger(), 2);
    EXPECT_EQ(seq.FieldByName("C").AsInteger(), 2);

    // The server clock moved back a day; an hour is 1/24 of a day.
    QSqlQuery(QSqlDatabase::database(kDataBase)).exec("SET orvex.clock_offset = '-1 day'");
    // With the offset, SYSDATE + 1/24 is one day back plus one hour, about 23 hours behind the
    // local clock, and the 60-second margin covers run time. 1/4 must come out as 0.25, not
    // integer division's 0.
    TQuery clock;
    clock.SQL.Add("SELECT SYSDATE + 1/24 AS D, 1/4 AS Q FROM DUAL");
    clock.Open();
    const qint64 secs = QDateTime::currentDateTime().secsTo(clock.FieldByName("D").AsDateTime());
    EXPECT_NEAR(double(secs), -23 * 3600.0, 60.0);
    EXPECT_DOUBLE_EQ(clock.FieldByName("Q").AsFloat(), 0.25);
}

TEST_F(BridgeOnStandIn, ToCharWithNumericCharacters)
{
    TQuery q;
    // With ',.' the format gives comma decimals and dot groups: 1234.5 becomes 1.234,50, padded on
    // the left to the format's width.
    q.SQL.Add("SELECT TO_CHAR(1234.5, '999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') A,");
    // A format without G or D is unaffected by the numeric characters, so 12.500 keeps its dot,
    // and RPAD pads it to 10 before the bar.
    q.SQL.Add("       RPAD(TRIM(TO_CHAR(12.5, '99990.000', 'NLS_NUMERIC_CHARACTERS='',.''')), 10) || '|' B,");
    // With '.,' the usual characters are kept; FM drops the padding, and 1234.5678 rounds to three
    // decimals, giving 1,234.568.
    q.SQL.Add("       TRIM(TO_CHAR(:P, 'FM9G990D000', 'NLS_NUMERIC_CHARACTERS=''.,''')) C FROM DUAL");
    q.ParamByName("P").setAsFloat(1234.5678);
    q.Open();
    EXPECT_EQ(q.FieldByName("A").AsString(), "   1.234,50");
    EXPECT_EQ(q.FieldByName("B").AsString(), "12.500    |");
    EXPECT_EQ(q.FieldByName("C").AsString(), "1,234.568");
}

TEST_F(BridgeOnStandIn, SetRoleWithPasswordLeavesTheSessionUser)
{
    const QString before = sessionValue("SELECT current_user").toString();
    TQuery r;
    r.SQL.Add("SET ROLE ORVEX_USER IDENTIFIED BY qualquer");
    r.ExecSQL();
    EXPECT_EQ(sessionValue("SELECT current_user").toString(), before);
    // The statement is skipped entirely, so nothing is recorded as sent.
    EXPECT_TRUE(r.SentStatements().isEmpty());
}

TEST_F(BridgeOnStandIn, UnnamedSubqueryRuns)
{
    TQuery q;
    // The outer derived table has no alias, so the bridge names it; quoted "N" in capitals matches
    // the unquoted N of the union.
    q.SQL.Add("SELECT RPAD('A', 3) AS X1, \"N\" AS X1   FROM (SELECT 7 \"N\" FROM DUAL");
    q.SQL.Add(" UNION ALL SELECT N FROM (SELECT 8 N FROM DUAL))");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    // The second column's duplicate name X1 is reported as X1_1.
    EXPECT_EQ(q.FieldNames(), QStringList({"X1", "X1_1"}));
    EXPECT_EQ(q.Fields(0).AsString(), "A  ");
    EXPECT_EQ(q.Fields(1).AsInteger(), 7);
    EXPECT_EQ(q.SQL.Text(), "SELECT RPAD('A', 3) AS X1, \"N\" AS X1   FROM (SELECT 7 \"N\" FROM DUAL\n"
                            " UNION ALL SELECT N FROM (SELECT 8 N FROM DUAL))");
}
