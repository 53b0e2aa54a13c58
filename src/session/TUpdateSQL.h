#pragma once

#include "TField.h"
#include "TSQLLines.h"

#include <QStringList>
#include <QVector>

#include <memory>

class TQuery;

enum TUpdateKind { ukModify, ukInsert, ukDelete };

// One cached change to send: the record's field names, types, current and
// original values.
struct TUpdateRecord {
    QStringList names;
    QVector<TFieldType> types;
    QVector<QVariant> values;
    QVector<QVariant> old;
};

// The three statements that write a record form's cached changes (BDE's
// update object). In each statement ":FIELD" is the record's current value
// and ":OLD_FIELD" its value as read, for example
//   ModifySQL: UPDATE T SET OPERADOR = :OPERADOR WHERE ID = :OLD_ID
class TUpdateSQL {
public:
    explicit TUpdateSQL(const QString &databaseName = QStringLiteral("Data_Base"));
    ~TUpdateSQL();
    TUpdateSQL(const TUpdateSQL &) = delete;
    TUpdateSQL &operator=(const TUpdateSQL &) = delete;

    QString DatabaseName;
    TSQLLines ModifySQL;
    TSQLLines InsertSQL;
    TSQLLines DeleteSQL;

    TSQLLines &SQL(TUpdateKind kind);
    // Runs the statement of `kind` for one record; raises EDatabaseError.
    void Apply(TUpdateKind kind, const TUpdateRecord &record);

private:
    // Each statement is prepared once and reused while its text stays.
    std::unique_ptr<TQuery> m_queries[3];
    quint64 m_revisions[3] = {};
};
