-- Cluster-wide roles of the stand-in: the application role that holds the
-- rights on the ERP's objects, the demo operators and a supervisor.
-- Passwords arrive as psql variables from the cluster's secrets file.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['ORVEX_USER', 'OPERADOR1', 'OPERADOR2', 'SUPERVISOR'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN
            EXECUTE format('CREATE ROLE %I LOGIN', r);
        END IF;
    END LOOP;
END $$;

ALTER ROLE "ORVEX_USER" LOGIN PASSWORD :'role_pw';
ALTER ROLE "OPERADOR1"  LOGIN PASSWORD :'demo_pw';
ALTER ROLE "OPERADOR2"  LOGIN PASSWORD :'demo_pw';
ALTER ROLE "SUPERVISOR" LOGIN PASSWORD :'sup_pw';
GRANT "ORVEX_USER" TO "OPERADOR1", "OPERADOR2", "SUPERVISOR";

-- Names resolve as on the plant's server: the stand-in's own functions, then
-- orafce's Oracle functions ahead of PostgreSQL's.
ALTER ROLE ALL SET search_path = "$user", orvex_compat, oracle, pg_catalog, public;
