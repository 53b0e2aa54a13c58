#include "station/rules/FormaEntrada.h"

#include <gtest/gtest.h>

namespace {

struct CasoForma {
    QVariant padrao;
    bool temDataAbate;
    int forma;
};

class FormaInicial : public ::testing::TestWithParam<CasoForma> {};

TEST_P(FormaInicial, padraoDaLinhaEDataDeAbate)
{
    const CasoForma &c = GetParam();
    EXPECT_EQ(FormaEntrada::formaInicial(c.padrao, c.temDataAbate), c.forma)
        << c.padrao.toString().toStdString() << (c.temDataAbate ? " with" : " without") << " slaughter date";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FormaInicial,
    ::testing::Values(CasoForma{QVariant(), false, FormaEntrada::Balanca},
                      CasoForma{QVariant(), true, FormaEntrada::Leitor},
                      CasoForma{"B", false, FormaEntrada::Balanca}, CasoForma{"B", true, FormaEntrada::Leitor},
                      CasoForma{"M", false, FormaEntrada::Manual}, CasoForma{"M", true, FormaEntrada::Leitor},
                      CasoForma{"L", false, FormaEntrada::Leitor}, CasoForma{"L", true, FormaEntrada::Leitor},
                      CasoForma{"A", false, FormaEntrada::LeitorEBalanca},
                      CasoForma{"A", true, FormaEntrada::LeitorEBalanca},
                      CasoForma{"X", false, FormaEntrada::Balanca}, CasoForma{"X", true, FormaEntrada::Leitor},
                      CasoForma{"", false, FormaEntrada::Balanca}));

TEST(FormaInicial, valorDesconhecidoMantemAFormaAtual)
{
    EXPECT_EQ(FormaEntrada::formaInicial("X", false, FormaEntrada::LeitorEBalanca), FormaEntrada::LeitorEBalanca);
}

TEST(FormaEntrada, manualSoComAsDuasPermissoes)
{
    EXPECT_TRUE(FormaEntrada::manualPermitido(1, 1));
    EXPECT_FALSE(FormaEntrada::manualPermitido(1, 0));
    EXPECT_FALSE(FormaEntrada::manualPermitido(QVariant(), 1));
    // A line that opens in "Manual" for a user without the permissions opens in "Balança".
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Manual, false), FormaEntrada::Balanca);
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Manual, true), FormaEntrada::Manual);
    EXPECT_EQ(FormaEntrada::comPermissao(FormaEntrada::Leitor, false), FormaEntrada::Leitor);
}

TEST(FormaEntrada, formasDeBalancaEDeLeitor)
{
    EXPECT_TRUE(FormaEntrada::formaBalanca(FormaEntrada::Balanca));
    EXPECT_TRUE(FormaEntrada::formaBalanca(FormaEntrada::LeitorEBalanca));
    EXPECT_FALSE(FormaEntrada::formaBalanca(FormaEntrada::Manual));
    EXPECT_TRUE(FormaEntrada::formaLeitor(FormaEntrada::Leitor));
    EXPECT_TRUE(FormaEntrada::formaLeitor(FormaEntrada::LeitorEBalanca));
    EXPECT_FALSE(FormaEntrada::formaLeitor(FormaEntrada::Balanca));
    EXPECT_EQ(FormaEntrada::letra(FormaEntrada::LeitorEBalanca), QStringLiteral("A"));
}

} // namespace
