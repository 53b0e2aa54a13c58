-- ORVEX_VEN: products, packaging, receptions, sales orders, stock account of
-- products and the label layouts of the plant.
-- Keys into other schemas are declared in 051_keys_venpec.sql.

-- ---------------------------------------------------------------------------
-- Sequences
-- ---------------------------------------------------------------------------
CREATE SEQUENCE orvex_ven.SQ_PRODUTO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_LAYOUT_EXP START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_LAYOUT_EXP_REGISTRO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_LAYOUT_EXP_CAMPO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_RECEPCAO_PRODUTO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_ITEM_RECEPCAO_PRODUTO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_ITEM_RECEPCAO_MATERIAL START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_ORDEM_VENDA START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_ITEM_PEDIDO START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_ITEM_PEDIDO_LOTE START WITH 1000;
CREATE SEQUENCE orvex_ven.SQ_CONTA_CORRENTE_PRODUTO START WITH 1000;
-- Box numbers of reception items (one counter for the plant; the number is
-- formatted per company by the reception-item package).
CREATE SEQUENCE orvex_ven.SQ_NUMERO_CAIXA_RECEPCAO START WITH 1;

-- ---------------------------------------------------------------------------
-- Product lines and packaging
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.LINHA (
    CODIGO_LINHA        numeric(10)  NOT NULL,
    DESCRICAO           varchar(100) NOT NULL,
    ORIGEM              varchar(1),
    CONSTRAINT LINHA_PK PRIMARY KEY (CODIGO_LINHA)
);
COMMENT ON TABLE orvex_ven.LINHA IS 'Product lines; ORIGEM T marks the tendal (carcass hanging) line.';

CREATE TABLE orvex_ven.EMBALAGEM (
    CODIGO_EMBALAGEM    numeric(10)  NOT NULL,
    DESCRICAO           varchar(100) NOT NULL,
    PESO_EMBALAGEM      numeric(15,3) DEFAULT 0 NOT NULL,
    CONSTRAINT EMBALAGEM_PK PRIMARY KEY (CODIGO_EMBALAGEM)
);
COMMENT ON TABLE orvex_ven.EMBALAGEM IS 'Packaging (boxes) with their empty weight, the box tare of a lot.';

-- ---------------------------------------------------------------------------
-- Products
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.PRODUTO (
    SEQUENCIAL_PRODUTO              numeric(15)   NOT NULL,
    CODIGO_PRODUTO                  numeric(10)   NOT NULL,
    DESCRICAO                       varchar(200)  NOT NULL,
    CODIGO_MATERIAL                 numeric(15),
    CODIGO_LINHA                    numeric(10),
    CODIGO_EMBALAGEM                numeric(10),
    FORMA_MOVIMENTACAO              varchar(1),
    MOVIMENTACAO_PRODUCAO           varchar(1),
    TIPO_CLASSIFICACAO              varchar(10),
    APURACAO_QUANTIDADE_EXPEDIDA    numeric(2)    DEFAULT 0,
    PESO_BRUTO                      numeric(15,3),
    DIAS_VALIDADE                   numeric(5),
    TARA_GANCHEIRA                  numeric(15,3) DEFAULT 0,
    TARA_BALANCIM                   numeric(15,3) DEFAULT 0,
    TARA_CARRETILHA                 numeric(15,3) DEFAULT 0,
    TARA_VARA                       numeric(15,3) DEFAULT 0,
    UTILIZA_GANCHEIRA               numeric(1)    DEFAULT 0,
    UTILIZA_RECIPIENTE_INDUSTRIAL   numeric(1)    DEFAULT 0,
    EMBALAGEM_INDIVIDUAL            numeric(15,3) DEFAULT 0,
    EMBALAGEM_COLETIVA              numeric(15,3) DEFAULT 0,
    IMPRIMIR_ETIQUETA_PRODUCAO      numeric(1)    DEFAULT 1,
    ATIVO                           numeric(1)    DEFAULT 1 NOT NULL,
    USUARIO_CRIACAO                 varchar(30)   DEFAULT upper(session_user),
    DATA_CRIACAO                    timestamp(0)  DEFAULT orvex_compat.sysdate(),
    CONSTRAINT PRODUTO_PK PRIMARY KEY (SEQUENCIAL_PRODUTO),
    CONSTRAINT PRODUTO_CODIGO_UK UNIQUE (CODIGO_PRODUTO),
    CONSTRAINT PRODUTO_LINHA_FK FOREIGN KEY (CODIGO_LINHA) REFERENCES orvex_ven.LINHA (CODIGO_LINHA),
    CONSTRAINT PRODUTO_EMBALAGEM_FK FOREIGN KEY (CODIGO_EMBALAGEM) REFERENCES orvex_ven.EMBALAGEM (CODIGO_EMBALAGEM),
    CONSTRAINT PRODUTO_UTILIZA_GANCHEIRA_CK CHECK (UTILIZA_GANCHEIRA IN (0, 1)),
    CONSTRAINT PRODUTO_UTILIZA_RECIPIENTE_CK CHECK (UTILIZA_RECIPIENTE_INDUSTRIAL IN (0, 1)),
    CONSTRAINT PRODUTO_ATIVO_CK CHECK (ATIVO IN (0, 1))
);
COMMENT ON TABLE orvex_ven.PRODUTO IS 'Products (cuts, carcass parts, boxes) with codes, mean weight, tares, validity and packaging.';
COMMENT ON COLUMN orvex_ven.PRODUTO.FORMA_MOVIMENTACAO IS 'L = moved in grouped lots; S = moved without label reading.';
COMMENT ON COLUMN orvex_ven.PRODUTO.MOVIMENTACAO_PRODUCAO IS 'M = not moved by label in production.';
COMMENT ON COLUMN orvex_ven.PRODUTO.PESO_BRUTO IS 'Mean weight of one piece or box, basis of the weight limits.';
COMMENT ON COLUMN orvex_ven.PRODUTO.EMBALAGEM_INDIVIDUAL IS 'Weight of the individual packaging of one piece.';
COMMENT ON COLUMN orvex_ven.PRODUTO.EMBALAGEM_COLETIVA IS 'Weight of the collective packaging of one box.';
CREATE INDEX PRODUTO_MATERIAL_IX ON orvex_ven.PRODUTO (CODIGO_MATERIAL);
CREATE INDEX PRODUTO_LINHA_IX ON orvex_ven.PRODUTO (CODIGO_LINHA);

