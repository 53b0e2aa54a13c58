/*
 * Holds the translators installed for the active language and swaps them as a set.
 * setActiveLanguage removes and deletes the current ones, loads every matching .qm file from the
 * resource folder, installs it and emits languageChanged. The destructor uninstalls what is left
 * before deleting it.
 */
#include "TsiLangDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

TsiLangDispatcher::TsiLangDispatcher(QObject *parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    for (QTranslator *t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

const QStringList &TsiLangDispatcher::LangNames()
{
    // A language's number is its index here plus one, so this list's size is the upper bound
    // checked in setActiveLanguage.
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                   QStringLiteral("English")};
    return names;
}

QStringList TsiLangDispatcher::translationFiles(int language)
{
    QString suffix;
    switch (language) {
    case 2: suffix = QStringLiteral("_es.qm"); break;
    case 3: suffix = QStringLiteral("_en.qm"); break;
    // Language 1 and any other number give no files, so switching to Portuguese only removes the
    // installed translators.
    default: return {};
    }
    const QDir dir(QStringLiteral(":/i18n"));
    QStringList files;
    // Files are sorted by name, so they are installed in the same order each time.
    for (const QString &name : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

void TsiLangDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > LangNames().size())
        language = 1;
    // The early return comes after clamping, so an out-of-range value while Portuguese is active
    // changes nothing and emits no signal.
    if (language == m_language)
        return;

    for (QTranslator *t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    for (const QString &file : translationFiles(language)) {
        auto *translator = new QTranslator;
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            m_translators << translator;
        } else {
            // A file that fails to load is dropped without error, and the language still switches.
            delete translator;
        }
    }
    m_language = language;
    emit languageChanged(language);
}
