#pragma once

// A horizontal strip of a report page (page header, title, group header,
// detail, group footer, summary, page footer) and the groups that break a
// report on a field.

#include "TReportElement.h"

#include <functional>
#include <memory>
#include <vector>

class TDataSet;

class TReportBand {
public:
    explicit TReportBand(const QString &name = QString(), double height = 0);
    ~TReportBand();
    TReportBand(const TReportBand &) = delete;
    TReportBand &operator=(const TReportBand &) = delete;

    QString Name;
    double Height;                 // mm, before stretching
    bool Visible = true;
    // Run before the band is laid out (it may hide the band or change
    // texts) and after it was placed on a page.
    std::function<void()> BeforePrint;
    std::function<void()> AfterPrint;

    template <typename E, typename... Args>
    E *add(Args &&...args)
    {
        auto e = std::make_unique<E>(std::forward<Args>(args)...);
        E *raw = e.get();
        m_elements.push_back(std::move(e));
        return raw;
    }
    TReportLabel *addLabel(const QString &name, const QString &caption, const QRectF &rect,
                           double pointSize = 9, bool bold = false);
    TReportDBText *addDBText(const QString &name, const QString &field, const QRectF &rect,
                             const QString &displayFormat = QString());

    TReportElement *find(const QString &name) const;
    template <typename E>
    E *findAs(const QString &name) const { return dynamic_cast<E *>(find(name)); }
    const std::vector<std::unique_ptr<TReportElement>> &elements() const { return m_elements; }
    bool isEmpty() const { return m_elements.empty() && Height <= 0; }

    // Height for the current record, stretched elements included (mm).
    double measure(const TReportContext &ctx) const;

private:
    std::vector<std::unique_ptr<TReportElement>> m_elements;
};

// Rows with the same value of BreakField (or of BreakValue) form a group;
// a group also breaks whenever a group around it breaks.
class TReportGroup {
public:
    explicit TReportGroup(const QString &name, const QString &breakField = QString());
    QString Name;
    QString BreakField;
    std::function<QVariant(TDataSet &)> BreakValue;   // instead of BreakField
    TReportBand Header;
    TReportBand Footer;
    bool NewPage = false;                  // each group starts a page
    bool ReprintOnSubsequentPage = false;  // header again on a new page

    QVariant keyOf(TDataSet &dataSet) const;
};
