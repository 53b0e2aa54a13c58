/*
 * Exercises LeituraGenericaRegra::avaliar, which turns one scale frame plus the weighing state
 * into a single decision: whether and in which colour to show the gross weight, whether a new
 * weighing is armed, which net weight to store, and whether to offer it or adjust the
 * confirmation. The helpers derive every input from one open weighing with a 3.3 kg tare, and the
 * rows cover stable, moving, closed, validating and refused frames. The test also checks that no
 * decision leaves validation pending.
 */
#include "Pesos.h"
#include "station/rules/LeituraGenericaRegra.h"

#include <gtest/gtest.h>

namespace {

struct CasoGenerico {
    const char *nome;
    EntradaLeituraGenerica entrada;
    bool mostrar;
    CorPeso cor;
    bool novaPesagem;
    const char *pesoGravar; // nullptr: Peso_Gravar untouched
    bool oferecer;
    bool ajustarConfirma;
};

EntradaLeituraGenerica aberta(const char *bruto, bool estavel, bool armado, const char *minimo = "0")
{
    EntradaLeituraGenerica e;
    e.pesando = true;
    e.bruto = P(bruto);
    e.estavel = estavel;
    e.tara = P("3.3");
    e.taraSemRecipiente = P("3.3");
    e.pesoMinimo = P(minimo);
    e.novaPesagem = armado;
    return e;
}

// Stable, unarmed frame to be compared with the weight already on the current row.
EntradaLeituraGenerica validando(const char *bruto, const char *pesoLinha)
{
    EntradaLeituraGenerica e = aberta(bruto, true, false);
    e.validarNovaPesagem = true;
    e.pesoLinhaAtual = P(pesoLinha);
    return e;
}

// Armed stable frame where offering is not allowed: the net is still stored but not offered, and
// the confirmation is adjusted instead.
EntradaLeituraGenerica semMensagem()
{
    EntradaLeituraGenerica e = aberta("12.34", true, true);
    e.podeOferecer = false;
    return e;
}

// 3.6 kg of container on top of the 3.3 kg trolley.
EntradaLeituraGenerica fechada(const char *bruto)
{
    EntradaLeituraGenerica e = aberta(bruto, true, false, "0.5");
    e.pesando = false;
    e.tara = P("6.9");
    return e;
}

// Frame marked as not accepted; the row expects nothing shown or stored and the armed state kept.
EntradaLeituraGenerica recusado()
{
    EntradaLeituraGenerica e = aberta("12.34", true, true);
    e.quadroAceito = false;
    return e;
}

class QuadroGenerico : public ::testing::TestWithParam<CasoGenerico> {};

TEST_P(QuadroGenerico, umaPassadaPorQuadro)
{
    const CasoGenerico &c = GetParam();
    const DecisaoLeituraGenerica d = LeituraGenericaRegra::avaliar(c.entrada);
    EXPECT_EQ(d.mostrar, c.mostrar);
    if (d.mostrar) {
        EXPECT_EQ(d.cor, c.cor);
        EXPECT_EQ(d.bruto, c.entrada.bruto);
    }
    EXPECT_EQ(d.novaPesagem, c.novaPesagem);
    EXPECT_EQ(d.pesoGravar.has_value(), c.pesoGravar != nullptr);
    if (d.pesoGravar && c.pesoGravar) {
        EXPECT_EQ(*d.pesoGravar, P(c.pesoGravar));
    }
    EXPECT_EQ(d.oferecer, c.oferecer);
    EXPECT_EQ(d.ajustarConfirma, c.ajustarConfirma);
    // No row leaves validarNovaPesagem set in the decision, not even the validating ones.
    EXPECT_FALSE(d.validarNovaPesagem);
}

// A gross of 2 nets -1.3, shown red and not offered, and a zero gross stores nothing. Moving
// frames store nothing; 4.3 nets 1.0 and rearms. With the 9.04 net, a minimum of 5 neither rearms
// nor leaves amber, 10 rearms in amber and 15 rearms in red.
INSTANTIATE_TEST_SUITE_P(
    Tabela, QuadroGenerico,
    ::testing::Values(
        CasoGenerico{"estavelOfereceLiquido", aberta("12.34", true, true), true, CorPeso::Verde, true, "9.04", true,
                     false},
        CasoGenerico{"estavelDesarmadoNaoOferece", aberta("12.34", true, false), true, CorPeso::Verde, false, "9.04",
                     false, true},
        CasoGenerico{"estavelLiquidoNegativoVermelho", aberta("2", true, true), true, CorPeso::Vermelho, true, "-1.3",
                     false, true},
        CasoGenerico{"estavelSemCargaNadaMais", aberta("0", true, true), true, CorPeso::Vermelho, true, nullptr, false,
                     false},
        // 12.344 - 3.3 = 9.044: the same weighing as the row's 9.04 to two decimals.
        CasoGenerico{"validarMesmaPesagemDesarma", validando("12.344", "9.04"), true, CorPeso::Verde, false, "9.044",
                     false, true},
        CasoGenerico{"validarOutraPesagemArma", validando("12.34", "8.5"), true, CorPeso::Verde, true, "9.04", true,
                     false},
        CasoGenerico{"versaoDoisSemMensagemNaoOferece", semMensagem(), true, CorPeso::Verde, true, "9.04", false, true},
        CasoGenerico{"movendoLiquidoAteUmQuiloRearma", aberta("4.3", false, false), true, CorPeso::Amarelo, true,
                     nullptr, false, true},
        CasoGenerico{"movendoCarregadoNaoRearma", aberta("12.34", false, false, "5"), true, CorPeso::Amarelo, false,
                     nullptr, false, true},
        CasoGenerico{"movendoAteOMinimoRearma", aberta("12.34", false, false, "10"), true, CorPeso::Amarelo, true,
                     nullptr, false, true},
        CasoGenerico{"movendoAbaixoDoMinimoVermelho", aberta("12.34", false, false, "15"), true, CorPeso::Vermelho,
                     true, nullptr, false, true},
        // Closed: 3.9 - 3.3 = 0.6 is a load without the container; 3.7 - 3.3 = 0.4 is not.
        CasoGenerico{"fechadaCarregadaNaoRearma", fechada("3.9"), false, CorPeso::Vermelho, false, nullptr, false,
                     false},
        CasoGenerico{"fechadaVaziaRearmaSemRecipiente", fechada("3.7"), false, CorPeso::Vermelho, true, nullptr, false,
                     false},
        CasoGenerico{"quadroRecusadoIgnorado", recusado(), false, CorPeso::Vermelho, true, nullptr, false, false}),
    [](const ::testing::TestParamInfo<CasoGenerico> &i) { return std::string(i.param.nome); });

} // namespace
