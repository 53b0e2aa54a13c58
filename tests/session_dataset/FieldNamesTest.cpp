// Names of a query's fields: as the plant's server gives them, repeated
// names numbered as label layouts expect.
#include "DataBaseFixture.h"

#include "session/FieldNames.h"
#include "session/TField.h"
#include "session/TQuery.h"

using orvex::sql::resultFieldNames;

TEST(FieldNames, RepeatedNamesAreNumberedOnEitherServer)
{
    struct Caso {
        QStringList server;
        bool smallLetters;
        QStringList names;
    };
    const Caso casos[] = {
        {{"X1", "X2", "X1", "X1"}, false, {"X1", "X2", "X1_1", "X1_2"}},
        {{"x1", "x1", "X1"}, true, {"X1", "X1_1", "X1_2"}},
        // A repeated name meets one that is already numbered.
        {{"X1_1", "X1", "X1"}, false, {"X1_1", "X1", "X1_2"}},
        // Names in capitals or mixed case are as the server gave them.
        {{"Data", "USER", "Código"}, true, {"Data", "USER", "Código"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(resultFieldNames(c.server, QStringLiteral("select ..."), c.smallLetters), c.names)
            << c.server.join(u',').toStdString();
}

TEST(FieldNames, SmallLettersBecomeCapitalsUnlessQuotedSo)
{
    const QString sql = QStringLiteral("SELECT a \"baixa\", b alta, c \"ALTA2\" FROM T");
    EXPECT_EQ(resultFieldNames({"baixa", "alta", "alta2"}, sql, true), (QStringList{"baixa", "ALTA", "ALTA2"}));
    // The plant's server already gives unquoted names in capitals.
    EXPECT_EQ(resultFieldNames({"baixa", "ALTA"}, sql, false), (QStringList{"baixa", "ALTA"}));
}

class FieldNamesOnStandIn : public DataBaseFixture {};

TEST_F(FieldNamesOnStandIn, FieldsAreNamedAsOnThePlantsServer)
{
    TQuery q;
    q.SQL.Add("SELECT 1 X1, 2 X1, 3 x1, 'a' descricao, user \"USER\", SYSDATE \"Data\", 4 \"baixa\" FROM DUAL");
    q.Open();
    EXPECT_EQ(q.FieldNames(), (QStringList{"X1", "X1_1", "X1_2", "DESCRICAO", "USER", "Data", "baixa"}));
    EXPECT_EQ(q.FieldByName("X1").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("x1_2").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("Descricao").AsString(), "a");
    EXPECT_EQ(q.FieldByName("baixa").AsInteger(), 4);
}

TEST_F(FieldNamesOnStandIn, ATablesColumnsInCapitalsAndSortedByTheirQuotedNames)
{
    db().exec("INSERT INTO orvex_pcp.teste_caixa (id_caixa, descricao) VALUES (1, 'Paleta'), (2, 'Acem')");
    TQuery q;
    q.SQL.Add("SELECT * FROM ORVEX_PCP.TESTE_CAIXA");
    q.SQL.Add("ORDER BY \"DESCRICAO\"");   // as a click on the column's title writes it
    q.Open();
    EXPECT_EQ(q.FieldNames(), (QStringList{"ID_CAIXA", "DESCRICAO", "PESO", "QUANTIDADE", "DATA_PRODUCAO"}));
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Acem");
}
