/*
 * Implements Delphi-style display formats for numbers and dates. FormatFloat splits the format
 * into sections and parses the positive one into a NumberPattern. It then rounds the value by
 * working on its decimal digit string, and assembles prefix, grouped integer part, fraction and
 * suffix. Which section is used depends on whether the value rounds to zero under the positive
 * pattern and on its sign. FormatDateTime reads runs of equal letters, and FormatDisplay chooses
 * between the two by field type.
 */
#include "TDisplayFormat.h"

#include <QStringList>
#include <cmath>

namespace {

// Splits on ';' only outside quotes. The quote characters stay in the section text so parsePattern
// still sees them, and a ';' inside '...' stays in its section.
QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// prefix and suffix hold literal text before and after the digits. minIntegerDigits counts
// required integer places, and hasDigits records that a placeholder or point was seen.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// "#,##0.00" gives thousands on, 1 integer digit and 2 to 2 decimals. "Total:,0" gives prefix
// "Total:", thousands on and 1 integer digit.
NumberPattern parsePattern(const QString &section)
{
    NumberPattern p;
    bool inDecimals = false;
    bool seenZeroInInteger = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (p.hasDigits ? p.suffix : p.prefix) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // A literal between digit runs is moved to the prefix. "0x0" parses as prefix "x" with
            // 2 integer digits, so 5 prints "x05".
            if (!p.suffix.isEmpty()) {
                // digits after a literal: the literal belongs in the middle;
                // keep it as part of the suffix-free form
                p.prefix += p.suffix;
                p.suffix.clear();
            }
            p.hasDigits = true;
            if (inDecimals) {
                ++p.maxDecimals;
                // minDecimals is the position of the last '0', so "0.#0" requires 2 decimals.
                if (c == QLatin1Char('0'))
                    p.minDecimals = p.maxDecimals;
            } else if (c == QLatin1Char('0') || seenZeroInInteger) {
                seenZeroInInteger = true;
                ++p.minIntegerDigits;
            }
        } else if (c == QLatin1Char('.') && !inDecimals) {
            inDecimals = true;
            p.hasDigits = true;
        } else if (c == QLatin1Char(',')) {
            p.thousands = true;
        } else {
            (p.hasDigits ? p.suffix : p.prefix) += c;
        }
    }
    return p;
}

// Digits of |value| rounded to `decimals` places, half away from zero on the
// 15 significant digits of the value.
void roundedDigits(double value, int decimals, QString &integerPart, QString &fraction)
{
    // The sign is dropped here. The caller adds '-' or uses the negative section.
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value)) {
        integerPart = QStringLiteral("0");
        fraction = QString(decimals, QLatin1Char('0'));
        return;
    }
    // With 14 digits after the point the mantissa has 15 significant digits. 2.675 gives digits
    // 267500000000000 with the point after 1 digit. Keeping 3 digits, the next digit is 5, so
    // "268" gives 2 and 68.
    const QString e = QString::number(value, 'e', 14);   // d.dddddddddddddde+XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    // 1234.5 has exponent 3, so point is 4. For 0.001 point is -2, so two zeros are prepended and
    // point becomes 0.
    int point = e.mid(ePos + 1).toInt() + 1;   // digits before the decimal point
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    const int keep = point + decimals;
    if (digits.size() < keep)
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    // Only the first dropped digit decides the rounding. Digits beyond the 15 significant ones do
    // not exist, so noise in the double does not show.
    const bool roundUp = digits.size() > keep && digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // The carry ran past the first digit. 9.996 with 2 decimals turns 999 into 000, then into
        // 1000 with point 2, which reads 10.00.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    integerPart = digits.left(point);
    fraction = digits.mid(point);
    // Strips leading zeros, such as those prepended for small values, down to a single one.
    while (integerPart.size() > 1 && integerPart.startsWith(QLatin1Char('0')))
        integerPart.remove(0, 1);
    if (integerPart.isEmpty())
        integerPart = QStringLiteral("0");
}

QString applyPattern(const NumberPattern &p, double value, QChar dec, QChar thou)
{
    if (!p.hasDigits)
        return p.prefix + p.suffix;
    QString intPart;
    QString frac;
    roundedDigits(value, p.maxDecimals, intPart, frac);
    // Trailing zeros beyond minDecimals are dropped. "0.0##" with 1.5 gives frac 500, which
    // becomes 5, so the text is "1.5".
    while (frac.size() > p.minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // With only '#' in the integer part, 0.5 under "#.00" prints ".50".
    if (intPart == QLatin1String("0") && p.minIntegerDigits == 0)
        intPart.clear();
    if (intPart.size() < p.minIntegerDigits)
        intPart.prepend(QString(p.minIntegerDigits - intPart.size(), QLatin1Char('0')));
    if (p.thousands) {
        // Groups from the right: 1234567 gets separators at 4 and then at 1, giving 1,234,567.
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, thou);
    }
    QString text = intPart;
    if (!frac.isEmpty())
        text += dec + frac;
    return p.prefix + text + p.suffix;
}

