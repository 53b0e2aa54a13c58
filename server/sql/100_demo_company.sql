-- Demo plant: the company, its stores and the company-wide parameters.
-- Company 1 is the demo plant; company 2 is a branch without a logo and
-- without production parameters (screens fall back to their defaults).

-- ------------------------------------------------------------- companies
INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, LOGOTIPO) VALUES
    (1, 'Frigorifico Orvex Demonstracao Ltda', '1234', decode(
        '424d360900000000000036000000280000003000000010000000010018000000000000090000130b0000130b000000000000'
     || '000000001e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e96ffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e96ffffffffffffffffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e'
     || '961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e96ffffffffffffffffff1e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || 'ffffff1e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffff'
     || 'ffffffffffffff1e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffff1e1e96'
     || '1e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffff'
     || 'ff1e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffff1e1e961e1e961e1e96'
     || '1e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e'
     || '961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e96'
     || 'ffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e96ffff'
     || 'ff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffff1e1e961e1e961e1e961e1e961e1e961e1e96ffffff'
     || 'ffffffffffff1e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff1e1e961e1e961e1e961e1e96ffffffffffffffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffffffffff'
     || 'ffffffffffffffffffffffffffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96ffffffffffffffffffffffff'
     || 'ffffff1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e96'
     || '1e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e'
     || '961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e1e961e'
     || '1e961e1e961e1e96', 'hex'));
INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, LOGOTIPO) VALUES
    (2, 'Frigorifico Orvex Filial Norte', '5678', NULL);

-- ---------------------------------------------------------- configuration
-- Yield control on (programme situations shown, lots tied to families),
-- stock-control version 1, quartering labels printed, automatic quartering
-- of slaughter stock enabled.
UPDATE ORVEX.CONFIG_ORVEX
   SET VERSAO_CONTROLE_ESTOQUE = 1,
       UTILIZA_RENDIMENTO      = 1,
       IMPRIMIR_ETQ_QUARTEIO   = 1,
       ARQUIVO_BALANCA_DESOSSA = NULL,
       GERAR_ESTOQUE_ABATE     = 'X';

-- ----------------------------------------------------------------- stores
INSERT INTO ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, DEVOLUCAO, CODIGO_EMPRESA) VALUES
    (10, 'CAMARA DE PRODUCAO DESOSSA', 0, 1),
    (11, 'CAMARA DE ESTOCAGEM',        0, 1),
    (20, 'DEVOLUCAO / QUALIDADE',      1, 1),
    (90, 'CAMARA FILIAL NORTE',        0, 2);

INSERT INTO ORVEX_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, CODIGO_ALMOXARIFADO, BUSCA) VALUES
    (101, 10, 'DES-01-01'),
    (102, 10, 'DES-01-02'),
    (103, 10, 'DES-02-01'),
    (111, 11, 'EST-01-01'),
    (201, 20, 'DEV-01-01'),
    (901, 90, 'FN-01-01');

-- Movement types: quartering entry (species QA) and deboning return entry (RD).
INSERT INTO ORVEX_MAT.TIPO_MOVIMENTACAO (TIPO_MOVIMENTO, DESCRICAO, ESPECIE_RELACIONADA) VALUES
    (51, 'ENTRADA QUARTEIO DESOSSA', 'QA'),
    (52, 'ENTRADA RETORNO DESOSSA',  'RD');

-- ------------------------------------------------------ company parameters
-- Production parameters: terminal control on (orders must be assigned to the
-- workstation), stop control on, no production locations, weight limits
-- 80 % of the mean weight up to the mean plus 20 %, at most 4 pieces on a
-- hook rack.
INSERT INTO ORVEX_PCP.PARAMETROS (
    ID_PARAMETROS, CODIGO_EMPRESA, CONTROLA_PRODUCAO_TERMINAL, RECLAS_PRODUTOS_ENTR_DESOSSA,
    LOCALIZA_MATERIA_PRIMA_DESOSSA, UTILIZA_CONTROLE_PARADAS, PRODUCAO_POR_LOCAL, HORA_INICIO_DIA,
    LIMITE_PESO_MINIMO, LIMITE_PESO_MAXIMO, PECAS_MAXIMA_GANCHEIRA, TIPO_MOV_QUARTEIO_ENTRADA,
    UTILIZA_QUEBRA_FRIO_DESOSSA, DATA_ABATE_MERCADO_DESTINO, EXIGE_PRODUTO_MATERIA_PRIMA_OP,
    UTILIZA_CONTROLE_PRODUCAO, TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA,
    TEMPO_OCIOSO_CTRL_PARADAS)
