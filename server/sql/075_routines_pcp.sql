-- Server routines of production (ORVEX_PCP): one schema per package, holding
-- its functions; package variables are session settings named
-- "<package>.<variable>".

CREATE SCHEMA pkg_historico_horas_tabela_pcp;
CREATE SCHEMA pkg_linha_producao;
CREATE SCHEMA pkg_lote_entrada;
CREATE SCHEMA pkg_conta_corrente_lote;
CREATE SCHEMA pkg_quarteio;
CREATE SCHEMA pkg_regra_quarteio_automatico;
CREATE SCHEMA pkg_pallet;
CREATE SCHEMA pkg_parametro_balanca_item;

-- ======================================================= automatic quartering

CREATE SEQUENCE ORVEX_PCP.SQ_ITEM_REGRA_QUARTEIO_AUTO START WITH 1000;

-- Pieces the automatic quartering of a product makes of the rest of the
-- carcass side: piece type, product of the piece and its share of the weight
-- of the piece weighed.
CREATE TABLE ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO (
    ID_ITEM_REGRA_QUARTEIO_AUTO     numeric(15) NOT NULL DEFAULT nextval('orvex_pcp.sq_item_regra_quarteio_auto'),
    ID_REGRA_QUARTEIO_AUTOMATICO    numeric(15) NOT NULL,
    -- 1 hindquarter, 2 PA, 3 forequarter.
    TIPO_PECA                       numeric(2) NOT NULL,
    SEQUENCIAL_PRODUTO              numeric(15) NOT NULL,
    PERCENTUAL                      numeric(7,4) NOT NULL,
    CONSTRAINT ITEM_REGRA_QUARTEIO_AUTO_PK PRIMARY KEY (ID_ITEM_REGRA_QUARTEIO_AUTO),
    CONSTRAINT ITEM_REGRA_QUARTEIO_AUTO_UK UNIQUE (ID_REGRA_QUARTEIO_AUTOMATICO, TIPO_PECA),
    CONSTRAINT ITEM_REGRA_QUARTEIO_REGRA_FK FOREIGN KEY (ID_REGRA_QUARTEIO_AUTOMATICO)
        REFERENCES ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO) ON DELETE CASCADE,
    CONSTRAINT ITEM_REGRA_QUARTEIO_PRODUTO_FK FOREIGN KEY (SEQUENCIAL_PRODUTO)
        REFERENCES ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO),
    CONSTRAINT ITEM_REGRA_QUARTEIO_PECA_CK CHECK (TIPO_PECA IN (1, 2, 3)),
    CONSTRAINT ITEM_REGRA_QUARTEIO_PERC_CK CHECK (PERCENTUAL > 0 AND PERCENTUAL <= 100)
);
COMMENT ON TABLE ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO IS 'Pieces made by the automatic quartering of a product: piece type, product and share of the weight';

-- ============================================ PKG_HISTORICO_HORAS_TABELA_PCP
-- History codes: A active, E in execution, S suspended, D deactivated
-- (production finished).

-- Code of the programme's latest hours-history row; null without history.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric)
RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT H.SITUACAO
      FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP H
     WHERE H.ID_TABELA_PCP = p_id_tabela_pcp
     ORDER BY H.DATA_INICIO DESC, H.ID_HISTORICO_HORAS_TABELA_PCP DESC
     LIMIT 1
$$;

-- Situation of a programme in words: "Concluída" once concluded, "Iniciada"
-- once its production hours were ever started, "Programada" before that;
-- null for an unknown programme.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT CASE
               WHEN T.SITUACAO = 'C' OR T.DATA_ENCERRAMENTO IS NOT NULL THEN 'Concluída'
               WHEN EXISTS (SELECT 1 FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP H
                             WHERE H.ID_TABELA_PCP = T.ID_TABELA_PCP) THEN 'Iniciada'
               ELSE 'Programada'
           END::varchar
      FROM ORVEX_PCP.TABELA_PCP T
     WHERE T.ID_TABELA_PCP = p_id_tabela_pcp
$$;

-- Starts ('A'), suspends ('S') or ends ('E') the production hours of a
-- programme. The open row is closed with the reason; a new row records the
-- new state ('A', 'S' or, for the end, 'D'). Starting an active programme
-- changes nothing.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp numeric,
                                                              p_motivo_parada varchar,
                                                              p_acao varchar)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_agora  timestamp(0) := sysdate();
    v_acao   varchar := upper(btrim(COALESCE(p_acao, '')));
    v_atual  varchar;
