/*
 * Text helpers: an upper case for a-z only, a literal replace of every occurrence, the same
 * replace run line by line over a query's SQL, and the workstation's name. NomeEstacao chooses
 * between the terminal client's name and the host name, then passes its choice through
 * UpperCaseAscii.
 */
#include "U_RotinasLibrary.h"

#include "TQuery.h"

#include <QSysInfo>

QString UpperCaseAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString SubstituiTexto(const QString &texto, const QString &velho, const QString &novo)
{
    if (velho.isEmpty())
        return texto;
    QString result;
    qsizetype from = 0;
    // The search resumes after each replaced part, so the new text is never searched again. For
    // example, "aa" with "a" replaced by "ab" traces to "abab".
    for (qsizetype at = texto.indexOf(velho, 0, Qt::CaseSensitive); at >= 0;
         at = texto.indexOf(velho, from, Qt::CaseSensitive)) {
        result += texto.mid(from, at - from);
        result += novo;
        from = at + velho.size();
    }
    result += texto.mid(from);
    return result;
}

void SubstituiTextoSQL(TQuery &query, const QString &velho, const QString &novo)
{
    query.Close();
    // Each line is replaced on its own, so a pattern split across two lines is not found. The
    // query is left closed.
    for (int i = 0; i < query.SQL.Count(); ++i)
        query.SQL.Set(i, SubstituiTexto(query.SQL[i], velho, novo));
}

QString NomeEstacao()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // Example: a ClientName of " PC07 " trims to "PC07", which has 4 characters and is used. "PC7"
    // is too short, so the host name is used instead.
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || client.contains(QLatin1Char('?')) || client.contains(QChar(0xFF));
    // The computer name as a 16-character buffer holds it: 15 characters.
    const QString name = useComputer ? QSysInfo::machineHostName().left(15) : trimmed;
    return UpperCaseAscii(name);
}
