// The one literal helper: what it writes, and that the stand-in reads it
// back as the same value.
#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/SqlLiteral.h"
#include "session/TField.h"
#include "session/TQuery.h"

#include <QDate>
#include <QDateTime>
#include <limits>

namespace {

// One value and the exact SQL text SqlLiteral must write for it; the same list drives the
// read-back test on the server.
struct LiteralCase {
    QVariant value;
    const char *literal;
};

// The cases cover quote doubling, text that would look like parameters, comments or statement
// ends, negatives in parentheses, 64-bit integer limits, doubles in plain decimals with no
// exponent, booleans as 1 and 0, and timestamps that show milliseconds only when they are nonzero.
QList<LiteralCase> literalCases()
{
    return {
        {QStringLiteral("Paleta"), "'Paleta'"},
        {QStringLiteral("CORTE D'AGUA"), "'CORTE D''AGUA'"},
        {QStringLiteral("''"), "''''''"},
        {QStringLiteral("a:b a::b :B"), "'a:b a::b :B'"},
        {QStringLiteral("x -- y /* z */ ; w"), "'x -- y /* z */ ; w'"},
        {QStringLiteral("C:\\Work\\Erro.wav"), "'C:\\Work\\Erro.wav'"},
        {QStringLiteral("ação \"Frigorífico\""), "'ação \"Frigorífico\"'"},
        {42, "42"},
        {-5, "(-5)"},
        {qint64(1000000000001), "1000000000001"},
        {std::numeric_limits<qint64>::min(), "(-9223372036854775808)"},
        {quint64(18446744073709551615ull), "18446744073709551615"},
        {0.1, "0.1"},
        {-12.345, "(-12.345)"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {0.1f, "0.1"},
        {true, "1"},
        {false, "0"},
        {QDate(2024, 3, 4), "DATE '2024-03-04'"},
        {QDateTime(QDate(2024, 3, 4), QTime(6, 0)), "TIMESTAMP '2024-03-04 06:00:00'"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 125)), "TIMESTAMP '2024-12-31 23:59:58.125'"},
    };
}

} // namespace

TEST(SqlLiteral, WritesEachKindOfValue)
{
    for (const LiteralCase &c : literalCases())
        EXPECT_EQ(SqlLiteral(c.value), QString::fromUtf8(c.literal)) << c.literal;
}

// A null variant, a typed null int, a null QString and an empty string all give NULL.
TEST(SqlLiteral, NullAndEmptyTextAreNull)
{
    for (const QVariant &v : {QVariant(), QVariant(QMetaType::fromType<int>()), QVariant(QString()),
                              QVariant(QStringLiteral(""))})
        EXPECT_EQ(SqlLiteral(v), QStringLiteral("NULL")) << v.typeName();
}

// Values with no literal form throw EDatabaseError: NaN and infinities, impossible dates such as
// 30 February, byte arrays, bare times, lists, and text holding a NUL character.
TEST(SqlLiteral, ValuesWithoutALiteralAreRefused)
{
    const QVariant refused[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<float>::infinity(),
        QVariant(QDate(2024, 2, 30)),
        QVariant(QDateTime(QDate(2024, 2, 30), QTime(1, 0))),
        QVariant(QByteArray("\x01\x02")),
        QVariant(QTime(10, 0)),
        QVariant(QVariantList{1, 2}),
        QVariant(QStringLiteral("a") + QChar(0) + QStringLiteral("b")),
    };
    for (const QVariant &v : refused)
        EXPECT_THROW(SqlLiteral(v), EDatabaseError) << v.typeName() << " " << v.toString().toStdString();
}

class SqlLiteralOnStandIn : public DataBaseFixture {};

TEST_F(SqlLiteralOnStandIn, TheServerReadsBackTheSameValue)
{
    for (const LiteralCase &c : literalCases()) {
        // The value's type decides how it is selected and compared. Text and dates are selected as
        // they are. Numbers are cast to VARCHAR, so the server's own spelling must equal the
        // literal without its parentheses, for example "(-5)" reads back as "-5".
        const int type = c.value.metaType().id();
        const bool text = type == QMetaType::QString;
        const bool date = type == QMetaType::QDate || type == QMetaType::QDateTime;
        TQuery q;
        // Numbers come back as the server writes them, exactly.
        q.SQL.Add(text || date ? QStringLiteral("SELECT ") + SqlLiteral(c.value) + QStringLiteral(" V FROM DUAL")
                               : QStringLiteral("SELECT CAST(") + SqlLiteral(c.value)
                                     + QStringLiteral(" AS VARCHAR(400)) V FROM DUAL"));
        q.Open();
        const TField &v = q.FieldByName("V");
        // Dates compare through TValueConvert::toDateTime, so DATE and TIMESTAMP literals are
        // checked the same way.
        if (text)
            EXPECT_EQ(v.AsString(), c.value.toString()) << c.literal;
        else if (date)
            EXPECT_EQ(v.AsDateTime(), TValueConvert::toDateTime(c.value)) << c.literal;
        else
            EXPECT_EQ(v.AsString(), QString::fromLatin1(c.literal).remove(u'(').remove(u')')) << c.literal;
    }
}

// Without parentheses, "10 -" followed by -5 would read "10 --5" and start a line comment; with
// them the server computes 10 - (-5) = 15. The IN lists then use quoted and negative literals on
// three seeded rows, two of which match.
TEST_F(SqlLiteralOnStandIn, ANegativeNumberNeverStartsAComment)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT 10 -") + SqlLiteral(-5) + QStringLiteral(" V FROM DUAL"));
    q.Open();
    EXPECT_EQ(q.FieldByName("V").AsInteger(), 15);

    db().exec("INSERT INTO orvex_pcp.teste_caixa (id_caixa, descricao) VALUES (1, 'D''AGUA'), (2, 'Paleta'), (3, 'x')");
    TQuery in;
    in.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ORVEX_PCP.TESTE_CAIXA WHERE DESCRICAO IN (")
               + SqlLiteral(QStringLiteral("D'AGUA")) + QStringLiteral(", ") + SqlLiteral(QStringLiteral("Paleta"))
               + QStringLiteral(") AND ID_CAIXA NOT IN (") + SqlLiteral(-1) + QStringLiteral(")"));
    in.Open();
    EXPECT_EQ(in.FieldByName("N").AsInteger(), 2);
}
