/*
 * Lays a report out as pages of draw items measured in millimetres, then paints those pages.
 * Generate resets the variables and drives a Run: first page start (page header, title), a pass
 * over the data set printing group headers, detail and group footers, then Summary and the last
 * page footer. The finished pages replace m_pages only when the whole pass succeeds. Each band
 * gets BeforePrint before its Visible check and AfterPrint after it is placed. paintPage scales
 * items by device units per millimetre and fills in page-count texts then, once the total is
 * known; PrintTo, Print and PrintToPdf feed it a QPrinter.
 */
#include "TReport.h"

#include "session/ModalSeam.h"
#include "session/TDataSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// One pass of the report over its data: the page being filled and where.
struct TReport::Run {
    TReport &r;
    std::vector<TReportPage> pages;
    // Vertical position, in millimetres from the paper top, where the next band goes.
    double y = 0;
    // True only while traverse runs, so a page break reprints open group headers only between data
    // rows.
    bool inData = false;
    int openGroups = 0;   // groups whose header printed and footer not yet

    explicit Run(TReport &report) : r(report) {}

    // pageNo is pages.size(); startPage pushes the page first, so this is the 1-based number of
    // the page being filled.
    TReportContext ctx() const
    {
        TReportContext c;
        c.report = &r;
        c.dataSet = r.DataSet;
        c.pageNo = int(pages.size());
        return c;
    }
    double top() const { return r.Margins.top(); }
    // Example: A4 height 297, bottom margin 10, visible footer 15 gives a limit of 272.
    double bottomLimit() const
    {
        const double footer = r.PageFooter.Visible ? r.PageFooter.Height : 0;
        return r.paperSize().height() - r.Margins.bottom() - footer;
    }

    // Stretching elements get their measured height and the rest their fixed height, but y
    // advances by the height passed in. Items always go on the last page, so startPage must have
    // run.
    void place(TReportBand &band, double height)
    {
        const TReportContext c = ctx();
        const QPointF origin(r.Margins.left(), y);
        for (const auto &e : band.elements())
            if (e->Visible)
                e->emitItems(c, origin, e->Stretch ? e->neededHeight(c) : e->Rect.height(),
                             pages.back().items);
        y += height;
    }

