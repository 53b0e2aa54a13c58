#pragma once

#include <QObject>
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

    // Resource path of the compiled translation of a language ("" for 1).
    static QString translationFile(int language);

signals:
    void languageChanged(int language);

private:
    int m_language = 1;
    QTranslator *m_translator = nullptr;
};
