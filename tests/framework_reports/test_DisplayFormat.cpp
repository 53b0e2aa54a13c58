/*
 * Checks the report formatting helpers. FormatFloat is tested with masks that have sections,
 * thousands groups, literals and optional digits, both with separators passed in and with the
 * module's shared settings. FormatDateTime is tested with day, month, year, hour, minute and
 * second tokens. FormatDisplay is tested choosing its output by the variant's type.
 */
#include "framework/report/TDisplayFormat.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// One case: the mask, the value, and the exact text expected.
struct FloatCase {
    const char *format;
    double value;
    const char *expected;
};

class FormatFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTest, FormatsAsThePlantsReportsDo)
{
    const FloatCase &c = GetParam();
    // The decimal and thousands separators are passed explicitly so these cases don't depend on
    // the module's settings.
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value, QLatin1Char('.'), QLatin1Char(',')).toStdString(),
              c.expected)
        << c.format << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatFloatTest,
    ::testing::Values(
        // weights and limits
        FloatCase{"0.000", 12.5, "12.500"}, FloatCase{"0.000", 0, "0.000"},
        FloatCase{"0.000", -0.0004, "0.000"}, FloatCase{"0.000", -3.25, "-3.250"},
        FloatCase{"#,##0.00", 1234.5, "1,234.50"}, FloatCase{"#,##0.00", 1234567.891, "1,234,567.89"},
        FloatCase{"#,##0.000", 0.125, "0.125"}, FloatCase{"##,##0.00", 999.999, "1,000.00"},
        // halves away from zero on the decimal digits, not on the binary value
        FloatCase{"0.00", 2.675, "2.68"}, FloatCase{"0.00", 1.005, "1.01"},
        FloatCase{"0.00", -2.675, "-2.68"}, FloatCase{"#,##0.00", 1246.875, "1,246.88"},
        // sections: positive;negative;zero
        FloatCase{"#,0;-#,0", -1234, "-1,234"}, FloatCase{"#,0;-#,0", 1234, "1,234"},
        FloatCase{"#,0.000;-#,0.000", -0.5, "-0.500"}, FloatCase{"0.0;(0.0);zero", -2, "(2.0)"},
        FloatCase{"0.0;(0.0);zero", 0.01, "zero"},
        // literal text around the digits
        FloatCase{"Total:,0", 1234, "Total:1,234"}, FloatCase{"Total:,0", 3, "Total:3"},
        FloatCase{"0.00 kg", 1.5, "1.50 kg"}, FloatCase{"\"R$ \"#,##0.00", 10, "R$ 10.00"},
        // optional decimals
        FloatCase{"0.##", 1.5, "1.5"}, FloatCase{"0.##", 2, "2"}, FloatCase{"#", 0, ""}));

TEST(FormatFloat, UsesTheModulesDecimalSeparator)
{
    // These settings are shared, so the original separator is saved and put back.
    TFormatSettings &fs = TFormatSettings::module();
    const QChar saved = fs.DecimalSeparator;
    fs.DecimalSeparator = QLatin1Char(',');
    // With ',' as the decimal separator the thousands separator becomes '.', so 1234.5 gives
    // "1.234,500".
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.000"), 1234.5), QStringLiteral("1.234,500"));
    fs.DecimalSeparator = saved;
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.000"), 1234.5), QStringLiteral("1,234.500"));
}

TEST(FormatDateTime, DelphiTokens)
{
    // Every field has a single digit, to show which tokens pad with zeros and which don't.
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), t), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), t), QStringLiteral("05/03/2024 07:08:09"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:mm"), t), QStringLiteral("07:08"));   // mm after hh: minutes
    // Single-letter tokens are not padded, and yy keeps the last two digits of the year.
    EXPECT_EQ(FormatDateTime(QStringLiteral("d/m/yy"), t), QStringLiteral("5/3/24"));
}

TEST(FormatDisplay, ByTypeOfValue)
{
    // Doubles and integers go through the mask.
    EXPECT_EQ(FormatDisplay(QStringLiteral("0.000"), QVariant(2.5)), QStringLiteral("2.500"));
    EXPECT_EQ(FormatDisplay(QStringLiteral("#,0"), QVariant(12345)), QStringLiteral("12,345"));
    // With an empty mask, a date-time at midnight prints as the date alone.
    EXPECT_EQ(FormatDisplay(QString(), QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))),
              QStringLiteral("05/03/2024"));
    // An invalid variant gives an empty string.
    EXPECT_EQ(FormatDisplay(QStringLiteral("0.00"), QVariant()), QString());
    // A string is returned unchanged even with a numeric mask.
    EXPECT_EQ(FormatDisplay(QStringLiteral("0.00"), QVariant(QStringLiteral("ALCATRA"))), QStringLiteral("ALCATRA"));
}

} // namespace
