// The return weighing's plain rules: how its scale is read, when a reading
// lets a return be confirmed, and how much of a box may come back.
#include "devices/BalancaGenerica.h"
#include "retorno/EstadoPesagemRetorno.h"
#include "retorno/PesoRestanteRetorno.h"
#include "devices/U_RotinaBalanca.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

PesoDecimal kg(const char *texto)
{
    return *PesoDecimal::fromText(QString::fromLatin1(texto));
}

struct Leitura {
    const char *bruto;
    bool estavel;
    std::optional<bool> habilitada;   // confirmation after the reading (nothing: unchanged)
    bool confirmar;
    bool novaDepois;
};

// One weighing confirmed (the screen clears Nova_Pesagem), then the same load
// still on the scale, the scale emptied, the next load.
void percorrer(bool protocoloPedido, bool automatica, const std::vector<Leitura> &leituras)
{
    EstadoPesagemRetorno estado(protocoloPedido);
    int i = 0;
    for (const Leitura &l : leituras) {
        SCOPED_TRACE(testing::Message() << "reading " << i++ << ": " << l.bruto << (l.estavel ? " stable" : " unstable"));
        if (std::string(l.bruto) == "confirmed") {
            estado.setNovaPesagem(false);
            continue;
        }
        const auto efeito = estado.leitura(kg(l.bruto), l.estavel, automatica);
        EXPECT_EQ(efeito.confirmacaoHabilitada, l.habilitada);
        EXPECT_EQ(efeito.confirmar, l.confirmar);
        EXPECT_EQ(estado.novaPesagem(), l.novaDepois);
    }
}

} // namespace

TEST(EstadoPesagemRetorno, SameLoadAfterAConfirmationWaitsForTheScaleToEmpty)
{
    percorrer(false, false, {
        {"5.250", false, false, false, true},      // settling
        {"5.250", true, true, false, true},        // stable and new: the operator may confirm
        {"confirmed", true, {}, false, false},
        {"5.250", true, false, false, false},      // same load still there
        {"2.000", false, false, false, false},     // lifted, not yet below zero
        {"0.000", true, std::nullopt, false, true},// emptied: nothing to confirm on zero
        {"4.100", true, true, false, true},        // next load
    });
}

TEST(EstadoPesagemRetorno, AnUnstableNegativeReadingAlsoEmptiesTheScale)
{
    percorrer(false, false, {
        {"confirmed", true, {}, false, false},
        {"-0.015", false, false, false, true},
        {"3.000", true, true, false, true},
    });
}

TEST(EstadoPesagemRetorno, AutomaticWeighingConfirmsAtTheFirstStablePositiveWeight)
{
    percorrer(false, true, {
        {"3.000", false, false, false, true},
        {"0.000", true, std::nullopt, false, true},
        {"3.000", true, true, true, true},
        {"confirmed", true, {}, false, false},
        {"3.000", true, false, false, false},
    });
}

TEST(EstadoPesagemRetorno, OnRequestProtocolKeepsTheConfirmationForF5)
{
    percorrer(true, false, {
        {"confirmed", true, {}, false, false},
        {"5.250", true, true, false, false},       // F5 asks the scale again
        {"1.000", false, true, false, false},
        {"-0.010", false, true, false, true},
    });
}

TEST(PesoRestanteRetorno, ReturnsOfABoxStayWithinItsWeight)
{
    struct Caso {
        const char *desossa, *jaRetornado, *liquido;
        const char *recusa;   // nullptr: accepted
    } casos[] = {
        {"19.850", "0", "9.925", nullptr},
        {"19.850", "9.925", "9.925", nullptr},    // exactly the box
        {"19.850", "19.850", "0.001",
         "Atenção! O Peso da Etiqueta Lida: 19.850 é Menor que o Peso de Retorno: 19.851 ! "},
        {"0.3", "0.1", "0.2", nullptr},           // no binary rounding makes it exceed
        {"5", "0", "5.0004", "Atenção! O Peso da Etiqueta Lida: 5.000 é Menor que o Peso de Retorno: 5.000 ! "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.desossa << " / " << c.jaRetornado << " + " << c.liquido);
        const auto r = PesoRestanteRetorno::recusa(kg(c.desossa), kg(c.jaRetornado), kg(c.liquido));
        if (c.recusa)
            EXPECT_EQ(r.value_or(QStringLiteral("(accepted)")), QString::fromUtf8(c.recusa));
        else
            EXPECT_FALSE(r.has_value()) << r->toStdString();
    }
}

// The return screen sets its decoder with the station's function: a status
// character, the weight's window and decimals, and the on-request protocol
// (every answer a final weight) all come from the workstation's settings.
TEST(BalancaGenerica, DecoderFollowsTheWorkstationSettings)
{
    TParametrizacaoPeriferico p;
    p.PosicoesInicioEstab = 1;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;

    TBalanca balanca;
    configurarBalancaGenerica(balanca, p);
    balanca.processarString(QStringLiteral("E005250"));
    EXPECT_EQ(balanca.Peso(), kg("5.250"));
    EXPECT_TRUE(balanca.PesoEstavel());
    balanca.processarString(QStringLiteral("M005300"));
    EXPECT_EQ(balanca.Peso(), kg("5.300"));
    EXPECT_FALSE(balanca.PesoEstavel());

    p.protocoloBalancaPrix = 1;
    configurarBalancaGenerica(balanca, p);
    balanca.processarString(QStringLiteral("M005300"));
    EXPECT_TRUE(balanca.PesoEstavel());
}
