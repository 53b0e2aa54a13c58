#pragma once
// Statements of the reversal at the station and of its dialog.

#include "session/TSQLLines.h"

namespace EstornoSQL {

// The last weighing of an order at a production place (0: none), with its
// lot's box number and quartering.
TSQLLines ultimoPeso();
// A lot to reverse, cancelled or not: by its id, or by its box on a hook rack.
TSQLLines loteEstornoPorId();
TSQLLines loteEstornoGancheira();
// Every weighing of a lot (the reversal deletes them all), with their count.
TSQLLines pesagemDesossaLotes();
// The composed lot's movements that are tied to no weighing leave it out of
// stock (its composition exit not offset yet): PENDENTE 1.
TSQLLines saidaComposicaoPendente();
// The weighing of the order by its traceability label ("R") or by its lot's
// box number, only lots neither shipped nor tied to an order item.
TSQLLines etiqueta(bool rastreabilidade);
// A hook rack's lots neither shipped nor tied to an order item, summed.
TSQLLines etiquetaGancheira();

} // namespace EstornoSQL