CREATE TABLE orvex_ven.COMPOSICAO (
    SEQUENCIAL_PRODUTO              numeric(15)   NOT NULL,
    SEQUENCIAL_PRODUTO_COMPONENTE   numeric(15)   NOT NULL,
    QUANTIDADE                      numeric(15,3) DEFAULT 1,
    ROMANEIO_COMPOSICAO             numeric(1)    DEFAULT 0 NOT NULL,
    CONSTRAINT COMPOSICAO_PK PRIMARY KEY (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE),
    CONSTRAINT COMPOSICAO_PRODUTO_FK FOREIGN KEY (SEQUENCIAL_PRODUTO) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO) ON DELETE CASCADE,
    CONSTRAINT COMPOSICAO_COMPONENTE_FK FOREIGN KEY (SEQUENCIAL_PRODUTO_COMPONENTE) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO),
    CONSTRAINT COMPOSICAO_ROMANEIO_CK CHECK (ROMANEIO_COMPOSICAO IN (0, 1))
);
COMMENT ON TABLE orvex_ven.COMPOSICAO IS 'Composed products and the component products they are made of.';
CREATE INDEX COMPOSICAO_COMPONENTE_IX ON orvex_ven.COMPOSICAO (SEQUENCIAL_PRODUTO_COMPONENTE);

-- ---------------------------------------------------------------------------
-- Sales parameters
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.PARAMETROS (
    CODIGO_EMPRESA          numeric(10) NOT NULL,
    ALMOXARIFADO_DEVOLUCAO  numeric(10),
    CONSTRAINT PARAMETROS_VEN_PK PRIMARY KEY (CODIGO_EMPRESA)
);
COMMENT ON TABLE orvex_ven.PARAMETROS IS 'Sales parameters per company (the store that receives returned goods).';

