#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TDataSet;

// Kinds of value a field or a parameter holds.
enum TFieldType {
    ftUnknown,   // parameter not bound yet
    ftString,
    ftInteger,
    ftFloat,
    ftDate,
    ftDateTime,
    ftOther,     // anything else (binary, boolean, intervals, ...)
};

// Text and number formats of the module (short date "dd/mm/yyyy").
struct TFormatSettings {
    QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    QChar DecimalSeparator = QLatin1Char('.');

    static TFormatSettings &module();
};

// Conversions shared by fields and parameters (Delphi rules: null reads as
// empty text, 0 or an invalid date; a text that is no number raises).
namespace TValueConvert {
QString toString(const QVariant &v, TFieldType type);
double toFloat(const QVariant &v);
qint64 toInteger(const QVariant &v);
QDateTime toDateTime(const QVariant &v);
TFieldType typeOf(const QVariant &v);
}

// One column of a dataset, read from (and in edit or insert state written to)
// the current record.
class TField {
public:
    TField(TDataSet *dataSet, int index, const QString &name, TFieldType type, int size = 0);

    const QString &FieldName() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    int Size() const { return m_size; }
    int Index() const { return m_index; }

    QVariant Value() const;
    // Value of the record before the pending cached changes.
    QVariant OldValue() const;
    bool IsNull() const;
    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    QDateTime AsDateTime() const;

    // Writing needs the dataset in edit or insert state.
    void setValue(const QVariant &value);
    void setAsString(const QString &value);
    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    void setAsDateTime(const QDateTime &value);
    void Clear();

private:
    TDataSet *m_dataSet;
    int m_index;
    QString m_name;
    TFieldType m_type;
    int m_size;
};
