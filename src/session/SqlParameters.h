#pragma once

#include <QString>
#include <QStringList>

namespace orvex::sql {

// A statement split around its ":NAME" parameters.
//   text      the statement with each parameter replaced by "?" and each
//             "::" by ":"; literals, quoted names and comments unchanged
//   occurrences  parameter name at each "?", in order (as written)
//   names     distinct names in order of first use (as first written)
//   outputs   names written to by the statement (":X ::= ...",
//             "INTO :X") in order
struct ParsedSql {
    QString text;
    QStringList occurrences;
    QStringList names;
    QStringList outputs;
};

ParsedSql parseParameters(const QString &sql);

// Walks a statement skipping literals ('..', ".."), comments (-- and /* */).
// Calls onCode(begin, end) for each run of code between them.
template <typename F>
void forEachCodeRun(const QString &sql, F &&onCode);

bool isNameStart(QChar c);
bool isNameChar(QChar c);

} // namespace orvex::sql

template <typename F>
void orvex::sql::forEachCodeRun(const QString &sql, F &&onCode)
{
    const qsizetype n = sql.size();
    qsizetype i = 0, runStart = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        qsizetype skipTo = -1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            skipTo = qMin(j + 1, n);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            skipTo = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            skipTo = j < 0 ? n : j + 2;
        }
        if (skipTo >= 0) {
            if (i > runStart)
                onCode(runStart, i);
            i = skipTo;
            runStart = i;
        } else {
            ++i;
        }
    }
    if (n > runStart)
        onCode(runStart, n);
}
