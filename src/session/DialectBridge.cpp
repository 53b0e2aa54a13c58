#include "DialectBridge.h"

#include "EDatabaseError.h"
#include "SqlLiteral.h"
#include "SqlParameters.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvex {

namespace {

using sql::forEachCodeRun;

const QRegularExpression::PatternOption CI = QRegularExpression::CaseInsensitiveOption;

// Applies fn to every run of code, keeping literals and comments as written.
template <typename Fn>
QString mapCode(const QString &text, Fn &&fn)
{
    QString out;
    qsizetype copied = 0;
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        out += QStringView(text).mid(copied, b - copied);
        out += fn(text.mid(b, e - b));
        copied = e;
    });
    out += QStringView(text).mid(copied);
    return out;
}

// The statement with comments removed and literals kept, for classifying.
QString withoutComments(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        const QStringView gap = QStringView(text).mid(copied, b - copied);
        if (gap.startsWith(u'\'') || gap.startsWith(u'"'))
            out += gap;
        else if (!gap.isEmpty())
            out += QLatin1Char(' ');
        out += QStringView(text).mid(b, e - b);
        copied = e;
    });
    const QStringView gap = QStringView(text).mid(copied);
    if (gap.startsWith(u'\'') || gap.startsWith(u'"'))
        out += gap;
    // Trimmed so that blanks left by leading or trailing comments do not defeat the patterns
    // anchored with "^" and "$" that callers apply to the result.
    return out.trimmed();
}

// Leading comments and blanks of a statement (kept in front of its rewrite).
qsizetype codeStart(const QString &text)
{
    qsizetype start = -1;
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        // Only the first non-space character in code counts; once it is found, later runs are
        // ignored.
        if (start >= 0)
            return;
        for (qsizetype i = b; i < e; ++i)
            if (!text.at(i).isSpace()) { start = i; return; }
    });
    // A statement with no code at all (blanks or comments only) gives its full length, so the
    // caller's lead is the whole text and the remaining code is empty.
    return start < 0 ? text.size() : start;
}

// ---------------------------------------------------------------- TO_CHAR

// Splits "(a, b, c)" starting at the "(" at `open`; returns the index after
// the closing ")" or -1.
qsizetype splitArguments(const QString &s, qsizetype open, QStringList &args)
{
    int depth = 0;
    qsizetype argStart = open + 1;
    // The scan starts on the "(" itself, so depth is 1 inside the call; only commas at that depth
    // separate arguments. "(a, f(b, c), 'x,y')" gives "a", " f(b, c)" and " 'x,y'".
    for (qsizetype i = open; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Quoted text is skipped whole, with a doubled quote read as an escaped one; i is left on
        // the closing quote, so commas and parentheses inside it are ignored.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < s.size()) {
                if (s.at(j) == c) {
                    if (j + 1 < s.size() && s.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            i = j;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0) {
                args << s.mid(argStart, i - argStart);
                return i + 1;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            args << s.mid(argStart, i - argStart);
            argStart = i + 1;
        }
    }
    // -1 means the parentheses never balance before the end of the text.
    return -1;
}

// True only when the argument is exactly one quoted literal, unescaped into value: "'a''b'" gives
// a'b. For "'a' || 'b'" the inner text keeps a lone quote, so the result is false.
bool literalValue(const QString &arg, QString &value)
{
    const QString t = arg.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('\'')) || !t.endsWith(QLatin1Char('\'')))
        return false;
    value = t.mid(1, t.size() - 2);
    if (value.contains(QRegularExpression(QStringLiteral("(?<!')'(?!')"))))
        return false;   // more than one literal
    value.replace(QLatin1String("''"), QLatin1String("'"));
    return true;
}

