-- Demo plant: production lines, processes, stop reasons, today's
-- programmes (TABELA_PCP) with their situation history, and their
-- production orders. All dates are relative to the server's day, so the
-- demo is current whenever the database is built.
--
-- Programme situations (history in HISTORICO_HORAS_TABELA_PCP):
--   Iniciada   an open history row (SITUACAO 'A', DATA_FIM null);
--   Programada no history row;
--   closed     history closed (DATA_FIM set) and a final row 'D'
--              (deactivated), programme SITUACAO 'C' with DATA_ENCERRAMENTO
--              ("Concluída");
--   finished   the entry was finished ("Finalizar"): last row 'D' but the
--              programme still open; listed as "Desativada" on an I line.

INSERT INTO ORVEX_PCP.PROCEDENCIA (ID_PROCEDENCIA, DESCRICAO) VALUES
    (1, 'ABATE PROPRIO'),
    (2, 'COMPRA DE TERCEIROS'),
    (3, 'ESTOQUE DE CAMARA');

INSERT INTO ORVEX_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES
    (1, 'CORTE'),
    (2, 'MOAGEM E MOLDAGEM'),
    (3, 'EMBALAGEM');

-- Lines of company 1:
--   1 D deboning of beef: reader and scale, the line label (layout 2) is
--     printed for each confirmation, expired raw material blocked, returns
--     of raw material allowed; the default line of the entry list;
--   2 T tendal quartering: scale;
--   3 I industrialised goods: production steps (processes), no line label,
--     raw-material substitution allowed;
--   4 M offal: manual entry, its label layout is inactive;
--   5 an inactive offal line (never listed).
INSERT INTO ORVEX_PCP.LINHA_PRODUCAO (
    ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, CODIGO_ALMOXARIFADO_PRODUCAO, ID_ENDERECO_ALMOXARIFADO,
    FORMA_ENTRADA_PADRAO, CODIGO_FABRICA, UTILIZA_RETORNO_MATERIA_PRIMA, TP_MOV_ENTRADA_RETORNO_DES,
    POSSUI_ETAPAS_PRODUCAO, LOCALIZA_OP_SAID_PROD_CODBARRA, ID_LAYOUT_ETQ_ENTRADA_DESOSSA,
    GERA_MATERIA_PRIMA_PRODUTO, EXIBIR_QNTD_PROG_ENT_PROD, PERMITIR_SUBST_MP_ENT_PROD, TIPO_PROCESSO,
    BLOQUEIA_MATERIA_PRIMA_VENCIDA, ATIVA, ATIVAR_VALIDACAO_PROCEDENCIA) VALUES
    (1, 1, 'DESOSSA BOVINOS',            10, 101, 'A',  1, 1, 52, 0, 1, 2,    1, 1, 0, 'D', 1, 1, 1),
    (2, 1, 'TENDAL / QUARTEIO',          10, 102, 'B',  1, 0, 52, 0, 0, 2,    1, 1, 0, 'T', 1, 1, 0),
    (3, 1, 'INDUSTRIALIZADOS',           10, 103, NULL, 1, 0, 52, 1, 0, NULL, 1, 0, 1, 'I', 0, 1, 0),
    (4, 1, 'MIUDOS',                     10, 103, 'M',  1, 0, 52, 0, 0, 4,    0, 1, 0, 'M', 0, 1, 0),
    (5, 1, 'MIUDOS SUINOS (DESATIVADA)', 10, 103, 'M',  1, 0, 52, 0, 0, NULL, 0, 1, 0, 'M', 0, 0, 0);

INSERT INTO ORVEX_PCP.USUARIO_LINHA_PRODUCAO (ID_LINHA_PRODUCAO, USUARIO)
SELECT L.ID_LINHA_PRODUCAO, U.USUARIO
  FROM ORVEX_PCP.LINHA_PRODUCAO L
 CROSS JOIN (VALUES ('OPERADOR1'), ('OPERADOR2'), ('SUPERVISOR')) AS U (USUARIO);

-- Steps of the industrialised line: weighing in/out automatic (A) or manual (M).
INSERT INTO ORVEX_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA, PESAGEM_ENTRADA, PESAGEM_SAIDA, AGRUPAR, IMPRIMIR_ETIQUETA) VALUES
    (3, 1, 1, 'A', 'M', 0, 1),
    (3, 2, 2, 'M', 'A', 1, 1),
    (3, 3, 3, 'A', 'A', 1, 0);

