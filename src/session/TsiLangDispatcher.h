#pragma once

#include <QObject>
#include <QList>
#include <QStringList>

class QTranslator;

// The interface language of the module: 1 Portuguese (the texts of the
// source), 2 Spanish, 3 English. Switching installs the matching translator
// in the application, so every open window of the module receives a
// LanguageChange event and retranslates itself.
class TsiLangDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject *parent = nullptr);
    ~TsiLangDispatcher() override;

    static const QStringList &LangNames();
    int ActiveLanguage() const { return m_language; }
    // Values outside 1..3 select Portuguese.
    void setActiveLanguage(int language);

    // Compiled translations of a language (none for 1): every
    // ":/i18n/<part>_es.qm" or "_en.qm" the module carries.
    static QStringList translationFiles(int language);

signals:
    void languageChanged(int language);

private:
    int m_language = 1;
    QList<QTranslator *> m_translators;
};
