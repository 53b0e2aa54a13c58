#pragma once
// The query of the lot of the box read (the station's Q_LoteEntrada). Besides
// running its own statement it can show rows that a query of the same columns
// already read, so the boxes of a pallet come from one statement for all of
// them.

#include "session/TQuery.h"

#include <QList>

class TQueryLote : public TQuery {
public:
    using TQuery::TQuery;

    // Opens with the fields of `origem` and copies of its rows at `linhas`
    // (0-based, in that order), positioned on the first; sends nothing.
    void abrirComLinhas(TQueryLote &origem, const QList<int> &linhas);
};
