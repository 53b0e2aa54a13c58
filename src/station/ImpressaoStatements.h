#pragma once

// Statements of the station's label printing. No widget here: the station,
// its tests and its benchmarks run the same text.

class TSQLLines;

namespace ImpressaoSQL {

// The label layout of the item of the order's production table (:ID_PROD,
// the production order), as LAYOUT.
TSQLLines buscaLayout();
// The label printer's resolution code of the workstation ("1" 203 dpi,
// "2" 300 dpi, "3" 600 dpi) for :codigo_empresa and :estacao.
TSQLLines resolucaoImpressora();

} // namespace ImpressaoSQL
