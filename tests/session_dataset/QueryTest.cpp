/*
 * Tests TQuery on a live database through DataBaseFixture. They cover parameter binding and the
 * SQL text it rewrites, field types and nulls, navigation and Locate, re-preparing after the SQL
 * lines change, server error texts, and server-side prepared statements. Each test fills a
 * TQuery's SQL lines, binds values with ParamByName, and calls Open for row-returning statements
 * or ExecSQL for others before reading fields with FieldByName. The fixture's db() session seeds
 * and counts rows on the side.
 */
#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"

#include <QSqlQuery>

class Query : public DataBaseFixture {
protected:
    // Seeds three boxes whose ids 1 to 3 equal their record numbers when ordered by ID_CAIXA; row
    // 3 has null weight, quantity and date, which the Locate cases rely on.
    void insertBoxes()
    {
        db().exec("INSERT INTO orvex_pcp.teste_caixa VALUES"
                  " (1, 'Picanha', 1.25, 3, '2024-03-01 08:30:00'),"
                  " (2, 'alcatra', 10.5, 1, '2024-03-02 00:00:00'),"
                  " (3, 'Alcatra Miolo', NULL, NULL, NULL)");
    }
};

// :Valor, :VALOR and :valor are one parameter because names ignore case, so ParamCount is 1;
// colons inside quoted literals and comments stay as text, which is why ParamByName("comentario")
// throws.
TEST_F(Query, BindsRepeatedNamesWithoutRegardToCaseAndKeepsLiterals)
{
    TQuery q;
    q.SQL.Add("SELECT :Valor AS a, :VALOR || ':nao' AS b, 'x::y' AS c,");
    q.SQL.Add("       '12' || '::' || :valor AS d /* :comentario */");
    q.SQL.Add("  FROM DUAL -- :linha");
    ASSERT_EQ(q.ParamCount(), 1);
    q.ParamByName("valor").setAsString("v");
    q.Open();
    EXPECT_EQ(q.FieldByName("A").AsString(), "v");
    EXPECT_EQ(q.FieldByName("b").AsString(), "v:nao");
    EXPECT_EQ(q.FieldByName("C").AsString(), "x::y");
    EXPECT_EQ(q.FieldByName("d").AsString(), "12::v");
    EXPECT_THROW(q.ParamByName("comentario"), EDatabaseError);
    EXPECT_THROW(q.FieldByName("nenhum"), EDatabaseError);
}

// In the SQL text a doubled colon stands for one literal colon, so '::::' reaches the server as
// the PostgreSQL cast '::' and CAST(1.5 AS numeric)::integer rounds to 2, while '::' inside quotes
// is kept as written.
TEST_F(Query, DoubledColonReachesTheServerAsOne)
{
    TQuery q;
    q.SQL.Add("SELECT CAST(1.5 AS numeric)::::integer AS n, 'a' || '::' AS t FROM DUAL");
    q.Open();
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("t").AsString(), "a::");
}

// Binds each kind of value, runs the same insert twice, then checks the types reported on reading:
// the id comes back as ftFloat, quantity as ftInteger and a bytea column as ftOther.
TEST_F(Query, TypedBindingAndFieldTypesRoundTrip)
{
    TQuery ins;
    ins.SQL.Add("INSERT INTO orvex_pcp.teste_caixa (id_caixa, descricao, peso, quantidade, data_producao)");
    ins.SQL.Add("VALUES (ORVEX_PCP.SQ_TESTE_CAIXA.NEXTVAL, :DESCRICAO, :PESO, :QUANTIDADE, :DATA)");
    ins.ParamByName("DESCRICAO").setAsString("Fraldinha");
    ins.ParamByName("PESO").setAsFloat(12.345);
    ins.ParamByName("QUANTIDADE").setAsInteger(4);
    ins.ParamByName("DATA").setAsDateTime(QDateTime(QDate(2024, 5, 6), QTime(23, 59, 58)));
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);
    // Prepared once, run again with new values, nulls included.
    ins.ParamByName("DESCRICAO").setAsString("");
    ins.ParamByName("PESO").Clear();
    ins.ParamByName("QUANTIDADE").Clear();
    // setAsDate binds a date with no time part, which AsString later shows as "07/05/2024" without
    // a time.
    ins.ParamByName("DATA").setAsDate(QDate(2024, 5, 7));
    ins.ExecSQL();

    TQuery q;
    q.SQL.Add("SELECT ID_CAIXA, DESCRICAO, PESO, QUANTIDADE, DATA_PRODUCAO, CAST(NULL AS bytea) B");
    q.SQL.Add("  FROM ORVEX_PCP.TESTE_CAIXA ORDER BY ID_CAIXA");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("id_caixa").DataType(), ftFloat);
    EXPECT_EQ(q.FieldByName("descricao").DataType(), ftString);
    EXPECT_EQ(q.FieldByName("quantidade").DataType(), ftInteger);
    EXPECT_EQ(q.FieldByName("data_producao").DataType(), ftDateTime);
    EXPECT_EQ(q.FieldByName("b").DataType(), ftOther);
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Fraldinha");
    EXPECT_DOUBLE_EQ(q.FieldByName("peso").AsFloat(), 12.345);
    EXPECT_EQ(q.FieldByName("quantidade").AsInteger(), 4);
    EXPECT_EQ(q.FieldByName("data_producao").AsDateTime(), QDateTime(QDate(2024, 5, 6), QTime(23, 59, 58)));
    // AsString writes timestamps day first, so 6 May 2024 23:59:58 reads "06/05/2024 23:59:58".
    EXPECT_EQ(q.FieldByName("data_producao").AsString(), "06/05/2024 23:59:58");
    q.Next();
    // Empty text is null, as on the plant's server.
    EXPECT_TRUE(q.FieldByName("descricao").IsNull());
    EXPECT_TRUE(q.FieldByName("peso").IsNull());
    // A null field reads as 0.0 through AsFloat and as an empty string through AsString instead of
    // throwing.
    EXPECT_EQ(q.FieldByName("peso").AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName("peso").AsString(), "");
    EXPECT_EQ(q.FieldByName("data_producao").AsString(), "07/05/2024");
}

