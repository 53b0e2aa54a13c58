#pragma once

// The things a report band holds: fixed texts, data fields, memos, computed
// values, page numbers and dates, images and lines. Positions and sizes are
// millimetres inside the band (x from the left margin, y from the band's
// top). A text element with Stretch grows downwards to fit its wrapped text
// and the band grows with it.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSet;
class TReport;
class TReportVariable;

// One thing to paint on a generated page, in millimetres from the paper's
// top-left corner.
struct TReportDrawItem {
    enum Kind { Text, Image, Line, Frame };
    enum Dynamic { Fixed, PageNo, PageCount, PageNoDesc };
    Kind kind = Text;
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0;                 // Qt::Alignment | Qt::TextWordWrap
    QImage image;
    double penWidth = 0.2;         // mm
    Dynamic dynamic = Fixed;       // page numbers are known only when painting
};

// What an element reads while its band is laid out.
struct TReportContext {
    const TReport *report = nullptr;
    TDataSet *dataSet = nullptr;
    int pageNo = 0;
};

class TReportElement {
public:
    TReportElement(const QString &name, const QRectF &rect);
    virtual ~TReportElement();

    QString Name;
    QRectF Rect;                   // mm within the band
    bool Visible = true;
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool WordWrap = false;
    bool Stretch = false;          // grows with a wrapped text

    // The text shown for the current record ("" for images and lines).
    virtual QString text(const TReportContext &ctx) const;
    // Height needed in the band for the current record (mm).
    virtual double neededHeight(const TReportContext &ctx) const;
    // The items to paint, with the band's top-left corner at `origin` (mm).
    virtual void emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                           QList<TReportDrawItem> &out) const;

    // Height of a text wrapped in `width` millimetres with `font` (mm).
    static double textHeight(const QFont &font, double width, const QString &text);
    // The lines of a text wrapped in `width` millimetres, and their height.
    static QStringList wrapLines(const QFont &font, double width, const QString &text);
    static double lineHeight(const QFont &font);
    static QFont defaultFont(double pointSize = 9, bool bold = false);
};

class TReportLabel : public TReportElement {
public:
    TReportLabel(const QString &name, const QString &caption, const QRectF &rect);
    QString Caption;
    QString text(const TReportContext &) const override { return Caption; }
};

// A field of the report's data set (or of a data set of its own).
class TReportDBText : public TReportElement {
public:
    TReportDBText(const QString &name, const QString &dataField, const QRectF &rect);
    QString DataField;
    QString DisplayFormat;
    TDataSet *DataSet = nullptr;   // the report's when null
    QString text(const TReportContext &ctx) const override;
};

// Several lines of text set by the report's handlers; grows by default.
class TReportMemo : public TReportElement {
public:
    TReportMemo(const QString &name, const QRectF &rect);
    QString Lines;
    QString text(const TReportContext &) const override { return Lines; }
};

// A long text field, wrapped and growing.
class TReportDBMemo : public TReportDBText {
public:
    TReportDBMemo(const QString &name, const QString &dataField, const QRectF &rect);
};

// The current value of a report variable (a sum, a count, ...).
class TReportCalcText : public TReportElement {
public:
    TReportCalcText(const QString &name, TReportVariable *variable, const QRectF &rect);
    TReportVariable *Variable;
    QString DisplayFormat;         // the variable's when empty
    QString text(const TReportContext &ctx) const override;
};

// Page numbers and the print date.
class TReportSystemVariable : public TReportElement {
public:
    enum VarType { PageNo, PageCount, PageNoDesc, PrintDate, PrintDateTime };
    TReportSystemVariable(const QString &name, VarType type, const QRectF &rect);
    VarType Type;
    QString DisplayFormat;         // for the dates; "dd/mm/yyyy" and "dd/mm/yyyy hh:nn" otherwise
    QString text(const TReportContext &ctx) const override;
    void emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                   QList<TReportDrawItem> &out) const override;
};

class TReportImage : public TReportElement {
public:
    TReportImage(const QString &name, const QRectF &rect);
    QImage Picture;
    int Tag = 0;
    void emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                   QList<TReportDrawItem> &out) const override;
};

// A line along the top of its rectangle (or its left side when taller than
// wide), or the frame of the rectangle.
class TReportLine : public TReportElement {
public:
    TReportLine(const QString &name, const QRectF &rect, bool frame = false);
    bool Frame;
    double PenWidth = 0.2;
    void emitItems(const TReportContext &ctx, const QPointF &origin, double height,
                   QList<TReportDrawItem> &out) const override;
};
