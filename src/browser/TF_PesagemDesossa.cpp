// The deboning entry list: creation, controls, texts and row colours.
#include "TF_PesagemDesossa.h"

#include "TBandedGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "U_ControleParadaProducao.h"
#include "dialogs/U_LoginLiberacaoPesagemDesossa.h"
#include "framework/ModuleForm.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Set by each constructor to the new list; being a QPointer it reads as null once that list is
// destroyed.
QPointer<TF_PesagemDesossa> F_PesagemDesossa;

namespace {

// Auto-filled background lets the Window colour show around the tool button placed inside; the
// 2-pixel margins keep a visible coloured border, and the layout is created here so callers can
// add the button through panel->layout().
QFrame *painelColorido(QWidget *parent, const QString &name, const QColor &cor)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, cor);
    panel->setPalette(pal);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    return panel;
}

} // namespace

// A function-local static returned by reference, so the factory can be replaced; the default
// builds a TF_PesagemDesossaDetalhe with no parent and hands ownership to the caller.
std::function<QDialog *()> &TF_PesagemDesossa::criaEstacao()
{
    static std::function<QDialog *()> fabrica = [] { return new TF_PesagemDesossaDetalhe; };
    return fabrica;
}

std::function<bool(QWidget *)> &TF_PesagemDesossa::loginLiberacao()
{
    // The form is deleted when the lambda returns, after its Conected flag has been read.
    static std::function<bool(QWidget *)> login = [](QWidget *owner) {
        std::unique_ptr<TF_LoginLiberacaoPesagemDesossa> form(new TF_LoginLiberacaoPesagemDesossa(owner));
        form->ShowModal();
        return form->Conected;
    };
    return login;
}

// The order matters: the queries exist before criarControles binds the lookups to Q_Processo and
// Q_Linha, the columns need Q_PesagemDesossa and the view, the connections need every widget, and
// setTexts touches all of them.
TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent)
    : TCF_PesagemDesossa(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    F_PesagemDesossa = this;
    criarConsultas();
    criarControles();
    definirColunas();
    ligarEventos();
    // Parented to this list, but deleted by hand in the destructor.
    F_ControleParadaProducao = new TF_ControleParadaProducao(this);
    setTexts();
}

TF_PesagemDesossa::~TF_PesagemDesossa()
{
    // Deleting a child first removes it from this object's children, so the QObject base does not
    // delete it a second time.
    delete F_ControleParadaProducao;
    F_ControleParadaProducao = nullptr;
}

QDate TF_PesagemDesossa::DataDesossa() const
{
    // Only the date part is used; the edit shows dd/MM/yyyy.
    return QueltoDateTimeEdit1->date();
}

void TF_PesagemDesossa::criarConsultas()
{
    // Each query is owned by m_queries through a unique_ptr; the vector may reallocate as it
    // grows, but the TQuery objects do not move, so the raw member pointers stay valid for the
    // life of the list.
    auto nova = [this](TQuery *&q, const QString &name, const TSQLLines &sql) {
        m_queries.push_back(std::make_unique<TQuery>());
        q = m_queries.back().get();
        q->Name = name;
        q->SQL = sql;
    };
    nova(Q_Linha, QStringLiteral("Q_Linha"), PesagemDesossaSQL::linhas());
    nova(Q_LinhaPadrao, QStringLiteral("Q_LinhaPadrao"), PesagemDesossaSQL::linhaPadrao());
    nova(Q_Processo, QStringLiteral("Q_Processo"), PesagemDesossaSQL::processos());
    nova(Q_Parametros, QStringLiteral("Q_Parametros"), PesagemDesossaSQL::parametros());
    nova(Q_Parametro_Balanca, QStringLiteral("Q_Parametro_Balanca"), PesagemDesossaSQL::parametroBalanca());
    nova(Q_PesagemDesossa, QStringLiteral("Q_PesagemDesossa"), PesagemDesossaSQL::ordens());
    nova(Q_GravaLogEncerramento, QStringLiteral("Q_GravaLogEncerramento"), PesagemDesossaSQL::gravaLogEncerramento());
    nova(Q_Encerramento, QStringLiteral("Q_Encerramento"), PesagemDesossaSQL::encerramento());
}

