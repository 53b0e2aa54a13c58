#pragma once

// Statements of what the order's destinations demand of the raw material
// read, in the plant server's SQL. No widget here.

class TSQLLines;

namespace ExigenciasSQL {

// The slaughter record of a carcass: the record of the lot's quartering when
// a lot is given and was quartered, else the record of the carcass weighing
// (:Id_Carcaca_Pesagem, :id_lote_entrada, :banda = side letter). One row when
// there is a record. ID_DESTINO_PROCEDENCIA is the lot's own origin, else the
// record's origin of the side ("B" takes side B's), else the slaughter lot's,
// else the origin of the reception the lot came from. Every open sets all
// three parameters: a lot left from an earlier open would decide the record.
TSQLLines registroAbate();

// The carcass's pH readings at chamber openings (:id_registro_abate), or,
// for a lot of a traced reception (:id_lote_entrada), the reception's
// slaughter data, first reading first. Chamber rows carry the closing and
// opening dates (the hours between them are counted by the station, alike on
// every server); the reception row carries its sanitary maturation hours in
// HORAS_MATURACAO and counts as matured when it has any.
TSQLLines verificaPH();

// Disqualifying anomalies of the record for both sides or this one, per
// destination of the order's sales orders and of the domestic market
// (:id_registro_abate, :id_ordem_producao, :banda).
TSQLLines verificaDesclassificacao();

// Origin rules of the order's destinations and of the domestic market for
// one origin, with the Chile classifications they allow
// (:id_destino_procedencia, :id_ordem_producao).
TSQLLines classificacaoChile();

// Destination of the market a slaughter lot is disqualified for, as the
// server tells it (:ID_LOTE_ABATE, :ID_ORDEM_PRODUCAO).
TSQLLines desclassificaLote();

// What decides whether a lot is judged at all: its box number, programme and
// reception items and its quartering (:id_lote_entrada).
TSQLLines loteExigencias();

// Record and carcass weighing of the quartering of a box (:numero_caixa).
TSQLLines quarteioCaixa();

// Slaughter date of the record of a lot's quartering (:id_lote_entrada).
TSQLLines dataAbateLote();

// Slaughter date, lot number and sequence of a record (:id_registro_abate).
TSQLLines dadosRegistro();

// Orders that take the slaughter lot as raw material for a product
// (:ID_LOTE_ABATE, :SEQUENCIAL_PRODUTO); the station keeps those it lists.
TSQLLines ordemLoteAbate();

// The domestic-market destination's slaughter-date demand (no row: none).
TSQLLines dataAbateMercadoInterno();

// Physical receptions of an order within its programme
// (:id_ordem_producao, :id_tabela_pcp).
TSQLLines recepcoesOrdem();
// Whether a product (:codigo_produto) was received, as a material or as a
// product item, in the receptions of key 3 of the key list.
TSQLLines produtoRecepcionado();

// Origin of a lot without a slaughter record: its own, else its reception's
// (:id_lote_entrada).
TSQLLines procedenciaLote();
// Acronym of an origin (:id_destino_procedencia).
TSQLLines siglaProcedencia();
// Acronyms of the origins an order accepts (:id_ordem_producao).
TSQLLines procedenciasOrdem();

} // namespace ExigenciasSQL
