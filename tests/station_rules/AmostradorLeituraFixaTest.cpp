/*
 * Checks that AmostradorLeituraFixa offers a weight for recording only on the right frame of the
 * scale. The parametrised test replays a scenario step by step. Quadro steps go to avaliar. Fecha,
 * Abre and Grava only change the harness state: the weighing switch, the arming flag, or the
 * samples through zerar. The arming flag (novaPesagem) lives in the test, is passed into every
 * avaliar call and is replaced by the decision's novaPesagem. Separate tests cover tare deduction,
 * the reset sample values and the panel colour each frame gets.
 */
#include "Pesos.h"
#include "station/rules/AmostradorLeituraFixa.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What happens at the station between frames.
enum class Evento {
    Quadro,   // a frame of the scale (bruto nullptr: a frame without readable weight)
    Fecha,    // F1 closes the weighing: switch off, Nova_Pesagem false
    Abre,     // F1 opens it again
    Grava,    // the offered weight was recorded: Nova_Pesagem false, samples 0
};

// One step of a scenario: oferece is the expected decision's oferecer, and armadoDepois is the
// expected arming flag once the step has run, whatever the event.
struct Passo {
    Evento evento;
    const char *bruto = nullptr;
    bool estavel = false;
    bool oferece = false;
    bool armadoDepois = false;
};

Passo estavel(const char *bruto, bool oferece, bool armado) { return {Evento::Quadro, bruto, true, oferece, armado}; }
Passo movendo(const char *bruto, bool armado) { return {Evento::Quadro, bruto, false, false, armado}; }
// An unreadable frame is marked stable but leaves bruto null, so it differs from a stable frame
// only by having no weight.
Passo ilegivel(bool armado) { return {Evento::Quadro, nullptr, true, false, armado}; }
Passo evento(Evento e, bool armado) { return {e, nullptr, false, false, armado}; }

// armadoNoInicio seeds the arming flag before the first step; tara defaults to 3.3 unless a
// scenario gives its own, as doisQuilosDepoisDoReinicio does with 0.
struct Cenario {
    const char *nome;
    bool armadoNoInicio;
    std::vector<Passo> passos;
    const char *tara = "3.3";
};

class SequenciaDeQuadros : public ::testing::TestWithParam<Cenario> {};

TEST_P(SequenciaDeQuadros, ofereceNoQuadroCerto)
{
    const Cenario &c = GetParam();
    const PesoDecimal tara = P(c.tara);
    const PesoDecimal minimo = P("0");
    AmostradorLeituraFixa amostrador;
    // The sampler is not the owner of this flag: the test carries it from each decision into the
    // next avaliar call, as the station would.
    bool novaPesagem = c.armadoNoInicio;
    // The weighing starts open, so only Fecha makes avaliar see pesando false.
    bool pesando = true;
    int n = 0;
    for (const Passo &p : c.passos) {
        ++n;
        switch (p.evento) {
        case Evento::Fecha:
            pesando = false;
            // Closing disarms as well, so a reopened weighing needs something that rearms it
            // before a load is taken again, as the reabertoMesmaCargaNaoToma scenario shows.
            novaPesagem = false;
            break;
        case Evento::Abre:
            pesando = true;
            break;
        case Evento::Grava:
            novaPesagem = false;
            // Recording both disarms and resets the samples, so the next offer needs two fresh
            // matching frames (depoisDeGravarPrecisaDeDoisNovos).
            amostrador.zerar();
            break;
        case Evento::Quadro: {
            LeituraQuadroFixo l;
            // With no bruto the frame keeps the default weight of LeituraQuadroFixo.
            if (p.bruto)
                l.bruto = P(p.bruto);
            l.estavel = p.estavel;
            const DecisaoLeituraFixa d = amostrador.avaliar(l, pesando, tara, minimo, novaPesagem);
            EXPECT_EQ(d.oferecer, p.oferece) << "step " << n;
            if (d.oferecer) {
                // ASSERT stops the step here, so the next line never dereferences an empty
                // pesoGravar.
                ASSERT_TRUE(d.pesoGravar);
                // The weight offered for recording is always the net, never the gross.
                EXPECT_EQ(*d.pesoGravar, d.liquido);
            }
            // The decision's flag replaces the harness flag, so arming and disarming are entirely
            // the sampler's result for Quadro steps.
            novaPesagem = d.novaPesagem;
            break;
        }
        }
        EXPECT_EQ(novaPesagem, p.armadoDepois) << "step " << n;
    }
}

