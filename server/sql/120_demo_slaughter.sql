-- Demo plant: slaughter side. Destinations (markets) with their
-- requirements, the sales orders that point at them, yesterday's slaughter
-- lot and its carcass records (the 13-digit ids printed in the "R" labels),
-- anomalies and the chilling-chamber readings.

-- Age bands of the animals (months).
INSERT INTO ORVEX_PEC.FAIXA_IDADE (ID_FAIXA_IDADE, DESCRICAO, IDADE_MINIMA, IDADE_MAXIMA) VALUES
    (1, 'ATE 24 MESES',   0, 24),
    (2, '24 A 36 MESES', 24, 36),
    (3, 'ACIMA DE 36 MESES', 36, 120);

-- Origins of the cattle (farms), as the destinations judge them.
INSERT INTO ORVEX_PEC.DESTINO_PROCEDENCIA (ID_DESTINO_PROCEDENCIA, SIGLA, DESCRICAO) VALUES
    (1, 'HAB',  'FAZENDAS HABILITADAS EXPORTACAO'),
    (2, 'NHAB', 'FAZENDAS NAO HABILITADAS');

-- Destinations:
--   1 MI domestic market: no requirement, prints the destination label (layout 3);
--   2 UE European Union: slaughter date, pH 5.40-5.80 (matured up to 6.00),
--     24 h maturation, classified carcass, SISBOV traceability, age 0-30
--     months; label required but not configured (refused when printing);
--   3 CL Chile: slaughter date, traceability model B, Chile classification
--     of the side required (A or B), prints layout 3.
INSERT INTO ORVEX_PEC.DESTINO_ABATE (
    ID_DESTINO_ABATE, SIGLA, DESCRICAO, MERCADO_INTERNO, TIPO_DESTINO, IMPRIME_ETIQUETA, LAYOUT_ETIQUETA,
    DATA_ABATE, PH, MINIMO_PH, MAXIMO_PH, MINIMO_PH_MATURADO, MAXIMO_PH_MATURADO,
    TEMPO_MATURACAO, QTDE_TEMPO_MATURACAO, CLASSIFICADO_ABATE, MODELO_RASTREABILIDADE,
    EXIGENCIA_CRONOLOGIA, MES_MINIMO_CRONOLOGIA, MES_MAXIMO_CRONOLOGIA) VALUES
    (1, 'MI', 'MERCADO INTERNO', 1, 'D', 1, 3,    0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 'N', 0, NULL, NULL),
    (2, 'UE', 'UNIAO EUROPEIA',  0, 'E', 1, NULL, 1, 1, 5.40, 5.80, 5.40, 6.00, 1, 24,   1, 'S', 1, 0,    30),
    (3, 'CL', 'CHILE',           0, 'E', 1, 3,    1, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 'B', 0, NULL, NULL);

-- Origin rules per destination: the EU takes only enabled farms; Chile
-- takes both, with the Chile classification of the side.
INSERT INTO ORVEX_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR, EXIGE_CLASSIFICACAO_CHILE, CLASSIFICACOES_PERMITIDAS) VALUES
    (2, 1, 1, 0, NULL),
    (2, 2, 0, 0, NULL),
    (3, 1, 1, 1, 'A;B'),
    (3, 2, 1, 1, 'A');

-- Anomalies found at slaughter; a bruise disqualifies for the EU.
INSERT INTO ORVEX_PEC.MOTIVO_ANOMALIA (ID_MOTIVO, DESCRICAO) VALUES
    (1, 'CONTUSAO'),
    (2, 'ABSCESSO'),
    (3, 'HEMATOMA LEVE');
INSERT INTO ORVEX_PEC.DESTINO_ABATE_MOTIVO (ID_DESTINO_ABATE, ID_MOTIVO, DESCLASSIFICA) VALUES
    (2, 1, 1),
    (2, 2, 1),
    (2, 3, 0);

-- Sales orders, one per destination.
INSERT INTO ORVEX_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO, ID_DESTINO_ABATE, DESCRICAO) VALUES
    (1, 1, 100, 5001, 1, 'PEDIDO SUPERMERCADOS (MERCADO INTERNO)'),
    (2, 1, 200, 5002, 2, 'PEDIDO IMPORTADOR EUROPA'),
    (3, 1, 300, 5003, 3, 'PEDIDO IMPORTADOR CHILE');

-- Yesterday's slaughter lot 1 (enabled farms) and a lot of two days ago.
INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, NUMERO_LOTE, CODIGO_EMPRESA, DATA_ABATE, ID_DESTINO_PROCEDENCIA) VALUES
    (1, 1, 1, trunc(sysdate()) - 1, 1),
    (2, 2, 1, trunc(sysdate()) - 2, 2);

