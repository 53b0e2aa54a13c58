#pragma once
// A box read for a return cannot give back more than was weighed out of it:
// the returns already made from it plus this one stay within the box's
// deboning weight (PESO_DESOSSA).

#include "devices/U_RotinaBalanca.h"

#include <QString>

#include <optional>

namespace PesoRestanteRetorno {

// The refusal when `jaRetornado` (the box's returns so far) + `liquido`
// exceeds `pesoDesossa`; nothing when the return fits.
std::optional<QString> recusa(const PesoDecimal &pesoDesossa, const PesoDecimal &jaRetornado,
                              const PesoDecimal &liquido);

} // namespace PesoRestanteRetorno
