# The private PostgreSQL cluster that stands in for the plant's server.
# Sourced by ./run; every function works on the cluster of this checkout.
#
# Data folder and socket live under the system's temporary folder, named after
# the checkout's path, so that the server's unprivileged account can reach them
# wherever the checkout sits. Secrets (admin, application role and demo user
# passwords) are generated once per cluster into files readable only by their
# owner; environment variables of the same name override them at creation.

PG_BIN="${ORVEX_PG_BIN:-/usr/lib/postgresql/15/bin}"
ORVEX_CLUSTER_DIR="${ORVEX_PG_DIR:-${TMPDIR:-/tmp}/orvex-pg-$(printf '%s' "$ROOT" | sha1sum | cut -c1-12)}"
ORVEX_PG_DATA="$ORVEX_CLUSTER_DIR/data"
ORVEX_PG_SOCKET="$ORVEX_CLUSTER_DIR/sock"
ORVEX_PG_LOG="$ORVEX_CLUSTER_DIR/server.log"
ORVEX_SECRETS="$ORVEX_CLUSTER_DIR/secrets.env"
ORVEX_PGPASS="$ORVEX_CLUSTER_DIR/pgpass"
ORVEX_ADMIN_USER="orvex_admin"
ORVEX_ADMIN_DB="postgres"
ORVEX_TEMPLATE_DB="orvex_template"
ORVEX_DEMO_DB="orvex_demo"
ORVEX_SQL_DIR="$ROOT/server/sql"

# The server refuses to run as root: as root it runs as the postgres account.
if [ "$(id -u)" -eq 0 ]; then
    ORVEX_PG_OWNER="${ORVEX_PG_OWNER:-postgres}"
else
    ORVEX_PG_OWNER="$(id -un)"
fi

as_owner() {
    if [ "$(id -un)" = "$ORVEX_PG_OWNER" ]; then
        "$@"
    else
        runuser -u "$ORVEX_PG_OWNER" -- "$@"
    fi
}

new_secret() { head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-24; }

cluster_load_secrets() {
    [ -f "$ORVEX_SECRETS" ] || return 0
    # shellcheck disable=SC1090
    source "$ORVEX_SECRETS"
    export ORVEX_PG_ADMIN_PASSWORD ORVEX_ROLE_PASSWORD ORVEX_DEMO_PASSWORD ORVEX_SUPERVISOR_PASSWORD
}

cluster_write_secrets() {
    umask 077
    {
        echo "ORVEX_PG_ADMIN_PASSWORD='${ORVEX_PG_ADMIN_PASSWORD:-$(new_secret)}'"
        echo "ORVEX_ROLE_PASSWORD='${ORVEX_ROLE_PASSWORD:-$(new_secret)}'"
        echo "ORVEX_DEMO_PASSWORD='${ORVEX_DEMO_PASSWORD:-$(new_secret)}'"
        echo "ORVEX_SUPERVISOR_PASSWORD='${ORVEX_SUPERVISOR_PASSWORD:-$(new_secret)}'"
    } > "$ORVEX_SECRETS"
    cluster_load_secrets
    echo "*:*:*:$ORVEX_ADMIN_USER:$ORVEX_PG_ADMIN_PASSWORD" > "$ORVEX_PGPASS"
    chmod 600 "$ORVEX_SECRETS" "$ORVEX_PGPASS"
}

cluster_running() {
    [ -f "$ORVEX_PG_DATA/PG_VERSION" ] && as_owner "$PG_BIN/pg_ctl" -D "$ORVEX_PG_DATA" status >/dev/null 2>&1
}

cluster_init() {
    say "creating the stand-in cluster in $ORVEX_CLUSTER_DIR"
    rm -rf "$ORVEX_CLUSTER_DIR"
    mkdir -p "$ORVEX_CLUSTER_DIR" "$ORVEX_PG_SOCKET"
    cluster_write_secrets
    local pwfile="$ORVEX_CLUSTER_DIR/.pw"
    (umask 077; echo "$ORVEX_PG_ADMIN_PASSWORD" > "$pwfile")
    chown -R "$ORVEX_PG_OWNER" "$ORVEX_CLUSTER_DIR"
    chown "$(id -u)" "$ORVEX_SECRETS" "$ORVEX_PGPASS"
    chmod 711 "$ORVEX_CLUSTER_DIR"
    chmod 700 "$ORVEX_PG_SOCKET"
    as_owner "$PG_BIN/initdb" -D "$ORVEX_PG_DATA" -U "$ORVEX_ADMIN_USER" --pwfile="$pwfile" \
        -A scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$ORVEX_CLUSTER_DIR/initdb.log" 2>&1 \
        || { rm -f "$pwfile"; fail "initdb failed, see $ORVEX_CLUSTER_DIR/initdb.log"; }
    rm -f "$pwfile"
    as_owner tee -a "$ORVEX_PG_DATA/postgresql.conf" >/dev/null <<EOF

# stand-in settings: Unix socket only, fast and not crash-safe (test data only)
listen_addresses = ''
unix_socket_directories = '$ORVEX_PG_SOCKET'
unix_socket_permissions = 0777
max_connections = 200
shared_buffers = 256MB
fsync = off
synchronous_commit = off
full_page_writes = off
wal_level = minimal
max_wal_senders = 0
checkpoint_timeout = 30min
shared_preload_libraries = ''
log_min_messages = warning
log_statement = none
EOF
}

