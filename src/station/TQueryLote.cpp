/*
 * Opens this query with the field definitions of another query and copies of chosen rows from it,
 * without sending any statement.
 */
#include "TQueryLote.h"

#include <tuple>
#include <vector>

void TQueryLote::abrirComLinhas(TQueryLote &origem, const QList<int> &linhas)
{
    Close();
    QList<std::tuple<QString, TFieldType, int>> campos;
    for (int i = 0; i < origem.FieldCount(); ++i) {
        const TField &f = origem.Fields(i);
        campos.append({f.FieldName(), f.DataType(), f.Size()});
    }
    setFields(campos);
    const std::vector<Record> &todas = origem.rows();
    std::vector<Record> copia;
    copia.reserve(size_t(linhas.size()));
    // at() throws on an index outside the source rows. Rows are copied in list order, and a
    // repeated index yields a repeated row.
    for (const int l : linhas) {
        Record r;
        r.values = todas.at(size_t(l)).values;
        copia.push_back(std::move(r));
    }
    setRecords(std::move(copia));
}