BEGIN
    PERFORM 1 FROM ORVEX_PCP.TABELA_PCP WHERE ID_TABELA_PCP = p_id_tabela_pcp FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20101,
            'Ordem de Produção ' || COALESCE(p_id_tabela_pcp::text, '') || ' não encontrada!');
    END IF;
    IF v_acao NOT IN ('A', 'S', 'E') THEN
        PERFORM pkg_erro.raise_application_error(20102,
            'Ação "' || COALESCE(p_acao, '') || '" inválida para as horas da Ordem de Produção!');
    END IF;

    SELECT H.SITUACAO INTO v_atual
      FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP H
     WHERE H.ID_TABELA_PCP = p_id_tabela_pcp AND H.DATA_FIM IS NULL
     ORDER BY H.DATA_INICIO DESC, H.ID_HISTORICO_HORAS_TABELA_PCP DESC
     LIMIT 1;
    IF v_acao = 'A' AND v_atual IN ('A', 'E') THEN
        RETURN;
    END IF;
    IF v_acao = 'S' AND v_atual = 'S' THEN
        RETURN;
    END IF;

    UPDATE ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP
       SET DATA_FIM = v_agora,
           MOTIVO = COALESCE(MOTIVO, p_motivo_parada)
     WHERE ID_TABELA_PCP = p_id_tabela_pcp AND DATA_FIM IS NULL;

    INSERT INTO ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP
           (ID_TABELA_PCP, SITUACAO, DATA_INICIO, DATA_FIM, MOTIVO, USUARIO)
    VALUES (p_id_tabela_pcp,
            CASE v_acao WHEN 'E' THEN 'D' ELSE v_acao END,
            v_agora,
            CASE v_acao WHEN 'E' THEN v_agora END,
            p_motivo_parada,
            upper(session_user));
END
$$;

-- ======================================================== PKG_LINHA_PRODUCAO

-- 1 when the programme is shown in the current shift of the line (every
-- programme of the line is), 0 for a programme of another line or none.
CREATE FUNCTION pkg_linha_producao.visualizaopturno(p_id_tabela_pcp numeric,
                                                    p_id_linha_producao numeric,
                                                    p_tipo varchar)
RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM ORVEX_PCP.TABELA_PCP T
                              WHERE T.ID_TABELA_PCP = p_id_tabela_pcp
                                AND (p_id_linha_producao IS NULL
                                     OR T.ID_LINHA_PRODUCAO = p_id_linha_producao))
                THEN 1 ELSE 0 END::numeric
$$;

-- ========================================================== PKG_LOTE_ENTRADA
-- Package variables (session settings, reset by the caller after use):
--   pkg_lote_entrada.v_setando_expedido_cancelado  1 while a lot is being
--                                                  consumed (shipped/cancelled flags)
--   pkg_lote_entrada.v_cancelando_impressao        1 while a label print is cancelled
--   pkg_lote_entrada.v_motivo_nao_impressao        reason a label was not printed

CREATE FUNCTION pkg_lote_entrada.v_setando_expedido_cancelado() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true), ''), '0')::numeric
$$;

CREATE FUNCTION pkg_lote_entrada.v_cancelando_impressao() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), ''), '0')::numeric
$$;

CREATE FUNCTION pkg_lote_entrada.v_motivo_nao_impressao() RETURNS varchar
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT NULLIF(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), '')::varchar
$$;

-- Puts the three variables back to their initial values.
CREATE FUNCTION pkg_lote_entrada.limpar_variaveis() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
    PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);
    PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', '', false);
END
$$;

-- A box number written with a number mask of the label parameters: zeros are
-- compulsory digits, '#' optional ones; an empty mask is "00000000". A number
-- longer than the mask keeps all its digits.
CREATE FUNCTION pkg_lote_entrada.formatar_numero_caixa(p_numero numeric, p_mascara varchar)
RETURNS varchar
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_mascara varchar := COALESCE(NULLIF(btrim(p_mascara), ''), '00000000');
    v_digitos text := trunc(p_numero)::text;
