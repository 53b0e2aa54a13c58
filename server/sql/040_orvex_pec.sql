-- ORVEX_PEC: slaughter (cattle classes, slaughter lots and records, chambers,
-- destinations and their requirements) and deboning (weighings, weighing log,
-- returns of raw material).
-- Keys into other schemas are declared in 051_keys_venpec.sql.

-- ---------------------------------------------------------------------------
-- Sequences
-- ---------------------------------------------------------------------------
CREATE SEQUENCE orvex_pec.SQ_PESAGEM_DESOSSA START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_PESAGEM_DESOSSA_LOG START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_PESAGEM_DESOSSA_SAIDA_AUTO START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_PESAGEM_DESOSSA_CAPOTE START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_ENTRADA_DESOSSA_RETORNO START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_REGISTRO_ABATE START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_LOTE_ABATE START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_DESTINO_ABATE START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_HISTORICO_ANOMALIA START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_HISTORICO_ABERTURA_CAMARA START WITH 1000;
CREATE SEQUENCE orvex_pec.SQ_ITEM_HISTORICO_ABERTURA_CAM START WITH 1000;

-- ---------------------------------------------------------------------------
-- Cattle classes
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_pec.ESPECIE_GADO (
    ID_ESPECIE_GADO     numeric(10)  NOT NULL,
    DESCRICAO           varchar(100) NOT NULL,
    SIGLA               varchar(10),
    CONSTRAINT ESPECIE_GADO_PK PRIMARY KEY (ID_ESPECIE_GADO)
);
COMMENT ON TABLE orvex_pec.ESPECIE_GADO IS 'Cattle species (bovine, swine, ...).';

CREATE TABLE orvex_pec.TIPIFICACAO_GADO (
    ID_TIPIFICACAO_GADO numeric(10)   NOT NULL,
    SIGLA               varchar(10)   NOT NULL,
    DESCRICAO           varchar(100),
    DESCONTO            numeric(15,3) DEFAULT 0,
    CONSTRAINT TIPIFICACAO_GADO_PK PRIMARY KEY (ID_TIPIFICACAO_GADO)
);
COMMENT ON TABLE orvex_pec.TIPIFICACAO_GADO IS 'Carcass typifications (class of the animal) with their price discount.';

CREATE TABLE orvex_pec.QUALIDADE_CARCACA (
    ID_QUALIDADE_CARCACA numeric(10)  NOT NULL,
    DESCRICAO            varchar(100) NOT NULL,
    CONSTRAINT QUALIDADE_CARCACA_PK PRIMARY KEY (ID_QUALIDADE_CARCACA)
);
COMMENT ON TABLE orvex_pec.QUALIDADE_CARCACA IS 'Carcass qualities.';

CREATE TABLE orvex_pec.FAIXA_IDADE (
    ID_FAIXA_IDADE      numeric(10)  NOT NULL,
    DESCRICAO           varchar(100),
    IDADE_MINIMA        numeric(5)   DEFAULT 0 NOT NULL,
    IDADE_MAXIMA        numeric(5)   DEFAULT 0 NOT NULL,
    CONSTRAINT FAIXA_IDADE_PK PRIMARY KEY (ID_FAIXA_IDADE),
    CONSTRAINT FAIXA_IDADE_LIMITES_CK CHECK (IDADE_MINIMA <= IDADE_MAXIMA)
);
COMMENT ON TABLE orvex_pec.FAIXA_IDADE IS 'Age bands (chronology) of slaughtered animals, in months.';

-- ---------------------------------------------------------------------------
-- Slaughter parameters, origins and destinations
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_pec.PARAMETROS (
    CODIGO_EMPRESA      numeric(10) NOT NULL,
    HABILITADO_UE       numeric(1)  DEFAULT 0 NOT NULL,
    CONSTRAINT PARAMETROS_PEC_PK PRIMARY KEY (CODIGO_EMPRESA),
    CONSTRAINT PARAMETROS_PEC_HABILITADO_UE_CK CHECK (HABILITADO_UE IN (0, 1))
);
COMMENT ON TABLE orvex_pec.PARAMETROS IS 'Slaughter parameters per company (plant enabled for the European Union).';

CREATE TABLE orvex_pec.DESTINO_PROCEDENCIA (
    ID_DESTINO_PROCEDENCIA  numeric(15)  NOT NULL,
    SIGLA                   varchar(10)  NOT NULL,
    DESCRICAO               varchar(100),
    CONSTRAINT DESTINO_PROCEDENCIA_PK PRIMARY KEY (ID_DESTINO_PROCEDENCIA)
);
COMMENT ON TABLE orvex_pec.DESTINO_PROCEDENCIA IS 'Origins (procedencias) of the animals and carcasses: farm certification, region, country.';

