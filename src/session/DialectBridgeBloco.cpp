// Blocks with control flow, rewritten as a PL/pgSQL function of the session
// (see DialectBridge.h).
#include "DialectBridge.h"

#include "EDatabaseError.h"
#include "SqlParameters.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace orvex {

namespace {

using sql::forEachCodeRun;

// Case-insensitive option shared by the keyword patterns below; the assign and call patterns leave
// it off and list both cases in their character classes.
const QRegularExpression::PatternOption CI = QRegularExpression::CaseInsensitiveOption;

// Error for anything the rewrite cannot express; only the first 60 characters of the offending
// text go into the message.
EDatabaseError refused(const QString &what)
{
    return EDatabaseError(QStringLiteral("Block statement not supported on this server: %1").arg(what.left(60)));
}

// Which characters of `text` are code (not literals, quoted names, comments).
QList<bool> codeMask(const QString &text)
{
    // Starts all false, so any character outside the runs that forEachCodeRun reports counts as a
    // literal, quoted name or comment.
    QList<bool> code(text.size(), false);
    forEachCodeRun(text, [&](qsizetype b, qsizetype e) {
        for (qsizetype i = b; i < e; ++i)
            code[i] = true;
    });
    return code;
}

// The text with comments taken out and literals kept, trimmed.
QString plainCode(const QString &text)
{
    const QList<bool> code = codeMask(text);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (code[i]) {
            out += text.at(i);
            continue;
        }
        // A literal or quoted name runs up to its closing quote; a comment
        // becomes one blank.
        const qsizetype start = i;
        while (i < text.size() && !code[i])
            ++i;
        const QStringView gap = QStringView(text).mid(start, i - start);
        // Example: "x := 'a;b' -- note" gives "x := 'a;b'": the literal is copied whole, the
        // comment becomes one blank and trimmed() then drops it.
        out += gap.startsWith(u'\'') || gap.startsWith(u'"') ? gap.toString() : QStringLiteral(" ");
        // Steps back onto the last non-code character, since the loop's ++i would otherwise skip
        // the first code character after the gap.
        --i;
    }
    return out.trimmed();
}

// The statements of a block: [begin, end) of each piece between ";" in code
// outside parentheses.
QList<std::pair<qsizetype, qsizetype>> pieces(const QString &text, const QList<bool> &code)
{
    // Depth keeps a ";" inside parentheses from splitting; a ";" in a literal or comment is passed
    // over through the mask.
    QList<std::pair<qsizetype, qsizetype>> out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!code[i])
            continue;
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(';') && depth == 0) {
            out.append({start, i});
            start = i + 1;
        }
    }
    // The text after the last ";" is always a piece, and it is empty when the block ends in ";":
    // "BEGIN x := 1; END;" gives "BEGIN x := 1", " END" and "".
    out.append({start, text.size()});
    return out;
}

// Index after the blanks and comments that start at `from`.
qsizetype skipBlanks(const QString &text, const QList<bool> &code, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size()) {
        if (code[i] && !text.at(i).isSpace())
            break;
        // A literal or quoted name is not skipped, because it starts a statement; the scan stops
        // on its opening quote.
        if (!code[i] && (text.at(i) == QLatin1Char('\'') || text.at(i) == QLatin1Char('"')))
            break;
        ++i;
    }
    return i;
}

// The word (letters, digits, "_") at `at`, in capitals.
QString wordAt(const QString &text, qsizetype at)
{
    qsizetype e = at;
    while (e < text.size() && (text.at(e).isLetterOrNumber() || text.at(e) == QLatin1Char('_')))
        ++e;
    return text.mid(at, e - at).toUpper();
}