BEGIN
    IF v_mascara ~ '^[0#]+$' THEN
        RETURN lpad(v_digitos, greatest(length(v_digitos), length(replace(v_mascara, '#', ''))), '0');
    END IF;
    RETURN btrim(to_char(p_numero, 'FM' || replace(v_mascara, '#', '9')));
EXCEPTION
    WHEN OTHERS THEN
        RETURN v_digitos;
END
$$;

-- Box number of the company's numbering for a new number taken from the
-- plant's box counter: the mask of PARAMETRO_NUMERO_ETIQUETA and, when the
-- company prints its factory code, the factory code in three digits.
CREATE FUNCTION pkg_lote_entrada.numero_caixa_empresa(p_codigo_empresa numeric, p_codigo_fabrica numeric)
RETURNS varchar
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_formato  varchar;
    v_imprime  numeric;
    v_numero   varchar;
BEGIN
    SELECT P.FORMATO_NUMERO_CAIXA, P.IMPRIME_EMPRESA INTO v_formato, v_imprime
      FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA P
     WHERE P.CODIGO_EMPRESA = p_codigo_empresa;
    v_numero := pkg_lote_entrada.formatar_numero_caixa(nextval('orvex_pcp.sq_numero_caixa'), v_formato);
    IF v_imprime = 1 THEN
        v_numero := v_numero || pkg_lote_entrada.formatar_numero_caixa(COALESCE(p_codigo_fabrica, 0), '000');
    END IF;
    RETURN v_numero;
END
$$;

-- Next box number of a production line: every call gives a new, higher
-- number in the numbering of the line's company, followed by the line's
-- factory code (the line id when it has none) when the company prints it.
CREATE FUNCTION pkg_lote_entrada.gera_numero_caixa(p_id_linha_producao numeric)
RETURNS varchar
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_empresa  numeric;
    v_fabrica  numeric;
BEGIN
    SELECT L.CODIGO_EMPRESA, COALESCE(L.CODIGO_FABRICA, L.ID_LINHA_PRODUCAO)
      INTO v_empresa, v_fabrica
      FROM ORVEX_PCP.LINHA_PRODUCAO L
     WHERE L.ID_LINHA_PRODUCAO = p_id_linha_producao;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20111,
            'Linha de produção ' || COALESCE(p_id_linha_producao::text, '') || ' não encontrada!');
    END IF;
    RETURN pkg_lote_entrada.numero_caixa_empresa(v_empresa, v_fabrica);
END
$$;

-- Records one stock movement of a lot in the product stock account: 'S' when
-- the lot leaves the stock, 'E' when it comes (back) in. Quantity is the
-- weight, the second quantity the pieces. The product defaults to the lot's.
CREATE FUNCTION pkg_lote_entrada.incluir_conta_corrente(
    p_data                  timestamp,
    p_especie_movimento     varchar,
    p_id_lote_entrada       numeric,
    p_peso                  numeric,
    p_sequencial_produto    numeric,
    p_tipo_movimento        numeric,
    p_numero_caixa          varchar,
    p_id_documento          numeric,
    p_id_item_documento     numeric,
    p_valor_unitario        numeric,
    p_codigo_empresa        numeric,
    p_id_parametro_lote     numeric,
    p_quantidade            numeric,
    p_id_linha_producao     numeric,
    p_codigo_almoxarifado   numeric,
    p_id_pesagem_desossa    numeric,
    p_id_endereco           numeric,
    p_operacao              varchar,
    p_historico             varchar)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_operacao  varchar := upper(btrim(COALESCE(p_operacao, '')));
    v_produto   numeric := p_sequencial_produto;
    v_caixa     varchar := p_numero_caixa;
