-- Demo plant: products and what describes them. Product codes are numbers:
-- 1xxx carcass parts (raw material of the deboning lines), 2xxx cuts,
-- 3xxx industrialised goods, 4xxx offal, 5xxx composed products.
-- SEQUENCIAL_PRODUTO ids are small numbers; each product has a material of
-- the same code as its product code.

-- Product lines: ORIGEM T = carcass parts hanging on the tendal.
INSERT INTO ORVEX_VEN.LINHA (CODIGO_LINHA, DESCRICAO, ORIGEM) VALUES
    (1, 'QUARTOS E CARCACAS', 'T'),
    (2, 'CORTES BOVINOS',     'P'),
    (3, 'INDUSTRIALIZADOS',   'I'),
    (4, 'MIUDOS',             'P');

-- Packaging (empty weight = box tare of a lot).
INSERT INTO ORVEX_VEN.EMBALAGEM (CODIGO_EMBALAGEM, DESCRICAO, PESO_EMBALAGEM) VALUES
    (1, 'CAIXA PAPELAO 20 KG', 0.800),
    (2, 'CAIXA PLASTICA',      1.200),
    (3, 'SEM EMBALAGEM',       0.000);

-- Materials; the cuts print the ZPL box label (layout 1).
INSERT INTO ORVEX_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_LAYOUT_EXP, CODIGO_ALMOXARIFADO) VALUES
    (1001, 'TRASEIRO BOVINO',            NULL, 10),
    (1002, 'DIANTEIRO BOVINO',           NULL, 10),
    (1003, 'PONTA DE AGULHA BOVINA',     NULL, 10),
    (2001, 'PICANHA BOVINA',             1,    11),
    (2002, 'CONTRA FILE BOVINO',         1,    11),
    (2003, 'ALCATRA BOVINA',             1,    11),
    (2004, 'ACEM BOVINO',                1,    11),
    (2005, 'PALETA BOVINA',              1,    11),
    (3001, 'HAMBURGUER BOVINO 56G',      1,    11),
    (3002, 'CARNE MOIDA BOVINA 1KG',     1,    11),
    (4001, 'FIGADO BOVINO',              1,    11),
    (4002, 'RABADA BOVINA',              1,    11),
    (5001, 'KIT CHURRASCO',              1,    11),
    (5002, 'TRASEIRO COM PONTA DE AGULHA', NULL, 10);

-- Products. PESO_BRUTO is the mean weight of a piece or box (basis of the
-- weight limits); tares in kg; DIAS_VALIDADE the shelf life in days.
--   FORMA_MOVIMENTACAO: L moved in lots by label, S moved without label
--   reading (RABADA also has MOVIMENTACAO_PRODUCAO M: refused when read).
--   HAMBURGUER is weighed in industrial containers (carts and sticks).
INSERT INTO ORVEX_VEN.PRODUTO (
    SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_LINHA, CODIGO_EMBALAGEM,
    FORMA_MOVIMENTACAO, MOVIMENTACAO_PRODUCAO, TIPO_CLASSIFICACAO, APURACAO_QUANTIDADE_EXPEDIDA,
    PESO_BRUTO, DIAS_VALIDADE, TARA_GANCHEIRA, TARA_BALANCIM, TARA_CARRETILHA, TARA_VARA,
    UTILIZA_GANCHEIRA, UTILIZA_RECIPIENTE_INDUSTRIAL, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA,
    IMPRIMIR_ETIQUETA_PRODUCAO) VALUES
    ( 1, 1001, 'TRASEIRO BOVINO',              1001, 1, 3, 'L', NULL, 'CSO', 0, 60.000,   7, 1.500, 0.800, 3.300, 0,     1, 0, 0,     0,     1),
    ( 2, 1002, 'DIANTEIRO BOVINO',             1002, 1, 3, 'L', NULL, 'CSO', 0, 50.000,   7, 1.500, 0.800, 3.300, 0,     1, 0, 0,     0,     1),
    ( 3, 1003, 'PONTA DE AGULHA BOVINA',       1003, 1, 3, 'L', NULL, 'CSO', 1, 20.000,   7, 1.500, 0,     3.300, 0,     1, 0, 0,     0,     1),
    (10, 2001, 'PICANHA BOVINA',               2001, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (11, 2002, 'CONTRA FILE BOVINO',           2002, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (12, 2003, 'ALCATRA BOVINA',               2003, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (13, 2004, 'ACEM BOVINO',                  2004, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (14, 2005, 'PALETA BOVINA',                2005, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (20, 3001, 'HAMBURGUER BOVINO 56G',        3001, 3, 2, 'N', NULL, 'CSO', 0, 12.000, 180, 0,     0,     0,     0.800, 0, 1, 0,     1.200, 1),
    (21, 3002, 'CARNE MOIDA BOVINA 1KG',       3002, 3, 2, 'N', NULL, 'CSO', 0, 10.000,  90, 0,     0,     0,     0,     0, 0, 0.010, 1.200, 1),
    (30, 4001, 'FIGADO BOVINO',                4001, 4, 2, 'S', NULL, 'CSO', 0,  8.000,  30, 0,     0,     0,     0,     0, 0, 0,     1.200, 1),
    (31, 4002, 'RABADA BOVINA',                4002, 4, 2, 'S', 'M',  'CSO', 0, 10.000,  30, 0,     0,     0,     0,     0, 0, 0,     1.200, 0),
    (40, 5001, 'KIT CHURRASCO',                5001, 2, 1, 'L', NULL, 'CSO', 1, 10.000,  60, 0,     0,     0,     0,     0, 0, 0.050, 0.800, 1),
    (41, 5002, 'TRASEIRO COM PONTA DE AGULHA', 5002, 1, 3, 'L', NULL, 'CSO', 0, 80.000,   7, 1.500, 0,     3.300, 0,     1, 0, 0,     0,     1);

-- Composed products: the barbecue kit is made of picanha only (one row);
-- the hindquarter with flank is made of two carcass parts (traceability
-- references 1 and 2 through their families).
INSERT INTO ORVEX_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE, ROMANEIO_COMPOSICAO) VALUES
    (40, 10, 1, 0),
    (41,  1, 1, 0),
    (41,  3, 1, 0);

-- Families of raw material (yield groups). REFERENCIA_RASTREABILIDADE is the
-- carcass piece: 1 hindquarter (traseiro), 2 flank (ponta de agulha, PA),
-- 3 forequarter (dianteiro).
INSERT INTO ORVEX_PCP.FAMILIA (ID_FAMILIA, DESCRICAO, REFERENCIA_RASTREABILIDADE) VALUES
    (1, 'TRASEIRO',         1),
    (2, 'PONTA DE AGULHA',  2),
    (3, 'DIANTEIRO',        3),
    (4, 'INDUSTRIALIZADOS', NULL),
    (5, 'MIUDOS',           NULL);
INSERT INTO ORVEX_PCP.FAMILIA_MATERIA_PRIMA (ID_FAMILIA, CODIGO_MATERIAL) VALUES
    (1, 1001), (1, 1003), (1, 5002),
    (2, 1003),
    (3, 1002),
    (4, 2002), (4, 2004), (4, 2005),
    (5, 4001), (5, 4002);

-- Industrial containers (carts, trays) weighed with the hamburger.
INSERT INTO ORVEX_PCP.RECIPIENTE_INDUSTRIAL (ID_RECIPIENTE_INDUSTRIAL, CODIGO, DESCRICAO, PESO) VALUES
    (1, 1, 'CARRINHO INOX',      25.000),
    (2, 2, 'BANDEJA PLASTICA',    1.200),
    (3, 3, 'CAIXA MONOBLOCO',     2.000);

-- The forequarter is quartered automatically from slaughter stock.
INSERT INTO ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, SEQUENCIAL_PRODUTO, ATIVO) VALUES
    (1, 2, 1);

-- Technical sheet: the hamburger takes chuck (acem), which production may
-- replace by shoulder (paleta).
INSERT INTO ORVEX_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_MP, QUANTIDADE, ALTERACAO_PRODUCAO) VALUES
    (1, 20, 13, 0.9000, 1),
    (2, 21, 11, 1.0000, 0);
INSERT INTO ORVEX_PCP.FICHA_TECNICA_ITEM_SUB (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL) VALUES
    (1, 2005);

-- ------------------------------------------------------------ slaughter data
INSERT INTO ORVEX_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SIGLA) VALUES
    (1, 'BOVINO',   'BOV'),
    (2, 'BUBALINO', 'BUB');
INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, SIGLA, DESCRICAO, DESCONTO) VALUES
    (1, 'M', 'MACHO INTEIRO',  0),
    (2, 'C', 'MACHO CASTRADO', 0),
    (3, 'F', 'FEMEA',          2.500);
