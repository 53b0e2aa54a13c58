-- ORVEX_PCP: production planning and control of the plant. Production lines
-- and their processes, production programmes and orders, stock lots (boxes),
-- quartering, hook racks and pallets, lot and label parameters, scale and
-- workstation settings, production stops, printer graphics.

-- ================================================================ SEQUENCES

CREATE SEQUENCE ORVEX_PCP.SQ_LOTE_ENTRADA START WITH 100000;
CREATE SEQUENCE ORVEX_PCP.SQ_QUARTEIO START WITH 100000;
-- Box numbers of new lots (formatted by PARAMETRO_NUMERO_ETIQUETA).
CREATE SEQUENCE ORVEX_PCP.SQ_NUMERO_CAIXA START WITH 100000;
CREATE SEQUENCE ORVEX_PCP.SQ_CONTROLE_PARADA_PRODUCAO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_ARQUIVOS_GRF_IMPRESSAO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_SEGUNDA_VIA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_HISTORICO_HORAS_TABELA_PCP START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_HIST_BLOQUEIO_LOTE_ENTRADA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_GANCHEIRA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PALLET START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_TABELA_PCP START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_ORDEM_PRODUCAO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_ITEM_TABELA_PCP START WITH 1000;
-- Ids of the registers (demo and set-up rows may use ids below 1000).
CREATE SEQUENCE ORVEX_PCP.SQ_LINHA_PRODUCAO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PROCESSO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PARAMETROS START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_LOCAL_PRODUCAO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_BALANCA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PARAMETRO_BALANCA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PARAMETRO_BALANCA_ITEM START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_FAMILIA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PROCEDENCIA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PARAMETRO_LOTE START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_RECIPIENTE_INDUSTRIAL START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PARAMETRO_CODIGO_BARRAS START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_ITEM_PARAMETRO_CODIGO_BARRAS START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_PACOTE_GRF START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_ARQUIVOS_GRF START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_REGRA_QUARTEIO_AUTOMATICO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_FICHA_TECNICA_ITEM START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_CATEGORIA_PARADA START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_CATEGORIA_PARADA_MOTIVO START WITH 1000;
CREATE SEQUENCE ORVEX_PCP.SQ_MOTIVO_SEGUNDA_VIA START WITH 1000;

-- =================================================================== TABLES

-- Production lines (deboning, slaughter floor, industrialisation, ...).
CREATE TABLE ORVEX_PCP.LINHA_PRODUCAO (
    ID_LINHA_PRODUCAO               numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_linha_producao'),
    CODIGO_EMPRESA                  numeric(10) NOT NULL,
    DESCRICAO                       varchar(100) NOT NULL,
    CODIGO_ALMOXARIFADO_PRODUCAO    numeric(15),
    ID_ENDERECO_ALMOXARIFADO        numeric(15),
    -- Default input form: B scale, M manual, L reader, A reader and scale.
    FORMA_ENTRADA_PADRAO            varchar(1),
    CODIGO_FABRICA                  numeric(3),
    UTILIZA_RETORNO_MATERIA_PRIMA   numeric(1) DEFAULT 0,
    TP_MOV_ENTRADA_RETORNO_DES      numeric(10),
    POSSUI_ETAPAS_PRODUCAO          numeric(1) DEFAULT 0,
    LOCALIZA_OP_SAID_PROD_CODBARRA  numeric(1) DEFAULT 0,
    ID_LAYOUT_ETQ_ENTRADA_DESOSSA   numeric(15),
    GERA_MATERIA_PRIMA_PRODUTO      numeric(1) DEFAULT 0,
    EXIBIR_QNTD_PROG_ENT_PROD       numeric(1) DEFAULT 0,
    PERMITIR_SUBST_MP_ENT_PROD      numeric(1) DEFAULT 0,
    -- D deboning, T slaughter floor, I industrialisation, M mixed; the
    -- weighing module lists only these types.
    TIPO_PROCESSO                   varchar(1) NOT NULL,
    BLOQUEIA_MATERIA_PRIMA_VENCIDA  numeric(1) DEFAULT 0,
    ATIVA                           numeric(1) NOT NULL DEFAULT 1,
    ATIVAR_VALIDACAO_PROCEDENCIA    numeric(1) DEFAULT 0,
    CONSTRAINT LINHA_PRODUCAO_PK PRIMARY KEY (ID_LINHA_PRODUCAO),
    CONSTRAINT LINHA_PRODUCAO_ATIVA_CK CHECK (ATIVA IN (0, 1))
);
COMMENT ON TABLE ORVEX_PCP.LINHA_PRODUCAO IS 'Production lines of the companies, with their store, label layout and weighing rules';

-- Database users allowed to work on a line.
CREATE TABLE ORVEX_PCP.USUARIO_LINHA_PRODUCAO (
    ID_LINHA_PRODUCAO   numeric(15) NOT NULL,
    USUARIO             varchar(30) NOT NULL,
    CONSTRAINT USUARIO_LINHA_PRODUCAO_PK PRIMARY KEY (ID_LINHA_PRODUCAO, USUARIO)
);
COMMENT ON TABLE ORVEX_PCP.USUARIO_LINHA_PRODUCAO IS 'Users (database user names, upper case) allowed on each production line';

-- Production processes (steps) a line may run.
CREATE TABLE ORVEX_PCP.PROCESSO (
    ID_PROCESSO     numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_processo'),
    DESCRICAO       varchar(100) NOT NULL,
    CONSTRAINT PROCESSO_PK PRIMARY KEY (ID_PROCESSO)
);
COMMENT ON TABLE ORVEX_PCP.PROCESSO IS 'Production processes (steps of a line)';

CREATE TABLE ORVEX_PCP.LINHA_PRODUCAO_PROCESSO (
    ID_LINHA_PRODUCAO   numeric(15) NOT NULL,
    ID_PROCESSO         numeric(15) NOT NULL,
    SEQUENCIA           numeric(5) NOT NULL DEFAULT 1,
    -- Weighing of entry and exit: A automatic, anything else manual.
    PESAGEM_ENTRADA     varchar(1),
    PESAGEM_SAIDA       varchar(1),
    AGRUPAR             numeric(1) DEFAULT 0,
    IMPRIMIR_ETIQUETA   numeric(1) DEFAULT 0,
    CONSTRAINT LINHA_PRODUCAO_PROCESSO_PK PRIMARY KEY (ID_LINHA_PRODUCAO, ID_PROCESSO)
);
COMMENT ON TABLE ORVEX_PCP.LINHA_PRODUCAO_PROCESSO IS 'Processes of a production line in their order, with their weighing modes';

