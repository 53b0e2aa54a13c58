/*
 * Runs one of three cached-change statements for a record. It keeps a TQuery per kind and rebuilds
 * it only when the alias or that statement's revision has changed. Parameters are filled by name
 * from the record: an OLD_ prefix selects the original value, any other name the current one.
 */
#include "TUpdateSQL.h"

#include "EDatabaseError.h"
#include "TQuery.h"

TUpdateSQL::TUpdateSQL(const QString &databaseName) : DatabaseName(databaseName) {}
TUpdateSQL::~TUpdateSQL() = default;

TSQLLines &TUpdateSQL::SQL(TUpdateKind kind)
{
    switch (kind) {
    case ukModify: return ModifySQL;
    case ukInsert: return InsertSQL;
    case ukDelete: return DeleteSQL;
    }
    // Fallback for a value outside the enum.
    return ModifySQL;
}

void TUpdateSQL::Apply(TUpdateKind kind, const TUpdateRecord &record)
{
    TSQLLines &lines = SQL(kind);
    if (lines.Count() == 0)
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    std::unique_ptr<TQuery> &query = m_queries[kind];
    // Editing the lines bumps their revision, so a statement changed since the last Apply gets a
    // fresh query holding a copy of the new text.
    if (!query || query->DatabaseName() != DatabaseName || m_revisions[kind] != lines.revision()) {
        query = std::make_unique<TQuery>(DatabaseName);
        query->SQL = lines;
        m_revisions[kind] = lines.revision();
    }
    TQuery &q = *query;
    for (int i = 0; i < q.ParamCount(); ++i) {
        TParam &p = q.Params()[i];
        QString name = p.Name();
        bool old = false;
        // For example, ":OLD_ID" looks up field "ID" and takes its value from record.old.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            name = name.mid(4);
            old = true;
        }
        int f = -1;
        // There is no break, so with duplicate field names the last one wins. A parameter with no
        // matching field is skipped and keeps whatever value it had.
        for (int k = 0; k < record.names.size(); ++k)
            if (record.names[k].compare(name, Qt::CaseInsensitive) == 0)
                f = k;
        if (f < 0)
            continue;
        p.setDataType(record.types.value(f));
        p.setValue(old ? record.old.value(f) : record.values.value(f));
    }
    q.ExecSQL();
}