// Position of the keyword `word` in code after `from`, skipping CASE ... END
// inside an expression; -1 when missing.
qsizetype findKeyword(const QString &text, const QList<bool> &code, qsizetype from, const QString &word)
{
    int cases = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!code[i] || !(text.at(i).isLetter() || text.at(i) == QLatin1Char('_')))
            continue;
        // A letter that follows a word character, "." or "$" is inside a word or a qualified name
        // such as t.end, so it cannot be the keyword.
        if (i > 0 && (text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_')
                      || text.at(i - 1) == QLatin1Char('.') || text.at(i - 1) == QLatin1Char('$')))
            continue;
        const QString w = wordAt(text, i);
        // CASE ... END pairs are counted, so in "IF CASE WHEN a THEN 1 END = 1 THEN" the inner
        // THEN is passed over and the last one is found.
        if (w == QLatin1String("CASE"))
            ++cases;
        else if (w == QLatin1String("END") && cases > 0)
            --cases;
        else if (w == word && cases == 0)
            return i;
        i += w.size() - 1;
    }
    return -1;
}

// NVL is COALESCE inside a function: a parameter left null without a type
// is a bare NULL there, which the overloads of NVL cannot choose between.
QString expression(const QString &expr)
{
    // The look-behind leaves names such as pkg.NVL or MY_NVL alone; "\\1" keeps the blanks and the
    // parenthesis, so "NVL (a, 0)" becomes "COALESCE (a, 0)".
    static const QRegularExpression nvl(QStringLiteral("(?<![\\w$#.])NVL(\\s*\\()"), CI);
    const QString s = DialectBridge::rewriteStatement(expr);
    QString out;
    qsizetype copied = 0;
    // Only code runs are rewritten, so 'NVL(' inside a string literal stays as written.
    forEachCodeRun(s, [&](qsizetype b, qsizetype e) {
        out += QStringView(s).mid(copied, b - copied);
        out += s.mid(b, e - b).replace(nvl, QStringLiteral("COALESCE\\1"));
        copied = e;
    });
    return out + s.mid(copied);
}

// Maps the exception names used in WHEN handlers to PL/pgSQL condition names; any other name
// passes through unchanged.
QString exceptionNames(const QString &condition)
{
    QString s = condition;
    s.replace(QRegularExpression(QStringLiteral("\\bDUP_VAL_ON_INDEX\\b"), CI), QStringLiteral("unique_violation"));
    s.replace(QRegularExpression(QStringLiteral("\\bZERO_DIVIDE\\b"), CI), QStringLiteral("division_by_zero"));
    return s;
}

QString declaration(const QString &decl)
{
    static const QRegularExpression unsupported(QStringLiteral("^\\S+\\s+(EXCEPTION|CURSOR)\\b|^(CURSOR|TYPE|PRAGMA|SUBTYPE|PROCEDURE|FUNCTION)\\b"), CI);
    const QString plain = plainCode(decl);
    if (unsupported.match(plain).hasMatch())
        throw refused(plain);
    QString s = decl;
    // A BYTE or CHAR qualifier is dropped, so "VARCHAR2(20 BYTE)" becomes "varchar(20)"; a
    // VARCHAR2 with no length becomes varchar on the next line.
    s.replace(QRegularExpression(QStringLiteral("\\bVARCHAR2\\s*\\(\\s*(\\d+)\\s*(?:BYTE|CHAR)?\\s*\\)"), CI),
              QStringLiteral("varchar(\\1)"));
    s.replace(QRegularExpression(QStringLiteral("\\bVARCHAR2\\b"), CI), QStringLiteral("varchar"));
    s.replace(QRegularExpression(QStringLiteral("\\bNUMBER\\b"), CI), QStringLiteral("numeric"));
    s.replace(QRegularExpression(QStringLiteral("\\b(PLS_INTEGER|BINARY_INTEGER)\\b"), CI), QStringLiteral("integer"));
    // DATE as a type becomes timestamp(0); the look-behind skips qualified or %-prefixed names,
    // and the look-ahead keeps a DATE literal, which has a quote after it.
    s.replace(QRegularExpression(QStringLiteral("(?<![\\w$#.%])DATE\\b(?!\\s*')"), CI), QStringLiteral("timestamp(0)"));
    return expression(s);
}

