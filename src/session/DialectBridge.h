#pragma once

// Statements are written in the plant server's (Oracle) SQL. On the
// PostgreSQL stand-in a few constructs are rewritten before they are sent;
// everything else (DUAL, NVL, DECODE, TRUNC, TO_CHAR with two arguments,
// USER, date +/- number) the stand-in answers itself (orafce and the
// orvex_compat schema). Input and output use the statement convention of
// the dataset layer: ":NAME" parameters and "::" for a literal colon.
//
// Rewrites (outside literals and comments; keywords in any case):
//   SYSDATE                     -> orvex_compat.sysdate()   (honours the
//                                  stand-in's clock offset)
//   [OWNER.]SEQ.NEXTVAL/CURRVAL -> nextval('owner.seq') / currval('owner.seq')
//   DELETE [OWNER.]TABLE ...    -> DELETE FROM [OWNER.]TABLE ...
//   OWNER.PKG_X.ROUTINE[(...)]  -> pkg_x.routine(...)
//       Package rule: a three-part name whose middle part starts with PKG_
//       is a package routine; it lives in the schema named after the
//       package in lower case (ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA
//       -> pkg_lote_entrada.gera_numero_caixa); "()" is added when the call
//       has no argument list. Two-part names (ORVEX.SET_NLS_PARAMETERS) are
//       schema.routine and stay as they are (the block call adds "()").
//   n/m of two integer literals -> n.0/m (exact division, as the server)
//   TO_CHAR(x, fmt, 'NLS_NUMERIC_CHARACTERS=''dg''')
//                               -> TO_CHAR(x, fmt') where fmt' carries the
//                                  decimal (D) and group (G) characters as
//                                  quoted literal text
//   ... RETURNING a, b INTO :X, :Y
//                               -> ... RETURNING a, b; the returned row fills
//                                  the parameters X and Y
//   "NAME" (quoted, in capitals) -> "name": the unquoted NAME to each server
//                                  (the stand-in keeps names in small letters)
//   FROM (SELECT ...) / JOIN (SELECT ...) without a name
//                               -> FROM (SELECT ...) orvex_sub1 (the stand-in
//                                  wants every derived table named)
//   SET ROLE r IDENTIFIED BY p  -> nothing is sent: stand-in roles carry no
//                                  role passwords and the rights of the
//                                  application role are inherited by the
//                                  operators; the password never leaves
//                                  the module
//
// Anonymous blocks "BEGIN s1; s2; ... END;" become a sequence of
// statements run in order as one unit (see TQuery::ExecSQL):
//   PKG.ROUTINE(args)           -> SELECT pkg.routine(args)
//   :X ::= expr                 -> SELECT expr; the value goes to parameter X
//   OWNER.PKG_X.VAR ::= expr    -> package variable in the session setting
//                                  pkg_x.var (set_config)
//   SELECT a INTO :X FROM ...   -> SELECT a FROM ...; the value goes to X
//   INSERT/UPDATE/DELETE        -> the statement itself
//   COMMIT / ROLLBACK           -> commit / roll back the connection's work
//   NULL                        -> nothing
// Blocks with control flow (DECLARE, IF, LOOP, EXCEPTION, nested BEGIN)
// cannot be split: toPostgres refuses them with an EDatabaseError that names
// the construct. Such a block runs instead as one call of a temporary
// PL/pgSQL function of the session (toFunction; BlocoSessao.h creates and
// calls it):
//   :NAME                       -> argument p_name (never a column's name);
//                                  a parameter the block writes is INOUT and
//                                  comes back in the returned row
//   IF/ELSIF/ELSE/END IF, LOOP, WHILE, FOR, nested BEGIN ... EXCEPTION
//   WHEN ... THEN ... END, RAISE, NULL, RETURN, EXIT
//                               -> the same PL/pgSQL (DUP_VAL_ON_INDEX and
//                                  ZERO_DIVIDE by their PostgreSQL names)
//   DECLARE v NUMBER(p,s) / VARCHAR2(n) / DATE / PLS_INTEGER
//                               -> numeric(p,s) / varchar(n) / timestamp(0)
//                                  / integer
//   OWNER.PKG_X.VAR := expr     -> set_config('pkg_x.var', expr, false)
//   PKG.ROUTINE(args)           -> PERFORM pkg.routine(args)
//   RAISE_APPLICATION_ERROR(n, text)
//                               -> pkg_erro.raise_application_error(n, text)
//   NVL(a, b)                   -> COALESCE(a, b)
//   SELECT ... INTO             -> SELECT ... INTO STRICT (no row or several
//                                  rows raise, as on the plant's server)
//   statements and expressions  -> the single-statement rewrites above
// COMMIT, ROLLBACK, cursors, GOTO and CASE statements cannot run inside a
// function and are refused. Two differences remain: a parameter bound as
// text is text inside the function (bind ids and weights as numbers), and a
// nested block whose handler does not raise again loses all of its own work
// (the plant's server keeps the statements before the failing one).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvex {

struct BridgedStatement {
    enum Kind { Sql, Commit, Rollback, Skip };
    Kind kind = Sql;
    QString sql;            // statement convention (":NAME", "::")
    QStringList intoParams; // the first returned row goes to these, in order
};

struct BridgedSql {
    QList<BridgedStatement> statements;
    bool block = false;     // came from an anonymous block
};

// A block with control flow as a function of the session.
struct BridgedFunction {
    QString name;           // pg_temp.orvex_bloco_<hash of the text and types>
    QString create;         // CREATE OR REPLACE FUNCTION ... (no parameters)
    QString call;           // the call, one "?" per argument
    QStringList arguments;  // parameter bound at each "?" of the call
    QStringList types;      // server type of each argument
    QStringList outputs;    // parameters filled from the returned row, in order
};

class DialectBridge {
public:
    // The whole statement or block, rewritten for PostgreSQL.
    static BridgedSql toPostgres(const QString &sql);
    // The single-statement rewrites only (no block splitting).
    static QString rewriteStatement(const QString &sql);
    // True when the text is an anonymous block (BEGIN/DECLARE first).
    static bool isBlock(const QString &sql);
    // True for a block that toPostgres cannot split (DECLARE, IF, loops,
    // nested BEGIN, EXCEPTION).
    static bool hasControlFlow(const QString &sql);
    // The block as a function. `typeOf` gives the server type of each
    // parameter ("numeric", "text", "timestamp"), by name in capitals; an
    // empty or missing type is a null without a type, written into the
    // function as NULL (a parameter the block writes is then text).
    static BridgedFunction toFunction(const QString &sql, const QHash<QString, QString> &typeOf);
};

} // namespace orvex
