/*
 * Copies a dataset's field names, field types and every record's values into memory when refresh
 * runs, so the view reads its cells from that copy and painting never moves the dataset's cursor.
 * refresh walks the dataset from First to Eof and then puts it back on the record it was on. While
 * the dataset is not browsing, refresh copies only the record being edited over its row. A cell's
 * text comes from the column's format when one is set, from the module's date and time formats for
 * date fields, and from TValueConvert otherwise. The check field is shown as a check state instead
 * of text.
 */
#include "TDataSetTableModel.h"

#include "report/TDisplayFormat.h"
#include "session/TDataSet.h"

#include <QDateTime>
#include <QLocale>

TDataSetTableModel::TDataSetTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TDataSetTableModel::setDataSet(TDataSet *dataSet)
{
    m_dataSet = dataSet;
    refresh();
}

void TDataSetTableModel::refresh()
{
    // Walking the records would move the cursor away from a record that is being edited or
    // inserted, so only the current row is read again.
    if (m_dataSet && m_dataSet->Active() && m_dataSet->State() != dsBrowse) {
        readCurrentRecord();
        return;
    }
    beginResetModel();
    m_fields.clear();
    m_titles.clear();
    m_types.clear();
    m_rows.clear();
    if (m_dataSet && m_dataSet->Active()) {
        m_fields = m_dataSet->FieldNames();
        m_titles = m_fields;
        for (int i = 0; i < m_dataSet->FieldCount(); ++i)
            m_types << int(m_dataSet->Fields(i).DataType());
        // The record number is saved before the walk. When it is 0 or less, the dataset is sent to
        // First so that it is not left at Eof.
        const int current = m_dataSet->RecNo();
        m_rows.reserve(m_dataSet->RecordCount());
        for (m_dataSet->First(); !m_dataSet->Eof(); m_dataSet->Next()) {
            QVector<QVariant> row;
            row.reserve(m_fields.size());
            for (int i = 0; i < m_dataSet->FieldCount(); ++i)
                row << m_dataSet->Fields(i).Value();
            m_rows << row;
        }
        if (current > 0)
            m_dataSet->setRecNo(current);
        else
            m_dataSet->First();
    }
    endResetModel();
}

void TDataSetTableModel::readCurrentRecord()
{
    const int row = m_dataSet->RecNo() - 1;
    // Only the dsEdit state updates a row. In any other non-browse state, and for a record number
    // outside the rows read, nothing changes.
    if (row < 0 || row >= m_rows.size() || m_dataSet->State() != dsEdit)
        return;
    // Bounded by both the field count and the row's length, in case the fields changed since the
    // rows were read.
    for (int i = 0; i < m_dataSet->FieldCount() && i < m_rows[row].size(); ++i)
        m_rows[row][i] = m_dataSet->Fields(i).Value();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString TDataSetTableModel::fieldName(int column) const
{
    return m_fields.value(column);
}

int TDataSetTableModel::columnOf(const QString &fieldName) const
{
    // The name is trimmed and matched without regard to case, so " nome " finds the column NOME.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TDataSetTableModel::setDisplayFormat(int column, const QString &format)
{
    if (column < 0 || column >= m_fields.size())
        return;
    // Keyed by the upper-case field name rather than the column number, so a format stays with its
    // field after the rows are read again.
    m_formats.insert(m_fields.at(column).toUpper(), format);
    emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void TDataSetTableModel::setCheckField(const QString &fieldName)
{
    // A reset, because the roles of every cell in the check column change at once.
    beginResetModel();
    m_checkField = fieldName.trimmed();
    endResetModel();
}

bool TDataSetTableModel::isCheckColumn(int column) const
{
    // An empty check field means that no column is a check column.
    return !m_checkField.isEmpty() && m_fields.value(column).compare(m_checkField, Qt::CaseInsensitive) == 0;
}

void TDataSetTableModel::setTitle(int column, const QString &title)
{
    if (column < 0 || column >= m_titles.size())
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int TDataSetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TDataSetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant TDataSetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fields.size())
        return {};
    const QVariant &v = m_rows.at(index.row()).at(index.column());
    const auto type = TFieldType(m_types.value(index.column()));
    if (isCheckColumn(index.column())) {
        if (role == Qt::CheckStateRole)
            return v.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::EditRole)
            return v;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        if (v.isNull())
            return QString();
        if (const auto f = m_formats.constFind(m_fields.at(index.column()).toUpper()); f != m_formats.constEnd())
            return FormatDisplay(f.value(), v, type);
        if (type == ftDate || type == ftDateTime) {
            const QDateTime dt = v.toDateTime();
            const QString date = dt.date().toString(TFormatSettings::module().ShortDateFormat);
            // A date-and-time value at exactly midnight shows only its date; any other time adds
            // the long time after a space.
            if (type == ftDate || dt.time() == QTime(0, 0))
                return date;
            return date + QLatin1Char(' ') + dt.time().toString(TFormatSettings::module().LongTimeFormat);
        }
        return TValueConvert::toString(v, type);
    case Qt::EditRole:
        return v;
    case Qt::TextAlignmentRole:
        // Integer and float columns are right-aligned; all others are left-aligned.
        if (type == ftInteger || type == ftFloat)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TDataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_titles.value(section);
    // The vertical header numbers rows from 1.
    return section + 1;
}
