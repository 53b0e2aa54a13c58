-- Pallets for the pallet registration benchmark, added to the demo plant:
-- an ordinary pallet and a tendal pallet of N = 10, 100 and 1000 boxes each.
--
--   pallet  label    boxes  what
--   10010   P10010      10  ordinary: CONTRA FILE (2002) boxes of about 10 kg,
--   10100   P10100     100  raw material of programme 301 (order 3001, family
--   11000   P11000    1000  INDUSTRIALIZADOS), sales line CORTES (origin P)
--   20010   P20010      10  tendal: TRASEIRO BOVINO (1001) hindquarters of
--   20100   P20100     100  55-65 kg, raw material of programme 101 (order
--   21000   P21000    1000  1001, family TRASEIRO), sales line origin T
--
-- Boxes are lots 60000000 + k x 10000 + i (k = 1..6 in the order above, i =
-- 1..N); their 8-digit box number is the lot id, so the barcode layout of 8
-- finds them. Each box has its stock entry, is in stock, released, unblocked
-- and valid; none is weighed.
--
-- Run as the cluster administrator on the demo database (or any copy of the
-- template):
--   psql -h "$ORVEX_PG_SOCKET" -U "$ORVEX_ADMIN_USER" -d orvex_demo -f bench/gera_pallets.sql
-- Running it again puts the six pallets back as new: what an earlier run made
-- and what registering them wrote (weighings, movements, new lots of those
-- boxes) goes first.

\set ON_ERROR_STOP on

BEGIN;

CREATE TEMP TABLE pallets_bench (id_pallet numeric, k int, n int, produto numeric, tendal boolean);
INSERT INTO pallets_bench VALUES
    (10010, 1,   10, 11, false),
    (10100, 2,  100, 11, false),
    (11000, 3, 1000, 11, false),
    (20010, 4,   10,  1, true),
    (20100, 5,  100,  1, true),
    (21000, 6, 1000,  1, true);

-- ------------------------------------------------------------ earlier run
CREATE TEMP TABLE pesagens_bench ON COMMIT DROP AS
SELECT P.ID_PESAGEM_DESOSSA
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 WHERE P.ID_LOTE_ENTRADA BETWEEN 60010001 AND 60069999;
DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
 WHERE C.ID_PESAGEM_DESOSSA IN (SELECT ID_PESAGEM_DESOSSA FROM pesagens_bench)
    OR C.ID_LOTE_ENTRADA BETWEEN 60010001 AND 60069999;
DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO WHERE ID_LOTE_ENTRADA BETWEEN 60010001 AND 60069999;
DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA IN (SELECT ID_PESAGEM_DESOSSA FROM pesagens_bench);
DELETE FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA BETWEEN 60010001 AND 60069999;
DELETE FROM ORVEX_PCP.PALLET WHERE ID_PALLET IN (SELECT id_pallet FROM pallets_bench);

-- ---------------------------------------------------------------- pallets
INSERT INTO ORVEX_PCP.PALLET (ID_PALLET, DESMONTAR_AUTOMATICO, DATA_CRIACAO, USUARIO_CRIACAO)
SELECT id_pallet, 0, trunc(sysdate()) - 1, 'OPERADOR1' FROM pallets_bench;

INSERT INTO ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, ID_LINHA_PRODUCAO, ID_PALLET,
    ID_DESTINO_PROCEDENCIA, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE,
    DATA_IMPRESSA, DATA_ETIQUETA, PESO, QUANTIDADE, TARA_TOTAL, TARA_EMBALAGEM, TARA_CAIXA, TIPO_EMBALAGEM,
    TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, CODIGO_SIF, ORIGEM, NOME_TERMINAL, CANCELADO, EXPEDIDO, BLOQUEADO,
    LIBERADO, PRODUCAO, QUARTEIO, DESOSSA, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT 60000000 + B.k * 10000 + i,
       (60000000 + B.k * 10000 + i)::text,
       B.produto,
       CASE WHEN B.tendal THEN 1 ELSE 3 END,
       2, B.id_pallet, 1, 10, 101,
       trunc(sysdate()) - 1,
       trunc(sysdate()) + CASE WHEN B.tendal THEN 6 ELSE 59 END,
       trunc(sysdate()) - 1, trunc(sysdate()) - 1 + interval '14 hour',
       -- a spread of weights, the same on every run
       CASE WHEN B.tendal THEN 55 + (i * 37 % 1000) / 100.0 ELSE 9.5 + (i * 37 % 100) / 100.0 END,
       1, 0.850, 0.050, 0.800, 1,
       51, 'QA', '1234', 'QA', 'ESTACAO-02', 0, 0, 0,
       0, 1, 0, 0, 'OPERADOR2', trunc(sysdate()) - 1
  FROM pallets_bench B
 CROSS JOIN LATERAL generate_series(1, B.n) AS i;

-- Their stock entries, as the demo books its own boxes.
INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (
    DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
    ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
    ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
SELECT L.DATA_ETIQUETA, 'E', 51, L.ESPECIE_MOVIMENTO, L.SEQUENCIAL_PRODUTO,
       L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, 1, L.CODIGO_ALMOXARIFADO, L.ID_LINHA_PRODUCAO,
       L.ID_PARAMETRO_LOTE, L.PESO, L.QUANTIDADE, 'Entrada ' || L.NUMERO_CAIXA, L.USUARIO_CRIACAO
  FROM ORVEX_PCP.LOTE_ENTRADA L
 WHERE L.ID_LOTE_ENTRADA BETWEEN 60010001 AND 60069999
 ORDER BY L.ID_LOTE_ENTRADA;

COMMIT;

ANALYZE ORVEX_PCP.LOTE_ENTRADA;
ANALYZE ORVEX_VEN.CONTA_CORRENTE_PRODUTO;

SELECT B.id_pallet AS pallet, CASE WHEN B.tendal THEN 'tendal' ELSE 'comum' END AS tipo,
       COUNT(L.ID_LOTE_ENTRADA) AS caixas, SUM(L.PESO) AS peso
  FROM pallets_bench B
  LEFT JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_PALLET = B.id_pallet
 GROUP BY B.id_pallet, B.tendal
 ORDER BY B.id_pallet;