-- ---------------------------------------------------------------------------
-- Label layouts
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.LAYOUT_EXP (
    ID_LAYOUT_EXP           numeric(15)  NOT NULL,
    DESCRICAO               varchar(100) NOT NULL,
    PREFIXO                 varchar(20),
    EXTENSAO                varchar(10),
    TIPO                    varchar(5),
    ID_IDIOMA               numeric(10),
    SQL                     text,
    ATIVO                   numeric(1)   DEFAULT 1,
    NOVO_LAYOUT             numeric(1)   DEFAULT 0,
    LAYOUT_ETIQUETA         text,
    LAYOUT_ETIQUETA_300DPI  text,
    LAYOUT_ETIQUETA_600DPI  text,
    DATA_UTILIZACAO         timestamp(0),
    USUARIO_CRIACAO         varchar(30)  DEFAULT upper(session_user),
    DATA_CRIACAO            timestamp(0) DEFAULT orvex_compat.sysdate(),
    CONSTRAINT LAYOUT_EXP_PK PRIMARY KEY (ID_LAYOUT_EXP),
    CONSTRAINT LAYOUT_EXP_ATIVO_CK CHECK (ATIVO IN (0, 1)),
    CONSTRAINT LAYOUT_EXP_NOVO_LAYOUT_CK CHECK (NOVO_LAYOUT IN (0, 1))
);
COMMENT ON TABLE orvex_ven.LAYOUT_EXP IS 'Label layouts: data statement and either records/fields or a ZPL program per printer resolution.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP.SQL IS 'Statement that yields the label data, with named parameters.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP.NOVO_LAYOUT IS '1 = ZPL program with <<COLUMN>> placeholders; otherwise records and fields.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP.LAYOUT_ETIQUETA IS 'ZPL program for 203 dpi printers.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP.DATA_UTILIZACAO IS 'Date on which the layout was last printed.';

CREATE TABLE orvex_ven.LAYOUT_EXP_REGISTRO (
    ID_LAYOUT_EXP_REGISTRO  numeric(15)  NOT NULL,
    ID_LAYOUT_EXP           numeric(15)  NOT NULL,
    ORDEM                   numeric(5)   NOT NULL,
    FIXO                    numeric(1)   DEFAULT 0 NOT NULL,
    DESCRICAO               varchar(100),
    CONSTRAINT LAYOUT_EXP_REGISTRO_PK PRIMARY KEY (ID_LAYOUT_EXP_REGISTRO),
    CONSTRAINT LAYOUT_EXP_REGISTRO_LAYOUT_FK FOREIGN KEY (ID_LAYOUT_EXP) REFERENCES orvex_ven.LAYOUT_EXP (ID_LAYOUT_EXP) ON DELETE CASCADE,
    CONSTRAINT LAYOUT_EXP_REGISTRO_FIXO_CK CHECK (FIXO IN (0, 1))
);
COMMENT ON TABLE orvex_ven.LAYOUT_EXP_REGISTRO IS 'Records of a label layout: one output line each, in ORDEM; FIXO 1 = fixed-width record.';
CREATE INDEX LAYOUT_EXP_REGISTRO_LAYOUT_IX ON orvex_ven.LAYOUT_EXP_REGISTRO (ID_LAYOUT_EXP, ORDEM);

CREATE TABLE orvex_ven.LAYOUT_EXP_CAMPO (
    ID_LAYOUT_EXP_CAMPO     numeric(15)   NOT NULL,
    ID_LAYOUT_EXP_REGISTRO  numeric(15)   NOT NULL,
    ORDEM                   numeric(5)    NOT NULL,
    NOME                    varchar(100),
    TIPO                    varchar(1)    NOT NULL,
    FORMATO                 varchar(100),
    TAMANHO                 numeric(5)    DEFAULT 0,
    CONTEUDO                varchar(4000),
    ELIMINA_ESPACO_VAZIO    numeric(1)    DEFAULT 0,
    CONSTRAINT LAYOUT_EXP_CAMPO_PK PRIMARY KEY (ID_LAYOUT_EXP_CAMPO),
    CONSTRAINT LAYOUT_EXP_CAMPO_REGISTRO_FK FOREIGN KEY (ID_LAYOUT_EXP_REGISTRO) REFERENCES orvex_ven.LAYOUT_EXP_REGISTRO (ID_LAYOUT_EXP_REGISTRO) ON DELETE CASCADE,
    CONSTRAINT LAYOUT_EXP_CAMPO_ELIMINA_CK CHECK (ELIMINA_ESPACO_VAZIO IN (0, 1))
);
COMMENT ON TABLE orvex_ven.LAYOUT_EXP_CAMPO IS 'Fields of a layout record: TIPO V = data column named in CONTEUDO, U = column holding Unicode hex text, other = constant text (printer commands).';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP_CAMPO.FORMATO IS 'TO_CHAR format model for numbers and dates.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP_CAMPO.TAMANHO IS 'Width of the field in a fixed-width record.';
COMMENT ON COLUMN orvex_ven.LAYOUT_EXP_CAMPO.ELIMINA_ESPACO_VAZIO IS '1 = value trimmed instead of padded.';
CREATE INDEX LAYOUT_EXP_CAMPO_REGISTRO_IX ON orvex_ven.LAYOUT_EXP_CAMPO (ID_LAYOUT_EXP_REGISTRO, ORDEM);