// A value bound with setAsFloat works in multiplication, in NVL and added to a timestamp: midnight
// of 1 January plus 1.5 gives noon of 2 January.
TEST_F(Query, NumbersWithDecimalsWorkInArithmeticAndDates)
{
    TQuery q;
    q.SQL.Add("SELECT :P * 2 AS dobro, NVL(:P, 0) AS n, :D + :P AS depois, :I + 1 AS i FROM DUAL");
    q.ParamByName("P").setAsFloat(1.5);
    q.ParamByName("I").setAsInteger(41);
    q.ParamByName("D").setAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName("dobro").AsFloat(), 3.0);
    EXPECT_DOUBLE_EQ(q.FieldByName("n").AsFloat(), 1.5);
    EXPECT_EQ(q.FieldByName("depois").AsDateTime(), QDateTime(QDate(2024, 1, 2), QTime(12, 0)));
    EXPECT_EQ(q.FieldByName("i").AsInteger(), 42);
}

TEST_F(Query, NavigationAndLocate)
{
    insertBoxes();
    TQuery q;
    q.Name = "Q_Caixa";
    q.SQL.Add("SELECT * FROM ORVEX_PCP.TESTE_CAIXA ORDER BY ID_CAIXA");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    QList<int> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldByName("ID_CAIXA").AsInteger();
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));

    // found is the RecNo expected after Locate, or 0 for no match; a failed Locate leaves the
    // cursor where First put it, so RecNo stays 1.
    struct Case { QString fields; QVariantList values; TLocateOptions opts; int found; };
    // "3" as a string finds numeric id 3; 'Alcatra' misses 'alcatra' unless loCaseInsensitive is
    // set; 'alcatra m' with loPartialKey finds row 3; a null QVariant finds row 3's null weight; a
    // semicolon list of fields must match every value.
    const Case cases[] = {
        {"id_caixa", {2}, 0, 2},
        {"ID_CAIXA", {"3"}, 0, 3},
        {"descricao", {"Alcatra"}, 0, 0},
        {"descricao", {"ALCATRA"}, loCaseInsensitive, 2},
        {"descricao", {"alcatra m"}, loCaseInsensitive | loPartialKey, 3},
        {"DESCRICAO;QUANTIDADE", {"Picanha", 3}, 0, 1},
        {"DESCRICAO;QUANTIDADE", {"Picanha", 4}, 0, 0},
        {"peso", {QVariant()}, 0, 3},
        {"data_producao", {QDateTime(QDate(2024, 3, 2), QTime(0, 0))}, 0, 2},
    };
    for (const Case &c : cases) {
        q.First();
        EXPECT_EQ(q.Locate(c.fields, c.values, c.opts), c.found != 0) << c.fields.toStdString();
        EXPECT_EQ(q.RecNo(), c.found ? c.found : 1) << c.fields.toStdString();
    }
    q.Last();
    EXPECT_EQ(q.FieldByName("id_caixa").AsInteger(), 3);
    // Locate on an unknown field throws, and after Close navigation such as First throws too.
    EXPECT_THROW(q.Locate("naoexiste", QVariant(1)), EDatabaseError);
    q.Close();
    EXPECT_THROW(q.First(), EDatabaseError);
}

