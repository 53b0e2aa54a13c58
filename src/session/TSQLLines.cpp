/*
 * Keeps a statement's text as a QStringList, and after every edit bumps a revision counter and
 * calls the owner's change hook; this covers whole-text replacement and assignment too. The owning
 * query can therefore notice any change. Lookups ignore case: IndexOf matches whole trimmed lines,
 * while the Containing variants match substrings, scanning from the front or the back.
 */
#include "TSQLLines.h"

#include <QRegularExpression>

TSQLLines::TSQLLines(std::initializer_list<QString> lines) : m_lines(lines) {}

TSQLLines &TSQLLines::operator=(const TSQLLines &other)
{
    // Self-assignment returns without touch, so it neither bumps the revision nor fires the hook.
    // A real assignment keeps this object's own hook, because m_onChange is not copied.
    if (this != &other) {
        m_lines = other.m_lines;
        touch();
    }
    return *this;
}

void TSQLLines::Add(const QString &line) { m_lines.append(line); touch(); }
void TSQLLines::Add(const QStringList &lines) { m_lines.append(lines); touch(); }
void TSQLLines::Insert(int index, const QString &line) { m_lines.insert(index, line); touch(); }
void TSQLLines::Delete(int index) { m_lines.removeAt(index); touch(); }
void TSQLLines::Set(int index, const QString &line) { m_lines[index] = line; touch(); }
void TSQLLines::Clear() { m_lines.clear(); touch(); }

int TSQLLines::IndexOf(const QString &line) const
{
    // The wanted text is trimmed once, and each line is trimmed before comparing, so "  where x "
    // matches a line "WHERE X".
    const QString wanted = line.trimmed();
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TSQLLines::IndexOfContaining(const QString &marker, int from) const
{
    // A negative `from` is clamped to 0. A `from` at or past Count() finds nothing and returns -1.
    for (int i = qMax(0, from); i < m_lines.size(); ++i)
        if (m_lines.at(i).contains(marker, Qt::CaseInsensitive))
            return i;
    return -1;
}

int TSQLLines::LastIndexOfContaining(const QString &marker) const
{
    for (int i = m_lines.size() - 1; i >= 0; --i)
        if (m_lines.at(i).contains(marker, Qt::CaseInsensitive))
            return i;
    return -1;
}

QString TSQLLines::Text() const { return m_lines.join(QLatin1Char('\n')); }

void TSQLLines::setText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    m_lines = text.split(breaks);
    // A text ending in a line break splits with an empty last element: "a\nb\n" gives "a", "b", ""
    // and is kept as two lines. Only one trailing empty line is dropped.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    touch();
}
