#pragma once

// Statements of the station's confirmation (its checks, the refusal log and
// the order's situation), in the plant server's SQL. No widget here.

class TSQLLines;

namespace ConfirmaSQL {

// The product (:codigo_produto, a number) exists and its raw material is one
// of the family's (:id_familia, a number). One row when it belongs.
TSQLLines produtoDaFamilia();

// Q_GravaLog: one row of the weighing log (refused weights and lots), its id
// from ORVEX_PEC.SQ_PESAGEM_DESOSSA_LOG.
TSQLLines gravaLog();

// Q_AtualizaOrdemProducao: SITUACAO of the order :ID_ORDEM_PRODUCAO.
TSQLLines atualizaOrdemProducao();

} // namespace ConfirmaSQL
