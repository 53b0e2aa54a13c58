// The graphic upload's dialogs in the host's other languages.

#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/TF_PortaImpressao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

TEST(TraducaoGrf, DialogosNasOutrasLinguas)
{
    struct Lingua {
        const char *arquivo;
        const char *porta, *grupo, *pacotes, *arquivos, *layouts, *envio, *enviar;
    };
    const Lingua linguas[] = {
        {":/i18n/labels_grf_es.qm", "Puerto Impresión", "Puerto", "Seleccionar Paquetes GRF", "&Archivos",
         "Layouts Utilizados", "Seleccionar Archivos", "&Enviar"},
        {":/i18n/labels_grf_en.qm", "Printer Port", "Port", "Select GRF Packages", "&Files", "Layouts in Use",
         "Select Files", "&Send"},
    };
    TF_ImpressaoEtiquetaInternaGRF aberto;   // open before the switch: retranslated in place
    for (const Lingua &l : linguas) {
        SCOPED_TRACE(l.arquivo);
        QTranslator tradutor;
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(l.arquivo)));
        QApplication::installTranslator(&tradutor);
        // Posted language-change events are delivered at once, so `aberto`, opened before the
        // switch, is retranslated before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        // Dialogs built after the translator is installed take the translated texts on
        // construction.
        TF_PortaImpressao porta;
        EXPECT_EQ(porta.windowTitle(), QString::fromUtf8(l.porta));
        EXPECT_EQ(porta.GroupBox1->title(), QString::fromUtf8(l.grupo));
        TF_ImpressaoEtiquetaInternaGRF novo;
        // The checks run for both the dialog open since before the switch and the one just
        // created.
        for (TF_ImpressaoEtiquetaInternaGRF *pacotes : {&aberto, &novo}) {
            EXPECT_EQ(pacotes->windowTitle(), QString::fromUtf8(l.pacotes));
            EXPECT_EQ(pacotes->btnConfirmar->text(), QString::fromUtf8(l.arquivos));
            EXPECT_EQ(pacotes->PageControl1->tabText(1), QString::fromUtf8(l.layouts));
        }
        TF_ImpressaoEtiquetaInternaGRF_Enviar envio;
        EXPECT_EQ(envio.windowTitle(), QString::fromUtf8(l.envio));
        EXPECT_EQ(envio.btnConfirmar->text(), QString::fromUtf8(l.enviar));

        QApplication::removeTranslator(&tradutor);
        // Removing the translator and delivering the events again returns to the untranslated
        // texts before the next language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // After the last language is removed, the dialog open throughout shows its untranslated title
    // again.
    EXPECT_EQ(aberto.windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
}
