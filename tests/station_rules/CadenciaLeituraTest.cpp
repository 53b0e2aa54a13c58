#include "Pesos.h"
#include "station/rules/CadenciaLeitura.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame arriving (quadro set) or the timer asking for the pending one.
struct Passo {
    qint64 instante;
    const char *quadro; // nullptr: the timer
    const char *lido;   // the frame decoded at this step, nullptr for none
};

struct CasoCadencia {
    const char *nome;
    qint64 tempoEspera;
    std::vector<Passo> passos;
};

class Cadencia : public ::testing::TestWithParam<CasoCadencia> {};

TEST_P(Cadencia, decodificaSempreOMaisNovo)
{
    const CasoCadencia &c = GetParam();
    CadenciaLeitura cadencia(c.tempoEspera);
    int n = 0;
    for (const Passo &p : c.passos) {
        ++n;
        const std::optional<QString> lido = p.quadro ? cadencia.chegou(QString::fromLatin1(p.quadro), p.instante)
                                                     : cadencia.vencido(p.instante);
        if (p.lido) {
            ASSERT_TRUE(lido) << "step " << n;
            EXPECT_EQ(*lido, QString::fromLatin1(p.lido)) << "step " << n;
        } else {
            EXPECT_FALSE(lido) << "step " << n << " decoded " << lido->toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Cadencia,
    ::testing::Values(
        CasoCadencia{"semEsperaTodosNaHora", 0, {{0, "a", "a"}, {1, "b", "b"}, {1, "c", "c"}}},
        CasoCadencia{"primeiroNaHora", 100, {{5000, "a", "a"}}},
        // Frames every 10 ms against a 100 ms wait: the newest waits, the rest are dropped.
        CasoCadencia{"rajadaFicaSoOMaisNovo",
                     100,
                     {{0, "12.340", "12.340"},
                      {10, "12.345", nullptr},
                      {20, "15.000", nullptr},
                      {50, nullptr, nullptr},
                      {100, nullptr, "15.000"},
                      {100, nullptr, nullptr}}},
        // A frame after the wait goes at once, and the older pending one is never read.
        CasoCadencia{"chegadaDepoisDaEsperaDescartaOPendente",
                     100,
                     {{0, "a", "a"}, {50, "b", nullptr}, {130, "c", "c"}, {240, nullptr, nullptr}}},
        CasoCadencia{"ritmoDaBalancaMaisLentoQueAEspera",
                     100,
                     {{0, "a", "a"}, {150, "b", "b"}, {300, "c", "c"}}},
        CasoCadencia{"relogioQueVoltaRecomeca", 100, {{1000, "a", "a"}, {10, "b", "b"}}}),
    [](const ::testing::TestParamInfo<CasoCadencia> &i) { return std::string(i.param.nome); });

TEST(Cadencia, pendenteEProximoInstante)
{
    CadenciaLeitura c(100);
    EXPECT_TRUE(c.chegou(QStringLiteral("a"), 1000));
    EXPECT_FALSE(c.temPendente());
    EXPECT_FALSE(c.chegou(QStringLiteral("b"), 1010));
    EXPECT_TRUE(c.temPendente());
    EXPECT_EQ(c.proximoInstante(), 1100);
    c.limpar();
    EXPECT_FALSE(c.temPendente());
    EXPECT_FALSE(c.vencido(5000));
    // After limpar the next frame goes at once.
    EXPECT_TRUE(c.chegou(QStringLiteral("c"), 1020));
}

} // namespace
