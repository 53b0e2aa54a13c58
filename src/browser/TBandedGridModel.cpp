/*
 * Copies every record of a dataset into memory on refresh() and serves those rows to a QTreeView,
 * either flat or with one group row above each distinct value of the group field. The internal id
 * of an index tells the kinds apart: kGroupRow for a group row, g + 1 for a record under group g,
 * 0 without grouping. Record numbers are 1-based positions in m_rows, and each group keeps the
 * record numbers it holds. Columns and fields are matched by name in any case, so a column whose
 * field the dataset lacks shows empty cells.
 */
#include "TBandedGridModel.h"

#include "framework/report/TDisplayFormat.h"
#include "session/TDataSet.h"

namespace {
// Internal id of a group row; record rows carry their group + 1 (or 0
// without grouping, as direct children of the root).
constexpr quintptr kGroupRow = ~quintptr(0);
}

TBandedGridModel::TBandedGridModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void TBandedGridModel::setDataSet(TDataSet *dataSet)
{
    m_dataSet = dataSet;
    refresh();
}

void TBandedGridModel::setColumns(const QList<TBandedColumn> &columns)
{
    // The reset makes views drop indexes built for the old column count.
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

int TBandedGridModel::columnOf(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TBandedGridModel::setCaption(const QString &fieldName, const QString &caption)
{
    const int c = columnOf(fieldName);
    if (c < 0)
        return;
    m_columns[c].caption = caption;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

void TBandedGridModel::setGroupField(const QString &fieldName)
{
    // Same field in another case: nothing changes and no reset is sent.
    if (fieldName.compare(m_groupField, Qt::CaseInsensitive) == 0)
        return;
    beginResetModel();
    m_groupField = fieldName;
    buildGroups();
    endResetModel();
}

QString TBandedGridModel::groupText(int group) const
{
    if (group < 0 || group >= m_groups.size())
        return {};
    const int c = columnOf(m_groupField);
    // Falls back to the field name when no column shows the group field; e.g. caption "Lote" and
    // value "12" give "Lote : 12".
    const QString caption = c >= 0 ? m_columns[c].caption : m_groupField;
    return caption + QStringLiteral(" : ") + m_groups[group].value;
}

void TBandedGridModel::refresh()
{
    beginResetModel();
    m_fields.clear();
    m_types.clear();
    m_rows.clear();
    if (m_dataSet && m_dataSet->Active()) {
        m_fields = m_dataSet->FieldNames();
        for (int i = 0; i < m_dataSet->FieldCount(); ++i)
            m_types << m_dataSet->Fields(i).DataType();
        // The loop leaves the dataset at Eof, so the current record is restored afterwards, unless
        // RecNo was not positive.
        const int atual = m_dataSet->RecNo();
        for (m_dataSet->First(); !m_dataSet->Eof(); m_dataSet->Next()) {
            QVector<QVariant> row;
            row.reserve(m_fields.size());
            // Values are stored in the dataset's field order, so row[i] pairs with m_fields[i] and
            // m_types[i].
            for (int i = 0; i < m_dataSet->FieldCount(); ++i)
                row << m_dataSet->Fields(i).Value();
            m_rows << row;
        }
        if (atual > 0)
            m_dataSet->setRecNo(atual);
    }
    buildGroups();
    endResetModel();
}

void TBandedGridModel::buildGroups()
{
    m_groups.clear();
    if (m_groupField.isEmpty())
        return;
    const int f = fieldIndex(m_groupField);
    for (int r = 0; r < m_rows.size(); ++r) {
        // Without the group field in the dataset, every record falls into one group with an empty
        // value.
        const QString v = f >= 0 ? m_rows[r][f].toString() : QString();
        // Values are compared as text and groups keep the order of first appearance; e.g. values
        // A, B, A give group A with records 1 and 3, then B with record 2.
        auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group &g) { return g.value == v; });
        if (it == m_groups.end()) {
            m_groups.append({v, {}});
            it = m_groups.end() - 1;
        }
        it->recNos << r + 1;
    }
}

int TBandedGridModel::fieldIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TBandedGridModel::recNoOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == kGroupRow)
        return 0;
    if (m_groupField.isEmpty())
        return index.row() + 1;
    const int g = int(index.internalId()) - 1;
    // An out-of-range row gives 0 via QVector::value, the same as a group row.
    return g >= 0 && g < m_groups.size() ? m_groups[g].recNos.value(index.row()) : 0;
}

