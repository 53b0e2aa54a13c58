/*
 * Runs ImportaParametrosSessao against rows seeded in orvex.orvex_session, one case per parameter
 * set. The cases show that only names starting with the exact, case-sensitive *BDE* are taken. The
 * prefix is removed wherever it occurs, and lines come as NAME=value in n_value order. A NULL
 * value gives an empty value, and duplicates are kept. Rows taken are deleted and others stay.
 */
#include "SessionFixture.h"

#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char *name;
    const char *value; // nullptr: null
    // Stored in n_value; the import is ordered by it.
    int order;
};

struct Case {
    const char *title;
    std::vector<Row> rows;
    const char *expected;
    // Rows whose name does not start with the prefix stay behind.
    int rowsLeft; // rows of the table after the import
};

// Failure output names the case by its title.
void PrintTo(const Case &c, std::ostream *os) { *os << c.title; }

class ImportaParametrosSessaoTest : public ::testing::TestWithParam<Case> {};

TEST_P(ImportaParametrosSessaoTest, ImportsInOrderAndDeletesWhatItImported)
{
    const Case &c = GetParam();
    SessionFixture s;
    // A null value is written as a SQL null, not as the text 'null'.
    for (const Row &r : c.rows)
        s.hostExec(QStringLiteral("insert into orvex.orvex_session (name, c_value, n_value) values ('%1', %2, %3)")
                       .arg(QString::fromUtf8(r.name),
                            r.value ? QStringLiteral("'%1'").arg(QString::fromUtf8(r.value)) : QStringLiteral("null"))
                       .arg(r.order));

    EXPECT_EQ(ImportaParametrosSessao(), QString::fromUtf8(c.expected));
    EXPECT_EQ(s.hostValue(QStringLiteral("select count(*) from orvex.orvex_session")).toInt(), c.rowsLeft);
    // A second import finds nothing: the parameters are handed over once.
    EXPECT_EQ(ImportaParametrosSessao(), QString());
}

// Case names come from the titles, so they must be valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImportaParametrosSessaoTest,
    ::testing::Values(
        Case{"three_parameters_by_order",
             {{"*BDE*SERVER NAME", "sock/orvex", 3}, {"*BDE*USER NAME", "OPERADOR1", 1}, {"*BDE*LANGUAGE", "2", 2}},
             "USER NAME=OPERADOR1\nLANGUAGE=2\nSERVER NAME=sock/orvex\n", 0},
        Case{"exactly_the_prefix", {{"*BDE*", "x", 1}}, "=x\n", 0},
        Case{"prefix_twice", {{"*BDE*LANG*BDE*UAGE", "3", 1}}, "LANGUAGE=3\n", 0},
        Case{"prefix_not_at_start", {{"X*BDE*LANGUAGE", "3", 1}, {"*BDE*USER NAME", "U", 2}}, "USER NAME=U\n", 1},
        Case{"no_rows", {}, "", 0},
        Case{"same_name_twice_keeps_both", {{"*BDE*LANGUAGE", "3", 2}, {"*BDE*LANGUAGE", "2", 1}},
             "LANGUAGE=2\nLANGUAGE=3\n", 0},
        Case{"null_value", {{"*BDE*DEFAULT COMPANY", nullptr, 1}}, "DEFAULT COMPANY=\n", 0},
        Case{"prefix_is_case_sensitive", {{"*bde*LANGUAGE", "3", 1}}, "", 1}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.title); });

} // namespace
