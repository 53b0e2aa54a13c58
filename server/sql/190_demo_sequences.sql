-- Demo plant: every sequence of the plant's schemas is moved past the ids
-- the demo rows took, so that new rows never collide with them. A sequence
-- serves the columns whose default draws from it, and the key column of the
-- table it is named after (SQ_X serves table X).
DO $$
DECLARE
    s      record;
    c      record;
    v_max  numeric;
    v_last numeric;
BEGIN
    FOR s IN
        SELECT n.nspname AS esquema, q.relname AS sequencia, q.oid
          FROM pg_class q
          JOIN pg_namespace n ON n.oid = q.relnamespace
         WHERE q.relkind = 'S' AND n.nspname LIKE 'orvex%'
    LOOP
        v_max := NULL;
        FOR c IN
            -- columns defaulting to the sequence
            SELECT tn.nspname AS esquema, t.relname AS tabela, a.attname AS coluna
              FROM pg_attrdef d
              JOIN pg_class t ON t.oid = d.adrelid
              JOIN pg_namespace tn ON tn.oid = t.relnamespace
              JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum
              JOIN pg_depend dp ON dp.objid = d.oid AND dp.refobjid = s.oid
            UNION
            -- single-column numeric primary key of the table named after it
            SELECT tn.nspname, t.relname, a.attname
              FROM pg_class t
              JOIN pg_namespace tn ON tn.oid = t.relnamespace
              JOIN pg_constraint k ON k.conrelid = t.oid AND k.contype = 'p' AND array_length(k.conkey, 1) = 1
              JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.conkey[1]
             WHERE tn.nspname = s.esquema
               AND upper(t.relname) = substr(upper(s.sequencia), 4)
               AND upper(s.sequencia) LIKE 'SQ\_%'
               AND format_type(a.atttypid, a.atttypmod) LIKE 'numeric%'
        LOOP
            EXECUTE format('SELECT max(%I) FROM %I.%I', c.coluna, c.esquema, c.tabela) INTO v_last;
            v_max := greatest(v_max, v_last);
        END LOOP;
        IF v_max IS NOT NULL THEN
            EXECUTE format('SELECT last_value FROM %I.%I', s.esquema, s.sequencia) INTO v_last;
            IF v_max >= v_last THEN
                PERFORM setval(s.oid::regclass, v_max::bigint);
            END IF;
        END IF;
    END LOOP;
END $$;
