#pragma once

// A banded report built in code, laid out into pages once and then painted
// on the preview, a printer or a PDF file.
//
//   TReport r(QStringLiteral("Relatorio"));
//   r.DataSet = &Q_Pesagem;                      // rows in group order
//   r.PageHeader.Height = 20;
//   r.PageHeader.addLabel("lblTitulo", "Resumo de Pesagem", {0, 0, 197, 8}, 14, true);
//   TReportGroup *especie = r.addGroup("Especie", "ID_ESPECIE_GADO");
//   especie->Header.Height = 6;
//   especie->Header.addDBText("txtEspecie", "DESCRICAO_ESPECIE_GADO", {0, 0, 80, 5});
//   TReportVariable *peso = r.addVariable("vPeso", TReportVariable::Sum, "PESO");
//   peso->Reset = TReportVariable::OnGroup; peso->ResetGroup = especie;
//   especie->Footer.Height = 6;
//   especie->Footer.add<TReportCalcText>("calcPeso", peso, QRectF(150, 0, 40, 5))
//       ->DisplayFormat = "#,##0.00";
//   r.Detail.Height = 5;
//   r.Detail.addDBText("txtPeso", "PESO", {150, 0, 40, 5}, "0.000");
//   r.PageFooter.Height = 8;
//   r.PageFooter.add<TReportSystemVariable>("pag", TReportSystemVariable::PageNoDesc, QRectF(150, 2, 47, 5));
//   r.PrintToPdf("/tmp/r.pdf");
//
// Running order: BeforePrint of the report; page header (and the title on
// the first page); for each row: the headers of the groups that start, the
// variables take the row, the detail band, then the footers of the groups
// that end at this row (the row is still current for them); the summary;
// the page footer at the bottom of every page. A band that does not fit in
// what is left of the page goes to the next page.

#include "TReportBand.h"
#include "TReportVariable.h"

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

struct TReportPage {
    QList<TReportDrawItem> items;
};

class TReport {
public:
    explicit TReport(const QString &name = QString());
    ~TReport();
    TReport(const TReport &) = delete;
    TReport &operator=(const TReport &) = delete;

    QString Name;
    QString DocumentName;                  // the print job's and PDF's title
    QPageSize PageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QMarginsF Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);   // mm
    TDataSet *DataSet = nullptr;
    bool AllowPrintToFile = false;
    // The date and time printed; the moment of generation when invalid.
    QDateTime PrintDateTime;

    TReportBand PageHeader{QStringLiteral("PageHeader")};
    TReportBand Title{QStringLiteral("Title")};
    TReportBand Detail{QStringLiteral("Detail")};
    TReportBand Summary{QStringLiteral("Summary")};
    TReportBand PageFooter{QStringLiteral("PageFooter")};

    std::function<void()> BeforePrint;
    std::function<void()> AfterPrint;

    // Groups from the outermost in.
    TReportGroup *addGroup(const QString &name, const QString &breakField = QString());
    TReportGroup *group(const QString &name) const;
    int GroupCount() const { return int(m_groups.size()); }
    TReportGroup *Groups(int i) const { return m_groups.at(i).get(); }

    TReportVariable *addVariable(const QString &name, TReportVariable::CalcType calc,
                                 const QString &dataField = QString());
    TReportVariable *variable(const QString &name) const;

    // An element of any band by name.
    TReportElement *find(const QString &name) const;
    template <typename E>
    E *findAs(const QString &name) const { return dynamic_cast<E *>(find(name)); }

    // Runs the report over its data and lays out the pages (again).
    void Generate();
    bool Generated() const { return m_generated; }
    int PageCount() const { return int(m_pages.size()); }
    const TReportPage &Page(int index) const { return m_pages.at(index); }
    QSizeF paperSize() const;              // mm, with the orientation
    QPageLayout pageLayout() const;

    // Paints one page (0-based) with `pixelsPerMm` device pixels per mm.
    void paintPage(QPainter &painter, int index, double pixelsPerMm) const;
    // Paints the pages (generating first when needed) within the printer's
    // page range. False when the printer cannot be painted on.
    bool PrintTo(QPrinter &printer);
    // Runs the report, asks for the printer (through the modal seam) and
    // prints; false when the person cancelled.
    bool Print(QWidget *parent = nullptr);
    // Runs the report into a PDF file.
    bool PrintToPdf(const QString &fileName);

    // Text of "page n of m".
    static QString pageNoDesc(int page, int pages);

private:
    struct Run;
    std::vector<std::unique_ptr<TReportGroup>> m_groups;
    std::vector<std::unique_ptr<TReportVariable>> m_variables;
    std::vector<TReportPage> m_pages;
    bool m_generated = false;
};
