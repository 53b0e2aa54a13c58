#pragma once

#include <QTableView>

class TDataSet;
class TDataSetTableModel;

// A data grid over a dataset: one row per record, the current row follows
// the dataset's current record and moving in the grid moves the record.
// Titles can be clicked (TitleClick) to sort; ReadOnly is the grid's own
// flag, which the record forms switch for users without update right.
// A check column (setCheckField) shows a 1/0 field as a check box; a click
// on its cell or Space on it ticks or clears the record's field and posts it
// at once.
class TDBGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
public:
    explicit TDBGrid(QWidget *parent = nullptr);

    void setDataSet(TDataSet *dataSet);
    TDataSet *DataSet() const;
    TDataSetTableModel *dataModel() const { return m_model; }

    // Reads the dataset's records again and selects its current record.
    void refresh();

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // Title clicks raise TitleClick (on by default).
    void setTitleClicks(bool on);

    QString fieldName(int column) const;
    // The selected column; SelectNextColumn moves right, from the last
    // visible column back to the first.
    int SelectedIndex() const;
    void setSelectedIndex(int column);
    void SelectNextColumn();

    // Hides the columns whose field is named `fieldName` (any case).
    void hideField(const QString &fieldName);

    // The field shown as the check column (empty: none). 1 is ticked,
    // anything else is not; switching writes 1 or 0.
    void setCheckField(const QString &fieldName);
    QString checkField() const;

signals:
    void TitleClick(int column);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void selectCurrentRecord(int column);
    void switchCheck(const QModelIndex &index);

    TDataSetTableModel *m_model;
    bool m_readOnly = false;
    bool m_titleClicks = true;
    bool m_syncing = false;
};
