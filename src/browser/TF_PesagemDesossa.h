#pragma once

// The deboning entry list ("Entrada Produção"): the orders of one line and
// one programme date that this workstation may work on. From here the
// operator opens the weighing station, prints the entry report, records a
// production stop, closes an order by hand or finishes a programme's entry.
//
// While the station runs modally on top of it, the station (and the return
// screen and the report) read their context from the list through the
// global F_PesagemDesossa: the current rows of Q_Linha, Q_PesagemDesossa and
// Q_Processo, the company's Q_Parametros, the workstation's
// Q_Parametro_Balanca, the date of QueltoDateTimeEdit1 and the public fields
// below. The list leaves them open and positioned while the station is open.

#include "TCF_PesagemDesossa.h"
#include "PesagemDesossaRegras.h"
#include "PesagemDesossaStatements.h"

#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class TF_ControleParadaProducao;
class TQuery;

class TF_PesagemDesossa : public TCF_PesagemDesossa
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
    ~TF_PesagemDesossa() override;

    // --- what the station and the report read -------------------------
    TQuery *Q_Linha = nullptr;              // current row: the line
    TQuery *Q_LinhaPadrao = nullptr;
    TQuery *Q_Processo = nullptr;           // current row: the process
    TQuery *Q_Parametros = nullptr;         // the line company's parameters
    TQuery *Q_Parametro_Balanca = nullptr;  // this workstation's scale settings
    TQuery *Q_PesagemDesossa = nullptr;     // current row: the selected order
    TQuery *Q_GravaLogEncerramento = nullptr;
    TQuery *Q_Encerramento = nullptr;

    QString NomeTerminal;
    QString AliasTerminal;
    bool UsandoLocalProducao = false;
    // The user's production location; -1 when the company works with
    // locations and the user has none; 0 when it does not work with them.
    int LocalProducao = 0;
    bool parametro_balanca = false;
    double numero_decimais = 2;
    QVariant v_utiliza_rendimento;

    // The programme date chosen (QueltoDateTimeEdit1).
    QDate DataDesossa() const;

    // --- controls -----------------------------------------------------
    QLabel *lblProcessos = nullptr;
    TDBLookupComboBox *cmbProcessos = nullptr;
    QLabel *lblTerminal = nullptr;
    QLabel *txtTerminal = nullptr;
    QFrame *pnlFiltraSituacao = nullptr;
    QCheckBox *chkProgramada = nullptr;
    QCheckBox *chkIniciado = nullptr;
    QCheckBox *chkEncerrada = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr;       // observation of the order
    QFrame *pnlIniciar = nullptr;
    QToolButton *btnIniciar = nullptr;
    QFrame *pnlParar = nullptr;
    QToolButton *btnParar = nullptr;
    QToolButton *B_EncerrarOP = nullptr;

    TF_ControleParadaProducao *F_ControleParadaProducao = nullptr;

    // --- seams ----------------------------------------------------------
    // Makes the weighing station for the selected entry (the caller owns it).
    static std::function<QDialog *()> &criaEstacao();
    // Shows the release login modally and tells whether the typed
    // credentials were accepted.
    static std::function<bool(QWidget *owner)> &loginLiberacao();

    // --- event handlers (public so the station's keys and the tests can
    // drive them as the operator would) ------------------------------------
    void B_LocalizaClick() override;
    void b_detalheClick() override;
    void b_imprimeClick() override;
    void btnPararClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void QueltoDateTimeEdit1Exit();

    // Colours of a row (1-based record of Q_PesagemDesossa).
    CorLinhaDesossa cxGrid1DBBandedTableView1CustomDrawCell(int recNo, bool selected) const;

    // Message texts of the screen.
    static QString msgDataMaior();
    static QString msgSemLocalProducao(const QString &usuario);
    static QString msgOrdemNaoIniciada();
    static QString msgOrdemJaEncerrada();
    static QString msgDesativarEntrada(const QString &idTabelaPcp);
    static QString msgSituacaoAlterada(const QString &idTabelaPcp);
    static QString msgOpNaoIniciada(const QString &idTabelaPcp);

protected:
    void FormShow() override;
    void changeEvent(QEvent *event) override;

private:
    void criarControles();
    void criarConsultas();
    void ligarEventos();
    void setTexts();
    void setTextosLegenda();
    void definirColunas();

    // Show, search and the line (TF_PesagemDesossaBusca.cpp).
    bool Localizar();
    bool VerificaData();
    void AjustaProcessos();
    void Q_LinhaAfterScroll();
    void Q_PesagemDesossaAfterOpen();
    void Q_PesagemDesossaAfterScroll();
    void Q_Parametro_BalancaAfterOpen();
    void AplicaUtilizaRendimento();
    void OrganizaBarraFerramentas();
    bool UsaLocalProducao();
    int LocalProducaoUsuario();
    double idLinha() const;
    QVariant empresaLinha() const;

    // Operations on the selected order (TF_PesagemDesossaAcoes.cpp).
    bool VerificaSituacaoOP();
    void FinalizaOP();

    void erro(const QString &texto);
    void aviso(const QString &texto);

    std::vector<std::unique_ptr<TQuery>> m_queries;
    QFrame *m_separadorIniciar = nullptr;
    QFrame *m_separadorSair = nullptr;
    bool m_limpandoControle = false;
    bool m_rendimentoLido = false;
};

// The most recently created entry list (null once it is gone).
extern QPointer<TF_PesagemDesossa> F_PesagemDesossa;
