/*
 * Shows a dataset's records in a table view through a TDataSetTableModel the grid owns, and keeps
 * the view's current row and the dataset's current record in step both ways. Moving to another row
 * in the grid calls setRecNo on the dataset. refresh, setDataSet and setCheckField put the
 * selection back on the dataset's record with m_syncing raised, so that this sync does not move
 * the record a second time. A check column flips its field on a click or on Space, posts the
 * change at once and reads the rows again. Dataset calls made from events run inside runGuarded.
 */
#include "TDBGrid.h"

#include "TDataSetTableModel.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TDataSet.h"

#include <QHeaderView>
#include <QKeyEvent>

TDBGrid::TDBGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TDataSetTableModel(this))
{
    // The model is created with the grid as its parent and is set here once; every other member
    // reads rows and fields through it.
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With tab navigation off, Tab leaves the grid for the next control instead of stepping
    // between cells.
    setTabKeyNavigation(false);
    // Each row is the font's height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // A header click reaches TitleClick only while m_titleClicks is on; setTitleClicks also
    // switches the header's clickability.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_titleClicks)
            emit TitleClick(column);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { switchCheck(index); });
}

void TDBGrid::setDataSet(TDataSet *dataSet)
{
    m_model->setDataSet(dataSet);
    selectCurrentRecord(0);
}

TDataSet *TDBGrid::DataSet() const
{
    return m_model->dataSet();
}

void TDBGrid::refresh()
{
    // Keeps the selected column across the model reset; with no selection (-1) the column becomes
    // 0.
    const int column = qMax(0, SelectedIndex());
    m_model->refresh();
    selectCurrentRecord(column);
}

void TDBGrid::selectCurrentRecord(int column)
{
    TDataSet *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || m_model->columnCount() == 0)
        return;
    // While m_syncing is raised, currentChanged skips its setRecNo, because here the view follows
    // the dataset rather than the other way round.
    m_syncing = true;
    // RecNo is 1-based and rows are 0-based, so record 3 is row 2. The column is clamped: asking
    // for column 7 with 5 columns gives column 4.
    setCurrentIndex(m_model->index(ds->RecNo() - 1, qBound(0, column, m_model->columnCount() - 1)));
    m_syncing = false;
}

void TDBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TDBGrid::setTitleClicks(bool on)
{
    m_titleClicks = on;
    horizontalHeader()->setSectionsClickable(on);
}

QString TDBGrid::fieldName(int column) const
{
    return m_model->fieldName(column);
}

int TDBGrid::SelectedIndex() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void TDBGrid::setSelectedIndex(int column)
{
    // Stays on the current row, or row 0 when nothing is current.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (m_model->rowCount() == 0 || column < 0 || column >= m_model->columnCount())
        return;
    setCurrentIndex(m_model->index(row, column));
}

void TDBGrid::SelectNextColumn()
{
    const int count = m_model->columnCount();
    if (count == 0)
        return;
    int column = SelectedIndex();
    // At most count steps, so the loop ends even when every column is hidden. With 4 columns,
    // column 3 selected and column 0 hidden: 3 becomes 0 (hidden), then 1, which is chosen.
    for (int step = 0; step < count; ++step) {
        column = (column + 1) % count;
        if (!isColumnHidden(column))
            break;
    }
    setSelectedIndex(column);
}

void TDBGrid::hideField(const QString &fieldName)
{
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (m_model->fieldName(c).compare(fieldName, Qt::CaseInsensitive) == 0)
            setColumnHidden(c, true);
}

void TDBGrid::setCheckField(const QString &fieldName)
{
    const int column = qMax(0, SelectedIndex());
    m_model->setCheckField(fieldName);
    selectCurrentRecord(column);
}

QString TDBGrid::checkField() const
{
    return m_model->checkField();
}

void TDBGrid::switchCheck(const QModelIndex &index)
{
    TDataSet *ds = DataSet();
    // Only a valid cell in the check column of a grid that is not read-only, over an active
    // dataset, flips the field.
    if (m_readOnly || !index.isValid() || !m_model->isCheckColumn(index.column()) || !ds || !ds->Active())
        return;
    runGuarded([&] {
        // Row r is record r + 1, and the dataset moves there before the field is read.
        if (ds->RecNo() != index.row() + 1)
            ds->setRecNo(index.row() + 1);
        TField &field = ds->FieldByName(m_model->checkField());
        // Only 1 counts as ticked, so a value of 2 or null is treated as clear and becomes 1.
        const bool ticked = field.Value().toInt() == 1;
        ds->Edit();
        field.setValue(ticked ? 0 : 1);
        ds->Post();
    });
    // The model holds copies of the values, so the cell would keep the old state until the rows
    // are read again.
    refresh();
}

void TDBGrid::keyPressEvent(QKeyEvent *event)
{
    // Space with no modifier, on a cell of the check column, flips the check instead of doing what
    // the view would do by default.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier
        && m_model->isCheckColumn(currentIndex().column())) {
        switchCheck(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    TDataSet *ds = DataSet();
    // Skips the update while syncing and when only the column changed, so moving along one row
    // leaves the dataset alone.
    if (m_syncing || !ds || !ds->Active() || !current.isValid() || current.row() == previous.row())
        return;
    // Leaving a record posts it, as in any data grid.
    runGuarded([&] { ds->setRecNo(current.row() + 1); });
}