CREATE TABLE orvex_pec.DESTINO_ABATE (
    ID_DESTINO_ABATE        numeric(15)  NOT NULL,
    SIGLA                   varchar(10)  NOT NULL,
    DESCRICAO               varchar(100) NOT NULL,
    MERCADO_INTERNO         numeric(1)   DEFAULT 0 NOT NULL,
    TIPO_DESTINO            varchar(1),
    IMPRIME_ETIQUETA        numeric(1)   DEFAULT 0 NOT NULL,
    LAYOUT_ETIQUETA         numeric(15),
    DATA_ABATE              numeric(1)   DEFAULT 0 NOT NULL,
    PH                      numeric(1)   DEFAULT 0 NOT NULL,
    MINIMO_PH               numeric(4,2),
    MAXIMO_PH               numeric(4,2),
    MINIMO_PH_MATURADO      numeric(4,2),
    MAXIMO_PH_MATURADO      numeric(4,2),
    TEMPO_MATURACAO         numeric(1)   DEFAULT 0 NOT NULL,
    QTDE_TEMPO_MATURACAO    numeric(10,2),
    CLASSIFICADO_ABATE      numeric(1)   DEFAULT 0 NOT NULL,
    MODELO_RASTREABILIDADE  varchar(1),
    EXIGENCIA_CRONOLOGIA    numeric(1)   DEFAULT 0 NOT NULL,
    MES_MINIMO_CRONOLOGIA   numeric(5),
    MES_MAXIMO_CRONOLOGIA   numeric(5),
    CONSTRAINT DESTINO_ABATE_PK PRIMARY KEY (ID_DESTINO_ABATE),
    CONSTRAINT DESTINO_ABATE_MERCADO_CK CHECK (MERCADO_INTERNO IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_IMPRIME_CK CHECK (IMPRIME_ETIQUETA IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_DATA_ABATE_CK CHECK (DATA_ABATE IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_PH_CK CHECK (PH IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_MATURACAO_CK CHECK (TEMPO_MATURACAO IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_CLASSIFICADO_CK CHECK (CLASSIFICADO_ABATE IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_CRONOLOGIA_CK CHECK (EXIGENCIA_CRONOLOGIA IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_MODELO_CK CHECK (MODELO_RASTREABILIDADE IN ('S', 'B', 'N'))
);
COMMENT ON TABLE orvex_pec.DESTINO_ABATE IS 'Slaughter destinations (markets) with their demands on carcasses: slaughter date, pH, maturation, disqualification, chronology, traceability model, and the destination label layout.';
COMMENT ON COLUMN orvex_pec.DESTINO_ABATE.MODELO_RASTREABILIDADE IS 'S, B or N: traceability model demanded by the market.';
COMMENT ON COLUMN orvex_pec.DESTINO_ABATE.TIPO_DESTINO IS 'D = domestic destination.';
CREATE INDEX DESTINO_ABATE_LAYOUT_IX ON orvex_pec.DESTINO_ABATE (LAYOUT_ETIQUETA);

CREATE TABLE orvex_pec.DESTINO_ABATE_PROCEDENCIA (
    ID_DESTINO_ABATE            numeric(15)  NOT NULL,
    ID_DESTINO_PROCEDENCIA      numeric(15)  NOT NULL,
    PERMITIR                    numeric(1)   DEFAULT 1 NOT NULL,
    EXIGE_CLASSIFICACAO_CHILE   numeric(1)   DEFAULT 0 NOT NULL,
    CLASSIFICACOES_PERMITIDAS   varchar(200),
    CONSTRAINT DESTINO_ABATE_PROCEDENCIA_PK PRIMARY KEY (ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA),
    CONSTRAINT DESTINO_ABATE_PROC_DESTINO_FK FOREIGN KEY (ID_DESTINO_ABATE) REFERENCES orvex_pec.DESTINO_ABATE (ID_DESTINO_ABATE) ON DELETE CASCADE,
    CONSTRAINT DESTINO_ABATE_PROC_PROC_FK FOREIGN KEY (ID_DESTINO_PROCEDENCIA) REFERENCES orvex_pec.DESTINO_PROCEDENCIA (ID_DESTINO_PROCEDENCIA),
    CONSTRAINT DESTINO_ABATE_PROC_PERMITIR_CK CHECK (PERMITIR IN (0, 1)),
    CONSTRAINT DESTINO_ABATE_PROC_CHILE_CK CHECK (EXIGE_CLASSIFICACAO_CHILE IN (0, 1))
);
COMMENT ON TABLE orvex_pec.DESTINO_ABATE_PROCEDENCIA IS 'Origins a destination accepts or refuses; Chile classifications allowed as a list separated by semicolons.';

CREATE TABLE orvex_pec.MOTIVO_ANOMALIA (
    ID_MOTIVO       numeric(10)  NOT NULL,
    DESCRICAO       varchar(100) NOT NULL,
    CONSTRAINT MOTIVO_ANOMALIA_PK PRIMARY KEY (ID_MOTIVO)
);
COMMENT ON TABLE orvex_pec.MOTIVO_ANOMALIA IS 'Anomalies found on carcasses at slaughter inspection.';

CREATE TABLE orvex_pec.DESTINO_ABATE_MOTIVO (
    ID_DESTINO_ABATE    numeric(15) NOT NULL,
    ID_MOTIVO           numeric(10) NOT NULL,
    DESCLASSIFICA       numeric(1)  DEFAULT 1 NOT NULL,
    CONSTRAINT DESTINO_ABATE_MOTIVO_PK PRIMARY KEY (ID_DESTINO_ABATE, ID_MOTIVO),
    CONSTRAINT DESTINO_ABATE_MOTIVO_DEST_FK FOREIGN KEY (ID_DESTINO_ABATE) REFERENCES orvex_pec.DESTINO_ABATE (ID_DESTINO_ABATE) ON DELETE CASCADE,
    CONSTRAINT DESTINO_ABATE_MOTIVO_MOT_FK FOREIGN KEY (ID_MOTIVO) REFERENCES orvex_pec.MOTIVO_ANOMALIA (ID_MOTIVO),
    CONSTRAINT DESTINO_ABATE_MOTIVO_DESCL_CK CHECK (DESCLASSIFICA IN (0, 1))
);
COMMENT ON TABLE orvex_pec.DESTINO_ABATE_MOTIVO IS 'Anomalies that disqualify a carcass for a destination.';

-- ---------------------------------------------------------------------------
-- Slaughter lots and records
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_pec.LOTE_ABATE (
    ID_LOTE_ABATE           numeric(15)  NOT NULL,
    NUMERO_LOTE             numeric(10)  NOT NULL,
    CODIGO_EMPRESA          numeric(10),
    DATA_ABATE              timestamp(0),
    ID_DESTINO_PROCEDENCIA  numeric(15),
    CONSTRAINT LOTE_ABATE_PK PRIMARY KEY (ID_LOTE_ABATE),
    CONSTRAINT LOTE_ABATE_PROCEDENCIA_FK FOREIGN KEY (ID_DESTINO_PROCEDENCIA) REFERENCES orvex_pec.DESTINO_PROCEDENCIA (ID_DESTINO_PROCEDENCIA)
);
COMMENT ON TABLE orvex_pec.LOTE_ABATE IS 'Slaughter lots (animals of one supplier slaughtered together).';
CREATE INDEX LOTE_ABATE_DATA_IX ON orvex_pec.LOTE_ABATE (DATA_ABATE);

CREATE TABLE orvex_pec.LOTE_ABATE_DESCLASSIFICACAO (
    ID_LOTE_ABATE       numeric(15)  NOT NULL,
    ID_DESTINO_ABATE    numeric(15)  NOT NULL,
    MOTIVO              varchar(200),
    USUARIO             varchar(30)  DEFAULT upper(session_user),
    DATA                timestamp(0) DEFAULT orvex_compat.sysdate(),
    CONSTRAINT LOTE_ABATE_DESCLASSIFICACAO_PK PRIMARY KEY (ID_LOTE_ABATE, ID_DESTINO_ABATE),
    CONSTRAINT LOTE_ABATE_DESCL_LOTE_FK FOREIGN KEY (ID_LOTE_ABATE) REFERENCES orvex_pec.LOTE_ABATE (ID_LOTE_ABATE) ON DELETE CASCADE,
    CONSTRAINT LOTE_ABATE_DESCL_DESTINO_FK FOREIGN KEY (ID_DESTINO_ABATE) REFERENCES orvex_pec.DESTINO_ABATE (ID_DESTINO_ABATE) ON DELETE CASCADE
);
COMMENT ON TABLE orvex_pec.LOTE_ABATE_DESCLASSIFICACAO IS 'Slaughter lots disqualified for a destination (market).';

CREATE TABLE orvex_pec.REGISTRO_ABATE (
    ID_REGISTRO_ABATE           numeric(13)  NOT NULL,
    ID_LOTE_ABATE               numeric(15),
    ID_CARCACA_PESAGEM          numeric(15),
    SEQUENCIA                   numeric(6),
    LOTE_ETIQUETA               varchar(10)  GENERATED ALWAYS AS (lpad(SEQUENCIA::text, 4, '0')) STORED,
    DATA_ABATE                  timestamp(0),
    DIA                         numeric(5),
    BRINCO                      varchar(30),
    ID_FAIXA_IDADE              numeric(10),
    ID_ESPECIE_GADO             numeric(10),
    ID_TIPIFICACAO_GADO         numeric(10),
    ID_QUALIDADE_CARCACA        numeric(10),
    ID_ENDERECO_ALMOXARIFADO    numeric(15),
    CLASSIFICACAO               varchar(10),
    CLASSIFICACAO_CHILE_A       varchar(10),
    CLASSIFICACAO_CHILE_B       varchar(10),
    ID_DESTINO_PROCEDENCIA_A    numeric(15),
    ID_DESTINO_PROCEDENCIA_B    numeric(15),
    PESO_BANDA_A                numeric(15,3),
    PESO_BANDA_B                numeric(15,3),
    A1                          numeric(1)   DEFAULT 0 NOT NULL,
    A2                          numeric(1)   DEFAULT 0 NOT NULL,
    A3                          numeric(1)   DEFAULT 0 NOT NULL,
    B1                          numeric(1)   DEFAULT 0 NOT NULL,
    B2                          numeric(1)   DEFAULT 0 NOT NULL,
    B3                          numeric(1)   DEFAULT 0 NOT NULL,
    CONSTRAINT REGISTRO_ABATE_PK PRIMARY KEY (ID_REGISTRO_ABATE),
    CONSTRAINT REGISTRO_ABATE_LOTE_FK FOREIGN KEY (ID_LOTE_ABATE) REFERENCES orvex_pec.LOTE_ABATE (ID_LOTE_ABATE),
    CONSTRAINT REGISTRO_ABATE_FAIXA_FK FOREIGN KEY (ID_FAIXA_IDADE) REFERENCES orvex_pec.FAIXA_IDADE (ID_FAIXA_IDADE),
    CONSTRAINT REGISTRO_ABATE_ESPECIE_FK FOREIGN KEY (ID_ESPECIE_GADO) REFERENCES orvex_pec.ESPECIE_GADO (ID_ESPECIE_GADO),
    CONSTRAINT REGISTRO_ABATE_TIPIFICACAO_FK FOREIGN KEY (ID_TIPIFICACAO_GADO) REFERENCES orvex_pec.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO),
    CONSTRAINT REGISTRO_ABATE_QUALIDADE_FK FOREIGN KEY (ID_QUALIDADE_CARCACA) REFERENCES orvex_pec.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA),
    CONSTRAINT REGISTRO_ABATE_PROC_A_FK FOREIGN KEY (ID_DESTINO_PROCEDENCIA_A) REFERENCES orvex_pec.DESTINO_PROCEDENCIA (ID_DESTINO_PROCEDENCIA),
    CONSTRAINT REGISTRO_ABATE_PROC_B_FK FOREIGN KEY (ID_DESTINO_PROCEDENCIA_B) REFERENCES orvex_pec.DESTINO_PROCEDENCIA (ID_DESTINO_PROCEDENCIA),
    CONSTRAINT REGISTRO_ABATE_PECAS_CK CHECK (A1 IN (0, 1) AND A2 IN (0, 1) AND A3 IN (0, 1)
                                          AND B1 IN (0, 1) AND B2 IN (0, 1) AND B3 IN (0, 1))
);
COMMENT ON TABLE orvex_pec.REGISTRO_ABATE IS 'Slaughter record of one carcass (13-digit id printed on the R labels): lot, sequence, day, ear tag, age band, classification and origin per side, and the flags of the pieces already read (A1..B3).';
COMMENT ON COLUMN orvex_pec.REGISTRO_ABATE.SEQUENCIA IS 'Slaughter sequence of the carcass.';
COMMENT ON COLUMN orvex_pec.REGISTRO_ABATE.LOTE_ETIQUETA IS 'Slaughter sequence as printed on labels ("0000"); derived, never written.';
COMMENT ON COLUMN orvex_pec.REGISTRO_ABATE.DIA IS 'Day number of the slaughter; the ear tag stands in when there is none.';
CREATE INDEX REGISTRO_ABATE_CARCACA_IX ON orvex_pec.REGISTRO_ABATE (ID_CARCACA_PESAGEM);
CREATE INDEX REGISTRO_ABATE_LOTE_IX ON orvex_pec.REGISTRO_ABATE (ID_LOTE_ABATE, SEQUENCIA);

CREATE TABLE orvex_pec.HISTORICO_ANOMALIA (
    ID_HISTORICO_ANOMALIA   numeric(15)  NOT NULL,
    ID_REGISTRO_ABATE       numeric(13)  NOT NULL,
    ID_MOTIVO               numeric(10)  NOT NULL,
    BANDA                   varchar(2)   DEFAULT 'AB' NOT NULL,
    DATA                    timestamp(0) DEFAULT orvex_compat.sysdate(),
    USUARIO                 varchar(30)  DEFAULT upper(session_user),
    CONSTRAINT HISTORICO_ANOMALIA_PK PRIMARY KEY (ID_HISTORICO_ANOMALIA),
    CONSTRAINT HISTORICO_ANOMALIA_REGISTRO_FK FOREIGN KEY (ID_REGISTRO_ABATE) REFERENCES orvex_pec.REGISTRO_ABATE (ID_REGISTRO_ABATE) ON DELETE CASCADE,
    CONSTRAINT HISTORICO_ANOMALIA_MOTIVO_FK FOREIGN KEY (ID_MOTIVO) REFERENCES orvex_pec.MOTIVO_ANOMALIA (ID_MOTIVO),
    CONSTRAINT HISTORICO_ANOMALIA_BANDA_CK CHECK (BANDA IN ('A', 'B', 'AB'))
);
COMMENT ON TABLE orvex_pec.HISTORICO_ANOMALIA IS 'Anomalies found on a carcass, for both sides (AB) or one side (A, B).';
CREATE INDEX HISTORICO_ANOMALIA_REGISTRO_IX ON orvex_pec.HISTORICO_ANOMALIA (ID_REGISTRO_ABATE);

-- ---------------------------------------------------------------------------
-- Chambers and pH readings
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_pec.CAMARA (
    ID_CAMARA       numeric(10)  NOT NULL,
    NUMERO          numeric(5)   NOT NULL,
    DESCRICAO       varchar(100) NOT NULL,
    MATURACAO       numeric(1)   DEFAULT 0 NOT NULL,
    CONSTRAINT CAMARA_PK PRIMARY KEY (ID_CAMARA),
    CONSTRAINT CAMARA_MATURACAO_CK CHECK (MATURACAO IN (0, 1))
);
COMMENT ON TABLE orvex_pec.CAMARA IS 'Cooling chambers; MATURACAO 1 = maturation chamber.';

CREATE TABLE orvex_pec.HISTORICO_ABERTURA_CAMARA (
    ID_HISTORICO_ABERTURA_CAMARA    numeric(15)  NOT NULL,
    ID_CAMARA                       numeric(10)  NOT NULL,
    DATA_FECHAMENTO                 timestamp(0),
    DATA_ABERTURA                   timestamp(0),
    CONSTRAINT HISTORICO_ABERTURA_CAMARA_PK PRIMARY KEY (ID_HISTORICO_ABERTURA_CAMARA),
    CONSTRAINT HIST_ABERTURA_CAMARA_FK FOREIGN KEY (ID_CAMARA) REFERENCES orvex_pec.CAMARA (ID_CAMARA)
);
COMMENT ON TABLE orvex_pec.HISTORICO_ABERTURA_CAMARA IS 'Closing and opening of a chamber load (hours of cooling/maturation).';

CREATE TABLE orvex_pec.ITEM_HISTORICO_ABERTURA_CAMARA (
    ID_ITEM_HISTORICO_ABERTURA_CAM  numeric(15)  NOT NULL,
    ID_HISTORICO_ABERTURA_CAMARA    numeric(15)  NOT NULL,
    ID_REGISTRO_ABATE               numeric(13)  NOT NULL,
    CLASSIFICACAO                   varchar(2),
    PH                              numeric(4,2),
    DATA_LEITURA                    timestamp(0) DEFAULT orvex_compat.sysdate(),
    CONSTRAINT ITEM_HIST_ABERTURA_CAMARA_PK PRIMARY KEY (ID_ITEM_HISTORICO_ABERTURA_CAM),
    CONSTRAINT ITEM_HIST_ABERTURA_HIST_FK FOREIGN KEY (ID_HISTORICO_ABERTURA_CAMARA) REFERENCES orvex_pec.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA) ON DELETE CASCADE,
    CONSTRAINT ITEM_HIST_ABERTURA_REGISTRO_FK FOREIGN KEY (ID_REGISTRO_ABATE) REFERENCES orvex_pec.REGISTRO_ABATE (ID_REGISTRO_ABATE) ON DELETE CASCADE,
    CONSTRAINT ITEM_HIST_ABERTURA_CLASSIF_CK CHECK (CLASSIFICACAO IN ('EX', 'NE', 'NR'))
);
COMMENT ON TABLE orvex_pec.ITEM_HISTORICO_ABERTURA_CAMARA IS 'pH reading of a carcass at chamber opening: EX exportable, NE not exportable, NR not read.';
CREATE INDEX ITEM_HIST_ABERTURA_REGISTRO_IX ON orvex_pec.ITEM_HISTORICO_ABERTURA_CAMARA (ID_REGISTRO_ABATE);

-- ---------------------------------------------------------------------------
-- Deboning weighings
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_pec.PESAGEM_DESOSSA (
    ID_PESAGEM_DESOSSA          numeric(15)   NOT NULL,
    ID_ORDEM_PRODUCAO           numeric(15)   NOT NULL,
    NUMERO                      numeric(10)   NOT NULL,
    PESO                        numeric(15,3) NOT NULL,
    SEQUENCIAL_PRODUTO          numeric(15)   NOT NULL,
    ID_ESPECIE_GADO             numeric(10),
    ID_TIPIFICACAO_GADO         numeric(10),
    ID_QUALIDADE_CARCACA        numeric(10),
    ID_PARAMETRO_LOTE           numeric(15),
    ID_LOCAL_PRODUCAO           numeric(15),
    DATA_MOVIMENTO              timestamp(0)  DEFAULT orvex_compat.sysdate() NOT NULL,
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    NOME_TERMINAL               varchar(100),
    FORMA_ENTRADA               varchar(1)    DEFAULT 'B',
    ID_LOTE_ENTRADA             numeric(15),
    ID_ENDERECO_ALMOXARIFADO    numeric(15),
    ID_REGISTRO_ABATE           numeric(13),
    ETIQUETA_RASTREABILIDADE    varchar(50),
    BANDA                       numeric(1),
    TARA_GANCHEIRA              numeric(15,3) DEFAULT 0,
    TARA_CARRETILHA             numeric(15,3) DEFAULT 0,
    TARA_BALANCIM               numeric(15,3) DEFAULT 0,
    TARA_GANCHEIRA_PRODUTO      numeric(15,3) DEFAULT 0,
    TARA_CARRETILHA_PRODUTO     numeric(15,3) DEFAULT 0,
    ID_RECIPIENTE_INDUSTRIAL    numeric(15),
    PESO_RECIPIENTE             numeric(15,3),
    QTDE_VARA                   numeric(10),
    TARA_TOTAL_VARA             numeric(15,3),
    SQ_CONTA_CORRENTE_ENTRADA   numeric(15),
    SQ_CONTA_CORRENTE_SAIDA     numeric(15),
    CONSTRAINT PESAGEM_DESOSSA_PK PRIMARY KEY (ID_PESAGEM_DESOSSA),
    CONSTRAINT PESAGEM_DESOSSA_ESPECIE_FK FOREIGN KEY (ID_ESPECIE_GADO) REFERENCES orvex_pec.ESPECIE_GADO (ID_ESPECIE_GADO),
    CONSTRAINT PESAGEM_DESOSSA_TIPIFICACAO_FK FOREIGN KEY (ID_TIPIFICACAO_GADO) REFERENCES orvex_pec.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO),
    CONSTRAINT PESAGEM_DESOSSA_QUALIDADE_FK FOREIGN KEY (ID_QUALIDADE_CARCACA) REFERENCES orvex_pec.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA),
    CONSTRAINT PESAGEM_DESOSSA_FORMA_CK CHECK (FORMA_ENTRADA IN ('B', 'M', 'L', 'A')),
    CONSTRAINT PESAGEM_DESOSSA_BANDA_CK CHECK (BANDA IN (1, 2))
);
COMMENT ON TABLE orvex_pec.PESAGEM_DESOSSA IS 'Deboning weighings: one row per piece, hook rack or box weighed against a production order, numbered per order.';
COMMENT ON COLUMN orvex_pec.PESAGEM_DESOSSA.NUMERO IS 'Weighing number within the order (highest + 1).';
COMMENT ON COLUMN orvex_pec.PESAGEM_DESOSSA.FORMA_ENTRADA IS 'B scale, M manual, L label reader, A reader and scale.';
COMMENT ON COLUMN orvex_pec.PESAGEM_DESOSSA.ETIQUETA_RASTREABILIDADE IS 'Traceability label read for the weighing.';
COMMENT ON COLUMN orvex_pec.PESAGEM_DESOSSA.BANDA IS 'Carcass side 1 or 2.';
-- One number per weighing of an order: a station takes the highest + 1 under
-- the order's row lock, and a writer that skips the lock is refused here.
CREATE UNIQUE INDEX PESAGEM_DESOSSA_ORDEM_NUMERO_UK ON orvex_pec.PESAGEM_DESOSSA (ID_ORDEM_PRODUCAO, NUMERO);
-- The station's totals add up an order's weights from the index alone.
CREATE INDEX PESAGEM_DESOSSA_ORDEM_PESO_IX ON orvex_pec.PESAGEM_DESOSSA (ID_ORDEM_PRODUCAO, PESO);
CREATE INDEX PESAGEM_DESOSSA_ETIQUETA_IX ON orvex_pec.PESAGEM_DESOSSA (ID_ORDEM_PRODUCAO, ETIQUETA_RASTREABILIDADE);
CREATE INDEX PESAGEM_DESOSSA_LOTE_IX ON orvex_pec.PESAGEM_DESOSSA (ID_LOTE_ENTRADA);
CREATE INDEX PESAGEM_DESOSSA_DATA_IX ON orvex_pec.PESAGEM_DESOSSA (DATA_MOVIMENTO);
CREATE INDEX PESAGEM_DESOSSA_TERMINAL_IX ON orvex_pec.PESAGEM_DESOSSA (NOME_TERMINAL, DATA_MOVIMENTO);
CREATE INDEX PESAGEM_DESOSSA_PRODUTO_IX ON orvex_pec.PESAGEM_DESOSSA (SEQUENCIAL_PRODUTO);
CREATE INDEX PESAGEM_DESOSSA_REGISTRO_IX ON orvex_pec.PESAGEM_DESOSSA (ID_REGISTRO_ABATE);
CREATE INDEX PESAGEM_DESOSSA_CC_ENTRADA_IX ON orvex_pec.PESAGEM_DESOSSA (SQ_CONTA_CORRENTE_ENTRADA);
CREATE INDEX PESAGEM_DESOSSA_CC_SAIDA_IX ON orvex_pec.PESAGEM_DESOSSA (SQ_CONTA_CORRENTE_SAIDA);

-- A log row keeps the id of a weighing even after that weighing is
-- reversed (0 for a manual close), so the id carries no foreign key.
CREATE TABLE orvex_pec.PESAGEM_DESOSSA_LOG (
    ID_PESAGEM_DESOSSA_LOG  numeric(15)  NOT NULL,
    ID_PESAGEM_DESOSSA      numeric(15),
    ID_ORDEM_PRODUCAO       numeric(15),
    DATA                    timestamp(0) DEFAULT orvex_compat.sysdate(),
    USERNAME                varchar(30)  DEFAULT upper(session_user),
    DESCRICAO               varchar(500),
    LIBERACAO               numeric(1)   DEFAULT 0,
    CONSTRAINT PESAGEM_DESOSSA_LOG_PK PRIMARY KEY (ID_PESAGEM_DESOSSA_LOG),
    CONSTRAINT PESAGEM_DESOSSA_LOG_LIB_CK CHECK (LIBERACAO IN (0, 1))
);
COMMENT ON TABLE orvex_pec.PESAGEM_DESOSSA_LOG IS 'Log of refused weights and manual closings of deboning orders.';
CREATE INDEX PESAGEM_DESOSSA_LOG_ORDEM_IX ON orvex_pec.PESAGEM_DESOSSA_LOG (ID_ORDEM_PRODUCAO);

CREATE TABLE orvex_pec.PESAGEM_DESOSSA_SAIDA_AUTO (
    ID_PESAGEM_DESOSSA_SAIDA_AUTO   numeric(15)  NOT NULL,
    ID_PESAGEM_DESOSSA              numeric(15),
    ID_LOTE_ENTRADA                 numeric(15)  NOT NULL,
    DATA_CRIACAO                    timestamp(0) DEFAULT orvex_compat.sysdate(),
    CONSTRAINT PESAGEM_DESOSSA_SAIDA_AUTO_PK PRIMARY KEY (ID_PESAGEM_DESOSSA_SAIDA_AUTO),
    CONSTRAINT PESAGEM_SAIDA_AUTO_PESAGEM_FK FOREIGN KEY (ID_PESAGEM_DESOSSA) REFERENCES orvex_pec.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA) ON DELETE CASCADE
);
COMMENT ON TABLE orvex_pec.PESAGEM_DESOSSA_SAIDA_AUTO IS 'Automatic output weighings linked to the lot they produced.';
CREATE INDEX PESAGEM_SAIDA_AUTO_LOTE_IX ON orvex_pec.PESAGEM_DESOSSA_SAIDA_AUTO (ID_LOTE_ENTRADA);
CREATE INDEX PESAGEM_SAIDA_AUTO_PESAGEM_IX ON orvex_pec.PESAGEM_DESOSSA_SAIDA_AUTO (ID_PESAGEM_DESOSSA);

CREATE TABLE orvex_pec.PESAGEM_DESOSSA_CAPOTE (
    ID_PESAGEM_DESOSSA_CAPOTE   numeric(15)   NOT NULL,
    ID_PESAGEM_DESOSSA          numeric(15)   NOT NULL,
    ID_REGISTRO_ABATE           numeric(13),
    BANDA                       numeric(1),
    SEQUENCIAL_PRODUTO          numeric(15),
    PESO                        numeric(15,3) DEFAULT 0,
    DATA_MOVIMENTO              timestamp(0)  DEFAULT orvex_compat.sysdate(),
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    CONSTRAINT PESAGEM_DESOSSA_CAPOTE_PK PRIMARY KEY (ID_PESAGEM_DESOSSA_CAPOTE),
    CONSTRAINT PESAGEM_CAPOTE_PESAGEM_FK FOREIGN KEY (ID_PESAGEM_DESOSSA) REFERENCES orvex_pec.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA) ON DELETE CASCADE
);
COMMENT ON TABLE orvex_pec.PESAGEM_DESOSSA_CAPOTE IS 'Side (capote) records the server writes for each deboning weighing.';
CREATE INDEX PESAGEM_CAPOTE_PESAGEM_IX ON orvex_pec.PESAGEM_DESOSSA_CAPOTE (ID_PESAGEM_DESOSSA);

