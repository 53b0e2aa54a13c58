-- Core schemas of the plant's ERP: ORVEX (session hand-over, configuration,
-- key lists), ORVEX_FIS (companies), ORVEX_MAT (stores, materials),
-- ORVEX_RH (employees).

-- ===================================================================== ORVEX

-- Session hand-over rows the host writes for the module (name, text value, order).
CREATE TABLE ORVEX.ORVEX_SESSION (
    NAME        varchar(100) NOT NULL,
    C_VALUE     varchar(4000),
    N_VALUE     numeric
);
COMMENT ON TABLE ORVEX.ORVEX_SESSION IS 'Session hand-over rows written by the host program for the module';
CREATE INDEX ORVEX_SESSION_NAME_IX ON ORVEX.ORVEX_SESSION (NAME);

-- The ERP's general configuration: one row.
CREATE TABLE ORVEX.CONFIG_ORVEX (
    VERSAO_CONTROLE_ESTOQUE   numeric(1) NOT NULL DEFAULT 1
        CONSTRAINT CONFIG_ORVEX_VERSAO_CK CHECK (VERSAO_CONTROLE_ESTOQUE IN (1, 2)),
    UTILIZA_RENDIMENTO        numeric(1)
        CONSTRAINT CONFIG_ORVEX_RENDIMENTO_CK CHECK (UTILIZA_RENDIMENTO IN (0, 1)),
    IMPRIMIR_ETQ_QUARTEIO     numeric(1),
    ARQUIVO_BALANCA_DESOSSA   varchar(255),
    GERAR_ESTOQUE_ABATE       varchar(1)
);
COMMENT ON TABLE ORVEX.CONFIG_ORVEX IS 'General configuration of the ERP (exactly one row)';
-- Only one configuration row may exist.
CREATE UNIQUE INDEX CONFIG_ORVEX_UNICA_UK ON ORVEX.CONFIG_ORVEX ((true));
INSERT INTO ORVEX.CONFIG_ORVEX (VERSAO_CONTROLE_ESTOQUE, UTILIZA_RENDIMENTO) VALUES (1, 0);

-- Lists of values handed to statements: rows grouped by CHAVE, one value per row.
CREATE TABLE ORVEX.CLAUSULA_IN (
    CHAVE       numeric(10) NOT NULL,
    NUMERO      numeric,
    DATA        timestamp(0),
    CARACTER    varchar(4000)
);
COMMENT ON TABLE ORVEX.CLAUSULA_IN IS 'Lists of values by key, read by statements through IN (SELECT ...)';
CREATE INDEX CLAUSULA_IN_CHAVE_IX ON ORVEX.CLAUSULA_IN (CHAVE);