void TF_PesagemDesossa::criarControles()
{
    setWindowTitle(tr("Entrada Produção"));

    lblProcessos = new QLabel(Panel2);
    lblProcessos->setObjectName(QStringLiteral("lblProcessos"));
    // Fills the middle row of Panel2 (y 28/32) between the line and date rows.
    lblProcessos->setGeometry(8, 32, 100, 17);
    cmbProcessos = new TDBLookupComboBox(Panel2);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setGeometry(110, 28, 340, 23);
    // The lookup keys on ID_PROCESSO and displays DESCRICAO_PROCESSO; the line lookup below works
    // the same way on Q_Linha.
    cmbProcessos->setListSource(Q_Processo, QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"));
    DBLookupComboBox2->setListSource(Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));

    // The base constructor gave PanelFiltros a QHBoxLayout, which is what makes this cast hold.
    auto *filtros = static_cast<QHBoxLayout *>(PanelFiltros->layout());
    auto *terminal = new QWidget(PanelFiltros);
    auto *terminalLayout = new QVBoxLayout(terminal);
    terminalLayout->setContentsMargins(8, 0, 8, 0);
    lblTerminal = new QLabel(terminal);
    lblTerminal->setObjectName(QStringLiteral("lblTerminal"));
    txtTerminal = new QLabel(terminal);
    txtTerminal->setObjectName(QStringLiteral("txtTerminal"));
    QFont grande = txtTerminal->font();
    grande.setBold(true);
    // The terminal alias is shown bold and 4 points larger than the default font.
    grande.setPointSize(grande.pointSize() + 4);
    txtTerminal->setFont(grande);
    terminalLayout->addWidget(lblTerminal);
    terminalLayout->addWidget(txtTerminal);
    terminalLayout->addStretch(1);
    // Both stay hidden until Localizar finds CONTROLA_PRODUCAO_TERMINAL non-zero in the company
    // parameters.
    lblTerminal->hide();
    txtTerminal->hide();
    // Index 1 places the terminal block right after Panel2; the situation panel goes to index 2,
    // before the stretch and the legend.
    filtros->insertWidget(1, terminal);

    pnlFiltraSituacao = new QFrame(PanelFiltros);
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    pnlFiltraSituacao->setFrameShape(QFrame::StyledPanel);
    auto *situacoes = new QVBoxLayout(pnlFiltraSituacao);
    situacoes->setContentsMargins(6, 2, 6, 2);
    situacoes->setSpacing(0);
    auto caixa = [&](QCheckBox *&box, const QString &name, bool marcada) {
        box = new QCheckBox(pnlFiltraSituacao);
        box->setObjectName(name);
        box->setChecked(marcada);
        situacoes->addWidget(box);
    };
    // Default filter: programmed orders unchecked, active and deactivated orders checked.
    caixa(chkProgramada, QStringLiteral("chkProgramada"), false);
    caixa(chkIniciado, QStringLiteral("chkIniciado"), true);
    caixa(chkEncerrada, QStringLiteral("chkEncerrada"), true);
    // AjustaProcessos shows it only for lines whose TIPO_PROCESSO is "I".
    pnlFiltraSituacao->hide();
    filtros->insertWidget(2, pnlFiltraSituacao);

    // Read-only observation of the focused order, filled by Q_PesagemDesossaAfterScroll; it lands
    // below the grid because the filter row and the grid were added to ClientLayout first.
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setFixedHeight(60);
    ClientLayout()->addWidget(DBMemo1);

    // Green panel behind the start button; the button stays disabled until a search returns at
    // least one order.
    pnlIniciar = painelColorido(ToolBar1, QStringLiteral("pnlIniciar"), QColor(0, 128, 0));
    btnIniciar = new QToolButton(pnlIniciar);
    btnIniciar->setObjectName(QStringLiteral("btnIniciar"));
    btnIniciar->setAutoRaise(true);
    btnIniciar->setFocusPolicy(Qt::NoFocus);
    btnIniciar->setEnabled(false);
    pnlIniciar->layout()->addWidget(btnIniciar);
    // Red panel behind the stop button, hidden until FormShow finds UTILIZA_CONTROLE_PARADAS equal
    // to 1.
    pnlParar = painelColorido(ToolBar1, QStringLiteral("pnlParar"), QColor(255, 0, 0));
    btnParar = new QToolButton(pnlParar);
    btnParar->setObjectName(QStringLiteral("btnParar"));
    btnParar->setAutoRaise(true);
    btnParar->setFocusPolicy(Qt::NoFocus);
    pnlParar->layout()->addWidget(btnParar);
    pnlParar->hide();
    // OrganizaBarraFerramentas hides every vertical-line frame on the bar except these two
    // separators.
    m_separadorIniciar = new QFrame(ToolBar1);
    m_separadorIniciar->setObjectName(QStringLiteral("ToolSeparator1"));
    m_separadorIniciar->setFrameShape(QFrame::VLine);
    m_separadorSair = new QFrame(ToolBar1);
    m_separadorSair->setObjectName(QStringLiteral("ToolSeparator2"));
    m_separadorSair->setFrameShape(QFrame::VLine);
    B_EncerrarOP = AddToolButton(QStringLiteral("B_EncerrarOP"));
    // Q_PesagemDesossaAfterOpen shows it only for lines whose TIPO_PROCESSO is "I".
    B_EncerrarOP->hide();
    // The station is opened through btnIniciar and the grid's double-click instead of the base's
    // detail button.
    b_detalhe->hide();
    b_grafico->hide();
    // Called only after every toolbar widget it reorders exists.
    OrganizaBarraFerramentas();
}

