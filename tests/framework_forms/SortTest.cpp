// Sorting a screen's grid by a click on a column title.

#include "FormsFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "framework/TF_Consult_Form5.h"
#include "framework/TF_DetailGrid5.h"
#include "session/TQuery.h"

#include <QHeaderView>
#include <QTest>

namespace {

// Builds a screen of the given base with a single grid named DBGrid1, bound to the query and
// placed in the base's client layout. LigaTitulos(grid) is called last, after the grid has its
// data set and layout. The test relies on that call to make clicks on the grid's column titles
// sort the query.
template <typename Base>
class ListScreen : public Base
{
public:
    explicit ListScreen(TQuery *query)
    {
        // The grid is parented to the screen, so it is destroyed with it; callers keep only this
        // raw pointer.
        grid = new TDBGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setDataSet(query);
        this->ClientLayout()->addWidget(grid);
        this->LigaTitulos(grid);
    }
    TDBGrid *grid;
};

// Clicks 4 pixels right of the left edge of section `column`, at half the header's height, in
// viewport coordinates. Using sectionViewportPosition keeps the click on the right title even when
// the header is scrolled.
void clickTitle(TDBGrid *grid, int column)
{
    QHeaderView *header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

// Walks the data set from First to Eof and collects one field as text, so the result follows the
// query's current order. It leaves the cursor at Eof.
QStringList column(TQuery &query, const QString &field)
{
    QStringList values;
    for (query.First(); !query.Eof(); query.Next())
        values << query.FieldByName(field).AsString();
    return values;
}

// Counts lines, not occurrences, and ignores case. A line holding the text twice still counts
// once.
int linesContaining(const TSQLLines &sql, const QString &text)
{
    int n = 0;
    for (const QString &line : sql.lines())
        n += line.contains(text, Qt::CaseInsensitive) ? 1 : 0;
    return n;
}

} // namespace

class TitleSort : public FormsFixture
{
};

// Each case clicks the DESCRICAO title and then the ID title. After the two sorts the SQL must
// hold exactly one ORDER BY clause, the last line, so the second sort replaced the first instead
// of adding to it. Without the marker the SQL starts with neither marker nor ORDER BY, yet one
// marker of each kind is expected afterwards.
TEST_F(TitleSort, SortingTwiceKeepsOneOrderBy)
{
    struct Case {
        const char *base;
        bool withMarker;
    };
    // Covers both bases with the markers in the SQL, and the consult base without them.
    for (const Case c : {Case{"TF_Consult_Form5", true}, Case{"TF_Consult_Form5", false},
                         Case{"TF_DetailGrid5", true}}) {
        SCOPED_TRACE(std::string(c.base) + (c.withMarker ? " with marker" : " without marker"));
        TQuery query;
        query.SQL.Add(QStringLiteral("SELECT ID, DESCRICAO, OBSERVACAO"));
        query.SQL.Add(QStringLiteral("  FROM ORVEX_PCP.TESTE_CADASTRO"));
        if (c.withMarker) {
            query.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
            query.SQL.Add(QStringLiteral(" WHERE ID > 0"));
            query.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
            query.SQL.Add(QStringLiteral(" ORDER BY ID"));
        }
        query.Open();
        // `screen` is declared after `query`, so the screen and its grid are destroyed before the
        // query at the end of each iteration.
        std::unique_ptr<QDialog> screen;
        TDBGrid *grid = nullptr;
        if (QByteArray(c.base) == "TF_Consult_Form5") {
            auto *s = new ListScreen<TF_Consult_Form5>(&query);
            grid = s->grid;
            screen.reset(s);
        } else {
            auto *s = new ListScreen<TF_DetailGrid5>(&query);
            grid = s->grid;
            screen.reset(s);
        }
        showActive(screen.get());

        // Column 1 is DESCRICAO, going by the SELECT order. The expected list is that field in
        // ascending text order, apostrophes included.
        clickTitle(grid, 1);
        EXPECT_EQ(column(query, QStringLiteral("DESCRICAO")),
                  (QStringList{"ACEM", "CORTE D'AGUA", "D'AGUA E SAL", "PALETA"}));
        clickTitle(grid, 0);
        EXPECT_EQ(column(query, QStringLiteral("ID")), (QStringList{"1", "2", "3", "4"}));
        // Checking the model as well as the query shows that the grid re-read the reordered rows.
        // Row 1 is the second row in ID order.
        EXPECT_EQ(grid->dataModel()->rowCount(), 4);
        EXPECT_EQ(grid->dataModel()->index(1, 1).data().toString(), QStringLiteral("CORTE D'AGUA"));

        EXPECT_EQ(linesContaining(query.SQL, QStringLiteral("/* Clausula ORDER BY */")), 1);
        EXPECT_EQ(linesContaining(query.SQL, QStringLiteral("ORDER BY ")), 2);   // the marker and the clause
        // The clause names the column in double quotes, as the sort writes it, not as it was in
        // the original ORDER BY ID.
        EXPECT_EQ(query.SQL.Strings(query.SQL.Count() - 1), QStringLiteral("ORDER BY \"ID\""));
        EXPECT_EQ(linesContaining(query.SQL, QStringLiteral("/* Clausula WHERE */")), 1);
        // With the markers, the original WHERE condition must survive both rewrites of the SQL.
        if (c.withMarker)
            EXPECT_EQ(linesContaining(query.SQL, QStringLiteral("WHERE ID > 0")), 1) << "the condition stays";
        screen->hide();
    }
}
