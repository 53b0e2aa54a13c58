#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TDataSet;

// Read-only rows of a dataset for a grid. The rows are read when refresh()
// runs (after the dataset opens, or after it changed), so painting never
// moves the dataset's cursor. Column titles are the field names unless a
// title is set.
class TDataSetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDataSetTableModel(QObject *parent = nullptr);

    void setDataSet(TDataSet *dataSet);
    TDataSet *dataSet() const { return m_dataSet; }

    // Reads the dataset again (nothing when it is being edited: the cursor
    // must not move then; the current record alone is read).
    void refresh();

    QString fieldName(int column) const;
    // Column of a field, found without regard to case; -1 when absent.
    int columnOf(const QString &fieldName) const;
    void setTitle(int column, const QString &title);
    // Number or date format of a column's text (FormatDisplay); kept by
    // field name when the rows are read again.
    void setDisplayFormat(int column, const QString &format);
    // The field drawn as a check box (1 ticked, anything else not) in place
    // of its text.
    void setCheckField(const QString &fieldName);
    const QString &checkField() const { return m_checkField; }
    bool isCheckColumn(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void readCurrentRecord();

    TDataSet *m_dataSet = nullptr;
    QStringList m_fields;
    QStringList m_titles;
    QVector<int> m_types;
    QHash<QString, QString> m_formats;   // upper-case field name -> format
    QString m_checkField;
    QVector<QVector<QVariant>> m_rows;
};