    // A band taller than a page: its growing texts go on line by line,
    // page after page; the other elements print on the first part only.
    void placeAcrossPages(TReportBand &band)
    {
        const TReportContext c = ctx();
        struct Pending {
            const TReportElement *e;
            QStringList lines;
            double lineHeight;
        };
        QList<Pending> pending;
        // The lowest bottom among fixed elements, so the first part is at least tall enough to
        // cover them.
        double fixedBottom = 0;
        for (const auto &e : band.elements()) {
            if (!e->Visible)
                continue;
            if (e->Stretch) {
                pending << Pending{e.get(), TReportElement::wrapLines(e->Font, e->Rect.width(), e->text(c)),
                                   TReportElement::lineHeight(e->Font)};
            } else {
                e->emitItems(c, QPointF(r.Margins.left(), y), e->Rect.height(), pages.back().items);
                fixedBottom = qMax(fixedBottom, e->Rect.bottom());
            }
        }
        bool first = true;
        for (;;) {
            // The first part starts as tall as its fixed elements, capped at the room left; later
            // parts start at zero.
            double used = first ? qMin(fixedBottom, bottomLimit() - y) : 0;
            bool more = false;
            for (Pending &p : pending) {
                const double offset = first ? p.e->Rect.top() : 0;
                // Lines that fit below y. On a fresh page at least one line is taken, so the loop
                // always progresses; on the first part below other content zero is allowed.
                // Example: limit 272, y 100, offset 5, line height 5 gives 33 lines.
                const int fit = qMax(first && y > top() + 0.001 ? 0 : 1,
                                     int((bottomLimit() - y - offset) / p.lineHeight));
                const QStringList part = p.lines.mid(0, fit);
                p.lines = p.lines.mid(part.size());
                if (!part.isEmpty()) {
                    TReportDrawItem item;
                    item.rect = QRectF(r.Margins.left() + p.e->Rect.left(), y + offset, p.e->Rect.width(),
                                       part.size() * p.lineHeight);
                    item.text = part.join(QLatin1Char('\n'));
                    item.font = p.e->Font;
                    // Horizontal alignment is kept and vertical forced to top, so the lines start
                    // at the item's top edge.
                    item.flags = int(p.e->Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
                    pages.back().items << item;
                    used = qMax(used, offset + item.rect.height());
                }
                more = more || !p.lines.isEmpty();
            }
            if (!more) {
                // Example: on the first part with used 30 and band height 40, y moves 40; on a
                // later part it moves only by the lines placed.
                y += qMax(used, first ? band.Height : 0.0);
                return;
            }
            // Remaining lines continue at the top of a new page with no offset.
            endPage();
            startPage();
            first = false;
        }
    }

    // OnPage variables reset before the headers print, so headers already see the zeroed values.
    // The title prints only on page 1; later data pages reprint headers of the open groups that
    // ask for it.
    void startPage()
    {
        pages.emplace_back();
        y = top();
        for (const auto &v : r.m_variables)
            if (v->Reset == TReportVariable::OnPage)
                v->reset();
        printFixed(r.PageHeader);
        if (pages.size() == 1)
            printFixed(r.Title);
        else if (inData)
            for (int i = 0; i < openGroups; ++i)
                if (r.m_groups[i]->ReprintOnSubsequentPage)
                    printFixed(r.m_groups[i]->Header);
    }

    // BeforePrint runs even when the footer ends up hidden, so it can toggle Visible. The footer
    // is placed at a fixed spot above the bottom margin, whatever y is.
    void endPage()
    {
        TReportBand &f = r.PageFooter;
        if (f.BeforePrint)
            f.BeforePrint();
        if (!f.Visible)
            return;
        y = r.paperSize().height() - r.Margins.bottom() - f.Height;
        place(f, f.Height);
        if (f.AfterPrint)
            f.AfterPrint();
    }

    // Bands that print where they are, without a page break of their own.
    void printFixed(TReportBand &band)
    {
        if (band.BeforePrint)
            band.BeforePrint();
        if (!band.Visible)
            return;
        place(band, band.measure(ctx()));
        if (band.AfterPrint)
            band.AfterPrint();
    }

    // Breaks the page when asked or when the band does not fit and the page already holds
    // something; on an empty page an oversized band goes straight to placeAcrossPages instead of
    // leaving a blank page. Example: y 260, height 20, limit 272 breaks.
    void print(TReportBand &band, bool newPage = false)
    {
        if (band.BeforePrint)
            band.BeforePrint();
        if (!band.Visible)
            return;
        const double h = band.measure(ctx());
        // The 0.001 tolerance absorbs floating-point error in the y sums.
        const bool pageHasContent = y > top() + 0.001;
        if (newPage || (y + h > bottomLimit() && pageHasContent)) {
            endPage();
            startPage();
        }
        if (y + h > bottomLimit())
            placeAcrossPages(band);
        else
            place(band, h);
        if (band.AfterPrint)
            band.AfterPrint();
    }

    void traverse()
    {
        TDataSet *ds = r.DataSet;
        // With no rows only the page header, title, Summary and footer print.
        if (!ds || !ds->Active() || ds->IsEmpty())
            return;
        const int n = int(r.m_groups.size());
        inData = true;
        ds->First();
        // First group level whose header must print for the current row: 0 on the first row, later
        // the level where the keys changed.
        int startLevel = 0;
        bool firstRow = true;
        while (!ds->Eof()) {
            QVariantList keys;
            for (const auto &g : r.m_groups)
                keys << g->keyOf(*ds);
            for (int i = startLevel; i < n; ++i) {
                TReportGroup &g = *r.m_groups[i];
                for (const auto &v : r.m_variables)
                    if (v->Reset == TReportVariable::OnGroup && v->ResetGroup == &g)
                        v->reset();
                // openGroups is i while the header prints, so a page break inside it reprints only
                // the outer groups' headers.
                openGroups = i;
                // NewPage is ignored on the first row so the report never opens with an empty
                // page.
                print(g.Header, g.NewPage && !firstRow);
                openGroups = i + 1;
            }
            firstRow = false;
            // Variables take the row before Detail prints, so detail elements see totals including
            // it.
            for (const auto &v : r.m_variables)
                v->accumulate(*ds);
            print(r.Detail);

            // Look at the next row to know which groups end here; footers
            // print while this row is still the current one.
            const int recNo = ds->RecNo();
            ds->Next();
            const bool last = ds->Eof();
            int endLevel = 0;
            if (!last) {
                endLevel = n;
                for (int i = 0; i < n; ++i) {
                    // Example: groups Region and City, current row (S, A), next (S, B): endLevel
                    // becomes 1, only City's footer prints, and the next row prints only City's
                    // header. On the last row endLevel stays 0 and every group closes.
                    if (r.m_groups[i]->keyOf(*ds) != keys[i]) {
                        endLevel = i;
                        break;
                    }
                }
            }
            ds->setRecNo(recNo);
            // Footers go innermost first; openGroups is i+1 while one prints, so a page break
            // inside it reprints that group's header too.
            for (int i = n - 1; i >= endLevel; --i) {
                openGroups = i + 1;
                print(r.m_groups[i]->Footer);
                openGroups = i;
            }
            openGroups = endLevel;
            startLevel = endLevel;
            if (last)
                break;
            // Moves on from the restored row; the loop ends through the last check above.
            ds->Next();
        }
        inData = false;
    }
};

TReport::TReport(const QString &name) : Name(name)
{
}

TReport::~TReport() = default;

// Groups nest in the order added, the first being outermost. The report owns them; the returned
// pointer stays valid while the report lives.
TReportGroup *TReport::addGroup(const QString &name, const QString &breakField)
{
    m_groups.push_back(std::make_unique<TReportGroup>(name, breakField));
    return m_groups.back().get();
}

// Names compare case-insensitively; with duplicate names the first added wins.
TReportGroup *TReport::group(const QString &name) const
{
    for (const auto &g : m_groups)
        if (g->Name.compare(name, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

TReportVariable *TReport::addVariable(const QString &name, TReportVariable::CalcType calc,
                                      const QString &dataField)
{
    m_variables.push_back(std::make_unique<TReportVariable>(name, calc, dataField));
    return m_variables.back().get();
}

TReportVariable *TReport::variable(const QString &name) const
{
    for (const auto &v : m_variables)
        if (v->Name.compare(name, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

// Searches the fixed bands first, then each group's header and footer in order; the first match
// wins.
TReportElement *TReport::find(const QString &name) const
{
    for (const TReportBand *b : {&PageHeader, &Title, &Detail, &Summary, &PageFooter})
        if (TReportElement *e = b->find(name))
            return e;
    for (const auto &g : m_groups) {
        if (TReportElement *e = g->Header.find(name))
            return e;
        if (TReportElement *e = g->Footer.find(name))
            return e;
    }
    return nullptr;
}

QSizeF TReport::paperSize() const
{
    // Example: A4 is 210 x 297 mm; in landscape this returns 297 x 210.
    const QSizeF s = PageSize.size(QPageSize::Millimeter);
    return Orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QPageLayout TReport::pageLayout() const
{
    // Zero margins, because report margins are already built into the item positions and PrintTo
    // sets full-page mode, putting the painter origin at the paper corner.
    return QPageLayout(PageSize, Orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A PrintDateTime set by the caller is kept; otherwise this run stamps the current time and clears
// it afterwards, also on an exception, so the next run stamps anew. Pages are cleared and
// m_generated is false first, so a failed run leaves no pages and PrintTo will generate again.
void TReport::Generate()
{
    const bool keepDate = PrintDateTime.isValid();
    if (!keepDate)
        PrintDateTime = QDateTime::currentDateTime();
    m_pages.clear();
    m_generated = false;
    for (const auto &v : m_variables)
        v->reset();
    Run run(*this);
    try {
        if (BeforePrint)
            BeforePrint();
        run.startPage();
        run.traverse();
        run.print(Summary);
        run.endPage();
        if (AfterPrint)
            AfterPrint();
    } catch (...) {
        if (!keepDate)
            PrintDateTime = QDateTime();
        throw;
    }
    m_pages = std::move(run.pages);
    m_generated = true;
    if (!keepDate)
        PrintDateTime = QDateTime();
}

QString TReport::pageNoDesc(int page, int pages)
{
    return QCoreApplication::translate("TReport", "Página %1 de %2").arg(page).arg(pages);
}

// k converts millimetres to device units; at throws for an index out of range. Example: 1200 dpi
// gives k about 47.24, so an item at 10 mm lands at about 472 units.
void TReport::paintPage(QPainter &painter, int index, double k) const
{
    const TReportPage &page = m_pages.at(index);
    painter.save();
    for (const TReportDrawItem &item : page.items) {
        const QRectF rect(item.rect.x() * k, item.rect.y() * k, item.rect.width() * k,
                          item.rect.height() * k);
        switch (item.kind) {
        case TReportDrawItem::Text: {
            QString text = item.text;
            if (item.dynamic == TReportDrawItem::PageCount)
                text = QString::number(PageCount());
            else if (item.dynamic == TReportDrawItem::PageNoDesc)
                text = pageNoDesc(index + 1, PageCount());
            painter.setFont(item.font);
            painter.setPen(Qt::black);
            painter.drawText(rect, item.flags, text);
            break;
        }
        case TReportDrawItem::Image: {
            // The image is shrunk or grown to fit inside the rectangle with its aspect ratio kept,
            // and drawn at the top-left corner rather than centred.
            const QSize target = item.image.size().scaled(rect.size().toSize(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(rect.topLeft(), QSizeF(target)), item.image);
            break;
        }
        case TReportDrawItem::Line:
        case TReportDrawItem::Frame: {
            QPen pen(Qt::black);
            pen.setWidthF(item.penWidth * k);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (item.kind == TReportDrawItem::Frame)
                painter.drawRect(rect);
            else
                painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        }
        }
    }
    painter.restore();
}

bool TReport::PrintTo(QPrinter &printer)
{
    // Pages already built are reused; only an ungenerated report is laid out here.
    if (!m_generated)
        Generate();
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    if (!DocumentName.isEmpty())
        printer.setDocName(DocumentName);
    int from = 1;
    int to = PageCount();
    // Example: range 3 to 0 on a 5-page report prints pages 3 to 5; a range past the end is capped
    // at the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(PageCount(), printer.toPage() > 0 ? printer.toPage() : PageCount());
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double k = printer.resolution() / 25.4;
    for (int p = from; p <= to; ++p) {
        // newPage goes between pages, never before the first.
        if (p > from)
            printer.newPage();
        paintPage(painter, p - 1, k);
    }
    return painter.end();
}

bool TReport::Print(QWidget *parent)
{
    // Generated before the dialog, so setMinMax knows the page count; PrintTo then reuses these
    // pages.
    Generate();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange;
    if (AllowPrintToFile)
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    // At least 1, so the dialog always gets a valid range.
    dialog.setMinMax(1, qMax(1, PageCount()));
    if (modalSeam().execDialog(&dialog) != QDialog::Accepted)
        return false;
    return PrintTo(printer);
}

bool TReport::PrintToPdf(const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // The file's base name is the document name only when DocumentName is empty; otherwise PrintTo
    // sets DocumentName.
    if (DocumentName.isEmpty())
        printer.setDocName(QFileInfo(fileName).completeBaseName());
    Generate();
    return PrintTo(printer);
}
