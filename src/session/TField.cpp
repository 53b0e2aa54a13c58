/*
 * Converts values between TFieldType kinds, text, numbers and date-times, and lets a field read
 * and write one column of its dataset's current record. Text forms and parsing use
 * TFormatSettings::module(), which a TFormatSettingsThreadCopy can replace for the current thread
 * while it lives. A TField keeps no value of its own. Reads ask the dataset by column index on
 * each call, and setValue converts to the field's type before passing the value to setFieldValue.
 * Fields and parameters share the TValueConvert functions, so null and bad text read the same way
 * in both.
 */
#include "TField.h"

#include "EDatabaseError.h"
#include "SessaoThread.h"
#include "TDataSet.h"

#include <QLocale>
#include <cmath>

namespace {
// Per-thread settings override; while null, the thread falls back to the one shared static
// instance.
thread_local TFormatSettings *t_copiaDaThread = nullptr;
}

// Returns the copy installed for this thread if there is one, otherwise a process-wide instance
// built on first use with the defaults declared in the header.
TFormatSettings &TFormatSettings::module()
{
    if (t_copiaDaThread)
        return *t_copiaDaThread;
    static TFormatSettings settings;
    return settings;
}

// Installs a private copy for this thread and saves the previous pointer, so copies nest; each
// must be destroyed on the thread that made it, innermost first, because the destructor restores
// only what it saved.
TFormatSettingsThreadCopy::TFormatSettingsThreadCopy(const TFormatSettings &copia)
    : m_anterior(t_copiaDaThread), m_copia(new TFormatSettings(copia))
{
    t_copiaDaThread = m_copia;
}

TFormatSettingsThreadCopy::~TFormatSettingsThreadCopy()
{
    // The previous pointer is restored before the delete, so module() never returns the freed
    // copy.
    t_copiaDaThread = m_anterior;
    delete m_copia;
}

namespace TValueConvert {

// Every integer width maps to ftInteger and a default-constructed variant to ftUnknown; unlisted
// types such as bool, byte arrays or QTime fall to ftOther.
TFieldType typeOf(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return ftInteger;
    case QMetaType::Double: case QMetaType::Float:
        return ftFloat;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QString: case QMetaType::QChar:
        return ftString;
    case QMetaType::UnknownType:
        return ftUnknown;
    default:
        return ftOther;
    }
}

// Fifteen significant digits keep 0.1 as "0.1" rather than exposing binary rounding; the '.' is
// then swapped for the configured separator, so 2.5 prints "2,5" when the separator is ','.
static QString floatText(double d)
{
    QString s = QString::number(d, 'g', 15);
    if (TFormatSettings::module().DecimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), TFormatSettings::module().DecimalSeparator);
    return s;
}

// Null gives empty text. An explicit type chooses the format, and ftUnknown falls back to the
// variant's own runtime type.
QString toString(const QVariant &v, TFieldType type)
{
    if (v.isNull())
        return {};
    const TFormatSettings &fs = TFormatSettings::module();
    switch (type == ftUnknown ? typeOf(v) : type) {
    case ftFloat:
        return floatText(v.toDouble());
    case ftInteger:
        return QString::number(v.toLongLong());
    case ftDate:
        return toDateTime(v).date().toString(fs.ShortDateFormat);
    case ftDateTime: {
        const QDateTime dt = toDateTime(v);
        // A value at exactly 00:00:00 prints only its date, so date-only values kept as date-times
        // read back without a time part.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(fs.ShortDateFormat);
        return dt.toString(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat);
    }
    default:
        // Reached when the declared type has no format of its own, e.g. an ftString field holding
        // a double, which still gets the configured separator.
        if (v.metaType().id() == QMetaType::Double)
            return floatText(v.toDouble());
        return v.toString();
    }
}

// Null reads as 0.0; integers widen to double; any other variant goes through its text.
double toFloat(const QVariant &v)
{
    if (v.isNull())
        return 0.0;
    switch (typeOf(v)) {
    case ftFloat: case ftInteger:
        return v.toDouble();
    case ftDate: case ftDateTime: {
        // Days since 30/12/1899, as the plant's date-times count.
        const QDateTime dt = toDateTime(v);
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Whole days plus a fraction: six hours past the base gives 0.25 and noon of the next day
        // gives 1.5.
        return base.msecsTo(dt) / 86400000.0;
    }
    default: {
        QString s = v.toString().trimmed();
        bool ok = false;
        double d = s.toDouble(&ok);
        // Text is parsed with '.' first and then with the configured separator turned into '.', so
        // "2,5" becomes 2.5 when the separator is ','; text that fails both raises.
        if (!ok) {
            s.replace(TFormatSettings::module().DecimalSeparator, QLatin1Char('.'));
            d = s.toDouble(&ok);
        }
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
        return d;
    }
    }
}

