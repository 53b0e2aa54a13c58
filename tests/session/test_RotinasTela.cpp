/*
 * Checks two screen helpers against real widgets and a real table. HabilitaControles, given false,
 * makes line edits read-only but leaves them enabled, disables the other input widgets, and leaves
 * containers, labels and the spin box enabled; given true it undoes both. DataSetModificado
 * answers false unless the query is open and not empty. While browsing it reports only a posted
 * binary field, while editing it compares each field with the value read, and while inserting any
 * non-null field counts.
 */
#include "SessionFixture.h"

#include "session/TQuery.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QLineEdit subclass with nothing added; the test expects it to be disabled like the other
// inputs rather than made read-only like a plain line edit.
class TQuantidadeEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
};

TEST(HabilitaControles, ReadOnlyEditsDisabledInputsUntouchedContainers)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    auto *panel = new QWidget(&form);
    auto *group = new QGroupBox(panel);
    auto *radio = new QRadioButton(group);
    auto *innerEdit = new QLineEdit(group);
    auto *label = new QLabel(QStringLiteral("x"), group);
    auto *memo = new QTextEdit(panel);
    auto *plain = new QPlainTextEdit(panel);
    auto *special = new TQuantidadeEdit(panel);
    auto *button = new QPushButton(&form);
    auto *speed = new QToolButton(&form);
    auto *check = new QCheckBox(&form);
    auto *date = new QDateEdit(&form);
    auto *combo = new QComboBox(&form);
    // Editable, so the combo owns an inner QLineEdit that is also a descendant of the form; a
    // check below shows it is not made read-only.
    combo->setEditable(true);
    auto *grid = new QTableView(&form);
    auto *spin = new QSpinBox(&form);

    // With false, the panel and group box stay enabled, so the line edit inside the group is still
    // reached and made read-only.
    HabilitaControles(&form, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(innerEdit->isReadOnly());
    for (QWidget *w : QList<QWidget *>{radio, memo, plain, special, button, speed, check, date, combo, grid})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget *w : QList<QWidget *>{panel, group, label, spin})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    // The inner editors of composite controls are theirs, not touched.
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());
    EXPECT_FALSE(special->isReadOnly());

    HabilitaControles(&form, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(innerEdit->isReadOnly());
    for (QWidget *w : QList<QWidget *>{radio, memo, plain, special, button, speed, check, date, combo, grid})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    // A null form is accepted; the test only needs the call to return.
    HabilitaControles(nullptr, true);
}

class DataSetModificadoTest : public ::testing::Test
{
protected:
    // Each test gets a fresh table holding one row (1, 'um', null, null) and a query opened on it
    // with cached updates on; the grant lets the ORVEX_USER role use the table made here.
    void SetUp() override
    {
        s.db.exec(QStringLiteral("create table orvex.t_modificado (id numeric, nome varchar(20), data timestamp(0), "
                                 "foto bytea)"));
        s.db.exec(QStringLiteral("grant all on orvex.t_modificado to \"ORVEX_USER\""));
        s.db.exec(QStringLiteral("insert into orvex.t_modificado values (1, 'um', null, null)"));
        q.SQL.Add(QStringLiteral("select id, nome, data, foto from orvex.t_modificado"));
        q.CachedUpdates = true;
        q.Open();
    }
    SessionFixture s;
    TQuery q;
};

TEST_F(DataSetModificadoTest, NoQueryClosedOrEmpty)
{
    EXPECT_FALSE(DataSetModificado(nullptr));
    TQuery closed;
    EXPECT_FALSE(DataSetModificado(&closed));
    TQuery empty;
    empty.SQL.Add(QStringLiteral("select id from orvex.t_modificado where id < 0"));
    empty.Open();
    EXPECT_FALSE(DataSetModificado(&empty));
}

TEST_F(DataSetModificadoTest, Browse)
{
    EXPECT_FALSE(DataSetModificado(&q));
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("dois"));
    q.Post();
    // Browsing: only a binary field counts.
    EXPECT_FALSE(DataSetModificado(&q));
    q.Edit();
    q.FieldByName(QStringLiteral("FOTO")).setValue(QByteArray("\x01\x02", 2));
    q.Post();
    EXPECT_TRUE(DataSetModificado(&q));
}

TEST_F(DataSetModificadoTest, Edit)
{
    q.Edit();
    EXPECT_FALSE(DataSetModificado(&q));
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("um"));
    EXPECT_FALSE(DataSetModificado(&q)); // same text
    q.FieldByName(QStringLiteral("ID")).setAsFloat(1.0);
    EXPECT_FALSE(DataSetModificado(&q));
    q.FieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    EXPECT_TRUE(DataSetModificado(&q));
}

// An appended row starts all null, so setting any one field makes it modified.
TEST_F(DataSetModificadoTest, Insert)
{
    q.Append();
    EXPECT_FALSE(DataSetModificado(&q)); // every field null
    q.FieldByName(QStringLiteral("ID")).setAsInteger(2);
    EXPECT_TRUE(DataSetModificado(&q));
}

} // namespace
