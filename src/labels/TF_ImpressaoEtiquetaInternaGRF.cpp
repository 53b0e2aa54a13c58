/*
 * Builds and drives the package selection dialog. On show it loads every package and the layouts
 * in use, and pre-ticks the packages those layouts need. Confirming turns the ticked package ids
 * into key list entries, reopens the file query filtered through them, and hands the saved port to
 * the send dialog. The send dialog works on this dialog's Q_GrfItem, reached through the global
 * pointer that Mostrar keeps set. Ticks and statuses are only posted into cached datasets.
 */
#include "TF_ImpressaoEtiquetaInternaGRF.h"

#include "ImpressaoGrfStatements.h"
#include "TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "TF_PortaImpressao.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// Set only while Mostrar runs; being a QPointer, it also becomes null by itself if the dialog is
// destroyed.
QPointer<TF_ImpressaoEtiquetaInternaGRF> F_ImpressaoEtiquetaInternaGRF;

namespace {
const QString kSelecionado = QStringLiteral("SELECIONADO");
const QString kIdPacote = QStringLiteral("ID_PACOTE_GRF");
} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    namespace SQL = ImpressaoGrfSQL;
    const std::pair<TQuery *, const char *> consultas[] = {
        {&Q_Grf, "Q_Grf"}, {&Q_Layout, "Q_Layout"}, {&Q_ExpGRF, "Q_ExpGRF"}, {&Q_GrfItem, "Q_GrfItem"}};
    for (const auto &[q, nome] : consultas)
        q->Name = QString::fromLatin1(nome);
    Q_Grf.SQL = SQL::grf();
    Q_Layout.SQL = SQL::layout();
    Q_ExpGRF.SQL = SQL::expGrf();
    Q_GrfItem.SQL = SQL::grfItem();
    // Ticks and statuses are kept here only; nothing is ever applied.
    Q_Grf.CachedUpdates = true;
    Q_GrfItem.CachedUpdates = true;
    // criarTela must run before setTexts, which writes into the buttons and tabs it creates.
    criarTela();
    setTexts();
}

TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF()
{
    // The grids let go of the lists before the lists go.
    DBGrid1->setDataSet(nullptr);
    DBGrid2->setDataSet(nullptr);
}

