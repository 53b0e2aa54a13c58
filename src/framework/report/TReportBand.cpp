/*
 * Implements bands and groups: a band owns its elements, builds labels and data texts with their
 * font or display format already set, finds an element by name, and measures its height for the
 * current row. A group names its header and footer bands after itself and works out the break key
 * of the current row from a callback or a field.
 */
#include "TReportBand.h"

#include "session/TDataSet.h"

TReportBand::TReportBand(const QString &name, double height) : Name(name), Height(height)
{
}

TReportBand::~TReportBand() = default;

TReportLabel *TReportBand::addLabel(const QString &name, const QString &caption, const QRectF &rect,
                                    double pointSize, bool bold)
{
    // The label gets the default font at the given size and weight, replacing the one its
    // constructor set.
    auto *label = add<TReportLabel>(name, caption, rect);
    label->Font = TReportElement::defaultFont(pointSize, bold);
    return label;
}

TReportDBText *TReportBand::addDBText(const QString &name, const QString &field, const QRectF &rect,
                                      const QString &displayFormat)
{
    auto *text = add<TReportDBText>(name, field, rect);
    text->DisplayFormat = displayFormat;
    return text;
}

TReportElement *TReportBand::find(const QString &name) const
{
    // The first element added under a matching name wins, and case is ignored, so "lblTitulo" and
    // "LBLTITULO" find the same element.
    for (const auto &e : m_elements)
        if (e->Name.compare(name, Qt::CaseInsensitive) == 0)
            return e.get();
    return nullptr;
}

double TReportBand::measure(const TReportContext &ctx) const
{
    // Height is a floor that only visible elements can raise: Height 5 with a stretched memo at
    // top 1 that needs 8 gives 9.
    double h = Height;
    for (const auto &e : m_elements)
        if (e->Visible)
            h = qMax(h, e->Rect.top() + e->neededHeight(ctx));
    return h;
}

TReportGroup::TReportGroup(const QString &name, const QString &breakField)
    : Name(name), BreakField(breakField), Header(name + QStringLiteral("Header")),
      Footer(name + QStringLiteral("Footer"))
{
}

QVariant TReportGroup::keyOf(TDataSet &dataSet) const
{
    // BreakValue takes precedence over BreakField; with neither set, every row gets an invalid
    // QVariant as its key.
    if (BreakValue)
        return BreakValue(dataSet);
    if (BreakField.isEmpty())
        return {};
    return dataSet.FieldByName(BreakField).Value();
}
