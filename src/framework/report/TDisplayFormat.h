#pragma once

// Display formats of report fields and grid footers, with the rules of the
// plant's original system:
//
//   FormatFloat("0.000", 12.5)        "12.500"
//   FormatFloat("#,##0.00", 1234.5)   "1,234.50"
//   FormatFloat("#,0;-#,0", -3)       "-3"
//   FormatFloat("Total:,0", 1234)     "Total:1,234"
//
// Sections "positive;negative;zero"; '0' a digit always shown, '#' a digit
// shown when needed, '.' the decimal point, ',' anywhere turns on thousands
// separators, text in quotes and any other character is copied. Values are
// rounded half away from zero on their 15 significant digits, so 2.675 with
// two decimals is 2.68.

#include "session/TField.h"

#include <QString>
#include <QVariant>

QString FormatFloat(const QString &format, double value);
// FormatFloat with the given separators.
QString FormatFloat(const QString &format, double value, QChar decimalSeparator, QChar thousandSeparator);

// Dates with Delphi tokens: d dd m mm yy yyyy h hh n nn s ss, other
// characters copied ("dd/mm/yyyy hh:nn").
QString FormatDateTime(const QString &format, const QDateTime &value);

// A field value as text with an optional display format: numbers through
// FormatFloat, dates through FormatDateTime; without a format the dataset's
// own text.
QString FormatDisplay(const QString &format, const QVariant &value, TFieldType type = ftUnknown);
