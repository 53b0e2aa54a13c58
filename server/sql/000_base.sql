-- Extensions, the schemas of the plant's ERP and what the stand-in adds so
-- that statements written for the plant's server run here unchanged.
CREATE EXTENSION IF NOT EXISTS orafce;
-- A second connection of the server to itself, for the few writes that must
-- outlive the caller's transaction; only the stand-in's own routines use it.
CREATE SCHEMA orvex_dblink;
CREATE EXTENSION IF NOT EXISTS dblink SCHEMA orvex_dblink;
REVOKE ALL ON SCHEMA orvex_dblink FROM PUBLIC;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA orvex_dblink FROM PUBLIC;

CREATE SCHEMA orvex;
CREATE SCHEMA orvex_pcp;
CREATE SCHEMA orvex_pec;
CREATE SCHEMA orvex_ven;
CREATE SCHEMA orvex_fis;
CREATE SCHEMA orvex_mat;
CREATE SCHEMA orvex_rh;

-- Functions of the stand-in itself: the server clock and date arithmetic.
CREATE SCHEMA orvex_compat;

-- The server's "now": wall clock plus the offset a test may set for its
-- session (SET orvex.clock_offset = '-3 hours') or database
-- (ALTER DATABASE x SET orvex.clock_offset = '1 day').
CREATE FUNCTION orvex_compat.sysdate() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
    SELECT (clock_timestamp()::timestamp
            + COALESCE(NULLIF(current_setting('orvex.clock_offset', true), ''), '0')::interval)::timestamp(0)
$$;

-- Date arithmetic in days, as the plant's server does it: date + n, date - n.
CREATE FUNCTION orvex_compat.date_plus_days(d timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT d + n * interval '1 day' $$;
CREATE FUNCTION orvex_compat.date_minus_days(d timestamp, n numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT d - n * interval '1 day' $$;
CREATE OPERATOR orvex_compat.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = orvex_compat.date_plus_days);
CREATE OPERATOR orvex_compat.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = orvex_compat.date_minus_days);

-- Days between two moments, as a number (the plant's server subtracts dates to days).
CREATE FUNCTION orvex_compat.days_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT EXTRACT(EPOCH FROM (a - b)) / 86400.0 $$;
CREATE FUNCTION orvex_compat.date_plus_days(d timestamp, n integer) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT d + n * interval '1 day' $$;
CREATE FUNCTION orvex_compat.date_minus_days(d timestamp, n integer) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT d - n * interval '1 day' $$;
CREATE OPERATOR orvex_compat.+ (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = orvex_compat.date_plus_days);
CREATE OPERATOR orvex_compat.- (LEFTARG = timestamp, RIGHTARG = integer, FUNCTION = orvex_compat.date_minus_days);

-- Text concatenation as the plant's server does it: a null operand counts as
-- empty text, so 'x' || NULL is 'x'; the result is null only when it is empty
-- (that server has no empty text). Sessions find these operators before
-- pg_catalog's, which they shadow for the same operand types; the bodies call
-- textcat directly and take each operand once, so they inline into the
-- statement whatever its search path.
CREATE FUNCTION orvex_compat.concatenar(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT NULLIF(pg_catalog.textcat(COALESCE(a, ''), COALESCE(b, '')), '')
$$;
CREATE FUNCTION orvex_compat.concatenar(a anynonarray, b text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT NULLIF(pg_catalog.textcat(COALESCE(a::text, ''), COALESCE(b, '')), '')
$$;
CREATE FUNCTION orvex_compat.concatenar(a text, b anynonarray) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT NULLIF(pg_catalog.textcat(COALESCE(a, ''), COALESCE(b::text, '')), '')
$$;
CREATE OPERATOR orvex_compat.|| (LEFTARG = text, RIGHTARG = text, FUNCTION = orvex_compat.concatenar);
CREATE OPERATOR orvex_compat.|| (LEFTARG = anynonarray, RIGHTARG = text, FUNCTION = orvex_compat.concatenar);
CREATE OPERATOR orvex_compat.|| (LEFTARG = text, RIGHTARG = anynonarray, FUNCTION = orvex_compat.concatenar);

-- Every session of the plant's users reads the server clock and date arithmetic.
GRANT USAGE ON SCHEMA orvex_compat TO PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA orvex_compat TO PUBLIC;