BEGIN
    IF v_operacao NOT IN ('E', 'S') THEN
        PERFORM pkg_erro.raise_application_error(20112,
            'Operação "' || COALESCE(p_operacao, '') || '" inválida para a movimentação do lote!');
    END IF;
    IF v_produto IS NULL OR v_caixa IS NULL THEN
        SELECT COALESCE(v_produto, L.SEQUENCIAL_PRODUTO), COALESCE(v_caixa, L.NUMERO_CAIXA)
          INTO v_produto, v_caixa
          FROM ORVEX_PCP.LOTE_ENTRADA L
         WHERE L.ID_LOTE_ENTRADA = p_id_lote_entrada;
    END IF;
    IF v_produto IS NULL THEN
        PERFORM pkg_erro.raise_application_error(20113,
            'Lote ' || COALESCE(p_id_lote_entrada::text, '') || ' sem produto para a movimentação!');
    END IF;

    INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO
           (DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
            ID_LOTE_ENTRADA, ID_PESAGEM_DESOSSA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
            ID_LINHA_PRODUCAO, ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
    VALUES (COALESCE(p_data, sysdate()), v_operacao, NULLIF(p_tipo_movimento, 0), p_especie_movimento,
            v_produto, p_id_lote_entrada, NULLIF(p_id_pesagem_desossa, 0), v_caixa, p_codigo_empresa,
            NULLIF(p_codigo_almoxarifado, 0), NULLIF(p_id_linha_producao, 0), NULLIF(p_id_parametro_lote, 0),
            COALESCE(p_peso, 0), p_quantidade,
            COALESCE(p_historico, 'Lote ' || COALESCE(v_caixa, p_id_lote_entrada::text)),
            upper(session_user));
END
$$;

-- ================================================== PKG_CONTA_CORRENTE_LOTE

-- Records the stock movement ('E' entry by default, or 'S') of a whole lot
-- with the lot's own product, weight, pieces, store and line; returns the
-- movement's id.
CREATE FUNCTION pkg_conta_corrente_lote.incluir(p_id_lote_entrada numeric,
                                                p_operacao varchar DEFAULT 'E',
                                                p_data timestamp DEFAULT NULL,
                                                p_historico varchar DEFAULT NULL)
RETURNS numeric
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_lote      ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_empresa   numeric;
    v_operacao  varchar := upper(btrim(COALESCE(p_operacao, 'E')));
    v_id        numeric;
BEGIN
    SELECT * INTO v_lote FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = p_id_lote_entrada;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20121,
            'Lote ' || COALESCE(p_id_lote_entrada::text, '') || ' não encontrado!');
    END IF;
    IF v_operacao NOT IN ('E', 'S') THEN
        PERFORM pkg_erro.raise_application_error(20112,
            'Operação "' || COALESCE(p_operacao, '') || '" inválida para a movimentação do lote!');
    END IF;
    SELECT COALESCE((SELECT A.CODIGO_EMPRESA FROM ORVEX_MAT.ALMOXARIFADO A
                      WHERE A.CODIGO_ALMOXARIFADO = v_lote.CODIGO_ALMOXARIFADO),
                    (SELECT L.CODIGO_EMPRESA FROM ORVEX_PCP.LINHA_PRODUCAO L
                      WHERE L.ID_LINHA_PRODUCAO = v_lote.ID_LINHA_PRODUCAO))
      INTO v_empresa;

    INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO
           (DATA_MOVIMENTO, OPERACAO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, SEQUENCIAL_PRODUTO,
            ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,
            ID_PARAMETRO_LOTE, QUANTIDADE, QUANTIDADE_SECUNDARIA, HISTORICO, USUARIO)
    VALUES (COALESCE(p_data, sysdate()), v_operacao, v_lote.TIPO_MOVIMENTO, v_lote.ESPECIE_MOVIMENTO,
            v_lote.SEQUENCIAL_PRODUTO, v_lote.ID_LOTE_ENTRADA, v_lote.NUMERO_CAIXA, v_empresa,
            v_lote.CODIGO_ALMOXARIFADO, v_lote.ID_LINHA_PRODUCAO, v_lote.ID_PARAMETRO_LOTE,
            v_lote.PESO, v_lote.QUANTIDADE, COALESCE(p_historico, v_lote.NUMERO_CAIXA), upper(session_user))
    RETURNING ID_CONTA_CORRENTE_PRODUTO INTO v_id;
    RETURN v_id;
END
$$;

-- ============================================= PKG_REGRA_QUARTEIO_AUTOMATICO

-- 1 when the product with this code has an active automatic quartering
-- rule, else 0 (also for a code no product has).
CREATE FUNCTION pkg_regra_quarteio_automatico.produto_quarteio_automatico(p_produto numeric)
RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1
                 FROM ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO R
                 JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO
                WHERE R.ATIVO = 1
                  AND P.CODIGO_PRODUTO = p_produto)
           THEN 1 ELSE 0 END::numeric
$$;

-- ============================================================== PKG_QUARTEIO

