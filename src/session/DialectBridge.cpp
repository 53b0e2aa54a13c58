#include "DialectBridge.h"

namespace orvex {

BridgedSql DialectBridge::toPostgres(const QString &sql)
{
    BridgedSql out;
    BridgedStatement s;
    s.sql = rewriteStatement(sql);
    out.statements << s;
    return out;
}

QString DialectBridge::rewriteStatement(const QString &sql) { return sql; }

bool DialectBridge::isBlock(const QString &) { return false; }

} // namespace orvex
