-- Session and infrastructure routines of the ERP's server: national-language
-- formats, the session company and rights, error texts for people, the
-- replication bracket, company rights and the on-line accounting
-- inconsistencies. Package state lives in session settings named
-- <package>.v_<name>.

CREATE SCHEMA pkg_orvex;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_rpl;
CREATE SCHEMA pkg_inconsistencia_contabil;

-- ===================================================================== ORVEX

-- Sets the session's national-language formats: dates typed as dd/mm/yyyy,
-- dates shown as DD/MM/YYYY when no format is given.
CREATE FUNCTION ORVEX.SET_NLS_PARAMETERS() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('orafce.nls_date_format', 'DD/MM/YYYY', false);
END
$$;

-- 1 when the session's database user may work in the company: the company
-- exists and the user either has no company rows (works everywhere) or has a
-- row for this company; 0 otherwise.
CREATE FUNCTION ORVEX.PERMISSAO_EMPRESA(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM ORVEX_FIS.EMPRESA E
                          WHERE E.CODIGO_EMPRESA = p_codigo_empresa) THEN 0
        WHEN NOT EXISTS (SELECT 1 FROM ORVEX.USUARIO_EMPRESA U
                          WHERE U.USUARIO = upper(session_user::text)) THEN 1
        WHEN EXISTS (SELECT 1 FROM ORVEX.USUARIO_EMPRESA U
                      WHERE U.USUARIO = upper(session_user::text)
                        AND U.CODIGO_EMPRESA = p_codigo_empresa) THEN 1
        ELSE 0
    END::numeric
$$;

-- ================================================================= PKG_ORVEX

-- Keeps the company the session works for.
CREATE FUNCTION pkg_orvex.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM set_config('pkg_orvex.v_empresa', COALESCE(round(p_empresa)::text, ''), false);
END
$$;

-- The company the session works for; before any SET_EMPRESA, the group's
-- first company.
CREATE FUNCTION pkg_orvex.get_empresa() RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    v_empresa text := NULLIF(current_setting('pkg_orvex.v_empresa', true), '');
BEGIN
    IF v_empresa IS NOT NULL THEN
        RETURN v_empresa::numeric;
    END IF;
    RETURN (SELECT min(E.CODIGO_EMPRESA) FROM ORVEX_FIS.EMPRESA E);
END
$$;

-- 1 when the session's user may not insert records: the session setting
-- pkg_orvex.v_no_insert when set, else the user's row of USUARIO_RESTRICAO, else 0.
CREATE FUNCTION pkg_orvex.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_orvex.v_no_insert', true), '')::numeric,
                    (SELECT R.NO_INSERT FROM ORVEX.USUARIO_RESTRICAO R
                      WHERE R.USUARIO = upper(session_user::text)),
                    0)
$$;

-- 1 when the session's user may not change records (setting pkg_orvex.v_no_update,
-- else USUARIO_RESTRICAO, else 0).
CREATE FUNCTION pkg_orvex.get_no_update() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_orvex.v_no_update', true), '')::numeric,
                    (SELECT R.NO_UPDATE FROM ORVEX.USUARIO_RESTRICAO R
                      WHERE R.USUARIO = upper(session_user::text)),
                    0)
$$;

-- 1 when the session's user may not delete records (setting pkg_orvex.v_no_delete,
-- else USUARIO_RESTRICAO, else 0).
CREATE FUNCTION pkg_orvex.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_orvex.v_no_delete', true), '')::numeric,
                    (SELECT R.NO_DELETE FROM ORVEX.USUARIO_RESTRICAO R
                      WHERE R.USUARIO = upper(session_user::text)),
                    0)
$$;

-- ================================================================== PKG_ERRO

-- Raises an error of the ERP's own, as "ORA-20nnn: text"; the server's routines
-- refuse an operation through it and MENSAGEM_ERRO shows the text alone.
CREATE FUNCTION pkg_erro.raise_application_error(p_codigo numeric, p_mensagem varchar) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    RAISE EXCEPTION USING
        MESSAGE = 'ORA-' || lpad(abs(trunc(p_codigo))::text, 5, '0') || ': ' || COALESCE(p_mensagem, ''),
        ERRCODE = 'P0001';
END
$$;

