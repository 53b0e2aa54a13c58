-- Server routines of slaughter and deboning (ORVEX_PEC): the deboning weighing
-- package and the disqualification of slaughter lots.

CREATE SCHEMA pkg_pesagem_desossa;

-- ======================================================= PKG_PESAGEM_DESOSSA

-- Sets (1) or clears (0) the "label already read" flag of one piece of a
-- carcass side: side 1 (A) or 2 (B), piece 1 to 3 -> A1 .. B3. Other
-- sides or pieces change nothing.
CREATE FUNCTION pkg_pesagem_desossa.marcar_peca_lida(p_id_registro_abate numeric, p_banda numeric,
                                                     p_tipo_peca numeric, p_lida numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_campo text;
BEGIN
    IF p_banda NOT IN (1, 2) OR p_tipo_peca NOT IN (1, 2, 3) OR p_lida NOT IN (0, 1) THEN
        RETURN;
    END IF;
    v_campo := CASE p_banda WHEN 1 THEN 'A' ELSE 'B' END || p_tipo_peca::int;
    UPDATE ORVEX_PEC.REGISTRO_ABATE
       SET A1 = CASE WHEN v_campo = 'A1' THEN p_lida ELSE A1 END,
           A2 = CASE WHEN v_campo = 'A2' THEN p_lida ELSE A2 END,
           A3 = CASE WHEN v_campo = 'A3' THEN p_lida ELSE A3 END,
           B1 = CASE WHEN v_campo = 'B1' THEN p_lida ELSE B1 END,
           B2 = CASE WHEN v_campo = 'B2' THEN p_lida ELSE B2 END,
           B3 = CASE WHEN v_campo = 'B3' THEN p_lida ELSE B3 END
     WHERE ID_REGISTRO_ABATE = p_id_registro_abate;
END
$$;

-- Side and piece of a traceability label "R" + 13-digit slaughter record +
-- side (1/A, 2/B) + piece (1-3); nulls for any other code.
CREATE FUNCTION pkg_pesagem_desossa.peca_etiqueta(p_etiqueta varchar,
                                                  OUT id_registro_abate numeric,
                                                  OUT banda numeric,
                                                  OUT tipo_peca numeric)
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_codigo text := upper(btrim(COALESCE(p_etiqueta, '')));
BEGIN
    IF v_codigo !~ '^R[0-9]{13}[12AB][123]$' THEN
        RETURN;
    END IF;
    id_registro_abate := substr(v_codigo, 2, 13)::numeric;
    banda := CASE substr(v_codigo, 15, 1) WHEN 'A' THEN 1 WHEN 'B' THEN 2
                                          ELSE substr(v_codigo, 15, 1)::numeric END;
    tipo_peca := substr(v_codigo, 16, 1)::numeric;
END
$$;

-- Writes the side ("capote") record of a weighing of a carcass piece: the
-- weighing's slaughter record, side, product and weight; when the weighing
-- carries the piece's traceability label, the piece is marked as read on the
-- slaughter record. A weighing without slaughter record has no side record.
-- Running it again for the same weighing rewrites its record.
CREATE FUNCTION pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_p      ORVEX_PEC.PESAGEM_DESOSSA%ROWTYPE;
    v_peca   record;
    v_banda  numeric;
BEGIN
    SELECT * INTO v_p FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = p_id_pesagem_desossa;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20201,
            'Pesagem ' || COALESCE(p_id_pesagem_desossa::text, '') || ' não encontrada!');
    END IF;
    SELECT * INTO v_peca FROM pkg_pesagem_desossa.peca_etiqueta(v_p.ETIQUETA_RASTREABILIDADE);
    IF COALESCE(v_p.ID_REGISTRO_ABATE, v_peca.id_registro_abate) IS NULL THEN
        RETURN;
    END IF;
    v_banda := COALESCE(v_p.BANDA, v_peca.banda);

    DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_PESAGEM_DESOSSA = p_id_pesagem_desossa;
    INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE
           (ID_PESAGEM_DESOSSA_CAPOTE, ID_PESAGEM_DESOSSA, ID_REGISTRO_ABATE, BANDA,
            SEQUENCIAL_PRODUTO, PESO, DATA_MOVIMENTO, USUARIO)
    VALUES (nextval('orvex_pec.sq_pesagem_desossa_capote'), v_p.ID_PESAGEM_DESOSSA,
            COALESCE(v_p.ID_REGISTRO_ABATE, v_peca.id_registro_abate), v_banda,
            v_p.SEQUENCIAL_PRODUTO, v_p.PESO, v_p.DATA_MOVIMENTO, COALESCE(v_p.USUARIO, upper(session_user)));

    IF v_peca.id_registro_abate IS NOT NULL THEN
        PERFORM pkg_pesagem_desossa.marcar_peca_lida(v_peca.id_registro_abate, v_peca.banda,
                                                     v_peca.tipo_peca, 1);
    END IF;