void TF_PesagemDesossa::definirColunas()
{
    const QString formato = QStringLiteral("##,###,##0");
    // The order of this list fixes the column indexes used by setColumnWidth below: 0 is
    // ID_TABELA_PCP, 1 DESCRICAO_LOCAL, 3 DESCRICAO_TABELA_PCP and 5 DESCRICAO_PRODUTO; SITUACAO
    // feeds the row colours and DESC_QUEBRA the grouping of industrialisation lines.
    QList<TBandedColumn> colunas{
        {QStringLiteral("ID_TABELA_PCP"), 0, false},
        {QStringLiteral("DESCRICAO_LOCAL"), 0, true},
        {QStringLiteral("SITUACAO"), 0, false},
        {QStringLiteral("DESCRICAO_TABELA_PCP"), 0, true},
        {QStringLiteral("CODIGO_PRODUTO"), 0, true},
        {QStringLiteral("DESCRICAO_PRODUTO"), 0, true},
        {QStringLiteral("DESC_QUEBRA"), 0, false},
        {QStringLiteral("QUANTIDADE"), 1, true, {}, formato, QStringLiteral("0")},
        {QStringLiteral("PESADAS"), 1, true, {}, formato, QStringLiteral("0")},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 1, true},
        {QStringLiteral("DATA_ABATE"), 2, true, {}, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("PLACA"), 2, true},
        {QStringLiteral("SITUACAO_TABELA_PCP"), 2, true},
        {QStringLiteral("SITUACAO_OP"), 2, false},
    };
    cxGrid1DBBandedTableView1->setColumns(colunas);
    // The grid follows Q_PesagemDesossa, which Localizar closes, rebinds and reopens on every
    // search.
    cxGrid1DBBandedTableView1->setDataSet(Q_PesagemDesossa);
    // Row colours come from the rules of cxGrid1DBBandedTableView1CustomDrawCell for each record
    // drawn.
    cxGrid1DBBandedTableView1->CustomDrawCell = [this](int recNo, bool selected) {
        return cxGrid1DBBandedTableView1CustomDrawCell(recNo, selected);
    };
    cxGrid1DBBandedTableView1->setColumnWidth(0, 60);
    cxGrid1DBBandedTableView1->setColumnWidth(1, 160);
    cxGrid1DBBandedTableView1->setColumnWidth(3, 220);
    cxGrid1DBBandedTableView1->setColumnWidth(5, 240);
}