CREATE TABLE orvex_ven.LAYOUT_EXP_GRF (
    ID_LAYOUT_EXP   numeric(15) NOT NULL,
    ID_PACOTE_GRF   numeric(15) NOT NULL,
    CONSTRAINT LAYOUT_EXP_GRF_PK PRIMARY KEY (ID_LAYOUT_EXP, ID_PACOTE_GRF),
    CONSTRAINT LAYOUT_EXP_GRF_LAYOUT_FK FOREIGN KEY (ID_LAYOUT_EXP) REFERENCES orvex_ven.LAYOUT_EXP (ID_LAYOUT_EXP) ON DELETE CASCADE
);
COMMENT ON TABLE orvex_ven.LAYOUT_EXP_GRF IS 'Printer graphic packages (GRF) that a label layout needs loaded in the printer.';
CREATE INDEX LAYOUT_EXP_GRF_PACOTE_IX ON orvex_ven.LAYOUT_EXP_GRF (ID_PACOTE_GRF);

-- ---------------------------------------------------------------------------
-- Sales orders
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.ORDEM_VENDA (
    ID_ORDEM_VENDA      numeric(15)  NOT NULL,
    CODIGO_EMPRESA      numeric(10),
    CODIGO_CLIENTE      numeric(15),
    NUMERO              numeric(15),
    DATA_EMISSAO        timestamp(0) DEFAULT orvex_compat.sysdate(),
    ID_DESTINO_ABATE    numeric(15),
    DESCRICAO           varchar(100),
    CONSTRAINT ORDEM_VENDA_PK PRIMARY KEY (ID_ORDEM_VENDA)
);
COMMENT ON TABLE orvex_ven.ORDEM_VENDA IS 'Sales orders; each names the slaughter destination (market) it is produced for.';
CREATE INDEX ORDEM_VENDA_DESTINO_IX ON orvex_ven.ORDEM_VENDA (ID_DESTINO_ABATE);

CREATE TABLE orvex_ven.ITEM_PEDIDO (
    ID_ITEM_PEDIDO      numeric(15)   NOT NULL,
    ID_ORDEM_VENDA      numeric(15),
    SEQUENCIAL_PRODUTO  numeric(15),
    QUANTIDADE          numeric(15,3) DEFAULT 0,
    PESO                numeric(15,3) DEFAULT 0,
    QUANTIDADE_ATENDIDA numeric(15,3) DEFAULT 0,
    PESO_ATENDIDO       numeric(15,3) DEFAULT 0,
    CONSTRAINT ITEM_PEDIDO_PK PRIMARY KEY (ID_ITEM_PEDIDO),
    CONSTRAINT ITEM_PEDIDO_ORDEM_VENDA_FK FOREIGN KEY (ID_ORDEM_VENDA) REFERENCES orvex_ven.ORDEM_VENDA (ID_ORDEM_VENDA),
    CONSTRAINT ITEM_PEDIDO_PRODUTO_FK FOREIGN KEY (SEQUENCIAL_PRODUTO) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO)
);
COMMENT ON TABLE orvex_ven.ITEM_PEDIDO IS 'Items of a sales order with the weight and quantity already allotted to them.';
CREATE INDEX ITEM_PEDIDO_ORDEM_VENDA_IX ON orvex_ven.ITEM_PEDIDO (ID_ORDEM_VENDA);

-- ---------------------------------------------------------------------------
-- Receptions
-- ---------------------------------------------------------------------------
CREATE TABLE orvex_ven.RECEPCAO_PRODUTO (
    ID_RECEPCAO_PRODUTO         numeric(15)  NOT NULL,
    CODIGO_EMPRESA              numeric(10)  NOT NULL,
    TIPO_RECEPCAO               varchar(1),
    DATA_RECEPCAO               timestamp(0) DEFAULT orvex_compat.sysdate(),
    ID_DESTINO_PROCEDENCIA      numeric(15),
    SIF                         varchar(20),
    DATA_ABATE                  timestamp(0),
    CLASSIFICACAO               varchar(2),
    HORAS_MATURACAO_SANITARIA   numeric(10,2),
    PH                          numeric(4,2),
    OBSERVACAO                  varchar(200),
    USUARIO                     varchar(30)  DEFAULT upper(session_user),
    CONSTRAINT RECEPCAO_PRODUTO_PK PRIMARY KEY (ID_RECEPCAO_PRODUTO)
);
COMMENT ON TABLE orvex_ven.RECEPCAO_PRODUTO IS 'Physical receptions of goods (X export, R/E/C traced receptions), with the slaughter data of traced ones.';

