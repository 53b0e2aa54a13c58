#pragma once

// Statements of the stock and carcass label checks of the weighing station,
// in the plant server's SQL. Every value is a bound parameter.

class TSQLLines;

namespace LeituraEstoqueSQL {

// Q_VerificaEtqGancheira: the hook rack of a box (:numero_caixa).
TSQLLines verificaEtqGancheira();
// Q_VerificaPesagem: a weighing of the lot (:id_lote_entrada).
TSQLLines verificaPesagem();
// Inspection number of the current order of the entry's programme
// (:id_ordem_producao, :id_tabela_pcp).
TSQLLines sifOrdem();
// Box, quartering and lot parameter of a live box of the company's stores
// (:numero_caixa, :codigo_empresa), the same lots the lot query reads,
// newest first: ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO, ID_CARCACA_PESAGEM
// (0 without quartering), BANDA, SOBRA_PRODUCAO (0 without parameter).
TSQLLines caixaQuarteio();
// Reception type of the traced reception item of a lot (:id_lote_entrada).
TSQLLines tipoRecepcao();
// Q_VerificaRegistroAbate: a row when the piece flag :campo ("A1".."B3") of
// the slaughter record :id_registro_abate is set. The flag is chosen by the
// server from the bound value; anything else matches no flag.
TSQLLines verificaRegistroAbate();
// Q_VerificaComposicao: traceability references of the families of the
// materials composing the product :codigo_produto, other than :tipo_peca.
TSQLLines verificaComposicao();
// Q_RegistroQuarteio: the live box of a carcass piece (:id_registro_abate,
// :tipo_peca, :banda) or of a box quartered without piece (:numero_caixa):
// CODBARRA, ID_LOTE_ENTRADA.
TSQLLines registroQuarteio();
// The slaughter record of a traceability label with its age band
// (:id_registro_abate).
TSQLLines registroAbateEtiqueta();
// Active tendal programmes of the company (:codigo_empresa), newest first.
TSQLLines tabelaPcpTendal();
// Leftover flag of the programme's order of a product (:id_tabela_pcp,
// :codigo_produto).
TSQLLines ordemSobra();

} // namespace LeituraEstoqueSQL