CREATE TABLE orvex_pec.ENTRADA_DESOSSA_RETORNO (
    ID_ENTRADA_DESOSSA_RETORNO  numeric(15)   NOT NULL,
    ID_ORDEM_PRODUCAO           numeric(15)   NOT NULL,
    ID_LOTE_ENTRADA_LIDO        numeric(15),
    PESO_RETORNO                numeric(15,3) NOT NULL,
    QTDE_PECAS_RETORNO          numeric(10),
    ID_LOTE_ENTRADA_RETORNO     numeric(15),
    ID_ITEM_RECEPCAO_PRODUTO    numeric(15),
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    DATA_CRIACAO                timestamp(0)  DEFAULT orvex_compat.sysdate(),
    CONSTRAINT ENTRADA_DESOSSA_RETORNO_PK PRIMARY KEY (ID_ENTRADA_DESOSSA_RETORNO)
);
COMMENT ON TABLE orvex_pec.ENTRADA_DESOSSA_RETORNO IS 'Raw material returned from the deboning line: the box read, the weight and pieces returned and the new lot made of them.';
CREATE INDEX ENTRADA_RETORNO_ORDEM_IX ON orvex_pec.ENTRADA_DESOSSA_RETORNO (ID_ORDEM_PRODUCAO);
CREATE INDEX ENTRADA_RETORNO_LIDO_IX ON orvex_pec.ENTRADA_DESOSSA_RETORNO (ID_LOTE_ENTRADA_LIDO);
CREATE INDEX ENTRADA_RETORNO_NOVO_IX ON orvex_pec.ENTRADA_DESOSSA_RETORNO (ID_LOTE_ENTRADA_RETORNO);

-- ---------------------------------------------------------------------------
-- Grants
-- ---------------------------------------------------------------------------
GRANT USAGE ON SCHEMA orvex_pec TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA orvex_pec TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA orvex_pec TO "ORVEX_USER";
