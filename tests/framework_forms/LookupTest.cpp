// The lookup dialog: word search, one-row close, sorting, ROWID, Cancel.

#include "FormsFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaGlobal5Report.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// The column aliases are quoted, so the combo and the grid show Código and Descrição. The search
// condition refers to the alias, as WordWithApostropheIsSearchedLiterally expects.
const QString kLinhas = QStringLiteral(
    "SELECT ID_LINHA_PRODUCAO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PCP.LINHA_PRODUCAO");
const QString kCadastro = QStringLiteral(
    "SELECT ID \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PCP.TESTE_CADASTRO");

// Return in Word_Search runs the search. The edit is cleared first so that a second search does
// not append to the first word.
void typeAndSearch(QDialog *d, const QString &word)
{
    auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Word_Search"));
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, word);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Reads one column through the model in displayed order, so that the sorting tests see the order
// after a header click.
QList<int> gridColumn(QDialog *d, int column)
{
    auto *grid = d->findChild<TDBGrid *>(QStringLiteral("DBGrid1"));
    QList<int> values;
    for (int r = 0; r < grid->dataModel()->rowCount(); ++r)
        values << grid->dataModel()->index(r, column).data(Qt::EditRole).toInt();
    return values;
}

int linesContaining(const TSQLLines &sql, const QString &text)
{
    int n = 0;
    for (const QString &line : sql.lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

int linesStartingWith(const TSQLLines &sql, const QString &text)
{
    int n = 0;
    for (const QString &line : sql.lines())
        n += line.startsWith(text) ? 1 : 0;
    return n;
}

} // namespace

// One dialog and one seam serve every case of a test, so each Open must start from a clean state,
// for example with the query closed.
class Lookup : public FormsFixture
{
protected:
    TF_PesquisaGlobal5 dialog;
    TRecordingModalSeam seam;
};

// The Open arguments preselect both combos, so index field-1 and index op-1 are expected. The
// expectations show that the case option matters: "miudos" with RadioMaiuscula finds rows 4 and 5,
// with RadioIdentico it finds none, and "MIUDOS" with RadioIdentico finds 4 and 5 again. The
// trailing spaces in the Finalizado case still find row 5.
TEST_F(Lookup, WordSearchByCaseOptionAndOperator)
{
    struct Case {
        const char *word;
        int field;        // 1 Código, 2 Descrição
        int op;           // 1 Iniciado, 2 Finalizado, 3 Contendo, 4 =, 7 >
        const char *caseOption;
        QList<int> rows;  // one row closes the dialog with its code
    };
    const Case cases[] = {
        {"bov", 2, 3, "RadioMaiuscula", {1}},
        {"miudos", 2, 3, "RadioMaiuscula", {4, 5}},
        {"miudos", 2, 3, "RadioIdentico", {}},
        {"MIUDOS", 2, 1, "RadioIdentico", {4, 5}},
        {"MIUDOS SUINOS", 2, 1, "RadioMinuscula", {5}},
        {"(desativada)  ", 2, 2, "RadioMaiuscula", {5}},
        {"t", 2, 1, "RadioMaiuscula", {2}},
        {"3", 1, 4, "RadioMaiuscula", {3}},
        {"3", 1, 7, "RadioIdentico", {4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.word << " field " << c.field << " op " << c.op << " " << c.caseOption);
        QList<int> shown;
        bool closed = false;
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "Word_Search")) << "the word edit has the focus";
            EXPECT_EQ(child<QComboBox>(d, "ComboBox1")->currentIndex(), c.field - 1);
            EXPECT_EQ(child<QComboBox>(d, "ComboBox2")->currentIndex(), c.op - 1);
            child<QRadioButton>(d, c.caseOption)->setChecked(true);
            typeAndSearch(d, QString::fromUtf8(c.word));
            closed = !d->isVisible();
            if (!closed)
                shown = gridColumn(d, 0);
            return finish(d);
        };
        // The expected results show that the second argument picks the returned column; 1 gives
        // the code. A search with exactly one row closes the dialog with that code. Otherwise
        // finish rejects the dialog and the result is null.
        const QVariant result = dialog.Open(kLinhas, 1, c.field, c.op, pgWordSearch);
        if (c.rows.size() == 1) {
            EXPECT_TRUE(closed) << "one row closes the dialog at once";
            EXPECT_EQ(result.toInt(), c.rows.first());
        } else {
            EXPECT_FALSE(closed);
            EXPECT_EQ(shown, c.rows);
            EXPECT_TRUE(result.isNull());
        }
        EXPECT_FALSE(dialog.Query->Active()) << "the query closes with the dialog";
    }
}

