// The reversal's texts in Spanish and English.
#include "station/TF_PesagemDesossaDetalhe.h"
#include "station/TF_PesagemDesossaDetalheEstorno.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// For each translation, a dialog built after it is installed and one built before it must both
// show the translated texts, and the static message functions must follow it; afterwards the
// Portuguese texts return.
TEST(EstornoTraducao, dialogoEPerguntasNasTresLinguas)
{
    struct Idioma {
        const char *arquivo, *titulo, *cancelar, *leitor, *naoEncontrada, *pergunta, *gancheira;
    };
    const Idioma idiomas[] = {
        {":/i18n/station_estorno_es.qm", "Ingrese el Número de la Etiqueta....", "<F4> &Cancelar", "Lector",
         "¡Etiqueta no Encontrada !", "¿Desea anular el último pesaje?",
         "Esta etiqueta está en el gancho 4. Se anularán todas las etiquetas de este gancho.\r¿Desea continuar?"},
        {":/i18n/station_estorno_en.qm", "Enter the Label Number....", "<F4> &Cancel", "Reader", "Label not Found !",
         "Reverse the last weighing?",
         "This label is on hook rack 4. Every label of this hook rack will be reversed.\rContinue?"},
    };
    // Built before any translator, so only the LanguageChange events can retranslate it.
    TF_PesagemDesossaDetalheEstorno aberto(nullptr);
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.arquivo);
        QTranslator tradutor;
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(i.arquivo)));
        QApplication::installTranslator(&tradutor);
        // Delivers the posted LanguageChange events now, so widgets already open retranslate
        // before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        TF_PesagemDesossaDetalheEstorno novo(nullptr);
        for (const TF_PesagemDesossaDetalheEstorno *d : {&novo, &aberto}) {
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(i.titulo));
            EXPECT_EQ(d->SpeedButton1->text(), QString::fromUtf8(i.cancelar));
            EXPECT_EQ(d->chkLeitor->text(), QString::fromUtf8(i.leitor));
        }
        // These texts come from static functions and follow whichever translator is installed.
        EXPECT_EQ(TF_PesagemDesossaDetalheEstorno::msgEtiquetaNaoEncontrada(), QString::fromUtf8(i.naoEncontrada));
        EXPECT_EQ(TF_PesagemDesossaDetalhe::perguntaEstornarUltima(), QString::fromUtf8(i.pergunta));
        // The rack number "4" is put into the question's text.
        EXPECT_EQ(TF_PesagemDesossaDetalhe::perguntaEstornarGancheira(QStringLiteral("4")), QString::fromUtf8(i.gancheira));

        QApplication::removeTranslator(&tradutor);
        // Removing the translator and delivering the change again turns the open dialog back to
        // Portuguese.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // After both languages, the open dialog reads Portuguese again, including OK, which was never
    // checked translated.
    EXPECT_EQ(aberto.windowTitle(), QStringLiteral("Informe o Número da Etiqueta...."));
    EXPECT_EQ(aberto.SpeedButton2->text(), QStringLiteral("<F5> &OK"));
}

} // namespace
