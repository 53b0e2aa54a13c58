/*
 * Splits a statement around its :NAME parameters in two passes over the code runs that
 * forEachCodeRun finds between literals and comments. The first pass rebuilds the text with "?"
 * for each parameter and collects the names and assignment targets. The second pass finds INTO
 * lists of parameters and adds them to the outputs.
 */
#include "SqlParameters.h"

#include <QRegularExpression>

namespace orvex::sql {

bool isNameStart(QChar c)
{
    // Digits count as a name start too, so ":1" is a parameter.
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$')
        || c == QLatin1Char('#');
}

namespace {

void addName(QStringList &list, const QString &name)
{
    // Names match case-insensitively and the first spelling is kept: :Id followed by :ID gives
    // names [Id].
    for (const QString &n : std::as_const(list))
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return;
    list.append(name);
}

} // namespace

ParsedSql parseParameters(const QString &sql)
{
    ParsedSql out;
    out.text.reserve(sql.size());
    qsizetype copied = 0;
    forEachCodeRun(sql, [&](qsizetype begin, qsizetype end) {
        out.text += QStringView(sql).mid(copied, begin - copied);   // literal or comment
        qsizetype i = begin;
        while (i < end) {
            const QChar c = sql.at(i);
            if (c != QLatin1Char(':')) {
                out.text += c;
                ++i;
                continue;
            }
            if (i + 1 < end && sql.at(i + 1) == QLatin1Char(':')) {
                out.text += QLatin1Char(':');
                i += 2;
                continue;
            }
            if (i + 1 < end && isNameStart(sql.at(i + 1))) {
                qsizetype j = i + 1;
                while (j < end && isNameChar(sql.at(j)))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                out.occurrences.append(name);
                addName(out.names, name);
                out.text += QLatin1Char('?');
                // ":X ::= ..." / ":X := ..." writes to X.
                qsizetype k = j;
                while (k < end && sql.at(k).isSpace())
                    ++k;
                const QStringView rest = QStringView(sql).mid(k, qMin<qsizetype>(3, end - k));
                // Example: ":X ::= 1" becomes "? := 1", because the later "::" turns into ":" and
                // the "=" is copied, and X is added to outputs.
                if (rest.startsWith(u"::=") || rest.startsWith(u":="))
                    addName(out.outputs, name);
                i = j;
                continue;
            }
            out.text += c;
            ++i;
        }
        copied = end;
    });
    // Appends whatever follows the last code run, or the whole statement when it has no code run
    // at all.
    out.text += QStringView(sql).mid(copied);

    // "INTO :A, :B" writes to A and B.
    static const QRegularExpression into(
        QStringLiteral("\\bINTO\\s+(:[\\w$#]+(?:\\s*,\\s*:[\\w$#]+)*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression param(QStringLiteral(":([\\w$#]+)"));
    // Each run is searched on its own, so an INTO list inside a comment or literal adds nothing.
    forEachCodeRun(sql, [&](qsizetype begin, qsizetype end) {
        const QString code = sql.mid(begin, end - begin);
        auto it = into.globalMatch(code);
        while (it.hasNext()) {
            auto pm = param.globalMatch(it.next().captured(1));
            while (pm.hasNext())
                addName(out.outputs, pm.next().captured(1));
        }
    });
    return out;
}

} // namespace orvex::sql
