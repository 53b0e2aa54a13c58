-- Row triggers of the plant's server: what the database does by itself when
-- reception items and deboning weighings are written. They are created after
-- the demo plant is loaded (its rows come with their lots and movements), and
-- they stand aside inside the replication bracket (PKG_RPL), where rows
-- arrive already complete.

-- ==================================================== reception items -> lots

-- A reception item without a box number gets the next one of its company.
CREATE FUNCTION pkg_item_recepcao_produto.trg_numerar_item() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    IF pkg_rpl.get_replication_mode() = 1 THEN
        RETURN NEW;
    END IF;
    IF COALESCE(btrim(NEW.NUMERO_CAIXA), '') = '' THEN
        NEW.NUMERO_CAIXA := pkg_item_recepcao_produto.gera_numero_caixa(
            (SELECT R.CODIGO_EMPRESA FROM ORVEX_VEN.RECEPCAO_PRODUTO R
              WHERE R.ID_RECEPCAO_PRODUTO = NEW.ID_RECEPCAO_PRODUTO));
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER ITEM_RECEPCAO_PRODUTO_BI
    BEFORE INSERT ON ORVEX_VEN.ITEM_RECEPCAO_PRODUTO
    FOR EACH ROW EXECUTE FUNCTION pkg_item_recepcao_produto.trg_numerar_item();

-- Every received box becomes a stock lot of the company: same box number,
-- product, weight, pieces and dates, in the production store of the
-- company's first line (or its first store that is not the returns store).
-- The lot goes with its item (foreign key on delete cascade).
CREATE FUNCTION pkg_item_recepcao_produto.trg_criar_lote() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_rec       ORVEX_VEN.RECEPCAO_PRODUTO%ROWTYPE;
    v_almox     numeric;
    v_producao  timestamp(0);
    v_dias      numeric;
BEGIN
    IF pkg_rpl.get_replication_mode() = 1 THEN
        RETURN NULL;
    END IF;
    SELECT * INTO v_rec FROM ORVEX_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = NEW.ID_RECEPCAO_PRODUTO;
    SELECT COALESCE(
             (SELECT L.CODIGO_ALMOXARIFADO_PRODUCAO FROM ORVEX_PCP.LINHA_PRODUCAO L
               WHERE L.CODIGO_EMPRESA = v_rec.CODIGO_EMPRESA AND L.CODIGO_ALMOXARIFADO_PRODUCAO IS NOT NULL
               ORDER BY L.ID_LINHA_PRODUCAO LIMIT 1),
             (SELECT A.CODIGO_ALMOXARIFADO FROM ORVEX_MAT.ALMOXARIFADO A
               WHERE A.CODIGO_EMPRESA = v_rec.CODIGO_EMPRESA AND A.DEVOLUCAO = 0
               ORDER BY A.CODIGO_ALMOXARIFADO LIMIT 1))
      INTO v_almox;
    SELECT P.DIAS_VALIDADE INTO v_dias FROM ORVEX_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = NEW.SEQUENCIAL_PRODUTO;
    v_producao := COALESCE(NEW.DATA_PRODUCAO, date_trunc('day', COALESCE(v_rec.DATA_RECEPCAO, sysdate())));

    INSERT INTO ORVEX_PCP.LOTE_ENTRADA
           (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, ID_ITEM_RECEPCAO_PRODUTO,
            ID_DESTINO_PROCEDENCIA, CODIGO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE, DATA_IMPRESSA,
            DATA_ETIQUETA, PESO, QUANTIDADE, TARA_TOTAL, TIPO_EMBALAGEM, CODIGO_SIF, ORIGEM,
            CANCELADO, EXPEDIDO, LIBERADO, USUARIO_CRIACAO)
    VALUES (nextval('orvex_pcp.sq_lote_entrada'), NEW.SEQUENCIAL_PRODUTO, NEW.NUMERO_CAIXA,
            NEW.ID_ITEM_RECEPCAO_PRODUTO, v_rec.ID_DESTINO_PROCEDENCIA, v_almox, v_producao,
            COALESCE(NEW.DATA_VALIDADE, v_producao + COALESCE(v_dias, 0) * interval '1 day'),
            v_producao, sysdate(), NEW.PESO, COALESCE(NEW.QUANTIDADE, 1), COALESCE(NEW.TARA, 0), 1,
            v_rec.SIF, 'RP', 0, 0, 1, COALESCE(NEW.USUARIO, upper(session_user)));
    RETURN NULL;
