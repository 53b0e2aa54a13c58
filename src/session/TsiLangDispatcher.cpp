#include "TsiLangDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

TsiLangDispatcher::TsiLangDispatcher(QObject *parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
}

const QStringList &TsiLangDispatcher::LangNames()
{
    static const QStringList names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                   QStringLiteral("English")};
    return names;
}

QString TsiLangDispatcher::translationFile(int language)
{
    switch (language) {
    case 2: return QStringLiteral(":/i18n/PesagemDesossa_es.qm");
    case 3: return QStringLiteral(":/i18n/PesagemDesossa_en.qm");
    default: return {};
    }
}

void TsiLangDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > LangNames().size())
        language = 1;
    if (language == m_language && (language == 1 || m_translator))
        return;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    const QString file = translationFile(language);
    if (!file.isEmpty()) {
        auto *translator = new QTranslator;
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            m_translator = translator;
        } else {
            delete translator;
        }
    }
    m_language = language;
    emit languageChanged(language);
}
