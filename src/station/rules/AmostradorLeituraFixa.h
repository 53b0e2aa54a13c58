#pragma once
// Stable-weight sampling of the fixed reading. A load is taken once the scale
// shows the same stable gross weight (1 kg or more) in two consecutive stable
// frames; after that a new load is accepted only when the scale moved or
// showed a stable weight under 1 kg (re-armed).
//
// The samples are taken in pairs: the first stable frame goes to nPeso1, the
// second to nPeso2, the third to nPeso1 again, and so on, and each frame
// compares the two, so two equal frames in a row always meet. The reset state
// holds 1, 2 and 3, so no two reset samples are equal; a reset sample never
// stands for a frame, so a first stable frame of 2 kg after a reset is not
// taken on its own.
//
// One call per frame, on the screen's thread, with the reading already cut
// from the frame (QuadroFixoBalanca) and the flags the screen keeps; the answer
// says what to show and what to do. Weights are exact.
//
//   const DecisaoLeituraFixa d = amostrador.avaliar(quadroFixo.ler(str), Pesando,
//       TaraTotal::doRotulo(Label19->text()), PesoMinimoBalanca, Nova_Pesagem);
//   if (d.ignorado) return;
//   Label8 := formataPeso(d.bruto); Label22 := formataPeso(d.liquido), colour d.cor;
//   Nova_Pesagem := d.novaPesagem; if (d.pesoGravar) Peso_Gravar := *d.pesoGravar;
//   d.oferecer ? offer the weight : B_Confirma enabled only for manual or request;

#include "devices/U_RotinaBalanca.h"
#include "station/rules/LimiaresBalanca.h"
#include "station/rules/QuadroFixoBalanca.h"

#include <optional>

struct DecisaoLeituraFixa {
    // Nothing to do: weighing closed, or the frame carried no readable weight.
    bool ignorado = true;
    // Label8, Label22 ("###0.000") and the colour of Label22.
    PesoDecimal bruto;
    PesoDecimal liquido;
    CorPeso cor = CorPeso::Vermelho;
    // Nova_Pesagem after the frame.
    bool novaPesagem = false;
    // Peso_Gravar := this (stable frames above zero).
    std::optional<PesoDecimal> pesoGravar;
    // Offer the weight: Edit2 := pesoGravar, enable B_Confirma, click it when
    // "&Pesagem Automática" is ticked (else note the keyboard reader).
    // When false (and not ignored) B_Confirma keeps only its manual/request state.
    bool oferecer = false;
};

class AmostradorLeituraFixa {
public:
    AmostradorLeituraFixa() { reiniciar(); }

    // contador 0, nPeso1 1, nPeso2 2, nPeso3 3.
    void reiniciar();
    // All samples 0, after a registration: nothing is offered until two new
    // equal stable frames arrive.
    void zerar();

    // One frame of the fixed reading. `tara` is the total tare (the panel's
    // Label19 without its sign), `pesoMinimo` PesoMinimoBalanca, `novaPesagem`
    // the station's flag before the frame.
    DecisaoLeituraFixa avaliar(const LeituraQuadroFixo &leitura, bool pesando, const PesoDecimal &tara,
                               const PesoDecimal &pesoMinimo, bool novaPesagem);

    int contador() const { return m_contador; }
    const PesoDecimal &nPeso1() const { return m_nPeso1; }
    const PesoDecimal &nPeso2() const { return m_nPeso2; }
    const PesoDecimal &nPeso3() const { return m_nPeso3; }

private:
    int m_contador = 0;
    int m_amostras = 0; // samples taken from frames since the reset (up to 2)
    PesoDecimal m_nPeso1;
    PesoDecimal m_nPeso2;
    PesoDecimal m_nPeso3;
};
