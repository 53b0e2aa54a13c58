-- Grouped-lot pallets: the boxes of one product that the station takes to
-- make up a weighed quantity are merged into one new lot of exactly that
-- weight plus, when something is left, one lot with the rest. Boxes of a
-- production programme ("OP" label) are merged as lots; boxes of a reception
-- ("RP" label) as reception items, whose lots the database makes itself.
--
-- The consumed boxes go, their stock movements stay: each consumed box gets
-- an exit ('S') of its weight and each new lot an entry ('E') of its weight,
-- both dated at the merge, so the product's balance (E - S) is the same
-- before and after, at any date.

-- ====================================================== shared checks

-- The lots of a merge, locked and checked, newest first. The list is lot ids
-- separated by commas, digits only (a repeated id counts once). Every lot must
-- exist, be of one product, still be in stock (neither cancelled nor shipped)
-- and not be weighed yet; their weight must cover the new lot's. Any of these
-- failing raises before anything is written.
CREATE FUNCTION pkg_lote_entrada.lotes_agrupamento(p_lotes text, p_novo_peso numeric)
RETURNS SETOF ORVEX_PCP.LOTE_ENTRADA
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_ids      numeric[];
    v_id       numeric;
    v_lote     ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_produto  numeric;
    v_total    numeric := 0;
BEGIN
    IF p_lotes IS NULL OR p_lotes !~ '^[0-9]+(,[0-9]+)*$' THEN
        PERFORM pkg_erro.raise_application_error(20161,
            'Lista de lotes inválida para o agrupamento: "' || left(COALESCE(p_lotes, ''), 60) || '"!');
    END IF;
    IF p_novo_peso IS NULL OR round(p_novo_peso, 3) <= 0 THEN
        PERFORM pkg_erro.raise_application_error(20162,
            'O peso do novo lote deve ser maior que zero!');
    END IF;
    v_ids := ARRAY(SELECT DISTINCT x::numeric FROM unnest(string_to_array(p_lotes, ',')) AS x ORDER BY 1);

    -- Locked in id order, so two stations taking the same boxes wait for
    -- each other instead of deadlocking.
    PERFORM 1 FROM ORVEX_PCP.LOTE_ENTRADA L
     WHERE L.ID_LOTE_ENTRADA = ANY (v_ids)
     ORDER BY L.ID_LOTE_ENTRADA
       FOR UPDATE;

    FOREACH v_id IN ARRAY v_ids LOOP
        SELECT * INTO v_lote FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = v_id;
        IF NOT FOUND THEN
            PERFORM pkg_erro.raise_application_error(20163,
                'Lote ' || v_id || ' não encontrado para o agrupamento!');
        END IF;
        IF v_lote.CANCELADO = 1 THEN
            PERFORM pkg_erro.raise_application_error(20164,
                'A caixa ' || v_lote.NUMERO_CAIXA || ' (lote ' || v_id || ') foi cancelada!');
        END IF;
        IF v_lote.EXPEDIDO = 1 THEN
            PERFORM pkg_erro.raise_application_error(20164,
                'A caixa ' || v_lote.NUMERO_CAIXA || ' (lote ' || v_id || ') foi expedida!');
        END IF;
        IF EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA D WHERE D.ID_LOTE_ENTRADA = v_id) THEN
            PERFORM pkg_erro.raise_application_error(20164,
                'A caixa ' || v_lote.NUMERO_CAIXA || ' (lote ' || v_id || ') já foi pesada na desossa!');
        END IF;
        IF v_produto IS NOT NULL AND v_lote.SEQUENCIAL_PRODUTO <> v_produto THEN
            PERFORM pkg_erro.raise_application_error(20165,
                'A caixa ' || v_lote.NUMERO_CAIXA || ' (lote ' || v_id
                || ') é de outro produto e não pode ser agrupada!');
        END IF;
        v_produto := v_lote.SEQUENCIAL_PRODUTO;
        v_total := v_total + v_lote.PESO;
    END LOOP;

    IF v_total < round(p_novo_peso, 3) THEN
        PERFORM pkg_erro.raise_application_error(20166,
            'O peso das caixas (' || to_char(v_total, 'FM999999990.000')
            || ') é menor do que o peso informado (' || to_char(round(p_novo_peso, 3), 'FM999999990.000') || ')!');
    END IF;

    RETURN QUERY
        SELECT * FROM ORVEX_PCP.LOTE_ENTRADA L
         WHERE L.ID_LOTE_ENTRADA = ANY (v_ids)
         ORDER BY L.ID_LOTE_ENTRADA DESC;