END
$$;

-- Records the boxes of an ordinary pallet as weighings of the programme:
-- every box still on the pallet, in stock (neither shipped nor cancelled) and
-- not yet weighed becomes one weighing (label entry) of the programme's order
-- for its product, numbered after the order's last, with the box's net weight,
-- the station's species, typing, quality, address, terminal and trolley tare;
-- its side record is written and its lot is consumed (cancelled today by the
-- connected user). A box whose product has no order in the programme refuses
-- the whole pallet.
CREATE FUNCTION pkg_pesagem_desossa.incluir_registros_pallet(p_id_pallet numeric,
                                                             p_id_tabela_pcp numeric,
                                                             p_id_tipificacao_gado numeric,
                                                             p_id_especie_gado numeric,
                                                             p_id_qualidade_carcaca numeric,
                                                             p_id_endereco numeric,
                                                             p_nome_terminal varchar,
                                                             p_tara numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_caixa     record;
    v_peca      record;
    v_ordem     numeric;
    v_numero    numeric;
    v_id        numeric;
    v_anterior  text := current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true);
BEGIN
    PERFORM 1 FROM ORVEX_PCP.PALLET WHERE ID_PALLET = p_id_pallet;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20202,
            'Pallet ' || COALESCE(p_id_pallet::text, '') || ' não encontrado!');
    END IF;

    FOR v_caixa IN
        SELECT L.*, P.CODIGO_PRODUTO
          FROM ORVEX_PCP.LOTE_ENTRADA L
          JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         WHERE L.ID_PALLET = p_id_pallet
           AND L.CANCELADO = 0
           AND L.EXPEDIDO = 0
           AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA D
                            WHERE D.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
         ORDER BY L.ID_LOTE_ENTRADA
           FOR UPDATE OF L
    LOOP
        SELECT O.ID_ORDEM_PRODUCAO INTO v_ordem
          FROM ORVEX_PCP.ORDEM_PRODUCAO O
         WHERE O.ID_TABELA_PCP = p_id_tabela_pcp
           AND O.SEQUENCIAL_PRODUTO = v_caixa.SEQUENCIAL_PRODUTO
         ORDER BY O.ID_ORDEM_PRODUCAO
         LIMIT 1;
        IF v_ordem IS NULL THEN
            PERFORM pkg_erro.raise_application_error(20203,
                'O produto ' || v_caixa.CODIGO_PRODUTO || ' da caixa ' || v_caixa.NUMERO_CAIXA
                || ' não possui Ordem de Produção na OP ' || COALESCE(p_id_tabela_pcp::text, '') || '!');
        END IF;
        -- One numbering per order: concurrent stations wait for each other.
        PERFORM 1 FROM ORVEX_PCP.ORDEM_PRODUCAO WHERE ID_ORDEM_PRODUCAO = v_ordem FOR UPDATE;
        SELECT COALESCE(MAX(D.NUMERO), 0) + 1 INTO v_numero
          FROM ORVEX_PEC.PESAGEM_DESOSSA D
         WHERE D.ID_ORDEM_PRODUCAO = v_ordem;
        SELECT * INTO v_peca FROM pkg_pesagem_desossa.peca_etiqueta(v_caixa.NUMERO_CAIXA);
        v_id := nextval('orvex_pec.sq_pesagem_desossa');

        INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA
               (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO, SEQUENCIAL_PRODUTO,
                ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, ID_PARAMETRO_LOTE,
                DATA_MOVIMENTO, USUARIO, NOME_TERMINAL, FORMA_ENTRADA, ID_LOTE_ENTRADA,
                ID_ENDERECO_ALMOXARIFADO, ID_REGISTRO_ABATE, ETIQUETA_RASTREABILIDADE, BANDA,
                TARA_GANCHEIRA, TARA_CARRETILHA, TARA_BALANCIM, TARA_GANCHEIRA_PRODUTO,
                TARA_CARRETILHA_PRODUTO)
        VALUES (v_id, v_ordem, v_numero, v_caixa.PESO, v_caixa.SEQUENCIAL_PRODUTO,
                NULLIF(p_id_especie_gado, 0), NULLIF(p_id_tipificacao_gado, 0),
                NULLIF(p_id_qualidade_carcaca, 0), v_caixa.ID_PARAMETRO_LOTE,
                sysdate(), upper(btrim(session_user)), p_nome_terminal, 'L', v_caixa.ID_LOTE_ENTRADA,
                COALESCE(NULLIF(p_id_endereco, 0), v_caixa.ID_ENDERECO_ALMOXARIFADO),
                v_peca.id_registro_abate, v_caixa.NUMERO_CAIXA, v_peca.banda,
                0, COALESCE(p_tara, 0), 0, 0, 0);
        PERFORM pkg_pesagem_desossa.inserir_registro_capote(v_id);

        -- The box is used up by the weighing.
        PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true);
        UPDATE ORVEX_PCP.LOTE_ENTRADA
           SET CANCELADO = 1,
               DATA_CANCELAMENTO = date_trunc('day', sysdate()),
               USUARIO_CANCELAMENTO = upper(btrim(session_user))
         WHERE ID_LOTE_ENTRADA = v_caixa.ID_LOTE_ENTRADA;
        PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', COALESCE(v_anterior, '0'), true);
    END LOOP;