-- Production stop categories and their reasons.
INSERT INTO ORVEX_PCP.CATEGORIA_PARADA (ID_CATEGORIA_PARADA, DESCRICAO) VALUES
    (1, 'MANUTENCAO'),
    (2, 'PROCESSO'),
    (3, 'PESSOAL'),
    (4, 'QUALIDADE');
INSERT INTO ORVEX_PCP.CATEGORIA_PARADA_MOTIVO (ID_CATEGORIA_PARADA_MOTIVO, ID_CATEGORIA_PARADA, DESCRICAO) VALUES
    (11, 1, 'QUEBRA DE SERRA'),
    (12, 1, 'FALTA DE ENERGIA'),
    (13, 1, 'AJUSTE DE BALANCA'),
    (14, 1, 'TROCA DE FACAS'),
    (15, 1, 'PROBLEMA NA ESTEIRA'),
    (16, 1, 'FALHA NA IMPRESSORA'),
    (21, 2, 'FALTA DE MATERIA-PRIMA'),
    (22, 2, 'LIMPEZA DE LINHA'),
    (23, 2, 'TROCA DE PRODUTO'),
    (24, 2, 'AGUARDANDO EMBALAGEM'),
    (31, 3, 'INTERVALO'),
    (32, 3, 'REUNIAO'),
    (33, 3, 'GINASTICA LABORAL'),
    (41, 4, 'INSPECAO SIF'),
    (42, 4, 'AMOSTRAGEM'),
    (43, 4, 'TEMPERATURA FORA DO PADRAO');

-- ----------------------------------------------------------- programmes
-- OPERACAO: D deboning, R tendal return (the only kind listed on a T line),
-- C loading (not listed on a T line, listed on an M line).
INSERT INTO ORVEX_PCP.TABELA_PCP (
    ID_TABELA_PCP, DESCRICAO, ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DATA_PROGRAMACAO, OPERACAO, ID_FAMILIA,
    PRIORIDADE, ORIGEM, SITUACAO, DATA_ENCERRAMENTO) VALUES
    (101, 'DESOSSA TRASEIRO - TURNO 1',        1, 1, trunc(sysdate()),     'D', 1, 1, 'P', 'A', NULL),
    (102, 'DESOSSA DIANTEIRO - TURNO 2',       1, 1, trunc(sysdate()),     'D', 3, 2, 'P', 'A', NULL),
    (103, 'DESOSSA TRASEIRO - MADRUGADA',      1, 1, trunc(sysdate()),     'D', 1, 3, 'P', 'C', trunc(sysdate())),
    (104, 'DESOSSA TRASEIRO - ONTEM',          1, 1, trunc(sysdate()) - 1, 'D', 1, 1, 'P', 'C', trunc(sysdate()) - 1 + interval '18 hour'),
    (105, 'DESOSSA DIANTEIRO - TURNO 1',       1, 1, trunc(sysdate()),     'D', 3, 4, 'P', 'A', NULL),
    (201, 'QUARTEIO TENDAL',                   2, 1, trunc(sysdate()),     'R', 1, 1, 'T', 'A', NULL),
    (202, 'TENDAL - CARREGAMENTO',             2, 1, trunc(sysdate()),     'C', 3, 2, 'T', 'A', NULL),
    (301, 'HAMBURGUER E CARNE MOIDA',          3, 1, trunc(sysdate()),     'D', 4, 1, 'I', 'A', NULL),
    (302, 'INDUSTRIALIZADOS - TARDE',          3, 1, trunc(sysdate()),     'D', 4, 2, 'I', 'A', NULL),
    (303, 'INDUSTRIALIZADOS - FINALIZADA',     3, 1, trunc(sysdate()),     'D', 4, 3, 'I', 'A', NULL),
    (401, 'MIUDOS - EXPEDICAO',                4, 1, trunc(sysdate()),     'C', 5, 1, 'P', 'A', NULL);

