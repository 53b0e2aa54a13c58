#pragma once
// How the weighing screens (the station and the return weighing) read their
// scale: the frame decoder set from the workstation's peripheral settings,
// and the module's decimal point for the weights they show and parse.

#include "devices/TParametrizacaoPeriferico.h"

class TBalanca;

// Positions, lengths, decimals, stability and the on-request protocol of the
// workstation's scale, from its peripheral settings.
void configurarBalancaGenerica(TBalanca &balanca, const TParametrizacaoPeriferico &parametros);

// The weighing screens' own number texts use "." as the decimal point; the
// host's locale stays as it is.
void ajustarSeparadores();