-- Carcass records. The id is the 13 digits of the "R" labels:
-- "R" + id + side (1/2) + piece (1 hindquarter, 2 flank, 3 forequarter).
--   1000000000001 hindquarters weighed today (A1, B1 read)
--   1000000000002..4 live carcasses of lot 1
--   1000000000005 slaughtered two days ago (date differs from the orders)
--   1000000000006 without carcass weighing, from a farm not enabled
INSERT INTO ORVEX_PEC.REGISTRO_ABATE (
    ID_REGISTRO_ABATE, ID_LOTE_ABATE, ID_CARCACA_PESAGEM, SEQUENCIA, DATA_ABATE, DIA, BRINCO,
    ID_FAIXA_IDADE, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, ID_ENDERECO_ALMOXARIFADO,
    CLASSIFICACAO, CLASSIFICACAO_CHILE_A, CLASSIFICACAO_CHILE_B, ID_DESTINO_PROCEDENCIA_A, ID_DESTINO_PROCEDENCIA_B,
    PESO_BANDA_A, PESO_BANDA_B, A1, A2, A3, B1, B2, B3) VALUES
    (1000000000001, 1, 1, 1, trunc(sysdate()) - 1, to_number(to_char(trunc(sysdate()) - 1, 'DDD')), 'BR105000000001',
     2, 1, 2, 1, 103, 'EX', 'A', 'A', 1, 1, 131.500, 129.800, 1, 0, 0, 1, 0, 0),
    (1000000000002, 1, 2, 2, trunc(sysdate()) - 1, to_number(to_char(trunc(sysdate()) - 1, 'DDD')), 'BR105000000002',
     2, 1, 2, 2, 103, 'EX', 'A', 'B', 1, 1, 140.200, 139.900, 0, 0, 0, 0, 0, 0),
    (1000000000003, 1, 3, 3, trunc(sysdate()) - 1, to_number(to_char(trunc(sysdate()) - 1, 'DDD')), 'BR105000000003',
     1, 1, 1, 1, 103, 'NE', 'B', 'B', 1, 1, 122.000, 121.400, 0, 0, 0, 0, 0, 0),
    (1000000000004, 1, 4, 4, trunc(sysdate()) - 1, to_number(to_char(trunc(sysdate()) - 1, 'DDD')), 'BR105000000004',
     3, 1, 3, 3, 103, 'NR', 'C', 'C', 1, 1, 118.300, 117.600, 0, 0, 0, 0, 0, 0),
    (1000000000005, 2, 5, 1, trunc(sysdate()) - 2, to_number(to_char(trunc(sysdate()) - 2, 'DDD')), 'BR105000000005',
     2, 1, 2, 1, 103, 'EX', 'A', 'A', 2, 2, 135.000, 134.200, 0, 0, 0, 0, 0, 0),
    (1000000000006, 2, NULL, 2, trunc(sysdate()) - 2, to_number(to_char(trunc(sysdate()) - 2, 'DDD')), 'BR105000000006',
     2, 1, 2, 1, 103, 'EX', 'A', 'A', 2, 2, NULL, NULL, 0, 0, 0, 0, 0, 0);

-- Anomalies: a bruise on both sides of carcass 4, an abscess on side A of 3.
INSERT INTO ORVEX_PEC.HISTORICO_ANOMALIA (ID_HISTORICO_ANOMALIA, ID_REGISTRO_ABATE, ID_MOTIVO, BANDA, DATA) VALUES
    (1, 1000000000004, 1, 'AB', trunc(sysdate()) - 1),
    (2, 1000000000003, 2, 'A',  trunc(sysdate()) - 1);

-- Chilling chambers and last night's opening with pH readings: carcass 2 has
-- two readings, one out of the EU range; carcass 4 has none.
INSERT INTO ORVEX_PEC.CAMARA (ID_CAMARA, NUMERO, DESCRICAO, MATURACAO) VALUES
    (1, 1, 'CAMARA 01 - MATURACAO', 1),
    (2, 2, 'CAMARA 02 - RESFRIAMENTO', 0);
INSERT INTO ORVEX_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, ID_CAMARA, DATA_FECHAMENTO, DATA_ABERTURA) VALUES
    (1, 1, trunc(sysdate()) - 1 + interval '18 hour', trunc(sysdate())),
    (2, 2, trunc(sysdate()) - 2 + interval '18 hour', trunc(sysdate()) - 1);
INSERT INTO ORVEX_PEC.ITEM_HISTORICO_ABERTURA_CAMARA (ID_ITEM_HISTORICO_ABERTURA_CAM, ID_HISTORICO_ABERTURA_CAMARA, ID_REGISTRO_ABATE, CLASSIFICACAO, PH, DATA_LEITURA) VALUES
    (1, 1, 1000000000001, 'EX', 5.60, trunc(sysdate())),
    (2, 1, 1000000000002, 'NE', 5.95, trunc(sysdate())),
    (3, 1, 1000000000002, 'NE', 5.70, trunc(sysdate())),
    (4, 1, 1000000000003, 'NR', 5.75, trunc(sysdate())),
    (5, 2, 1000000000005, 'EX', 5.55, trunc(sysdate()) - 1);