// The word must travel only as the :VALOR_PESQUISA parameter. The statement text must never
// contain it, so injection-shaped words match nothing and the table keeps its four rows. "d'agua
// e" matches only row 4 and "corte d'" only row 2, so both close the dialog at once.
TEST_F(Lookup, WordWithApostropheIsSearchedLiterally)
{
    struct Case {
        const char *word;
        QVariant result;
    };
    const Case cases[] = {
        {"d'agua e", 4},
        {"corte d'", 2},
        {"x' OR '1'='1", QVariant()},
        {"'); DELETE FROM ORVEX_PCP.TESTE_CADASTRO; --", QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            typeAndSearch(d, QString::fromUtf8(c.word));
            if (d->isVisible())
                EXPECT_EQ(gridColumn(d, 0), QList<int>{});
            return finish(d);
        };
        const QVariant result = dialog.Open(kCadastro, 1, 2, 3, pgWordSearch);
        EXPECT_EQ(result.isNull(), c.result.isNull());
        if (!c.result.isNull())
            EXPECT_EQ(result.toInt(), c.result.toInt());
        const QString sent = dialog.Query->SQL.Text();
        EXPECT_FALSE(sent.contains(QStringLiteral("AGUA")) || sent.contains(QStringLiteral("DELETE")) || sent.contains(QStringLiteral("'1'")))
            << sent.toStdString();
        EXPECT_TRUE(sent.contains(QStringLiteral("Upper(\"Descrição\") LIKE :VALOR_PESQUISA"))) << sent.toStdString();
    }
    EXPECT_EQ(adminValue(QStringLiteral("SELECT count(*) FROM orvex_pcp.teste_cadastro")).toInt(), 4);
}

// The contains-search for agua matches 2, 4 and 6. Clicking header section 1 sorts by description:
// AGUADO (6), CORTE D'AGUA (2), D'AGUA E SAL (4). The second search must replace the condition,
// leaving one WHERE line, one marker of each kind and the cursor on the first record.
TEST_F(Lookup, SortingKeepsTheSearchAndASecondSearchReplacesIt)
{
    db().exec(QStringLiteral("INSERT INTO orvex_pcp.teste_cadastro VALUES (5, 'BANHA', NULL), (6, 'AGUADO', NULL)"));
    seam.onDialog = [&](QDialog *d) {
        showActive(d);
        typeAndSearch(d, QStringLiteral("agua"));
        EXPECT_EQ(gridColumn(d, 0), (QList<int>{2, 4, 6}));

        auto *header = child<TDBGrid>(d, "DBGrid1")->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 4, header->height() / 2));
        EXPECT_EQ(gridColumn(d, 0), (QList<int>{6, 2, 4})) << "sorted by description, still searched";

        typeAndSearch(d, QStringLiteral("d'agua"));
        EXPECT_EQ(gridColumn(d, 0), (QList<int>{2, 4})) << "the new condition replaces the old";
        EXPECT_EQ(linesStartingWith(dialog.Query->SQL, QStringLiteral("WHERE ")), 1);
        EXPECT_EQ(linesContaining(dialog.Query->SQL, QStringLiteral("/* Clausula WHERE */")), 1);
        EXPECT_EQ(linesContaining(dialog.Query->SQL, QStringLiteral("/* Clausula ORDER BY */")), 1);
        EXPECT_EQ(dialog.Query->RecNo(), 1);
        return finish(d);
    };
    EXPECT_TRUE(dialog.Open(kCadastro, 1, 2, 3, pgWordSearch, QStringLiteral(" Código ")).isNull());
}

