/*
 * Tests the label generator against a real database. Each case writes a layout through
 * LayoutFixture::layout: a base statement plus records and fields. GeradorLayoutEtiqueta then runs
 * it with :ID bound and returns the label bytes. The checks cover the wrapping SELECT left in
 * Q_SQL and how each field prints: numbers, dates, constants, nulls and booleans. They also cover
 * one output block per result row and quoted column names. Every failure must throw
 * EDatabaseError, produce no bytes, leave Q_SQL closed and leave the shared builder empty.
 */
#include "LayoutFixture.h"

#include "labels/GeradorLayoutEtiqueta.h"
#include "session/EDatabaseError.h"
#include "session/TQuery.h"

using orvex::labels::GeradorLayoutEtiqueta;
using orvex::labels::MontadorSqlLayout;

namespace {

// Base statement for most layouts; :ID picks one row of the fixture's data table, so gerar(id, n)
// prints row n.
const QString kBase = QStringLiteral(
    "SELECT LOTE, PESO, QUANTIDADE, DATA_PRODUCAO, ATIVO\n"
    "  FROM ORVEX_PCP.TESTE_ETIQUETA\n"
    " WHERE ID = :ID");

} // namespace

class GeradorLayoutEtiquetaTest : public LayoutFixture {
protected:
    // The names show up in error texts, as in "Q_SQL: Field ... not found" below.
    GeradorLayoutEtiquetaTest() { m_sql.Name = QStringLiteral("Q_SQL"); m_campos.Name = QStringLiteral("Q_Campos"); }

    // A new generator is built on every call over the same two queries and builder. The callback
    // sets ID on the query it receives, so a base without :ID fails inside ParamByName.
    QByteArray gerar(int layout, const QVariant &id)
    {
        GeradorLayoutEtiqueta gerador(m_sql, m_campos, m_tempSql);
        return gerador.gerar(layout, [&](TQuery &q) { q.ParamByName(QStringLiteral("ID")).setValue(id); });
    }

    TQuery m_sql;
    TQuery m_campos;
    // Shared across calls; every test expects it empty again after gerar, whether gerar returned
    // or threw.
    MontadorSqlLayout m_tempSql;
};

TEST_F(GeradorLayoutEtiquetaTest, FixedRecordRunsTheStatementAsWritten)
{
    // Fixed record 1: "ABC" padded to 5 gives "ABC  ", and LOTE of row 1 ('L123') padded to 6
    // gives "L123  ". The trailing blanks of the line are cut, leaving "ABC  L123" plus CR LF.
    const int id = layout(kBase, {{1, 1, "C", "ABC", nullptr, 5}, {1, 1, "V", "LOTE", nullptr, 6}});
    EXPECT_EQ(gerar(id, 1), QByteArray("ABC  L123\r\n"));
    // Both items carry alias X1 because they belong to record 1; the base is kept verbatim as a
    // subquery.
    EXPECT_EQ(m_sql.SQL.Text(), "SELECT RPAD('ABC', 5) AS X1, RPAD(\"LOTE\", 6) AS X1   FROM (" + kBase + ")");
    EXPECT_TRUE(m_tempSql.vazio());
    EXPECT_FALSE(m_sql.Active());
}

TEST_F(GeradorLayoutEtiquetaTest, PrintsWhatTheLayoutSays)
{
    struct Caso {
        const char *nome;
        QList<Campo> campos;
        int linha;             // row of the data table
        QByteArray bytes;
    };
    // In "number after ^FD", the sign position of TO_CHAR survives as a space inside a free line,
    // while "number alone" loses it to line trimming. A NULL date padded to 4 prints nothing,
    // giving "<>". ATIVO yields no item. Record 1 prints before record 2 whatever the list order.
    // An empty field list still prints one line.
    const Caso casos[] = {
        {"number in a fixed record", {{1, 1, "V", "PESO", "9999D99", 10}, {1, 1, "C", "|", nullptr, 1}}, 1,
         "1234,50   |\r\n"},
        {"number after ^FD", {{1, 0, "C", "^FD"}, {1, 0, "V", "PESO", "9999D99"}, {1, 0, "C", "^FS"}}, 1,
         "^FD 1234,50^FS\r\n"},
        {"number alone", {{1, 0, "V", "PESO", "9999D99"}}, 1, "1234,50\r\n"},
        {"negative number", {{1, 0, "V", "PESO", "9999D99"}}, 2, "-1234,50\r\n"},
        {"groups", {{1, 0, "V", "PESO", "FM9G999G990D000"}}, 3, "1.234.567,891\r\n"},
        {"integer column", {{1, 0, "V", "QUANTIDADE", "FM000"}}, 1, "007\r\n"},
        {"date in a fixed record",
         {{1, 1, "V", "DATA_PRODUCAO", "DD/MM/YYYY HH24:MI", 18}, {1, 1, "C", "X", nullptr, 1},
          {2, 1, "V", "DATA_PRODUCAO", "DD/MM/YYYY HH24:MI", 18}},
         2, "31/12/2026 23:59  X\r\n31/12/2026 23:59\r\n"},
        {"date cut to its width", {{1, 1, "V", "DATA_PRODUCAO", "DD/MM/YYYY HH24:MI", 10}}, 1, "04/03/2026\r\n"},
        {"constants", {{1, 0, "C", "O'BRIEN"}, {2, 0, "C", "^FO640,20^XGR:LOGO.GRF,1,1^FS"}, {3, 0, "C", "A::B"},
                       {4, 0, "C", "-- :ID /*"}}, 1,
         "O'BRIEN\r\n^FO640,20^XGR:LOGO.GRF,1,1^FS\r\nA::B\r\n-- :ID /*\r\n"},
        {"code page", {{1, 0, "C", "^FDJOSÉ^FS"}}, 1, "^FDJOS\xc9^FS\r\n"},
        {"boolean column", {{1, 0, "C", "A"}, {1, 0, "V", "ATIVO"}, {1, 0, "C", "B"}}, 1, "AB\r\n"},
        {"null value in a fixed record", {{1, 1, "C", "<", nullptr, 1}, {1, 1, "V", "DATA_PRODUCAO", "DD", 4},
                                          {1, 1, "C", ">", nullptr, 1}}, 3, "<>\r\n"},
        {"records in order", {{2, 0, "C", "^XZ"}, {1, 0, "C", "^XA"}, {1, 0, "V", "LOTE"}}, 4, "^XAL4\r\n^XZ\r\n"},
        {"no fields", {}, 1, "\r\n"},
    };
    // Every case writes a layout of its own, with a new id.
    for (const Caso &c : casos) {
        const int id = layout(kBase, c.campos);
        EXPECT_EQ(gerar(id, c.linha), c.bytes) << c.nome;
    }
}

