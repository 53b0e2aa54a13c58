// The label job's select items: each form of the table, the quoting, the
// Unicode fields, and a fixed record run on the database into one line.

#include "EtiquetaZplFixture.h"

#include "labels/LinhasEtiqueta.h"
#include "labels/MontadorSqlLayout.h"
#include "session/TQuery.h"

namespace {

using orvex::labels::CampoLayout;
using orvex::labels::MontadorSqlLayout;

// The NLS parameter string that each expected TO_CHAR item for a numeric column passes as its
// third argument; the date items carry none.
const QString kN = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

// Every case shares record order 1 and width 8, and that 8 is the length in each expected RPAD;
// fixo, tipo ("C" constant, "V" column, "U" Unicode column in these cases), content, trim flag and
// format change per case.
CampoLayout campo(bool fixo, const char *tipo, const char *conteudo, bool apara, const char *formato = "")
{
    CampoLayout c;
    c.ordemRegistro = 1;
    c.fixo = fixo;
    c.tipo = QString::fromLatin1(tipo);
    c.formato = QString::fromUtf8(formato);
    c.tamanho = 8;
    c.conteudo = QString::fromUtf8(conteudo);
    c.eliminaEspaco = apara;
    return c;
}

// Each row pairs a field and the field type of its column with the exact select item the Tarefa
// variant must build, leading spaces included, because the comparison is of whole strings.
TEST(MontadorTarefa, CadaFormaDaTabela)
{
    const char *num = "9990D99";
    const char *dia = "DD/MM/YYYY";
    struct Caso {
        CampoLayout campo;
        TFieldType tipo;
        QString item;
    };
    // How to read the table: a fixed field is padded to its width with RPAD, and with the trim
    // flag TRIM replaces the padding. A non-fixed field is used as it is, and trimming a non-fixed
    // numeric or date item leaves a space after "TRIM(". Float and integer columns with a format
    // become TO_CHAR with kN, date columns become TO_CHAR without it, and string columns become
    // the quoted name. Only the non-fixed, untrimmed constant has no leading space.
    const Caso casos[] = {
        {campo(true, "C", "ABC", false), ftString, QStringLiteral(" RPAD('ABC', 8) AS X1")},
        {campo(true, "C", "ABC", true), ftString, QStringLiteral(" TRIM('ABC') AS X1")},
        {campo(true, "V", "PESO", false, num), ftFloat,
         QStringLiteral(" RPAD(TRIM(TO_CHAR(\"PESO\", '9990D99', %1)), 8) AS X1").arg(kN)},
        {campo(true, "V", "PESO", true, num), ftInteger,
         QStringLiteral(" TRIM(TO_CHAR(\"PESO\", '9990D99', %1)) AS X1").arg(kN)},
        {campo(true, "V", "DATA", false, dia), ftDateTime, QStringLiteral(" RPAD(TO_CHAR(\"DATA\" , 'DD/MM/YYYY'), 8) AS X1")},
        {campo(true, "V", "DATA", true, dia), ftDate, QStringLiteral(" TRIM(TO_CHAR(\"DATA\" , 'DD/MM/YYYY')) AS X1")},
        {campo(true, "V", "LOTE", false), ftString, QStringLiteral(" RPAD(\"LOTE\", 8) AS X1")},
        {campo(true, "V", "LOTE", true), ftString, QStringLiteral(" TRIM(\"LOTE\") AS X1")},
        {campo(false, "C", "ABC", false), ftString, QStringLiteral("'ABC' AS X1")},
        {campo(false, "C", "ABC", true), ftString, QStringLiteral(" TRIM('ABC') AS X1")},
        {campo(false, "V", "PESO", false, num), ftFloat, QStringLiteral(" TO_CHAR(\"PESO\", '9990D99', %1) AS X1").arg(kN)},
        {campo(false, "V", "PESO", true, num), ftFloat,
         QStringLiteral(" TRIM( TO_CHAR(\"PESO\", '9990D99', %1)) AS X1").arg(kN)},
        {campo(false, "V", "DATA", false, dia), ftDateTime, QStringLiteral(" TO_CHAR(\"DATA\" , 'DD/MM/YYYY') AS X1")},
        {campo(false, "V", "DATA", true, dia), ftDateTime, QStringLiteral(" TRIM( TO_CHAR(\"DATA\" , 'DD/MM/YYYY')) AS X1")},
        {campo(false, "V", "LOTE", false), ftString, QStringLiteral(" \"LOTE\" AS X1")},
        {campo(false, "V", "LOTE", true), ftString, QStringLiteral(" TRIM(\"LOTE\") AS X1")},
        // Unicode fields carry the suffix; a constant never does.
        {campo(false, "U", "D", false), ftString, QStringLiteral(" \"D\" AS X1UNICODE")},
        {campo(true, "U", "D", true), ftString, QStringLiteral(" TRIM(\"D\") AS X1UNICODE")},
        {campo(false, "U", "N", false, num), ftFloat, QStringLiteral(" TO_CHAR(\"N\", '9990D99', %1) AS X1UNICODE").arg(kN)},
        // Names and texts of the layout tables cannot leave their quotes.
        {campo(false, "C", "O'BRIEN", false), ftString, QStringLiteral("'O''BRIEN' AS X1")},
        {campo(false, "V", "A\"B", false), ftString, QStringLiteral(" \"A\"\"B\" AS X1")},
        {campo(false, "V", "FMT", false, "9'9"), ftFloat, QStringLiteral(" TO_CHAR(\"FMT\", '9''9', %1) AS X1").arg(kN)},
        // A column of another type gives no item.
        {campo(false, "V", "FOTO", false), ftOther, QString()},
        {campo(true, "U", "FOTO", true), ftOther, QString()},
    };
    const MontadorSqlLayout montador(QStringLiteral("7"), MontadorSqlLayout::Variante::Tarefa);
    // The message prints the expected item and the field content, so a failing row of the table
    // can be found.
    for (const Caso &c : casos)
        EXPECT_EQ(montador.item(c.campo, c.tipo), c.item) << c.item.toStdString() << " / " << c.campo.conteudo.toStdString();

    // At the station "U" is a constant and nothing is trimmed.
    const MontadorSqlLayout estacao(QStringLiteral("7"));
    // With the default variant, "U" is a constant: it is quoted, gets no TRIM although the trim
    // flag is set, and gets no UNICODE suffix.
    EXPECT_EQ(estacao.item(campo(false, "U", "D", true), ftString), QStringLiteral("'D' AS X1"));
    // A fixed column keeps its RPAD despite the trim flag, and this variant writes no leading
    // space.
    EXPECT_EQ(estacao.item(campo(true, "V", "LOTE", true), ftString), QStringLiteral("RPAD(\"LOTE\", 8) AS X1"));
}

// The base statement of a layout, opened only for its column types.
struct Base {
    // The query is opened so that adicionar can read each column's field type from it; that type
    // picks the item form shown in the table above.
    explicit Base(const QString &sql)
    {
        q.SQL.setText(sql);
        q.Open();
    }
    TQuery q;
};

// Builds a record from a fixed constant and a fixed column, runs the resulting statement over the
// base query and expects one label line per base row.
TEST_F(EtiquetaZplFixture, RegistroFixoSaiNumaLinhaPorLinhaDaConsulta)
{
    // ORDER BY ID gives the rows a fixed order, so the expected lines can be compared as a list.
    const QString sqlBase = QStringLiteral("SELECT ID, LOTE, D FROM ORVEX_PCP.TESTE_ZPL ORDER BY ID");
    Base base(sqlBase);
    struct Caso {
        bool apara;
        QString inicio;          // the statement begins so
        QStringList linhas;
    };
    // Untrimmed, ABC is padded to width 5, which puts the two spaces before L1 in "ABC  L1";
    // trimmed, the pieces join as "ABCL1". The expected start shows the items joined by ", \r" and
    // the base statement placed as a subquery after "FROM (".
    const Caso casos[] = {
        {false, QStringLiteral("SELECT  RPAD('ABC', 5) AS X1, \r RPAD(\"LOTE\", 6) AS X1   FROM ("),
         {QStringLiteral("ABC  L1"), QStringLiteral("ABC  L2")}},
        {true, QStringLiteral("SELECT  TRIM('ABC') AS X1, \r TRIM(\"LOTE\") AS X1   FROM ("),
         {QStringLiteral("ABCL1"), QStringLiteral("ABCL2")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.apara);
        MontadorSqlLayout montador(QStringLiteral("1"), MontadorSqlLayout::Variante::Tarefa);
        CampoLayout abc = campo(true, "C", "ABC", c.apara);
        // Widths 5 and 6 replace the helper's 8 and appear as the RPAD lengths in the expected
        // statement.
        abc.tamanho = 5;
        CampoLayout lote = campo(true, "V", "LOTE", c.apara);
        lote.tamanho = 6;
        montador.adicionar(abc, base.q);
        montador.adicionar(lote, base.q);
        // No field here has type "U", so the layout is not marked Unicode.
        EXPECT_FALSE(montador.unicode());

        const QString sql = montador.statement(sqlBase);
        EXPECT_TRUE(sql.startsWith(c.inicio)) << sql.toStdString();
        TQuery rotulo;
        rotulo.SQL.setText(sql);
        rotulo.Open();
        // Both items carry the alias X1 in the statement, and the opened query reports the second
        // one as X1_1.
        EXPECT_EQ(rotulo.FieldNames(), (QStringList{QStringLiteral("X1"), QStringLiteral("X1_1")}));
        EXPECT_EQ(orvex::labels::LinhasEtiqueta::linhas(rotulo), c.linhas);
    }
}

// Adding a "U" field marks the builder Unicode, and each such field gets its own X1UNICODE column
// beside the constant's X1.
TEST_F(EtiquetaZplFixture, CampoUnicodeMarcaOLayoutEGanhaSuaColuna)
{
    Base base(QStringLiteral("SELECT ID, LOTE, D FROM ORVEX_PCP.TESTE_ZPL WHERE ID = 1"));
    MontadorSqlLayout montador(QStringLiteral("1"), MontadorSqlLayout::Variante::Tarefa);
    montador.adicionar(campo(false, "C", "^FD", false), base.q);
    montador.adicionar(campo(false, "U", "D", false), base.q);
    // The same column added again with trimming gets a second UNICODE alias, which the query
    // reports as X1UNICODE_1.
    montador.adicionar(campo(false, "U", "D", true), base.q);
    EXPECT_TRUE(montador.unicode());

    TQuery rotulo;
    rotulo.SQL.setText(montador.statement(base.q.SQL.Text()));
    rotulo.Open();
    EXPECT_EQ(rotulo.FieldNames(),
              (QStringList{QStringLiteral("X1"), QStringLiteral("X1UNICODE"), QStringLiteral("X1UNICODE_1")}));
    // The Unicode column's value comes back as hex digits, the form that the <<UNICODE ...>>
    // placeholders of the substitution tests read.
    EXPECT_EQ(rotulo.FieldByName(QStringLiteral("X1UNICODE_1")).AsString(), QStringLiteral("4100E700E3006F00"));

    // limpar clears both the Unicode mark and the field list, so one builder can be reused.
    montador.limpar();
    EXPECT_FALSE(montador.unicode());
    EXPECT_TRUE(montador.vazio());
}

} // namespace