bool roundsToZero(const NumberPattern &p, double value)
{
    QString i;
    QString f;
    roundedDigits(value, p.maxDecimals, i, f);
    // The value is zero when the integer is "0" and every fraction digit is '0'. -0.001 under
    // "0.00" therefore counts as zero.
    return i == QLatin1String("0") && f.count(QLatin1Char('0')) == f.size();
}

} // namespace

QString FormatFloat(const QString &format, double value, QChar dec, QChar thou)
{
    // An empty format falls back to the default float text.
    if (format.isEmpty())
        return TValueConvert::toString(QVariant(value), ftFloat);
    const QStringList sections = splitSections(format);
    const NumberPattern positive = parsePattern(sections.at(0));
    // A non-empty zero section is applied to 0.0, whatever the sign of the original value.
    if (sections.size() >= 3 && !sections.at(2).isEmpty() && roundsToZero(positive, value))
        return applyPattern(parsePattern(sections.at(2)), 0.0, dec, thou);
    if (value < 0 && !roundsToZero(positive, value)) {
        if (sections.size() >= 2 && !sections.at(1).isEmpty())
            return applyPattern(parsePattern(sections.at(1)), value, dec, thou);
        // Without a negative section, '-' goes before the positive prefix, so "Total:0" with -3
        // gives "-Total:3".
        return QLatin1Char('-') + applyPattern(positive, value, dec, thou);
    }
    return applyPattern(positive, value, dec, thou);
}

QString FormatFloat(const QString &format, double value)
{
    const QChar dec = TFormatSettings::module().DecimalSeparator;
    // The thousands separator is whichever of ',' and '.' is not the decimal separator. Any other
    // decimal character gets ','.
    const QChar thou = dec == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return FormatFloat(format, value, dec, thou);
}

QString FormatDateTime(const QString &format, const QDateTime &value)
{
    QString out;
    const QString f = format;
    const QDate d = value.date();
    const QTime t = value.time();
    // An 'm' run after an 'h' run means minutes, even with non-letters such as ':' between them,
    // so "hh:mm" prints minutes. Any other letter resets this.
    bool lastWasHour = false;
    int i = 0;
    while (i < f.size()) {
        // Letters match in either case. The run length counts equal letters, so "dddd" behaves
        // like "dd".
        const QChar c = f.at(i).toLower();
        int run = 1;
        while (i + run < f.size() && f.at(i + run).toLower() == c)
            ++run;
        auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Quoted text is copied without its quotes. An unclosed quote copies the rest of the
            // format.
            const int end = f.indexOf(f.at(i), i + 1);
            out += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        if (c == QLatin1Char('d')) {
            out += run >= 2 ? two(d.day()) : QString::number(d.day());
        } else if (c == QLatin1Char('m')) {
            const int n = lastWasHour ? t.minute() : d.month();
            out += run >= 2 ? two(n) : QString::number(n);
        } else if (c == QLatin1Char('y')) {
            // Three or more 'y' give the four-digit year. One or two give its last two digits.
            out += run >= 3 ? QString::number(d.year()).rightJustified(4, QLatin1Char('0'))
                            : two(d.year() % 100);
        } else if (c == QLatin1Char('h')) {
            out += run >= 2 ? two(t.hour()) : QString::number(t.hour());
        } else if (c == QLatin1Char('n')) {
            out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
        } else if (c == QLatin1Char('s')) {
            out += run >= 2 ? two(t.second()) : QString::number(t.second());
        } else {
            // Any other run, including letters with no meaning here, is copied as it is.
            out += f.mid(i, run);
        }
        if (c.isLetter())
            lastWasHour = c == QLatin1Char('h');
        i += run;
    }
    return out;
}

QString FormatDisplay(const QString &format, const QVariant &value, TFieldType type)
{
    // A null value gives empty text before the type is looked at.
    if (value.isNull())
        return {};
    if (type == ftUnknown)
        type = TValueConvert::typeOf(value);
    if (format.isEmpty())
        return TValueConvert::toString(value, type);
    switch (type) {
    case ftFloat:
    case ftInteger:
        // Integers are formatted as doubles through FormatFloat.
        return FormatFloat(format, TValueConvert::toFloat(value));
    case ftDate:
    case ftDateTime:
        return FormatDateTime(format, TValueConvert::toDateTime(value));
    default:
        return TValueConvert::toString(value, type);
    }
}