CREATE TABLE orvex_ven.ITEM_RECEPCAO_PRODUTO (
    ID_ITEM_RECEPCAO_PRODUTO    numeric(15)   NOT NULL,
    ID_RECEPCAO_PRODUTO         numeric(15)   NOT NULL,
    SEQUENCIAL_PRODUTO          numeric(15)   NOT NULL,
    SEQUENCIAL_PRODUTO_ORIGEM   numeric(15),
    NUMERO_CAIXA                varchar(50),
    PESO                        numeric(15,3) DEFAULT 0 NOT NULL,
    QUANTIDADE                  numeric(15,3) DEFAULT 1,
    TARA                        numeric(15,3) DEFAULT 0,
    DATA_PRODUCAO               timestamp(0),
    DATA_VALIDADE               timestamp(0),
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    DATA_CRIACAO                timestamp(0)  DEFAULT orvex_compat.sysdate(),
    CONSTRAINT ITEM_RECEPCAO_PRODUTO_PK PRIMARY KEY (ID_ITEM_RECEPCAO_PRODUTO),
    CONSTRAINT ITEM_RECEPCAO_PRODUTO_REC_FK FOREIGN KEY (ID_RECEPCAO_PRODUTO) REFERENCES orvex_ven.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO),
    CONSTRAINT ITEM_RECEPCAO_PRODUTO_PROD_FK FOREIGN KEY (SEQUENCIAL_PRODUTO) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO),
    CONSTRAINT ITEM_RECEPCAO_PRODUTO_ORIG_FK FOREIGN KEY (SEQUENCIAL_PRODUTO_ORIGEM) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO)
);
COMMENT ON TABLE orvex_ven.ITEM_RECEPCAO_PRODUTO IS 'Boxes received as products; an origin product marks a composed product.';
CREATE INDEX ITEM_RECEPCAO_PRODUTO_REC_IX ON orvex_ven.ITEM_RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO);
CREATE INDEX ITEM_RECEPCAO_PRODUTO_CAIXA_IX ON orvex_ven.ITEM_RECEPCAO_PRODUTO (NUMERO_CAIXA);

CREATE TABLE orvex_ven.ITEM_RECEPCAO_MATERIAL (
    ID_ITEM_RECEPCAO_MATERIAL   numeric(15)   NOT NULL,
    ID_RECEPCAO_PRODUTO         numeric(15)   NOT NULL,
    CODIGO_MATERIAL             numeric(15)   NOT NULL,
    PESO                        numeric(15,3) DEFAULT 0,
    QUANTIDADE                  numeric(15,3) DEFAULT 0,
    CONSTRAINT ITEM_RECEPCAO_MATERIAL_PK PRIMARY KEY (ID_ITEM_RECEPCAO_MATERIAL),
    CONSTRAINT ITEM_RECEPCAO_MATERIAL_REC_FK FOREIGN KEY (ID_RECEPCAO_PRODUTO) REFERENCES orvex_ven.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO) ON DELETE CASCADE
);
COMMENT ON TABLE orvex_ven.ITEM_RECEPCAO_MATERIAL IS 'Raw materials received in a reception.';
CREATE INDEX ITEM_RECEPCAO_MATERIAL_REC_IX ON orvex_ven.ITEM_RECEPCAO_MATERIAL (ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL);

