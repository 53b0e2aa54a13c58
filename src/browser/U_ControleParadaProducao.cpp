/*
 * Records production stops for one workstation as rows in a cached query of its open stops, and
 * asks for their reason on a modal panel. The constructor builds the timers, queries and screen.
 * gerenciarParada reads the idle time, opens the open stops, installs the activity monitor and
 * shows any stop left open. Activity from the monitor stops the idle timer and quiet starts it. An
 * idle timeout or "Parar" appends a stop for the active programme, applies and commits it at once,
 * then shows the panel. Only a close by the operator stamps the end time and reason; any other
 * close leaves the row open on the server.
 */
#include "U_ControleParadaProducao.h"

#include "U_ControleParadaProducaoBlocos.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/U_RotinasLibrary.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
// Used when the parameter row or value is missing, zero or negative; 30000 ms is 30 seconds.
constexpr int kOciosoPadrao = 30000;   // ms, when the parameter is missing
}

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    TimerOcioso = new QTimer(this);
    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    TimerOcioso->setInterval(kOciosoPadrao);
    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    cronoTimer->setInterval(1000);
    connect(TimerOcioso, &QTimer::timeout, this, [this] { guarded([this] { TimerOciosoTimer(); }); });
    connect(cronoTimer, &QTimer::timeout, this, [this] { guarded([this] { cronoTimerTimer(); }); });
    // The monitor's signals drive the idle countdown: activity cancels it and quiet starts it, so
    // it only runs while nobody touches the workstation.
    connect(&m_monitor, &TMonitorOcioso::atividade, this, [this] { monitorarMensagens(); });
    connect(&m_monitor, &TMonitorOcioso::ocioso, this, [this] { aplicacaoOciosa(); });

    criarConsultas();
    criarTela();
    setTexts();
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    // Also called by encerrarSemMotivo and finalizarProcessos, so it can run more than once for
    // one form.
    m_monitor.remover();
}