END
$$;

-- ============================================== DESCLASSIFICA_DESTINO_ABATE

-- Name of a destination of the order's sales orders (through the order's
-- programme item, or every item of its programme when the order has none)
-- for which the slaughter lot is disqualified; null when there is none.
CREATE FUNCTION ORVEX_PEC.DESCLASSIFICA_DESTINO_ABATE(p_id_lote_abate numeric, p_id_ordem_producao numeric)
RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT D.DESCRICAO
      FROM ORVEX_PCP.ORDEM_PRODUCAO O
      JOIN ORVEX_PCP.ITEM_TABELA_PCP I
        ON (O.ID_ITEM_TABELA_PCP IS NOT NULL AND I.ID_ITEM_TABELA_PCP = O.ID_ITEM_TABELA_PCP)
        OR (O.ID_ITEM_TABELA_PCP IS NULL AND I.ID_TABELA_PCP = O.ID_TABELA_PCP)
      JOIN ORVEX_VEN.ORDEM_VENDA V ON V.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
      JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = V.ID_DESTINO_ABATE
      JOIN ORVEX_PEC.LOTE_ABATE_DESCLASSIFICACAO X
        ON X.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE AND X.ID_LOTE_ABATE = p_id_lote_abate
     WHERE O.ID_ORDEM_PRODUCAO = p_id_ordem_producao
     ORDER BY D.DESCRICAO
     LIMIT 1
$$;

-- ==================================================================== grants

GRANT USAGE ON SCHEMA pkg_pesagem_desossa TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_pesagem_desossa TO "ORVEX_USER";
GRANT EXECUTE ON FUNCTION ORVEX_PEC.DESCLASSIFICA_DESTINO_ABATE(numeric, numeric) TO "ORVEX_USER";
