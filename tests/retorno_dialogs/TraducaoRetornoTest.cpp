// The return dialogs' texts in Spanish and English, also on a dialog
// already open when the language changes.
#include "retorno/ContextoRetorno.h"
#include "session/TQuery.h"

#include "retorno/TF_Impressao2Via.h"
#include "retorno/TF_PesagemDesossaRetornoEstorno.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Only texts here: nothing is asked of the return screen.
class ContextoSemTela : public ContextoRetorno
{
public:
    QVariant ordemProducaoRetorno() const override { return {}; }
    QVariant empresaLinha() const override { return {}; }
    const TParametrizacaoPeriferico &perifericos() const override { return m_perifericos; }
    bool estorno() const override { return false; }
    void definirEstorno(bool) override {}
    bool pesando() const override { return false; }
    void definirPesando(bool) override {}
    void LocalizaParametros(double, const QString &) override {}
    TQuery &parametrosCodigoBarras() override { return m_parametros; }
    void Atualiza_Grids() override {}

private:
    // Default-constructed; perifericos and parametrosCodigoBarras return references to these, so
    // the context must outlive the dialogs built on it, as it does here.
    TParametrizacaoPeriferico m_perifericos;
    TQuery m_parametros;
};

// For each translation, checks a dialog built after the switch and one built before it, then
// removes the translation and checks that the source texts come back.
TEST(TraducaoRetorno, dialogosEMensagensNasTresLinguas)
{
    struct Idioma {
        const char *arquivo, *estorno, *ultima, *cancelada, *segundaVia, *motivo, *inexistente;
    };
    // Spanish and English only; the third language is the untranslated Portuguese, checked after
    // the loop.
    const Idioma idiomas[] = {
        {":/i18n/retorno_es.qm", "Anulación de Pesaje", "<F2> Último Pesaje",
         "¡Operación no permitida! ¡Esta Etiqueta fue Cancelada o Utilizada en la Entrada Desposte!",
         "Impresión Segunda Vía ", "Motivo",
         "¡Número de Etiqueta inexistente o ya expedida!\rSi la etiqueta fue expedida, utilice la reimpresión."},
        {":/i18n/retorno_en.qm", "Weighing Reversal", "<F2> Last Weighing",
         "Operation not allowed! This label was Cancelled or Used in the Deboning Entry!", "Second Copy Printing ",
         "Reason", "Label number does not exist or was already shipped!\rIf the label was shipped, use the reprint."},
    };
    ContextoSemTela contexto;
    // Built before any translator is installed, so they show the source texts until a language
    // change reaches them.
    TF_PesagemDesossaRetornoEstorno estornoAberto(contexto);
    TF_Impressao2Via copiaAberta;
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.arquivo);
        QTranslator tradutor;
        // A failed load stops the test, since every comparison after it would be against
        // untranslated text.
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(i.arquivo)));
        QApplication::installTranslator(&tradutor);
        // Delivers the LanguageChange events that installing the translator queued, so the dialogs
        // already open retranslate before they are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        TF_PesagemDesossaRetornoEstorno estornoNovo(contexto);
        for (const TF_PesagemDesossaRetornoEstorno *d : {&estornoNovo, &estornoAberto}) {
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(i.estorno));
            EXPECT_EQ(d->rdbUltimaPesagem->text(), QString::fromUtf8(i.ultima));
        }
        // The static message is compared as well, with no dialog involved.
        EXPECT_EQ(TF_PesagemDesossaRetornoEstorno::msgEtiquetaCancelada(), QString::fromUtf8(i.cancelada));
        TF_Impressao2Via copiaNova;
        for (const TF_Impressao2Via *d : {&copiaNova, &copiaAberta}) {
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(i.segundaVia));
            EXPECT_EQ(d->grpMotivo->title(), QString::fromUtf8(i.motivo));
        }
        EXPECT_EQ(TF_Impressao2Via::msgEtiquetaInexistente(), QString::fromUtf8(i.inexistente));

        // Removed before the next language so only one translator is installed at a time; the
        // events then bring the open dialogs back to the source texts.
        QApplication::removeTranslator(&tradutor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // After the last removal, the dialogs open since the start show the source texts again;
    // SpeedButton1's is "<F4> &Cancel".
    EXPECT_EQ(estornoAberto.windowTitle(), QStringLiteral("Estorno Pesagem"));
    EXPECT_EQ(estornoAberto.SpeedButton1->text(), QStringLiteral("<F4> &Cancel"));
    EXPECT_EQ(copiaAberta.windowTitle(), QStringLiteral("Impressão Segunda Via "));
}

} // namespace