QString rewriteToChar(const QString &s)
{
    static const QRegularExpression start(QStringLiteral("(?<![\\w$#.])TO_CHAR\\s*\\("), CI);
    // Captures the decimal character, then the group character. The literal
    // 'NLS_NUMERIC_CHARACTERS=''.,''' is unescaped by literalValue to NLS_NUMERIC_CHARACTERS='.,',
    // which yields "." and ",".
    static const QRegularExpression nls(QStringLiteral("^\\s*NLS_NUMERIC_CHARACTERS\\s*=\\s*'?(.)(.)'?\\s*$"), CI);
    QString out;
    qsizetype pos = 0;
    while (true) {
        // Only matches in code count.
        qsizetype found = -1;
        qsizetype open = -1;
        forEachCodeRun(s, [&](qsizetype b, qsizetype e) {
            if (found >= 0 || e <= pos)
                return;
            // Cutting the text at the run's end keeps a match from reaching into a literal or
            // comment, and starting at pos skips text already emitted.
            const QRegularExpressionMatch m = start.match(s.left(e), qMax(b, pos));
            if (m.hasMatch()) {
                found = m.capturedStart();
                open = m.capturedEnd() - 1;
            }
        });
        if (found < 0)
            break;
        QStringList args;
        const qsizetype end = splitArguments(s, open, args);
        QString nlsText;
        QRegularExpressionMatch nm;
        // Calls that are not three-argument TO_CHAR with an NLS literal are copied only through
        // their "(", so a TO_CHAR nested inside their arguments is still found on the next pass.
        if (end < 0 || args.size() != 3 || !literalValue(args[2], nlsText)
            || !(nm = nls.match(nlsText)).hasMatch()) {
            out += s.mid(pos, open + 1 - pos);
            pos = open + 1;
            continue;
        }
        // The first argument is rewritten recursively, because pos then jumps past the whole call
        // and its text is not scanned again.
        const QString value = rewriteToChar(args[0]);
        const QString dg = nm.captured(1) + nm.captured(2);
        QString format;
        QString call;
        // With format '9G990D00' and characters ",." the format becomes '9,990.00', and TRANSLATE
        // swaps "." and ",", so 1234.5 comes out as " 1.234,50".
        if (literalValue(args[1], format)) {
            // D and G (outside quoted text) become the server's fixed "." and
            // ",", which are then swapped for the characters asked for.
            QString fixed;
            bool quoted = false, nlsChars = false;
            for (const QChar c : std::as_const(format)) {
                // A double quote toggles quoted text in the format, so D and G inside "..." stay
                // literal characters.
                if (c == QLatin1Char('"'))
                    quoted = !quoted;
                if (!quoted && (c == QLatin1Char('D') || c == QLatin1Char('d'))) {
                    fixed += QLatin1Char('.');
                    nlsChars = true;
                } else if (!quoted && (c == QLatin1Char('G') || c == QLatin1Char('g'))) {
                    fixed += QLatin1Char(',');
                    nlsChars = true;
                } else {
                    fixed += c;
                }
            }
            call = QStringLiteral("TO_CHAR(%1, %2)").arg(value, SqlLiteral(fixed));
            // The swap is added only when D or G occurred; a format without them keeps its own "."
            // and "," as written.
            if (nlsChars)
                call = QStringLiteral("TRANSLATE(%1, '.,', %2)").arg(call, SqlLiteral(dg));
        } else {
            // A format that is not a literal is converted by the server at run time: D and G
            // become "." and "," inside TO_CHAR, and the swap to the asked-for characters is
            // always applied.
            call = QStringLiteral("TRANSLATE(TO_CHAR(%1, TRANSLATE(%2, 'DdGg', '..,,')), '.,', %3)")
                       .arg(value, args[1].trimmed(), SqlLiteral(dg));
        }
        out += s.mid(pos, found - pos) + call;
        pos = end;
    }
    out += s.mid(pos);
    return out;
}

// ---------------------------------------------------------------- code rewrites

