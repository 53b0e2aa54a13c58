#pragma once

#include "TDataSet.h"

#include <QList>

// An in-memory table with typed fields (the station's pallet datasets):
// define the fields, CreateDataSet, then Append/Edit/Post/Delete, Locate,
// iterate with First/Next/Eof, and EmptyDataSet.
class TClientDataSet : public TDataSet {
public:
    struct TFieldDef {
        QString Name;
        TFieldType DataType = ftString;
        int Size = 0;
    };

    TClientDataSet() = default;

    QList<TFieldDef> FieldDefs;
    void AddFieldDef(const QString &name, TFieldType type, int size = 0);

    // Fields from FieldDefs, no records, open.
    void CreateDataSet();
    // Opens with the defined fields (CreateDataSet when never created).
    void Open() override;
    void Close() override;
    // Removes every record, keeps the fields and stays open.
    void EmptyDataSet();

protected:
    bool m_created = false;
};
