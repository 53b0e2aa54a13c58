#pragma once

// Statements of the station's label reading: the lot of a box, the hook racks,
// the automatic quartering and the quartering of a carcass piece. No widget
// here: the station, its tests and its benchmarks run the same text.

class TSQLLines;

namespace LeituraSQL {

// The live lot of a box number in the company's stores (:codigo_empresa,
// :numero_caixa): not cancelled, not shipped, not tied to a sales-order item,
// newest first, with its product, quartering, pallet and reception.
TSQLLines loteEntrada();
// Its columns and tables, without a filter (shared with the reading of a
// pallet's boxes all at once).
TSQLLines selecaoLoteEntrada();
// The current block of a lot and its two texts (:id_lote_entrada).
TSQLLines historicoBloqueioLoteEntrada();
// 1 when the product (:codigo_produto, a product code) is quartered
// automatically and the plant makes stock at slaughter ("X"), else 0.
TSQLLines verificaQuarteioAutomatico();
// Product and lot of the quartering of a carcass piece (:id_registro_abate,
// :banda, :tipo_peca, :numero_caixa, :codigo_empresa), or of the box itself.
TSQLLines buscaProdutoQuarteio();
// A hook rack (:id_gancheira) and its boxes.
TSQLLines verificaGancheira();
TSQLLines etiquetasGancheira();
// The programme's situation and its hours' history (:id_tabela_pcp).
TSQLLines situacaoPrograma();
// Dismantles a pallet from the floor (:id_pallet).
TSQLLines desmontarPallet();

} // namespace LeituraSQL