qint64 toInteger(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (typeOf(v) == ftInteger)
        return v.toLongLong();
    if (typeOf(v) == ftString) {
        bool ok = false;
        const qint64 i = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return i;
        const double d = toFloat(v);
        if (d != std::floor(d))
            throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
        return qint64(d);
    }
    return qRound64(toFloat(v));
}

// Numbers are days from the same base toFloat uses, rounded to the millisecond, so 1.5 is the base
// plus 36 hours. Text is tried against the module formats and then ISO 8601.
QDateTime toDateTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (typeOf(v)) {
    case ftDateTime:
        return v.toDateTime();
    case ftDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case ftFloat: case ftInteger: {
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        return base.addMSecs(qRound64(v.toDouble() * 86400000.0));
    }
    default: {
        const QString s = v.toString().trimmed();
        const TFormatSettings &fs = TFormatSettings::module();
        // Formats go from the most complete to the least: date with seconds, date with hours and
        // minutes, then date alone.
        for (const QString &f : {fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat,
                                 fs.ShortDateFormat + QStringLiteral(" hh:mm"), fs.ShortDateFormat}) {
            const QDateTime dt = QDateTime::fromString(s, f);
            if (dt.isValid())
                return dt;
        }
        const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
        if (iso.isValid())
            return iso;
        throw EDatabaseError(QStringLiteral("'%1' is not a valid date and time").arg(s));
    }
    }
}

} // namespace TValueConvert

TField::TField(TDataSet *dataSet, int index, const QString &name, TFieldType type, int size)
    : m_dataSet(dataSet), m_index(index), m_name(name), m_type(type), m_size(size)
{
}

// Each read asks the dataset at call time, so a field follows the current record as the dataset
// moves.
QVariant TField::Value() const { return m_dataSet->fieldValue(m_index); }
QVariant TField::OldValue() const { return m_dataSet->fieldOldValue(m_index); }
bool TField::IsNull() const { return Value().isNull(); }
QString TField::AsString() const { return TValueConvert::toString(Value(), m_type); }
double TField::AsFloat() const { return TValueConvert::toFloat(Value()); }
int TField::AsInteger() const { return int(TValueConvert::toInteger(Value())); }
qint64 TField::AsLargeInt() const { return TValueConvert::toInteger(Value()); }
QDateTime TField::AsDateTime() const { return TValueConvert::toDateTime(Value()); }

// Null skips conversion and is stored as is. Other values take the field's type first, so a
// conversion that fails raises before the record changes.
void TField::setValue(const QVariant &value)
{
    QVariant v = value;
    if (!v.isNull()) {
        // Stored in the field's own type, so reads see what the server would.
        switch (m_type) {
        case ftString: v = TValueConvert::toString(value, ftUnknown); break;
        case ftInteger: v = TValueConvert::toInteger(value); break;
        case ftFloat: v = TValueConvert::toFloat(value); break;
        case ftDate: case ftDateTime: v = TValueConvert::toDateTime(value); break;
        default: break;
        }
        // Text longer than Size() keeps only its first Size characters (size 3 turns "ABCDE" into
        // "ABC"); a size of 0 means no limit.
        if (m_type == ftString && m_size > 0 && v.toString().size() > m_size)
            v = v.toString().left(m_size);
        // Empty text is stored as null, so a text field set to "" reads true from IsNull().
        if (m_type == ftString && v.toString().isEmpty())
            v = QVariant();
    }
    m_dataSet->setFieldValue(m_index, v);
}

// Every typed setter goes through setValue and so converts and truncates the same way; setAsFloat
// on a text field stores the floatText form.
void TField::setAsString(const QString &value) { setValue(value); }
void TField::setAsFloat(double value) { setValue(value); }
void TField::setAsInteger(qint64 value) { setValue(value); }
void TField::setAsDateTime(const QDateTime &value) { setValue(value); }
void TField::Clear() { setValue(QVariant()); }
