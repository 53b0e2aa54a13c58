# The demo: sourced by ./run demo after the build, with the stand-in running,
# the demo database in place and its settings exported (ORVEX_PG_SOCKET,
# ORVEX_DEMO_DB, ORVEX_DEMO_PASSWORD, ...).
#
# More pieces (the scale and barcode-reader simulators) join the demo by
# adding a function name to DEMO_BEFORE_HOST (started before the host, each
# may set environment for it and add process ids to DEMO_PIDS) and, when they
# need tidying, to DEMO_AFTER_HOST.

DEMO_BEFORE_HOST=()
DEMO_AFTER_HOST=()
DEMO_PIDS=()
DEMO_SCREENSHOT="${DEMO_SCREENSHOT:-$ROOT/docs/demo-last.png}"
DEMO_QUIT_AFTER_MS="${DEMO_QUIT_AFTER_MS:-4000}"

demo_say() { printf '[demo] %s\n' "$*" >&2; }

demo_stop_pids() {
    local pid
    for pid in "${DEMO_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${DEMO_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    DEMO_PIDS=()
}

# Runs the host as the demo operator. The password travels in the
# environment, never on a command line.
demo_run_host() {
    local host="$BUILD/bin/orvex-host"
    [ -x "$host" ] || fail "the host program was not built: $host"
    [ -n "${ORVEX_DEMO_PASSWORD:-}" ] || fail "ORVEX_DEMO_PASSWORD is not set"
    local args=(--user OPERADOR1 --database "$ORVEX_DEMO_DB" --socket "$ORVEX_PG_SOCKET"
                --module "$BUILD/lib/libPesagemDesossa.so" "${DEMO_HOST_ARGS[@]}" "$@")

    # Qt's own captions in Portuguese when the translation is installed.
    local toolkit=/usr/share/qt6/translations/qtbase_pt_BR.qm
    [ -f "$toolkit" ] && [ ! -f "$BUILD/bin/qtbase_pt_BR.qm" ] && cp "$toolkit" "$BUILD/bin/" 2>/dev/null

    if [ -z "${DISPLAY:-}" ]; then
        command -v xvfb-run >/dev/null || fail "no display and no xvfb-run"
        mkdir -p "$(dirname "$DEMO_SCREENSHOT")"
        rm -f "$DEMO_SCREENSHOT"
        demo_say "no display: running the host under a virtual display (Xvfb)"
        ORVEX_PASSWORD="$ORVEX_DEMO_PASSWORD" xvfb-run -a -s "-screen 0 1280x800x24" \
            "$host" "${args[@]}" --no-login-window \
            --screenshot "$DEMO_SCREENSHOT" --quit-after "$DEMO_QUIT_AFTER_MS" \
            || fail "the host ended with an error (code $?)"
        [ -s "$DEMO_SCREENSHOT" ] || fail "no screenshot was saved"
        demo_say "screenshot of the module's first window saved to $DEMO_SCREENSHOT"
    else
        demo_say "starting the host as OPERADOR1 on $ORVEX_DEMO_DB"
        ORVEX_PASSWORD="$ORVEX_DEMO_PASSWORD" "$host" "${args[@]}" \
            || fail "the host ended with an error (code $?)"
    fi
}

demo_main() {
    DEMO_HOST_ARGS=()
    # The module names the workstation after ClientName; the demo plant's
    # peripherals and assigned orders belong to ESTACAO-DEMO.
    export ClientName="${ClientName:-ESTACAO-DEMO}"
    local step
    trap demo_stop_pids EXIT
    for step in "${DEMO_BEFORE_HOST[@]}"; do
        "$step"
    done
    demo_run_host "$@"
    for step in "${DEMO_AFTER_HOST[@]}"; do
        "$step"
    done
    demo_stop_pids
    trap - EXIT
}

# ---------------------------------------------------------------- device simulators
# The scale and barcode-reader simulators, matched to the demo workstation's
# peripheral settings (tools/demo-devices.sh).
# shellcheck source=tools/demo-devices.sh
source "$ROOT/tools/demo-devices.sh"
DEMO_BEFORE_HOST+=(demo_start_simulators)
