/*
 * Turns the column names the server returned into the dataset's field names: all-small names
 * become capitals unless the statement quotes them, then repeated names get numbers.
 */
#include "FieldNames.h"

namespace orvex::sql {

namespace {

bool taken(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QString asThePlantsServer(const QString &name, const QString &statement)
{
    // "x1" counts as small letters; "123" does not, as it has no letter that differs in capitals.
    const bool smallLetters = name == name.toLower() && name != name.toUpper();
    if (!smallLetters || statement.contains(QLatin1Char('"') + name + QLatin1Char('"')))
        return name;
    return name.toUpper();
}

} // namespace

QStringList resultFieldNames(const QStringList &serverNames, const QString &statement, bool serverKeepsSmallLetters)
{
    QStringList names;
    names.reserve(serverNames.size());
    for (const QString &serverName : serverNames) {
        const QString name = serverKeepsSmallLetters ? asThePlantsServer(serverName, statement) : serverName;
        QString unique = name;
        // With serverKeepsSmallLetters off, X1, x1, X1 become X1, x1_1, X1_2; the number grows
        // until no earlier name matches, in any case.
        for (int n = 1; taken(names, unique); ++n)
            unique = name + QLatin1Char('_') + QString::number(n);
        names << unique;
    }
    return names;
}

} // namespace orvex::sql
