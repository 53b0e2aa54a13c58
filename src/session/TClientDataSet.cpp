/*
 * Turns the FieldDefs list into the fields of an open, empty in-memory dataset, with change
 * logging off so posts and deletes take effect at once. Open builds it through CreateDataSet, and
 * EmptyDataSet clears the records but keeps the fields.
 */
#include "TClientDataSet.h"

#include "EDatabaseError.h"

void TClientDataSet::AddFieldDef(const QString &name, TFieldType type, int size)
{
    FieldDefs.append({name, type, size});
}

void TClientDataSet::CreateDataSet()
{
    if (FieldDefs.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: Missing data provider or data packet").arg(displayName()));
    TDataSet::Close();
    // With logging off, Post stores records as unmodified and Delete keeps no deleted copy, so
    // UpdatesPending stays false.
    m_logChanges = false;
    QList<std::tuple<QString, TFieldType, int>> defs;
    for (const TFieldDef &d : std::as_const(FieldDefs))
        defs.append({d.Name, d.DataType, d.Size});
    setFields(defs);
    setRecords({});
    m_created = true;
}

void TClientDataSet::Open()
{
    if (Active())
        return;
    CreateDataSet();
}

void TClientDataSet::Close()
{
    TDataSet::Close();
}

void TClientDataSet::EmptyDataSet()
{
    checkActive();
    Cancel();
    setRecords({});
}