void TF_ControleParadaProducao::criarConsultas()
{
    // Lists only this station's stops with no DATA_HORA_FINAL, oldest first; MAX in the alias
    // subquery yields one value even when several balance rows share the station.
    Q_ControleParadaProducao.Name = QStringLiteral("Q_ControleParadaProducao");
    Q_ControleParadaProducao.SQL.Add({
        QStringLiteral("SELECT C.ID_CONTROLE_PARADA_PRODUCAO, C.ID_LINHA_PRODUCAO, C.ID_TABELA_PCP,"),
        QStringLiteral("       C.ESTACAO_TRABALHO, C.DATA_HORA_INICIO, C.OPERADOR, C.ORIGEM_PARADA,"),
        QStringLiteral("       C.DATA_HORA_FINAL, C.ID_CATEGORIA_PARADA_MOTIVO,"),
        QStringLiteral("       L.DESCRICAO DESCRICAO_LINHA_PRODUCAO,"),
        QStringLiteral("       (SELECT MAX(B.NOME_ALIAS)"),
        QStringLiteral("          FROM ORVEX_PCP.PARAMETRO_BALANCA B"),
        QStringLiteral("         WHERE B.ESTACAO = C.ESTACAO_TRABALHO"),
        QStringLiteral("           AND B.CODIGO_EMPRESA = L.CODIGO_EMPRESA) DESCRICAO_ESTACAO_TRABALHO"),
        QStringLiteral("  FROM ORVEX_PCP.CONTROLE_PARADA_PRODUCAO C"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = C.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE C.ESTACAO_TRABALHO = :ESTACAO_TRABALHO"),
        QStringLiteral("   AND C.DATA_HORA_FINAL IS NULL"),
        QStringLiteral(" ORDER BY C.DATA_HORA_INICIO, C.ID_CONTROLE_PARADA_PRODUCAO"),
    });
    // Edits stay local until ApplyUpdates sends them through UPD_ControleParadaProducao's SQL;
    // every write in this file runs Post, ApplyUpdates and CommitUpdates in that order.
    Q_ControleParadaProducao.CachedUpdates = true;
    Q_ControleParadaProducao.UpdateObject = &UPD_ControleParadaProducao;
    UPD_ControleParadaProducao.InsertSQL.Add({
        QStringLiteral("INSERT INTO ORVEX_PCP.CONTROLE_PARADA_PRODUCAO"),
        QStringLiteral("  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO,"),
        QStringLiteral("   DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO,"),
        QStringLiteral("   :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA)"),
    });
    // Only the operator, end time and reason can change after the insert, and the row is found by
    // its old key.
    UPD_ControleParadaProducao.ModifySQL.Add({
        QStringLiteral("UPDATE ORVEX_PCP.CONTROLE_PARADA_PRODUCAO"),
        QStringLiteral("   SET OPERADOR = :OPERADOR,"),
        QStringLiteral("       DATA_HORA_FINAL = :DATA_HORA_FINAL,"),
        QStringLiteral("       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO"),
        QStringLiteral(" WHERE ID_CONTROLE_PARADA_PRODUCAO = :OLD_ID_CONTROLE_PARADA_PRODUCAO"),
    });

    Q_CategoriaParada.Name = QStringLiteral("Q_CategoriaParada");
    Q_CategoriaParada.SQL.Add({
        QStringLiteral("SELECT ID_CATEGORIA_PARADA, DESCRICAO"),
        QStringLiteral("  FROM ORVEX_PCP.CATEGORIA_PARADA"),
        QStringLiteral(" ORDER BY DESCRICAO"),
    });
    Q_CategoriaParadaMotivo.Name = QStringLiteral("Q_CategoriaParadaMotivo");
    Q_CategoriaParadaMotivo.SQL.Add({
        QStringLiteral("SELECT ID_CATEGORIA_PARADA_MOTIVO, DESCRICAO, 0 SELECIONADO"),
        QStringLiteral("  FROM ORVEX_PCP.CATEGORIA_PARADA_MOTIVO"),
        QStringLiteral(" WHERE ID_CATEGORIA_PARADA = :ID_CATEGORIA_PARADA"),
        QStringLiteral(" ORDER BY DESCRICAO"),
    });
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    // The value is in minutes, as the conversion in gerenciarParada shows.
    Q_Parametros.SQL.Add({
        QStringLiteral("SELECT TEMPO_OCIOSO_CTRL_PARADAS"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });

    // The programme the workstation is working on: its latest weighing (or
    // production lot) on the line, today or in the programme given.
    Q_PesquisaOPAtivaEntradaProducao.Name = QStringLiteral("Q_PesquisaOPAtivaEntradaProducao");
    // With :ID_TABELA_PCP = 0 it takes any open programme weighed today on this terminal and line;
    // with a positive id it takes that programme on any date. Newest weighing first, so First()
    // gives the latest.
    Q_PesquisaOPAtivaEntradaProducao.SQL.Add({
        QStringLiteral("SELECT OP.CODIGO_EMPRESA, T.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,"),
        QStringLiteral("       L.DESCRICAO DESCRICAO_LINHA_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral("  JOIN ORVEX_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = P.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE P.NOME_TERMINAL = :NOME_TERMINAL"),
        QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL"),
        QStringLiteral("   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND ((:ID_TABELA_PCP = 0 AND TRUNC(P.DATA_MOVIMENTO) = TRUNC(SYSDATE))"),
        QStringLiteral("     OR (:ID_TABELA_PCP > 0 AND T.ID_TABELA_PCP = :ID_TABELA_PCP))"),
        QStringLiteral(" ORDER BY P.DATA_MOVIMENTO DESC, P.ID_PESAGEM_DESOSSA DESC"),
    });
    Q_PesquisaOPAtivaSaidaProducao.Name = QStringLiteral("Q_PesquisaOPAtivaSaidaProducao");
    // Unlike the entry query, the lot must be produced today in both cases, and 0 means any open
    // programme.
    Q_PesquisaOPAtivaSaidaProducao.SQL.Add({
        QStringLiteral("SELECT T.CODIGO_EMPRESA, LE.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,"),
        QStringLiteral("       L.DESCRICAO DESCRICAO_LINHA_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE LE.NOME_TERMINAL = :NOME_TERMINAL"),
        QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL"),
        QStringLiteral("   AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND TRUNC(LE.DATA_PRODUCAO) = TRUNC(SYSDATE)"),
        QStringLiteral("   AND (:ID_TABELA_PCP = 0 OR T.ID_TABELA_PCP = :ID_TABELA_PCP)"),
        QStringLiteral(" ORDER BY LE.DATA_PRODUCAO DESC"),
    });
}

int TF_ControleParadaProducao::intervaloOcioso() const
{
    // After gerenciarParada this is the parameter value in milliseconds; before it, or without a
    // valid parameter, it is 30000.
    return TimerOcioso->interval();
}

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    // The trimmed station name keys the open stops, the programme queries and the balance alias.
    nomeTerminal = NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;

    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_Parametros.Open();
    const QVariant minutos = Q_Parametros.IsEmpty() ? QVariant()
                                                    : Q_Parametros.FieldByName(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).Value();
    // Example: 5 minutes gives 300000 ms. A null, zero or negative value gives 0 and falls back to
    // the default.
    const double ms = minutos.isNull() ? 0 : minutos.toDouble() * 60000.0;
    // Large values are clamped to the largest int, because QTimer takes an int interval.
    TimerOcioso->setInterval(ms > 0 ? int(qMin(ms, 2147483647.0)) : kOciosoPadrao);

    // abrirControleParada returns early on an active query, so it is closed first to reopen it
    // with the new station name.
    Q_ControleParadaProducao.Close();
    abrirControleParada();

    m_monitor.instalar();

    if (!Q_ControleParadaProducao.IsEmpty()) {
        // A stop left open (a log-off, a crash): the operator now at the
        // workstation gives its reason before working.
        Q_ControleParadaProducao.First();
        // Only the oldest open stop is shown. It passes to the operator now logged in: OPERADOR is
        // written and committed at once, then Edit keeps the row open for the reason.
        Q_ControleParadaProducao.Edit();
        Q_ControleParadaProducao.FieldByName(QStringLiteral("OPERADOR")).setAsString(UsuarioBanco());
        Q_ControleParadaProducao.Post();
        Q_ControleParadaProducao.ApplyUpdates();
        Q_ControleParadaProducao.CommitUpdates();
        Q_ControleParadaProducao.Edit();
        // Zeros force a fresh choice of category and reason before FormCloseQuery lets the panel
        // close.
        vUltimaCategoriaParadaSelecionada = 0;
        vUltimoMotivoParadaSelecioado = 0;
        // The panel counts from the stored start, not from now.
        dataInicial = Q_ControleParadaProducao.FieldByName(QStringLiteral("DATA_HORA_INICIO")).AsDateTime();
        ShowModal();
    }
}

void TF_ControleParadaProducao::abrirControleParada()
{
    // An active query keeps its current row and any cached changes; it is only opened when closed.
    if (Q_ControleParadaProducao.Active())
        return;
    Q_ControleParadaProducao.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
    Q_ControleParadaProducao.Open();
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    // The pending countdown is dropped and the next idle signal is left to the monitor, so a stop
    // is not charged to the line just replaced.
    TimerOcioso->stop();
    m_monitor.agendarOcioso();
}

void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPCP)
{
    // With 0 the programme queries fall back to today's movements.
    vIdTabelaPCP = idTabelaPCP;
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // A manual stop starts at the server's time now. Passing true warns the operator when no
    // active programme is found.
    dataInicial = GetDataServidor();
    if (programaAtivo == SaidaProducao)
        inserirParadaSaidaProducao(true);
    else
        inserirParadaEntradaProducao(true);
}

void TF_ControleParadaProducao::monitorarMensagens()
{
    TimerOcioso->stop();
}

void TF_ControleParadaProducao::aplicacaoOciosa()
{
    // Starting only when inactive keeps repeated quiet signals from resetting the countdown.
    if (!TimerOcioso->isActive())
        TimerOcioso->start();
}

void TF_ControleParadaProducao::TimerOciosoTimer()
{
    // One timeout handles a single idle period; the monitor schedules the next one.
    TimerOcioso->stop();
    m_monitor.agendarOcioso();
    // A visible panel means a stop is already open, so no second one is added.
    if (isVisible())
        return;
    // The stop began when the workstation went quiet.
    dataInicial = GetDataServidor().addMSecs(-qint64(TimerOcioso->interval()));
    if (programaAtivo == SaidaProducao)
        inserirParadaSaidaProducao(false);
    else
        inserirParadaEntradaProducao(false);
}

void TF_ControleParadaProducao::inserirParadaEntradaProducao(bool avisarSemOP)
{
    inserirParada(Q_PesquisaOPAtivaEntradaProducao, avisarSemOP);
}

void TF_ControleParadaProducao::inserirParadaSaidaProducao(bool avisarSemOP)
{
    inserirParada(Q_PesquisaOPAtivaSaidaProducao, avisarSemOP);
}

void TF_ControleParadaProducao::inserirParada(TQuery &opAtiva, bool avisarSemOP)
{
    opAtiva.Close();
    opAtiva.ParamByName(QStringLiteral("NOME_TERMINAL")).setAsString(nomeTerminal);
    opAtiva.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(vIdLinhaProducaoAtiva);
    opAtiva.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(vIdTabelaPCP);
    opAtiva.Open();
    // Without an active programme no stop is recorded. The manual path warns, and the idle path
    // stays silent.
    if (opAtiva.IsEmpty()) {
        if (avisarSemOP)
            modalSeam().messageBox(this, QMessageBox::Warning, tr("Aviso"),
                                   tr("ATENÇÃO! Não existe Ordem de Produção Ativa."), QMessageBox::Ok);
        return;
    }

    try {
        // FormCloseQuery closes the query after each stop, so it may need reopening here.
        abrirControleParada();
        Q_ControleParadaProducao.Append();
        novoRegistroParada();
        opAtiva.First();
        // Copies three fields from the newest programme row; the names match in both programme
        // queries.
        for (const char *campo : {"ID_TABELA_PCP", "ID_LINHA_PRODUCAO", "DESCRICAO_LINHA_PRODUCAO"}) {
            const QString nome = QLatin1String(campo);
            Q_ControleParadaProducao.FieldByName(nome).setValue(opAtiva.FieldByName(nome).Value());
        }
        // The insert is committed before the panel shows, so the stop exists on the server even if
        // the host ends. Edit keeps the row ready for the reason.
        Q_ControleParadaProducao.Post();
        Q_ControleParadaProducao.ApplyUpdates();
        Q_ControleParadaProducao.CommitUpdates();
        Q_ControleParadaProducao.Edit();
    } catch (...) {
        // Nothing of a failed stop stays pending for a later apply.
        if (Q_ControleParadaProducao.Active()) {
            if (Q_ControleParadaProducao.State() != dsBrowse)
                Q_ControleParadaProducao.Cancel();
            Q_ControleParadaProducao.CancelUpdates();
        }
        modalSeam().messageBox(this, QMessageBox::Warning, tr("Aviso"), tr("Erro na inserção da Parada!"),
                               QMessageBox::Ok);
        return;
    }
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    ShowModal();
}

void TF_ControleParadaProducao::novoRegistroParada()
{
    // Fills a new stop: key from the sequence, start from dataInicial, and ORIGEM_PARADA 1 for
    // output, 0 for entry.
    TDataSet &q = Q_ControleParadaProducao;
    q.FieldByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ORVEX_PCP.SQ_CONTROLE_PARADA_PRODUCAO")));
    q.FieldByName(QStringLiteral("DATA_HORA_INICIO")).setAsDateTime(dataInicial);
    q.FieldByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
    q.FieldByName(QStringLiteral("OPERADOR")).setAsString(UsuarioBanco());
    q.FieldByName(QStringLiteral("ORIGEM_PARADA")).setAsInteger(programaAtivo == SaidaProducao ? 1 : 0);
    // The balance alias for this station and company, or null when there is no such row; the value
    // of the first row is taken.
    const QVariant alias = withTemporaryQuery([this](TQuery &b) {
        b.SQL.Add(QStringLiteral("SELECT NOME_ALIAS FROM ORVEX_PCP.PARAMETRO_BALANCA"));
        b.SQL.Add(QStringLiteral(" WHERE ESTACAO = :ESTACAO_TRABALHO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        b.ParamByName(QStringLiteral("ESTACAO_TRABALHO")).setAsString(nomeTerminal);
        b.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
        b.Open();
        return b.IsEmpty() ? QVariant() : b.Fields(0).Value();
    });
    // The alias column is filled so the new row shows the same station description as rows read by
    // the query.
    q.FieldByName(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).setValue(alias);
}

void TF_ControleParadaProducao::fecharPeloOperador()
{
    // The flag is true only while close() runs, so closeEvent can tell the operator's close from
    // the host's.
    m_fechamentoDoOperador = true;
    close();
    m_fechamentoDoOperador = false;
}

void TF_ControleParadaProducao::B_SairClick()
{
    fecharPeloOperador();
}

void TF_ControleParadaProducao::Sair1Click()
{
    fecharPeloOperador();
}

// The operator leaves the panel through its buttons, Esc or the window
// system's close (a spontaneous event); only those ask for the reason. Any
// other close comes from the host closing the module's windows.
void TF_ControleParadaProducao::closeEvent(QCloseEvent *event)
{
    // A spontaneous event comes from the window system, as when the operator closes the window.
    m_fechadoPeloOperador = m_fechamentoDoOperador || event->spontaneous();
    TF_Single_Form5::closeEvent(event);
    // Reset to true after the base close, so a close query raised any other way is treated as the
    // operator's.
    m_fechadoPeloOperador = true;
}

void TF_ControleParadaProducao::encerrarSemMotivo()
{
    // Timers and monitor stop, and unapplied changes are dropped. The committed row keeps a null
    // end time and is listed again by the next gerenciarParada.
    m_monitor.remover();
    TimerOcioso->stop();
    cronoTimer->stop();
    TQuery &q = Q_ControleParadaProducao;
    if (q.Active()) {
        if (q.State() != dsBrowse)
            q.Cancel();
        q.CancelUpdates();
        q.Close();
    }
}

void TF_ControleParadaProducao::FormCloseQuery(bool &CanClose)
{
    // The base check runs first; the operator's case can then still refuse the close.
    TF_Single_Form5::FormCloseQuery(CanClose);
    if (!m_fechadoPeloOperador) {
        // The stop stays open on the server and is offered again at the next start.
        encerrarSemMotivo();
        return;
    }
    // Both category and reason must be chosen; otherwise the close is refused and the panel stays.
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        modalSeam().messageBox(this, QMessageBox::Warning, tr("Aviso"),
                               tr("ATENÇÃO! É obrigatório informar o motivo da parada!"), QMessageBox::Ok);
        CanClose = false;
        return;
    }
    try {
        TQuery &q = Q_ControleParadaProducao;
        // Pending changes, such as a new OPERADOR, are applied as their own update before the end
        // time and reason are written.
        if (q.State() == dsEdit || q.State() == dsInsert) {
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
        }
        q.Edit();
        // The end time comes from the server clock, like the start.
        q.FieldByName(QStringLiteral("DATA_HORA_FINAL")).setAsDateTime(GetDataServidor());
        q.FieldByName(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO")).setAsFloat(vUltimoMotivoParadaSelecioado);
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        cronoTimer->stop();
    } catch (...) {
        // The stop stays open on the server and comes back at the next start.
        cronoTimer->stop();
        if (Q_ControleParadaProducao.Active()) {
            if (Q_ControleParadaProducao.State() != dsBrowse)
                Q_ControleParadaProducao.Cancel();
            Q_ControleParadaProducao.CancelUpdates();
        }
        modalSeam().messageBox(this, QMessageBox::Critical, tr("Erro"), tr("Erro ao gravar o motivo da parada!"),
                               QMessageBox::Ok);
    }
    // The closed stop is no longer one of the workstation's open stops.
    Q_ControleParadaProducao.Close();
}

void TF_ControleParadaProducao::btnLogoffClick()
{
    TQuery &q = Q_ControleParadaProducao;
    // Pending edits are saved before asking, so the server row is current if the host then ends.
    if (q.Active() && (q.State() == dsEdit || q.State() == dsInsert)) {
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        q.Edit();
    }
    const auto resposta = modalSeam().messageBox(this, QMessageBox::Warning, tr("Aviso"),
                                                 tr("Confirma o Logoff da Aplicação?"),
                                                 QMessageBox::Yes | QMessageBox::No);
    if (resposta == QMessageBox::Yes)
        finalizarProcessos(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TF_ControleParadaProducao::finalizarProcessos(const QString &nomeExecutavel)
{
    // Ends the host this module runs in; the open stop stays open on the
    // server and is offered again at the next start. Other programs of the
    // same name (other sessions of a terminal server) are left alone.
    const QFileInfo proprio(QCoreApplication::applicationFilePath());
    // The comparison ignores case and accepts the bare file name or the full path; any other name
    // does nothing.
    const QString nome = nomeExecutavel.toUpper();
    if (proprio.fileName().toUpper() == nome || proprio.absoluteFilePath().toUpper() == nome) {
        m_monitor.remover();
        cronoTimer->stop();
        // Leaves the event loop without closing the stop, so it is offered again at the next
        // start.
        QCoreApplication::exit(0);
    }
}