QString rewriteCode(const QString &code)
{
    static const QRegularExpression sysdate(QStringLiteral("(?<![\\w$#.])SYSDATE(?![\\w$#])"), CI);
    // OWNER.S1.NEXTVAL becomes nextval('owner.s1'), and S1.CURRVAL becomes currval('s1'); the
    // sequence name sits in a new literal in lower case.
    static const QRegularExpression sequence(
        QStringLiteral("(?<![\\w$#.])((?:[A-Za-z_][\\w$#]*\\.)?[A-Za-z_][\\w$#]*)\\.(NEXTVAL|CURRVAL)(?![\\w$#])"), CI);
    // The middle part must start with PKG_, so the orvex_compat.sysdate() inserted above and
    // ordinary two-part calls do not match. The look-ahead rejects a fourth name part; a captured
    // "(" is kept and its absence adds "()", so PKG_A.V becomes pkg_a.v().
    static const QRegularExpression package(
        QStringLiteral("(?<![\\w$#.])(?:[A-Za-z_][\\w$#]*\\.)?(PKG_[\\w$#]*)\\.([A-Za-z_][\\w$#]*)(?![\\w$#.])(\\s*\\()?"), CI);
    static const QRegularExpression division(QStringLiteral("(?<![\\w$#.:])(\\d+)(\\s*/\\s*\\d+)(?![\\w$#.])"));

    // Called once per code run through mapCode, so none of these patterns can alter a literal or a
    // comment.
    QString s = code;
    s.replace(sysdate, QStringLiteral("orvex_compat.sysdate()"));

    QString out;
    qsizetype last = 0;
    auto it = sequence.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        out += QStringLiteral("%1('%2')").arg(m.captured(2).toLower(), m.captured(1).toLower());
        last = m.capturedEnd();
    }
    s = out + s.mid(last);

    out.clear();
    last = 0;
    it = package.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        out += m.captured(1).toLower() + QLatin1Char('.') + m.captured(2).toLower();
        out += m.captured(3).isEmpty() ? QStringLiteral("()") : m.captured(3);
        last = m.capturedEnd();
    }
    s = out + s.mid(last);

    s.replace(division, QStringLiteral("\\1.0\\2"));
    return s;
}

// "NAME" in capitals is the unquoted NAME to the plant's server, which keeps
// unquoted names in capitals; the stand-in keeps them in small letters.
QString foldQuotedNames(const QString &text)
{
    // Only names made entirely of capitals, digits, "_", "$" and "#" that start with a letter
    // qualify; "Name" stays quoted and case-sensitive.
    static const QRegularExpression capitals(QStringLiteral("\"[A-Z][A-Z0-9_$#]*\""));
    QString out;
    qsizetype copied = 0;
    // Between two runs of code: literals, quoted names and comments, one
    // after the other.
    auto gap = [&](qsizetype end) {
        while (copied < end) {
            const QRegularExpressionMatch m =
                capitals.match(text, copied, QRegularExpression::NormalMatch,
                               QRegularExpression::AnchorAtOffsetMatchOption);
            // The match is accepted only if the closing quote is not followed by another quote,
            // since a doubled "" would continue the name. The end check comes first so that
            // text.at is never read past the gap.
            if (m.hasMatch() && (m.capturedEnd() == end || text.at(m.capturedEnd()) != QLatin1Char('"'))) {
                out += m.captured().toLower();
                copied = m.capturedEnd();
                continue;
            }
            // Anything else is copied up to the start of the next piece.
            qsizetype next = end;
            const QChar c = text.at(copied);
            // A literal, or a quoted name that is not folded, is copied up to its closing quote,
            // with doubled quotes treated as escapes.
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                qsizetype j = copied + 1;
                while (j < end) {
                    if (text.at(j) == c) {
                        if (j + 1 < end && text.at(j + 1) == c) { j += 2; continue; }
                        break;
                    }
                    ++j;
                }
                next = qMin(j + 1, end);
            } else if (text.mid(copied, 2) == QLatin1String("--")) {
                const qsizetype j = text.indexOf(QLatin1Char('\n'), copied);
                next = j < 0 || j > end ? end : j;
            } else if (text.mid(copied, 2) == QLatin1String("/*")) {
                const qsizetype j = text.indexOf(QLatin1String("*/"), copied + 2);
                next = j < 0 || j + 2 > end ? end : j + 2;
            }
            out += QStringView(text).mid(copied, next - copied);
            copied = next;
        }
    };
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        gap(b);
        out += QStringView(text).mid(b, e - b);
        copied = e;
    });
    gap(text.size());
    return out;
}