-- Plant words for an object name: LOTE_ENTRADA -> Lote Entrada.
CREATE FUNCTION pkg_erro.nome_legivel(p_nome varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT initcap(replace(lower(btrim(p_nome, '" ')), '_', ' '))::varchar
$$;

-- Table, columns (in plant words) and referenced table of a constraint or
-- unique index, looked up by name (and by table or schema when known).
CREATE FUNCTION pkg_erro.dados_restricao(p_restricao varchar, p_tabela varchar, p_esquema varchar,
                                          OUT tabela varchar, OUT colunas varchar,
                                          OUT tabela_referenciada varchar)
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    SELECT C.relname::varchar,
           (SELECT string_agg(pkg_erro.nome_legivel(A.attname::varchar), ', ' ORDER BY K.ord)
              FROM unnest(CO.conkey) WITH ORDINALITY AS K(attnum, ord)
              JOIN pg_attribute A ON A.attrelid = CO.conrelid AND A.attnum = K.attnum),
           R.relname::varchar
      INTO tabela, colunas, tabela_referenciada
      FROM pg_constraint CO
      JOIN pg_class C ON C.oid = CO.conrelid
      JOIN pg_namespace N ON N.oid = CO.connamespace
      LEFT JOIN pg_class R ON R.oid = CO.confrelid
     WHERE lower(CO.conname) = lower(p_restricao)
       AND (p_tabela IS NULL OR lower(C.relname) = lower(p_tabela))
       AND (p_esquema IS NULL OR lower(N.nspname) = lower(p_esquema))
     ORDER BY N.nspname
     LIMIT 1;
    IF FOUND THEN
        RETURN;
    END IF;
    -- A unique index that is not a constraint.
    SELECT T.relname::varchar,
           (SELECT string_agg(pkg_erro.nome_legivel(A.attname::varchar), ', ' ORDER BY K.ord)
              FROM unnest(I.indkey::int2[]) WITH ORDINALITY AS K(attnum, ord)
              JOIN pg_attribute A ON A.attrelid = I.indrelid AND A.attnum = K.attnum),
           NULL
      INTO tabela, colunas, tabela_referenciada
      FROM pg_class X
      JOIN pg_index I ON I.indexrelid = X.oid
      JOIN pg_class T ON T.oid = I.indrelid
      JOIN pg_namespace N ON N.oid = X.relnamespace
     WHERE lower(X.relname) = lower(p_restricao)
       AND (p_esquema IS NULL OR lower(N.nspname) = lower(p_esquema))
     ORDER BY N.nspname
     LIMIT 1;
END
$$;

-- The readable message for an error text of the server or of the driver:
-- constraint refusals (unique, foreign key, not null, check) in PostgreSQL's
-- and Oracle's wording become a Portuguese sentence naming the table and
-- columns, or the text kept for that constraint in ORVEX.MENSAGEM_RESTRICAO;
-- the ERP's own errors (ORA-20nnn: text) become their text; anything else is
-- returned as it came.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem varchar) RETURNS varchar
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, orvex_compat AS $$
DECLARE
    m            text[];
    v_tipo       text;
    v_restricao  text;
    v_esquema    text;
    v_tabela     text;
    v_outra      text;
    v_coluna     text;
    v_chave      text[];
    v_colunas    text;
    v_valores    text;
    v_texto      text;
    d            record;
