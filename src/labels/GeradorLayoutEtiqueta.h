#pragma once

// The printer text of a record-and-field label layout: the layout's base
// statement is opened once for the types of its columns, the fields are
// turned into the label statement, which is opened with the same
// parameters, and its rows are written as lines (LinhasEtiqueta).
// Nothing is returned when any step fails: the error goes to the caller
// with its own text.

#include "MontadorSqlLayout.h"

#include <QByteArray>
#include <QVariant>
#include <functional>

class TQuery;

namespace orvex::labels {

class GeradorLayoutEtiqueta {
public:
    // Binds the parameters of the layout's kind on the statement given
    // (called for the base statement and again for the label statement).
    using Parametros = std::function<void(TQuery &)>;

    // qSql runs the statements, qCampos reads the fields, tempSql collects
    // the select list; all belong to the caller and are left closed/empty.
    GeradorLayoutEtiqueta(TQuery &qSql, TQuery &qCampos, MontadorSqlLayout &tempSql);

    QByteArray gerar(const QVariant &idLayout, const Parametros &vincular);

private:
    TQuery &m_sql;
    TQuery &m_campos;
    MontadorSqlLayout &m_tempSql;
};

} // namespace orvex::labels
