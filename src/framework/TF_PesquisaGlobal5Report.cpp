/*
 * Extends the lookup dialog to several chosen rows: Open empties Selecionados before the dialog
 * shows, and Resultado, called only after OK, fills it with the result column of each selected
 * row.
 */
#include "TF_PesquisaGlobal5Report.h"

#include "TDBGrid.h"
#include "TDataSetTableModel.h"
#include "session/TQuery.h"

#include <QItemSelectionModel>

#include <algorithm>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

QVariant TF_PesquisaGlobal5Report::Open(const QString &SQL, int ResultField, int DefaultField,
                                        int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    Selecionados.clear();
    return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5Report::Resultado(int resultField)
{
    Selecionados.clear();
    const QVariant current = TF_PesquisaGlobal5::Resultado(resultField);
    // No list for a closed query or a column number below 1.
    if (current.isNull() && (resultField < 1 || !Query->Active()))
        return current;
    QList<int> rows;
    const QModelIndexList chosen = DBGrid1->selectionModel()->selectedRows();
    for (const QModelIndex &index : chosen)
        rows << index.row();
    // Sorted so the values follow the grid's order, not the order in which the rows were clicked.
    std::sort(rows.begin(), rows.end());
    for (int row : std::as_const(rows))
        Selecionados << DBGrid1->dataModel()->index(row, resultField - 1).data(Qt::EditRole);
    // With no row selected, the current row's value stands alone in the list.
    if (Selecionados.isEmpty() && !current.isNull())
        Selecionados << current;
    return current;
}