END
$$;

-- Entry movement of a lot that a merge used as template: the lot's latest
-- entry; null fields when it has none.
CREATE FUNCTION pkg_lote_entrada.movimento_modelo(p_id_lote_entrada numeric)
RETURNS ORVEX_VEN.CONTA_CORRENTE_PRODUTO
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT C.*
      FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
     WHERE C.ID_LOTE_ENTRADA = p_id_lote_entrada
       AND C.OPERACAO = 'E'
     ORDER BY C.ID_CONTA_CORRENTE_PRODUTO DESC
     LIMIT 1
$$;

-- Exit of a consumed box at a merge (no template movement: nothing moves).
CREATE FUNCTION pkg_lote_entrada.baixar_lote_agrupado(p_modelo ORVEX_VEN.CONTA_CORRENTE_PRODUTO,
                                                      p_lote ORVEX_PCP.LOTE_ENTRADA,
                                                      p_agora timestamp)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    IF p_modelo.ID_CONTA_CORRENTE_PRODUTO IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO
           (DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
            ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
            ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO, DATA_CRIACAO)
    VALUES (p_agora, 'S', p_modelo.TIPO_MOVIMENTO, p_modelo.ESPECIE_MOVIMENTO, p_lote.SEQUENCIAL_PRODUTO,
            p_lote.ID_LOTE_ENTRADA, p_lote.NUMERO_CAIXA, p_modelo.CODIGO_EMPRESA,
            COALESCE(p_lote.CODIGO_ALMOXARIFADO, p_modelo.CODIGO_ALMOXARIFADO),
            COALESCE(p_lote.ID_LINHA_PRODUCAO, p_modelo.ID_LINHA_PRODUCAO), p_lote.ID_PARAMETRO_LOTE,
            p_lote.PESO, p_lote.QUANTIDADE, 'Agrupamento da caixa ' || p_lote.NUMERO_CAIXA,
            upper(session_user), p_agora);
END
$$;

-- Entry of a new lot of a merge: a copy of the template movement with the
-- new lot's weight, one piece, its box number as history (no template
-- movement: nothing moves).
CREATE FUNCTION pkg_lote_entrada.entrar_lote_agrupado(p_modelo ORVEX_VEN.CONTA_CORRENTE_PRODUTO,
                                                      p_id_lote_entrada numeric,
                                                      p_numero_caixa varchar,
                                                      p_peso numeric,
                                                      p_agora timestamp)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_mov ORVEX_VEN.CONTA_CORRENTE_PRODUTO := p_modelo;
BEGIN
    IF p_modelo.ID_CONTA_CORRENTE_PRODUTO IS NULL THEN
        RETURN;
    END IF;
    v_mov.ID_CONTA_CORRENTE_PRODUTO := nextval('orvex_ven.sq_conta_corrente_produto');
    v_mov.DATA_MOVIMENTO := p_agora;
    v_mov.ID_LOTE_ENTRADA := p_id_lote_entrada;
    v_mov.ID_PESAGEM_DESOSSA := NULL;
    v_mov.NUMERO_CAIXA := p_numero_caixa;
    v_mov.QUANTIDADE := p_peso;
    v_mov.QUANTIDADE_SECUNDARIA := 1;
    v_mov.HISTORICO := p_numero_caixa;
    v_mov.USUARIO := upper(session_user);
    v_mov.DATA_CRIACAO := p_agora;
    INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO VALUES (v_mov.*);
END
$$;