// Rewrites one statement: the patterns are tried in order on the comment-free text, and the first
// one that matches decides the output.
QString statement(const QString &stmt)
{
    static const QRegularExpression unsupported(
        QStringLiteral("^(COMMIT|ROLLBACK|SAVEPOINT|GOTO|CASE|OPEN|FETCH|CLOSE|EXECUTE|PRAGMA|<<)"), CI);
    static const QRegularExpression keep(QStringLiteral("^(NULL|RAISE|RETURN|EXIT|CONTINUE)\\b"), CI);
    static const QRegularExpression raiseNamed(QStringLiteral("^RAISE\\s+\\S"), CI);
    static const QRegularExpression packageVar(
        QStringLiteral("^(?:[A-Za-z_][\\w$#]*\\.)?(PKG_[\\w$#]*)\\.([A-Za-z_][\\w$#]*)\\s*:=\\s*([\\s\\S]+)$"), CI);
    static const QRegularExpression assign(QStringLiteral("^([A-Za-z_][\\w$#]*(?:\\.[A-Za-z_][\\w$#]*)?)\\s*:=\\s*([\\s\\S]+)$"));
    static const QRegularExpression selectInto(QStringLiteral("^(SELECT\\s[\\s\\S]*?)\\s+INTO\\s+(?!STRICT\\b)"), CI);
    static const QRegularExpression dml(QStringLiteral("^(INSERT|UPDATE|DELETE|MERGE|SELECT|WITH|LOCK)\\b"), CI);
    static const QRegularExpression call(
        QStringLiteral("^([A-Za-z_][\\w$#]*(?:\\.[A-Za-z_][\\w$#]*){0,2})\\s*(\\([\\s\\S]*\\))?$"));

    const QString plain = plainCode(stmt);
    // An empty piece, such as the one after the block's last ";", is returned unchanged.
    if (plain.isEmpty())
        return stmt;
    // A bare RAISE that re-raises in a handler passes; RAISE with a name, transaction control,
    // CASE statements, cursors, EXECUTE and labels are refused.
    if (unsupported.match(plain).hasMatch() || raiseNamed.match(plain).hasMatch())
        throw refused(plain);
    if (keep.match(plain).hasMatch())
        return expression(stmt);
    QRegularExpressionMatch m;
    // Tried before assign, which would also match the qualified target. "PKG_X.V := n + 1" gives
    // "PERFORM set_config('pkg_x.v', CAST((n + 1) AS text), false)", a session-wide setting.
    if ((m = packageVar.match(plain)).hasMatch())
        return QStringLiteral("PERFORM set_config('%1.%2', CAST((%3) AS text), false)")
            .arg(m.captured(1).toLower(), m.captured(2).toLower(), expression(m.captured(3)));
    // The target and the right side both come from plain, so comments in the statement do not
    // reach the output.
    if ((m = assign.match(plain)).hasMatch())
        return m.captured(1) + QStringLiteral(" := ") + expression(m.captured(2));
    if (dml.match(plain).hasMatch()) {
        // DML is rewritten from stmt, so its comments stay; its first INTO becomes INTO STRICT, so
        // PL/pgSQL raises an error when the query returns no row or more than one.
        QString s = expression(stmt);
        return s.replace(selectInto, QStringLiteral("\\1 INTO STRICT "));
    }
    if ((m = call.match(plain)).hasMatch()) {
        // A call without arguments gets "()", so "proc" becomes "PERFORM proc()"; any result of
        // the call is discarded.
        const QString args = m.captured(2).isEmpty() ? QStringLiteral("()") : m.captured(2);
        if (m.captured(1).compare(QLatin1String("RAISE_APPLICATION_ERROR"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("PERFORM pkg_erro.raise_application_error") + expression(args);
        return QStringLiteral("PERFORM ") + expression(m.captured(1) + args);
    }
    throw refused(plain);
}

// One piece of the block: the control words in front of it, then a
// statement, a declaration or the END of a structure.
QString piece(const QString &text, bool &declaring)
{
    // declaring is shared with the caller, so a DECLARE in one piece makes the following pieces
    // declarations until a BEGIN.
    const QList<bool> code = codeMask(text);
    QString out;
    qsizetype i = 0;
    while (true) {
        const qsizetype at = skipBlanks(text, code, i);
        out += text.mid(i, at - i);
        i = at;
        if (i >= text.size())
            return out;
        // At a literal w is empty, so the piece falls to the statement or declaration branch.
        const QString w = code[i] ? wordAt(text, i) : QString();
        if (w == QLatin1String("DECLARE") || w == QLatin1String("BEGIN")) {
            declaring = w == QLatin1String("DECLARE");
        } else if (w == QLatin1String("ELSE") || w == QLatin1String("EXCEPTION") || w == QLatin1String("LOOP")) {
        } else if (w == QLatin1String("IF") || w == QLatin1String("ELSIF") || w == QLatin1String("WHEN")
                   || w == QLatin1String("WHILE") || w == QLatin1String("FOR")) {
            // Loop headers run up to LOOP; IF, ELSIF and WHEN run up to THEN. After the header the
            // scan goes on, so in "IF a THEN x := 1" the "x := 1" is rewritten too.
            const bool loop = w == QLatin1String("WHILE") || w == QLatin1String("FOR");
            const QString until = loop ? QStringLiteral("LOOP") : QStringLiteral("THEN");
            const qsizetype end = findKeyword(text, code, i + w.size(), until);
            // A header whose LOOP or THEN is not in the same piece is refused.
            if (end < 0)
                throw refused(plainCode(text.mid(i)));
            const QString condition = text.mid(i + w.size(), end - i - w.size());
            // A WHEN condition is a handler's list of exception names, mapped by exceptionNames;
            // every other condition is an expression.
            out += text.mid(i, w.size())
                + (w == QLatin1String("WHEN") ? exceptionNames(condition) : expression(condition))
                + text.mid(end, until.size());
            i = end + until.size();
            continue;
        } else if (w == QLatin1String("END")) {
            // END IF, END LOOP and the block's own END are copied unchanged, along with anything
            // after them.
            return out + text.mid(i);
        } else {
            return out + (declaring ? declaration(text.mid(i)) : statement(text.mid(i)));
        }
        // DECLARE, BEGIN, ELSE, EXCEPTION and LOOP are copied, and the scan continues with what
        // follows them in the same piece.
        out += text.mid(i, w.size());
        i += w.size();
    }
}

// Example: "Cod-Item" gives "p_cod_item"; each character other than a letter, digit or "_" becomes
// "_".
QString argumentName(const QString &parameter)
{
    QString n = QStringLiteral("p_") + parameter.toLower();
    for (QChar &c : n)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            c = QLatin1Char('_');
    return n;
}

} // namespace

// True when the block needs the function rewrite: a first piece not led by BEGIN, or any piece
// that starts with a control word after the opening BEGIN is taken off.
bool DialectBridge::hasControlFlow(const QString &sql)
{
    if (!isBlock(sql))
        return false;
    static const QRegularExpression control(
        QStringLiteral("^(DECLARE|IF|ELSIF|ELSE|LOOP|WHILE|FOR|BEGIN|EXCEPTION|WHEN|CASE|RAISE|RETURN|EXIT|GOTO)\\b"), CI);
    const QList<bool> code = codeMask(sql);
    bool first = true;
    for (const auto &[b, e] : pieces(sql, code)) {
        QString p = plainCode(sql.mid(b, e - b));
        if (first) {
            // The block's own BEGIN; a DECLARE in front is control already.
            static const QRegularExpression begin(QStringLiteral("^BEGIN\\b"), CI);
            // A first piece such as "DECLARE v NUMBER" is control; an empty one gives false.
            if (!begin.match(p).hasMatch())
                return !p.isEmpty();
            // Takes off the five letters of BEGIN: "BEGIN UPDATE t SET a = 1; END;" leaves "UPDATE
            // t SET a = 1", then "END" and "", none of them control, so the result is false.
            p = p.mid(5).trimmed();
            first = false;
        }
        if (control.match(p).hasMatch())
            return true;
    }
    return false;
}

// Builds the argument list, puts argument names where the parameters were, rewrites the body piece
// by piece, and takes the function's name from a hash of the signature and body.
BridgedFunction DialectBridge::toFunction(const QString &sql, const QHash<QString, QString> &typeOf)
{
    const sql::ParsedSql parsed = sql::parseParameters(sql);
    BridgedFunction f;
    QStringList declarations;
    QHash<QString, QString> nameOf;     // parameter (capitals) -> argument or NULL
    for (const QString &name : parsed.names) {
        const QString key = name.toUpper();
        const bool output = parsed.outputs.contains(name, Qt::CaseInsensitive);
        QString type = typeOf.value(key);
        // An input of unknown type is not an argument; each use becomes the literal NULL, which is
        // why expression turns NVL into COALESCE.
        if (type.isEmpty() && !output) {
            nameOf.insert(key, QStringLiteral("NULL"));
            continue;
        }
        // An output still needs a type to be declared INOUT, so an untyped output becomes text.
        if (type.isEmpty())
            type = QStringLiteral("text");
        const QString arg = argumentName(name);
        nameOf.insert(key, arg);
        // Example: output "Total" of type numeric gives "INOUT p_total numeric"; arguments, types
        // and outputs keep the order of parsed.names.
        declarations << (output ? QStringLiteral("INOUT ") : QString()) + arg + QLatin1Char(' ') + type;
        f.arguments << name;
        f.types << type;
        if (output)
            f.outputs << name;
    }

    // Parameters by their argument names ("?" in code, in order).
    QString text;
    qsizetype copied = 0;
    int k = 0;
    forEachCodeRun(parsed.text, [&](qsizetype b, qsizetype e) {
        text += QStringView(parsed.text).mid(copied, b - copied);
        for (qsizetype i = b; i < e; ++i) {
            // Only a "?" in a code run is replaced, the k-th one by the name (or NULL) for the
            // k-th occurrence; a "?" inside a literal stays.
            if (parsed.text.at(i) == QLatin1Char('?') && k < parsed.occurrences.size())
                text += nameOf.value(parsed.occurrences[k++].toUpper());
            else
                text += parsed.text.at(i);
        }
        copied = e;
    });
    text += QStringView(parsed.text).mid(copied);

    QString body;
    bool declaring = false;
    const QList<bool> code = codeMask(text);
    const auto parts = pieces(text, code);
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const auto &[b, e] = parts[n];
        // Pieces are rewritten in order because declaring carries over from one to the next; the
        // ";" that split them is put back in between.
        body += piece(text.mid(b, e - b), declaring);
        if (n + 1 < parts.size())
            body += QLatin1Char(';');
    }

    const QString signature = declarations.join(QStringLiteral(", "));
    // The same signature and body always give the same 24 hex digits, so a repeated block gets the
    // same name and CREATE OR REPLACE redefines that same function.
    const QByteArray hash = QCryptographicHash::hash((signature + QLatin1Char('\n') + body).toUtf8(),
                                                     QCryptographicHash::Sha1).toHex().left(24);
    // pg_temp places the function in the session's temporary schema.
    f.name = QStringLiteral("pg_temp.orvex_bloco_") + QString::fromLatin1(hash);
    const QString tag = QStringLiteral("$orvex_bloco$");
    // The body is dollar-quoted with this tag, so a body that contains it would end the quoting
    // early; such a body is refused.
    if (body.contains(tag))
        throw refused(tag);
    // use_column makes an ambiguous name in a query mean the table column, not a variable; with
    // INOUT arguments no RETURNS is written, and PostgreSQL takes the result type from them.
    f.create = QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2)%3 LANGUAGE plpgsql AS %4\n"
                              "#variable_conflict use_column\n%5\n%4")
                   .arg(f.name, signature, f.outputs.isEmpty() ? QStringLiteral(" RETURNS void") : QString(),
                        tag, body);
    QStringList placeholders;
    for (const QString &type : std::as_const(f.types))
        placeholders << QStringLiteral("CAST(? AS %1)").arg(type);
    // Each placeholder is cast to its argument's type, in the order of f.arguments; with outputs
    // the function is read as a row source, so each INOUT value is a column.
    f.call = (f.outputs.isEmpty() ? QStringLiteral("SELECT %1(%2)") : QStringLiteral("SELECT * FROM %1(%2)"))
                 .arg(f.name, placeholders.join(QStringLiteral(", ")));
    return f;
}

} // namespace orvex