-- Completes the quartering of a carcass side after one of its pieces was
-- quartered at the station (row p_id_quarteio): every other piece of the
-- product's rule that the side has no live quartering of yet gets its lot
-- (its share of the weighed piece, a new box number of the line, stock entry
-- movement) and its quartering row of origin 'A'. A quartering without
-- carcass or side, or of a product without rule pieces, needs nothing more.
CREATE FUNCTION pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate numeric,
                                                       p_banda numeric,
                                                       p_id_quarteio numeric,
                                                       p_sequencial_produto numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_q        ORVEX_PCP.QUARTEIO%ROWTYPE;
    v_base     ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;
    v_item     record;
    v_lote     numeric;
    v_peso     numeric;
    v_validade timestamp(0);
BEGIN
    SELECT * INTO v_q FROM ORVEX_PCP.QUARTEIO WHERE ID_QUARTEIO = p_id_quarteio;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20131,
            'Quarteio ' || COALESCE(p_id_quarteio::text, '') || ' não encontrado!');
    END IF;
    IF v_q.DATA_ESTORNO IS NOT NULL THEN
        PERFORM pkg_erro.raise_application_error(20132,
            'Quarteio ' || p_id_quarteio || ' já foi estornado!');
    END IF;
    -- The lot of the piece quartered at the station comes into stock here,
    -- once; the weighing that follows takes it out again.
    IF v_q.ID_LOTE_ENTRADA IS NOT NULL
       AND EXISTS (SELECT 1 FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA)
       AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C
                        WHERE C.ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA AND C.OPERACAO = 'E') THEN
        PERFORM pkg_conta_corrente_lote.incluir(v_q.ID_LOTE_ENTRADA, 'E', NULL,
                                                'Quarteio ' || p_id_quarteio);
    END IF;
    IF COALESCE(p_id_registro_abate, 0) = 0 OR COALESCE(p_banda, 0) NOT IN (1, 2) THEN
        RETURN;
    END IF;
    IF v_q.ID_REGISTRO_ABATE IS DISTINCT FROM p_id_registro_abate
       OR v_q.BANDA IS DISTINCT FROM p_banda THEN
        PERFORM pkg_erro.raise_application_error(20133,
            'Quarteio ' || p_id_quarteio || ' não pertence ao registro de abate '
            || p_id_registro_abate || ' banda ' || p_banda || '!');
    END IF;
    SELECT * INTO v_base FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA;

    FOR v_item IN
        SELECT I.TIPO_PECA, I.SEQUENCIAL_PRODUTO, I.PERCENTUAL, P.DIAS_VALIDADE
          FROM ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO R
          JOIN ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO I
            ON I.ID_REGRA_QUARTEIO_AUTOMATICO = R.ID_REGRA_QUARTEIO_AUTOMATICO
          JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE R.SEQUENCIAL_PRODUTO = p_sequencial_produto
           AND R.ATIVO = 1
           AND I.TIPO_PECA IS DISTINCT FROM v_q.TIPO_PECA
           AND NOT EXISTS (SELECT 1 FROM ORVEX_PCP.QUARTEIO Q
                            WHERE Q.ID_REGISTRO_ABATE = p_id_registro_abate
                              AND Q.BANDA = p_banda
                              AND Q.TIPO_PECA = I.TIPO_PECA
                              AND Q.DATA_ESTORNO IS NULL)
         ORDER BY I.TIPO_PECA
    LOOP
        IF v_q.ID_LINHA_PRODUCAO IS NULL THEN
            PERFORM pkg_erro.raise_application_error(20134,
                'Quarteio ' || p_id_quarteio || ' sem linha de produção para numerar as caixas!');
        END IF;
        v_peso := round(v_q.PESO * v_item.PERCENTUAL / 100, 3);
        v_validade := COALESCE(v_base.DATA_PRODUCAO, date_trunc('day', sysdate()))
                      + COALESCE(v_item.DIAS_VALIDADE, 0) * interval '1 day';
        v_lote := nextval('orvex_pcp.sq_lote_entrada');
        INSERT INTO ORVEX_PCP.LOTE_ENTRADA
               (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, ID_TABELA_PCP, ID_LINHA_PRODUCAO,
                CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, DATA_PRODUCAO, DATA_VALIDADE,
                DATA_IMPRESSA, DATA_ETIQUETA, PESO, QUANTIDADE, TARA_TOTAL, TARA_EMBALAGEM, TARA_CAIXA,
                TIPO_EMBALAGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, CODIGO_SIF, ORIGEM, NOME_TERMINAL,
                CANCELADO, EXPEDIDO, LIBERADO, REIMPRESSAO, PRODUCAO, REPROCESSAMENTO, QUARTEIO, DESOSSA)
        VALUES (v_lote, v_item.SEQUENCIAL_PRODUTO, pkg_lote_entrada.gera_numero_caixa(v_q.ID_LINHA_PRODUCAO),
                v_q.ID_TABELA_PCP, v_q.ID_LINHA_PRODUCAO, v_q.CODIGO_ALMOXARIFADO, v_q.ID_ENDERECO_ALMOXARIFADO,
                COALESCE(v_base.DATA_PRODUCAO, date_trunc('day', sysdate())), v_validade,
                date_trunc('day', sysdate()), sysdate(), v_peso, 1, 0, 0, 0,
                COALESCE(v_base.TIPO_EMBALAGEM, 1), v_base.TIPO_MOVIMENTO, v_base.ESPECIE_MOVIMENTO,
                v_base.CODIGO_SIF, 'QA', v_q.NOME_TERMINAL, 0, 0, 0, 0, 1, 0, 1, 0);
        INSERT INTO ORVEX_PCP.QUARTEIO
               (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA, TIPO_PECA, ID_CARCACA_PESAGEM, SEQUENCIAL_PRODUTO,
                ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_LINHA_PRODUCAO, CODIGO_ALMOXARIFADO,
                ID_ENDERECO_ALMOXARIFADO, DATA_MOVIMENTACAO, PESO, TARA, USUARIO_CRIACAO,
                FORMA_PESAGEM, ORIGEM, NOME_TERMINAL)
        VALUES (nextval('orvex_pcp.sq_quarteio'), p_id_registro_abate, p_banda, v_item.TIPO_PECA,
                v_q.ID_CARCACA_PESAGEM, v_item.SEQUENCIAL_PRODUTO, v_lote, v_q.ID_TABELA_PCP,
                v_q.ID_LINHA_PRODUCAO, v_q.CODIGO_ALMOXARIFADO, v_q.ID_ENDERECO_ALMOXARIFADO, sysdate(),
                v_peso, 0, upper(session_user), 'Q', 'A', v_q.NOME_TERMINAL);
        PERFORM pkg_conta_corrente_lote.incluir(v_lote, 'E', NULL,
                                                'Quarteio automático ' || p_id_registro_abate || '/' || p_banda);
    END LOOP;