void TF_PesagemDesossa::ligarEventos()
{
    // Moving through the line list readjusts the process row; closing either lookup, a completed
    // date change (keyboard tracking is off) or clicking a situation box runs a new search. Each
    // handler runs through the base's guarded wrapper.
    connect(DBLookupComboBox2, &TDBLookupComboBox::ListScrolled, this, [this] { guarded([this] { Q_LinhaAfterScroll(); }); });
    connect(DBLookupComboBox2, &TDBLookupComboBox::CloseUp, this, [this] { guarded([this] { Localizar(); }); });
    connect(cmbProcessos, &TDBLookupComboBox::CloseUp, this, [this] { guarded([this] { Localizar(); }); });
    connect(QueltoDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { guarded([this] { Localizar(); }); });
    // On leaving the date box only the date is checked, and that is skipped while a search is
    // clearing the controls.
    setOnExit(QueltoDateTimeEdit1, [this] { QueltoDateTimeEdit1Exit(); });
    for (QCheckBox *box : {chkProgramada, chkIniciado, chkEncerrada})
        connect(box, &QCheckBox::clicked, this, [this] { guarded([this] { Localizar(); }); });
    // The focused order drives the print button and the observation memo.
    connect(cxGrid1DBBandedTableView1, &TBandedGridView::FocusedRecordChanged, this,
            [this] { guarded([this] { Q_PesagemDesossaAfterScroll(); }); });
    // Double-click and Iniciar share one path to the weighing station.
    connect(cxGrid1DBBandedTableView1, &TBandedGridView::DblClick, this, [this] { guarded([this] { b_detalheClick(); }); });
    connect(btnIniciar, &QToolButton::clicked, this, [this] { guarded([this] { b_detalheClick(); }); });
    connect(btnParar, &QToolButton::clicked, this, [this] { guarded([this] { btnPararClick(); }); });
    connect(B_Encerra, &QToolButton::clicked, this, [this] { guarded([this] { B_EncerraClick(); }); });
    connect(B_EncerrarOP, &QToolButton::clicked, this, [this] { guarded([this] { B_EncerrarOPClick(); }); });
}

