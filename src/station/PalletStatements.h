#pragma once

// Statements of the pallets read at the station: the boxes of a pallet, the
// tendal check, the boxes grouped by lot of a programme or reception, the new
// lot of a merge, the server's recording of an ordinary pallet, and the merge
// of grouped lots ("OP": lots, "RP": reception items). No widget here: the
// station, its tests and its benchmarks run the same text.

#include <QList>
#include <QString>

class TSQLLines;

namespace PalletSQL {

// Boxes of a pallet not yet weighed at deboning (:ID_PALLET), by product code,
// with the pallet's highest block, the boxes' total weight and whether the
// product may enter the entry's family (:ID_FAMILIA) under yield control.
TSQLLines pallet();
// How many of those boxes are of a tendal line's product (:id_pallet).
TSQLLines validaPalletTendal();
// Boxes of one product (:CODIGO_PRODUTO) of a programme (:TIPO 'OP') or a
// reception (:TIPO 'RP') (:ID_CHAVE), in stock, of the traced reception item
// when :ID_RASTREIO_ORIGEM is not 0; per pallet (the reception for "RP") and
// overall total weights; by production date, pallet, lot.
TSQLLines palletAgrupadoPorLote();
// The new lot of a merge: by lot id (:TIPO 'OP') or reception item ('RP') (:ID_NOVO).
TSQLLines novaLoteEntrada();
// The server records an ordinary pallet's boxes as weighings.
TSQLLines incluirRegistrosPallet();

// What the checks of a pallet's boxes ask per box number, for every box
// number of the pallet (:id_pallet) in one statement each:
// the lots as the lot of a box read sees them (its columns, of the line's
// company :codigo_empresa, in stock), by box number then newest first;
TSQLLines lotesDoPallet();
// the hook racks of lots of those numbers, by box number then newest first;
TSQLLines gancheirasDoPallet();
// the lots of those numbers already weighed at deboning;
TSQLLines pesagensDoPallet();
// the lots in stock of those numbers with their quartering (carcass, side),
// address and leftover flag, by box number then newest first (:codigo_empresa);
TSQLLines quarteiosDoPallet();
// the reception type of the traced origin of the lots of those numbers.
TSQLLines tiposRecepcaoDoPallet();

// The merge of grouped lots: the plant server's block for "OP" (lots) or
// "RP" (reception items), with the consumed lot ids in place of every
// "/* ClausulaIN */" marker; :ID_NOVO and :NOVO_PESO are bound.
const QString &marcadorClausulaIn();
TSQLLines blocoLotes();
TSQLLines blocoItensRecepcao();
TSQLLines comClausulaIn(const TSQLLines &bloco, const QList<qint64> &lotes);
// The stand-in's routines doing the same merge (:P_LOTES, the ids as one text).
TSQLLines agruparLotesPallet();
TSQLLines agruparItensRecepcao();

} // namespace PalletSQL
