#pragma once

#include <QString>

class TDBGrid;
class TSQLLines;

inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A field name as a quoted identifier ("Descrição").
QString quotedField(const QString &fieldName);

// Sorting of a screen's statement by a column: the last ORDER BY marker
// and everything after it go (a statement without that marker gets a
// WHERE marker first), then the marker and "ORDER BY "FIELD"" end it.
void ordenaPorCampo(TSQLLines &sql, const QString &fieldName);

// Sorts the grid's query by the field of `column` and reopens it, with the
// hourglass shown meanwhile. A grid whose dataset is not a query is left
// as it is.
void cliqueTitulo(TDBGrid *grid, int column);