void TF_PesagemDesossa::setTexts()
{
    // Set again here so the title follows a language change.
    setWindowTitle(tr("Entrada Produção"));
    lblProcessos->setText(tr("Processo"));
    cmbProcessos->setToolTip(tr("Processo da linha de produção"));
    lblTerminal->setText(tr("Terminal"));
    chkProgramada->setText(tr("Programada"));
    // The boxes named Iniciado and Encerrada are shown to the user as "Ativa" and "Desativada".
    chkIniciado->setText(tr("Ativa"));
    chkEncerrada->setText(tr("Desativada"));
    pnlFiltraSituacao->setToolTip(tr("Situações das ordens listadas"));
    DBMemo1->setToolTip(tr("Observação da ordem de produção"));
    btnIniciar->setText(tr("I&niciar"));
    btnIniciar->setToolTip(tr("Iniciar a pesagem da ordem selecionada"));
    btnParar->setText(tr("&Parar"));
    btnParar->setToolTip(tr("Registrar uma parada de produção"));
    B_Localiza->setToolTip(tr("Localizar as ordens da linha e da data"));
    b_imprime->setToolTip(tr("Imprimir a entrada de produção"));
    B_EncerrarOP->setText(tr("Finalizar"));
    B_EncerrarOP->setToolTip(tr("Finalizar a entrada de produção da O.P."));

    // Captions are bound by field name; SITUACAO_OP and SITUACAO_TABELA_PCP share the caption
    // "Situação", and Q_PesagemDesossaAfterOpen shows one or the other depending on the line's
    // TIPO_PROCESSO.
    TBandedGridView *v = cxGrid1DBBandedTableView1;
    v->setCaption(QStringLiteral("ID_TABELA_PCP"), tr("O. P."));
    v->setCaption(QStringLiteral("DESCRICAO_LOCAL"), tr("Procedência"));
    v->setCaption(QStringLiteral("DESCRICAO_TABELA_PCP"), tr("Descrição OP"));
    v->setCaption(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"));
    v->setCaption(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"));
    v->setCaption(QStringLiteral("DESC_QUEBRA"), tr("O. P."));
    v->setCaption(QStringLiteral("QUANTIDADE"), tr("Programada"));
    v->setCaption(QStringLiteral("PESADAS"), tr("Realizada"));
    v->setCaption(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und."));
    v->setCaption(QStringLiteral("DATA_ABATE"), tr("Data Abate"));
    v->setCaption(QStringLiteral("PLACA"), tr("Placa"));
    v->setCaption(QStringLiteral("SITUACAO_TABELA_PCP"), tr("Situação"));
    v->setCaption(QStringLiteral("SITUACAO_OP"), tr("Situação"));
    // Repaints the view so new captions show at once.
    v->viewport()->update();
    setTextosLegenda();
}

// Before AplicaUtilizaRendimento has read the setting the legend reads "Programada"; afterwards
// "Programado" when utiliza_rendimento equals 1 and "Pendente" otherwise, a null value counting as
// not 1.
void TF_PesagemDesossa::setTextosLegenda()
{
    if (!m_rendimentoLido)   // not read yet: as designed
        lblLegendaProgramada->setText(tr("Programada"));
    else if (!v_utiliza_rendimento.isNull() && v_utiliza_rendimento.toDouble() == 1)
        lblLegendaProgramada->setText(tr("Programado"));
    else
        lblLegendaProgramada->setText(tr("Pendente"));
    lblLegendaIniciada->setText(tr("Iniciada"));
}

void TF_PesagemDesossa::changeEvent(QEvent *event)
{
    TCF_PesagemDesossa::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}

// Reads SITUACAO and SITUACAO_TABELA_PCP of record recNo from the grid model and hands them, with
// the selection state and the rendimento setting, to corLinhaDesossa, which picks the colours.
CorLinhaDesossa TF_PesagemDesossa::cxGrid1DBBandedTableView1CustomDrawCell(int recNo, bool selected) const
{
    const TBandedGridModel *m = cxGrid1DBBandedTableView1->dataModel();
    return corLinhaDesossa(selected, m->value(recNo, QStringLiteral("SITUACAO")).toString(), v_utiliza_rendimento,
                           m->value(recNo, QStringLiteral("SITUACAO_TABELA_PCP")).toString());
}

void TF_PesagemDesossa::erro(const QString &texto)
{
    // Like the other message boxes of this list, it goes through modalSeam with a single Ok
    // button.
    modalSeam().messageBox(this, QMessageBox::Critical, tr(".:: Erro ::."), texto, QMessageBox::Ok);
}

void TF_PesagemDesossa::aviso(const QString &texto)
{
    modalSeam().messageBox(this, QMessageBox::Warning, tr(".:: Advertência ::."), texto, QMessageBox::Ok);
}

// Static, so the texts are built without an instance; tr still uses the current translation.
QString TF_PesagemDesossa::msgDataMaior()
{
    return tr("Data ordem não pode ser maior que a atual !");
}

QString TF_PesagemDesossa::msgSemLocalProducao(const QString &usuario)
{
    // With user "U1" this reads "...para o usuário U1.\r Informe o Local de Produção nos
    // Parâmetros para continuar !".
    return tr("Nenhum \"Local de Produção\" cadastrado para o usuário ") + usuario + QStringLiteral(".\r")
           + tr(" Informe o Local de Produção nos Parâmetros para continuar !");
}

QString TF_PesagemDesossa::msgOrdemNaoIniciada()
{
    return tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. ");
}

QString TF_PesagemDesossa::msgOrdemJaEncerrada()
{
    return tr("Ordem Já Encerrada ou Finalizada Automaticamente!");
}

QString TF_PesagemDesossa::msgDesativarEntrada(const QString &idTabelaPcp)
{
    // For programme "12" the question is "Deseja desativar a Entrada da Produção da O.P. 12 ? ".
    return tr("Deseja desativar a Entrada da Produção da O.P. ") + idTabelaPcp + QStringLiteral(" ? ");
}

QString TF_PesagemDesossa::msgSituacaoAlterada(const QString &idTabelaPcp)
{
    return tr("Atenção!") + tr("A OP ") + idTabelaPcp
           + tr(" pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é "
                "necessário atualizar a tela.");
}

QString TF_PesagemDesossa::msgOpNaoIniciada(const QString &idTabelaPcp)
{
    return tr("Atenção! A O. P. ") + idTabelaPcp + tr(" não esta iniciada. Por favor, verifique!");
}