VALUES (
    1, 1, 1, 0,
    1, 1, 0, NULL,
    80, 20, 4, 51,
    0, 1, 1,
    1, 0, 3.3, 1.5,
    5);

-- Production locations (used only when PRODUCAO_POR_LOCAL is switched on):
-- OPERADOR1 and SUPERVISOR have one, OPERADOR2 has none.
INSERT INTO ORVEX_PCP.LOCAL_PRODUCAO (ID_LOCAL_PRODUCAO, DESCRICAO) VALUES
    (1, 'SALA DE DESOSSA'),
    (2, 'SALA DE INDUSTRIALIZADOS');
INSERT INTO ORVEX_PCP.LOCAL_PRODUCAO_USUARIO (ID_PARAMETROS, ID_LOCAL_PRODUCAO, USUARIO) VALUES
    (1, 1, 'OPERADOR1'),
    (1, 1, 'SUPERVISOR');

-- Slaughter parameters: not enabled for the European Union.
INSERT INTO ORVEX_PEC.PARAMETROS (CODIGO_EMPRESA, HABILITADO_UE) VALUES (1, 0);

-- Sales parameters: the returns store.
INSERT INTO ORVEX_VEN.PARAMETROS (CODIGO_EMPRESA, ALMOXARIFADO_DEVOLUCAO) VALUES (1, 20);

-- Box numbers: eight digits, without the factory code.
INSERT INTO ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, FORMATO_NUMERO_CAIXA, IMPRIME_EMPRESA) VALUES
    (1, '00000000', 0),
    (2, '00000000', 1);

-- Barcode layouts by code length:
--   8  the bare box number (typed or printed alone);
--   11 box number followed by the three-digit factory code;
--   16 the carcass piece label of the quartering: "R" + slaughter record
--      (13) + side (1) + piece (1), the whole code being the box number;
--   29 the box label barcode: product code (6), net weight in grams (6),
--      production date DDMMYY (6), box number (8), factory code (3).
INSERT INTO ORVEX_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE, DESCRICAO) VALUES
    (1,  8, 'NUMERO DA CAIXA'),
    (2, 11, 'NUMERO DA CAIXA COM FABRICA'),
    (3, 29, 'ETIQUETA DE CAIXA'),
    (4, 16, 'ETIQUETA DE QUARTEIO');
INSERT INTO ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES
    (11, 1, 'NUMERO_CAIXA',    1, 8),
    (21, 2, 'NUMERO_CAIXA',    1, 8),
    (22, 2, 'CODIGO_FABRICA',  9, 3),
    (31, 3, 'CODIGO_PRODUTO',  1, 6),
    (32, 3, 'PESO',            7, 6),
    (33, 3, 'DATA_PRODUCAO',  13, 6),
    (34, 3, 'NUMERO_CAIXA',   19, 8),
    (35, 3, 'CODIGO_FABRICA', 27, 3),
    (41, 4, 'NUMERO_CAIXA',    1, 16);

-- ------------------------------------------------------------- employees
-- Weighing permissions of the demo users (USERNAME = the database role).
-- OPERADOR1 may weigh manually and by reader, not print second copies;
-- OPERADOR2 only weighs on the scale (no manual entry); SUPERVISOR may do all.
INSERT INTO ORVEX_RH.FUNCIONARIO (
    CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_PESAGEM_DESOSSA_MANUAL, PESAGEM_DESOSSA_MANUAL,
    PERMITIR_PESAGEM_DESOSSA_AUT, PESAGEM_DESOSSA_LEITOR, PERMITE_IMPRESSAO_2_VIA) VALUES
    (1, 'JOAO DA SILVA (OPERADOR 1)',   'OPERADOR1',  1, 1, 1, 1, 0),
    (2, 'MARIA SOUZA (OPERADOR 2)',     'OPERADOR2',  0, 0, 1, 0, 0),
    (3, 'CARLOS PEREIRA (SUPERVISOR)',  'SUPERVISOR', 1, 1, 1, 1, 1);

-- Reasons for a second copy of a label.
INSERT INTO ORVEX_PCP.MOTIVO_SEGUNDA_VIA (ID_MOTIVO_SEGUNDA_VIA, DESCRICAO) VALUES
    (1, 'ETIQUETA DANIFICADA'),
    (2, 'ETIQUETA ILEGIVEL'),
    (3, 'TROCA DE EMBALAGEM');