// Example, doisEstaveisIguais: the first stable 12.340 is not offered and the second equal one is.
// textoDiferenteMesmoPeso shows that 12.34 and 12.3400 count as equal, so values are compared, not
// text. movimentoEntreIguaisReinicia needs two more stable frames after a moving one.
INSTANTIATE_TEST_SUITE_P(
    Cenarios, SequenciaDeQuadros,
    ::testing::Values(
        Cenario{"doisEstaveisIguais", true, {estavel("12.340", false, true), estavel("12.340", true, true)}},
        Cenario{"iguaisSoNoTerceiro",
                true,
                {estavel("12.340", false, true), estavel("12.345", false, true), estavel("12.345", true, true)}},
        Cenario{"textoDiferenteMesmoPeso", true, {estavel("12.34", false, true), estavel("12.3400", true, true)}},
        // F1 closed and reopened with the recorded load still on the scale.
        Cenario{"reabertoMesmaCargaNaoToma",
                true,
                {estavel("12.340", false, true), estavel("12.340", true, true), evento(Evento::Grava, false),
                 evento(Evento::Fecha, false), estavel("12.340", false, false), evento(Evento::Abre, false),
                 estavel("12.340", false, false), estavel("12.340", false, false), estavel("12.340", false, false)}},
        Cenario{"reabertoOitocentosGramasRearma",
                false,
                {evento(Evento::Fecha, false), evento(Evento::Abre, false), estavel("12.340", false, false),
                 estavel("0.8", false, true), estavel("12.340", false, true), estavel("12.340", true, true)}},
        Cenario{"reabertoInstavelRearma",
                false,
                {evento(Evento::Fecha, false), evento(Evento::Abre, false), estavel("12.340", false, false),
                 movendo("12.340", true), estavel("12.340", false, true), estavel("12.340", true, true)}},
        Cenario{"abaixoDeUmQuiloNunca",
                true,
                {estavel("0.8", false, true), estavel("0.8", false, true), estavel("0.999", false, true),
                 estavel("0.999", false, true)}},
        Cenario{"movimentoEntreIguaisReinicia",
                true,
                {estavel("12.340", false, true), movendo("12.340", true), estavel("12.340", false, true),
                 estavel("12.340", true, true)}},
        Cenario{"depoisDeGravarPrecisaDeDoisNovos",
                true,
                {estavel("12.340", false, true), estavel("12.340", true, true), evento(Evento::Grava, false),
                 movendo("5", true), estavel("7.5", false, true), estavel("7.5", true, true)}},
        // A reset sample (1, 2, 3) never stands for a frame.
        Cenario{"doisQuilosDepoisDoReinicio",
                true,
                {movendo("2", true), estavel("2", false, true), estavel("2", true, true)},
                "0"},
        Cenario{"quadroIlegivelNaoRearma",
                false,
                {estavel("12.340", false, false), ilegivel(false), estavel("12.340", false, false)}},
        Cenario{"quadroIlegivelNaoSeparaOsIguais",
                true,
                {estavel("12.340", false, true), ilegivel(true), estavel("12.340", true, true)}},
        // 2 kg under a 3.3 kg tare: the net is negative.
        Cenario{"liquidoNegativoNaoOferece", true, {estavel("2", false, true), estavel("2", false, true)}}),
    [](const ::testing::TestParamInfo<Cenario> &i) { return std::string(i.param.nome); });

TEST(AmostradorLeituraFixa, liquidoDescontaATaraExata)
{
    AmostradorLeituraFixa a;
    LeituraQuadroFixo l;
    l.bruto = P("12.340");
    l.estavel = true;
    a.avaliar(l, true, P("3.3"), P("0"), true);
    const DecisaoLeituraFixa d = a.avaliar(l, true, P("-3.300"), P("0"), true);
    ASSERT_TRUE(d.oferecer);
    EXPECT_EQ(*d.pesoGravar, P("9.04"));
    EXPECT_EQ(d.bruto, P("12.34"));
}

// A fresh sampler starts at count 0 with samples 1, 2 and 3, all different. zerar sets all three
// to 0.
TEST(AmostradorLeituraFixa, reinicioEZeros)
{
    AmostradorLeituraFixa a;
    EXPECT_EQ(a.contador(), 0);
    EXPECT_EQ(a.nPeso1(), P("1"));
    EXPECT_EQ(a.nPeso2(), P("2"));
    EXPECT_EQ(a.nPeso3(), P("3"));
    a.zerar();
    EXPECT_EQ(a.nPeso1(), P("0"));
    EXPECT_EQ(a.nPeso2(), P("0"));
    EXPECT_EQ(a.nPeso3(), P("0"));
}

// ignorado is whether the decision must be ignored; cor is checked only when it is not.
struct CasoCor {
    const char *nome;
    const char *bruto;
    bool estavel;
    const char *minimo;
    bool pesando;
    bool ignorado;
    CorPeso cor;
};

class CorDaLeituraFixa : public ::testing::TestWithParam<CasoCor> {};

TEST_P(CorDaLeituraFixa, painel)
{
    const CasoCor &c = GetParam();
    AmostradorLeituraFixa a;
    LeituraQuadroFixo l;
    l.bruto = P(c.bruto);
    l.estavel = c.estavel;
    // Each case is a single frame with zero tare on an armed sampler, so only the minimum,
    // stability and the weighing switch decide the colour.
    const DecisaoLeituraFixa d = a.avaliar(l, c.pesando, P("0"), P(c.minimo), true);
    EXPECT_EQ(d.ignorado, c.ignorado);
    if (!c.ignorado) {
        EXPECT_EQ(d.cor, c.cor);
    }
}

// Stable at or above the minimum is green, with 5 against 5 counting as reached. Moving above it
// is yellow. Anything below it is red. A closed weighing is ignored, whatever its colour.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CorDaLeituraFixa,
    ::testing::Values(CasoCor{"estavelAbaixoDoMinimo", "4.999", true, "5", true, false, CorPeso::Vermelho},
                      CasoCor{"estavelNoMinimo", "5", true, "5", true, false, CorPeso::Verde},
                      CasoCor{"movendoAcimaDoMinimo", "8", false, "5", true, false, CorPeso::Amarelo},
                      CasoCor{"movendoAbaixoDoMinimo", "4", false, "5", true, false, CorPeso::Vermelho},
                      CasoCor{"semProdutoMinimoZero", "0.2", true, "0", true, false, CorPeso::Verde},
                      CasoCor{"pesagemFechadaIgnora", "4.999", true, "5", false, true, CorPeso::Vermelho}),
    [](const ::testing::TestParamInfo<CasoCor> &i) { return std::string(i.param.nome); });

} // namespace
