-- Demo plant: stock the stations read. Box numbers follow the barcode
-- layouts of the company (8 digits, or the 16-character "R" labels of
-- quartered carcass pieces); lot ids of the 8-digit boxes are the last
-- digits of the box number (box 00000101 is lot 101).
--
--   00000101..103  flank boxes (PONTA DE AGULHA, 20 kg), live: order 1002
--   00000104       expired yesterday          00000105 blocked, with history
--   00000106       blocked, no history        00000107 cancelled
--   00000108       shipped                    00000109 unreleased return, returns store
--   00000110       released return            00000111 other inspection (SIF 9999)
--   00000112..113  consumed by today's weighings of order 1002
--   00000114       production leftover        00000115 weight 0
--   00000116       6 pieces (above the hook-rack maximum of 4)
--   00000201..203  hook rack G1 (hindquarters; 203 expired)
--   00000211       box of the dismantled hook rack G2
--   00000301..303  tendal pallet P1 (3 hindquarters, 180 kg)
--   00000311..312  ordinary pallet P2 (flank boxes)
--   00000321..322  pallet P3 with a forequarter box outside the family
--   00000331       pallet P4, dismantled automatically when read
--                  (pallet P5 is already dismantled and empty)
--   00000401..403  reception 1 chuck boxes (ACEM), label RP00000000100002004
--   00000404       composed product (kit) received from picanha
--   00000411..413  export reception 3 (chuck for the Chile order's item 1),
--                  label RP00000000300002004
--   00000501..503  contra file boxes of programme 301 on pallets P6/P7,
--                  label OP00000030100002002
--   R<record><side><piece>  quartered pieces of the carcass records

INSERT INTO ORVEX_PCP.GANCHEIRA (ID_GANCHEIRA, DATA_CRIACAO, USUARIO_CRIACAO, DATA_DESMONTAGEM, USUARIO_DESMONTAGEM) VALUES
    (1, trunc(sysdate()), 'OPERADOR1', NULL, NULL),
    (2, trunc(sysdate()) - 1, 'OPERADOR1', trunc(sysdate()) - 1 + interval '15 hour', 'SUPERVISOR');

INSERT INTO ORVEX_PCP.PALLET (ID_PALLET, DESMONTAR_AUTOMATICO, DATA_CRIACAO, USUARIO_CRIACAO, DATA_DESMONTAGEM, USUARIO_DESMONTAGEM) VALUES
    (1, 0, trunc(sysdate()) - 1, 'OPERADOR1', NULL, NULL),
    (2, 0, trunc(sysdate()) - 1, 'OPERADOR1', NULL, NULL),
    (3, 0, trunc(sysdate()) - 1, 'OPERADOR1', NULL, NULL),
    (4, 1, trunc(sysdate()) - 1, 'OPERADOR1', NULL, NULL),
    (5, 0, trunc(sysdate()) - 2, 'OPERADOR1', trunc(sysdate()) - 1, 'SUPERVISOR'),
    (6, 0, trunc(sysdate()) - 1, 'OPERADOR2', NULL, NULL),
    (7, 0, trunc(sysdate()) - 1, 'OPERADOR2', NULL, NULL);

-- Reception 1 (normal, from a third party): chuck boxes and a composed kit.
-- The database makes a lot of every received box; the lot sequence is put
-- just before 401 so that those lots are 401..404 like their boxes.
INSERT INTO ORVEX_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, DATA_RECEPCAO, ID_DESTINO_PROCEDENCIA, SIF, DATA_ABATE, OBSERVACAO) VALUES
    (1, 1, 'N', trunc(sysdate()) - 1, 1, '4321', trunc(sysdate()) - 3, 'RECEPCAO DE ACEM DE TERCEIROS');
