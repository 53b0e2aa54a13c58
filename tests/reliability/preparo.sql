-- A database for reliability workers: the demo workstation weighs orders
-- 1001 (hindquarters) and 1002 (forequarters, quartered automatically) on
-- line 1 from its scale, with no label to read and none required, for as
-- many loads as a run needs. Run once as the administrator after the
-- database is made from the template.

-- The scale's form, a keyboard reader (no reader port), no line label.
UPDATE ORVEX_PCP.LINHA_PRODUCAO
   SET FORMA_ENTRADA_PADRAO = 'B', LOCALIZA_OP_SAID_PROD_CODBARRA = 0
 WHERE ID_LINHA_PRODUCAO = 1;
UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL WHERE ESTACAO = 'ESTACAO-DEMO';
UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0;

-- Order 1002 weighs forequarters by mass, in the programme's family and
-- lot; neither order runs out.
UPDATE ORVEX_PCP.ORDEM_PRODUCAO
   SET SEQUENCIAL_PRODUTO = 2, CODIGO_UNIDADE_MEDIDA = 'KG', ID_ITEM_TABELA_PCP = NULL
 WHERE ID_ORDEM_PRODUCAO = 1002;
INSERT INTO ORVEX_PCP.FAMILIA_MATERIA_PRIMA (ID_FAMILIA, CODIGO_MATERIAL) VALUES (1, 1002);
UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = NULL, QUANTIDADE = 100000000
 WHERE ID_ORDEM_PRODUCAO IN (1001, 1002);

-- No minimum load, no stop control: a run of thousands of loads is never
-- interrupted by an idle-time question.
UPDATE ORVEX_PCP.PARAMETROS
   SET LIMITE_PESO_MINIMO = 0, EXIGE_PRODUTO_MATERIA_PRIMA_OP = 0, UTILIZA_CONTROLE_PARADAS = 0
 WHERE CODIGO_EMPRESA = 1;
