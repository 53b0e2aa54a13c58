#pragma once
// What the station does with one frame of the generic reading, once the scale
// decoder (TBalanca) has read it: the weight shown and its colour, the weight
// to record, whether the load is offered, and the re-arming of Nova_Pesagem.
// One pass per frame: the next frame is the next call, never a loop waiting
// for the scale to change.
//
// With the weighing closed nothing is shown, but the flag still re-arms when
// the scale is unloaded (net without the container at most the minimum load).

#include "devices/U_RotinaBalanca.h"
#include "station/rules/LimiaresBalanca.h"

#include <optional>

struct EntradaLeituraGenerica {
    bool pesando = false;
    // Peso() and PesoEstavel() of the decoder after the frame.
    PesoDecimal bruto;
    bool estavel = false;
    // The decoder took the frame (StringProcessada); otherwise it is ignored.
    bool quadroAceito = true;
    // Total tare (trolley, hook rack, balancim and container) and the same
    // without the container.
    PesoDecimal tara;
    PesoDecimal taraSemRecipiente;
    PesoDecimal pesoMinimo;            // PesoMinimoBalanca
    bool novaPesagem = false;          // Nova_Pesagem before the frame
    // v_validar_nova_pesagem and the weight of the current weighing row: a
    // weight equal to it (to 2 decimals) is the same load again.
    bool validarNovaPesagem = false;
    std::optional<PesoDecimal> pesoLinhaAtual;
    // Stock-control version other than 2, or the reading message bar visible.
    bool podeOferecer = true;
};

struct DecisaoLeituraGenerica {
    bool ignorado = true;
    // Label8, Label22 and the colour of Label22 (only when mostrar).
    bool mostrar = false;
    PesoDecimal bruto;
    PesoDecimal liquido;
    CorPeso cor = CorPeso::Vermelho;
    bool novaPesagem = false;          // Nova_Pesagem after the frame
    bool validarNovaPesagem = false;   // v_validar_nova_pesagem after the frame
    std::optional<PesoDecimal> pesoGravar;
    bool oferecer = false;             // as in the fixed reading
    // B_Confirma back to its manual/request state (when not offered).
    bool ajustarConfirma = false;
};

class LeituraGenericaRegra {
public:
    static DecisaoLeituraGenerica avaliar(const EntradaLeituraGenerica &e);
};