END
$$;

CREATE TRIGGER ITEM_RECEPCAO_PRODUTO_AI
    AFTER INSERT ON ORVEX_VEN.ITEM_RECEPCAO_PRODUTO
    FOR EACH ROW EXECUTE FUNCTION pkg_item_recepcao_produto.trg_criar_lote();

-- A corrected item corrects its lot.
CREATE FUNCTION pkg_item_recepcao_produto.trg_atualizar_lote() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    IF pkg_rpl.get_replication_mode() = 1 THEN
        RETURN NULL;
    END IF;
    UPDATE ORVEX_PCP.LOTE_ENTRADA
       SET SEQUENCIAL_PRODUTO = NEW.SEQUENCIAL_PRODUTO,
           NUMERO_CAIXA = NEW.NUMERO_CAIXA,
           PESO = NEW.PESO,
           QUANTIDADE = COALESCE(NEW.QUANTIDADE, 1),
           TARA_TOTAL = COALESCE(NEW.TARA, 0)
     WHERE ID_ITEM_RECEPCAO_PRODUTO = NEW.ID_ITEM_RECEPCAO_PRODUTO;
    RETURN NULL;
END
$$;

CREATE TRIGGER ITEM_RECEPCAO_PRODUTO_AU
    AFTER UPDATE OF SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, TARA ON ORVEX_VEN.ITEM_RECEPCAO_PRODUTO
    FOR EACH ROW EXECUTE FUNCTION pkg_item_recepcao_produto.trg_atualizar_lote();

-- ============================================ deboning weighings -> stock