TEST_F(GeradorLayoutEtiquetaTest, EveryRowOnceAndNoRowNothing)
{
    // Returns rows 1 up to :ID in order, so :ID 2 gives two rows and :ID 0 gives none.
    const QString todas = QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ETIQUETA WHERE ID <= :ID ORDER BY ID");
    const int comCampos = layout(todas, {{1, 0, "C", "^XA"}, {1, 0, "V", "LOTE"}, {2, 0, "C", "^XZ"}});
    // The whole layout repeats once per row, with its records in order inside each repetition.
    EXPECT_EQ(gerar(comCampos, 2), QByteArray("^XAL123\r\n^XZ\r\n^XAL2\r\n^XZ\r\n"));
    // No row gives no bytes at all, not even a line end.
    EXPECT_EQ(gerar(comCampos, 0), QByteArray());
    const int semCampos = layout(todas, {});
    // A layout without fields still yields one empty CR LF line per row.
    EXPECT_EQ(gerar(semCampos, 2), QByteArray("\r\n\r\n"));
    EXPECT_EQ(gerar(semCampos, 0), QByteArray());
}

TEST_F(GeradorLayoutEtiquetaTest, ColumnNamesAreIdentifiers)
{
    // A column whose name holds a double quote is read as that column.
    const int aspas = layout(QStringLiteral("SELECT LOTE \"LO\"\"TE\" FROM ORVEX_PCP.TESTE_ETIQUETA WHERE ID = :ID"),
                             {{1, 0, "V", "LO\"TE"}});
    // Row 1's LOTE comes back through the quoted alias.
    EXPECT_EQ(gerar(aspas, 1), QByteArray("L123\r\n"));
}

TEST_F(GeradorLayoutEtiquetaTest, FailuresProduceNothing)
{
    struct Caso {
        const char *nome;
        QVariant sql;
        QList<Campo> campos;
        QString mensagem;
    };
    // A null QString, so the layout's sql column is stored as NULL.
    const QVariant semSql(QMetaType::fromType<QString>());
    // Field names come from the fixture ("CAMPO n" by overall field order), so the width error
    // names "CAMPO 2".
    const Caso casos[] = {
        {"unknown column", kBase, {{1, 0, "V", "LO\"TE"}}, QStringLiteral("Q_SQL: Field 'LO\"TE' not found")},
        {"fixed field without width", kBase, {{1, 0, "C", "A"}, {2, 1, "V", "LOTE"}},
         QStringLiteral("Layout %1, campo \"CAMPO 2\": TAMANHO não informado.")},
        {"base without the parameter", QStringLiteral("SELECT LOTE FROM ORVEX_PCP.TESTE_ETIQUETA"), {{1, 0, "C", "A"}},
         QStringLiteral("Parameter 'ID' not found")},
        {"empty base", semSql, {{1, 0, "C", "A"}}, QStringLiteral("Layout %1: SQL não informado.")},
        {"blank base", QStringLiteral(" \n "), {}, QStringLiteral("Layout %1: SQL não informado.")},
        {"base that does not run", QStringLiteral("SELECT NAO_EXISTE FROM ORVEX_PCP.TESTE_ETIQUETA WHERE ID = :ID"),
         {}, QString()},
    };
    for (const Caso &c : casos) {
        const int id = layout(c.sql, c.campos);
        // Layout ids change from case to case, so "%1" is filled with the id just written.
        const QString mensagem = c.mensagem.contains(QLatin1String("%1")) ? c.mensagem.arg(id) : c.mensagem;
        // The sentinel stays unchanged only if gerar never returned.
        QByteArray bytes = "nada";
        try {
            bytes = gerar(id, 1);
            ADD_FAILURE() << c.nome;
        } catch (const EDatabaseError &e) {
            // An empty expected text means the error comes from the server; only the missing
            // column's name is checked, ignoring case.
            if (!mensagem.isEmpty())
                EXPECT_EQ(e.message(), mensagem) << c.nome;
            else
                EXPECT_TRUE(e.message().contains(QLatin1String("nao_existe"), Qt::CaseInsensitive))
                    << c.nome << e.message().toStdString();
        }
        EXPECT_EQ(bytes, QByteArray("nada")) << c.nome;
        EXPECT_FALSE(m_sql.Active()) << c.nome;
        EXPECT_TRUE(m_tempSql.vazio()) << c.nome;
    }
}