END
$$;

-- Undoes the automatic quartering of a carcass side: its live rows of origin
-- 'A' are marked reversed and their lots, with their stock movements, are
-- removed. A piece whose lot has already been used (weighed, shipped,
-- cancelled) refuses the whole reversal. The lot of the station's own
-- quartering of the side, once the station has reversed that row and its
-- weighing, is removed with its entry too, so that reading the carcass label
-- again makes one new lot and not a second one.
CREATE FUNCTION pkg_quarteio.estornar_quarteio_automatico(p_id_registro_abate numeric,
                                                          p_banda numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_q  record;
BEGIN
    FOR v_q IN
        SELECT Q.ID_QUARTEIO, Q.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.CANCELADO, L.EXPEDIDO,
               EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA P
                        WHERE P.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA) AS PESADO
          FROM ORVEX_PCP.QUARTEIO Q
          LEFT JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
         WHERE Q.ID_REGISTRO_ABATE = p_id_registro_abate
           AND Q.BANDA = p_banda
           AND Q.ORIGEM = 'A'
           AND Q.DATA_ESTORNO IS NULL
         ORDER BY Q.ID_QUARTEIO
           FOR UPDATE OF Q
    LOOP
        IF v_q.PESADO OR COALESCE(v_q.EXPEDIDO, 0) = 1 OR COALESCE(v_q.CANCELADO, 0) = 1 THEN
            PERFORM pkg_erro.raise_application_error(20135,
                'Não é possível estornar o quarteio automático: a caixa ' || COALESCE(v_q.NUMERO_CAIXA, '')
                || ' já foi movimentada!');
        END IF;
        UPDATE ORVEX_PCP.QUARTEIO
           SET DATA_ESTORNO = sysdate(), USUARIO_ESTORNO = upper(session_user)
         WHERE ID_QUARTEIO = v_q.ID_QUARTEIO;
        IF v_q.ID_LOTE_ENTRADA IS NOT NULL THEN
            DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO
             WHERE ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA AND ID_PESAGEM_DESOSSA IS NULL;
            DELETE FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA;
        END IF;
    END LOOP;

    FOR v_q IN
        SELECT DISTINCT Q.ID_LOTE_ENTRADA
          FROM ORVEX_PCP.QUARTEIO Q
          JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
         WHERE Q.ID_REGISTRO_ABATE = p_id_registro_abate
           AND Q.BANDA = p_banda
           AND COALESCE(Q.ORIGEM, 'D') NOT IN ('H', 'A', 'P')
           AND Q.DATA_ESTORNO IS NOT NULL
           AND L.ORIGEM = 'QA'
           AND COALESCE(L.EXPEDIDO, 0) = 0
           AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA P
                            WHERE P.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA)
           AND NOT EXISTS (SELECT 1 FROM ORVEX_PCP.QUARTEIO V
                            WHERE V.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
                              AND V.DATA_ESTORNO IS NULL)
    LOOP
        DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO
         WHERE ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA AND ID_PESAGEM_DESOSSA IS NULL;
        DELETE FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = v_q.ID_LOTE_ENTRADA;
    END LOOP;