QModelIndex TBandedGridModel::indexOfRecNo(int recNo, int column) const
{
    if (recNo < 1 || recNo > m_rows.size())
        return {};
    if (m_groupField.isEmpty())
        return createIndex(recNo - 1, column, quintptr(0));
    for (int g = 0; g < m_groups.size(); ++g) {
        // Linear search over every group; the first group holding the record wins.
        const int row = m_groups[g].recNos.indexOf(recNo);
        if (row >= 0)
            return createIndex(row, column, quintptr(g + 1));
    }
    return {};
}

QVariant TBandedGridModel::value(int recNo, const QString &fieldName) const
{
    const int f = fieldIndex(fieldName);
    if (f < 0 || recNo < 1 || recNo > m_rows.size())
        return {};
    return m_rows[recNo - 1][f];
}

double TBandedGridModel::sum(const QString &fieldName) const
{
    const int f = fieldIndex(fieldName);
    double total = 0;
    if (f >= 0)
        for (const auto &row : m_rows)
            total += row[f].toDouble();
    return total;
}

QString TBandedGridModel::footerText(const QString &fieldName) const
{
    const int c = columnOf(fieldName);
    if (c < 0 || m_columns[c].footerFormat.isEmpty())
        return {};
    return FormatFloat(m_columns[c].footerFormat, sum(fieldName));
}

QString TBandedGridModel::displayText(int recNo, const QString &fieldName) const
{
    const int c = columnOf(fieldName);
    const int f = fieldIndex(fieldName);
    // A column whose field the dataset lacks shows nothing; a field without a column is formatted
    // with an empty format.
    if (f < 0)
        return {};
    const QVariant v = value(recNo, fieldName);
    if (v.isNull())
        return {};
    return FormatDisplay(c >= 0 ? m_columns[c].displayFormat : QString(), v, TFieldType(m_types[f]));
}

QModelIndex TBandedGridModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= m_columns.size())
        return {};
    if (m_groupField.isEmpty()) {
        if (parent.isValid() || row >= m_rows.size())
            return {};
        return createIndex(row, column, quintptr(0));
    }
    if (!parent.isValid())
        return row < m_groups.size() ? createIndex(row, column, kGroupRow) : QModelIndex();
    // Only group rows have children; a record row has none.
    if (parent.internalId() != kGroupRow || row >= m_groups[parent.row()].recNos.size())
        return {};
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TBandedGridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || m_groupField.isEmpty() || child.internalId() == kGroupRow)
        return {};
    // The parent of a record under group g is the group row at root row g, column 0.
    return createIndex(int(child.internalId()) - 1, 0, kGroupRow);
}

int TBandedGridModel::rowCount(const QModelIndex &parent) const
{
    // Children hang only under column 0, as QTreeView expects.
    if (parent.column() > 0)
        return 0;
    if (m_groupField.isEmpty())
        return parent.isValid() ? 0 : m_rows.size();
    if (!parent.isValid())
        return m_groups.size();
    if (parent.internalId() == kGroupRow)
        return m_groups[parent.row()].recNos.size();
    return 0;
}

int TBandedGridModel::columnCount(const QModelIndex &) const
{
    return m_columns.size();
}

QVariant TBandedGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == kGroupRow) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return groupText(index.row());
        return {};
    }
    const int recNo = recNoOf(index);
    const TBandedColumn &col = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(recNo, col.fieldName);
    case Qt::EditRole:
        return value(recNo, col.fieldName);
    case Qt::TextAlignmentRole: {
        const int f = fieldIndex(col.fieldName);
        // Only ftInteger and ftFloat are right-aligned; every other type is left-aligned.
        const bool numero = f >= 0 && (m_types[f] == ftInteger || m_types[f] == ftFloat);
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant TBandedGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags TBandedGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Never editable: cells can be selected but not edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
