/*
 * Table-driven checks of the text helpers: literal replacement, hex to text, ASCII-only upper case
 * and the two SQL guards. They also check the station name, which comes from the ClientName
 * environment variable or falls back to the computer name.
 */
#include "QtPrinters.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QSysInfo>

namespace {

TEST(SubstituiTexto, Cases)
{
    struct Case { QString texto, velho, novo, esperado; };
    const QList<Case> cases{
        {"aaa", "aa", "b", "ba"},             // no overlapping second match
        {"abcabc", "b", "bb", "abbcabbc"},    // inserted text is not scanned again
        {"abc", "", "x", "abc"},              // empty old text finds nothing
        {"ABC", "b", "x", "ABC"},             // case-sensitive
        {"", "a", "b", ""},
        {"1,234,5", ",", ".", "1.234.5"},
        {"STX 12.5 ETX", "STX ", "", "12.5 ETX"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SubstituiTexto(c.texto, c.velho, c.novo), c.esperado) << c.texto.toStdString();
}

TEST(HexParaTexto, Cases)
{
    struct Case { QByteArray hex; QString esperado; };
    // Each four hex digits are one UTF-16 unit with the low byte first, so "4100" is U+0041, "A",
    // and "ac20" is U+20AC. The result has one character per whole pair of bytes, so a trailing
    // odd byte or digit drops out.
    const QList<Case> cases{
        {"41004200", QStringLiteral("AB")},
        {"410041", QStringLiteral("A")},           // three bytes: the odd byte is ignored
        {"4100420", QStringLiteral("A")},          // odd digit ignored, then three bytes
        {"410", QString()},                        // fewer than four digits
        {"", QString()},
        {"e900", QStringLiteral("é")},             // either case of digits
        {"E900ac20", QStringLiteral("é€")},
        {"4100zz004200", QString(QStringLiteral("A")) + QChar(0) + QChar(0)}, // stops at a bad pair, rest zero
    };
    for (const Case &c : cases)
        EXPECT_EQ(HexParaTexto(c.hex), c.esperado) << c.hex.toStdString();
}

TEST(UpperCaseAscii, OnlyLettersAtoZ)
{
    // Only a to z change; accented letters such as ç, ã and í are left as they are.
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("ação Frigorífico z1")), QStringLiteral("AçãO FRIGORíFICO Z1"));
}

TEST(IsSqlIdentifier, Cases)
{
    // Good names have one to three dot-separated parts made of letters, digits, _, $ or #, not
    // starting with a digit. Quotes, blanks, empty parts, a fourth part and comment openers are
    // refused.
    for (const char *good : {"A", "orvex.config_orvex", "ORVEX_PCP.SQ_X$1", "a.b.c", "_x#"})
        EXPECT_TRUE(IsSqlIdentifier(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "1a", "a b", "a.b.c.d", "a;", "a.", ".a", "\"A\"", "a--", "a/*"})
        EXPECT_FALSE(IsSqlIdentifier(QString::fromLatin1(bad))) << bad;
}

TEST(IsSqlFragment, RefusesOnlySeparatorsAndComments)
{
    for (const char *good : {"nvl(utiliza_rendimento,0)", "UPPER(A.DESCRICAO)", "a / b", "x - 1", "a*/"})
        EXPECT_TRUE(IsSqlFragment(QString::fromLatin1(good))) << good;
    // Even inside a quoted text: the guard does not parse.
    for (const char *bad : {"a;", "a -- b", "a /* b", "x--", "'a;b'"})
        EXPECT_FALSE(IsSqlFragment(QString::fromLatin1(bad))) << bad;
}

class NomeEstacaoTest : public ::testing::Test
{
protected:
    // m_had is kept apart from m_saved because qgetenv gives an empty array both when the variable
    // is unset and when it is set empty, and TearDown must restore whichever it was.
    void SetUp() override { m_saved = qgetenv("ClientName"); m_had = qEnvironmentVariableIsSet("ClientName"); }
    void TearDown() override
    {
        if (m_had)
            qputenv("ClientName", m_saved);
        else
            qunsetenv("ClientName");
    }
    QByteArray m_saved;
    bool m_had = false;
};

TEST_F(NomeEstacaoTest, ClientNameOrTheComputerName)
{
    // The fallback: the host name cut to 15 characters and upper-cased in ASCII.
    const QString computer = UpperCaseAscii(QSysInfo::machineHostName().left(15));
    struct Case { const char *value; QString esperado; };
    const QList<Case> cases{
        {"balan1", QStringLiteral("BALAN1")},
        {"  desossa02  ", QStringLiteral("DESOSSA02")},
        {"abc", computer},              // shorter than four characters
        {"  abc  ", computer},          // trimmed, still three
        {"Console", computer},
        {"MS Sans Serif", computer},
        {"esta?cao", computer},
        {"", computer},
    };
    for (const Case &c : cases) {
        qputenv("ClientName", c.value);
        EXPECT_EQ(NomeEstacao(), c.esperado) << c.value;
    }
    // A value ending in ÿ, written in the local 8-bit encoding, also falls back to the computer
    // name.
    qputenv("ClientName", QString(QStringLiteral("abcd") + QChar(0xFF)).toLocal8Bit());
    EXPECT_EQ(NomeEstacao(), computer);
    qunsetenv("ClientName");
    EXPECT_EQ(NomeEstacao(), computer);
    EXPECT_LE(NomeEstacao().size(), 15);
}

} // namespace