-- Production parameters, one row per company.
CREATE TABLE ORVEX_PCP.PARAMETROS (
    ID_PARAMETROS                   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_parametros'),
    CODIGO_EMPRESA                  numeric(10) NOT NULL,
    CONTROLA_PRODUCAO_TERMINAL      numeric(1) DEFAULT 0,
    RECLAS_PRODUTOS_ENTR_DESOSSA    numeric(1) DEFAULT 0,
    LOCALIZA_MATERIA_PRIMA_DESOSSA  numeric(1) DEFAULT 0,
    UTILIZA_CONTROLE_PARADAS        numeric(1) DEFAULT 0,
    PRODUCAO_POR_LOCAL              numeric(1) DEFAULT 0,
    -- Time of day at which the production day starts (read as
    -- TO_CHAR(HORA_INICIO_DIA, 'HH24:MI')); null: the day starts at midnight.
    HORA_INICIO_DIA                 time(0),
    LIMITE_PESO_MINIMO              numeric(5,2),
    LIMITE_PESO_MAXIMO              numeric(5,2),
    PECAS_MAXIMA_GANCHEIRA          numeric(5),
    TIPO_MOV_QUARTEIO_ENTRADA       numeric(10),
    UTILIZA_QUEBRA_FRIO_DESOSSA     numeric(1) DEFAULT 0,
    DATA_ABATE_MERCADO_DESTINO      numeric(1) DEFAULT 0,
    EXIGE_PRODUTO_MATERIA_PRIMA_OP  numeric(1) DEFAULT 0,
    UTILIZA_CONTROLE_PRODUCAO       numeric(1) DEFAULT 0,
    TARA_FIXA_DESOSSA               numeric(1) DEFAULT 0,
    TARA_CARRETILHA                 numeric(15,3),
    TARA_GANCHEIRA                  numeric(15,3),
    TEMPO_OCIOSO_CTRL_PARADAS       numeric,
    CONSTRAINT PARAMETROS_PK PRIMARY KEY (ID_PARAMETROS),
    CONSTRAINT PARAMETROS_EMPRESA_UK UNIQUE (CODIGO_EMPRESA)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETROS IS 'Production parameters of each company (deboning, tares, weight limits, stops)';

-- Production locations and the users working at each.
CREATE TABLE ORVEX_PCP.LOCAL_PRODUCAO (
    ID_LOCAL_PRODUCAO   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_local_producao'),
    DESCRICAO           varchar(100) NOT NULL,
    CONSTRAINT LOCAL_PRODUCAO_PK PRIMARY KEY (ID_LOCAL_PRODUCAO)
);
COMMENT ON TABLE ORVEX_PCP.LOCAL_PRODUCAO IS 'Production locations of the plant';

CREATE TABLE ORVEX_PCP.LOCAL_PRODUCAO_USUARIO (
    ID_PARAMETROS       numeric(15) NOT NULL,
    ID_LOCAL_PRODUCAO   numeric(15) NOT NULL,
    USUARIO             varchar(30) NOT NULL,
    CONSTRAINT LOCAL_PRODUCAO_USUARIO_PK PRIMARY KEY (ID_PARAMETROS, USUARIO, ID_LOCAL_PRODUCAO)
);
COMMENT ON TABLE ORVEX_PCP.LOCAL_PRODUCAO_USUARIO IS 'Production location of each user, per company parameters';

-- Scale models and their frame decoding.
CREATE TABLE ORVEX_PCP.BALANCA (
    ID_BALANCA                  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_balanca'),
    NOME_MODELO_BALANCA         varchar(100) NOT NULL,
    -- G generic reading, other codes: fixed reading of the make.
    ROTINA                      varchar(5),
    FORMA_ENVIO_PESO            numeric,
    POSICAO_INICIO_SEQ_PESAGEM  numeric,
    TAMANHO_SEQ_PESAGEM         numeric,
    CONSTRAINT BALANCA_PK PRIMARY KEY (ID_BALANCA)
);
COMMENT ON TABLE ORVEX_PCP.BALANCA IS 'Scale models and how their weight frames are read';

-- Peripheral settings of a workstation (scale, readers, printers), per company.
CREATE TABLE ORVEX_PCP.PARAMETRO_BALANCA (
    ID_PARAMETRO_BALANCA            numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_parametro_balanca'),
    CODIGO_EMPRESA                  numeric(10) NOT NULL,
    ESTACAO                         varchar(100) NOT NULL,
    NOME_ALIAS                      varchar(100),
    NUMERO_DECIMAIS                 numeric(2),
    INICIO_STRING                   numeric(3),
    FIM_STRING                      numeric(3),
    POSICOES_ESTAB                  numeric,
    POSICOES_PESO                   numeric,
    TAMANHO_STRING                  numeric,
    BALANCA                         varchar(60),
    CARACTER_ESTAB                  varchar(5),
    PORTA_LEITOR                    varchar(20),
    TIPO_LEITOR                     varchar(1),
    TERMINAL_SEM_PORTA_SERIAL       numeric(1) DEFAULT 0,
    PORTA                           varchar(20),
    SLEEP                           numeric,
    UTILIZA_ESTABILIZACAO_BALANCA   numeric(1) DEFAULT 1,
    QUANTIDADE_VERIFICACAO_PESO     numeric,
    -- Label printer resolution: 1 = 203 dpi, 2 = 300 dpi, 3 = 600 dpi.
    RESOLUCAO_IMPRESSORA_ZEBRA      varchar(1) DEFAULT '1',
    ARMAZENA_BUFFER                 numeric(1),
    CARACTER_ZERADA                 varchar(5),
    MASCARA_STRING_PESO             varchar(60),
    UTILIZA_ESTABILIZACAO_BALANCAO  numeric(1),
    VARIACAO_VERIFICACAO_PESO       numeric,
    BITS_SEGUNDOS                   numeric,
    BITS_DADOS                      numeric,
    BITS_PARADA                     numeric(3,1),
    PARIDADE                        varchar(20),
    CONTROLE_FLUXO                  varchar(20),
    INTERVALO_PESO                  numeric,
    STRING_INICIO_LEITOR            varchar(10),
    STRING_FIM_LEITOR               varchar(10),
    BITS_SEGUNDOS_LEITOR            numeric,
    BITS_DADOS_LEITOR               numeric,
    BITS_PARADA_LEITOR              numeric(3,1),
    PARIDADE_LEITOR                 varchar(20),
    CONTROLE_FLUXO_LEITOR           varchar(20),
    ENVIAR_FEEDBACK_LEITOR_SERIAL   numeric(1),
    ATIVA_LEITOR_2                  numeric(1),
    PORTA_LEITOR_2                  varchar(20),
    TIPO_LEITOR_2                   varchar(1),
    STRING_INICIO_LEITOR_2          varchar(10),
    STRING_FIM_LEITOR_2             varchar(10),
    BITS_SEGUNDOS_LEITOR_2          numeric,
    BITS_DADOS_LEITOR_2             numeric,
    BITS_PARADA_LEITOR_2            numeric(3,1),
    PARIDADE_LEITOR_2               varchar(20),
    CONTROLE_FLUXO_LEITOR_2         varchar(20),
    ENV_FEEDBACK_LEITOR_SERIAL_2    numeric(1),
    PORTA_LEITOR_PH                 varchar(20),
    TIPO_LEITOR_PH                  varchar(1),
    BITS_SEGUNDOS_LEITOR_PH         numeric,
    BITS_DADOS_LEITOR_PH            numeric,
    BITS_PARADA_LEITOR_PH           numeric(3,1),
    PARIDADE_LEITOR_PH              varchar(20),
    CONTROLE_FLUXO_LEITOR_PH        varchar(20),
    UTILIZA_LEITOR_PH               numeric(1),
    STRING_INICIO_LEITOR_PH         varchar(10),
    STRING_FIM_LEITOR_PH            varchar(10),
    TAMANHO_MEDICAO_PH              numeric,
    POSICAO_INICIO_MEDICAO_PH       numeric,
    NUMERO_DECIMAIS_MEDICAO_PH      numeric,
    USA_SPOOL_IMPRESSAO_ETIQUETA    numeric(1),
    UTILIZA_RFID                    numeric(1),
    EQUIP_CLAS_CONFIRMACAO_AUTO     numeric(1),
    EQUIP_CLAS_CARC_INI_STR         varchar(10),
    EQUIP_CLAS_CARC_FIM_STR         varchar(10),
    EQUIP_CLAS_PORTA                varchar(20),
    EQUIP_CLAS_BITS_SEGUNDOS        numeric,
    EQUIP_CLAS_BITS_DADOS           numeric,
    EQUIP_CLAS_BITS_PARADA          numeric(3,1),
    EQUIP_CLAS_PARIDADE             varchar(20),
    EQUIP_CLAS_CONTROLE_FLUXO       varchar(20),
    EQUIP_CLAS_INICIO_TOUCINHO      numeric,
    EQUIP_CLAS_TAMANHO_TOUCINHO     numeric,
    EQUIP_CLAS_INICIO_LOMBO         numeric,
    EQUIP_CLAS_TAMANHO_LOMBO        numeric,
    EQUIP_CLAS_INICIO_PCM           numeric,
    EQUIP_CLAS_TAMANHO_PCM          numeric,
    TROCAR_PROD_BALANCA_ZERADA      numeric(1),
    PORTA_IMPRESSORA_1              varchar(100),
    PORTA_IMPRESSORA_2              varchar(100),
    TERMINAL_DIF                    numeric,
    CONSTRAINT PARAMETRO_BALANCA_PK PRIMARY KEY (ID_PARAMETRO_BALANCA),
    -- S serial reader, L keyboard reader.
    CONSTRAINT PARAMETRO_BALANCA_LEITOR_CK CHECK (TIPO_LEITOR IN ('S', 'L'))
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_BALANCA IS 'Peripheral settings of a workstation (scale, barcode readers, pH reader, printers) per company';

-- The scales of a workstation (a serial port or a network address each).
CREATE TABLE ORVEX_PCP.PARAMETRO_BALANCA_ITEM (
    ID_PARAMETRO_BALANCA_ITEM       numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_parametro_balanca_item'),
    ID_PARAMETRO_BALANCA            numeric(15) NOT NULL,
    PADRAO                          numeric(1),
    ID_BALANCA                      numeric(15),
    DESCRICAO                       varchar(60),
    PORTA                           varchar(20),
    IP                              varchar(50),
    IP_PORTA                        numeric(5),
    -- S serial port, I network (TCP); a scale of any other kind is not opened.
    COMUNICACAO                     varchar(1) DEFAULT 'S',
    PROTOCOLO_CAPTURA_PESO          numeric(1) DEFAULT 0,
    COMANDO_LEITURA_BALANCA         numeric(3),
    INICIO_STRING                   numeric(3),
    FIM_STRING                      numeric(3),
    POSICOES_ESTAB                  numeric,
    CARACTER_ESTAB                  varchar(5),
    POSICOES_PESO                   numeric,
    TAMANHO_STRING                  numeric,
    NUMERO_DECIMAIS                 numeric(2),
    UTILIZA_ESTABILIZACAO_BALANCA   numeric(1),
    QUANTIDADE_VERIFICACAO_PESO     numeric,
    SLEEP                           numeric,
    DETECTAR_PORTA_SERIAL           numeric(1) DEFAULT 0,
    TAMANHO_BUFFER                  numeric,
    FORMA_ENVIO_PESO                numeric,
    POSICAO_INICIO_SEQ_PESAGEM      numeric,
    TAMANHO_SEQ_PESAGEM             numeric,
    ARMAZENA_BUFFER                 numeric(1),
    CARACTER_ZERADA                 varchar(5),
    MASCARA_STRING_PESO             varchar(60),
    VARIACAO_VERIFICACAO_PESO       numeric,
    BITS_SEGUNDOS                   numeric,
    BITS_DADOS                      numeric,
    BITS_PARADA                     numeric(3,1),
    PARIDADE                        varchar(20),
    CONTROLE_FLUXO                  varchar(20),
    INTERVALO_PESO                  numeric,
    CONSTRAINT PARAMETRO_BALANCA_ITEM_PK PRIMARY KEY (ID_PARAMETRO_BALANCA_ITEM)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_BALANCA_ITEM IS 'Scales of a workstation: port or network address, model and frame settings overriding the workstation''s';

-- Production families (groups of raw materials with a yield).
CREATE TABLE ORVEX_PCP.FAMILIA (
    ID_FAMILIA                  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_familia'),
    DESCRICAO                   varchar(100) NOT NULL,
    -- Piece of the carcass: 1 hindquarter, 2 PA, 3 forequarter.
    REFERENCIA_RASTREABILIDADE  numeric(2),
    CONSTRAINT FAMILIA_PK PRIMARY KEY (ID_FAMILIA)
);
COMMENT ON TABLE ORVEX_PCP.FAMILIA IS 'Production families (yield groups) with the carcass piece they trace to';

CREATE TABLE ORVEX_PCP.FAMILIA_MATERIA_PRIMA (
    ID_FAMILIA          numeric(15) NOT NULL,
    CODIGO_MATERIAL     numeric(15) NOT NULL,
    CONSTRAINT FAMILIA_MATERIA_PRIMA_PK PRIMARY KEY (ID_FAMILIA, CODIGO_MATERIAL)
);
COMMENT ON TABLE ORVEX_PCP.FAMILIA_MATERIA_PRIMA IS 'Raw materials belonging to each production family';

-- Production programmes (the "OP" of the floor): a line, a date, orders.
CREATE TABLE ORVEX_PCP.TABELA_PCP (
    ID_TABELA_PCP       numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_tabela_pcp'),
    DESCRICAO           varchar(200),
    ID_LINHA_PRODUCAO   numeric(15) NOT NULL,
    CODIGO_EMPRESA      numeric(10),
    DATA_PROGRAMACAO    timestamp(0) NOT NULL,
    -- R return (listed on slaughter-floor lines), C and others.
    OPERACAO            varchar(1),
    ID_FAMILIA          numeric(15),
    PRIORIDADE          numeric(5) DEFAULT 0,
    -- P programmed, I industrialisation, T slaughter floor (tendal).
    ORIGEM              varchar(1) NOT NULL DEFAULT 'P',
    -- A active, C concluded.
    SITUACAO            varchar(1) NOT NULL DEFAULT 'A',
    DATA_ENCERRAMENTO   timestamp(0),
    CONSTRAINT TABELA_PCP_PK PRIMARY KEY (ID_TABELA_PCP),
    CONSTRAINT TABELA_PCP_ORIGEM_CK CHECK (ORIGEM IN ('P', 'I', 'T'))
);
COMMENT ON TABLE ORVEX_PCP.TABELA_PCP IS 'Production programmes: line, programme date, origin and situation';

-- Hours history of a programme: started, stopped, finished.
CREATE TABLE ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP (
    ID_HISTORICO_HORAS_TABELA_PCP   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_historico_horas_tabela_pcp'),
    ID_TABELA_PCP                   numeric(15) NOT NULL,
    -- A active, E in execution, S suspended, D deactivated / finished.
    SITUACAO                        varchar(1) NOT NULL,
    DATA_INICIO                     timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    DATA_FIM                        timestamp(0),
    MOTIVO                          varchar(200),
    USUARIO                         varchar(30) DEFAULT upper(session_user),
    CONSTRAINT HISTORICO_HORAS_TABELA_PCP_PK PRIMARY KEY (ID_HISTORICO_HORAS_TABELA_PCP)
);
COMMENT ON TABLE ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP IS 'Working-hours history of each programme (start, stop, end and the reason)';

-- Items of a programme: products to make, for a sales order when exported.
CREATE TABLE ORVEX_PCP.ITEM_TABELA_PCP (
    ID_ITEM_TABELA_PCP  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_item_tabela_pcp'),
    ID_TABELA_PCP       numeric(15) NOT NULL,
    SEQUENCIAL_PRODUTO  numeric(15),
    ID_ORDEM_VENDA      numeric(15),
    ID_LAYOUT_EXP       numeric(15),
    ID_IDIOMA           numeric(10),
    QUANTIDADE          numeric(15,3),
    CONSTRAINT ITEM_TABELA_PCP_PK PRIMARY KEY (ID_ITEM_TABELA_PCP)
);
COMMENT ON TABLE ORVEX_PCP.ITEM_TABELA_PCP IS 'Items of a programme: product, sales order, label layout and language';

-- Origins (suppliers / regions) of the raw material of an order.
CREATE TABLE ORVEX_PCP.PROCEDENCIA (
    ID_PROCEDENCIA  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_procedencia'),
    DESCRICAO       varchar(100) NOT NULL,
    CONSTRAINT PROCEDENCIA_PK PRIMARY KEY (ID_PROCEDENCIA)
);
COMMENT ON TABLE ORVEX_PCP.PROCEDENCIA IS 'Origins of the raw material of production orders';

-- Lot parameters: the lot numbers operators may give to what they weigh.
CREATE TABLE ORVEX_PCP.PARAMETRO_LOTE (
    ID_PARAMETRO_LOTE   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_parametro_lote'),
    NUMERO_LOTE         numeric(15) NOT NULL,
    DESCRICAO           varchar(100),
    CODIGO_EMPRESA      numeric(10) NOT NULL,
    ORIGEM              varchar(1),
    OPERACAO            varchar(1),
    SOBRA_PRODUCAO      numeric(1) DEFAULT 0,
    CONSTRAINT PARAMETRO_LOTE_PK PRIMARY KEY (ID_PARAMETRO_LOTE)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_LOTE IS 'Lot parameters (lot numbers) of each company, with origin, operation and leftover flag';

CREATE TABLE ORVEX_PCP.PARAMETRO_LOTE_ESPECIE (
    ID_PARAMETRO_LOTE   numeric(15) NOT NULL,
    ID_ESPECIE_GADO     numeric(15) NOT NULL,
    CONSTRAINT PARAMETRO_LOTE_ESPECIE_PK PRIMARY KEY (ID_PARAMETRO_LOTE, ID_ESPECIE_GADO)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_LOTE_ESPECIE IS 'Animal species each lot parameter may be used for';

CREATE TABLE ORVEX_PCP.PARAMETRO_LOTE_USUARIO (
    ID_PARAMETRO_LOTE   numeric(15) NOT NULL,
    USUARIO             varchar(30) NOT NULL,
    CONSTRAINT PARAMETRO_LOTE_USUARIO_PK PRIMARY KEY (ID_PARAMETRO_LOTE, USUARIO)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_LOTE_USUARIO IS 'Users (database user names, upper case) allowed to use each lot parameter';

CREATE TABLE ORVEX_PCP.FAMILIA_LOTE (
    ID_FAMILIA          numeric(15) NOT NULL,
    ID_PARAMETRO_LOTE   numeric(15) NOT NULL,
    CONSTRAINT FAMILIA_LOTE_PK PRIMARY KEY (ID_FAMILIA, ID_PARAMETRO_LOTE)
);
COMMENT ON TABLE ORVEX_PCP.FAMILIA_LOTE IS 'Lot parameters allowed for each production family (yield control)';

-- Production orders: one product (or raw material) of a programme.
CREATE TABLE ORVEX_PCP.ORDEM_PRODUCAO (
    ID_ORDEM_PRODUCAO           numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_ordem_producao'),
    ID_TABELA_PCP               numeric(15) NOT NULL,
    ID_ITEM_TABELA_PCP          numeric(15),
    ID_PROCEDENCIA              numeric(15),
    CODIGO_EMPRESA              numeric(10) NOT NULL,
    DATA                        timestamp(0) NOT NULL,
    DATA_ABATE                  timestamp(0),
    QUANTIDADE                  numeric(15,3),
    CODIGO_UNIDADE_MEDIDA       varchar(6),
    PLACA                       varchar(10),
    -- P pending (in production), A closed.
    SITUACAO                    varchar(1) NOT NULL DEFAULT 'P',
    OBSERVACAO                  varchar(4000),
    SEQUENCIAL_PRODUTO          numeric(15),
    ID_PROCESSO                 numeric(15),
    ID_PARAMETRO_LOTE           numeric(15),
    NUMERO_CERTIFICADO          varchar(30),
    LOTE_ABATE_ETIQUETA         numeric(1) DEFAULT 0,
    ID_LOTE_ABATE               numeric(15),
    -- Physical reception of the raw material (0 or null: none).
    ID_RECEPCAO_PRODUTO         numeric(15),
    IGNORA_LEITURA_ETIQUETA     numeric(1) DEFAULT 0,
    -- Traced reception item of the raw material (0 or null: none).
    ID_RECEPCAO_ITEM_RASTREADO  numeric(15),
    SOBRA                       numeric(1) DEFAULT 0,
    IGNORA_PESAGEM_CONFERENCIA  numeric(1) DEFAULT 0,
    SIF                         varchar(20),
    CONSTRAINT ORDEM_PRODUCAO_PK PRIMARY KEY (ID_ORDEM_PRODUCAO),
    CONSTRAINT ORDEM_PRODUCAO_SITUACAO_CK CHECK (SITUACAO IN ('P', 'A'))
);
COMMENT ON TABLE ORVEX_PCP.ORDEM_PRODUCAO IS 'Production orders (deboning entries): product, quantity, unit and situation within a programme';

-- Orders assigned to a workstation (when production is controlled by terminal).
CREATE TABLE ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL (
    ID_ORDEM_PRODUCAO       numeric(15) NOT NULL,
    ID_PARAMETRO_BALANCA    numeric(15) NOT NULL,
    CONSTRAINT ORDEM_PRODUCAO_TERMINAL_PK PRIMARY KEY (ID_ORDEM_PRODUCAO, ID_PARAMETRO_BALANCA)
);
COMMENT ON TABLE ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL IS 'Production orders assigned to each workstation';

-- Slaughter lots an order takes as raw material.
CREATE TABLE ORVEX_PCP.ORDEM_PRODUCAO_LOTE (
    ID_ORDEM_PRODUCAO   numeric(15) NOT NULL,
    ID_LOTE_ABATE       numeric(15) NOT NULL,
    CONSTRAINT ORDEM_PRODUCAO_LOTE_PK PRIMARY KEY (ID_ORDEM_PRODUCAO, ID_LOTE_ABATE)
);
COMMENT ON TABLE ORVEX_PCP.ORDEM_PRODUCAO_LOTE IS 'Slaughter lots used as raw material by each production order';

-- Origins of slaughter a production order accepts.
CREATE TABLE ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA (
    ID_ORDEM_PRODUCAO       numeric(15) NOT NULL,
    ID_DESTINO_PROCEDENCIA  numeric(15) NOT NULL,
    CONSTRAINT ORDEM_PRODUCAO_PROCEDENCIA_PK PRIMARY KEY (ID_ORDEM_PRODUCAO, ID_DESTINO_PROCEDENCIA)
);
COMMENT ON TABLE ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA IS 'Slaughter origins permitted for the raw material of each production order';

-- Label numbering of each company.
CREATE TABLE ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA (
    CODIGO_EMPRESA          numeric(10) NOT NULL,
    -- Number mask of box numbers (empty: 00000000).
    FORMATO_NUMERO_CAIXA    varchar(30),
    -- 1: box numbers carry the factory code of the line.
    IMPRIME_EMPRESA         numeric(1) DEFAULT 0,
    CONSTRAINT PARAMETRO_NUMERO_ETIQUETA_PK PRIMARY KEY (CODIGO_EMPRESA)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA IS 'How each company numbers its boxes (mask, factory code)';

-- Industrial containers (trays, tubs) weighed with the product.
CREATE TABLE ORVEX_PCP.RECIPIENTE_INDUSTRIAL (
    ID_RECIPIENTE_INDUSTRIAL    numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_recipiente_industrial'),
    CODIGO                      numeric(10) NOT NULL,
    DESCRICAO                   varchar(60) NOT NULL,
    PESO                        numeric(15,3) NOT NULL DEFAULT 0,
    CONSTRAINT RECIPIENTE_INDUSTRIAL_PK PRIMARY KEY (ID_RECIPIENTE_INDUSTRIAL),
    CONSTRAINT RECIPIENTE_INDUSTRIAL_COD_UK UNIQUE (CODIGO),
    CONSTRAINT RECIPIENTE_INDUSTRIAL_PESO_CK CHECK (PESO >= 0)
);
COMMENT ON TABLE ORVEX_PCP.RECIPIENTE_INDUSTRIAL IS 'Industrial containers and their empty weight (tare)';

-- Barcode layouts of stock labels, one per code length.
CREATE TABLE ORVEX_PCP.PARAMETRO_CODIGO_BARRAS (
    ID_PARAMETRO_CODIGO_BARRAS  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_parametro_codigo_barras'),
    -- Total length of the code.
    CAMPO_CHAVE                 numeric(5) NOT NULL,
    DESCRICAO                   varchar(100),
    CONSTRAINT PARAMETRO_CODIGO_BARRAS_PK PRIMARY KEY (ID_PARAMETRO_CODIGO_BARRAS),
    CONSTRAINT PARAMETRO_CODIGO_BARRAS_UK UNIQUE (CAMPO_CHAVE)
);
COMMENT ON TABLE ORVEX_PCP.PARAMETRO_CODIGO_BARRAS IS 'Barcode layouts of stock labels, by code length';

CREATE TABLE ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (
    ID_ITEM_PARAMETRO_CODIGO_BARRAS numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_item_parametro_codigo_barras'),
    ID_PARAMETRO_CODIGO_BARRAS      numeric(15) NOT NULL,
    -- Field cut out of the code: NUMERO_CAIXA, CODIGO_FABRICA, ...
    COLUNA_RELACIONADA              varchar(30) NOT NULL,
    POSICAO                         numeric(5) NOT NULL,
    QTD_DIGITOS                     numeric(5) NOT NULL,
    CONSTRAINT ITEM_PARAMETRO_CODIGO_BARRAS_PK PRIMARY KEY (ID_ITEM_PARAMETRO_CODIGO_BARRAS),
    CONSTRAINT ITEM_PARAM_COD_BARRAS_UK UNIQUE (ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA),
    CONSTRAINT ITEM_PARAM_COD_BARRAS_POS_CK CHECK (POSICAO >= 1 AND QTD_DIGITOS >= 1)
);
COMMENT ON TABLE ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS IS 'Fields of a barcode layout: position (from 1) and number of digits';

-- Printer graphics packages and their files.
CREATE TABLE ORVEX_PCP.PACOTE_GRF (
    ID_PACOTE_GRF   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_pacote_grf'),
    DESCRICAO       varchar(100) NOT NULL,
    CONSTRAINT PACOTE_GRF_PK PRIMARY KEY (ID_PACOTE_GRF)
);
COMMENT ON TABLE ORVEX_PCP.PACOTE_GRF IS 'Packages of printer graphics (logos, seals) uploaded to label printers';

CREATE TABLE ORVEX_PCP.ARQUIVOS_GRF (
    ID_ARQUIVOS_GRF numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_arquivos_grf'),
    ID_PACOTE_GRF   numeric(15) NOT NULL,
    NOME_ARQUIVO    varchar(200) NOT NULL,
    -- Printer data, sent to the port unchanged.
    ARQUIVO         text,
    CONSTRAINT ARQUIVOS_GRF_PK PRIMARY KEY (ID_ARQUIVOS_GRF)
);
COMMENT ON TABLE ORVEX_PCP.ARQUIVOS_GRF IS 'Graphic files of a package, as printer data';

CREATE TABLE ORVEX_PCP.ARQUIVOS_GRF_IMPRESSAO (
    ID_ARQUIVOS_GRF_IMPRESSAO   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_arquivos_grf_impressao'),
    ID_ARQUIVOS_GRF             numeric(15) NOT NULL,
    DESCRICAO_PACOTE            varchar(100),
    NOME_ARQUIVO                varchar(200),
    DATA_IMPRESSAO              timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    USUARIO_IMPRESSAO           varchar(30) NOT NULL DEFAULT upper(session_user),
    ESTACAO_TRABALHO            varchar(100),
    PORTA_IMPRESSAO             varchar(100),
    CONSTRAINT ARQUIVOS_GRF_IMPRESSAO_PK PRIMARY KEY (ID_ARQUIVOS_GRF_IMPRESSAO)
);
COMMENT ON TABLE ORVEX_PCP.ARQUIVOS_GRF_IMPRESSAO IS 'Log of graphic files sent to printers: who, where, which port';

-- Hook racks: several boxes hung and weighed together.
CREATE TABLE ORVEX_PCP.GANCHEIRA (
    -- Characters 2 to 16 of the "G" label.
    ID_GANCHEIRA        numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_gancheira'),
    DATA_CRIACAO        timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    USUARIO_CRIACAO     varchar(30) DEFAULT upper(session_user),
    DATA_DESMONTAGEM    timestamp(0),
    USUARIO_DESMONTAGEM varchar(30),
    CONSTRAINT GANCHEIRA_PK PRIMARY KEY (ID_GANCHEIRA)
);
COMMENT ON TABLE ORVEX_PCP.GANCHEIRA IS 'Hook racks and when they were dismantled';

-- Pallets of boxes.
CREATE TABLE ORVEX_PCP.PALLET (
    -- The "P" label carries this id.
    ID_PALLET               numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_pallet'),
    DESMONTAR_AUTOMATICO    numeric(1) DEFAULT 0,
    DATA_CRIACAO            timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    USUARIO_CRIACAO         varchar(30) DEFAULT upper(session_user),
    DATA_DESMONTAGEM        timestamp(0),
    USUARIO_DESMONTAGEM     varchar(30),
    CONSTRAINT PALLET_PK PRIMARY KEY (ID_PALLET)
);
COMMENT ON TABLE ORVEX_PCP.PALLET IS 'Pallets of boxes; dismantled automatically when one of their boxes is read, if so marked';

-- Stock lots: every box (or piece) in stock, with its label number.
CREATE TABLE ORVEX_PCP.LOTE_ENTRADA (
    ID_LOTE_ENTRADA             numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_lote_entrada'),
    SEQUENCIAL_PRODUTO          numeric(15) NOT NULL,
    -- Box number = code of the label; several lots may share one.
    NUMERO_CAIXA                varchar(50) NOT NULL,
    ID_TABELA_PCP               numeric(15),
    ID_ITEM_TABELA_PCP          numeric(15),
    ID_ITEM_PEDIDO_LOTE         numeric(15),
    ID_ITEM_RECEPCAO_PRODUTO    numeric(15),
    ID_PARAMETRO_LOTE           numeric(15),
    ID_LINHA_PRODUCAO           numeric(15),
    ID_GANCHEIRA                numeric(15),
    ID_PALLET                   numeric(15),
    -- Traced reception item of the raw material (0 or null: none).
    ID_RASTREIO_ORIGEM          numeric(15),
    ID_DESTINO_PROCEDENCIA      numeric(15),
    CODIGO_ALMOXARIFADO         numeric(15),
    ID_ENDERECO_ALMOXARIFADO    numeric(15),
    DATA_PRODUCAO               timestamp(0),
    DATA_VALIDADE               timestamp(0),
    DATA_IMPRESSA               timestamp(0),
    DATA_ETIQUETA               timestamp(0),
    PESO                        numeric(15,3) NOT NULL DEFAULT 0,
    QUANTIDADE                  numeric(15,3) NOT NULL DEFAULT 1,
    TARA_TOTAL                  numeric(15,3) DEFAULT 0,
    TARA_EMBALAGEM              numeric(15,3) DEFAULT 0,
    TARA_CAIXA                  numeric(15,3) DEFAULT 0,
    TIPO_EMBALAGEM              numeric(5),
    TIPO_MOVIMENTO              numeric(10),
    -- Species of the stock movement (DEV: a return to be released, ...).
    ESPECIE_MOVIMENTO           varchar(10),
    CODIGO_SIF                  varchar(20),
    -- QA quartering / deboning, others by the creating process.
    ORIGEM                      varchar(5),
    NOME_TERMINAL               varchar(100),
    CANCELADO                   numeric(1) NOT NULL DEFAULT 0,
    DATA_CANCELAMENTO           timestamp(0),
    USUARIO_CANCELAMENTO        varchar(30),
    EXPEDIDO                    numeric(1) NOT NULL DEFAULT 0,
    BLOQUEADO                   numeric(1) DEFAULT 0,
    LIBERADO                    numeric(1) DEFAULT 0,
    REIMPRESSAO                 numeric(1) DEFAULT 0,
    SEGUNDA_VIA                 numeric(1) DEFAULT 0,
    PRODUCAO                    numeric(1) DEFAULT 0,
    REPROCESSAMENTO             numeric(1) DEFAULT 0,
    QUARTEIO                    numeric(1) DEFAULT 0,
    DESOSSA                     numeric(1) DEFAULT 0,
    USUARIO_CRIACAO             varchar(30) DEFAULT upper(session_user),
    DATA_CRIACAO                timestamp(0) DEFAULT orvex_compat.sysdate(),
    CONSTRAINT LOTE_ENTRADA_PK PRIMARY KEY (ID_LOTE_ENTRADA),
    CONSTRAINT LOTE_ENTRADA_CANCELADO_CK CHECK (CANCELADO IN (0, 1)),
    CONSTRAINT LOTE_ENTRADA_EXPEDIDO_CK CHECK (EXPEDIDO IN (0, 1)),
    CONSTRAINT LOTE_ENTRADA_BLOQUEADO_CK CHECK (BLOQUEADO IN (0, 1)),
    CONSTRAINT LOTE_ENTRADA_SEGUNDA_VIA_CK CHECK (SEGUNDA_VIA IN (0, 1))
);
COMMENT ON TABLE ORVEX_PCP.LOTE_ENTRADA IS 'Stock lots: each labelled box or piece, its product, weight, tares, store, dates and state';

-- Blocking history of stock lots (quality or production holds).
CREATE TABLE ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA (
    ID_HIST_BLOQUEIO_LOTE_ENTRADA   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_hist_bloqueio_lote_entrada'),
    ID_LOTE_ENTRADA                 numeric(15) NOT NULL,
    SETOR                           varchar(100) NOT NULL,
    MOTIVO                          varchar(400) NOT NULL,
    DATA_BLOQUEIO                   timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    USUARIO_BLOQUEIO                varchar(30) DEFAULT upper(session_user),
    DATA_DESBLOQUEIO                timestamp(0),
    USUARIO_DESBLOQUEIO             varchar(30),
    CONSTRAINT HIST_BLOQUEIO_LOTE_ENTRADA_PK PRIMARY KEY (ID_HIST_BLOQUEIO_LOTE_ENTRADA)
);
COMMENT ON TABLE ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA IS 'Blocks and releases of stock lots: sector, reason, who and when';

-- Quartering: a carcass side cut into pieces, each becoming a lot.
CREATE TABLE ORVEX_PCP.QUARTEIO (
    ID_QUARTEIO                 numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_quarteio'),
    ID_REGISTRO_ABATE           numeric(15),
    -- Side of the carcass: 1 or 2.
    BANDA                       numeric(1),
    -- Piece: 1 hindquarter, 2 PA, 3 forequarter (9 whole side).
    TIPO_PECA                   numeric(2),
    ID_CARCACA_PESAGEM          numeric(15),
    SEQUENCIAL_PRODUTO          numeric(15),
    -- Lot made by the quartering (kept after the lot is gone).
    ID_LOTE_ENTRADA             numeric(15),
    ID_TABELA_PCP               numeric(15),
    ID_LINHA_PRODUCAO           numeric(15),
    CODIGO_ALMOXARIFADO         numeric(15),
    ID_ENDERECO_ALMOXARIFADO    numeric(15),
    DATA_MOVIMENTACAO           timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    PESO                        numeric(15,3) NOT NULL,
    -- Tare as shown at the station (may be negative).
    TARA                        numeric(15,3),
    USUARIO_CRIACAO             varchar(30) DEFAULT upper(session_user),
    -- Q quartering at the deboning station.
    FORMA_PESAGEM               varchar(1),
    -- D deboning, H, A, P other processes (not reversed at the station).
    ORIGEM                      varchar(1),
    NOME_TERMINAL               varchar(100),
    DATA_ESTORNO                timestamp(0),
    USUARIO_ESTORNO             varchar(30),
    CONSTRAINT QUARTEIO_PK PRIMARY KEY (ID_QUARTEIO),
    CONSTRAINT QUARTEIO_BANDA_CK CHECK (BANDA IN (1, 2)),
    CONSTRAINT QUARTEIO_ORIGEM_CK CHECK (ORIGEM IN ('D', 'H', 'A', 'P'))
);
COMMENT ON TABLE ORVEX_PCP.QUARTEIO IS 'Quartering of carcass sides: piece, weight, lot made and reversal';

-- Rule of automatic quartering by product.
CREATE TABLE ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (
    ID_REGRA_QUARTEIO_AUTOMATICO    numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_regra_quarteio_automatico'),
    SEQUENCIAL_PRODUTO              numeric(15) NOT NULL,
    ATIVO                           numeric(1) NOT NULL DEFAULT 1,
    CONSTRAINT REGRA_QUARTEIO_AUTOMATICO_PK PRIMARY KEY (ID_REGRA_QUARTEIO_AUTOMATICO),
    CONSTRAINT REGRA_QUARTEIO_AUTO_PROD_UK UNIQUE (SEQUENCIAL_PRODUTO),
    CONSTRAINT REGRA_QUARTEIO_AUTO_ATIVO_CK CHECK (ATIVO IN (0, 1))
);
COMMENT ON TABLE ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO IS 'Products whose carcass sides are quartered automatically';

-- Technical sheets: raw materials of a product and their substitutes.
CREATE TABLE ORVEX_PCP.FICHA_TECNICA_ITEM (
    ID_FICHA_TECNICA_ITEM   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_ficha_tecnica_item'),
    SEQUENCIAL_PRODUTO      numeric(15) NOT NULL,
    SEQUENCIAL_PRODUTO_MP   numeric(15) NOT NULL,
    QUANTIDADE              numeric(15,4),
    ALTERACAO_PRODUCAO      numeric(1) DEFAULT 0,
    CONSTRAINT FICHA_TECNICA_ITEM_PK PRIMARY KEY (ID_FICHA_TECNICA_ITEM)
);
COMMENT ON TABLE ORVEX_PCP.FICHA_TECNICA_ITEM IS 'Raw materials of each product''s technical sheet; 1 in ALTERACAO_PRODUCAO lets production substitute them';

CREATE TABLE ORVEX_PCP.FICHA_TECNICA_ITEM_SUB (
    ID_FICHA_TECNICA_ITEM   numeric(15) NOT NULL,
    CODIGO_MATERIAL         numeric(15) NOT NULL,
    CONSTRAINT FICHA_TECNICA_ITEM_SUB_PK PRIMARY KEY (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL)
);
COMMENT ON TABLE ORVEX_PCP.FICHA_TECNICA_ITEM_SUB IS 'Raw materials that may replace a technical-sheet item';

-- Production stops.
CREATE TABLE ORVEX_PCP.CATEGORIA_PARADA (
    ID_CATEGORIA_PARADA numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_categoria_parada'),
    DESCRICAO           varchar(100) NOT NULL,
    CONSTRAINT CATEGORIA_PARADA_PK PRIMARY KEY (ID_CATEGORIA_PARADA)
);
COMMENT ON TABLE ORVEX_PCP.CATEGORIA_PARADA IS 'Categories of production stops';

CREATE TABLE ORVEX_PCP.CATEGORIA_PARADA_MOTIVO (
    ID_CATEGORIA_PARADA_MOTIVO  numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_categoria_parada_motivo'),
    ID_CATEGORIA_PARADA         numeric(15) NOT NULL,
    DESCRICAO                   varchar(100) NOT NULL,
    CONSTRAINT CATEGORIA_PARADA_MOTIVO_PK PRIMARY KEY (ID_CATEGORIA_PARADA_MOTIVO)
);
COMMENT ON TABLE ORVEX_PCP.CATEGORIA_PARADA_MOTIVO IS 'Reasons of production stops, by category';

CREATE TABLE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO (
    ID_CONTROLE_PARADA_PRODUCAO numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_controle_parada_producao'),
    ID_LINHA_PRODUCAO           numeric(15),
    ID_TABELA_PCP               numeric(15),
    ESTACAO_TRABALHO            varchar(100) NOT NULL,
    DATA_HORA_INICIO            timestamp(0) NOT NULL,
    DATA_HORA_FINAL             timestamp(0),
    OPERADOR                    varchar(30),
    -- 0 entry program, 1 exit program.
    ORIGEM_PARADA               numeric(1) NOT NULL DEFAULT 0,
    ID_CATEGORIA_PARADA_MOTIVO  numeric(15),
    CONSTRAINT CONTROLE_PARADA_PRODUCAO_PK PRIMARY KEY (ID_CONTROLE_PARADA_PRODUCAO),
    CONSTRAINT CONTROLE_PARADA_ORIGEM_CK CHECK (ORIGEM_PARADA IN (0, 1)),
    CONSTRAINT CONTROLE_PARADA_PERIODO_CK CHECK (DATA_HORA_FINAL IS NULL OR DATA_HORA_FINAL >= DATA_HORA_INICIO)
);
COMMENT ON TABLE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO IS 'Production stops of each workstation: start, end, operator and reason';

-- Second copies of labels and their reasons.
CREATE TABLE ORVEX_PCP.MOTIVO_SEGUNDA_VIA (
    ID_MOTIVO_SEGUNDA_VIA   numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_motivo_segunda_via'),
    DESCRICAO               varchar(100) NOT NULL,
    CONSTRAINT MOTIVO_SEGUNDA_VIA_PK PRIMARY KEY (ID_MOTIVO_SEGUNDA_VIA)
);
COMMENT ON TABLE ORVEX_PCP.MOTIVO_SEGUNDA_VIA IS 'Reasons for printing a second copy of a label';

CREATE TABLE ORVEX_PCP.SEGUNDA_VIA (
    ID_SEGUNDA_VIA          numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_segunda_via'),
    ID_LOTE_ENTRADA         numeric(15) NOT NULL,
    ID_MOTIVO_SEGUNDA_VIA   numeric(15),
    ESTACAO                 varchar(100),
    DATA                    timestamp(0) NOT NULL DEFAULT orvex_compat.sysdate(),
    USUARIO                 varchar(30) NOT NULL DEFAULT upper(session_user),
    CONSTRAINT SEGUNDA_VIA_PK PRIMARY KEY (ID_SEGUNDA_VIA)
);
COMMENT ON TABLE ORVEX_PCP.SEGUNDA_VIA IS 'Second copies of lot labels: lot, reason, workstation, user and date';

-- ========================================================= SAME-SCHEMA KEYS

ALTER TABLE ORVEX_PCP.USUARIO_LINHA_PRODUCAO ADD CONSTRAINT USUARIO_LINHA_PRODUCAO_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.LINHA_PRODUCAO_PROCESSO ADD CONSTRAINT LINHA_PROC_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.LINHA_PRODUCAO_PROCESSO ADD CONSTRAINT LINHA_PROC_PROCESSO_FK
    FOREIGN KEY (ID_PROCESSO) REFERENCES ORVEX_PCP.PROCESSO (ID_PROCESSO);
ALTER TABLE ORVEX_PCP.LOCAL_PRODUCAO_USUARIO ADD CONSTRAINT LOCAL_PROD_USU_PARAMETROS_FK
    FOREIGN KEY (ID_PARAMETROS) REFERENCES ORVEX_PCP.PARAMETROS (ID_PARAMETROS) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.LOCAL_PRODUCAO_USUARIO ADD CONSTRAINT LOCAL_PROD_USU_LOCAL_FK
    FOREIGN KEY (ID_LOCAL_PRODUCAO) REFERENCES ORVEX_PCP.LOCAL_PRODUCAO (ID_LOCAL_PRODUCAO);
ALTER TABLE ORVEX_PCP.PARAMETRO_BALANCA_ITEM ADD CONSTRAINT PARAM_BALANCA_ITEM_PARAM_FK
    FOREIGN KEY (ID_PARAMETRO_BALANCA) REFERENCES ORVEX_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.PARAMETRO_BALANCA_ITEM ADD CONSTRAINT PARAM_BALANCA_ITEM_BALANCA_FK
    FOREIGN KEY (ID_BALANCA) REFERENCES ORVEX_PCP.BALANCA (ID_BALANCA);
ALTER TABLE ORVEX_PCP.FAMILIA_MATERIA_PRIMA ADD CONSTRAINT FAMILIA_MP_FAMILIA_FK
    FOREIGN KEY (ID_FAMILIA) REFERENCES ORVEX_PCP.FAMILIA (ID_FAMILIA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.TABELA_PCP ADD CONSTRAINT TABELA_PCP_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO);
ALTER TABLE ORVEX_PCP.TABELA_PCP ADD CONSTRAINT TABELA_PCP_FAMILIA_FK
    FOREIGN KEY (ID_FAMILIA) REFERENCES ORVEX_PCP.FAMILIA (ID_FAMILIA);
ALTER TABLE ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP ADD CONSTRAINT HIST_HORAS_TABELA_PCP_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ITEM_TABELA_PCP ADD CONSTRAINT ITEM_TABELA_PCP_TABELA_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.PARAMETRO_LOTE_ESPECIE ADD CONSTRAINT PARAM_LOTE_ESPECIE_PARAM_FK
    FOREIGN KEY (ID_PARAMETRO_LOTE) REFERENCES ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.PARAMETRO_LOTE_USUARIO ADD CONSTRAINT PARAM_LOTE_USUARIO_PARAM_FK
    FOREIGN KEY (ID_PARAMETRO_LOTE) REFERENCES ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.FAMILIA_LOTE ADD CONSTRAINT FAMILIA_LOTE_FAMILIA_FK
    FOREIGN KEY (ID_FAMILIA) REFERENCES ORVEX_PCP.FAMILIA (ID_FAMILIA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.FAMILIA_LOTE ADD CONSTRAINT FAMILIA_LOTE_PARAM_FK
    FOREIGN KEY (ID_PARAMETRO_LOTE) REFERENCES ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD CONSTRAINT ORDEM_PRODUCAO_TABELA_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP);
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD CONSTRAINT ORDEM_PRODUCAO_ITEM_TABELA_FK
    FOREIGN KEY (ID_ITEM_TABELA_PCP) REFERENCES ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP);
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD CONSTRAINT ORDEM_PRODUCAO_PROCEDENCIA_FK
    FOREIGN KEY (ID_PROCEDENCIA) REFERENCES ORVEX_PCP.PROCEDENCIA (ID_PROCEDENCIA);
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD CONSTRAINT ORDEM_PRODUCAO_PROCESSO_FK
    FOREIGN KEY (ID_PROCESSO) REFERENCES ORVEX_PCP.PROCESSO (ID_PROCESSO);
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO ADD CONSTRAINT ORDEM_PRODUCAO_PARAM_LOTE_FK
    FOREIGN KEY (ID_PARAMETRO_LOTE) REFERENCES ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE);
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL ADD CONSTRAINT ORDEM_PROD_TERMINAL_ORDEM_FK
    FOREIGN KEY (ID_ORDEM_PRODUCAO) REFERENCES ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL ADD CONSTRAINT ORDEM_PROD_TERMINAL_PARAM_FK
    FOREIGN KEY (ID_PARAMETRO_BALANCA) REFERENCES ORVEX_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO_LOTE ADD CONSTRAINT ORDEM_PRODUCAO_LOTE_ORDEM_FK
    FOREIGN KEY (ID_ORDEM_PRODUCAO) REFERENCES ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA ADD CONSTRAINT ORDEM_PROD_PROCED_ORDEM_FK
    FOREIGN KEY (ID_ORDEM_PRODUCAO) REFERENCES ORVEX_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS ADD CONSTRAINT ITEM_PARAM_COD_BARRAS_FK
    FOREIGN KEY (ID_PARAMETRO_CODIGO_BARRAS) REFERENCES ORVEX_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.ARQUIVOS_GRF ADD CONSTRAINT ARQUIVOS_GRF_PACOTE_FK
    FOREIGN KEY (ID_PACOTE_GRF) REFERENCES ORVEX_PCP.PACOTE_GRF (ID_PACOTE_GRF) ON DELETE CASCADE;
-- The print log keeps its rows when a graphic file is replaced.
ALTER TABLE ORVEX_PCP.ARQUIVOS_GRF_IMPRESSAO ADD CONSTRAINT ARQ_GRF_IMPRESSAO_ARQUIVO_FK
    FOREIGN KEY (ID_ARQUIVOS_GRF) REFERENCES ORVEX_PCP.ARQUIVOS_GRF (ID_ARQUIVOS_GRF) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_TABELA_PCP_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_ITEM_TABELA_FK
    FOREIGN KEY (ID_ITEM_TABELA_PCP) REFERENCES ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_PARAM_LOTE_FK
    FOREIGN KEY (ID_PARAMETRO_LOTE) REFERENCES ORVEX_PCP.PARAMETRO_LOTE (ID_PARAMETRO_LOTE);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_GANCHEIRA_FK
    FOREIGN KEY (ID_GANCHEIRA) REFERENCES ORVEX_PCP.GANCHEIRA (ID_GANCHEIRA);
ALTER TABLE ORVEX_PCP.LOTE_ENTRADA ADD CONSTRAINT LOTE_ENTRADA_PALLET_FK
    FOREIGN KEY (ID_PALLET) REFERENCES ORVEX_PCP.PALLET (ID_PALLET);
ALTER TABLE ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA ADD CONSTRAINT HIST_BLOQUEIO_LOTE_FK
    FOREIGN KEY (ID_LOTE_ENTRADA) REFERENCES ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.QUARTEIO ADD CONSTRAINT QUARTEIO_TABELA_PCP_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP);
ALTER TABLE ORVEX_PCP.QUARTEIO ADD CONSTRAINT QUARTEIO_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO);
ALTER TABLE ORVEX_PCP.FICHA_TECNICA_ITEM_SUB ADD CONSTRAINT FICHA_TECNICA_SUB_ITEM_FK
    FOREIGN KEY (ID_FICHA_TECNICA_ITEM) REFERENCES ORVEX_PCP.FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.CATEGORIA_PARADA_MOTIVO ADD CONSTRAINT CATEGORIA_PARADA_MOTIVO_CAT_FK
    FOREIGN KEY (ID_CATEGORIA_PARADA) REFERENCES ORVEX_PCP.CATEGORIA_PARADA (ID_CATEGORIA_PARADA);
ALTER TABLE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO ADD CONSTRAINT CONTROLE_PARADA_LINHA_FK
    FOREIGN KEY (ID_LINHA_PRODUCAO) REFERENCES ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO);
ALTER TABLE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO ADD CONSTRAINT CONTROLE_PARADA_TABELA_FK
    FOREIGN KEY (ID_TABELA_PCP) REFERENCES ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP);
ALTER TABLE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO ADD CONSTRAINT CONTROLE_PARADA_MOTIVO_FK
    FOREIGN KEY (ID_CATEGORIA_PARADA_MOTIVO) REFERENCES ORVEX_PCP.CATEGORIA_PARADA_MOTIVO (ID_CATEGORIA_PARADA_MOTIVO);
-- A second copy goes with its lot when a returned lot is reversed.
ALTER TABLE ORVEX_PCP.SEGUNDA_VIA ADD CONSTRAINT SEGUNDA_VIA_LOTE_FK
    FOREIGN KEY (ID_LOTE_ENTRADA) REFERENCES ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) ON DELETE CASCADE;
