/*
 * Checks the exact decimal weight arithmetic: comparison, sum, difference, rounding,
 * multiplication, the text the panel shows and reading a weight back from text. Each case builds
 * its weights from plain text through P, so every expected value is exact and never a double.
 */
#include "Pesos.h"
#include "station/rules/PesoOperacoes.h"

#include <gtest/gtest.h>

namespace {

struct CasoConta {
    const char *a;
    const char *b;
    int comparacao;
    const char *soma;
    const char *diferenca;
};

class ContaDePesos : public ::testing::TestWithParam<CasoConta> {};

TEST_P(ContaDePesos, exata)
{
    const CasoConta &c = GetParam();
    EXPECT_EQ(comparaPeso(P(c.a), P(c.b)), c.comparacao);
    // Swapping the operands must negate the result, so a row with 0 also proves that equal values
    // compare equal from both sides.
    EXPECT_EQ(comparaPeso(P(c.b), P(c.a)), -c.comparacao);
    EXPECT_EQ(somaPeso(P(c.a), P(c.b)), P(c.soma));
    // The difference is a minus b: the row "-2", "-10" gives -2 - (-10) = 8.
    EXPECT_EQ(diferencaPeso(P(c.a), P(c.b)), P(c.diferenca));
}

// "12.340" against "12.3450" compares as 0 and sums to 24.69, so trailing zeros never change a
// value. The last two rows show that a sum or difference needing more than 18 significant digits
// comes back rounded to 18 of them.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ContaDePesos,
    ::testing::Values(
        // 12.34 - 3.3 in doubles is 9.040000000000001.
        CasoConta{"12.340", "3.3", 1, "15.64", "9.04"},
        CasoConta{"0.1", "0.2", -1, "0.3", "-0.1"},
        CasoConta{"12.345", "12.3450", 0, "24.69", "0"},
        CasoConta{"-0.5", "0", -1, "-0.5", "-0.5"},
        CasoConta{"-2", "-10", 1, "-12", "8"},
        CasoConta{"1000", "0.001", 1, "1000.001", "999.999"},
        CasoConta{"99.99", "100", -1, "199.99", "-0.01"},
        // Far apart: the exact sum needs more than 18 digits, rounded to 18.
        CasoConta{"1", "1e-30", 1, "1", "1"},
        CasoConta{"123456789012345678", "0.5", 1, "123456789012345678", "123456789012345678"}));

struct CasoTexto {
    const char *peso;
    int inteiros;
    int casas;
    const char *texto;
};

class TextoDoPeso : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDoPeso, comoOPainelEscreve)
{
    const CasoTexto &c = GetParam();
    // The integer part is zero-padded to inteiros digits after any minus sign, and the value is
    // rounded to casas places. A half goes away from zero ("12.3405" gives "12.341" and "-12.3405"
    // gives "-12.341"). A negative value that rounds to zero loses its sign ("-0.0004" gives
    // "0.000").
    EXPECT_EQ(formataPeso(P(c.peso), c.inteiros, c.casas), QString::fromLatin1(c.texto));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, TextoDoPeso,
    ::testing::Values(CasoTexto{"5.6", 1, 3, "5.600"}, CasoTexto{"0", 1, 3, "0.000"},
                      CasoTexto{"12.3405", 1, 3, "12.341"}, CasoTexto{"-12.3405", 1, 3, "-12.341"},
                      CasoTexto{"-0.0004", 1, 3, "0.000"}, CasoTexto{"9.04", 4, 3, "0009.040"},
                      CasoTexto{"-3.6", 4, 3, "-0003.600"}, CasoTexto{"12345.6789", 1, 3, "12345.679"},
                      CasoTexto{"1250", 1, 0, "1250"}, CasoTexto{"0.9995", 1, 3, "1.000"}));

TEST(ArredondaPeso, meioParaParOuParaCima)
{
    // With MeioParaPar a half goes to the even digit: 12.345 gives 12.34 (4 is even) and 12.355
    // gives 12.36.
    EXPECT_EQ(arredondaPeso(P("12.345"), 2, Arredondamento::MeioParaPar), P("12.34"));
    EXPECT_EQ(arredondaPeso(P("12.355"), 2, Arredondamento::MeioParaPar), P("12.36"));
    EXPECT_EQ(arredondaPeso(P("12.345"), 2, Arredondamento::MeioParaCima), P("12.35"));
    // With MeioParaCima a half goes away from zero, so a negative value rounds down: -12.345 gives
    // -12.35.
    EXPECT_EQ(arredondaPeso(P("-12.345"), 2, Arredondamento::MeioParaCima), P("-12.35"));
    // A value far below the last kept place rounds to exactly zero rather than failing.
    EXPECT_EQ(arredondaPeso(P("1e-25"), 3, Arredondamento::MeioParaCima), P("0"));
}

TEST(MultiplicaPeso, varasVezesTara)
{
    EXPECT_EQ(multiplicaPeso(P("0.8"), 3), P("2.4"));
    // A count of zero yields zero whatever the unit weight.
    EXPECT_EQ(multiplicaPeso(P("0.1"), 0), P("0"));
}

TEST(PesoDoTexto, rotuloEVirgula)
{
    // Both '.' and ',' are read as the decimal separator and a single leading minus is kept. A
    // doubled sign or empty text gives a result that tests false, so it carries no weight.
    EXPECT_EQ(pesoDoTexto(u"-5.600"), P("-5.6"));
    EXPECT_EQ(pesoDoTexto(u"3,6"), P("3.6"));
    EXPECT_FALSE(pesoDoTexto(u"--3.600"));
    EXPECT_FALSE(pesoDoTexto(u""));
}

} // namespace