// A subquery in FROM or JOIN without a name gets one: the plant's server
// takes "FROM (SELECT ...)" as it is, the stand-in wants every derived
// table named ("FROM (SELECT ...) orvex_sub1").
QString nameSubqueries(const QString &text)
{
    static const QRegularExpression opener(QStringLiteral("(?<![\\w$#.])(FROM|JOIN)\\s*\\("), CI);
    static const QRegularExpression query(QStringLiteral("^[\\s(]*(SELECT|WITH)(?![\\w$#])"), CI);
    static const QRegularExpression notAlias(
        QStringLiteral("^(WHERE|GROUP|ORDER|HAVING|UNION|INTERSECT|MINUS|EXCEPT|JOIN|INNER|LEFT|RIGHT|FULL|"
                       "CROSS|NATURAL|OUTER|ON|USING|CONNECT|START|FOR|FETCH|OFFSET|LIMIT|WINDOW|RETURNING|INTO|"
                       "AND|OR|NOT|IN|IS|LIKE|BETWEEN|WHEN|THEN|ELSE|END|WITH|SET|PIVOT|UNPIVOT|MODEL|SAMPLE|"
                       "PARTITION)$"), CI);
    // Which characters are code (not literals, quoted names or comments).
    QList<bool> code(text.size(), false);
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        for (qsizetype i = b; i < e; ++i)
            code[i] = true;
    });
    QList<qsizetype> insertAt;
    auto it = opener.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1;
        // The keyword and the "(" must both be code, and the parenthesis must open a query,
        // possibly after further "(", so "FROM ((SELECT" counts but "FROM (a JOIN b)" does not.
        if (!code[m.capturedStart()] || !code[open] || !query.match(text.mid(open + 1)).hasMatch())
            continue;
        int depth = 0;
        qsizetype close = -1;
        // The depth count skips characters outside code, so parentheses inside literals or
        // comments cannot close the subquery early.
        for (qsizetype i = open; i < text.size() && close < 0; ++i) {
            if (!code[i])
                continue;
            if (text.at(i) == QLatin1Char('('))
                ++depth;
            else if (text.at(i) == QLatin1Char(')') && --depth == 0)
                close = i;
        }
        if (close < 0)
            continue;
        qsizetype next = close + 1;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        qsizetype wordEnd = next;
        while (wordEnd < text.size() && sql::isNameChar(text.at(wordEnd)))
            ++wordEnd;
        // Treated as named when a quoted name follows, or a word outside notAlias. "AS t" counts
        // as named because AS is not in the list; ") WHERE" is unnamed.
        const bool named = (next < text.size() && text.at(next) == QLatin1Char('"'))
            || (wordEnd > next && sql::isNameStart(text.at(next))
                && !notAlias.match(text.mid(next, wordEnd - next)).hasMatch());
        if (!named)
            insertAt << close + 1;
    }
    // Insertion runs from the highest offset down, so earlier offsets stay valid. Numbers follow
    // the order of the closing parentheses: in "FROM (SELECT * FROM (SELECT 1 FROM dual)) WHERE"
    // the inner query gets orvex_sub1 and the outer one orvex_sub2.
    std::sort(insertAt.begin(), insertAt.end());
    QString out = text;
    for (qsizetype k = insertAt.size() - 1; k >= 0; --k)
    {
        const qsizetype at = insertAt[k];
        // When a word or quote touches the ")", as in ")WHERE", a space is added after the alias
        // so the two do not fuse into one name.
        const bool glued = at < out.size() && (sql::isNameChar(out.at(at)) || out.at(at) == QLatin1Char('"'));
        out.insert(at, QStringLiteral(" orvex_sub%1%2").arg(QString::number(k + 1), glued ? QStringLiteral(" ") : QString()));
    }
    return out;
}