cluster_start() {
    if [ ! -f "$ORVEX_PG_DATA/PG_VERSION" ] || [ ! -f "$ORVEX_SECRETS" ]; then
        cluster_init
    fi
    cluster_load_secrets
    export PGPASSFILE="$ORVEX_PGPASS"
    # The server reads the password file too, for its connections to itself.
    if [ "$(id -u)" -eq 0 ]; then chown "$ORVEX_PG_OWNER" "$ORVEX_PGPASS"; fi
    if cluster_running; then
        return 0
    fi
    # A run that was killed may leave a lock file behind; the server is gone.
    if [ -f "$ORVEX_PG_DATA/postmaster.pid" ]; then
        local pid
        pid="$(head -1 "$ORVEX_PG_DATA/postmaster.pid" 2>/dev/null || true)"
        if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
            say "removing the lock file of a server that is no longer running"
            rm -f "$ORVEX_PG_DATA/postmaster.pid" "$ORVEX_PG_SOCKET"/.s.PGSQL.*
        fi
    fi
    as_owner "$PG_BIN/pg_ctl" -D "$ORVEX_PG_DATA" -l "$ORVEX_PG_LOG" -w -t 60 start >/dev/null \
        || fail "the stand-in server did not start; see $ORVEX_PG_LOG"
    cluster_roles
}

cluster_stop() {
    if cluster_running; then
        as_owner "$PG_BIN/pg_ctl" -D "$ORVEX_PG_DATA" -m fast -w stop >/dev/null || fail "could not stop the server"
        say "stand-in server stopped"
    else
        say "stand-in server is not running"
    fi
}

cluster_status() {
    if cluster_running; then echo "running: $ORVEX_CLUSTER_DIR"; else echo "stopped: $ORVEX_CLUSTER_DIR"; fi
}

# psql as the cluster's administrator on a database; extra arguments follow.
cluster_admin_psql() {
    local db="$1"; shift
    PGOPTIONS="-c client_min_messages=warning" PGPASSFILE="$ORVEX_PGPASS" "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 \
        -h "$ORVEX_PG_SOCKET" -U "$ORVEX_ADMIN_USER" -d "$db" "$@"
}

cluster_sql_value() {
    cluster_admin_psql "$1" -At -c "$2"
}

# Roles are cluster-wide: the application role, the demo operators and the supervisor.
cluster_roles() {
    cluster_admin_psql "$ORVEX_ADMIN_DB" \
        -v role_pw="$ORVEX_ROLE_PASSWORD" -v demo_pw="$ORVEX_DEMO_PASSWORD" \
        -v sup_pw="$ORVEX_SUPERVISOR_PASSWORD" -f "$ROOT/server/roles.sql" >/dev/null \
        || fail "could not create the database roles"
}

# The demo plant is dated from the server's day, so a template of another day is stale too.
sql_fingerprint() {
    printf '%s %s' "$(cat "$ROOT/server/roles.sql" "$ORVEX_SQL_DIR"/*.sql | sha1sum | cut -c1-16)" "$(date +%F)"
}