BEGIN
    IF p_mensagem IS NULL OR p_mensagem = '' THEN
        RETURN p_mensagem;
    END IF;

    -- The ERP's own errors: the text after the number, without the server's
    -- detail, context and driver lines.
    m := regexp_match(p_mensagem, 'ORA-20[0-9]{3}: (.*)$');
    IF m IS NOT NULL THEN
        v_texto := regexp_replace(m[1],
            '(\n|\r)+(([A-Z]+( [A-Z]+)?:  )|(\([0-9A-Z]{5}\))|(ORA-[0-9]{5})|(QPSQL: )).*$', '');
        RETURN rtrim(v_texto, E' \t\r\n');
    END IF;

    -- Which refusal, which constraint, which table.
    m := regexp_match(p_mensagem, 'duplicate key value violates unique constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        v_tipo := 'unica'; v_restricao := m[1];
    END IF;
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
        IF m IS NOT NULL THEN
            v_tipo := 'pai'; v_tabela := m[1]; v_restricao := m[2];
        END IF;
    END IF;
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
        IF m IS NOT NULL THEN
            v_tipo := 'filho'; v_outra := m[1]; v_restricao := m[2]; v_tabela := m[3];
        END IF;
    END IF;
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint');
        IF m IS NOT NULL THEN
            v_tipo := 'nulo'; v_coluna := m[1]; v_tabela := m[2];
        END IF;
    END IF;
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
        IF m IS NOT NULL THEN
            v_tipo := 'check'; v_tabela := m[1]; v_restricao := m[2];
        END IF;
    END IF;
    -- The same refusals in the plant server's own wording.
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'ORA-0(0001|2291|2292|2290): [^(]*\(([^.)]+)\.([^)]+)\)');
        IF m IS NOT NULL THEN
            v_tipo := CASE m[1] WHEN '0001' THEN 'unica' WHEN '2291' THEN 'pai'
                                WHEN '2292' THEN 'filho' ELSE 'check' END;
            v_esquema := m[2]; v_restricao := m[3];
        END IF;
    END IF;
    IF v_tipo IS NULL THEN
        m := regexp_match(p_mensagem, 'ORA-01400: [^(]*\("([^"]+)"\."([^"]+)"\."([^"]+)"\)');
        IF m IS NOT NULL THEN
            v_tipo := 'nulo'; v_tabela := m[2]; v_coluna := m[3];
        END IF;
    END IF;
    IF v_tipo IS NULL THEN
        RETURN p_mensagem;
    END IF;

    -- A text kept for this constraint wins.
    IF v_restricao IS NOT NULL THEN
        SELECT MR.MENSAGEM INTO v_texto
          FROM ORVEX.MENSAGEM_RESTRICAO MR
         WHERE upper(MR.NOME_RESTRICAO) = upper(v_restricao);
        IF v_texto IS NOT NULL THEN
            RETURN v_texto;
        END IF;
        d := pkg_erro.dados_restricao(v_restricao,
                                      CASE WHEN v_tipo = 'filho' THEN v_tabela
                                           WHEN v_tipo IN ('pai', 'check') THEN v_tabela END,
                                      v_esquema);
        IF v_tabela IS NULL OR v_tipo = 'filho' THEN
            v_tabela := COALESCE(d.tabela, v_tabela);
        END IF;
        IF v_outra IS NULL THEN
            v_outra := d.tabela_referenciada;
        END IF;
        v_colunas := d.colunas;
    END IF;

    -- The key and its values as the server reports them.
    -- (keys on expressions are not shown: they mean nothing to the user)
    v_chave := regexp_match(p_mensagem, 'Key \((.+?)\)=\((.*?)\) (already exists|is not present|is still referenced)');
    IF v_chave IS NOT NULL AND position('(' IN v_chave[1]) = 0 THEN
        v_valores := v_chave[2];
        IF v_colunas IS NULL OR v_tipo = 'filho' THEN
            SELECT string_agg(pkg_erro.nome_legivel(c::varchar), ', ')
              INTO v_colunas
              FROM unnest(string_to_array(v_chave[1], ', ')) AS c;
        END IF;
    END IF;

    v_tabela := pkg_erro.nome_legivel(v_tabela);
    v_outra := pkg_erro.nome_legivel(v_outra);

    v_texto := CASE v_tipo
        WHEN 'unica' THEN
            'Registro duplicado: já existe um registro' || COALESCE(' em ' || v_tabela, '')
            || COALESCE(' com o mesmo ' || v_colunas, ' com os mesmos dados')
            || COALESCE(' (' || v_valores || ')', '') || '.'
        WHEN 'pai' THEN
            'Registro não encontrado: ' || COALESCE(v_colunas, 'o valor')
            || COALESCE(' (' || v_valores || ')', '')
            || ' informado' || COALESCE(' em ' || v_tabela, '')
            || ' não existe' || COALESCE(' em ' || v_outra, ' no cadastro de origem') || '.'
        WHEN 'filho' THEN
            'Registro em uso: o registro' || COALESCE(' de ' || v_outra, '')
            || COALESCE(' (' || v_colunas || COALESCE(' ' || v_valores, '') || ')', '')
            || ' é usado em ' || COALESCE(v_tabela, 'outro cadastro')
            || ' e não pode ser excluído nem alterado.'
        WHEN 'nulo' THEN
            'Campo obrigatório: ' || pkg_erro.nome_legivel(v_coluna)
            || ' deve ser informado' || COALESCE(' em ' || v_tabela, '') || '.'
        WHEN 'check' THEN
            'Valor inválido: ' || COALESCE(v_tabela || ' não aceita o valor informado',
                                           'o valor informado não é aceito')
            || COALESCE(' em ' || v_colunas, '') || '.'
    END;
    IF v_restricao IS NOT NULL THEN
        v_texto := v_texto || E'\n' || 'Restrição: ' || upper(v_restricao);
    END IF;
    RETURN v_texto;
EXCEPTION
    -- Explaining an error must never raise another one.
    WHEN OTHERS THEN
        RETURN p_mensagem;
END
$$;

-- =================================================================== PKG_RPL

