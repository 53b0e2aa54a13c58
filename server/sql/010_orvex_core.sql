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

-- Lists of values handed to statements: rows grouped by CHAVE, one value per
-- row. Each session sees and clears only its own rows (SESSAO, filled by the
-- server), so two stations using the same key do not disturb each other.
CREATE TABLE ORVEX.CLAUSULA_IN (
    CHAVE       numeric(10) NOT NULL,
    NUMERO      numeric,
    DATA        timestamp(0),
    CARACTER    varchar(4000),
    SESSAO      integer NOT NULL DEFAULT pg_backend_pid()
);
COMMENT ON TABLE ORVEX.CLAUSULA_IN IS 'Lists of values by key, private to each session, read through IN (SELECT ...)';
CREATE INDEX CLAUSULA_IN_CHAVE_IX ON ORVEX.CLAUSULA_IN (SESSAO, CHAVE);
ALTER TABLE ORVEX.CLAUSULA_IN ENABLE ROW LEVEL SECURITY;
CREATE POLICY CLAUSULA_IN_DA_SESSAO ON ORVEX.CLAUSULA_IN
    USING (SESSAO = pg_backend_pid()) WITH CHECK (SESSAO = pg_backend_pid());

-- Companies a database user may work in; a user without rows works in every company.
CREATE TABLE ORVEX.USUARIO_EMPRESA (
    USUARIO         varchar(30) NOT NULL,
    CODIGO_EMPRESA  numeric(10) NOT NULL,
    CONSTRAINT USUARIO_EMPRESA_PK PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);
COMMENT ON TABLE ORVEX.USUARIO_EMPRESA IS 'Companies in which each database user may work';

-- Rights withheld from a database user in the record-editing forms (1 = forbidden).
CREATE TABLE ORVEX.USUARIO_RESTRICAO (
    USUARIO     varchar(30) NOT NULL,
    NO_INSERT   numeric(1) NOT NULL DEFAULT 0 CONSTRAINT USUARIO_RESTRICAO_INSERT_CK CHECK (NO_INSERT IN (0, 1)),
    NO_UPDATE   numeric(1) NOT NULL DEFAULT 0 CONSTRAINT USUARIO_RESTRICAO_UPDATE_CK CHECK (NO_UPDATE IN (0, 1)),
    NO_DELETE   numeric(1) NOT NULL DEFAULT 0 CONSTRAINT USUARIO_RESTRICAO_DELETE_CK CHECK (NO_DELETE IN (0, 1)),
    CONSTRAINT USUARIO_RESTRICAO_PK PRIMARY KEY (USUARIO)
);
COMMENT ON TABLE ORVEX.USUARIO_RESTRICAO IS 'Insert, update and delete rights withheld from a database user';

-- Readable texts for the server's constraints, shown instead of the generic ones.
CREATE TABLE ORVEX.MENSAGEM_RESTRICAO (
    NOME_RESTRICAO  varchar(128) NOT NULL,
    MENSAGEM        varchar(4000) NOT NULL,
    CONSTRAINT MENSAGEM_RESTRICAO_PK PRIMARY KEY (NOME_RESTRICAO)
);
COMMENT ON TABLE ORVEX.MENSAGEM_RESTRICAO IS 'Message shown to the user when a given constraint refuses a change';

-- ================================================================= ORVEX_FIS

-- Companies (plants) of the group.
CREATE TABLE ORVEX_FIS.EMPRESA (
    CODIGO_EMPRESA  numeric(10) NOT NULL,
    RAZAO_SOCIAL    varchar(100) NOT NULL,
    LOGOTIPO        bytea,
    SIF             varchar(20),
    CONSTRAINT EMPRESA_PK PRIMARY KEY (CODIGO_EMPRESA),
    CONSTRAINT EMPRESA_CODIGO_CK CHECK (CODIGO_EMPRESA > 0)
);
COMMENT ON TABLE ORVEX_FIS.EMPRESA IS 'Companies of the group: name, federal inspection number (SIF) and logo';

