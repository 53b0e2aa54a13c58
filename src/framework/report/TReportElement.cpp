/*
 * Implements the report elements and the text measuring they share, which runs on a fixed 1200 dpi
 * off-screen image so millimetre sizes come out the same on any screen or printer. Each element
 * gives its text for the current row, the height it needs and the draw items it appends to a
 * page's list. Labels, data fields, computed values and system variables override text. Images,
 * lines and system variables override emitItems; system variables mark the page-count items so the
 * numbers are filled in when painting.
 */
#include "TReportElement.h"

#include "TDisplayFormat.h"
#include "TReport.h"
#include "TReportVariable.h"
#include "session/TDataSet.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace {
// Text is measured on a 1200 dpi device with unhinted fonts, so the layout
// does not depend on the screen and scales to any printer.
constexpr int kMeasureDpi = 1200;

const QImage &measureDevice()
{
    // Built once on first use as a function-local static: a 1x1 monochrome image whose dots per
    // metre are 1200 / 0.0254, about 47244.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int dpm = qRound(kMeasureDpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}
} // namespace

TReportElement::TReportElement(const QString &name, const QRectF &rect)
    : Name(name), Rect(rect), Font(defaultFont())
{
}

TReportElement::~TReportElement() = default;

QString TReportElement::text(const TReportContext &) const
{
    return {};
}

QFont TReportElement::defaultFont(double pointSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // Without hinting, glyph advances scale linearly, so text measured at 1200 dpi keeps its
    // wrapping at any device resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double TReportElement::textHeight(const QFont &font, double width, const QString &text)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    QFontMetricsF fm(f, &measureDevice());
    // 1200 / 25.4 is about 47.24 px per mm, so a 40 mm width becomes about 1890 px. The 1e7 px
    // height keeps the box from ever clipping, and an empty text is measured as a space so it
    // still takes one line.
    const double pxPerMm = kMeasureDpi / 25.4;
    const QRectF r = fm.boundingRect(QRectF(0, 0, width * pxPerMm, 1e7),
                                     Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
    return r.height() / pxPerMm;
}

QStringList TReportElement::wrapLines(const QFont &font, double width, const QString &text)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    QString t = text;
    // Every break becomes QChar::LineSeparator, which QTextLayout treats as a forced line break.
    // CR LF is replaced first so it gives one break, not two.
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(t, f, &measureDevice());
    QTextOption option;
    // This mode also splits a single word that is wider than the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double widthPx = width * kMeasureDpi / 25.4;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        // The separator that forced the break and the spaces left at a wrap point are dropped from
        // the returned line.
        QString part = t.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

double TReportElement::lineHeight(const QFont &font)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Line spacing in 1200 dpi pixels converted back to millimetres.
    return QFontMetricsF(f, &measureDevice()).lineSpacing() * 25.4 / kMeasureDpi;
}

double TReportElement::neededHeight(const TReportContext &ctx) const
{
    // A stretched element never shrinks below its designed height; it only grows to fit the
    // wrapped text.
    if (!Stretch)
        return Rect.height();
    return qMax(Rect.height(), textHeight(Font, Rect.width(), text(ctx)));
}

