/*
 * Checks the tare rules. TaraTotal adds trolley, hook rack, container and balancim; it gives the
 * total, the total without the container, the net weight, and a negative panel label that reads
 * back to the same tare. TaraRecipiente works out sticks times the stick tare plus the container,
 * and it also tells whether the trolley and hook rack are zeroed. TaraGancheira picks the
 * hook-rack tare on F8 and when a box is checked, and turns a stored piece count into at least
 * one.
 */
#include "Pesos.h"
#include "station/rules/TaraGancheira.h"
#include "station/rules/TaraRecipiente.h"
#include "station/rules/TaraTotal.h"

#include <gtest/gtest.h>

namespace {

struct CasoTara {
    const char *nome;
    // The whole TaraTotal is held in the row, and the test calls only its const members.
    TaraTotal tara;
    const char *total;
    const char *semRecipiente;
    const char *rotulo;
};

class TotalDaTara : public ::testing::TestWithParam<CasoTara> {};

TEST_P(TotalDaTara, somaEPainel)
{
    const CasoTara &c = GetParam();
    EXPECT_EQ(c.tara.total(), P(c.total));
    // Only the container is left out: in "recipienteEBalancim" the total is 4.4 and the value
    // without the container is 0.8, the balancim.
    EXPECT_EQ(c.tara.semRecipiente(), P(c.semRecipiente));
    EXPECT_EQ(c.tara.rotulo(), QString::fromLatin1(c.rotulo));
    // The panel's text gives the tare back.
    EXPECT_EQ(TaraTotal::doRotulo(c.tara.rotulo()), c.tara.total());
}

// The four values are passed in the order trolley, hook rack, container, balancim, which is the
// order the braces hand to TaraTotal.
TaraTotal tara(const char *carretilha, const char *gancheira, const char *recipiente, const char *balancim)
{
    return {P(carretilha), P(gancheira), P(recipiente), P(balancim)};
}

// The minus sign is always written, even on a zero tare ("-0.000"), unlike formataPeso, which
// drops the sign of a zero.
INSTANTIATE_TEST_SUITE_P(
    Tabela, TotalDaTara,
    ::testing::Values(
        // Trolley 3.3, the product's hook rack 1.5 and balancim 0.8 (traseiro, 1001).
        CasoTara{"carretilhaGancheiraBalancim", tara("3.3", "1.5", "0", "0.8"), "5.6", "5.6", "-5.600"},
        CasoTara{"tarasFixasDosParametros", tara("3.3", "1.5", "0", "0"), "4.8", "4.8", "-4.800"},
        // Hamburger 3001: 3 sticks of 0.8 on a 1.2 tray, no trolley nor hook rack.
        CasoTara{"tresVarasEBandeja", tara("0", "0", "3.6", "0"), "3.6", "0", "-3.600"},
        CasoTara{"recipienteEBalancim", tara("0", "0", "3.6", "0.8"), "4.4", "0.8", "-4.400"},
        CasoTara{"semTara", tara("0", "0", "0", "0"), "0", "0", "-0.000"},
        // 0.1 + 0.2 is not 0.3 in doubles.
        CasoTara{"decimaisExatos", tara("0.1", "0.2", "0", "0"), "0.3", "0.3", "-0.300"}),
    [](const ::testing::TestParamInfo<CasoTara> &i) { return std::string(i.param.nome); });

TEST(TotalDaTara, liquidoERotuloIlegivel)
{
    // The net weight is the reading minus the total tare: 12.340 - (3.3 + 1.5 + 0 + 0.8) = 6.74.
    EXPECT_EQ(tara("3.3", "1.5", "0", "0.8").liquido(P("12.340")), P("6.74"));
    // A label that is not a number gives a zero tare rather than a failed result.
    EXPECT_EQ(TaraTotal::doRotulo(QStringLiteral("Tara")), P("0"));
    // A negative tare is refused and zero is accepted.
    EXPECT_FALSE(TaraTotal::taraValida(P("-0.1")));
    EXPECT_TRUE(TaraTotal::taraValida(P("0")));
}

struct CasoRecipiente {
    const char *nome;
    bool emUso;
    qint64 varas;
    const char *taraVara;
    const char *pesoRecipiente;
    qint64 varasEsperadas;
    const char *totalVara;
    const char *totalRecipiente;
    const char *rotulo;
};

class TaraDoRecipiente : public ::testing::TestWithParam<CasoRecipiente> {};

TEST_P(TaraDoRecipiente, varasVezesTaraMaisRecipiente)
{
    const CasoRecipiente &c = GetParam();
    // The arguments are: whether a container is in use, the stick count, the tare of one stick and
    // the container's own weight.
    const TaraRecipiente t = TaraRecipiente::calcular(c.emUso, c.varas, P(c.taraVara), P(c.pesoRecipiente));
    EXPECT_EQ(t.varas, c.varasEsperadas);
    EXPECT_EQ(t.totalVara, P(c.totalVara));
    EXPECT_EQ(t.totalRecipiente, P(c.totalRecipiente));
    EXPECT_EQ(t.rotulo(), QString::fromLatin1(c.rotulo));
    // Whenever a container is in use, the trolley and hook-rack tares are zeroed.
    EXPECT_EQ(t.zeraCarretilhaEGancheira, c.emUso);
}

// 3 sticks × 0.8 = 2.4, plus 1.2 gives 3.6. A negative stick count is treated as 0. When the
// container is not in use, every part is zero and the label is "-0.000".
INSTANTIATE_TEST_SUITE_P(
    Tabela, TaraDoRecipiente,
    ::testing::Values(CasoRecipiente{"tresVarasBandeja", true, 3, "0.8", "1.2", 3, "2.4", "3.6", "-3.600"},
                      CasoRecipiente{"carrinhoSemVaras", true, 0, "0.8", "25", 0, "0", "25", "-25.000"},
                      CasoRecipiente{"varasNegativasContamZero", true, -2, "0.8", "1.2", 0, "0", "1.2", "-1.200"},
                      CasoRecipiente{"foraDeUsoTudoZero", false, 3, "0.8", "1.2", 0, "0", "0", "-0.000"}),
    [](const ::testing::TestParamInfo<CasoRecipiente> &i) { return std::string(i.param.nome); });

TEST(TaraDoRecipiente, produtoComRecipienteForaDoLeitor)
{
    // In these cases a container is used only for the value 1 with the second flag false. Setting
    // that flag, a 0, or an empty QVariant each turn it off.
    EXPECT_TRUE(TaraRecipiente::usaRecipiente(1, false));
    EXPECT_FALSE(TaraRecipiente::usaRecipiente(1, true));
    EXPECT_FALSE(TaraRecipiente::usaRecipiente(0, false));
    EXPECT_FALSE(TaraRecipiente::usaRecipiente(QVariant(), false));
}

struct CasoF8 {
    const char *nome;
    const char *taraProduto; // nullptr: no product row
    bool taraFixa;
    bool cliqueBotao;
    const char *esperada;
    MensagemTaraGancheira mensagem;
};

class TaraDaGancheiraF8 : public ::testing::TestWithParam<CasoF8> {};

TEST_P(TaraDaGancheiraF8, escolha)
{
    const CasoF8 &c = GetParam();
    std::optional<PesoDecimal> produto;
    if (c.taraProduto)
        produto = P(c.taraProduto);
    // The last argument is the hook-rack tare from the parameters, 1.5 in every row.
    const EscolhaTaraGancheira e = TaraGancheira::escolherF8(produto, c.taraFixa, c.cliqueBotao, P("1.5"));
    EXPECT_EQ(e.tara, P(c.esperada));
    EXPECT_EQ(e.mensagem, c.mensagem);
}

// A nonzero product tare wins whether or not the tare is fixed. A zero product tare falls back to
// the parameters only when the tare is fixed and the button was clicked. With no product row the
// tare is zero and there is no message.
INSTANTIATE_TEST_SUITE_P(
    Tabela, TaraDaGancheiraF8,
    ::testing::Values(
        CasoF8{"doProduto", "1.5", false, true, "1.5", MensagemTaraGancheira::FixadaPeloProduto},
        CasoF8{"doProdutoMesmoComTaraFixa", "2.25", true, true, "2.25", MensagemTaraGancheira::FixadaPeloProduto},
        CasoF8{"dosParametrosNoClique", "0", true, true, "1.5", MensagemTaraGancheira::FixadaPelosParametros},
        CasoF8{"dosParametrosSoNoClique", "0", true, false, "0", MensagemTaraGancheira::Nenhuma},
        CasoF8{"semProdutoNemTaraFixa", nullptr, false, true, "0", MensagemTaraGancheira::Nenhuma}),
    [](const ::testing::TestParamInfo<CasoF8> &i) { return std::string(i.param.nome); });

TEST(TaraDaGancheira, caixaEPecas)
{
    // A checked box takes the given tare, and an unchecked box gives zero.
    EXPECT_EQ(TaraGancheira::aoMarcar(true, P("3.3")), P("3.3"));
    EXPECT_EQ(TaraGancheira::aoMarcar(false, P("3.3")), P("0"));
    // A positive number is kept as the maximum. An empty variant, zero, a negative value or text
    // that is not a number each give 1.
    EXPECT_EQ(TaraGancheira::maximoPecas(4), 4);
    EXPECT_EQ(TaraGancheira::maximoPecas(QVariant()), 1);
    EXPECT_EQ(TaraGancheira::maximoPecas(0), 1);
    EXPECT_EQ(TaraGancheira::maximoPecas(-3), 1);
    EXPECT_EQ(TaraGancheira::maximoPecas(QStringLiteral("x")), 1);
}

} // namespace