INSERT INTO ORVEX_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES
    (1, 'PADRAO'),
    (2, 'PREMIUM'),
    (3, 'DESCLASSIFICADA');

-- ----------------------------------------------------------- lot parameters
-- Raw-material lots the operators may choose, by species and family.
--   1 hindquarter, 2 forequarter, 3 industrialised, 4 offal: every demo user,
--     bovine (3 also buffalo);
--   5 production leftovers of the hindquarter family (SOBRA_PRODUCAO 1);
--   9 a supervisor-only buffalo lot (operators are refused it).
INSERT INTO ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE, NUMERO_LOTE, DESCRICAO, CODIGO_EMPRESA, ORIGEM, OPERACAO, SOBRA_PRODUCAO) VALUES
    (1, 1, 'LOTE TRASEIRO BOVINO',   1, 'P', 'D', 0),
    (2, 2, 'LOTE DIANTEIRO BOVINO',  1, 'P', 'D', 0),
    (3, 3, 'LOTE INDUSTRIALIZADOS',  1, 'I', 'D', 0),
    (4, 4, 'LOTE MIUDOS',            1, 'P', 'D', 0),
    (5, 5, 'SOBRA DE PRODUCAO',      1, 'P', 'D', 1),
    (9, 9, 'LOTE BUBALINO (SUPERVISOR)', 1, 'P', 'D', 0);
INSERT INTO ORVEX_PCP.PARAMETRO_LOTE_ESPECIE (ID_PARAMETRO_LOTE, ID_ESPECIE_GADO) VALUES
    (1, 1), (2, 1), (3, 1), (3, 2), (4, 1), (5, 1), (9, 2);
INSERT INTO ORVEX_PCP.PARAMETRO_LOTE_USUARIO (ID_PARAMETRO_LOTE, USUARIO) VALUES
    (1, 'OPERADOR1'), (1, 'OPERADOR2'), (1, 'SUPERVISOR'),
    (2, 'OPERADOR1'), (2, 'OPERADOR2'), (2, 'SUPERVISOR'),
    (3, 'OPERADOR1'), (3, 'OPERADOR2'), (3, 'SUPERVISOR'),
    (4, 'OPERADOR1'), (4, 'OPERADOR2'), (4, 'SUPERVISOR'),
    (5, 'OPERADOR1'), (5, 'SUPERVISOR'),
    (9, 'SUPERVISOR');
INSERT INTO ORVEX_PCP.FAMILIA_LOTE (ID_FAMILIA, ID_PARAMETRO_LOTE) VALUES
    (1, 1), (2, 1), (3, 2), (4, 3), (5, 4), (1, 5), (1, 9);
