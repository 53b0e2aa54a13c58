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
//                                COMPOSICAO)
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

} // namespace RegistroSQL
