#pragma once

// The registration statement of the station, in the plant server's SQL: one
// anonymous block per weighed piece, sent in one round trip. Assignments are
// written "::=" (a literal colon for the query component).
//
// Parameters (every one the piece does not set is bound null, flags 0):
//   PRODUTO_COMPOSTO = 1         the composed lot ID_LOTE_ENTRADA_COMPOSTO is
//                                cancelled and leaves the stock (ESPECIE_/
//                                TIPO_MOVIMENTO_COMPOSICAO, PESO_, NUMERO_CAIXA_,
//                                ID_PARAMETRO_LOTE_, QUANTIDADE_,
//                                ID_LINHA_PRODUCAO_, CODIGO_ALMOXARIFADO_
//                                COMPOSICAO), booked to the lot's own product
//                                SEQUENCIAL_PRODUTO_COMPOSICAO as its reversal
//                                books it back
//   INSERE_QUARTEIO = 1          quartering row ID_QUARTEIO and its lot
//                                ID_LOTE_ENTRADA (NUMERO_CAIXA, DATA_VALIDADE,
//                                TARA, TARA_TOTAL, TARA_EMBALAGEM, TARA_CAIXA,
//                                CODIGO_SIF, TIPO_/ESPECIE_MOVIMENTO, ...), then
//                                the automatic quartering of the carcass side
//   else ATUALIZA_TARA_GANCHEIRA = 1
//                                TARA_TOTAL of the lot ID_LOTE_ENTRADA :=
//                                TARA_GANCHEIRA (null: 0)
//   always                       the weighing row ID_PESAGEM_DESOSSA, then the
//                                lot ID_LOTE_ENTRADA is consumed (cancelled
//                                today by the database user) inside the
//                                replication bracket, which is closed again
//                                also when the consumption fails

#include "session/TSQLLines.h"

namespace RegistroSQL {

// Q_PrincipalGrava.
TSQLLines principalGrava();

// The order's row locked for the weighing numbers (:ID_ORDEM_PRODUCAO):
// a second station waits here until the first commits, then reads the
// highest number with the first one's rows in it. On the plant's server
// the wait ends after `segundos` (WAIT n); the stand-in bounds it with its
// lock_timeout (definirEsperaTrava).
TSQLLines travaOrdem(bool comWait, int segundos);
// The stand-in's bound of every lock wait until the transaction ends.
TSQLLines definirEsperaTrava(int segundos);

// Q_PesagemCapote: the side record of a weighing (:p_id_pesagem_desossa).
TSQLLines pesagemCapote();
// Q_RegistroQuarteio: live lots sharing the box of a quartering not reversed,
// of the carcass piece (:ID_REGISTRO_ABATE, :TIPO_PECA, :BANDA) or, without
// piece type, with box :numero_caixa. CodBarra, ID_LOTE_ENTRADA.
TSQLLines registroQuarteio();
// Q_VerificaQuarteioAutomatico: QUARTEIO_AUTOMATICO of the product code
// :CODIGO_PRODUTO, 0 unless slaughter stock is generated ("X").
TSQLLines verificaQuarteioAutomatico();
// Q_Tara: tares and packaging of product :SEQUENCIAL_PRODUTO for :p_qtd_pc
// pieces and :p_qtd_cx boxes.
TSQLLines tara();
// Q_ParametroRendimento: raw material of product :codigo_produto in a family
// of piece :tipo_peca.
TSQLLines parametroRendimento();
// Q_Familia: raw material of product :CODIGO_PRODUTO in family :ID_FAMILIA.
TSQLLines familia();
// A quartering of the carcass piece whose lot left the plant (shipped, not
// cancelled, in a store of the company); :ID_LOTE_ENTRADA 0: any lot.
TSQLLines etiquetaExpedida();

} // namespace RegistroSQL