// Editing SQL lines closes the query, as Active shows; reopening prepares the new text but keeps
// the value bound to MINIMO, so of ids 2 and 3 the descending order puts 3 first.
TEST_F(Query, ChangingTheLinesKeepsValuesOfSurvivingParameters)
{
    insertBoxes();
    TQuery q;
    q.SQL.Add("SELECT ID_CAIXA FROM ORVEX_PCP.TESTE_CAIXA");
    q.SQL.Add(" WHERE ID_CAIXA >= :MINIMO");
    q.SQL.Add("/* Clausula ORDER BY */");
    q.SQL.Add("ORDER BY \"id_caixa\"");
    q.ParamByName("MINIMO").setAsFloat(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("id_caixa").AsInteger(), 2);
    // Every line after the marker comment is deleted and a new ORDER BY appended, so only the sort
    // clause changes.
    const int at = q.SQL.LastIndexOfContaining("/* Clausula ORDER BY */");
    while (q.SQL.Count() > at + 1)
        q.SQL.Delete(at + 1);
    q.SQL.Add("ORDER BY \"id_caixa\" DESC");
    EXPECT_FALSE(q.Active());
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("id_caixa").AsInteger(), 3);
}

// Open needs a statement that returns rows; an UPDATE has none, so Open throws EDatabaseError.
TEST_F(Query, OpenOfAStatementWithoutRowsRaises)
{
    TQuery q;
    q.SQL.Add("UPDATE ORVEX_PCP.TESTE_CAIXA SET PESO = 1");
    EXPECT_THROW(q.Open(), EDatabaseError);
}

// message() and what() hold the server's primary text, sqlState the SQLSTATE (23505 is
// PostgreSQL's unique violation), and serverText the longer text including the key detail.
TEST_F(Query, ServerErrorsCarryTheServerText)
{
    insertBoxes();
    TQuery q;
    q.SQL.Add("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA) VALUES (:ID)");
    q.ParamByName("ID").setAsFloat(1);
    try {
        q.ExecSQL();
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), "duplicate key value violates unique constraint \"teste_caixa_pkey\"");
        EXPECT_STREQ(e.what(), "duplicate key value violates unique constraint \"teste_caixa_pkey\"");
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_TRUE(e.serverText().contains("Key (id_caixa)=(1) already exists.")) << e.serverText().toStdString();
    }
    // A RAISE EXCEPTION message reaches message() unchanged, accented text included.
    db().exec("CREATE FUNCTION orvex_pcp.falha(t text) RETURNS void LANGUAGE plpgsql AS"
              " $$ BEGIN RAISE EXCEPTION 'ORVEX-20001: %', t; END $$");
    TQuery f;
    f.SQL.Add("SELECT orvex_pcp.falha(:T) FROM DUAL");
    f.ParamByName("T").setAsString("Lote já consumido");
    try {
        f.Open();
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("ORVEX-20001: Lote já consumido"));
    }
}

// withTemporaryQuery hands a TQuery to the lambda and returns what it returns or lets its
// exception through: 1 / 0 throws, and 1.25 + 1 returns 2.25.
TEST_F(Query, TemporaryQueryIsFreedAlsoOnError)
{
    int before = db().value("SELECT count(*) FROM pg_prepared_statements").toInt();
    EXPECT_THROW(withTemporaryQuery([](TQuery &q) {
                     q.SQL.Add("SELECT 1 / :ZERO FROM DUAL");
                     q.ParamByName("ZERO").setAsInteger(0);
                     q.Open();
                     return 0;
                 }),
                 EDatabaseError);
    const double v = withTemporaryQuery([](TQuery &q) {
        q.SQL.Add("SELECT :A + 1 AS R FROM DUAL");
        q.ParamByName("A").setAsFloat(1.25);
        q.Open();
        return q.FieldByName("R").AsFloat();
    });
    EXPECT_DOUBLE_EQ(v, 2.25);
    // The server statements of both queries are gone (same backend as Data_Base).
    QSqlQuery check(QSqlDatabase::database(kDataBase));
    ASSERT_TRUE(check.exec("SELECT count(*) FROM pg_prepared_statements"));
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.value(0).toInt(), 0);
    (void)before;
}

// Prepare makes one server statement that three Open and Close rounds reuse, so the session ends
// with exactly one; "a" binds :A because names ignore case.
TEST_F(Query, PreparedOnceAndReused)
{
    TQuery q;
    q.SQL.Add("SELECT :A * 2 AS R FROM DUAL");
    q.Prepare();
    EXPECT_TRUE(q.Prepared());
    for (int i = 1; i <= 3; ++i) {
        q.ParamByName("a").setAsFloat(i + 0.5);
        q.Open();
        EXPECT_DOUBLE_EQ(q.FieldByName("r").AsFloat(), 2 * (i + 0.5));
        q.Close();
    }
    QSqlQuery check(QSqlDatabase::database(kDataBase));
    ASSERT_TRUE(check.exec("SELECT count(*) FROM pg_prepared_statements"));
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.value(0).toInt(), 1);
}
