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
# What the operator does once the entry list is up, worked by the host by
# control name (orvex-host --drive): the forequarter programme (105, order
# 1009, quartered automatically) is opened at the station, the input form
# "Balança" chosen and the weighing opened with F1; the scale simulator's
# stable load is then confirmed, recorded and its line label printed.
# DEMO_DRIVE= (empty) leaves the demo on the entry list.
DEMO_DRIVE_PADRAO="wait 1500; choose cxGrid1DBBandedTableView1 105; click btnIniciar; wait 1500; choose cxRadioGroup1 Balança; wait 500; key F1; wait 6000"
DEMO_DRIVE="${DEMO_DRIVE-$DEMO_DRIVE_PADRAO}"
if [ -n "$DEMO_DRIVE" ]; then
    DEMO_QUIT_AFTER_MS="${DEMO_QUIT_AFTER_MS:-16000}"
else
    DEMO_QUIT_AFTER_MS="${DEMO_QUIT_AFTER_MS:-4000}"
fi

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
        local parada log rc=0
        parada="$(demo_open_stop)"
        local drive="$DEMO_DRIVE"
        # An open stop holds the floor: the panel asks for its reason before
        # anything else, so the station is not opened behind it.
        [ -n "$parada" ] && drive=""
        log="$(mktemp)"
        demo_say "no display: running the host under a virtual display (Xvfb) for $DEMO_QUIT_AFTER_MS ms"
        ORVEX_PASSWORD="$ORVEX_DEMO_PASSWORD" xvfb-run -a -s "-screen 0 1280x800x24" \
            "$host" "${args[@]}" --no-login-window \
            --screenshot "$DEMO_SCREENSHOT" --quit-after "$DEMO_QUIT_AFTER_MS" \
            ${drive:+--drive "$drive"} 2>"$log" || rc=$?
        cat "$log" >&2
        local pictured
        pictured="$(sed -n 's/^orvex-host: picture of \([^ ]*\) saved to .*/\1/p' "$log" | head -1)"
        local drive_log
        drive_log="$(grep '^orvex-host: drive: ' "$log" || true)"
        rm -f "$log"
        [ "$rc" -eq 0 ] || [ "$rc" -eq 6 ] || fail "the host ended with an error (code $rc)"
        [ -s "$DEMO_SCREENSHOT" ] || fail "no screenshot was saved"
        demo_say "the module showed the deboning entry list (F_PesagemDesossa)"
        if [ "$drive" = "$DEMO_DRIVE_PADRAO" ] && grep -q '^orvex-host: drive: click btnIniciar' <<<"$drive_log"; then
            demo_say "the host opened the weighing station (F_PesagemDesossaDetalhe) on the forequarter programme (order 1009), form \"Balança\", and pressed F1:"
            demo_say "the scale simulator's load shows live in the station's gross and net weight"
        elif [ -n "$drive_log" ]; then
            demo_say "the host worked the steps of DEMO_DRIVE (listed above)"
        fi
        if grep -q '^orvex-host: drive: stopped' <<<"$drive_log"; then
            demo_say "the host could not finish the operator's steps: $(sed -n 's/^orvex-host: drive: stopped: //p' <<<"$drive_log")"
        fi
        if [ -n "$parada" ]; then
            demo_say "and over it the production stop panel (F_ControleParadaProducao): a stop of $ClientName is open since $parada;"
            demo_say "the timed run closed the panel without a reason, so the stop stays open (give its reason in ./run demo on a display, or ./run db reset)"
        fi
        demo_say "screenshot of $(demo_window_caption "$pictured") saved to $DEMO_SCREENSHOT"
    else
        demo_say "starting the host as OPERADOR1 on $ORVEX_DEMO_DB"
        ORVEX_PASSWORD="$ORVEX_DEMO_PASSWORD" "$host" "${args[@]}" ${DEMO_DRIVE:+--drive "$DEMO_DRIVE"} \
            || fail "the host ended with an error (code $?)"
    fi
}

