#pragma once
// The thresholds of the weight panel: the colour of the net weight and when
// the scale counts as unloaded again (a new load may then be taken). Plain
// decisions on exact weights; the screen maps the colour to its palette.

#include "devices/U_RotinaBalanca.h"

enum class CorPeso {
    Vermelho, // under the minimum load, or a negative net
    Amarelo,  // a load that is still moving
    Verde,    // a stable load
};

class LimiaresBalanca {
public:
    // The least stable gross weight the fixed reading takes: 1 kg.
    static PesoDecimal pesoMinimoLeituraFixa() { return PesoDecimal(1); }

    // Fixed reading: red under the minimum load (PesoMinimoBalanca), otherwise
    // green when stable and yellow when not.
    static CorPeso corLeituraFixa(const PesoDecimal &bruto, bool estavel, const PesoDecimal &pesoMinimo);
    // Generic reading, stable frame: red for a negative net, green otherwise.
    static CorPeso corGenericaEstavel(const PesoDecimal &liquido);
    // Generic reading, moving frame: yellow from the minimum load up, red under it.
    static CorPeso corGenericaInstavel(const PesoDecimal &bruto, const PesoDecimal &pesoMinimo);

    // Fixed reading: a moving frame, or a stable one under 1 kg, re-arms.
    static bool rearmaLeituraFixa(bool estavel, const PesoDecimal &bruto);
    // Generic reading, weighing open, moving frame: re-arms once the net is at
    // most 1 kg or at most the minimum load.
    static bool rearmaGenericaInstavel(const PesoDecimal &liquido, const PesoDecimal &pesoMinimo);
    // Generic reading, weighing closed: re-arms once the net without the
    // container is at most the minimum load.
    static bool rearmaGenericaFechada(const PesoDecimal &liquidoSemRecipiente, const PesoDecimal &pesoMinimo);
};
