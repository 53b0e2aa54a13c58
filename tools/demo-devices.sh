# The scale and barcode-reader simulators of the demo. Sourced by tools/demo.sh
# (./run demo), which runs demo_start_simulators before the host.
#
# The demo workstation's peripheral settings are read from the demo database
# (its default scale item and its serial reader), the simulators are started
# to match them, and each port name is mapped to its simulator for the host
# (ORVEX_PORT_COM1=/dev/pts/N, ...). Without settings: a generic scale on COM1
# and a reader on COM2.
#
# While the demo runs, the load and the codes can be changed by hand:
#   echo "weight 12.345" > $DEMO_SIM_DIR/scale.in     (moving W, empty, remove, script ...)
#   echo "0107891234567895" > $DEMO_SIM_DIR/reader.in
#
# Settings: ORVEX_DEMO_STATION (workstation name), DEMO_SCALE_SCRIPT (load
# cycle), DEMO_READER_CODES (codes sent once at start, blank-separated).

DEMO_SCALE_SCRIPT="${DEMO_SCALE_SCRIPT:-empty@4,moving@1,stable=53.3@8,removed@1,empty@3,moving@1,stable=48.9@8,removed@1}"

# A positional frame template: start character, the status character and the
# weight digits at their 1-based positions (start character included), filler
# zeros elsewhere, then the stop character.
demo_frame_template() {
    local start="$1" stop="$2" pos_estab="$3" pos_peso="$4" tamanho="$5"
    local fim=$(( pos_peso + tamanho - 1 )) i=1 t=""
    [ "$pos_estab" -gt "$fim" ] && fim="$pos_estab"
    while [ "$i" -le "$fim" ]; do
        if [ "$i" -eq "$pos_estab" ]; then
            t+="{S}"
        elif [ "$i" -ge "$pos_peso" ] && [ "$i" -lt $(( pos_peso + tamanho )) ]; then
            [ "$i" -eq "$pos_peso" ] && t+="{W$tamanho}"
        elif [ "$i" -eq 1 ] && [ "$start" -gt 0 ]; then
            t+="\\x$(printf '%02x' "$start")"
        else
            t+="0"
        fi
        i=$(( i + 1 ))
    done
    [ "$stop" -gt 0 ] && t+="\\x$(printf '%02x' "$stop")"
    printf '%s' "$t"
}

# Starts a simulator with a fifo as its control input and waits for its first
# line (device path or address); sets DEMO_SIM_ADDRESS.
demo_start_one() {
    local name="$1"; shift
    local fifo="$DEMO_SIM_DIR/$name.in" out="$DEMO_SIM_DIR/$name.out"
    mkfifo "$fifo"
    "$@" <>"$fifo" >"$out" 2>"$DEMO_SIM_DIR/$name.err" &
    DEMO_PIDS+=("$!")
    local tries=0
    DEMO_SIM_ADDRESS=""
    while [ -z "$DEMO_SIM_ADDRESS" ] && [ "$tries" -lt 50 ]; do
        sleep 0.1
        DEMO_SIM_ADDRESS="$(head -n 1 "$out" 2>/dev/null || true)"
        tries=$(( tries + 1 ))
    done
    [ -n "$DEMO_SIM_ADDRESS" ] || fail "the $name simulator did not start: $(cat "$DEMO_SIM_DIR/$name.err")"
}