END
$$;

-- ================================================================ PKG_PALLET

-- Dismantles a pallet: its boxes leave it and the pallet is stamped with the
-- date and user. The second argument says who dismantles (1: the production
-- floor, when a box is used). A pallet already dismantled stays as it is.
CREATE FUNCTION pkg_pallet.desmontar_pallet(p_id_pallet numeric, p_origem numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_desmontagem timestamp(0);
BEGIN
    SELECT DATA_DESMONTAGEM INTO v_desmontagem
      FROM ORVEX_PCP.PALLET
     WHERE ID_PALLET = p_id_pallet
       FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20141,
            'Pallet ' || COALESCE(p_id_pallet::text, '') || ' não encontrado!');
    END IF;
    IF v_desmontagem IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE ORVEX_PCP.PALLET
       SET DATA_DESMONTAGEM = sysdate(), USUARIO_DESMONTAGEM = upper(session_user)
     WHERE ID_PALLET = p_id_pallet;
    UPDATE ORVEX_PCP.LOTE_ENTRADA SET ID_PALLET = NULL WHERE ID_PALLET = p_id_pallet;
END
$$;

-- ================================================ PKG_PARAMETRO_BALANCA_ITEM

-- Stores the serial port found for a scale of a workstation, so that the next
-- settings load opens that port. An empty port or item 0 (a workstation
-- without scale items) changes nothing.
CREATE FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(p_id_parametro_balanca_item numeric,
                                                                      p_porta varchar)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    IF COALESCE(btrim(p_porta), '') = '' OR COALESCE(p_id_parametro_balanca_item, 0) = 0 THEN
        RETURN;
    END IF;
    UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM
       SET PORTA = btrim(p_porta)
     WHERE ID_PARAMETRO_BALANCA_ITEM = p_id_parametro_balanca_item;
    IF NOT FOUND THEN
        PERFORM pkg_erro.raise_application_error(20151,
            'Balança ' || p_id_parametro_balanca_item || ' não encontrada nos parâmetros da estação!');
    END IF;
END
$$;

-- ==================================================================== grants

GRANT SELECT, INSERT, UPDATE, DELETE ON ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO TO "ORVEX_USER";
GRANT USAGE, SELECT ON ORVEX_PCP.SQ_ITEM_REGRA_QUARTEIO_AUTO TO "ORVEX_USER";
GRANT USAGE ON SCHEMA pkg_historico_horas_tabela_pcp, pkg_linha_producao, pkg_lote_entrada,
    pkg_conta_corrente_lote, pkg_quarteio, pkg_regra_quarteio_automatico, pkg_pallet,
    pkg_parametro_balanca_item TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_historico_horas_tabela_pcp TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_linha_producao TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_lote_entrada TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_conta_corrente_lote TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_quarteio TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_regra_quarteio_automatico TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_pallet TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_parametro_balanca_item TO "ORVEX_USER";