-- Inconsistencies of refused on-line accounting postings, kept until shown.
-- Each row belongs to the session that recorded it (SESSAO, filled by the
-- server); sessions reach the rows only through the view below, which shows
-- and clears the session's own, so one station's error window never lists or
-- deletes another's.
CREATE TABLE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO (
    CODIGO_EMPRESA  numeric(10),
    DATA            timestamp(0),
    CHAVE           varchar(100),
    ESPECIE         varchar(20),
    DOCUMENTO       varchar(50),
    DESCRICAO_ERRO  varchar(4000),
    SESSAO          integer NOT NULL DEFAULT pg_backend_pid()
);
COMMENT ON TABLE ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO IS 'Inconsistencies of refused on-line accounting postings, by session';
CREATE INDEX INCONSISTENCIA_CONTAB_SESSAO_IX ON ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO (SESSAO);

CREATE VIEW ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO WITH (security_barrier) AS
SELECT I.CODIGO_EMPRESA, I.DATA, I.CHAVE, I.ESPECIE, I.DOCUMENTO, I.DESCRICAO_ERRO
  FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO I
 WHERE I.SESSAO = pg_backend_pid()
  WITH LOCAL CHECK OPTION;
COMMENT ON VIEW ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO IS 'Inconsistencies of a refused on-line accounting posting of this session';

-- Inconsistencies queued by an on-line posting that is still running, by
-- session, in their order. The posting's own transaction is rolled back when
-- it is refused, so the queue is written outside it (see
-- PKG_INCONSISTENCIA_CONTABIL) and carries the session's id explicitly.
CREATE TABLE ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (
    ORDEM           bigint GENERATED ALWAYS AS IDENTITY,
    SESSAO          integer NOT NULL,
    CODIGO_EMPRESA  numeric(10),
    DATA            timestamp(0),
    CHAVE           varchar(100),
    ESPECIE         varchar(20),
    DOCUMENTO       varchar(50),
    DESCRICAO_ERRO  varchar(4000),
    CONSTRAINT INCONSISTENCIA_PENDENTE_PK PRIMARY KEY (ORDEM)
);
COMMENT ON TABLE ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE IS 'Accounting inconsistencies queued by each session until recorded or cleared';
CREATE INDEX INCONSISTENCIA_PENDENTE_SESSAO_IX ON ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (SESSAO, ORDEM);

-- ================================================================= ORVEX_MAT

-- Stock movement types and the movement species they relate to.
CREATE TABLE ORVEX_MAT.TIPO_MOVIMENTACAO (
    TIPO_MOVIMENTO       numeric(10) NOT NULL,
    DESCRICAO            varchar(100),
    ESPECIE_RELACIONADA  varchar(10),
    CONSTRAINT TIPO_MOVIMENTACAO_PK PRIMARY KEY (TIPO_MOVIMENTO)
);
COMMENT ON TABLE ORVEX_MAT.TIPO_MOVIMENTACAO IS 'Stock movement types with their related movement species';

-- Stores (warehouses) of each company; DEVOLUCAO = 1 marks the returns store.
CREATE TABLE ORVEX_MAT.ALMOXARIFADO (
    CODIGO_ALMOXARIFADO  numeric(10) NOT NULL,
    DESCRICAO            varchar(100) NOT NULL,
    DEVOLUCAO            numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT ALMOXARIFADO_DEVOLUCAO_CK CHECK (DEVOLUCAO IN (0, 1)),
    CODIGO_EMPRESA       numeric(10) NOT NULL,
    CONSTRAINT ALMOXARIFADO_PK PRIMARY KEY (CODIGO_ALMOXARIFADO)
);
COMMENT ON TABLE ORVEX_MAT.ALMOXARIFADO IS 'Stores of each company; the returns store is flagged';
CREATE INDEX ALMOXARIFADO_EMPRESA_IX ON ORVEX_MAT.ALMOXARIFADO (CODIGO_EMPRESA);

