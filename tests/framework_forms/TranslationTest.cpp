// The framework's windows in the host's other languages.

#include "framework/TF_Consult_Form5.h"
#include "framework/TF_DetailGrid5.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TFilter5.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QToolButton>
#include <QTranslator>

namespace {

// Looks the name up first as a button and then as a QAction. When neither exists it reports the
// name as a non-fatal failure and returns an empty string, so the comparison that follows also
// fails.
QString text(QWidget *w, const char *name)
{
    if (auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        return b->text();
    if (auto *a = w->findChild<QAction *>(QString::fromLatin1(name)))
        return a->text();
    ADD_FAILURE() << name;
    return {};
}

QString hint(QWidget *w, const char *name)
{
    // Reads the tool tip of any widget with that object name.
    return w->findChild<QWidget *>(QString::fromLatin1(name))->toolTip();
}

} // namespace

// A form opened before the language switch must change in place, and forms created afterwards must
// come up translated. Once each translator is removed, the open form must return to its Portuguese
// source texts.
TEST(FrameworkTranslation, WindowsFollowTheLanguage)
{
    TF_DetailGrid5 aberta;   // open before the switch: retranslated in place
    EXPECT_EQ(text(&aberta, "B_Novo"), QStringLiteral("&Novo"));
    EXPECT_EQ(aberta.windowTitle(), QStringLiteral("<Inserir um Título>"));

    struct Language {
        const char *file;
        const char *novo, *novoHint, *sair, *localiza, *maiusculas, *cancela, *ids1;
    };
    // Each entry holds a compiled translation resource and the texts expected under it, in the
    // order of the struct's fields.
    const Language languages[] = {
        {":/i18n/framework_en.qm", "&New", "Save and insert a record", "E&xit", "Find a record", "&Upper case",
         "&Cancel", "Do you save record?"},
        {":/i18n/framework_es.qm", "&Nuevo", "Grabar e insertar un registro", "&Salir", "Localiza un registro",
         "&Mayúsculas", "&Cancela", "Desea gravar el registro?"},
    };
    for (const Language &l : languages) {
        SCOPED_TRACE(l.file);
        // The translator is local to the iteration, so each language starts from the source texts.
        QTranslator translator;
        // A resource that fails to load stops the test rather than checking untranslated texts.
        ASSERT_TRUE(translator.load(QString::fromLatin1(l.file)));
        QApplication::installTranslator(&translator);
        // Installing a translator posts a LanguageChange event. Sending the posted events now
        // makes `aberta` retranslate before the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        EXPECT_EQ(text(&aberta, "B_Novo"), QString::fromUtf8(l.novo));
        TF_DetailGrid5 registro;
        EXPECT_EQ(text(&registro, "B_Novo"), QString::fromUtf8(l.novo));
        EXPECT_EQ(hint(&registro, "B_Novo"), QString::fromUtf8(l.novoHint));
        // IDS_1 is static and is checked here under the active translator.
        EXPECT_EQ(TF_DetailGrid5::IDS_1(), QString::fromUtf8(l.ids1));
        TF_Consult_Form5 consulta;
        EXPECT_EQ(text(&consulta, "B_Sair"), QString::fromUtf8(l.sair));
        EXPECT_EQ(hint(&consulta, "B_Localiza"), QString::fromUtf8(l.localiza));
        TF_PesquisaGlobal5 pesquisa;
        EXPECT_EQ(text(&pesquisa, "RadioMaiuscula"), QString::fromUtf8(l.maiusculas));
        TFilter5 filtro;
        EXPECT_EQ(text(&filtro, "SpeedButton1"), QString::fromUtf8(l.cancela));

        QApplication::removeTranslator(&translator);
        // The removal also needs its LanguageChange events delivered, so the open form is back in
        // Portuguese before the next language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // After every language the form opened before the loop must show its source texts again.
    EXPECT_EQ(text(&aberta, "B_Novo"), QStringLiteral("&Novo"));
    EXPECT_EQ(aberta.windowTitle(), QStringLiteral("<Inserir um Título>"));
}