demo_start_simulators() {
    local bin="$BUILD/bin"
    [ -x "$bin/scale-sim" ] && [ -x "$bin/reader-sim" ] || fail "the simulators were not built ($bin)"
    DEMO_SIM_DIR="$(mktemp -d "${TMPDIR:-/tmp}/orvex-demo-sim.XXXXXX")"
    export DEMO_SIM_DIR

    local station="${ORVEX_DEMO_STATION:-${ClientName:-$(hostname | cut -c1-15)}}"
    station="${station^^}"
    station="${station//\'/}"
    local cols="COALESCE(UPPER(COALESCE(PBI.PORTA, P.PORTA)), ''), COALESCE(PBI.COMUNICACAO, 'S'), COALESCE(PBI.IP_PORTA, 0),
        COALESCE(B.ROTINA, 'G'), UPPER(COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA, '')),
        COALESCE(COALESCE(PBI.INICIO_STRING, P.INICIO_STRING), 0), COALESCE(COALESCE(PBI.FIM_STRING, P.FIM_STRING), 0),
        COALESCE(COALESCE(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB), 0), COALESCE(COALESCE(PBI.POSICOES_PESO, P.POSICOES_PESO), 0),
        COALESCE(COALESCE(PBI.TAMANHO_STRING, P.TAMANHO_STRING), 0), COALESCE(COALESCE(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS), 3),
        COALESCE(SUBSTR(COALESCE(PBI.CARACTER_ESTAB, P.CARACTER_ESTAB), 1, 1), ''),
        COALESCE(PBI.PROTOCOLO_CAPTURA_PESO, 0), COALESCE(PBI.COMANDO_LEITURA_BALANCA, 0),
        COALESCE(P.TIPO_LEITOR, ''), COALESCE(UPPER(P.PORTA_LEITOR), ''),
        COALESCE(P.STRING_INICIO_LEITOR, ''), COALESCE(P.STRING_FIM_LEITOR, '')"
    local from="FROM ORVEX_PCP.PARAMETRO_BALANCA P
        LEFT JOIN ORVEX_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
        LEFT JOIN ORVEX_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA
        WHERE COALESCE(PBI.PADRAO, 1) = 1"
    local row
    row="$(cluster_sql_value "$ORVEX_DEMO_DB" \
        "SELECT $cols $from ORDER BY (P.ESTACAO = '$station') DESC, P.ID_PARAMETRO_BALANCA LIMIT 1" 2>/dev/null || true)"

    local porta="COM1" comunicacao="S" ip_porta=0 rotina="G" marca="" inicio=2 fim=3 pos_estab=2 pos_peso=3
    local tamanho=6 decimais=3 estavel="E" protocolo=0 comando=0 tipo_leitor="S" porta_leitor="COM2"
    local leitor_inicio="" leitor_fim=$'\r\n'
    if [ -n "$row" ]; then
        IFS='|' read -r porta comunicacao ip_porta rotina marca inicio fim pos_estab pos_peso tamanho decimais \
            estavel protocolo comando tipo_leitor porta_leitor leitor_inicio leitor_fim <<<"$row"
        demo_say "simulators follow the peripheral settings of the demo database"
    else
        demo_say "no peripheral settings in the demo database: generic scale on COM1, reader on COM2"
    fi

    local args=(--decimals "$decimais" --script "$DEMO_SCALE_SCRIPT" --loop)
    case "$rotina:$marca" in
        G:*|*:DIGITRON*)
            [ "$pos_peso" -gt 0 ] && [ "$tamanho" -gt 0 ] || { pos_estab=2; pos_peso=3; tamanho=6; }
            args+=(--frame "$(demo_frame_template "$inicio" "$fim" "$pos_estab" "$pos_peso" "$tamanho")") ;;
        *:TOLEDO*) args+=(--frame "\\x$(printf '%02x' "${inicio:-2}")0{S}0{W6}{T6}\\x$(printf '%02x' "${fim:-13}")") ;;
        *:LIDER*)  args+=(--frame "\\x$(printf '%02x' "${inicio:-2}"){W6}{S}\\x$(printf '%02x' "${fim:-3}")") ;;
    esac
    if [ -n "$estavel" ]; then
        args+=(--stable-char "$estavel")
        [ "$estavel" = "I" ] && args+=(--moving-char M) || args+=(--moving-char I)
    fi
    [ "$protocolo" = "1" ] && [ "$comando" -gt 0 ] && args+=(--request "$comando")

    if [ "$comunicacao" = "I" ]; then
        demo_start_one scale "$bin/scale-sim" --tcp "$ip_porta" "${args[@]}"
        demo_say "network scale on $DEMO_SIM_ADDRESS"
    else
        demo_start_one scale "$bin/scale-sim" "${args[@]}"
        [ -n "$porta" ] && export "ORVEX_PORT_$porta=$DEMO_SIM_ADDRESS"
        demo_say "scale on $porta = $DEMO_SIM_ADDRESS"
    fi

    if [ "$tipo_leitor" = "S" ] && [ -n "$porta_leitor" ]; then
        # shellcheck disable=SC2086
        demo_start_one reader "$bin/reader-sim" --start "$leitor_inicio" --stop "$leitor_fim" \
            --delay 3000 ${DEMO_READER_CODES:-}
        export "ORVEX_PORT_$porta_leitor=$DEMO_SIM_ADDRESS"
        demo_say "barcode reader on $porta_leitor = $DEMO_SIM_ADDRESS"
    fi
    demo_say "control: echo 'weight 12.5' > $DEMO_SIM_DIR/scale.in ; echo CODE > $DEMO_SIM_DIR/reader.in"
}
