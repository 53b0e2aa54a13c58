// Enter at the base forms: from control to control, except in memos (where
// the base exempts them) and in data grids (next column, wrapping).

#include "FormsFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TF_Consult_Form5.h"
#include "framework/TF_DetailGrid5.h"
#include "framework/TF_Single_Form5.h"
#include "framework/TFilter5.h"
#include "session/TQuery.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A screen on one of the bases with a code edit, a remarks memo and a
// description edit, in that tab order.
template <typename Base>
class RemarksScreen : public Base
{
public:
    // The widgets are created in the order code, memo, description. Qt's default tab chain follows
    // creation order, so Enter should move from the code edit to the memo and then to the
    // description.
    RemarksScreen()
    {
        auto *codigo = new QLineEdit(this);
        codigo->setObjectName(QStringLiteral("edtCodigo"));
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("memObservacao"));
        auto *descricao = new QLineEdit(this);
        descricao->setObjectName(QStringLiteral("edtDescricao"));
        this->ClientLayout()->addWidget(codigo);
        this->ClientLayout()->addWidget(memo);
        this->ClientLayout()->addWidget(descricao);
    }
};

// memoTakesEnter says whether Enter inside the memo inserts a new line (true) or passes the focus
// on (false).
struct MemoCase {
    const char *base;
    std::function<QDialog *()> make;
    bool memoTakesEnter;
};

} // namespace

TEST(EnterKey, MemoOfEachBase)
{
    const MemoCase cases[] = {
        {"TF_Single_Form5", [] { return new RemarksScreen<TF_Single_Form5>; }, true},
        {"TF_Consult_Form5", [] { return new RemarksScreen<TF_Consult_Form5>; }, true},
        {"TF_DetailGrid5", [] { return new RemarksScreen<TF_DetailGrid5>; }, true},
        {"TFilter5", [] { return new RemarksScreen<TFilter5>; }, false},
    };
    for (const MemoCase &c : cases) {
        SCOPED_TRACE(c.base);
        // The form has no parent, so the unique_ptr is its only owner and deletes it after each
        // case.
        std::unique_ptr<QDialog> form(c.make());
        FormsFixture::showActive(form.get());
        auto *codigo = form->findChild<QLineEdit *>(QStringLiteral("edtCodigo"));
        auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("memObservacao"));
        auto *descricao = form->findChild<QLineEdit *>(QStringLiteral("edtDescricao"));

        codigo->setFocus();
        QTest::keyClicks(codigo, QStringLiteral("10"));
        QTest::keyClick(codigo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), memo) << "Enter in an edit passes the focus on";

        QTest::keyClicks(memo, QStringLiteral("linha 1"));
        QTest::keyClick(memo, Qt::Key_Return);
        // The x is typed into whatever holds the focus after Enter. Its position shows where Enter
        // left the focus: on a new memo line, or in the description edit for TFilter5.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        if (c.memoTakesEnter) {
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha 1\nx"));
            EXPECT_TRUE(descricao->text().isEmpty());
        } else {
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("linha 1"));
            EXPECT_EQ(descricao->text(), QStringLiteral("x"));
        }
        EXPECT_TRUE(form->isVisible()) << "Enter never closes the window";
        form->hide();
    }
}

namespace {

class LinesScreen : public TF_Single_Form5
{
public:
    explicit LinesScreen(TQuery *query)
    {
        grid = new TDBGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setDataSet(query);
        ClientLayout()->addWidget(grid);
    }
    TDBGrid *grid;
};

} // namespace

class EnterKeyGrid : public FormsFixture
{
};

// Column 2 is the last of three. Return from it wraps to 0, and keypad Enter advances to 1. Once
// column 2 is hidden, Return from 1 skips it and wraps straight to 0.
TEST_F(EnterKeyGrid, LastColumnWrapsToTheFirst)
{
    TQuery query;
    query.SQL.Add(QStringLiteral("SELECT ID_LINHA_PRODUCAO, DESCRICAO, TIPO_PROCESSO FROM ORVEX_PCP.LINHA_PRODUCAO"));
    query.SQL.Add(QStringLiteral("ORDER BY ID_LINHA_PRODUCAO"));
    query.Open();
    LinesScreen form(&query);
    showActive(&form);
    form.grid->setFocus();
    form.grid->setSelectedIndex(2);

    QTest::keyClick(form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid->SelectedIndex(), 0);
    QTest::keyClick(form.grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.grid->SelectedIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.grid) << "the grid keeps the focus";

    // A hidden column is passed over.
    form.grid->setColumnHidden(2, true);
    QTest::keyClick(form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid->SelectedIndex(), 0);
    form.hide();
}
