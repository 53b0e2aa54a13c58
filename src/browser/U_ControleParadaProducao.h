#pragma once

// Production stops of a workstation ("Controle Parada Produção"). When the
// operator presses "Parar", or nobody touches the workstation for the idle
// time of the company's parameters, a stop is opened on the server (start,
// workstation, operator, line, programme) and a full-screen red panel asks
// for its category and reason; closing the panel stamps the end time and the
// reason. Owned by the entry list, driven by the list and the station
// through the four public operations.

#include <QMenu>

#include "framework/TF_Single_Form5.h"
#include "session/TQuery.h"
#include "session/TUpdateSQL.h"
#include "U_ControleParadaProducaoMonitor.h"

#include <QDateTime>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
class TListaBlocos;

enum TPrograma { EntradaProducao, SaidaProducao };

class TF_ControleParadaProducao : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget *owner = nullptr);
    ~TF_ControleParadaProducao() override;

    // Starts the stop control of this workstation; an open stop left behind
    // (a log-off, a crash) is shown at once for its reason.
    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    // The operator chose another line.
    void atualizaLinhaProducao(double novaLinha);
    // The programme the operator works on (0: none known).
    void setIdTabelaPCP(double idTabelaPCP);
    // "Parar": a stop now.
    void ativaParadaProducao();

    // Idle time before a stop opens by itself (ms).
    int intervaloOcioso() const;

    TPrograma programaAtivo = EntradaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial;
    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;

    TQuery Q_ControleParadaProducao;
    TUpdateSQL UPD_ControleParadaProducao;
    TQuery Q_CategoriaParada;
    TQuery Q_CategoriaParadaMotivo;
    TQuery Q_Parametros;
    TQuery Q_PesquisaOPAtivaEntradaProducao;
    TQuery Q_PesquisaOPAtivaSaidaProducao;

    QTimer *TimerOcioso = nullptr;
    QTimer *cronoTimer = nullptr;

    QWidget *pnlBarraLateral = nullptr;
    QToolButton *btnLogoff = nullptr;
    QToolButton *btnVoltar = nullptr;
    QLabel *lblTitulo = nullptr;
    QLabel *lblParadoDesde = nullptr;
    QLabel *txtDataHoraInicio = nullptr;
    QLabel *lblCronometro = nullptr;
    QLabel *lblLinhaProducao = nullptr;
    QLabel *txtLinhaProducao = nullptr;
    QLabel *lblEstacaoTrabalho = nullptr;
    QLabel *txtEstacaoTrabalho = nullptr;
    QLabel *lblOperador = nullptr;
    QLabel *txtOperador = nullptr;
    TListaBlocos *lstCategorias = nullptr;
    TListaBlocos *lstMotivos = nullptr;

protected:
    void FormShow() override;
    void FormCloseQuery(bool &CanClose) override;
    void B_SairClick() override;
    void Sair1Click() override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void criarTela();
    void criarConsultas();
    void setTexts();
    void exibirRegistro();

    void inserirParadaEntradaProducao(bool avisarSemOP);
    void inserirParadaSaidaProducao(bool avisarSemOP);
    void inserirParada(TQuery &opAtiva, bool avisarSemOP);
    void abrirControleParada();
    void novoRegistroParada();

    void monitorarMensagens();
    void aplicacaoOciosa();
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void Q_CategoriaParadaAfterScroll();
    void categoriaClicada(double id, QPushButton *bloco);
    void motivoClicado(double id, QPushButton *bloco);
    void btnLogoffClick();
    // The operator's own ways out of the panel ("Voltar", Esc, "Sair").
    void fecharPeloOperador();
    // Closed by the host (it is ending): the stop stays open as after a log-off.
    void encerrarSemMotivo();
    void finalizarProcessos(const QString &nomeExecutavel);

    TMonitorOcioso m_monitor;
    bool m_fechamentoDoOperador = false;   // a close asked for by the operator is running
    bool m_fechadoPeloOperador = true;     // the close being queried is the operator's
};