SELECT setval('orvex_pcp.sq_lote_entrada', 400);
INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_ORIGEM, NUMERO_CAIXA, PESO, QUANTIDADE, TARA, DATA_PRODUCAO, DATA_VALIDADE, USUARIO) VALUES
    (401, 1, 13, NULL, '00000401', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2'),
    (402, 1, 13, NULL, '00000402', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2'),
    (403, 1, 13, NULL, '00000403', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2'),
    (404, 1, 40, 10,   '00000404', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2');

-- Reception 3 (export, 'X'): chuck boxes allotted to item 1 of the Chile
-- sales order 3 (one sales-order lot per box).
INSERT INTO ORVEX_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, DATA_RECEPCAO, ID_DESTINO_PROCEDENCIA, SIF, DATA_ABATE, OBSERVACAO) VALUES
    (3, 1, 'X', trunc(sysdate()) - 1, 1, '1234', trunc(sysdate()) - 3, 'RECEPCAO PARA EXPORTACAO - PEDIDO CHILE');
INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_ORIGEM, NUMERO_CAIXA, PESO, QUANTIDADE, TARA, DATA_PRODUCAO, DATA_VALIDADE, USUARIO) VALUES
    (411, 3, 13, NULL, '00000411', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2'),
    (412, 3, 13, NULL, '00000412', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2'),
    (413, 3, 13, NULL, '00000413', 10.000, 1, 0.850, trunc(sysdate()) - 2, trunc(sysdate()) + 58, 'OPERADOR2');
INSERT INTO ORVEX_VEN.ITEM_PEDIDO (ID_ITEM_PEDIDO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES
    (1, 3, 13, 5, 50.000);
INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, ID_ITEM_PEDIDO, ID_ITEM_RECEPCAO_PRODUTO, PESO, QUANTIDADE, USUARIO, DATA_CRIACAO)
SELECT I.ID_ITEM_RECEPCAO_PRODUTO, 1, I.ID_ITEM_RECEPCAO_PRODUTO, I.PESO, I.QUANTIDADE, 'SUPERVISOR', trunc(sysdate()) - 1
  FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I
 WHERE I.ID_RECEPCAO_PRODUTO = 3;
SELECT pkg_item_pedido_lote.atualiza_item_pedido(1);

-- Boxes with an 8-digit number.
INSERT INTO ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, ID_ITEM_RECEPCAO_PRODUTO,
    ID_PARAMETRO_LOTE, ID_LINHA_PRODUCAO, ID_GANCHEIRA, ID_PALLET, ID_DESTINO_PROCEDENCIA,
    CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE, DATA_IMPRESSA, DATA_ETIQUETA,
    PESO, QUANTIDADE, TARA_TOTAL, TARA_EMBALAGEM, TARA_CAIXA, TIPO_EMBALAGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO,
    CODIGO_SIF, ORIGEM, NOME_TERMINAL, CANCELADO, DATA_CANCELAMENTO, USUARIO_CANCELAMENTO, EXPEDIDO, BLOQUEADO,
    LIBERADO, PRODUCAO, QUARTEIO, DESOSSA, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT V.ID, V.CAIXA, V.PRODUTO, V.TABELA, NULL, CAST(V.ITEM_RECEPCAO AS numeric),
       V.PARAMETRO_LOTE, 2, V.GANCHEIRA, V.PALLET, 1,
       V.ALMOXARIFADO, CASE WHEN V.ALMOXARIFADO = 20 THEN 201 ELSE 101 END,
       trunc(sysdate()) - 1, V.VALIDADE, trunc(sysdate()) - 1, trunc(sysdate()) - 1 + interval '14 hour',
       V.PESO, V.QUANTIDADE, 0.850, 0.050, 0.800, 1, 51, V.ESPECIE,
       V.SIF, 'QA', 'ESTACAO-02', V.CANCELADO,
       CASE WHEN V.CANCELADO = 1 THEN trunc(sysdate()) END,
       CASE WHEN V.CANCELADO = 1 THEN 'OPERADOR1' END,
       V.EXPEDIDO, V.BLOQUEADO, V.LIBERADO, 1, 0, 0, 'OPERADOR2', trunc(sysdate()) - 1
  FROM (VALUES
    -- id, box, product, programme, reception item, lot parameter, hook rack, pallet, store,
    -- validity, weight, pieces, species of movement, SIF, cancelled, shipped, blocked, released
    (101, '00000101',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.150, 1, 'QA',  '1234', 0, 0, 0, 0),
    (102, '00000102',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 19.700, 1, 'QA',  '1234', 0, 0, 0, 0),
    (103, '00000103',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.480, 1, 'QA',  '1234', 0, 0, 0, 0),
    (104, '00000104',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) - 1, 20.020, 1, 'QA', '1234', 0, 0, 0, 0),
    (105, '00000105',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 19.900, 1, 'QA',  '1234', 0, 0, 1, 0),
    (106, '00000106',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.310, 1, 'QA',  '1234', 0, 0, 1, 0),
    (107, '00000107',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.050, 1, 'QA',  '1234', 1, 0, 0, 0),
    (108, '00000108',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 19.880, 1, 'QA',  '1234', 0, 1, 0, 0),
    (109, '00000109',  3, NULL, NULL, 1, NULL, NULL, 20, trunc(sysdate()) + 6, 19.650, 1, 'DEV', '1234', 0, 0, 0, 0),
    (110, '00000110',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.120, 1, 'DEV', '1234', 0, 0, 0, 1),
    (111, '00000111',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.400, 1, 'QA',  '9999', 0, 0, 0, 0),
    (112, '00000112',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 19.850, 1, 'QA',  '1234', 1, 0, 0, 0),
    (113, '00000113',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 20.300, 1, 'QA',  '1234', 1, 0, 0, 0),
    (114, '00000114',  3, NULL, NULL, 5, NULL, NULL, 10, trunc(sysdate()) + 6, 12.700, 1, 'QA',  '1234', 0, 0, 0, 0),
    (115, '00000115',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6,  0.000, 1, 'QA',  '1234', 0, 0, 0, 0),
    (116, '00000116',  3, NULL, NULL, 1, NULL, NULL, 10, trunc(sysdate()) + 6, 61.300, 6, 'QA',  '1234', 0, 0, 0, 0),
    (201, '00000201',  1, NULL, NULL, 1, 1,    NULL, 10, trunc(sysdate()) + 6, 61.200, 1, 'QA',  '1234', 0, 0, 0, 0),
    (202, '00000202',  1, NULL, NULL, 1, 1,    NULL, 10, trunc(sysdate()) + 6, 59.800, 1, 'QA',  '1234', 0, 0, 0, 0),
    (203, '00000203',  1, NULL, NULL, 1, 1,    NULL, 10, trunc(sysdate()) - 1, 60.400, 1, 'QA', '1234', 0, 0, 0, 0),
    (211, '00000211',  1, NULL, NULL, 1, 2,    NULL, 10, trunc(sysdate()) + 6, 58.900, 1, 'QA',  '1234', 0, 0, 0, 0),
    (301, '00000301',  1, NULL, NULL, 1, NULL, 1,    10, trunc(sysdate()) + 6, 58.400, 1, 'QA',  '1234', 0, 0, 0, 0),
    (302, '00000302',  1, NULL, NULL, 1, NULL, 1,    10, trunc(sysdate()) + 6, 61.250, 1, 'QA',  '1234', 0, 0, 0, 0),
    (303, '00000303',  1, NULL, NULL, 1, NULL, 1,    10, trunc(sysdate()) + 6, 60.350, 1, 'QA',  '1234', 0, 0, 0, 0),
    (311, '00000311',  3, NULL, NULL, 1, NULL, 2,    10, trunc(sysdate()) + 6, 20.000, 1, 'QA',  '1234', 0, 0, 0, 0),
    (312, '00000312',  3, NULL, NULL, 1, NULL, 2,    10, trunc(sysdate()) + 6, 20.250, 1, 'QA',  '1234', 0, 0, 0, 0),
    (321, '00000321',  3, NULL, NULL, 1, NULL, 3,    10, trunc(sysdate()) + 6, 19.950, 1, 'QA',  '1234', 0, 0, 0, 0),
    (322, '00000322',  2, NULL, NULL, 2, NULL, 3,    10, trunc(sysdate()) + 6, 49.600, 1, 'QA',  '1234', 0, 0, 0, 0),
    (331, '00000331',  3, NULL, NULL, 1, NULL, 4,    10, trunc(sysdate()) + 6, 20.100, 1, 'QA',  '1234', 0, 0, 0, 0),
    (501, '00000501', 11, 301,  NULL, 3, NULL, 6,    10, trunc(sysdate()) + 59, 10.000, 1, 'QA',  '1234', 0, 0, 0, 0),
    (502, '00000502', 11, 301,  NULL, 3, NULL, 6,    10, trunc(sysdate()) + 59, 10.000, 1, 'QA',  '1234', 0, 0, 0, 0),
    (503, '00000503', 11, 301,  NULL, 3, NULL, 7,    10, trunc(sysdate()) + 59, 10.000, 1, 'QA',  '1234', 0, 0, 0, 0)
  ) AS V (ID, CAIXA, PRODUTO, TABELA, ITEM_RECEPCAO, PARAMETRO_LOTE, GANCHEIRA, PALLET, ALMOXARIFADO,
          VALIDADE, PESO, QUANTIDADE, ESPECIE, SIF, CANCELADO, EXPEDIDO, BLOQUEADO, LIBERADO);

-- The contra file boxes programme 301 produced carry its item (the order's
-- destination rules for carcasses do not apply to them): their "OP" label
-- is weighed at the station.
UPDATE ORVEX_PCP.LOTE_ENTRADA SET ID_ITEM_TABELA_PCP = 5 WHERE ID_LOTE_ENTRADA IN (501, 502, 503);

-- The received boxes' lots (the database makes them when its reception
-- triggers are in place; otherwise they are made here), on the
-- industrialised lot parameter.
INSERT INTO ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, ID_ITEM_RECEPCAO_PRODUTO, ID_DESTINO_PROCEDENCIA,
    CODIGO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE, DATA_IMPRESSA, DATA_ETIQUETA, PESO, QUANTIDADE,
    TARA_TOTAL, TIPO_EMBALAGEM, CODIGO_SIF, ORIGEM, CANCELADO, EXPEDIDO, LIBERADO, USUARIO_CRIACAO)
SELECT I.ID_ITEM_RECEPCAO_PRODUTO, I.SEQUENCIAL_PRODUTO, I.NUMERO_CAIXA, I.ID_ITEM_RECEPCAO_PRODUTO,
       R.ID_DESTINO_PROCEDENCIA, 10, I.DATA_PRODUCAO, I.DATA_VALIDADE, I.DATA_PRODUCAO, R.DATA_RECEPCAO,
       I.PESO, I.QUANTIDADE, I.TARA, 1, R.SIF, 'RP', 0, 0, 0, I.USUARIO
  FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I
  JOIN ORVEX_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO
 WHERE R.ID_RECEPCAO_PRODUTO IN (1, 3)
   AND NOT EXISTS (SELECT 1 FROM ORVEX_PCP.LOTE_ENTRADA L
                    WHERE L.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO);
UPDATE ORVEX_PCP.LOTE_ENTRADA
   SET ID_PARAMETRO_LOTE = 3, ID_ENDERECO_ALMOXARIFADO = 101, TIPO_MOVIMENTO = 51, ESPECIE_MOVIMENTO = 'QA',
       NOME_TERMINAL = 'ESTACAO-02', PRODUCAO = 0, LIBERADO = 0
 WHERE ID_ITEM_RECEPCAO_PRODUTO IN (401, 402, 403, 404, 411, 412, 413);
-- The export boxes' lots carry their sales-order lot.
UPDATE ORVEX_PCP.LOTE_ENTRADA SET ID_ITEM_PEDIDO_LOTE = ID_ITEM_RECEPCAO_PRODUTO
 WHERE ID_ITEM_RECEPCAO_PRODUTO IN (411, 412, 413);

-- Quartered carcass pieces: box number "R" + record + side + piece, lot id
-- 10000 + record sequence x 100 + side x 10 + piece. Piece 1 is the
-- hindquarter (TRASEIRO), 2 the flank (PONTA DE AGULHA), 3 the forequarter
-- (DIANTEIRO). Record 1's hindquarters were weighed today; record 4's side 2
-- hindquarter is shipped.
INSERT INTO ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_PARAMETRO_LOTE, ID_LINHA_PRODUCAO,
    ID_DESTINO_PROCEDENCIA, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE,
    DATA_IMPRESSA, DATA_ETIQUETA, PESO, QUANTIDADE, TARA_TOTAL, TIPO_EMBALAGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO,
    CODIGO_SIF, ORIGEM, NOME_TERMINAL, CANCELADO, DATA_CANCELAMENTO, USUARIO_CANCELAMENTO, EXPEDIDO,
    PRODUCAO, QUARTEIO, DESOSSA, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT 10000 + R.SEQ * 100 + P.BANDA * 10 + P.PECA,
       'R' || R.ID || P.BANDA || P.PECA,
       CASE P.PECA WHEN 1 THEN 1 WHEN 2 THEN 3 ELSE 2 END,
       201, CASE P.PECA WHEN 3 THEN 2 ELSE 1 END, 2,
       1, 10, 103, R.ABATE, R.ABATE + 7,
       R.ABATE, R.ABATE + interval '20 hour',
       CASE P.PECA WHEN 1 THEN 60 WHEN 2 THEN 20 ELSE 50 END + R.SEQ * 0.35 + P.BANDA * 0.15,
       1, 1.500, 3, 51, 'QA',
       '1234', 'QA', 'ESTACAO-02',
       CASE WHEN R.SEQ = 1 AND P.PECA = 1 THEN 1 ELSE 0 END,
       CASE WHEN R.SEQ = 1 AND P.PECA = 1 THEN trunc(sysdate()) END,
       CASE WHEN R.SEQ = 1 AND P.PECA = 1 THEN 'OPERADOR1' END,
       CASE WHEN R.SEQ = 4 AND P.BANDA = 2 AND P.PECA = 1 THEN 1 ELSE 0 END,
       1, 1, 0, 'OPERADOR1', R.ABATE + interval '20 hour'
  FROM (VALUES (1000000000001, 1, trunc(sysdate()) - 1),
               (1000000000002, 2, trunc(sysdate()) - 1),
               (1000000000003, 3, trunc(sysdate()) - 1),
               (1000000000004, 4, trunc(sysdate()) - 1),
               (1000000000005, 5, trunc(sysdate()) - 2)) AS R (ID, SEQ, ABATE)
 CROSS JOIN (VALUES (1, 1), (1, 2), (1, 3), (2, 1), (2, 2), (2, 3)) AS P (BANDA, PECA)
 WHERE R.SEQ <= 4 OR (P.BANDA = 1 AND P.PECA = 1);

-- The slaughter-floor quartering of those pieces (origin A, not reversed).
INSERT INTO ORVEX_PCP.QUARTEIO (
    ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA, TIPO_PECA, ID_CARCACA_PESAGEM, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA,
    ID_TABELA_PCP, ID_LINHA_PRODUCAO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_MOVIMENTACAO,
    PESO, TARA, USUARIO_CRIACAO, FORMA_PESAGEM, ORIGEM, NOME_TERMINAL)
SELECT L.ID_LOTE_ENTRADA, to_number(substr(L.NUMERO_CAIXA, 2, 13)), to_number(substr(L.NUMERO_CAIXA, 15, 1)),
       to_number(substr(L.NUMERO_CAIXA, 16, 1)), RA.ID_CARCACA_PESAGEM, L.SEQUENCIAL_PRODUTO, L.ID_LOTE_ENTRADA,
       201, 2, 10, 103, L.DATA_ETIQUETA,
       L.PESO, -1.500, 'OPERADOR1', 'Q', 'A', 'ESTACAO-02'
  FROM ORVEX_PCP.LOTE_ENTRADA L
  JOIN ORVEX_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = to_number(substr(L.NUMERO_CAIXA, 2, 13))
 WHERE L.NUMERO_CAIXA LIKE 'R%';

-- Blocking history of box 00000105 (box 00000106 is blocked without one).
INSERT INTO ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA (ID_HIST_BLOQUEIO_LOTE_ENTRADA, ID_LOTE_ENTRADA, SETOR, MOTIVO, DATA_BLOQUEIO, USUARIO_BLOQUEIO) VALUES
    (1, 105, 'CONTROLE DE QUALIDADE', 'AMOSTRA EM ANALISE MICROBIOLOGICA', trunc(sysdate()) - 1 + interval '16 hour', 'SUPERVISOR');

-- ---------------------------------------------------------------- weighings
-- Today's deboning entries of the started programme 101 at the demo
-- workstation: two hindquarters read by their "R" labels (order 1001, KG),
-- two flank boxes read by their box labels (order 1002, UN), and the scale
-- weighings of the closed order 1004 (two species, with and without quality,
-- one without species, two rows differing only in their tares).
INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (
    ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO, SEQUENCIAL_PRODUTO, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO,
    ID_QUALIDADE_CARCACA, ID_PARAMETRO_LOTE, ID_LOCAL_PRODUCAO, DATA_MOVIMENTO, USUARIO, NOME_TERMINAL,
    FORMA_ENTRADA, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO, ID_REGISTRO_ABATE, ETIQUETA_RASTREABILIDADE, BANDA,
    TARA_GANCHEIRA, TARA_CARRETILHA, TARA_BALANCIM, TARA_GANCHEIRA_PRODUTO, TARA_CARRETILHA_PRODUTO)
SELECT V.ID, V.ORDEM, V.NUMERO, V.PESO, V.PRODUTO, V.ESPECIE, V.TIPIFICACAO,
       V.QUALIDADE, V.LOTE, NULL, GREATEST(trunc(sysdate()), sysdate() - V.MINUTOS * interval '1 minute'),
       V.USUARIO, 'ESTACAO-DEMO',
       V.FORMA, V.LOTE_ENTRADA, 101, V.REGISTRO, V.ETIQUETA, V.BANDA,
       V.TARA_GANCHEIRA, V.TARA_CARRETILHA, 0, V.TARA_GANCHEIRA, V.TARA_CARRETILHA
  FROM (VALUES
    -- id, order, number, weight, product, species, typification, quality, lot parameter, minutes ago,
    -- user, form, lot, slaughter record, traceability label, side, hook-rack tare, trolley tare
    (1, 1001, 1, 61.500, 1, 1, 2, 1, 1, 40, 'OPERADOR1', 'A', 10111, 1000000000001, 'R100000000000111', 1, 0.000, 3.300),
    (2, 1001, 2, 61.650, 1, 1, 2, 1, 1, 35, 'OPERADOR1', 'A', 10121, 1000000000001, 'R100000000000121', 2, 0.000, 3.300),
    (3, 1002, 1, 19.850, 3, 1, 2, 1, 1, 30, 'OPERADOR1', 'L', 112,   NULL, NULL, NULL, 0.000, 0.000),
    (4, 1002, 2, 20.300, 3, 1, 2, 1, 1, 25, 'OPERADOR1', 'L', 113,   NULL, NULL, NULL, 0.000, 0.000),
    (5, 1004, 1, 78.400, 41, 1,    1,    1,    1, 120, 'OPERADOR2', 'B', NULL, NULL, NULL, NULL, 1.500, 3.300),
    (6, 1004, 2, 81.150, 41, 1,    1,    1,    1, 110, 'OPERADOR2', 'B', NULL, NULL, NULL, NULL, 0.000, 3.300),
    (7, 1004, 3, 75.300, 41, 2,    1,    2,    1, 100, 'OPERADOR2', 'B', NULL, NULL, NULL, NULL, 1.500, 3.300),
    (8, 1004, 4, 80.000, 41, NULL, NULL, NULL, 1,  90, 'OPERADOR2', 'B', NULL, NULL, NULL, NULL, 1.500, 3.300),
    (9, 1004, 5, 79.999, 41, 1,    2,    NULL, 1,  80, 'OPERADOR2', 'B', NULL, NULL, NULL, NULL, 1.500, 3.300)
  ) AS V (ID, ORDEM, NUMERO, PESO, PRODUTO, ESPECIE, TIPIFICACAO, QUALIDADE, LOTE, MINUTOS,
          USUARIO, FORMA, LOTE_ENTRADA, REGISTRO, ETIQUETA, BANDA, TARA_GANCHEIRA, TARA_CARRETILHA);

-- The side record the station writes after each weighing (carcass pieces only).
SELECT pkg_pesagem_desossa.inserir_registro_capote(P.ID_PESAGEM_DESOSSA)
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
 ORDER BY P.ID_PESAGEM_DESOSSA;

-- Stock account: the entry of every box read by the demo, and the
-- movements of today's weighings (the weighed product in, the lot read out)
-- where the database's weighing trigger did not make them already.
INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (
    DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
    ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
    ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
SELECT L.DATA_ETIQUETA, 'E', 51, L.ESPECIE_MOVIMENTO, L.SEQUENCIAL_PRODUTO,
       L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, 1, L.CODIGO_ALMOXARIFADO, L.ID_LINHA_PRODUCAO,
       L.ID_PARAMETRO_LOTE, L.PESO, L.QUANTIDADE, 'Entrada ' || L.NUMERO_CAIXA, L.USUARIO_CRIACAO
  FROM ORVEX_PCP.LOTE_ENTRADA L
 ORDER BY L.ID_LOTE_ENTRADA;

INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (
    DATA_MOVIMENTO, OPERACAO, SEQUENCIAL_PRODUTO, ID_PESAGEM_DESOSSA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
    ID_LINHA_PRODUCAO, ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
SELECT P.DATA_MOVIMENTO, 'E', P.SEQUENCIAL_PRODUTO, P.ID_PESAGEM_DESOSSA, 1, 10,
       T.ID_LINHA_PRODUCAO, P.ID_PARAMETRO_LOTE, P.PESO, 1,
       'Pesagem desossa ' || P.NUMERO || ' da ordem ' || P.ID_ORDEM_PRODUCAO, P.USUARIO
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
  JOIN ORVEX_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = P.ID_ORDEM_PRODUCAO
  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP
 WHERE P.SQ_CONTA_CORRENTE_ENTRADA IS NULL
 ORDER BY P.ID_PESAGEM_DESOSSA;
INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (
    DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA,
    ID_PESAGEM_DESOSSA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
    ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
SELECT P.DATA_MOVIMENTO, 'S', L.TIPO_MOVIMENTO, L.ESPECIE_MOVIMENTO, L.SEQUENCIAL_PRODUTO, L.ID_LOTE_ENTRADA,
       P.ID_PESAGEM_DESOSSA, L.NUMERO_CAIXA, 1, L.CODIGO_ALMOXARIFADO, L.ID_LINHA_PRODUCAO,
       L.ID_PARAMETRO_LOTE, L.PESO, L.QUANTIDADE,
       'Consumo na pesagem desossa ' || P.NUMERO || ' da ordem ' || P.ID_ORDEM_PRODUCAO, P.USUARIO
  FROM ORVEX_PEC.PESAGEM_DESOSSA P
  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA
 WHERE P.SQ_CONTA_CORRENTE_SAIDA IS NULL
 ORDER BY P.ID_PESAGEM_DESOSSA;
UPDATE ORVEX_PEC.PESAGEM_DESOSSA P
   SET SQ_CONTA_CORRENTE_ENTRADA = (SELECT MIN(C.ID_CONTA_CORRENTE_PRODUTO) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                                     WHERE C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA AND C.OPERACAO = 'E'),
       SQ_CONTA_CORRENTE_SAIDA = (SELECT MIN(C.ID_CONTA_CORRENTE_PRODUTO) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                                   WHERE C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA AND C.OPERACAO = 'S')
 WHERE P.SQ_CONTA_CORRENTE_ENTRADA IS NULL OR (P.ID_LOTE_ENTRADA IS NOT NULL AND P.SQ_CONTA_CORRENTE_SAIDA IS NULL);
