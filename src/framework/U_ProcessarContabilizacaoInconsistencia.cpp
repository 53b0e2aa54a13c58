/*
 * Shows the rows of an accounting inconsistency table in a read-only grid, with a row total below,
 * and prints them through a banded report built in code. The constructor sets the query text,
 * widgets and report layout and sets the texts. FormCreate then opens the query and binds it to
 * the grid. The report reads the same query, and its BeforePrint copies the company and period
 * strings into header labels. AtualizaGrid runs again after show and on language change, so the
 * column titles and the total follow the current rows.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "TDBGrid.h"
#include "TDataSetTableModel.h"
#include "framework/report/TDisplayFormat.h"
#include "session/U_RotinasLibrary.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Columns of the grid and of the report: field, x and width (mm).
struct Coluna {
    // Name of the field in the query result that the column shows.
    const char *field;
    // Left edge in mm from the start of the band.
    double x;
    // Width in mm of the column.
    double width;
};
// Each x is the previous x plus its width plus 1 mm: 0+15+1=16, 16+20+1=37, 37+32+1=70, and so on
// up to 118.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", 0, 15}, {"DATA", 16, 20},      {"CHAVE", 37, 32},
    {"ESPECIE", 70, 20},       {"DOCUMENTO", 91, 26}, {"DESCRICAO_ERRO", 118, 79},
};
// Matches the last column's right edge: 118+79=197.
constexpr double kLargura = 197;
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent), Relatorio(QStringLiteral("Relatorio"))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Q_Inconsistencia.Name = QStringLiteral("Q_Inconsistencia");
    // DESCRICAO is the first 250 characters of DESCRICAO_ERRO. The grid shows DESCRICAO and hides
    // the full text, while the report prints DESCRICAO_ERRO as a memo.
    Q_Inconsistencia.SQL.Add(QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"));
    Q_Inconsistencia.SQL.Add(QStringLiteral("  FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO I"));
    // This marker line is the same text as kClausulaOrderBy, although title clicks are turned off
    // for this grid below.
    Q_Inconsistencia.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    Q_Inconsistencia.SQL.Add(QStringLiteral(" ORDER BY I.DATA, I.ESPECIE"));

    B_Imprime = AddToolButton(QStringLiteral("B_Imprime"), 0);
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guarded([this] { B_ImprimeClick(); }); });

    Grid_Inconsistencia = new TDBGrid(this);
    Grid_Inconsistencia->setObjectName(QStringLiteral("Grid_Inconsistencia"));
    Grid_Inconsistencia->setReadOnly(true);
    Grid_Inconsistencia->setTitleClicks(false);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    ClientLayout()->addWidget(Grid_Inconsistencia, 1);
    ClientLayout()->addWidget(lblTotal);
    resize(820, 420);

    // montaRelatorio must come before setTexts, which looks up report labels by name and writes
    // m_titulo. FormCreate comes last because AtualizaGrid needs the grid and lblTotal to exist.
    montaRelatorio();
    setTexts();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Members such as Q_Inconsistencia are destroyed before the base class deletes the child grid,
    // so the grid is detached here and does not keep pointing at a destroyed query.
    Grid_Inconsistencia->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The period is the server's current date on both sides, in the form "dd/mm/yyyy a
    // dd/mm/yyyy".
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString dia = FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetDataServidor());
    sPeriodoContabil = dia + QStringLiteral(" a ") + dia;
    Q_Inconsistencia.Open();
    Grid_Inconsistencia->setDataSet(&Q_Inconsistencia);
    AtualizaGrid();
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaGrid()
{
    // Refreshing first makes the model's columns exist before titles are set by column lookup. A
    // field missing from the result keeps its default title.
    Grid_Inconsistencia->refresh();
    TDataSetTableModel *model = Grid_Inconsistencia->dataModel();
    const QStringList titulos = {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"),
                                 tr("Descrição")};
    const char *campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"};
    for (int i = 0; i < 6; ++i) {
        const int column = model->columnOf(QLatin1String(campos[i]));
        if (column >= 0)
            model->setTitle(column, titulos.at(i));
    }
    Grid_Inconsistencia->hideField(QStringLiteral("DESCRICAO_ERRO"));
    // A closed query counts as 0 rows. With '.' as the decimal separator, 1234 rows read
    // "Total:1,234".
    const int linhas = Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0;
    lblTotal->setText(FormatFloat(QStringLiteral("Total:,0"), linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
    AtualizaGrid();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    Relatorio.Print(this);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // This runs just before printing, so the labels pick up whatever the public strings hold at
    // that moment.
    m_lblEmpresa->Caption = sEmpresaContabil;
    m_lblPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    TReport &r = Relatorio;
    r.DataSet = &Q_Inconsistencia;
    r.BeforePrint = [this] { RelatorioBeforePrint(); };

    TReportBand &h = r.PageHeader;
    // The 30 mm header holds the title row, company at 10 mm, period at 16 mm, column titles at 23
    // mm and a rule at 29 mm.
    h.Height = 30;
    m_titulo = h.addLabel(QStringLiteral("lblTitulo"), QString(), QRectF(0, 0, kLargura, 8), 13, true);
    m_titulo->Alignment = Qt::AlignCenter;
    h.addLabel(QStringLiteral("lblEmpresaTitulo"), QString(), QRectF(0, 10, 20, 5), 9, true);
    m_lblEmpresa = h.addLabel(QStringLiteral("lblEmpresa"), QString(), QRectF(21, 10, 150, 5));
    h.addLabel(QStringLiteral("lblPeriodoTitulo"), QString(), QRectF(0, 16, 20, 5), 9, true);
    m_lblPeriodo = h.addLabel(QStringLiteral("lblPeriodo"), QString(), QRectF(21, 16, 150, 5));
    // Title labels are named lblTitulo_ plus the field, which is how setTexts finds them in
    // kColunas order.
    for (const Coluna &c : kColunas)
        h.addLabel(QStringLiteral("lblTitulo_") + QLatin1String(c.field), QString(),
                   QRectF(c.x, 23, c.width, 5), 8, true);
    h.add<TReportLine>(QStringLiteral("linCabecalho"), QRectF(0, 29, kLargura, 0));

    TReportBand &d = r.Detail;
    d.Height = 5;
    for (const Coluna &c : kColunas) {
        const QString campo = QLatin1String(c.field);
        const QRectF rect(c.x, 0.5, c.width, 4.5);
        // DESCRICAO_ERRO gets a memo and each other field a single-line text. DATA is printed as
        // dd/mm/yyyy.
        TReportElement *e = campo == QLatin1String("DESCRICAO_ERRO")
                                ? static_cast<TReportElement *>(d.add<TReportDBMemo>(QStringLiteral("dbm") + campo, campo, rect))
                                : d.addDBText(QStringLiteral("dbt") + campo, campo, rect,
                                              campo == QLatin1String("DATA") ? QStringLiteral("dd/mm/yyyy") : QString());
        e->Font = TReportElement::defaultFont(8);
    }

    TReportBand &f = r.PageFooter;
    f.Height = 8;
    f.add<TReportLine>(QStringLiteral("linRodape"), QRectF(0, 1, kLargura, 0));
    f.addLabel(QStringLiteral("lblSistema"), QStringLiteral("Orvex - Sistemas Corporativos - RB"),
               QRectF(0, 2, 90, 5), 7);
    // lblEmissao and lblPagina get their captions in setTexts. The system variables beside them
    // print the date and the page number.
    f.addLabel(QStringLiteral("lblEmissao"), QString(), QRectF(110, 2, 16, 5), 7);
    f.add<TReportSystemVariable>(QStringLiteral("sysEmissao"), TReportSystemVariable::PrintDate,
                                 QRectF(126, 2, 25, 5))
        ->Font = TReportElement::defaultFont(7);
    f.addLabel(QStringLiteral("lblPagina"), QString(), QRectF(170, 2, 12, 5), 7);
    auto *pagina = f.add<TReportSystemVariable>(QStringLiteral("sysPagina"), TReportSystemVariable::PageNo,
                                                QRectF(182, 2, 15, 5));
    pagina->Font = TReportElement::defaultFont(7);
    pagina->Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TF_ProcessarContabilizacaoInconsistencia::setTexts()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    Relatorio.DocumentName = tr("Inconsistências Contábeis");
    m_titulo->Caption = tr("Relação Inconsistências Contabilização");
    Relatorio.findAs<TReportLabel>(QStringLiteral("lblEmpresaTitulo"))->Caption = tr("Empresa:");
    Relatorio.findAs<TReportLabel>(QStringLiteral("lblPeriodoTitulo"))->Caption = tr("Período:");
    const QStringList titulos = {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"),
                                 tr("Descrição")};
    for (int i = 0; i < 6; ++i)
        Relatorio.findAs<TReportLabel>(QStringLiteral("lblTitulo_") + QLatin1String(kColunas[i].field))->Caption =
            titulos.at(i);
    Relatorio.findAs<TReportLabel>(QStringLiteral("lblEmissao"))->Caption = tr("Emissão:");
    Relatorio.findAs<TReportLabel>(QStringLiteral("lblPagina"))->Caption = tr("Pag.:");
    // During construction the query is not open yet and the grid has no dataset, so the grid
    // titles wait for FormCreate.
    if (Q_Inconsistencia.Active())
        AtualizaGrid();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent *event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setTexts();
}