-- Addresses (positions) inside a store.
CREATE SEQUENCE ORVEX_MAT.SQ_ENDERECO_ALMOXARIFADO;
CREATE TABLE ORVEX_MAT.ENDERECO_ALMOXARIFADO (
    ID_ENDERECO_ALMOXARIFADO  numeric(15) NOT NULL DEFAULT nextval('orvex_mat.sq_endereco_almoxarifado'),
    CODIGO_ALMOXARIFADO       numeric(10) NOT NULL,
    BUSCA                     varchar(60) NOT NULL,
    DESCRICAO                 varchar(100),
    CONSTRAINT ENDERECO_ALMOXARIFADO_PK PRIMARY KEY (ID_ENDERECO_ALMOXARIFADO),
    CONSTRAINT ENDERECO_ALMOXARIFADO_ALMOX_FK FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO)
);
COMMENT ON TABLE ORVEX_MAT.ENDERECO_ALMOXARIFADO IS 'Addresses (positions) inside a store, searched by their short name';
CREATE INDEX ENDERECO_ALMOXARIFADO_ALMOX_IX ON ORVEX_MAT.ENDERECO_ALMOXARIFADO (CODIGO_ALMOXARIFADO, BUSCA);

-- Materials (raw materials and finished goods) with their store and label layout.
CREATE TABLE ORVEX_MAT.MATERIAL (
    CODIGO_MATERIAL      numeric(10) NOT NULL,
    DESCRICAO            varchar(100),
    ID_LAYOUT_EXP        numeric(15),
    CODIGO_ALMOXARIFADO  numeric(10),
    CONSTRAINT MATERIAL_PK PRIMARY KEY (CODIGO_MATERIAL),
    CONSTRAINT MATERIAL_ALMOXARIFADO_FK FOREIGN KEY (CODIGO_ALMOXARIFADO)
        REFERENCES ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO)
);
COMMENT ON TABLE ORVEX_MAT.MATERIAL IS 'Materials with their default store and box label layout';
CREATE INDEX MATERIAL_LAYOUT_IX ON ORVEX_MAT.MATERIAL (ID_LAYOUT_EXP);

-- ================================================================== ORVEX_RH

-- Employees and their rights at the deboning weighing stations.
CREATE SEQUENCE ORVEX_RH.SQ_FUNCIONARIO;
CREATE TABLE ORVEX_RH.FUNCIONARIO (
    CODIGO_FUNCIONARIO              numeric(15) NOT NULL DEFAULT nextval('orvex_rh.sq_funcionario'),
    NOME                            varchar(100),
    USERNAME                        varchar(30),
    PERMITE_PESAGEM_DESOSSA_MANUAL  numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT FUNCIONARIO_PERM_MANUAL_CK CHECK (PERMITE_PESAGEM_DESOSSA_MANUAL IN (0, 1)),
    PERMITIR_PESAGEM_DESOSSA_AUT    numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT FUNCIONARIO_PERM_AUT_CK CHECK (PERMITIR_PESAGEM_DESOSSA_AUT IN (0, 1)),
    PESAGEM_DESOSSA_MANUAL          numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT FUNCIONARIO_MANUAL_CK CHECK (PESAGEM_DESOSSA_MANUAL IN (0, 1)),
    PESAGEM_DESOSSA_LEITOR          numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT FUNCIONARIO_LEITOR_CK CHECK (PESAGEM_DESOSSA_LEITOR IN (0, 1)),
    PERMITE_IMPRESSAO_2_VIA         numeric(1) NOT NULL DEFAULT 0
        CONSTRAINT FUNCIONARIO_2_VIA_CK CHECK (PERMITE_IMPRESSAO_2_VIA IN (0, 1)),
    CONSTRAINT FUNCIONARIO_PK PRIMARY KEY (CODIGO_FUNCIONARIO),
    CONSTRAINT FUNCIONARIO_USERNAME_UK UNIQUE (USERNAME)
);
COMMENT ON TABLE ORVEX_RH.FUNCIONARIO IS 'Employees, their database user and their weighing rights at the deboning stations';

-- ==================================================================== grants

GRANT USAGE ON SCHEMA ORVEX, ORVEX_FIS, ORVEX_MAT, ORVEX_RH TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA ORVEX TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA ORVEX_FIS TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA ORVEX_MAT TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA ORVEX_RH TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA ORVEX TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA ORVEX_FIS TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA ORVEX_MAT TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA ORVEX_RH TO "ORVEX_USER";
-- Accounting inconsistencies: the session's own rows through the view and the
-- package's routines only.
REVOKE ALL ON ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO FROM "ORVEX_USER";
REVOKE ALL ON ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE FROM "ORVEX_USER";