// "DELETE [owner.]table" without FROM.
QString addDeleteFrom(const QString &stmt)
{
    static const QRegularExpression del(QStringLiteral("^DELETE\\s+(?!FROM\\b)(?=[A-Za-z_\"])"), CI);
    const qsizetype at = codeStart(stmt);
    const QRegularExpressionMatch m = del.match(stmt.mid(at));
    if (!m.hasMatch())
        return stmt;
    return stmt.left(at) + QStringLiteral("DELETE FROM ") + stmt.mid(at + m.capturedEnd());
}

// "... RETURNING a, b INTO :X, :Y" -> "... RETURNING a, b" and [X, Y].
QString splitReturningInto(const QString &stmt, QStringList &into)
{
    // The INTO list must hold only ":NAME" parameters at the end of the statement. "INSERT ...
    // RETURNING ID INTO :NEW;" gives "INSERT ... RETURNING ID" and the list ["NEW"]; the trailing
    // ";" is dropped with the match.
    static const QRegularExpression ret(
        QStringLiteral("(\\bRETURNING\\b[\\s\\S]*?)\\s+INTO\\s+(:[\\w$#]+(?:\\s*,\\s*:[\\w$#]+)*)\\s*;?\\s*$"), CI);
    const QRegularExpressionMatch m = ret.match(stmt);
    if (!m.hasMatch())
        return stmt;
    for (const QString &p : m.captured(2).split(QLatin1Char(',')))
        into << p.trimmed().mid(1);
    return stmt.left(m.capturedStart()) + m.captured(1);
}

// Strips any mix of trailing semicolons and blanks: "x ; ;\n" becomes "x".
QString stripTrailingSemicolon(const QString &s)
{
    QString t = s;
    while (t.endsWith(QLatin1Char(';')) || (!t.isEmpty() && t.back().isSpace()))
        t.chop(1);
    return t;
}

BridgedStatement single(const QString &stmt)
{
    BridgedStatement b;
    static const QRegularExpression setRole(QStringLiteral("^SET\\s+ROLE\\b[\\s\\S]*\\bIDENTIFIED\\s+BY\\b"), CI);
    // Matched on the comment-free text, so a leading comment cannot hide the statement; a skipped
    // statement carries no SQL.
    if (setRole.match(withoutComments(stmt)).hasMatch()) {
        b.kind = BridgedStatement::Skip;
        return b;
    }
    b.sql = splitReturningInto(DialectBridge::rewriteStatement(stmt), b.intoParams);
    return b;
}

// ---------------------------------------------------------------- blocks

QStringList splitBody(const QString &body)
{
    // Splits only at ";" in code at parenthesis depth 0. The text after the last ";" is always
    // added, so "a; b;" gives "a", " b" and "", and toPostgres drops the empty piece.
    QStringList parts;
    int depth = 0;
    qsizetype partStart = 0;
    forEachCodeRun(body, [&](qsizetype b, qsizetype e) {
        for (qsizetype i = b; i < e; ++i) {
            const QChar c = body.at(i);
            if (c == QLatin1Char('(')) ++depth;
            else if (c == QLatin1Char(')')) --depth;
            else if (c == QLatin1Char(';') && depth == 0) {
                parts << body.mid(partStart, i - partStart);
                partStart = i + 1;
            }
        }
    });
    parts << body.mid(partStart);
    return parts;
}

