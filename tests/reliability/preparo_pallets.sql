-- Pallets for reliability workers, after preparo.sql: each trial reads a
-- pallet of its own.
--   30001..30080  ordinary pallets (form "Leitor", order 3001 on line 3):
--                 two contra file boxes of about 10 kg each
--   40001..40080  tendal pallets (form "Leitor e Balança", order 1001 on
--                 line 1): two hindquarters of 58-62 kg each
--   50001..50200  contra file boxes of programme 301 (item 5), two of 10 kg
--                 per pallet, read by the label OP00000030100002002 (form
--                 "Leitor e Balança", order 3001 on line 3)
-- Box lots are 71000000 + n (ordinary), 72000000 + n (tendal), 73000000 + n
-- (grouped), numbered with the pallet: (pallet mod 10000) x 10 + box. Their
-- 8-digit box number is the lot id. Each box has its stock entry.

CREATE TEMP TABLE pallets_confiabilidade (id_pallet numeric, tipo text, produto numeric, base numeric);
INSERT INTO pallets_confiabilidade
SELECT 30000 + n, 'comum', 11, 71000000 FROM generate_series(1, 80) n
UNION ALL SELECT 40000 + n, 'tendal', 1, 72000000 FROM generate_series(1, 80) n
UNION ALL SELECT 50000 + n, 'agrupado', 11, 73000000 FROM generate_series(1, 200) n;

INSERT INTO ORVEX_PCP.PALLET (ID_PALLET, DESMONTAR_AUTOMATICO, DATA_CRIACAO, USUARIO_CRIACAO)
SELECT id_pallet, 0, trunc(sysdate()) - 1, 'OPERADOR1' FROM pallets_confiabilidade;

INSERT INTO ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, ID_PARAMETRO_LOTE,
    ID_LINHA_PRODUCAO, ID_PALLET, ID_DESTINO_PROCEDENCIA, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO,
    DATA_PRODUCAO, DATA_VALIDADE, DATA_IMPRESSA, DATA_ETIQUETA, PESO, QUANTIDADE, TARA_TOTAL, TARA_EMBALAGEM,
    TARA_CAIXA, TIPO_EMBALAGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, CODIGO_SIF, ORIGEM, NOME_TERMINAL, CANCELADO,
    EXPEDIDO, BLOQUEADO, LIBERADO, PRODUCAO, QUARTEIO, DESOSSA, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT P.base + (P.id_pallet % 10000) * 10 + i,
       (P.base + (P.id_pallet % 10000) * 10 + i)::text,
       P.produto,
       CASE WHEN P.tipo = 'agrupado' THEN 301 END,
       CASE WHEN P.tipo = 'agrupado' THEN 5 END,
       CASE WHEN P.tipo = 'tendal' THEN 1 ELSE 3 END,
       2, P.id_pallet, 1, 10, 101,
       trunc(sysdate()) - 1,
       trunc(sysdate()) + CASE WHEN P.tipo = 'tendal' THEN 6 ELSE 59 END,
       trunc(sysdate()) - 1, trunc(sysdate()) - 1 + interval '14 hour',
       CASE P.tipo WHEN 'tendal' THEN 58 + i * 1.250 WHEN 'comum' THEN 9.5 + i * 0.250 ELSE 10.000 END,
       1, 0.850, 0.050, 0.800, 1,
       51, 'QA', '1234', 'QA', 'ESTACAO-02', 0, 0, 0,
       0, 1, 0, 0, 'OPERADOR2', trunc(sysdate()) - 1
  FROM pallets_confiabilidade P
 CROSS JOIN generate_series(1, 2) AS i;

INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (
    DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
    ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
    ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
SELECT L.DATA_ETIQUETA, 'E', 51, L.ESPECIE_MOVIMENTO, L.SEQUENCIAL_PRODUTO,
       L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, 1, L.CODIGO_ALMOXARIFADO, L.ID_LINHA_PRODUCAO,
       L.ID_PARAMETRO_LOTE, L.PESO, L.QUANTIDADE, 'Entrada ' || L.NUMERO_CAIXA, L.USUARIO_CRIACAO
  FROM ORVEX_PCP.LOTE_ENTRADA L
 WHERE L.ID_PALLET IN (SELECT id_pallet FROM pallets_confiabilidade)
 ORDER BY L.ID_LOTE_ENTRADA;

-- Order 3001 never runs out either.
UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET QUANTIDADE = 100000000 WHERE ID_ORDEM_PRODUCAO = 3001;

