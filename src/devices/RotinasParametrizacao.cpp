// The workstation's peripheral settings, read from its header row, its scale
// item and the item's scale model.

#include "Rotinas.h"

#include "session/TQuery.h"

// Compares the uppercased text exactly, so the spelling must match including the accent of ÍMPAR.
// Any other text, empty included, gives ppEspaco.
TParidadePeriferico paridadeDeTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QStringLiteral("NENHUM"))
        return ppNenhum;
    if (t == QStringLiteral("PAR"))
        return ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QStringLiteral("MARCA"))
        return ppMarca;
    return ppEspaco;
}

// Any text other than HARDWARE or SOFTWARE in any case, empty included, gives cfNenhum.
TControleFluxo controleFluxoDeTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QStringLiteral("HARDWARE"))
        return cfHardware;
    if (t == QStringLiteral("SOFTWARE"))
        return cfSoftware;
    return cfNenhum;
}

namespace {

// Scale values: the item's when set, else the workstation's.
const char *const kItemOuCabecalho[] = {
    "ARMAZENA_BUFFER", "PORTA", "SLEEP", "CARACTER_ESTAB", "CARACTER_ZERADA", "MASCARA_STRING_PESO",
    "UTILIZA_ESTABILIZACAO_BALANCA", "TAMANHO_STRING", "NUMERO_DECIMAIS", "INICIO_STRING", "FIM_STRING",
    "POSICOES_PESO", "POSICOES_ESTAB", "QUANTIDADE_VERIFICACAO_PESO", "VARIACAO_VERIFICACAO_PESO",
    "BITS_SEGUNDOS", "BITS_DADOS", "BITS_PARADA", "PARIDADE", "CONTROLE_FLUXO", "INTERVALO_PESO",
};

// The workstation's own values.
const char *const kCabecalho[] = {
    "ID_PARAMETRO_BALANCA", "UTILIZA_ESTABILIZACAO_BALANCAO", "PORTA_LEITOR", "TIPO_LEITOR",
    "STRING_INICIO_LEITOR", "STRING_FIM_LEITOR", "BITS_SEGUNDOS_LEITOR", "BITS_DADOS_LEITOR",
    "BITS_PARADA_LEITOR", "PARIDADE_LEITOR", "CONTROLE_FLUXO_LEITOR", "ENVIAR_FEEDBACK_LEITOR_SERIAL",
    "ATIVA_LEITOR_2", "PORTA_LEITOR_2", "TIPO_LEITOR_2", "STRING_INICIO_LEITOR_2", "STRING_FIM_LEITOR_2",
    "BITS_SEGUNDOS_LEITOR_2", "BITS_DADOS_LEITOR_2", "BITS_PARADA_LEITOR_2", "PARIDADE_LEITOR_2",
    "CONTROLE_FLUXO_LEITOR_2", "ENV_FEEDBACK_LEITOR_SERIAL_2", "PORTA_LEITOR_PH", "TIPO_LEITOR_PH",
    "BITS_SEGUNDOS_LEITOR_PH", "BITS_DADOS_LEITOR_PH", "BITS_PARADA_LEITOR_PH", "PARIDADE_LEITOR_PH",
    "CONTROLE_FLUXO_LEITOR_PH", "UTILIZA_LEITOR_PH", "STRING_INICIO_LEITOR_PH", "STRING_FIM_LEITOR_PH",
    "TAMANHO_MEDICAO_PH", "POSICAO_INICIO_MEDICAO_PH", "NUMERO_DECIMAIS_MEDICAO_PH",
    "USA_SPOOL_IMPRESSAO_ETIQUETA", "TERMINAL_SEM_PORTA_SERIAL", "UTILIZA_RFID",
    "EQUIP_CLAS_CONFIRMACAO_AUTO", "EQUIP_CLAS_CARC_INI_STR", "EQUIP_CLAS_CARC_FIM_STR", "EQUIP_CLAS_PORTA",
    "EQUIP_CLAS_BITS_SEGUNDOS", "EQUIP_CLAS_BITS_DADOS", "EQUIP_CLAS_BITS_PARADA", "EQUIP_CLAS_PARIDADE",
    "EQUIP_CLAS_CONTROLE_FLUXO", "EQUIP_CLAS_INICIO_TOUCINHO", "EQUIP_CLAS_TAMANHO_TOUCINHO",
    "EQUIP_CLAS_INICIO_LOMBO", "EQUIP_CLAS_TAMANHO_LOMBO", "EQUIP_CLAS_INICIO_PCM", "EQUIP_CLAS_TAMANHO_PCM",
    "TROCAR_PROD_BALANCA_ZERADA", "PORTA_IMPRESSORA_1", "PORTA_IMPRESSORA_2", "TERMINAL_DIF",
};

// The scale item's own values.
const char *const kItem[] = {
    "ID_PARAMETRO_BALANCA_ITEM", "COMANDO_LEITURA_BALANCA", "PROTOCOLO_CAPTURA_PESO", "COMUNICACAO",
    "IP", "IP_PORTA", "DETECTAR_PORTA_SERIAL",
};

// Sequence-number settings: the item's when set, else the scale model's.
const char *const kItemOuModelo[] = {
    "FORMA_ENVIO_PESO", "POSICAO_INICIO_SEQ_PESAGEM", "TAMANHO_SEQ_PESAGEM",
};

// Builds the single SELECT. Model name and routine fall back to the header's BALANCA and 'G', and
// the buffer size falls back to 0. kItemOuCabecalho columns prefer the item over the header, and
// kItemOuModelo columns prefer the item over the model. kItem columns are null when no item row
// joins, and kCabecalho columns come from the header only. Both joins are LEFT, so a header
// without items still yields a row.
void montarConsulta(TQuery &q, qint32 itemBalanca)
{
    q.SQL.Add(QStringLiteral("/*ROTINASBALANCA*/"));
    q.SQL.Add(QStringLiteral("SELECT NVL(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,"));
    q.SQL.Add(QStringLiteral("       NVL(B.ROTINA, 'G') ROTINA,"));
    q.SQL.Add(QStringLiteral("       NVL(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,"));
    // These entries always end with a comma; this works because the header-only list is emitted
    // last and closes the select list.
    for (const char *c : kItemOuCabecalho)
        q.SQL.Add(QStringLiteral("       NVL(PBI.%1, P.%1) %1,").arg(QLatin1String(c)));
    for (const char *c : kItemOuModelo)
        q.SQL.Add(QStringLiteral("       NVL(PBI.%1, B.%1) %1,").arg(QLatin1String(c)));
    for (const char *c : kItem)
        q.SQL.Add(QStringLiteral("       PBI.%1,").arg(QLatin1String(c)));
    // The last header column (TERMINAL_DIF) gets no comma, so the select list ends right before
    // FROM.
    const int ultimo = int(std::size(kCabecalho)) - 1;
    for (int i = 0; i <= ultimo; ++i)
        q.SQL.Add(QStringLiteral("       P.%1%2").arg(QLatin1String(kCabecalho[i]), i < ultimo ? QStringLiteral(",") : QString()));
    q.SQL.Add(QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_BALANCA P"));
    q.SQL.Add(QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"));
    q.SQL.Add(QStringLiteral("  LEFT JOIN ORVEX_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA"));
    q.SQL.Add(QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO"));
    q.SQL.Add(QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // With item 0 the default item is chosen: NVL(PBI.PADRAO, 1) = 1 keeps items flagged 1 and
    // also the null row of a header with no items.
    if (itemBalanca == 0) {
        q.SQL.Add(QStringLiteral("   AND NVL(PBI.PADRAO, 1) = 1"));
        // Always true; it keeps :ITEM_BALANCA in the query text, so the binding in
        // buscarParametrizacaoPeriferico has a parameter in both branches.
        q.SQL.Add(QStringLiteral("   AND :ITEM_BALANCA = :ITEM_BALANCA"));
    } else {
        // A given item is matched by its id alone, whether default or not. An id of another
        // workstation's header finds no row, and the result stays unparametrized.
        q.SQL.Add(QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA"));
    }
}

QString texto(const TQuery &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).AsString();
}

QString maiusculo(const TQuery &q, const char *campo)
{
    return texto(q, campo).toUpper();
}

qint32 inteiro(const TQuery &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).AsInteger();
}

// The integer is cast to qint16, so values outside -32768..32767 wrap.
qint16 curto(const TQuery &q, const char *campo)
{
    return qint16(q.FieldByName(QLatin1String(campo)).AsInteger());
}

double real(const TQuery &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).AsFloat();
}

// Only the integer 1 counts as true; 0, 2 or any other value is false.
bool igualUm(const TQuery &q, const char *campo)
{
    return inteiro(q, campo) == 1;
}

} // namespace

// Builds the query for the item choice, binds workstation, company and item, opens it, and maps
// the first row's columns onto a fresh TParametrizacaoPeriferico.
TParametrizacaoPeriferico buscarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString &estacao,
                                                        qint32 itemBalanca)
{
    TParametrizacaoPeriferico r;
    TQuery q;
    q.Name = QStringLiteral("qryParametrizacaoPeriferico");
    montarConsulta(q, itemBalanca);
    q.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(estacao);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("ITEM_BALANCA")).setAsInteger(itemBalanca);
    q.Open();
    // No matching row returns r with its initial values, which leaves Parametrizado false for
    // callers to test.
    if (q.IsEmpty())
        return r;
    // Several rows can match, for example two items flagged as default. Only the first is read,
    // and with no ORDER BY which one comes first is not fixed.
    q.First();

