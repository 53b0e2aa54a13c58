/*
 * Writes a QVariant as a literal of the server's SQL. SqlLiteral picks the form from the value's
 * metatype and refuses anything without one through refuse, which throws EDatabaseError naming the
 * type and the reason. Helpers quote text, bracket negative numbers and print real numbers.
 */
#include "SqlLiteral.h"

#include "EDatabaseError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <charconv>
#include <cmath>

namespace {

[[noreturn]] void refuse(const QVariant &value, const char *why)
{
    throw EDatabaseError(QCoreApplication::translate("SqlLiteral", "Valor sem forma literal em SQL (%1): %2")
                             .arg(QString::fromLatin1(value.typeName()), QString::fromLatin1(why)));
}

template <typename Real>
QString shortest(Real value)
{
    // The fixed form of any finite double, sign included, stays under about 330 characters, so the
    // buffer holds it.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString signedNumber(const QString &digits)
{
    // Example: "-5" becomes "(-5)" and "-0.25" becomes "(-0.25)"; non-negative digits pass
    // unchanged.
    return digits.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
}

QString text(const QString &s, const QVariant &value)
{
    if (s.isEmpty())
        return QStringLiteral("NULL");
    if (s.contains(QChar(0)))
        refuse(value, "caractere nulo");
    QString quoted = s;
    // Example: O'Brien becomes 'O''Brien'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString SqlLiteral(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return text(value.toString(), value);
    case QMetaType::QChar:
        return text(QString(value.toChar()), value);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Every signed width is widened to long long first, so all of them take the same path.
        return signedNumber(QString::number(value.toLongLong()));
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            refuse(value, "não é um número finito");
        // Floats through their own shortest form, so 0.1f is 0.1.
        return signedNumber(value.metaType().id() == QMetaType::Float ? shortest(value.toFloat()) : shortest(d));
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        if (!date.isValid())
            refuse(value, "data inválida");
        return QStringLiteral("DATE '%1'").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            refuse(value, "data inválida");
        // Example: 10:15:00.250 keeps ".250", while 10:15:00 gets no fraction at all.
        const QString format = moment.time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd hh:mm:ss");
        return QStringLiteral("TIMESTAMP '%1'").arg(moment.toString(format));
    }
    default:
        // refuse never returns, so the switch needs no return after it.
        refuse(value, "tipo não aceito");
    }
}
