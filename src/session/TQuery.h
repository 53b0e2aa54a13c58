#pragma once

// A statement on a named connection (by default `Data_Base`), BDE style.
//
//   TQuery q;                                   // bound to Data_Base
//   q.SQL.Add("SELECT ID_LINHA_PRODUCAO, DESCRICAO");
//   q.SQL.Add("  FROM ORVEX_PCP.LINHA_PRODUCAO");
//   q.SQL.Add("/* Clausula WHERE */");
//   q.SQL.Add(" WHERE CODIGO_EMPRESA = :EMPRESA");
//   q.ParamByName("empresa").setAsFloat(1);     // names ignore case
//   q.Open();                                   // raises EDatabaseError
//   for (q.First(); !q.Eof(); q.Next())
//       use(q.FieldByName("descricao").AsString());
//   q.Close();
//
//   TQuery b;                                   // a block; outputs come back
//   b.SQL.Add("BEGIN :N ::= ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA(:LINHA); END;");
//   b.ParamByName("LINHA").setAsFloat(3);
//   b.ExecSQL();
//   double caixa = b.ParamByName("N").AsFloat();
//
// A TQuery on the stack is the short-lived query of a routine: its
// destructor closes it and frees the server statement on every path,
// exceptions included (see also withTemporaryQuery below).
//
// Parameters are ":NAME" (letters, digits, "_", "$", "#"), matched without
// regard to case; a name used several times gets its value at every place;
// "::" is one literal colon (so "::=" reaches the server as ":="); nothing
// inside quoted literals, quoted names or comments is a parameter.
// The statement is prepared once and executed again with new values until
// its text changes. Changing SQL keeps the values of parameters whose names
// survive. Open fetches every row into memory.
// With the PostgreSQL driver the statement passes through the dialect
// bridge (DialectBridge.h) first.

#include "TDataSet.h"
#include "TDatabase.h"
#include "TParam.h"
#include "TSQLLines.h"

#include <memory>
#include <utility>

class TUpdateSQL;

class TQuery : public TDataSet {
public:
    explicit TQuery(const QString &databaseName = kDataBase);
    ~TQuery() override;

    const QString &DatabaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);
    TDatabase Database() const { return TDatabase(m_databaseName); }

    TSQLLines SQL;

    TParams &Params();
    int ParamCount();
    TParam &ParamByName(const QString &name);
    TParam *FindParam(const QString &name);

    // Parses and prepares now (otherwise done by the first Open/ExecSQL).
    void Prepare();
    void UnPrepare();
    bool Prepared() const;

    // Runs a statement that returns rows and keeps them; raises when the
    // statement returns none.
    void Open() override;
    void Close() override;
    // Runs a statement or block that returns no rows.
    void ExecSQL();
    // Rows written by the last ExecSQL (-1 when unknown, as after a block).
    int RowsAffected() const { return m_rowsAffected; }

    // Record form editing: with CachedUpdates the edits stay here until
    // ApplyUpdates runs UpdateObject's statements for each changed record.
    // ApplyUpdates starts no transaction of its own and keeps the changes
    // pending on error; CommitUpdates (TDataSet) then clears them.
    bool CachedUpdates = false;
    TUpdateSQL *UpdateObject = nullptr;
    void ApplyUpdates();

    // Statements as last sent to the server (after the dialect bridge).
    QStringList SentStatements() const;

    // Closes and unprepares every query on the alias, because the session
    // behind it is about to change or go.
    static void CloseDataSets(const QString &databaseName);
    // Drops the server statements of every query on the alias, because the
    // session they were prepared on is gone; rows already read stay, and
    // each query prepares again on its next run.
    static void ReleaseStatements(const QString &databaseName);

protected:
    void checkCanModify() const override;

private:
    struct Impl;
    Impl &impl();
    std::unique_ptr<Impl> d;
    QString m_databaseName;
    int m_rowsAffected = -1;
};

// Runs fn(query) on a query made for the call and freed when it returns or
// raises.
template <typename Fn>
auto withTemporaryQuery(Fn &&fn, const QString &databaseName = kDataBase)
{
    TQuery query(databaseName);
    return std::forward<Fn>(fn)(query);
}
