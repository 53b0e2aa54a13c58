/*
 * Unit tests, needing no database, for parseParameters and TSQLLines. parseParameters rewrites SQL
 * with ? placeholders and lists every parameter as written, the distinct names, and the output
 * names. TSQLLines holds a statement's lines, edits and searches them, and counts revisions.
 */
#include "session/SqlParameters.h"
#include "session/TSQLLines.h"

#include <gtest/gtest.h>

using orvex::sql::parseParameters;

// text is the rewritten SQL; occurrences lists every parameter as written, names only the first
// spelling of each, so :Id and :ID give one name.
struct ParamCase {
    const char *sql;
    const char *text;
    QStringList occurrences;
    QStringList names;
};

TEST(SqlParameters, RecognisesNamesOnlyInCode)
{
    // A colon starts a parameter only outside quotes and comments and when a name follows; '::'
    // becomes one ':', names may be all digits or contain $ and #, and a lone ':' stays.
    const ParamCase cases[] = {
        {"select :A from dual", "select ? from dual", {"A"}, {"A"}},
        {"where x = :Id and y = :ID", "where x = ? and y = ?", {"Id", "ID"}, {"Id"}},
        {"begin :x ::= 1; end;", "begin ? := 1; end;", {"x"}, {"x"}},
        {"select ':nao' , \":nem\" from t where a = :sim", "select ':nao' , \":nem\" from t where a = ?", {"sim"}, {"sim"}},
        {"select 'it''s :x' from t", "select 'it''s :x' from t", {}, {}},
        {"/* :comentario */ select 1 -- :linha\n from t where b = :B",
         "/* :comentario */ select 1 -- :linha\n from t where b = ?", {"B"}, {"B"}},
        {"select a::b from t", "select a:b from t", {}, {}},
        {"select mensagem_erro(:1) from dual", "select mensagem_erro(?) from dual", {"1"}, {"1"}},
        {"x := :P_ID_TABELA$#", "x := ?", {"P_ID_TABELA$#"}, {"P_ID_TABELA$#"}},
        {"a : b", "a : b", {}, {}},
    };
    for (const ParamCase &c : cases) {
        const auto p = parseParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.sql;
        EXPECT_EQ(p.occurrences, c.occurrences) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
    }
}

TEST(SqlParameters, OutputsAreAssignmentTargetsAndIntoLists)
{
    // Outputs are the targets of := assignments and the parameters after INTO, here N, then ID and
    // B from RETURNING ... INTO.
    EXPECT_EQ(parseParameters("BEGIN :N ::= PKG.F(:L); END;").outputs, QStringList{"N"});
    EXPECT_EQ(parseParameters("INSERT INTO T VALUES (:A) RETURNING ID, B INTO :ID, :B").outputs,
              (QStringList{"ID", "B"}));
    EXPECT_TRUE(parseParameters("SELECT :A FROM DUAL").outputs.isEmpty());
}

TEST(SQLLines, EditsAndFindsMarkerLines)
{
    TSQLLines sql;
    sql.Add("SELECT *");
    sql.Add("  FROM T");
    sql.Add("/* Clausula WHERE */");
    sql.Add("/* Clausula ORDER BY */");
    sql.Add("ORDER BY \"A\"");
    const quint64 rev = sql.revision();
    // IndexOfContaining ignores case; IndexOf matches a whole line despite case and the extra
    // trailing space; any edit changes revision(), and setText splits on CRLF, CR and LF without
    // keeping a final empty line.
    EXPECT_EQ(sql.IndexOfContaining("/* clausula where */"), 2);
    EXPECT_EQ(sql.LastIndexOfContaining("/* Clausula ORDER BY */"), 3);
    EXPECT_EQ(sql.IndexOf("  from t "), 1);
    sql.Insert(3, " WHERE A = :A");
    while (sql.Count() > 4)
        sql.Delete(4);
    EXPECT_EQ(sql.Text(), "SELECT *\n  FROM T\n/* Clausula WHERE */\n WHERE A = :A");
    EXPECT_NE(sql.revision(), rev);
    sql.setText("a\r\nb\rc\n");
    EXPECT_EQ(sql.lines(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(sql.IndexOfContaining("zzz"), -1);
}
