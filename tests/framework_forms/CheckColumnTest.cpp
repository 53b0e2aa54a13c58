// The check column of a data grid: a 1/0 field shown as a check box that a
// click or Space switches, posting the record at once.

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "framework/TF_Single_Form5.h"
#include "session/TClientDataSet.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

// A screen with a grid of files: SELECIONADO (the check column), NOME.
class FilesScreen : public TF_Single_Form5
{
public:
    // Appends one record per tick value, moves back to the first record, then binds the grid. The
    // check field is given in lower case and still matches SELECIONADO, as the check-state tests
    // show.
    explicit FilesScreen(const QVariantList &ticks)
    {
        files.AddFieldDef(QStringLiteral("SELECIONADO"), ftInteger);
        files.AddFieldDef(QStringLiteral("NOME"), ftString, 40);
        files.CreateDataSet();
        for (int i = 0; i < ticks.size(); ++i) {
            files.Append();
            files.FieldByName(QStringLiteral("SELECIONADO")).setValue(ticks.at(i));
            files.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ARQ%1.GRF").arg(i + 1));
            files.Post();
        }
        files.First();
        grid = new TDBGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setDataSet(&files);
        grid->setCheckField(QStringLiteral("selecionado"));
        ClientLayout()->addWidget(grid);
        resize(400, 300);
    }
    // Unbinds first because files is destroyed before the base class deletes the child grid.
    ~FilesScreen() override { grid->setDataSet(nullptr); }

    // RecNo is 1-based, so row 0 is record 1. The current record is restored so that reading never
    // moves the cursor.
    QVariant tick(int row)
    {
        const int keep = files.RecNo();
        files.setRecNo(row + 1);
        const QVariant v = files.FieldByName(QStringLiteral("SELECIONADO")).Value();
        files.setRecNo(keep);
        return v;
    }
    void clickCell(int row, int column)
    {
        // Clicks the centre of the cell's rectangle in viewport coordinates, where visualRect
        // places it.
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    TClientDataSet files;
    TDBGrid *grid = nullptr;
};

// Waits until the window is exposed so that visualRect and the clicks hit a laid-out grid.
std::unique_ptr<FilesScreen> shown(const QVariantList &ticks)
{
    auto screen = std::make_unique<FilesScreen>(ticks);
    screen->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    return screen;
}

} // namespace

// Only 1 is Checked; 0, null and 2 are all unchecked. The check column shows no text, and NOME has
// no check state.
TEST(CheckColumn, DrawsOneAsTickedAndNoText)
{
    auto screen = shown({1, 0, QVariant(), 2});
    TDataSetTableModel *model = screen->grid->dataModel();
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex check = model->index(row, 0);
        EXPECT_EQ(model->data(check, Qt::CheckStateRole).toInt(), int(expected[row]));
        EXPECT_TRUE(model->data(check, Qt::DisplayRole).toString().isEmpty());
        EXPECT_FALSE(model->data(model->index(row, 1), Qt::CheckStateRole).isValid());
    }
}

TEST(CheckColumn, ClickSwitchesAndPostsAtOnce)
{
    struct Case {
        const char *name;
        QVariant before;
        int after;
    };
    // Any value other than 1, including null and 2, becomes 1, and 1 becomes 0.
    const Case cases[] = {
        {"unticked", 0, 1},
        {"ticked", 1, 0},
        {"null", QVariant(), 1},
        {"other than 1", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The record clicked is not the current one: the click moves there.
        auto screen = shown({0, c.before, 0});
        screen->clickCell(1, 0);
        // dsBrowse shows the edit was posted instead of left pending, and RecNo 2 shows the click
        // moved to the clicked record.
        EXPECT_EQ(screen->files.State(), dsBrowse);
        EXPECT_EQ(screen->files.RecNo(), 2);
        EXPECT_EQ(screen->tick(1).toInt(), c.after);
        // A null value is replaced by a real value and is not left as null.
        EXPECT_TRUE(screen->tick(1).isValid());
        EXPECT_EQ(screen->tick(0).toInt(), 0);
        EXPECT_EQ(screen->tick(2).toInt(), 0);
        EXPECT_EQ(screen->grid->dataModel()->data(screen->grid->model()->index(1, 0), Qt::CheckStateRole).toInt(),
                  c.after == 1 ? int(Qt::Checked) : int(Qt::Unchecked));
    }
}

// Space on the check column switches 0 to 1 and back, posting each time. On the NOME column,
// neither Space nor a click changes any value.
TEST(CheckColumn, SpaceSwitchesOnlyOnTheCheckColumn)
{
    auto screen = shown({0, 0});
    screen->grid->setFocus();
    screen->grid->setCurrentIndex(screen->grid->model()->index(1, 0));
    QTest::keyClick(screen->grid, Qt::Key_Space);
    EXPECT_EQ(screen->tick(1).toInt(), 1);
    EXPECT_EQ(screen->files.State(), dsBrowse);
    QTest::keyClick(screen->grid, Qt::Key_Space);
    EXPECT_EQ(screen->tick(1).toInt(), 0);

    screen->grid->setCurrentIndex(screen->grid->model()->index(1, 1));
    QTest::keyClick(screen->grid, Qt::Key_Space);
    screen->clickCell(0, 1);
    EXPECT_EQ(screen->tick(0).toInt(), 0);
    EXPECT_EQ(screen->tick(1).toInt(), 0);
}

// With the grid read-only, neither a click nor Space changes the stored values.
TEST(CheckColumn, ReadOnlyGridKeepsTheValues)
{
    auto screen = shown({1, 0});
    screen->grid->setReadOnly(true);
    screen->clickCell(0, 0);
    screen->grid->setCurrentIndex(screen->grid->model()->index(1, 0));
    QTest::keyClick(screen->grid, Qt::Key_Space);
    EXPECT_EQ(screen->tick(0).toInt(), 1);
    EXPECT_EQ(screen->tick(1).toInt(), 0);
}