    r.Parametrizado = true;
    r.ArmazenaBuffer = igualUm(q, "ARMAZENA_BUFFER");
    // Uppercased, and taken from the header's BALANCA column when the item has no model.
    r.Balanca = maiusculo(q, "NOME_MODELO_BALANCA");
    r.TipoRotinaBalanca = maiusculo(q, "ROTINA");
    r.PortaComunicacao = maiusculo(q, "PORTA");
    r.TempoEspera = inteiro(q, "SLEEP");
    // Only the first character is kept, and an empty column stays empty.
    r.CaracterEstab = texto(q, "CARACTER_ESTAB").left(1);
    r.CaracterOsc = texto(q, "CARACTER_ZERADA").left(1);
    r.MascaraStringPeso = texto(q, "MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = inteiro(q, "UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = inteiro(q, "TAMANHO_BUFFER");
    r.TamanhoString = inteiro(q, "TAMANHO_STRING");
    r.NumeroDecimais = inteiro(q, "NUMERO_DECIMAIS");
    r.CaracterInicio = inteiro(q, "INICIO_STRING");
    r.CaracterFim = inteiro(q, "FIM_STRING");
    r.PosicoesInicioPeso = inteiro(q, "POSICOES_PESO");
    r.PosicoesInicioEstab = inteiro(q, "POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = inteiro(q, "QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = inteiro(q, "VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = inteiro(q, "BITS_SEGUNDOS");
    r.BitsDados = inteiro(q, "BITS_DADOS");
    // Stop bits are read as a floating value, so a setting such as 1.5 is not cut to an integer.
    r.BitsParada = real(q, "BITS_PARADA");
    r.Paridade = paridadeDeTexto(texto(q, "PARIDADE"));
    r.ControleFluxo = controleFluxoDeTexto(texto(q, "CONTROLE_FLUXO"));
    r.IntervaloPeso = inteiro(q, "INTERVALO_PESO");

    r.PortaComunicacaoLeitor = maiusculo(q, "PORTA_LEITOR");
    r.TipoLeitor = texto(q, "TIPO_LEITOR");
    r.StringInicioLeitor = texto(q, "STRING_INICIO_LEITOR");
    r.StringFimLeitor = texto(q, "STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = inteiro(q, "BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = inteiro(q, "BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = real(q, "BITS_PARADA_LEITOR");
    r.ParidadeLeitor = paridadeDeTexto(texto(q, "PARIDADE_LEITOR"));
    r.ControleFluxoLeitor = controleFluxoDeTexto(texto(q, "CONTROLE_FLUXO_LEITOR"));
    r.EnviarFeedBackLeitorSerial = inteiro(q, "ENVIAR_FEEDBACK_LEITOR_SERIAL");
    // These three sequence settings come from the item when set, else from the item's scale model.
    // They are null when neither exists.
    r.FormaEnvioPeso = inteiro(q, "FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = inteiro(q, "POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = inteiro(q, "TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = inteiro(q, "ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = maiusculo(q, "PORTA_LEITOR_2");
    r.TipoLeitor2 = texto(q, "TIPO_LEITOR_2");
    r.StringInicioLeitor2 = texto(q, "STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = texto(q, "STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = inteiro(q, "BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = inteiro(q, "BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = real(q, "BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = paridadeDeTexto(texto(q, "PARIDADE_LEITOR_2"));
    r.ControleFluxoLeitor2 = controleFluxoDeTexto(texto(q, "CONTROLE_FLUXO_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = inteiro(q, "ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = maiusculo(q, "PORTA_LEITOR_PH");
    r.TipoLeitorPH = texto(q, "TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = inteiro(q, "BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = inteiro(q, "BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = real(q, "BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = paridadeDeTexto(texto(q, "PARIDADE_LEITOR_PH"));
    r.ControleFluxoLeitorPH = controleFluxoDeTexto(texto(q, "CONTROLE_FLUXO_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = inteiro(q, "UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = texto(q, "STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = texto(q, "STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = inteiro(q, "TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = inteiro(q, "POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = inteiro(q, "NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = igualUm(q, "USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = inteiro(q, "TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = inteiro(q, "UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = igualUm(q, "EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = texto(q, "EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = texto(q, "EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = maiusculo(q, "EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = inteiro(q, "EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = inteiro(q, "EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = inteiro(q, "EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = paridadeDeTexto(texto(q, "EQUIP_CLAS_PARIDADE"));
    r.EquipClasControleFluxo = controleFluxoDeTexto(texto(q, "EQUIP_CLAS_CONTROLE_FLUXO"));
    r.PosicaoInicialToucinho = curto(q, "EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = curto(q, "EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = curto(q, "EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = curto(q, "EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = curto(q, "EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = curto(q, "EQUIP_CLAS_TAMANHO_PCM");

    // PROTOCOLO_CAPTURA_PESO feeds both protocoloBalancaPrix and protocoloCapturaPeso, so the two
    // fields always hold the same value. configurarBalancaGenerica tests protocoloBalancaPrix
    // against 1.
    r.ComandoLeituraPrix = curto(q, "COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = curto(q, "PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = curto(q, "TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = curto(q, "PROTOCOLO_CAPTURA_PESO");
    // Printer ports keep their case, unlike the scale and reader ports, which go through
    // maiusculo.
    r.portaImpressora1 = texto(q, "PORTA_IMPRESSORA_1");
    r.portaImpressora2 = texto(q, "PORTA_IMPRESSORA_2");
    // Communication, IP and IP port come only from the item row, so they are null when the header
    // has no item.
    r.balancaComunicacao = texto(q, "COMUNICACAO");
    r.balancaIP = texto(q, "IP");
    r.balancaIpPorta = inteiro(q, "IP_PORTA");
    r.terminalDIF = curto(q, "TERMINAL_DIF");
    // Read from the item only; detectarPortaBalanca acts when this equals 1.
    r.detectar_porta_serial = curto(q, "DETECTAR_PORTA_SERIAL");
    // Both ids are read with AsFloat and stored as doubles.
    r.id_parametro_balanca_item = real(q, "ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = real(q, "ID_PARAMETRO_BALANCA");
    return r;
}
