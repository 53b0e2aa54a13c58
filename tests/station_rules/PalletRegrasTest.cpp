// The pallet rules on exact thousandths: a tendal pallet's weight shared
// among its boxes, and the boxes a weight taken from grouped lots consumes.
#include "Pesos.h"
#include "station/rules/ConsumoPalletAgrupado.h"
#include "station/rules/PesoOperacoes.h"
#include "station/rules/RateioPalletTendal.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Each text is parsed with PesoDecimal::fromText and dereferenced, so every text in the tables
// must parse.
QList<PesoDecimal> pesos(const QStringList &textos)
{
    QList<PesoDecimal> r;
    for (const QString &t : textos)
        r << *PesoDecimal::fromText(t);
    return r;
}

// Joins the formatted weights with '|', so a whole share list compares as one string.
QString texto(const QList<PesoDecimal> &ps)
{
    QStringList r;
    for (const PesoDecimal &p : ps)
        r << formataPeso(p);
    return r.join(QLatin1Char('|'));
}

// ---------------------------------------------------------------- tendal share

TEST(RateioPalletTendal, SharesAddUpToTheReadingHalvesToEven)
{
    struct Caso {
        QStringList caixas;
        const char *peso;
        const char *partes;
    };
    // Each row gives box weights, pallet reading and expected shares. The last box takes what
    // keeps the sum exact, the others round half to even: 2.002 over boxes 1 and 3 gives 0.5005,
    // kept at 0.500, leaving 1.502.
    const Caso casos[] = {
        {{"10", "10", "10"}, "31.000", "10.333|10.333|10.334"},
        {{"1", "3"}, "2.002", "0.500|1.502"},          // 0.5005 to even
        {{"3", "1"}, "2.006", "1.504|0.502"},          // 1.5045 to even
        {{"1", "1"}, "0.003", "0.002|0.001"},          // 0.0015 to even (up)
        {{"20.000"}, "19.870", "19.870"},              // one box takes all
        {{"0", "10"}, "9.000", "0.000|9.000"},         // a box of nothing shares nothing
        {{"60.120", "59.880", "61.005"}, "180.500", "59.952|59.713|60.835"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.peso);
        const RateioPalletTendal r(pesos(c.caixas), P(c.peso));
        ASSERT_TRUE(r.valido());
        EXPECT_EQ(texto(r.partes()), QString::fromLatin1(c.partes));
        // The shares must add back to the reading exactly, with no thousandth lost or gained.
        PesoDecimal soma;
        for (const PesoDecimal &p : r.partes())
            soma = somaPeso(soma, p);
        EXPECT_EQ(soma, P(c.peso));
    }
}

TEST(RateioPalletTendal, BoxesOfNothingAreRefused)
{
    // Boxes that are all zero and an empty box list both make the share invalid with no parts.
    for (const QStringList &caixas : {QStringList{"0", "0.000"}, QStringList{}}) {
        const RateioPalletTendal r(pesos(caixas), P("31.000"));
        EXPECT_FALSE(r.valido());
        EXPECT_TRUE(r.partes().isEmpty());
    }
}

// ---------------------------------------------------------------- grouped walk

using Caixa = ConsumoPalletAgrupado::Caixa;
using R = ConsumoPalletAgrupado::Resultado;

// The demo's contra file: 501 and 502 on pallet 6, 503 on pallet 7.
const QList<Caixa> kDemo = {
    {501, P("10.000"), 6, P("20.000")},
    {502, P("10.000"), 6, P("20.000")},
    {503, P("10.000"), 7, P("10.000")},
};

TEST(ConsumoPalletAgrupado, WalkOfTheDemoBoxes)
{
    struct Caso {
        const char *peso;
        R resultado;
        // Index of the box taken whole, or -1 when none is.
        int inteira;
        const char *lotes;
        QList<qint64> pallets;
        const char *resto;
    };
    // Against a total of 30: 10 takes the first box whole; 20 uses 501 and 502 and exhausts pallet
    // 6; 25 reaches into 503, exhausting pallet 7 too, with 5 left; 0.001 takes part of 501,
    // leaving 9.999. More than the total, zero or a negative weight is refused with no lots
    // listed.
    const Caso casos[] = {
        {"10", R::CaixaInteira, 0, "", {}, "0"},
        {"20", R::Agrupado, -1, "501,502", {6}, "0"},
        {"25", R::Agrupado, -1, "501,502,503", {6, 7}, "5"},
        {"30", R::Agrupado, -1, "501,502,503", {6, 7}, "0"},
        {"0.001", R::Agrupado, -1, "501", {}, "9.999"},
        {"30.001", R::PesoAcimaDoTotal, -1, "", {}, "0"},
        {"0", R::PesoNaoPositivo, -1, "", {}, "0"},
        {"-1", R::PesoNaoPositivo, -1, "", {}, "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.peso);
        const ConsumoPalletAgrupado w(kDemo, P("30"), P(c.peso));
        EXPECT_EQ(w.resultado(), c.resultado);
        EXPECT_EQ(w.caixaInteira(), c.inteira);
        EXPECT_EQ(w.listaLotes(), QString::fromLatin1(c.lotes));
        EXPECT_EQ(w.palletsEsgotados(), c.pallets);
        EXPECT_EQ(w.resto(), P(c.resto));
    }
}

// A box of exactly the weight is taken whole wherever it stands; boxes on no
// pallet use up no pallet.
TEST(ConsumoPalletAgrupado, ExactBoxAnywhereAndBoxesWithoutPallet)
{
    const QList<Caixa> caixas = {
        {11, P("4.000"), 0, P("9.500")},
        {12, P("5.500"), 0, P("9.500")},
    };
    // 5.5 matches box 12, index 1, although it is second and on no pallet.
    const ConsumoPalletAgrupado inteira(caixas, P("9.5"), P("5.5"));
    EXPECT_EQ(inteira.resultado(), R::CaixaInteira);
    EXPECT_EQ(inteira.caixaInteira(), 1);

    // Taking the full 9.5 consumes both boxes but, with pallet 0, exhausts no pallet and leaves
    // nothing.
    const ConsumoPalletAgrupado tudo(caixas, P("9.5"), P("9.5"));
    EXPECT_EQ(tudo.resultado(), R::Agrupado);
    EXPECT_EQ(tudo.listaLotes(), QStringLiteral("11,12"));
    EXPECT_TRUE(tudo.palletsEsgotados().isEmpty());
    EXPECT_EQ(tudo.resto(), P("0"));
}

} // namespace
