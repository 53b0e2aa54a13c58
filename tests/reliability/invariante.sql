-- Weighings left half-written or numbered twice: one row per fault found
-- (kind of fault, the id concerned); no row at all when every weighing is
-- whole. A weighing is whole when it has all of its rows: its stock entry,
-- the lot it consumed taken out of stock (with its out movement when one
-- was written), its side record when it names a slaughter record, and the
-- quartering and lot a station created for it. Rows of a weighing that is
-- not there are faults too (the "none" half).
-- :ID_INICIAL is the first weighing id checked: rows written before it
-- (the demo plant's own weighings) are left out.

SELECT 'weighing without its stock entry' AS FALTA, P.ID_PESAGEM_DESOSSA AS ID
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 WHERE P.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                    WHERE C.ID_CONTA_CORRENTE_PRODUTO = P.SQ_CONTA_CORRENTE_ENTRADA
                      AND C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA
                      AND C.OPERACAO = 'E')
UNION ALL
SELECT 'weighing whose out movement is missing', P.ID_PESAGEM_DESOSSA
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 WHERE P.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND P.SQ_CONTA_CORRENTE_SAIDA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                    WHERE C.ID_CONTA_CORRENTE_PRODUTO = P.SQ_CONTA_CORRENTE_SAIDA
                      AND C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA
                      AND C.OPERACAO = 'S'
                      AND C.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA)
UNION ALL
SELECT 'weighing whose lot is still in stock', P.ID_PESAGEM_DESOSSA
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA
 WHERE P.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND COALESCE(L.CANCELADO, 0) = 0
UNION ALL
SELECT 'weighing without its side record', P.ID_PESAGEM_DESOSSA
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 WHERE P.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND P.ID_REGISTRO_ABATE IS NOT NULL
   AND (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE K
         WHERE K.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA) <> 1
UNION ALL
SELECT 'station quartering without its lot', Q.ID_QUARTEIO
  FROM ORVEX_PCP.QUARTEIO Q
 WHERE Q.ORIGEM = 'D'
   AND NOT EXISTS (SELECT 1 FROM ORVEX_PCP.LOTE_ENTRADA L
                    WHERE L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
                      AND L.QUARTEIO = 1 AND L.ORIGEM = 'QA')
UNION ALL
SELECT 'station quartering not consumed by exactly one weighing', Q.ID_QUARTEIO
  FROM ORVEX_PCP.QUARTEIO Q
 WHERE Q.ORIGEM = 'D'
   AND (SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA P
         WHERE P.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA) <> 1
UNION ALL
SELECT 'station quartering lot with the box number of another', MIN(L.ID_LOTE_ENTRADA)
  FROM ORVEX_PCP.QUARTEIO Q
  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
 WHERE Q.ORIGEM = 'D'
 GROUP BY L.NUMERO_CAIXA
HAVING COUNT(*) > 1
UNION ALL
SELECT 'stock movement of a weighing that is not there', C.ID_CONTA_CORRENTE_PRODUTO
  FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
 WHERE C.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA P WHERE P.ID_PESAGEM_DESOSSA = C.ID_PESAGEM_DESOSSA)
UNION ALL
SELECT 'side record of a weighing that is not there', K.ID_PESAGEM_DESOSSA_CAPOTE
  FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE K
 WHERE K.ID_PESAGEM_DESOSSA >= :ID_INICIAL
   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA P WHERE P.ID_PESAGEM_DESOSSA = K.ID_PESAGEM_DESOSSA)
UNION ALL
SELECT 'weighing number used twice in its order', MIN(P.ID_PESAGEM_DESOSSA)
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 GROUP BY P.ID_ORDEM_PRODUCAO, P.NUMERO
HAVING COUNT(*) > 1
