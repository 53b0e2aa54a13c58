-- Server routines of products, receptions, sales and label layouts
-- (ORVEX_VEN).

CREATE SCHEMA pkg_item_recepcao_produto;
CREATE SCHEMA pkg_item_pedido_lote;
CREATE SCHEMA pkg_layout_exp;

-- ================================================= PKG_ITEM_RECEPCAO_PRODUTO

-- Next box number for a reception item of the company: a new number of the
-- plant's box counter (shared with production, so no two boxes share a
-- number) in the company's numbering, with the factory code of the company's
-- first line when the company prints it.
CREATE FUNCTION pkg_item_recepcao_produto.gera_numero_caixa(p_codigo_empresa numeric)
RETURNS varchar
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_fabrica numeric;
BEGIN
    PERFORM 1 FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = p_codigo_empresa;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20301,
            'Empresa ' || COALESCE(p_codigo_empresa::text, '') || ' não encontrada!');
    END IF;
    SELECT COALESCE(L.CODIGO_FABRICA, L.ID_LINHA_PRODUCAO) INTO v_fabrica
      FROM ORVEX_PCP.LINHA_PRODUCAO L
     WHERE L.CODIGO_EMPRESA = p_codigo_empresa
     ORDER BY L.ID_LINHA_PRODUCAO
     LIMIT 1;
    RETURN pkg_lote_entrada.numero_caixa_empresa(p_codigo_empresa, v_fabrica);
END
$$;

-- ====================================================== PKG_ITEM_PEDIDO_LOTE

-- Recomputes what a sales order item has been served with: the weight and
-- the pieces of the lots tied to it.
CREATE FUNCTION pkg_item_pedido_lote.atualiza_item_pedido(p_id_item_pedido numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    UPDATE ORVEX_VEN.ITEM_PEDIDO I
       SET PESO_ATENDIDO = COALESCE((SELECT SUM(L.PESO) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L
                                      WHERE L.ID_ITEM_PEDIDO = I.ID_ITEM_PEDIDO), 0),
           QUANTIDADE_ATENDIDA = COALESCE((SELECT SUM(L.QUANTIDADE) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L
                                            WHERE L.ID_ITEM_PEDIDO = I.ID_ITEM_PEDIDO), 0)
     WHERE I.ID_ITEM_PEDIDO = p_id_item_pedido;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20311,
            'Item do pedido ' || COALESCE(p_id_item_pedido::text, '') || ' não encontrado!');
    END IF;
END
$$;

-- ============================================================ PKG_LAYOUT_EXP

-- Records today (the server's date) as the day the label layout was last
-- used. An unknown layout changes nothing (printing never fails for it).
CREATE FUNCTION pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    UPDATE ORVEX_VEN.LAYOUT_EXP
       SET DATA_UTILIZACAO = date_trunc('day', sysdate())
     WHERE ID_LAYOUT_EXP = p_id_layout_exp
       AND DATA_UTILIZACAO IS DISTINCT FROM date_trunc('day', sysdate());
END
$$;

-- ======================================================== PESO_BRUTO_PRODUTO

-- Gross weight of a product: the net weight given plus its packaging, the
-- individual packaging per piece and the collective one per box. With a net
-- weight of 0 it is the packaging tare. Null for an unknown product.
CREATE FUNCTION ORVEX_VEN.PESO_BRUTO_PRODUTO(p_sequencial_produto numeric,
                                             p_peso_liquido numeric,
                                             p_qtd_pc numeric,
                                             p_qtd_cx numeric)
RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT round(COALESCE(p_peso_liquido, 0)
                 + COALESCE(P.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(p_qtd_pc, 0)
                 + COALESCE(P.EMBALAGEM_COLETIVA, 0) * COALESCE(p_qtd_cx, 0), 3)
      FROM ORVEX_VEN.PRODUTO P
     WHERE P.SEQUENCIAL_PRODUTO = p_sequencial_produto
$$;

-- ==================================================================== grants

GRANT USAGE ON SCHEMA pkg_item_recepcao_produto, pkg_item_pedido_lote, pkg_layout_exp TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_item_recepcao_produto TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_item_pedido_lote TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_layout_exp TO "ORVEX_USER";
GRANT EXECUTE ON FUNCTION ORVEX_VEN.PESO_BRUTO_PRODUTO(numeric, numeric, numeric, numeric) TO "ORVEX_USER";