CREATE TABLE orvex_ven.ITEM_PEDIDO_LOTE (
    ID_ITEM_PEDIDO_LOTE         numeric(15)   NOT NULL,
    ID_ITEM_PEDIDO              numeric(15)   NOT NULL,
    ID_ITEM_RECEPCAO_PRODUTO    numeric(15),
    PESO                        numeric(15,3) DEFAULT 0,
    QUANTIDADE                  numeric(15,3) DEFAULT 0,
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    DATA_CRIACAO                timestamp(0)  DEFAULT orvex_compat.sysdate(),
    CONSTRAINT ITEM_PEDIDO_LOTE_PK PRIMARY KEY (ID_ITEM_PEDIDO_LOTE),
    CONSTRAINT ITEM_PEDIDO_LOTE_ITEM_FK FOREIGN KEY (ID_ITEM_PEDIDO) REFERENCES orvex_ven.ITEM_PEDIDO (ID_ITEM_PEDIDO),
    CONSTRAINT ITEM_PEDIDO_LOTE_RECEPCAO_FK FOREIGN KEY (ID_ITEM_RECEPCAO_PRODUTO) REFERENCES orvex_ven.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO)
);
COMMENT ON TABLE orvex_ven.ITEM_PEDIDO_LOTE IS 'Lots (received boxes) allotted to a sales order item.';
CREATE INDEX ITEM_PEDIDO_LOTE_ITEM_IX ON orvex_ven.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO);
CREATE INDEX ITEM_PEDIDO_LOTE_RECEPCAO_IX ON orvex_ven.ITEM_PEDIDO_LOTE (ID_ITEM_RECEPCAO_PRODUTO);

-- ---------------------------------------------------------------------------
-- Stock account of products
-- ---------------------------------------------------------------------------
-- Lot and weighing ids carry no foreign key: a movement outlives a consumed
-- lot, and a reversal removes the movements of its weighings itself.
CREATE TABLE orvex_ven.CONTA_CORRENTE_PRODUTO (
    ID_CONTA_CORRENTE_PRODUTO   numeric(15)   DEFAULT nextval('orvex_ven.SQ_CONTA_CORRENTE_PRODUTO') NOT NULL,
    DATA_MOVIMENTO              timestamp(0)  DEFAULT orvex_compat.sysdate() NOT NULL,
    OPERACAO                    varchar(1)    NOT NULL,
    TIPO_MOVIMENTO              numeric(10),
    ESPECIE_MOVIMENTO           varchar(10),
    SEQUENCIAL_PRODUTO          numeric(15)   NOT NULL,
    ID_LOTE_ENTRADA             numeric(15),
    ID_PESAGEM_DESOSSA          numeric(15),
    NUMERO_CAIXA                varchar(50),
    CODIGO_EMPRESA              numeric(10),
    CODIGO_ALMOXARIFADO         numeric(10),
    ID_LINHA_PRODUCAO           numeric(15),
    ID_PARAMETRO_LOTE           numeric(15),
    QUANTIDADE                  numeric(15,3) DEFAULT 0 NOT NULL,
    QUANTIDADE_SECUNDARIA       numeric(15,3),
    HISTORICO                   varchar(200),
    USUARIO                     varchar(30)   DEFAULT upper(session_user),
    DATA_CRIACAO                timestamp(0)  DEFAULT orvex_compat.sysdate(),
    CONSTRAINT CONTA_CORRENTE_PRODUTO_PK PRIMARY KEY (ID_CONTA_CORRENTE_PRODUTO),
    CONSTRAINT CONTA_CORRENTE_PRODUTO_PROD_FK FOREIGN KEY (SEQUENCIAL_PRODUTO) REFERENCES orvex_ven.PRODUTO (SEQUENCIAL_PRODUTO),
    CONSTRAINT CONTA_CORRENTE_OPERACAO_CK CHECK (OPERACAO IN ('E', 'S'))
);
COMMENT ON TABLE orvex_ven.CONTA_CORRENTE_PRODUTO IS 'Stock account of products: entry (E) and exit (S) movements of lots, weight in QUANTIDADE.';
CREATE INDEX CONTA_CORRENTE_PESAGEM_IX ON orvex_ven.CONTA_CORRENTE_PRODUTO (ID_PESAGEM_DESOSSA);
CREATE INDEX CONTA_CORRENTE_LOTE_IX ON orvex_ven.CONTA_CORRENTE_PRODUTO (ID_LOTE_ENTRADA);
CREATE INDEX CONTA_CORRENTE_PRODUTO_DATA_IX ON orvex_ven.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_PRODUTO, DATA_MOVIMENTO);

-- ---------------------------------------------------------------------------
-- Grants
-- ---------------------------------------------------------------------------
GRANT USAGE ON SCHEMA orvex_ven TO "ORVEX_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA orvex_ven TO "ORVEX_USER";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA orvex_ven TO "ORVEX_USER";