BridgedStatement blockStatement(const QString &piece)
{
    static const QRegularExpression control(
        QStringLiteral("^(IF|ELSIF|ELSE|END|LOOP|FOR|WHILE|CASE|DECLARE|BEGIN|EXCEPTION|WHEN|RAISE|RETURN|GOTO|EXIT|OPEN|FETCH|CLOSE|EXECUTE)\\b"), CI);
    static const QRegularExpression assignParam(QStringLiteral("^:([\\w$#]+)\\s*::?=\\s*([\\s\\S]+)$"));
    static const QRegularExpression assignVar(
        QStringLiteral("^(?:[A-Za-z_][\\w$#]*\\.)?([A-Za-z_][\\w$#]*)\\.([A-Za-z_][\\w$#]*)\\s*::?=\\s*([\\s\\S]+)$"));
    static const QRegularExpression selectInto(
        QStringLiteral("^(SELECT\\s[\\s\\S]*?)\\s+INTO\\s+(:[\\w$#]+(?:\\s*,\\s*:[\\w$#]+)*)\\s+(FROM\\b[\\s\\S]*)$"), CI);
    static const QRegularExpression dml(QStringLiteral("^(INSERT|UPDATE|DELETE|MERGE|SELECT|WITH|LOCK)\\b"), CI);
    static const QRegularExpression call(
        QStringLiteral("^([A-Za-z_][\\w$#]*(?:\\.[A-Za-z_][\\w$#]*){0,2})\\s*(\\([\\s\\S]*\\))?$"));
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), CI);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"), CI);

    const qsizetype at = codeStart(piece);
    // The leading comments are put back in front of each rewrite. Keyword tests use plain, so
    // comments between tokens cannot block them, while the capturing patterns work on code.
    const QString lead = piece.left(at);      // comments such as "/*PRG# 7994*/"
    const QString code = piece.mid(at).trimmed();
    const QString plain = withoutComments(code);
    BridgedStatement b;
    // A bare NULL statement, or a piece with no code, sends nothing.
    if (plain.isEmpty() || plain.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        b.kind = BridgedStatement::Skip;
        return b;
    }
    if (commit.match(plain).hasMatch()) { b.kind = BridgedStatement::Commit; return b; }
    if (rollback.match(plain).hasMatch()) { b.kind = BridgedStatement::Rollback; return b; }
    if (control.match(plain).hasMatch())
        throw EDatabaseError(QStringLiteral("Block construct not supported on this server: %1")
                                 .arg(plain.section(QRegularExpression(QStringLiteral("\\s")), 0, 0)));
    QRegularExpressionMatch m;
    // Accepts both ":=" and "::=", since the statement convention writes a literal colon as "::".
    if ((m = assignParam.match(code)).hasMatch()) {
        b.sql = lead + DialectBridge::rewriteStatement(QStringLiteral("SELECT ") + m.captured(2));
        b.intoParams << m.captured(1);
        return b;
    }
    // Two- or three-part names: "OWNER.PKG_A.V := 5" becomes "SELECT set_config('pkg_a.v', CAST(5
    // AS text), false)". The setting name sits in a literal, so the package rewrite leaves it
    // alone.
    if ((m = assignVar.match(code)).hasMatch()) {
        // Package variables live in the session's settings "pkg_x.var".
        const QString setting = m.captured(1).toLower() + QLatin1Char('.') + m.captured(2).toLower();
        b.sql = lead + DialectBridge::rewriteStatement(
                           QStringLiteral("SELECT set_config('%1', CAST(%2 AS text), false)")
                               .arg(setting, m.captured(3)));
        return b;
    }
    // The lazy select list stops at the first INTO, which must be followed only by parameters and
    // then FROM.
    if ((m = selectInto.match(code)).hasMatch()) {
        b.sql = lead + DialectBridge::rewriteStatement(m.captured(1) + QLatin1Char(' ') + m.captured(3));
        for (const QString &p : m.captured(2).split(QLatin1Char(',')))
            b.intoParams << p.trimmed().mid(1);
        return b;
    }
    // The whole piece, leading comments included, goes through single, so RETURNING ... INTO is
    // split there too.
    if (dml.match(plain).hasMatch()) {
        BridgedStatement s = single(piece);
        return s;
    }
    // A dotted name of up to three parts, with or without arguments, is run as a query: "A.B(1)"
    // becomes "SELECT A.B(1)", and a PKG_ middle part is then rewritten by rewriteStatement.
    if ((m = call.match(code)).hasMatch()) {
        const QString args = m.captured(2).isEmpty() ? QStringLiteral("()") : m.captured(2);
        b.sql = lead + DialectBridge::rewriteStatement(QStringLiteral("SELECT ") + m.captured(1) + args);
        return b;
    }
    // Only the first 60 characters of the piece are quoted in the error.
    throw EDatabaseError(QStringLiteral("Block statement not supported on this server: %1").arg(plain.left(60)));
}

} // namespace

