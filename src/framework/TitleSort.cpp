/*
 * Rewrites a query's statement so that it ends with an ORDER BY on one column, then reopens the
 * query so the grid shows its rows in that order. The marker comment lets repeated title clicks
 * replace the previous ordering instead of adding another one.
 */
#include "TitleSort.h"

#include "TDBGrid.h"
#include "WaitCursor.h"
#include "session/TQuery.h"

#include <QScopeGuard>

QString quotedField(const QString &fieldName)
{
    QString name = fieldName.trimmed();
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void ordenaPorCampo(TSQLLines &sql, const QString &fieldName)
{
    const int marker = sql.LastIndexOfContaining(kClausulaOrderBy);
    if (marker > 0) {
        // Lines from the marker to the end are removed, so the new marker and clause take the
        // place of the old ones.
        while (sql.Count() > marker)
            sql.Delete(sql.Count() - 1);
    } else if (marker < 0) {
        sql.Add(kClausulaWhere);
    }
    sql.Add(kClausulaOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + quotedField(fieldName));
}

void cliqueTitulo(TDBGrid *grid, int column)
{
    if (!grid)
        return;
    auto *query = dynamic_cast<TQuery *>(grid->DataSet());
    const QString field = grid->fieldName(column);
    if (!query || field.isEmpty())
        return;
    WaitCursor wait;
    ordenaPorCampo(query->SQL, field);
    // The guard refreshes the grid when the scope ends, even if Open throws. It is declared after
    // WaitCursor, so the refresh happens before the cursor is restored.
    auto showRows = qScopeGuard([grid] { grid->refresh(); });
    query->Close();
    query->Open();
}
