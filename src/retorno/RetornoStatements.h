#pragma once
// Statements of the return weighing's dialogs: the reversal of a return and
// the second copy of a return label.

#include "session/TSQLLines.h"

namespace RetornoSQL {

// Items of the barcode layout of a code length (:campo_chave), only the
// column :coluna_relacionada unless it is empty.
TSQLLines parametoCodigoBarras();
// The returns of an order (:ID_ORDEM_PRODUCAO) with their new lot and
// product, newest first.
TSQLLines dadosEtiquetaEstorno();
// Removes a return and the lot it made, for the line's company, in one block.
TSQLLines excluirRetorno();
// A label lot (:ID_LOTE_ENTRADA) that may be printed again: neither shipped
// nor tied to an order item.
TSQLLines etiquetaSegundaVia();
// The reasons of a second copy, for the lookup dialog.
QString motivosSegundaVia();

} // namespace RetornoSQL
