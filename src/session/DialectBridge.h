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
// cannot be split; they are refused with an EDatabaseError that names the
// construct, and belong in a server routine.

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

class DialectBridge {
public:
    // The whole statement or block, rewritten for PostgreSQL.
    static BridgedSql toPostgres(const QString &sql);
    // The single-statement rewrites only (no block splitting).
    static QString rewriteStatement(const QString &sql);
    // True when the text is an anonymous block (BEGIN/DECLARE first).
    static bool isBlock(const QString &sql);
};

} // namespace orvex