void TReportElement::emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                               QList<TReportDrawItem> &out) const
{
    TReportDrawItem item;
    item.kind = TReportDrawItem::Text;
    // The item's rect is in page millimetres: the band origin plus the element's offset, with the
    // height the caller laid out.
    item.rect = QRectF(origin + Rect.topLeft(), QSizeF(Rect.width(), height));
    item.text = text(ctx);
    item.font = Font;
    // Stretched texts always wrap and are top-aligned, replacing the vertical alignment bits, so
    // the text starts at the top of a box that grows downwards.
    item.flags = int(Alignment) | ((WordWrap || Stretch) ? int(Qt::TextWordWrap) : 0);
    if (Stretch)
        item.flags = (item.flags & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop;
    out << item;
}

TReportLabel::TReportLabel(const QString &name, const QString &caption, const QRectF &rect)
    : TReportElement(name, rect), Caption(caption)
{
}

TReportDBText::TReportDBText(const QString &name, const QString &dataField, const QRectF &rect)
    : TReportElement(name, rect), DataField(dataField)
{
}

QString TReportDBText::text(const TReportContext &ctx) const
{
    // The element's own data set takes precedence over the report's. No data set, a closed one or
    // an empty one all give an empty text.
    TDataSet *ds = DataSet ? DataSet : ctx.dataSet;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    const TField &field = ds->FieldByName(DataField);
    return FormatDisplay(DisplayFormat, field.Value(), field.DataType());
}

TReportMemo::TReportMemo(const QString &name, const QRectF &rect) : TReportElement(name, rect)
{
    Stretch = true;
    WordWrap = true;
}

TReportDBMemo::TReportDBMemo(const QString &name, const QString &dataField, const QRectF &rect)
    : TReportDBText(name, dataField, rect)
{
    Stretch = true;
    WordWrap = true;
}

TReportCalcText::TReportCalcText(const QString &name, TReportVariable *variable, const QRectF &rect)
    : TReportElement(name, rect), Variable(variable)
{
    Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

QString TReportCalcText::text(const TReportContext &) const
{
    if (!Variable)
        return {};
    // A format set on the element overrides the variable's own.
    const QString format = DisplayFormat.isEmpty() ? Variable->DisplayFormat : DisplayFormat;
    return FormatDisplay(format, Variable->Value());
}

TReportSystemVariable::TReportSystemVariable(const QString &name, VarType type, const QRectF &rect)
    : TReportElement(name, rect), Type(type)
{
}

QString TReportSystemVariable::text(const TReportContext &ctx) const
{
    // The report's PrintDateTime is used as it stands; the current time is used only when there is
    // no report in the context.
    const QDateTime when = ctx.report ? ctx.report->PrintDateTime : QDateTime::currentDateTime();
    switch (Type) {
    case PrintDate:
        return FormatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : DisplayFormat, when);
    case PrintDateTime:
        return FormatDateTime(DisplayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn") : DisplayFormat,
                              when);
    case PageNo:
        return QString::number(ctx.pageNo);
    // PageCount and PageNoDesc are left empty here; emitItems marks their items for filling in at
    // paint time.
    default:
        return {};   // known when painting
    }
}

void TReportSystemVariable::emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                                      QList<TReportDrawItem> &out) const
{
    TReportElement::emitItems(ctx, origin, height, out);
    // The base call has just appended exactly one item, so last() is this element's item.
    if (Type == PageCount)
        out.last().dynamic = TReportDrawItem::PageCount;
    else if (Type == PageNoDesc)
        out.last().dynamic = TReportDrawItem::PageNoDesc;
}

TReportImage::TReportImage(const QString &name, const QRectF &rect) : TReportElement(name, rect)
{
}

void TReportImage::emitItems(const TReportContext &, const QPointF &origin, double height,
                             QList<TReportDrawItem> &out) const
{
    // A null picture emits no item at all.
    if (Picture.isNull())
        return;
    TReportDrawItem item;
    item.kind = TReportDrawItem::Image;
    item.rect = QRectF(origin + Rect.topLeft(), QSizeF(Rect.width(), height));
    item.image = Picture;
    out << item;
}

TReportLine::TReportLine(const QString &name, const QRectF &rect, bool frame)
    : TReportElement(name, rect), Frame(frame)
{
}

void TReportLine::emitItems(const TReportContext &, const QPointF &origin, double height,
                            QList<TReportDrawItem> &out) const
{
    TReportDrawItem item;
    item.kind = Frame ? TReportDrawItem::Frame : TReportDrawItem::Line;
    const QPointF tl = origin + Rect.topLeft();
    // A frame uses the whole rect. A rect taller than wide gives a zero-width line down its left
    // side, using the laid-out height (0.2 by 30 is vertical). Otherwise it gives a zero-height
    // line along its top.
    if (Frame)
        item.rect = QRectF(tl, QSizeF(Rect.width(), height));
    else if (Rect.height() > Rect.width())
        item.rect = QRectF(tl, QSizeF(0, height));
    else
        item.rect = QRectF(tl, QSizeF(Rect.width(), 0));
    item.penWidth = PenWidth;
    out << item;
}