bool DialectBridge::isBlock(const QString &sql)
{
    static const QRegularExpression block(QStringLiteral("^(DECLARE\\b|BEGIN\\b[\\s\\S]*\\bEND\\s*;?$)"), CI);
    static const QRegularExpression txn(QStringLiteral("^BEGIN(\\s+(WORK|TRANSACTION))?\\s*;?$"), CI);
    const QString plain = withoutComments(sql);
    // A transaction command such as "BEGIN WORK;" is never reported as a block.
    return block.match(plain).hasMatch() && !txn.match(plain).hasMatch();
}

QString DialectBridge::rewriteStatement(const QString &sql)
{
    // DELETE FROM is added on the whole statement before anything else. TO_CHAR runs on the full
    // text, after the code-run passes, because its NLS argument is a literal that a single run
    // cannot see. Subqueries are named last, so they see the final text.
    return nameSubqueries(foldQuotedNames(rewriteToChar(mapCode(addDeleteFrom(sql), rewriteCode))));
}

BridgedSql DialectBridge::toPostgres(const QString &sql)
{
    BridgedSql out;
    if (!isBlock(sql)) {
        out.statements << single(sql);
        return out;
    }
    out.block = true;
    // Body: between the first BEGIN and the last END in code.
    static const QRegularExpression begin(QStringLiteral("\\b(BEGIN|DECLARE)\\b"), CI);
    static const QRegularExpression end(QStringLiteral("\\bEND\\s*;?\\s*$"), CI);
    qsizetype bodyStart = -1, bodyEnd = -1;
    // BEGIN is looked for only until the body's start is found; a DECLARE seen first is refused.
    // END is tested in every run, and the last run ending in END sets the body's end.
    forEachCodeRun(sql, [&](qsizetype b, qsizetype e) {
        const QString run = sql.mid(b, e - b);
        if (bodyStart < 0) {
            const QRegularExpressionMatch m = begin.match(run);
            if (m.hasMatch()) {
                if (m.captured(1).compare(QLatin1String("DECLARE"), Qt::CaseInsensitive) == 0)
                    throw EDatabaseError(QStringLiteral("Block construct not supported on this server: DECLARE"));
                bodyStart = b + m.capturedEnd();
            }
        }
        const QRegularExpressionMatch m = end.match(run);
        if (m.hasMatch())
            bodyEnd = b + m.capturedStart();
    });
    // This also fires when the only END found lies before BEGIN.
    if (bodyStart < 0 || bodyEnd < bodyStart)
        throw EDatabaseError(QStringLiteral("Incomplete block: BEGIN without END"));
    for (const QString &piece : splitBody(sql.mid(bodyStart, bodyEnd - bodyStart))) {
        BridgedStatement s = blockStatement(piece);
        if (s.kind != BridgedStatement::Skip)
            s.sql = stripTrailingSemicolon(s.sql);
        // Only empty or comment-only pieces are dropped; a NULL statement stays in the list as
        // Skip.
        if (s.kind == BridgedStatement::Skip && withoutComments(piece).isEmpty())
            continue;
        out.statements << s;
    }
    return out;
}

} // namespace orvex
