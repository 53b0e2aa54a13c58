#include "devices/U_RotinaBalanca.h"

#include <gtest/gtest.h>

namespace {

struct Leitura {
    const char *texto;
    bool valido;
    // Expected mantissa after trailing zeros are removed, e.g. 12345 for "012.3450".
    long long mantissa;
    // Expected power of ten, so the value is mantissa × 10^expoente, e.g. -3 for "12.345".
    int expoente;
};

class PesoDecimalLeitura : public ::testing::TestWithParam<Leitura> {};

TEST_P(PesoDecimalLeitura, leTextoExato)
{
    const Leitura &c = GetParam();
    const std::optional<PesoDecimal> p = PesoDecimal::fromText(QString::fromLatin1(c.texto));
    ASSERT_EQ(p.has_value(), c.valido) << c.texto;
    if (c.valido) {
        EXPECT_EQ(p->mantissa(), c.mantissa) << c.texto;
        EXPECT_EQ(p->expoente(), c.expoente) << c.texto;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textos, PesoDecimalLeitura,
    ::testing::Values(
        Leitura{"12.345", true, 12345, -3},
        Leitura{"012.3450", true, 12345, -3},
        Leitura{"  1250  ", true, 125, 1},
        Leitura{"0", true, 0, 0},
        Leitura{"-0.000", true, 0, 0},
        Leitura{"000000", true, 0, 0},
        Leitura{"-1.25", true, -125, -2},
        Leitura{"+7", true, 7, 0},
        Leitura{"5.", true, 5, 0},
        Leitura{".5", true, 5, -1},
        Leitura{"1E3", true, 1, 3},
        Leitura{"1.5e-2", true, 15, -3},
        Leitura{"0.000000000000000000000000000001", true, 1, -30},
        Leitura{"100000000000000000000000000000", true, 1, 29},
        Leitura{"123456789012345678", true, 123456789012345678LL, 0},
        Leitura{"1234567890123456789", false, 0, 0}, // 19 significant digits
        Leitura{"", false, 0, 0},
        Leitura{"   ", false, 0, 0},
        Leitura{".", false, 0, 0},
        Leitura{"-", false, 0, 0},
        Leitura{"1 2", false, 0, 0},
        Leitura{"1,5", false, 0, 0},
        Leitura{"1.2.3", false, 0, 0},
        Leitura{"--1", false, 0, 0},
        Leitura{"1e", false, 0, 0},
        Leitura{"1e+", false, 0, 0},
        Leitura{"1e9999999", false, 0, 0},
        Leitura{"12kg", false, 0, 0},
        Leitura{"\t12", false, 0, 0}));

TEST(PesoDecimal, igualdadeEhExataEConversoesBatem)
{
    const PesoDecimal a = *PesoDecimal::fromText(u"12.345");
    // 12345 shifted by -3 equals the parsed "12.345", so equality compares value, not how it was
    // built.
    const PesoDecimal b = PesoDecimal(12345).deslocado(-3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, *PesoDecimal::fromText(u"12.3451"));
    // The nearest double, the same one the literal gives.
    EXPECT_EQ(a.toDouble(), 12.345);
    EXPECT_EQ(PesoDecimal::fromText(u"0.1")->toDouble(), 0.1);
    EXPECT_EQ(a.toString(), QStringLiteral("12.345"));
    EXPECT_EQ(PesoDecimal::fromText(u"-0.05")->toString(), QStringLiteral("-0.05"));
    EXPECT_EQ(PesoDecimal(1250).toString(), QStringLiteral("1250"));
    // A large negative exponent prints in E notation rather than as 500 zeros.
    EXPECT_EQ(PesoDecimal(1).deslocado(-500).toString(), QStringLiteral("1E-500"));
    EXPECT_EQ(PesoDecimal().toString(), QStringLiteral("0"));
}

} // namespace