-- ========================================================== lot block ("OP")

-- Merges the production boxes p_lotes (lot ids, "301,302,303") into lot
-- p_id_novo of p_novo_peso kg and, when they weigh more, a second lot of the
-- rest (next id of SQ_LOTE_ENTRADA). The new lots copy the newest consumed
-- lot, with new box numbers of its line; an automatic output weighing of the
-- consumed lots is linked to each new lot.
CREATE FUNCTION pkg_lote_entrada.agrupar_lotes_pallet(p_lotes text, p_id_novo numeric, p_novo_peso numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_agora      timestamp(0) := sysdate();
    v_lote       ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_modelo     ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_mov        ORVEX_VEN.CONTA_CORRENTE_PRODUTO;
    v_ids        numeric[] := '{}';
    v_total      numeric := 0;
    v_saida_auto numeric;
    v_restante   numeric;
    v_peso       numeric;
    v_id         numeric;
BEGIN
    IF p_id_novo IS NULL THEN
        PERFORM pkg_erro.raise_application_error(20167, 'Id do novo lote não informado para o agrupamento!');
    END IF;
    FOR v_lote IN SELECT * FROM pkg_lote_entrada.lotes_agrupamento(p_lotes, p_novo_peso) LOOP
        IF v_modelo.ID_LOTE_ENTRADA IS NULL THEN
            v_modelo := v_lote;
            v_mov := pkg_lote_entrada.movimento_modelo(v_lote.ID_LOTE_ENTRADA);
        END IF;
        v_ids := v_ids || v_lote.ID_LOTE_ENTRADA;
        v_total := v_total + v_lote.PESO;
        PERFORM pkg_lote_entrada.baixar_lote_agrupado(v_mov, v_lote, v_agora);
    END LOOP;

    SELECT S.ID_PESAGEM_DESOSSA INTO v_saida_auto
      FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO S
     WHERE S.ID_LOTE_ENTRADA = ANY (v_ids)
     ORDER BY S.ID_PESAGEM_DESOSSA_SAIDA_AUTO
     LIMIT 1;
    DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO WHERE ID_LOTE_ENTRADA = ANY (v_ids);
    DELETE FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = ANY (v_ids);

    v_restante := v_total;
    v_id := p_id_novo;
    v_peso := round(p_novo_peso, 3);
    WHILE v_restante > 0 LOOP
        v_lote := v_modelo;
        v_lote.ID_LOTE_ENTRADA := v_id;
        v_lote.NUMERO_CAIXA := pkg_lote_entrada.gera_numero_caixa(v_modelo.ID_LINHA_PRODUCAO);
        v_lote.PESO := v_peso;
        v_lote.QUANTIDADE := 1;
        v_lote.USUARIO_CRIACAO := upper(session_user);
        INSERT INTO ORVEX_PCP.LOTE_ENTRADA VALUES (v_lote.*);
        IF v_saida_auto IS NOT NULL THEN
            INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO
                   (ID_PESAGEM_DESOSSA_SAIDA_AUTO, ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA, DATA_CRIACAO)
            VALUES (nextval('orvex_pec.sq_pesagem_desossa_saida_auto'), v_saida_auto, v_id, v_agora);
        END IF;
        PERFORM pkg_lote_entrada.entrar_lote_agrupado(v_mov, v_id, v_lote.NUMERO_CAIXA, v_peso, v_agora);

        v_restante := v_restante - v_peso;
        v_peso := v_restante;
        IF v_restante > 0 THEN
            v_id := nextval('orvex_pcp.sq_lote_entrada');
        END IF;
    END LOOP;
END
$$;

-- ================================================ reception-item block ("RP")

-- Merges the received boxes p_lotes (lot ids) into reception item p_id_novo
-- of p_novo_peso kg and, when they weigh more, a second item of the rest
-- (next id of SQ_ITEM_RECEPCAO_PRODUTO), in the reception of the newest
-- consumed box, with new box numbers of the reception's company. A consumed
-- box of an export reception ('X') tied to a sales order item is freed from
-- it and the item's totals recomputed. The database makes each new item's
-- lot (trigger of ITEM_RECEPCAO_PRODUTO); the consumed items take theirs away.
CREATE FUNCTION pkg_item_recepcao_produto.agrupar_itens_recepcao(p_lotes text, p_id_novo numeric, p_novo_peso numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_agora      timestamp(0) := sysdate();
    v_lote       ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_item       ORVEX_VEN.ITEM_RECEPCAO_PRODUTO%ROWTYPE;
    v_modelo     ORVEX_VEN.ITEM_RECEPCAO_PRODUTO%ROWTYPE;
    v_lote_modelo ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_mov        ORVEX_VEN.CONTA_CORRENTE_PRODUTO;
    v_tipo       varchar;
    v_empresa    numeric;
    v_pedido     numeric;
    v_ids        numeric[] := '{}';
    v_itens      numeric[] := '{}';
    v_total      numeric := 0;
    v_saida_auto numeric;
    v_restante   numeric;
    v_peso       numeric;
    v_id         numeric;
    v_novo_lote  numeric;
    v_caixa      varchar;
BEGIN
    IF p_id_novo IS NULL THEN
        PERFORM pkg_erro.raise_application_error(20322, 'Id do novo item da recepção não informado para o agrupamento!');
    END IF;
    FOR v_lote IN SELECT * FROM pkg_lote_entrada.lotes_agrupamento(p_lotes, p_novo_peso) LOOP
        SELECT * INTO v_item FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO
         WHERE ID_ITEM_RECEPCAO_PRODUTO = v_lote.ID_ITEM_RECEPCAO_PRODUTO
           FOR UPDATE;
        IF NOT FOUND THEN
            PERFORM pkg_erro.raise_application_error(20321,
                'A caixa ' || v_lote.NUMERO_CAIXA || ' (lote ' || v_lote.ID_LOTE_ENTRADA
                || ') não pertence a uma recepção!');
        END IF;
        IF v_modelo.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN
            v_modelo := v_item;
            v_lote_modelo := v_lote;
            v_mov := pkg_lote_entrada.movimento_modelo(v_lote.ID_LOTE_ENTRADA);
        END IF;
        v_ids := v_ids || v_lote.ID_LOTE_ENTRADA;
        v_itens := v_itens || v_item.ID_ITEM_RECEPCAO_PRODUTO;
        v_total := v_total + v_lote.PESO;
        PERFORM pkg_lote_entrada.baixar_lote_agrupado(v_mov, v_lote, v_agora);

        SELECT R.TIPO_RECEPCAO INTO v_tipo FROM ORVEX_VEN.RECEPCAO_PRODUTO R
         WHERE R.ID_RECEPCAO_PRODUTO = v_item.ID_RECEPCAO_PRODUTO;
        IF v_tipo = 'X' THEN
            FOR v_pedido IN
                DELETE FROM ORVEX_VEN.ITEM_PEDIDO_LOTE P
                 WHERE P.ID_ITEM_RECEPCAO_PRODUTO = v_item.ID_ITEM_RECEPCAO_PRODUTO
                    OR P.ID_ITEM_PEDIDO_LOTE = v_lote.ID_ITEM_PEDIDO_LOTE
                RETURNING P.ID_ITEM_PEDIDO
            LOOP
                PERFORM pkg_item_pedido_lote.atualiza_item_pedido(v_pedido);
            END LOOP;
        END IF;
    END LOOP;

    SELECT S.ID_PESAGEM_DESOSSA INTO v_saida_auto
      FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO S
     WHERE S.ID_LOTE_ENTRADA = ANY (v_ids)
     ORDER BY S.ID_PESAGEM_DESOSSA_SAIDA_AUTO
     LIMIT 1;
    DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO WHERE ID_LOTE_ENTRADA = ANY (v_ids);
    -- The item's lot goes with it.
    DELETE FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO = ANY (v_itens);

    SELECT R.CODIGO_EMPRESA INTO v_empresa FROM ORVEX_VEN.RECEPCAO_PRODUTO R
     WHERE R.ID_RECEPCAO_PRODUTO = v_modelo.ID_RECEPCAO_PRODUTO;
    v_restante := v_total;
    v_id := p_id_novo;
    v_peso := round(p_novo_peso, 3);
    WHILE v_restante > 0 LOOP
        v_item := v_modelo;
        v_item.ID_ITEM_RECEPCAO_PRODUTO := v_id;
        v_item.NUMERO_CAIXA := pkg_item_recepcao_produto.gera_numero_caixa(v_empresa);
        v_item.PESO := v_peso;
        v_item.QUANTIDADE := 1;
        v_item.USUARIO := upper(session_user);
        INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO VALUES (v_item.*);

        -- The item's lot keeps the stock place, lot parameter, movement
        -- kind and traced origin of the boxes it replaces.
        UPDATE ORVEX_PCP.LOTE_ENTRADA L
           SET ID_PARAMETRO_LOTE = COALESCE(v_lote_modelo.ID_PARAMETRO_LOTE, L.ID_PARAMETRO_LOTE),
               ID_LINHA_PRODUCAO = COALESCE(v_lote_modelo.ID_LINHA_PRODUCAO, L.ID_LINHA_PRODUCAO),
               CODIGO_ALMOXARIFADO = COALESCE(v_lote_modelo.CODIGO_ALMOXARIFADO, L.CODIGO_ALMOXARIFADO),
               ID_ENDERECO_ALMOXARIFADO = COALESCE(v_lote_modelo.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO),
               TIPO_MOVIMENTO = COALESCE(v_lote_modelo.TIPO_MOVIMENTO, L.TIPO_MOVIMENTO),
               ESPECIE_MOVIMENTO = COALESCE(v_lote_modelo.ESPECIE_MOVIMENTO, L.ESPECIE_MOVIMENTO),
               ID_RASTREIO_ORIGEM = COALESCE(v_lote_modelo.ID_RASTREIO_ORIGEM, L.ID_RASTREIO_ORIGEM)
         WHERE L.ID_ITEM_RECEPCAO_PRODUTO = v_id
        RETURNING L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA INTO v_novo_lote, v_caixa;
        IF v_novo_lote IS NULL THEN
            PERFORM pkg_erro.raise_application_error(20323,
                'O lote do item ' || v_id || ' da recepção não foi gerado!');
        END IF;
        IF v_saida_auto IS NOT NULL THEN
            INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO
                   (ID_PESAGEM_DESOSSA_SAIDA_AUTO, ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA, DATA_CRIACAO)
            VALUES (nextval('orvex_pec.sq_pesagem_desossa_saida_auto'), v_saida_auto, v_novo_lote, v_agora);
        END IF;
        PERFORM pkg_lote_entrada.entrar_lote_agrupado(v_mov, v_novo_lote, v_caixa, v_peso, v_agora);

        v_restante := v_restante - v_peso;
        v_peso := v_restante;
        IF v_restante > 0 THEN
            v_id := nextval('orvex_ven.sq_item_recepcao_produto');
        END IF;
    END LOOP;
END
$$;

-- ==================================================================== grants

GRANT EXECUTE ON FUNCTION pkg_lote_entrada.lotes_agrupamento(text, numeric),
                          pkg_lote_entrada.movimento_modelo(numeric),
                          pkg_lote_entrada.baixar_lote_agrupado(ORVEX_VEN.CONTA_CORRENTE_PRODUTO,
                                                                ORVEX_PCP.LOTE_ENTRADA, timestamp),
                          pkg_lote_entrada.entrar_lote_agrupado(ORVEX_VEN.CONTA_CORRENTE_PRODUTO, numeric,
                                                                varchar, numeric, timestamp),
                          pkg_lote_entrada.agrupar_lotes_pallet(text, numeric, numeric),
                          pkg_item_recepcao_produto.agrupar_itens_recepcao(text, numeric, numeric)
      TO "ORVEX_USER";