// Esc in either control and the Cancela button each close the dialog, and Open then returns null.
TEST_F(Lookup, CancelReturnsNull)
{
    struct Case {
        const char *how;
        std::function<void(QDialog *)> cancel;
    };
    const Case cases[] = {
        {"Esc in the word", [](QDialog *d) { QTest::keyClick(d->findChild<QLineEdit *>("Word_Search"), Qt::Key_Escape); }},
        {"Esc in the grid",
         [](QDialog *d) {
             auto *grid = d->findChild<TDBGrid *>("DBGrid1");
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_Escape);
         }},
        {"&Cancela", [](QDialog *d) { QTest::mouseClick(d->findChild<QToolButton *>("B_Cancela"), Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        bool closed = false;
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            c.cancel(d);
            closed = !d->isVisible();
            return finish(d);
        };
        EXPECT_TRUE(dialog.Open(kLinhas, 1, 2, 1, pgWordSearch).isNull());
        EXPECT_TRUE(closed);
    }
}

// With pgSingle the search panel and B_Localiza are hidden, Tag is 0 and the grid has the focus.
// In both styles, Down moves to the second row, record 2. Returned column 2 makes Open give its
// description.
TEST_F(Lookup, OkReturnsTheCurrentRow)
{
    struct Case {
        const char *how;
        pgStyle style;
        std::function<void(QDialog *)> choose;
    };
    const Case cases[] = {
        {"Enter in the grid", pgSingle,
         [](QDialog *d) {
             auto *grid = d->findChild<TDBGrid *>("DBGrid1");
             EXPECT_EQ(QApplication::focusWidget(), grid);
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Return);
         }},
        {"&OK", pgWordSearch,
         [](QDialog *d) {
             auto *grid = d->findChild<TDBGrid *>("DBGrid1");
             grid->setFocus();
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::mouseClick(d->findChild<QToolButton *>("B_OK"), Qt::LeftButton);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            EXPECT_EQ(child<QWidget>(d, "Panel1")->isVisible(), c.style == pgWordSearch);
            EXPECT_EQ(child<QWidget>(d, "B_Localiza")->isVisible(), c.style == pgWordSearch);
            EXPECT_EQ(dialog.Tag, c.style == pgWordSearch ? 1 : 0);
            c.choose(d);
            return finish(d);
        };
        EXPECT_EQ(dialog.Open(kCadastro, 2, 2, 3, c.style, QStringLiteral("Código")).toString(),
                  QStringLiteral("CORTE D'AGUA"));
    }
}

// The ROWID column is counted by the field argument: with it first, field 3 selects Descrição, yet
// the combo offers only Código and Descrição. The column must be hidden again after the search
// reopens the query.
TEST_F(Lookup, RowidIsHiddenAndNotOffered)
{
    seam.onDialog = [&](QDialog *d) {
        showActive(d);
        auto *combo = child<QComboBox>(d, "ComboBox1");
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("Descrição"));
        auto *grid = child<TDBGrid>(d, "DBGrid1");
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_FALSE(grid->isColumnHidden(1));
        typeAndSearch(d, QStringLiteral("a"));
        EXPECT_TRUE(grid->isColumnHidden(0)) << "hidden after every opening";
        return finish(d);
    };
    dialog.Open(QStringLiteral("SELECT CAST(CTID AS VARCHAR(20)) ROWID, ID \"Código\", DESCRICAO \"Descrição\""
                               " FROM ORVEX_PCP.TESTE_CADASTRO"),
                2, 3, 3, pgWordSearch);
    EXPECT_EQ(seam.dialogs.size(), 1);
}

// A statement the database refuses raises EDatabaseError from Open before any dialog is shown.
TEST_F(Lookup, RefusedStatementRaisesWithoutShowing)
{
    EXPECT_THROW(dialog.Open(QStringLiteral("SELECT NADA FROM ORVEX_PCP.NAO_EXISTE"), 1, 1, 1, pgWordSearch),
                 EDatabaseError);
    EXPECT_TRUE(seam.dialogs.isEmpty());
}

// Rows 0 and 2 are selected together and confirmed with OK. Selecionados holds the returned
// column, the code, of each chosen row, which gives 1 and 3.
TEST_F(Lookup, ReportVariantReturnsEveryChosenRow)
{
    TF_PesquisaGlobal5Report report;
    seam.onDialog = [&](QDialog *d) {
        showActive(d);
        auto *grid = child<TDBGrid>(d, "DBGrid1");
        grid->selectRow(0);
        grid->selectionModel()->select(grid->dataModel()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(child<QToolButton>(d, "B_OK"), Qt::LeftButton);
        return finish(d);
    };
    report.Open(kCadastro, 1, 2, 3, pgWordSearch, QStringLiteral("Código"));
    QList<int> ids;
    for (const QVariant &v : std::as_const(report.Selecionados))
        ids << v.toInt();
    EXPECT_EQ(ids, (QList<int>{1, 3}));
}