-- Opens the replication bracket of the session (changes made inside it are
-- the server's own and are not replicated again).
CREATE FUNCTION pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM set_config('pkg_rpl.v_replication_mode', '1', false);
END
$$;

-- Closes the replication bracket of the session.
CREATE FUNCTION pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM set_config('pkg_rpl.v_replication_mode', '0', false);
END
$$;

-- 1 while the session is inside the replication bracket, else 0.
CREATE FUNCTION pkg_rpl.get_replication_mode() RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, orvex_compat AS $$
    SELECT COALESCE(NULLIF(current_setting('pkg_rpl.v_replication_mode', true), ''), '0')::numeric
$$;

-- ================================================ PKG_INCONSISTENCIA_CONTABIL
-- The queue of a posting must survive the rollback of that posting, as the
-- package's session state does on the plant's server: it is written through a
-- connection of the server to itself (dblink), which commits on its own. That
-- connection logs in as the owner of these routines with the cluster's
-- password file, which the cluster keeps beside its data folder.

-- A value for a libpq connection string, quoted.
CREATE FUNCTION orvex_dblink.valor_conexao(p_valor text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog AS $$
    SELECT '''' || replace(replace(p_valor, '\', '\\'), '''', '\''') || ''''
$$;

-- Connection string of a second connection to this database over the
-- server's socket, as the current user (the routines' owner when called from
-- them), without any secret in it.
CREATE FUNCTION orvex_dblink.conexao_propria() RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog AS $$
    SELECT 'host=' || orvex_dblink.valor_conexao(btrim(split_part(current_setting('unix_socket_directories'), ',', 1)))
        || ' port=' || current_setting('port')
        || ' dbname=' || orvex_dblink.valor_conexao(current_database())
        || ' user=' || orvex_dblink.valor_conexao(current_user)
        || ' passfile=' || orvex_dblink.valor_conexao(
               regexp_replace(current_setting('data_directory'), '/+[^/]+/*$', '') || '/pgpass')
        || ' application_name=orvex_contabil'
$$;
REVOKE EXECUTE ON FUNCTION orvex_dblink.valor_conexao(text), orvex_dblink.conexao_propria() FROM PUBLIC;

-- Queues an inconsistency of the on-line posting being made; it stays with
-- the session until recorded (GRAVA_INCONSISTENCIA) or cleared
-- (ZERA_INCONSISTENCIA), also when the posting is rolled back. Company and
-- date default to the session's. Rows of sessions that are gone are dropped.
CREATE FUNCTION pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave varchar, p_especie varchar,
    p_documento varchar, p_descricao_erro varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM orvex_dblink.dblink_exec(orvex_dblink.conexao_propria(), format(
        'INSERT INTO ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE'
        ' (SESSAO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)'
        ' VALUES (%s, %L::numeric, %L::timestamp, %L, %L, %L, %L);'
        ' DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE P'
        '  WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity A WHERE A.pid = P.SESSAO)',
        pg_backend_pid(),
        COALESCE(p_codigo_empresa, pkg_orvex.get_empresa()),
        to_char(COALESCE(p_data, orvex_compat.sysdate()), 'YYYY-MM-DD HH24:MI:SS'),
        p_chave, p_especie, p_documento, p_descricao_erro));
END
$$;

-- Refuses the on-line posting: raises the accounting error that carries the
-- marker CTB_ONLINE.
CREATE FUNCTION pkg_inconsistencia_contabil.erro_contabilizacao(p_mensagem varchar) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    PERFORM pkg_erro.raise_application_error(-20900,
        'CTB_ONLINE - ' || COALESCE(p_mensagem, 'Contabilização on-line recusada'));
END
$$;

-- Records the session's queued inconsistencies as the session's rows of
-- ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO, in the order they were queued.
-- Rows left by sessions that are gone are dropped.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO I
     WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity A WHERE A.pid = I.SESSAO);
    INSERT INTO ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO_SESSAO
        (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, SESSAO)
    SELECT P.CODIGO_EMPRESA, P.DATA, P.CHAVE, P.ESPECIE, P.DOCUMENTO, P.DESCRICAO_ERRO, P.SESSAO
      FROM ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE P
     WHERE P.SESSAO = pg_backend_pid()
     ORDER BY P.ORDEM;
END
$$;

-- Forgets the session's queued inconsistencies.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, orvex_compat AS $$
BEGIN
    DELETE FROM ORVEX_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE SESSAO = pg_backend_pid();
END
$$;

-- ==================================================================== grants

-- The routines read the server clock of the stand-in's own functions.
GRANT USAGE ON SCHEMA orvex_compat TO "ORVEX_USER";
GRANT USAGE ON SCHEMA pkg_orvex, pkg_erro, pkg_rpl, pkg_inconsistencia_contabil TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA ORVEX TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_orvex TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_erro TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_rpl TO "ORVEX_USER";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA pkg_inconsistencia_contabil TO "ORVEX_USER";