# Builds the template database (schemas, routines, demo plant) from server/sql.
cluster_build_template() {
    say "building the template database from server/sql"
    cluster_roles
    cluster_drop_db "$ORVEX_TEMPLATE_DB"
    cluster_admin_psql "$ORVEX_ADMIN_DB" -c "CREATE DATABASE $ORVEX_TEMPLATE_DB" || fail "create database"
    local f
    for f in "$ORVEX_SQL_DIR"/*.sql; do
        cluster_admin_psql "$ORVEX_TEMPLATE_DB" -f "$f" >/dev/null 2>"$ORVEX_CLUSTER_DIR/load.err" \
            || { cat "$ORVEX_CLUSTER_DIR/load.err" >&2; fail "loading $(basename "$f") failed"; }
    done
    cluster_admin_psql "$ORVEX_TEMPLATE_DB" -c "VACUUM ANALYZE" >/dev/null
    cluster_admin_psql "$ORVEX_ADMIN_DB" \
        -c "UPDATE pg_database SET datistemplate = true WHERE datname = '$ORVEX_TEMPLATE_DB'" \
        -c "COMMENT ON DATABASE $ORVEX_TEMPLATE_DB IS 'sql $(sql_fingerprint)'" >/dev/null
}

cluster_drop_db() {
    cluster_admin_psql "$ORVEX_ADMIN_DB" \
        -c "UPDATE pg_database SET datistemplate = false WHERE datname = '$1'" \
        -c "DROP DATABASE IF EXISTS $1 WITH (FORCE)" >/dev/null
}

# Rebuilds the template only when server/sql changed since it was built.
cluster_ensure_template() {
    local want have
    want="sql $(sql_fingerprint)"
    have="$(cluster_sql_value "$ORVEX_ADMIN_DB" \
        "select shobj_description(oid, 'pg_database') from pg_database where datname = '$ORVEX_TEMPLATE_DB'")"
    if [ "$want" != "$have" ]; then
        cluster_build_template
        cluster_copy_demo
    fi
    # Databases of test runs that were killed before they could drop them.
    local db
    for db in $(cluster_sql_value "$ORVEX_ADMIN_DB" "select datname from pg_database where datname like 'orvex\_t\_%'"); do
        cluster_drop_db "$db"
    done
}

cluster_copy_demo() {
    cluster_drop_db "$ORVEX_DEMO_DB"
    cluster_admin_psql "$ORVEX_ADMIN_DB" -c "CREATE DATABASE $ORVEX_DEMO_DB TEMPLATE $ORVEX_TEMPLATE_DB" >/dev/null \
        || fail "could not create the demo database"
}

cluster_db_exists() {
    [ -n "$(cluster_sql_value "$ORVEX_ADMIN_DB" "select 1 from pg_database where datname = '$1'")" ]
}

# The demo plant's database, created from the template when it is missing
# (a new cluster, or dropped by hand); an existing one is left as it is.
cluster_ensure_demo() {
    cluster_db_exists "$ORVEX_DEMO_DB" && return 0
    cluster_ensure_template
    cluster_db_exists "$ORVEX_DEMO_DB" || cluster_copy_demo
    say "demo database $ORVEX_DEMO_DB created"
}

cluster_reset() {
    cluster_build_template
    cluster_copy_demo
    say "databases $ORVEX_TEMPLATE_DB and $ORVEX_DEMO_DB recreated"
}

# A libpq connection string; the password stays in the owner-only passfile.
# It names what to run first when the cluster or the database is not there.
cluster_url() {
    cluster_load_secrets
    if ! cluster_running; then
        say "the stand-in cluster is not running: ./run db start"
    elif ! cluster_db_exists "$1"; then
        say "database $1 does not exist: ./run db start creates $ORVEX_DEMO_DB, ./run db reset recreates it"
    fi
    echo "postgresql://$ORVEX_ADMIN_USER@/$1?host=$ORVEX_PG_SOCKET&passfile=$ORVEX_PGPASS"
}

cluster_psql() {
    cluster_ensure_template
    cluster_ensure_demo
    cluster_admin_psql "$ORVEX_DEMO_DB" "$@"
}

# What the tests, benchmarks and the demo need to reach the stand-in.
cluster_export_env() {
    export ORVEX_PG_SOCKET ORVEX_PGPASS ORVEX_ADMIN_USER ORVEX_TEMPLATE_DB ORVEX_DEMO_DB
    export PGPASSFILE="$ORVEX_PGPASS"
    cluster_load_secrets
}

# Loads server/sql into a scratch database of its own, file by file, going on
# after a failing file, and lists what failed. For writing the schema without
# touching the template that tests copy.
cluster_check() {
    local name="orvex_x_${1:-check}" f failed=0
    cluster_drop_db "$name"
    cluster_admin_psql "$ORVEX_ADMIN_DB" -c "CREATE DATABASE $name" >/dev/null || fail "create $name"
    for f in "$ORVEX_SQL_DIR"/*.sql; do
        if ! cluster_admin_psql "$name" -f "$f" >/dev/null 2>"$ORVEX_CLUSTER_DIR/$name.err"; then
            echo "== $(basename "$f") FAILED:"; cat "$ORVEX_CLUSTER_DIR/$name.err"; failed=1
        fi
    done
    [ "$failed" = 0 ] && echo "all files loaded into $name"
    return 0
}