-- Started (open 'A' row): 101, 105, 201, 301, 401. Programmed (no row): 102, 202,
-- 302. Closed: 103, 104. Finished entry: 303.
INSERT INTO ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP (ID_HISTORICO_HORAS_TABELA_PCP, ID_TABELA_PCP, SITUACAO, DATA_INICIO, DATA_FIM, MOTIVO, USUARIO) VALUES
    (1, 101, 'A', trunc(sysdate()), NULL, 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (2, 201, 'A', trunc(sysdate()), NULL, 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (3, 301, 'A', trunc(sysdate()), NULL, 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (4, 401, 'A', trunc(sysdate()), NULL, 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (5, 103, 'A', trunc(sysdate()), trunc(sysdate()), 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (6, 103, 'D', trunc(sysdate()), trunc(sysdate()), 'Produção Finalizada', 'SUPERVISOR'),
    (7, 104, 'A', trunc(sysdate()) - 1 + interval '6 hour',  trunc(sysdate()) - 1 + interval '18 hour', 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (8, 104, 'D', trunc(sysdate()) - 1 + interval '18 hour', trunc(sysdate()) - 1 + interval '18 hour', 'Produção Finalizada', 'SUPERVISOR'),
    (9, 303, 'A', trunc(sysdate()), trunc(sysdate()), 'INICIO DE PRODUCAO', 'SUPERVISOR'),
    (10, 303, 'D', trunc(sysdate()), trunc(sysdate()), 'Produção Finalizada', 'SUPERVISOR'),
    (11, 105, 'A', trunc(sysdate()), NULL, 'INICIO DE PRODUCAO', 'SUPERVISOR');

-- Programme items; those with a sales order send their production to a
-- destination (1 domestic, 2 EU, 3 Chile) and name the line label layout.
INSERT INTO ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, ID_LAYOUT_EXP, ID_IDIOMA, QUANTIDADE) VALUES
    (1, 101,  1, 1,    2, 1, 3000),
    (2, 101,  3, 1,    2, 1,   40),
    (3, 102,  2, 2,    2, 1, 2500),
    (4, 201,  1, 3,    2, 1, 2000),
    (5, 301, 11, NULL, NULL, 1, 500),
    (6, 401, 30, NULL, NULL, 1, 200);

-- ------------------------------------------------------- production orders
-- The order's product is the raw material entering the line. Units: KG
-- (realised = weighed mass), UN (realised = number of weighings), or none
-- (counted as UN). SITUACAO P pending, A closed.
INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO (
    ID_ORDEM_PRODUCAO, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, ID_PROCEDENCIA, CODIGO_EMPRESA, DATA, DATA_ABATE,
    QUANTIDADE, CODIGO_UNIDADE_MEDIDA, PLACA, SITUACAO, OBSERVACAO, SEQUENCIAL_PRODUTO, ID_PROCESSO,
    ID_PARAMETRO_LOTE, NUMERO_CERTIFICADO, LOTE_ABATE_ETIQUETA, ID_LOTE_ABATE, ID_RECEPCAO_PRODUTO,
    IGNORA_LEITURA_ETIQUETA, ID_RECEPCAO_ITEM_RASTREADO, SOBRA, IGNORA_PESAGEM_CONFERENCIA, SIF) VALUES
    -- started deboning programme 101 (line 1)
    (1001, 101, 1,    1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 3000, 'KG', 'ABC1D23', 'P',
     'TRASEIROS DO ABATE DE ONTEM - LOTE 1', 1, NULL, 1, 'CERT-2024-0001', 1, 1, NULL, 0, NULL, 0, 0, '1234'),
    (1002, 101, 2,    1, 1, trunc(sysdate()), trunc(sysdate()) - 1,   40, 'UN', 'ABC1D23', 'P',
     'PONTAS DE AGULHA EM CAIXAS', 3, NULL, 1, 'CERT-2024-0001', 0, 1, NULL, 0, NULL, 0, 0, '1234'),
    (1003, 101, NULL, 2, 1, trunc(sysdate()), NULL,                1500, 'KG', NULL,      'P',
     'TRASEIROS DE TERCEIROS - OUTRA ESTACAO', 1, NULL, 1, NULL, 0, NULL, NULL, 0, NULL, 0, 0, NULL),
    (1004, 101, NULL, 3, 1, trunc(sysdate()), NULL,                  10, NULL, NULL,      'A',
     'TRASEIRO COM PONTA DE AGULHA - ENCERRADA', 41, NULL, 1, 'CERT-2024-0002', 0, NULL, NULL, 0, NULL, 0, 0, NULL),
    -- programmed deboning programme 102 (line 1)
    (1005, 102, 3,    1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 2500, 'KG', 'DEF4G56', 'P',
     'DIANTEIROS PARA EXPORTACAO', 2, NULL, 2, NULL, 0, 1, NULL, 0, NULL, 0, 0, '1234'),
    (1006, 102, NULL, 1, 1, trunc(sysdate()), trunc(sysdate()) - 1,   30, 'UN', 'DEF4G56', 'P',
     NULL, 2, NULL, 2, NULL, 0, 1, NULL, 0, NULL, 0, 0, NULL),
    -- closed programmes 103 (today) and 104 (yesterday)
    (1007, 103, NULL, 1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 1000, 'KG', NULL, 'A',
     NULL, 1, NULL, 1, NULL, 0, 1, NULL, 0, NULL, 0, 0, NULL),
    (1008, 104, NULL, 1, 1, trunc(sysdate()) - 1, trunc(sysdate()) - 2, 1000, 'KG', NULL, 'A',
     NULL, 1, NULL, 1, NULL, 0, 2, NULL, 0, NULL, 0, 0, NULL),
    -- started forequarter programme 105 (line 1): the forequarter is
    -- quartered automatically, so each weighing makes its quartering lot
    (1009, 105, NULL, 1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 2000, 'KG', NULL, 'P',
     'DIANTEIROS QUARTEADOS NA DESOSSA', 2, NULL, 2, NULL, 0, 1, NULL, 0, NULL, 0, 0, '1234'),
    -- tendal (line 2)
    (2001, 201, 4,    1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 2000, 'KG', NULL, 'P',
     'QUARTEIO DAS CARCACAS DO LOTE 1', 1, NULL, 1, NULL, 0, 1, NULL, 0, NULL, 0, 0, '1234'),
    (2002, 202, NULL, 1, 1, trunc(sysdate()), trunc(sysdate()) - 1, 1000, 'KG', NULL, 'P',
     NULL, 2, NULL, 2, NULL, 0, 1, NULL, 0, NULL, 0, 0, NULL),
    -- industrialised (line 3): one order per process and one without process
    (3001, 301, 5,    3, 1, trunc(sysdate()), NULL, 500, 'KG', NULL, 'P',
     'CONTRA FILE PARA PORCIONAMENTO', 11, 1, 3, NULL, 0, NULL, NULL, 0, NULL, 0, 0, NULL),
    (3002, 301, NULL, 3, 1, trunc(sysdate()), NULL, 300, 'KG', NULL, 'P',
     'ACEM PARA HAMBURGUER (SOBRA DE PRODUCAO)', 13, 2, 3, NULL, 0, NULL, NULL, 0, NULL, 1, 0, NULL),
    (3003, 301, NULL, 3, 1, trunc(sysdate()), NULL,  20, 'UN', NULL, 'P',
     'PALETA PARA CARNE MOIDA', 14, NULL, 3, NULL, 0, NULL, 1, 0, NULL, 0, 1, NULL),
    (3004, 302, NULL, 3, 1, trunc(sysdate()), NULL, 200, 'KG', NULL, 'P',
     NULL, 11, 1, 3, NULL, 0, NULL, NULL, 0, NULL, 0, 0, NULL),
    (3005, 303, NULL, 3, 1, trunc(sysdate()), NULL, 100, 'KG', NULL, 'P',
     NULL, 13, 2, 3, NULL, 0, NULL, NULL, 0, NULL, 0, 0, NULL),
    -- offal (line 4): the liver is entered without label reading
    (4001, 401, 6,    1, 1, trunc(sysdate()), NULL, 200, 'KG', NULL, 'P',
     'FIGADO PARA EXPEDICAO', 30, NULL, 4, NULL, 0, NULL, NULL, 1, NULL, 0, 0, NULL),
    (4002, 401, NULL, 1, 1, trunc(sysdate()), NULL,  50, 'UN', NULL, 'P',
     'RABADA EM PECAS', 31, NULL, 4, NULL, 0, NULL, NULL, 0, NULL, 0, 0, NULL);

-- Slaughter lots behind the orders and the origins an order accepts
-- (1005 for the EU accepts no origin at all).
INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO_LOTE (ID_ORDEM_PRODUCAO, ID_LOTE_ABATE) VALUES
    (1001, 1), (1002, 1), (1005, 1), (2001, 1);
INSERT INTO ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA (ID_ORDEM_PRODUCAO, ID_DESTINO_PROCEDENCIA) VALUES
    (1001, 1), (1001, 2), (1002, 1), (2001, 1);

-- One production stop already recorded at the demo workstation today.
INSERT INTO ORVEX_PCP.CONTROLE_PARADA_PRODUCAO (
    ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO, DATA_HORA_INICIO,
    DATA_HORA_FINAL, OPERADOR, ORIGEM_PARADA, ID_CATEGORIA_PARADA_MOTIVO)
SELECT 1, 1, 101, 'ESTACAO-DEMO', T.INICIO, LEAST(sysdate(), T.INICIO + interval '10 minute'), 'OPERADOR1', 0, 13
  FROM (SELECT GREATEST(trunc(sysdate()), sysdate() - interval '90 minute') AS INICIO) T;