void TF_ImpressaoEtiquetaInternaGRF::criarTela()
{
    btnConfirmar = AddToolButton(QStringLiteral("btnConfirmar"), 0);
    btnPorta = AddToolButton(QStringLiteral("btnPorta"), 1);
    connect(btnConfirmar, &QToolButton::clicked, this, [this] { guarded([this] { btnConfirmarClick(); }); });
    connect(btnPorta, &QToolButton::clicked, this, [this] { guarded([this] { btnPortaClick(); }); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabPacotes = new QWidget;
    tabPacotes->setObjectName(QStringLiteral("tabPacotes"));
    tabLayoutsUtilizados = new QWidget;
    tabLayoutsUtilizados->setObjectName(QStringLiteral("tabLayoutsUtilizados"));
    PageControl1->addTab(tabPacotes, QString());
    PageControl1->addTab(tabLayoutsUtilizados, QString());

    DBGrid1 = new TDBGrid(tabPacotes);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setTitleClicks(false);
    auto *botoes = new QHBoxLayout;
    // botao makes one list button on the package tab, adds it to the button row and connects its
    // click, through guarded, to the given member function. The pointer-to-member lets the three
    // list buttons share this code.
    auto botao = [this, botoes](const char *nome, void (TF_ImpressaoEtiquetaInternaGRF::*handler)()) {
        auto *b = new QToolButton(tabPacotes);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QToolButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        botoes->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", &TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", &TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick);
    b_InverterSelecao = botao("b_InverterSelecao", &TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick);
    botoes->addStretch(1);
    auto *pacotes = new QVBoxLayout(tabPacotes);
    pacotes->addWidget(DBGrid1, 1);
    pacotes->addLayout(botoes);

    DBGrid2 = new TDBGrid(tabLayoutsUtilizados);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setTitleClicks(false);
    // Only the package grid carries ticks; the layouts grid is for viewing.
    DBGrid2->setReadOnly(true);
    auto *layouts = new QVBoxLayout(tabLayoutsUtilizados);
    layouts->addWidget(DBGrid2);

    ClientLayout()->addWidget(PageControl1, 1);
    resize(520, 380);
}

void TF_ImpressaoEtiquetaInternaGRF::Mostrar(QWidget *owner)
{
    // The unique_ptr frees the dialog when Mostrar returns, even if ShowModal throws. The guard is
    // declared after it, so it is destroyed first and clears the global pointer before the dialog
    // goes.
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetaInternaGRF>(owner);
    F_ImpressaoEtiquetaInternaGRF = dialogo.get();
    const auto esquecer = qScopeGuard([] { F_ImpressaoEtiquetaInternaGRF = nullptr; });
    dialogo->ShowModal();
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing before opening forces both queries to be read again on every show.
    Q_Grf.Close();
    Q_Grf.Open();
    Q_Layout.Close();
    Q_Layout.Open();
    // With no package there is nothing to send, so Arquivos stays disabled and nothing is
    // pre-ticked.
    btnConfirmar->setEnabled(!Q_Grf.IsEmpty());
    if (!Q_Grf.IsEmpty()) {
        Q_ExpGRF.Close();
        Q_ExpGRF.Open();
        // Ids are compared as text. A package is ticked when its id appears in any row of
        // Q_ExpGRF; repeated ids there count once.
        QSet<QString> usados;
        for (Q_ExpGRF.First(); !Q_ExpGRF.Eof(); Q_ExpGRF.Next())
            usados.insert(Q_ExpGRF.FieldByName(kIdPacote).AsString());
        for (Q_Grf.First(); !Q_Grf.Eof(); Q_Grf.Next()) {
            if (!usados.contains(Q_Grf.FieldByName(kIdPacote).AsString()))
                continue;
            // Edit and Post change only the cached row, since CachedUpdates is on.
            Q_Grf.Edit();
            Q_Grf.FieldByName(kSelecionado).setValue(1);
            Q_Grf.Post();
        }
        Q_Grf.First();
    }
    // The grids get their datasets only after the queries are open and ticked. Titles come after
    // that, because titulosDasGrades works on the grid models' columns.
    DBGrid1->setDataSet(&Q_Grf);
    DBGrid2->setDataSet(&Q_Layout);
    titulosDasGrades();
    PageControl1->setCurrentWidget(tabPacotes);
}

void TF_ImpressaoEtiquetaInternaGRF::titulosDasGrades()
{
    // Field names are compared in upper case, so a name returned in lower case still maps. Every
    // field other than the tick, the id and the description is hidden.
    DBGrid1->setCheckField(kSelecionado);
    TDataSetTableModel *pacotes = DBGrid1->dataModel();
    for (int c = 0; c < pacotes->columnCount(); ++c) {
        const QString campo = pacotes->fieldName(c).toUpper();
        if (campo == kSelecionado)
            pacotes->setTitle(c, QString());
        else if (campo == kIdPacote)
            pacotes->setTitle(c, tr("Código Pacote"));
        else if (campo == QLatin1String("DESCRICAO"))
            pacotes->setTitle(c, tr("Descrição Pacote"));
        else
            DBGrid1->setColumnHidden(c, true);
    }
    TDataSetTableModel *layouts = DBGrid2->dataModel();
    layouts->setTitle(layouts->columnOf(QStringLiteral("ID_LAYOUT_EXP")), tr("Código"));
    layouts->setTitle(layouts->columnOf(QStringLiteral("DESCRICAO")), tr("Descrição"));
}

void TF_ImpressaoEtiquetaInternaGRF::marcarPacotes(const std::function<int(int)> &novo)
{
    if (!Q_Grf.Active())
        return;
    // The record number is restored after the loop, and only when it was positive, so the grid
    // does not stay on the last row.
    const int atual = Q_Grf.RecNo();
    for (Q_Grf.First(); !Q_Grf.Eof(); Q_Grf.Next()) {
        TField &selecionado = Q_Grf.FieldByName(kSelecionado);
        Q_Grf.Edit();
        // novo receives the stored value and its result is posted row by row. For example, the
        // invert lambda turns 2 into 0 and 0 into 1.
        selecionado.setValue(novo(selecionado.AsInteger()));
        Q_Grf.Post();
    }
    if (atual > 0)
        Q_Grf.setRecNo(atual);
    DBGrid1->refresh();
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick()
{
    marcarPacotes([](int) { return 1; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick()
{
    marcarPacotes([](int) { return 0; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick()
{
    marcarPacotes([](int atual) { return atual != 0 ? 0 : 1; });
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    auto porta = std::make_unique<TF_PortaImpressao>(this);
    porta->ShowModal();
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    LimpaClausulaIn(ImpressaoGrfSQL::kChavePacotes);
    if (!TF_PortaImpressao::existePortaGravada()) {
        modalSeam().error(this, tr(".:: Erro ::."), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    const QString porta = TF_PortaImpressao::portaGravada();
    for (Q_Grf.First(); !Q_Grf.Eof(); Q_Grf.Next()) {
        // Only a value of exactly 1 counts here, whereas the invert button treats any nonzero
        // value as ticked. Ids go into the key list as floating-point numbers.
        if (Q_Grf.FieldByName(kSelecionado).AsInteger() == 1)
            InsereClausulaIn(ImpressaoGrfSQL::kChavePacotes, Q_Grf.FieldByName(kIdPacote).AsFloat());
    }
    Q_Grf.First();
    DBGrid1->refresh();
    // Q_GrfItem is reopened only after every ticked id has been added, so the file list matches
    // the ticks read in this click.
    Q_GrfItem.Close();
    Q_GrfItem.Open();
    // The warning is given whenever the reopened file list has no rows, whatever the reason.
    if (Q_GrfItem.IsEmpty()) {
        modalSeam().warning(this, tr(".:: Advertência ::."),
                            tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // The port was read before the loop and travels in sPorta. The send dialog has this dialog as
    // parent and is freed when this method returns.
    auto envio = std::make_unique<TF_ImpressaoEtiquetaInternaGRF_Enviar>(this);
    envio->sPorta = porta;
    envio->ShowModal();
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    // Only kChaveLayouts is passed to LimpaClausulaIn on exit; kChavePacotes is handled at the
    // start of each confirm.
    LimpaClausulaIn(ImpressaoGrfSQL::kChaveLayouts);
    TF_Single_Form5::B_SairClick();
}

void TF_ImpressaoEtiquetaInternaGRF::setTexts()
{
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    btnPorta->setText(tr("&Porta"));
    btnPorta->setToolTip(tr("Porta Impressora"));
    PageControl1->setTabText(PageControl1->indexOf(tabPacotes), tr("Pacotes"));
    PageControl1->setTabText(PageControl1->indexOf(tabLayoutsUtilizados), tr("Layouts Utilizados"));
    const std::pair<QToolButton *, QString> dicas[] = {{b_SelecionarTodos, tr("Selecionar Todos")},
                                                       {b_DesmarcarTodos, tr("Desmarcar Todos")},
                                                       {b_InverterSelecao, tr("Inverter Seleção")}};
    for (const auto &[b, dica] : dicas) {
        b->setText(dica);
        b->setToolTip(dica);
    }
    // On a language change, titles are reapplied only once the grids have datasets, since
    // titulosDasGrades reads their models.
    if (DBGrid1->DataSet())
        titulosDasGrades();
}

void TF_ImpressaoEtiquetaInternaGRF::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    // LanguageChange re-runs setTexts, so the tr strings follow the newly installed translator.
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