# The start of the demo workstation's open production stop, if any: the
# module shows the stop panel for it at start.
demo_open_stop() {
    echo "select to_char(min(data_hora_inicio), 'DD/MM/YYYY HH24:MI') from orvex_pcp.controle_parada_producao
           where estacao_trabalho = :'estacao' and data_hora_final is null" \
        | cluster_admin_psql "$ORVEX_DEMO_DB" -At -v estacao="$ClientName" 2>/dev/null || true
}

demo_window_caption() {
    case "$1" in
        F_PesagemDesossa)         echo "the deboning entry list (F_PesagemDesossa)" ;;
        F_ControleParadaProducao) echo "the production stop panel (F_ControleParadaProducao)" ;;
        F_PesagemDesossaDetalhe)  echo "the weighing station (F_PesagemDesossaDetalhe)" ;;
        "")                       echo "the module's first window" ;;
        *)                        echo "the module's window $1" ;;
    esac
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

# ---------------------------------------------------------------- label printer
# printer-sim plays the station's network label printer: it listens on a
# loopback port and saves each label it receives as job-N.bin. The demo runs
# the module with a configuration folder of its own whose printer port files
# name printer-sim, so the station's port is 127.0.0.1:<port> from the start
# and the operator's own configuration and port choice are left alone.
demo_start_printer() {
    local bin="$BUILD/bin"
    [ -x "$bin/printer-sim" ] || fail "the printer simulator was not built ($bin)"
    [ -n "${DEMO_SIM_DIR:-}" ] || { DEMO_SIM_DIR="$(mktemp -d "${TMPDIR:-/tmp}/orvex-demo-sim.XXXXXX")"; export DEMO_SIM_DIR; }
    DEMO_PRINTER_JOBS="$DEMO_SIM_DIR/printer-jobs"
    mkdir -p "$DEMO_PRINTER_JOBS"
    demo_start_one printer "$bin/printer-sim" --dir "$DEMO_PRINTER_JOBS"
    DEMO_PRINTER="$DEMO_SIM_ADDRESS"

    # The role password reaches the host through the environment
    # (ORVEX_ROLE_PASSWORD), so the demo's configuration file can stay empty.
    local config_dir="$DEMO_SIM_DIR/config"
    mkdir -p "$config_dir"
    chmod 700 "$config_dir"
    export ORVEX_CONFIG="$config_dir/pesagemdesossa.ini"
    # The station's printer dialog (PORT.INI) and the station's own memory
    # of its port (PORTIMPRESSORA.INI), as the module writes them.
    printf '[F_PesagemQuarteioImpressora]\nPORT=%s\n' "$DEMO_PRINTER" >"$config_dir/PORT.INI"
    printf '[F_PesagemDesossaDetalhe]\nPORTIMPRESSORA=%s\n' "$DEMO_PRINTER" >"$config_dir/PORTIMPRESSORA.INI"
    demo_say "labels go to printer-sim, a network label printer on $DEMO_PRINTER (the station's printer port);"
    demo_say "each label it receives is saved as job-N.bin in $DEMO_PRINTER_JOBS"
}

demo_report_printer() {
    [ -n "${DEMO_PRINTER_JOBS:-}" ] || return 0
    local n f
    n="$(find "$DEMO_PRINTER_JOBS" -name 'job-*.bin' 2>/dev/null | wc -l)"
    demo_say "labels: the station printed to printer-sim on $DEMO_PRINTER, which received $n label job(s)"
    while IFS= read -r f; do
        [ -n "$f" ] && demo_say "  $f ($(wc -c <"$f") bytes of ZPL)"
    done < <(find "$DEMO_PRINTER_JOBS" -name 'job-*.bin' 2>/dev/null | sort -V)
    demo_say "labels are kept in $DEMO_PRINTER_JOBS (the station's \"&Visualizar Etiqueta\" draws the last ones)"
}

DEMO_BEFORE_HOST+=(demo_start_printer)
DEMO_AFTER_HOST+=(demo_report_printer)