-- A deboning weighing moves the stock: the weighed product comes in ('E',
-- in the production store of the order's line) and the lot it was weighed
-- from, when there is one, goes out ('S'). Both movements carry the weighing
-- id and the weighing points to them. A lot goes out once: not when it is no
-- longer in stock (cancelled, consumed by the station or shipped), nor when
-- another weighing already took it out (a box weighed as several pieces).
CREATE FUNCTION pkg_pesagem_desossa.trg_movimentar_estoque() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_empresa  numeric;
    v_almox    numeric;
    v_linha    numeric;
    v_entrada  numeric;
    v_saida    numeric;
    v_lote     ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
BEGIN
    IF pkg_rpl.get_replication_mode() = 1 THEN
        RETURN NULL;
    END IF;
    SELECT O.CODIGO_EMPRESA, L.CODIGO_ALMOXARIFADO_PRODUCAO, L.ID_LINHA_PRODUCAO
      INTO v_empresa, v_almox, v_linha
      FROM ORVEX_PCP.ORDEM_PRODUCAO O
      JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP
      JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
     WHERE O.ID_ORDEM_PRODUCAO = NEW.ID_ORDEM_PRODUCAO;

    INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO
           (DATA_MOVIMENTO, OPERACAO, SEQUENCIAL_PRODUTO, ID_PESAGEM_DESOSSA, CODIGO_EMPRESA,
            CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO, ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA,
            HISTORICO, USUARIO)
    VALUES (NEW.DATA_MOVIMENTO, 'E', NEW.SEQUENCIAL_PRODUTO, NEW.ID_PESAGEM_DESOSSA, v_empresa,
            v_almox, v_linha, NEW.ID_PARAMETRO_LOTE, NEW.PESO, 1,
            'Pesagem desossa ' || NEW.NUMERO || ' da ordem ' || NEW.ID_ORDEM_PRODUCAO,
            COALESCE(NEW.USUARIO, upper(session_user)))
    RETURNING ID_CONTA_CORRENTE_PRODUTO INTO v_entrada;

    IF NEW.ID_LOTE_ENTRADA IS NOT NULL THEN
        -- Two stations weighing the same box wait for each other.
        SELECT * INTO v_lote FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = NEW.ID_LOTE_ENTRADA FOR UPDATE;
        IF FOUND
           AND COALESCE(v_lote.CANCELADO, 0) = 0
           AND COALESCE(v_lote.EXPEDIDO, 0) = 0
           AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                            WHERE C.ID_LOTE_ENTRADA = NEW.ID_LOTE_ENTRADA
                              AND C.OPERACAO = 'S'
                              AND C.ID_PESAGEM_DESOSSA IS NOT NULL) THEN
            INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO
                   (DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
                    ID_LOTE_ENTRADA, ID_PESAGEM_DESOSSA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
                    ID_LINHA_PRODUCAO, ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
            VALUES (NEW.DATA_MOVIMENTO, 'S', v_lote.TIPO_MOVIMENTO, v_lote.ESPECIE_MOVIMENTO,
                    v_lote.SEQUENCIAL_PRODUTO, v_lote.ID_LOTE_ENTRADA, NEW.ID_PESAGEM_DESOSSA,
                    v_lote.NUMERO_CAIXA, v_empresa, COALESCE(v_lote.CODIGO_ALMOXARIFADO, v_almox),
                    COALESCE(v_lote.ID_LINHA_PRODUCAO, v_linha), v_lote.ID_PARAMETRO_LOTE, v_lote.PESO,
                    v_lote.QUANTIDADE, 'Consumo na pesagem desossa ' || NEW.NUMERO || ' da ordem '
                    || NEW.ID_ORDEM_PRODUCAO, COALESCE(NEW.USUARIO, upper(session_user)))
            RETURNING ID_CONTA_CORRENTE_PRODUTO INTO v_saida;
        END IF;
    END IF;

    UPDATE ORVEX_PEC.PESAGEM_DESOSSA
       SET SQ_CONTA_CORRENTE_ENTRADA = v_entrada,
           SQ_CONTA_CORRENTE_SAIDA = v_saida
     WHERE ID_PESAGEM_DESOSSA = NEW.ID_PESAGEM_DESOSSA;
    RETURN NULL;
END
$$;

CREATE TRIGGER PESAGEM_DESOSSA_AI
    AFTER INSERT ON ORVEX_PEC.PESAGEM_DESOSSA
    FOR EACH ROW EXECUTE FUNCTION pkg_pesagem_desossa.trg_movimentar_estoque();

-- A reversed weighing of a traceability label frees its carcass piece for a
-- new reading, unless another weighing still holds that label.
CREATE FUNCTION pkg_pesagem_desossa.trg_liberar_peca() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_peca record;
BEGIN
    IF pkg_rpl.get_replication_mode() = 1 THEN
        RETURN NULL;
    END IF;
    SELECT * INTO v_peca FROM pkg_pesagem_desossa.peca_etiqueta(OLD.ETIQUETA_RASTREABILIDADE);
    IF v_peca.id_registro_abate IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA P
                        WHERE upper(btrim(P.ETIQUETA_RASTREABILIDADE)) = upper(btrim(OLD.ETIQUETA_RASTREABILIDADE))) THEN
        PERFORM pkg_pesagem_desossa.marcar_peca_lida(v_peca.id_registro_abate, v_peca.banda,
                                                     v_peca.tipo_peca, 0);
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER PESAGEM_DESOSSA_AD
    AFTER DELETE ON ORVEX_PEC.PESAGEM_DESOSSA
    FOR EACH ROW EXECUTE FUNCTION pkg_pesagem_desossa.trg_liberar_peca();
