#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class TDataSet;

// A column of a banded grid: the field it shows, its band, whether it is
// shown, how its values and its footer sum are formatted (no footer format:
// no sum).
struct TBandedColumn {
    QString fieldName;
    int band = 0;
    bool visible = true;
    QString caption;
    QString displayFormat;
    QString footerFormat;
};

// The records of a dataset for a banded grid, read when refresh() runs, so
// painting never moves the dataset. With a group field the records hang
// under one row per value of that field, in the order the values first
// appear.
class TBandedGridModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TBandedGridModel(QObject *parent = nullptr);

    void setDataSet(TDataSet *dataSet);
    TDataSet *dataSet() const { return m_dataSet; }

    void setColumns(const QList<TBandedColumn> &columns);
    const QList<TBandedColumn> &columns() const { return m_columns; }
    TBandedColumn &column(int index) { return m_columns[index]; }
    // Column of a field (any case); -1 when absent.
    int columnOf(const QString &fieldName) const;
    void setCaption(const QString &fieldName, const QString &caption);

    // Empty: no grouping.
    void setGroupField(const QString &fieldName);
    const QString &groupField() const { return m_groupField; }
    int groupCount() const { return m_groups.size(); }
    QString groupText(int group) const;

    // Reads the dataset's records again.
    void refresh();

    int recordCount() const { return m_rows.size(); }
    // Record number (1-based) of a record row; 0 for a group row.
    int recNoOf(const QModelIndex &index) const;
    QModelIndex indexOfRecNo(int recNo, int column = 0) const;
    // A field of a record as read by the last refresh.
    QVariant value(int recNo, const QString &fieldName) const;
    // Sum of a field over every record.
    double sum(const QString &fieldName) const;
    QString footerText(const QString &fieldName) const;
    QString displayText(int recNo, const QString &fieldName) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Group {
        QString value;
        QVector<int> recNos;
    };
    void buildGroups();
    int fieldIndex(const QString &fieldName) const;

    TDataSet *m_dataSet = nullptr;
    QList<TBandedColumn> m_columns;
    QString m_groupField;
    QStringList m_fields;
    QVector<int> m_types;
    QVector<QVector<QVariant>> m_rows;
    QVector<Group> m_groups;
};
