#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The text of a statement kept as lines, as the screens edit it: lines are
// added, inserted and deleted, and marker lines such as
// "/* Clausula WHERE */" are found to extend a statement at run time.
class TSQLLines {
public:
    TSQLLines() = default;
    TSQLLines(std::initializer_list<QString> lines);
    // Copies take the lines only, never the owner's change hook.
    TSQLLines(const TSQLLines &other) : m_lines(other.m_lines) {}
    TSQLLines &operator=(const TSQLLines &other);

    int Count() const { return m_lines.size(); }
    const QString &Strings(int index) const { return m_lines.at(index); }
    const QString &operator[](int index) const { return m_lines.at(index); }

    void Add(const QString &line);
    void Add(const QStringList &lines);
    void Insert(int index, const QString &line);
    void Delete(int index);
    void Set(int index, const QString &line);
    void Clear();

    // Index of the line equal to `line` (ignoring case and surrounding
    // blanks), or -1.
    int IndexOf(const QString &line) const;
    // First / last line containing `marker` (ignoring case), or -1.
    int IndexOfContaining(const QString &marker, int from = 0) const;
    int LastIndexOfContaining(const QString &marker) const;

    // Lines joined by line feeds; setText splits on CR, LF or CR LF.
    QString Text() const;
    void setText(const QString &text);
    const QStringList &lines() const { return m_lines; }

    // Changes on every edit, so a query knows its statement changed.
    quint64 revision() const { return m_revision; }
    // Called after every edit (the owning query closes itself).
    void setOnChange(std::function<void()> hook) { m_onChange = std::move(hook); }

private:
    void touch()
    {
        ++m_revision;
        if (m_onChange)
            m_onChange();
    }
    std::function<void()> m_onChange;
    QStringList m_lines;
    quint64 m_revision = 0;
};