ALTER TABLE ORVEX_PCP.SEGUNDA_VIA ADD CONSTRAINT SEGUNDA_VIA_MOTIVO_FK
    FOREIGN KEY (ID_MOTIVO_SEGUNDA_VIA) REFERENCES ORVEX_PCP.MOTIVO_SEGUNDA_VIA (ID_MOTIVO_SEGUNDA_VIA);

-- ================================================================== INDEXES

-- Lines of a company; users' lines.
CREATE INDEX LINHA_PRODUCAO_EMPRESA_IX ON ORVEX_PCP.LINHA_PRODUCAO (CODIGO_EMPRESA);
CREATE INDEX USUARIO_LINHA_PRODUCAO_USU_IX ON ORVEX_PCP.USUARIO_LINHA_PRODUCAO (USUARIO);
-- Settings by workstation name and company (one header each).
CREATE UNIQUE INDEX PARAMETRO_BALANCA_ESTACAO_UK ON ORVEX_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA);
CREATE INDEX PARAM_BALANCA_ITEM_PARAM_IX ON ORVEX_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA);
-- Programmes by line and date; orders by programme and date.
CREATE INDEX TABELA_PCP_LINHA_DATA_IX ON ORVEX_PCP.TABELA_PCP (ID_LINHA_PRODUCAO, DATA_PROGRAMACAO);
CREATE INDEX TABELA_PCP_DATA_IX ON ORVEX_PCP.TABELA_PCP (DATA_PROGRAMACAO);
CREATE INDEX HIST_HORAS_TABELA_PCP_IX ON ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP (ID_TABELA_PCP, DATA_FIM);
CREATE INDEX ITEM_TABELA_PCP_TABELA_IX ON ORVEX_PCP.ITEM_TABELA_PCP (ID_TABELA_PCP);
CREATE INDEX ORDEM_PRODUCAO_TABELA_IX ON ORVEX_PCP.ORDEM_PRODUCAO (ID_TABELA_PCP, SEQUENCIAL_PRODUTO);
CREATE INDEX ORDEM_PRODUCAO_DATA_IX ON ORVEX_PCP.ORDEM_PRODUCAO (DATA);
CREATE INDEX ORDEM_PRODUCAO_PRODUTO_IX ON ORVEX_PCP.ORDEM_PRODUCAO (SEQUENCIAL_PRODUTO);
CREATE INDEX ORDEM_PROD_TERMINAL_PARAM_IX ON ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL (ID_PARAMETRO_BALANCA);
CREATE INDEX PARAMETRO_LOTE_EMPRESA_IX ON ORVEX_PCP.PARAMETRO_LOTE (CODIGO_EMPRESA, NUMERO_LOTE);
-- Lots by box number (labels), hook rack, pallet, reception item, programme.
CREATE INDEX LOTE_ENTRADA_NUMERO_CAIXA_IX ON ORVEX_PCP.LOTE_ENTRADA (NUMERO_CAIXA);
CREATE INDEX LOTE_ENTRADA_GANCHEIRA_IX ON ORVEX_PCP.LOTE_ENTRADA (ID_GANCHEIRA);
CREATE INDEX LOTE_ENTRADA_PALLET_IX ON ORVEX_PCP.LOTE_ENTRADA (ID_PALLET);
CREATE INDEX LOTE_ENTRADA_ITEM_RECEPCAO_IX ON ORVEX_PCP.LOTE_ENTRADA (ID_ITEM_RECEPCAO_PRODUTO);
CREATE INDEX LOTE_ENTRADA_ITEM_PEDIDO_IX ON ORVEX_PCP.LOTE_ENTRADA (ID_ITEM_PEDIDO_LOTE);
CREATE INDEX LOTE_ENTRADA_TABELA_PCP_IX ON ORVEX_PCP.LOTE_ENTRADA (ID_TABELA_PCP, SEQUENCIAL_PRODUTO);
CREATE INDEX LOTE_ENTRADA_PRODUTO_IX ON ORVEX_PCP.LOTE_ENTRADA (SEQUENCIAL_PRODUTO);
CREATE INDEX LOTE_ENTRADA_TERMINAL_IX ON ORVEX_PCP.LOTE_ENTRADA (NOME_TERMINAL, DATA_PRODUCAO);
CREATE INDEX HIST_BLOQUEIO_LOTE_IX ON ORVEX_PCP.HIST_BLOQUEIO_LOTE_ENTRADA (ID_LOTE_ENTRADA);
-- Quartering by lot and by carcass side.
CREATE INDEX QUARTEIO_LOTE_IX ON ORVEX_PCP.QUARTEIO (ID_LOTE_ENTRADA);
CREATE INDEX QUARTEIO_REGISTRO_ABATE_IX ON ORVEX_PCP.QUARTEIO (ID_REGISTRO_ABATE, BANDA, TIPO_PECA);
CREATE INDEX CATEGORIA_PARADA_MOTIVO_CAT_IX ON ORVEX_PCP.CATEGORIA_PARADA_MOTIVO (ID_CATEGORIA_PARADA);
-- Open stop of a workstation.
CREATE INDEX CONTROLE_PARADA_ESTACAO_IX ON ORVEX_PCP.CONTROLE_PARADA_PRODUCAO (ESTACAO_TRABALHO, DATA_HORA_FINAL);
CREATE INDEX SEGUNDA_VIA_LOTE_IX ON ORVEX_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA);
CREATE INDEX ARQUIVOS_GRF_PACOTE_IX ON ORVEX_PCP.ARQUIVOS_GRF (ID_PACOTE_GRF);
CREATE INDEX FICHA_TECNICA_ITEM_PRODUTO_IX ON ORVEX_PCP.FICHA_TECNICA_ITEM (SEQUENCIAL_PRODUTO);

-- =================================================================== GRANTS

GRANT USAGE ON SCHEMA ORVEX_PCP TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA ORVEX_PCP TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA ORVEX_PCP TO "ORVEX_USER";
