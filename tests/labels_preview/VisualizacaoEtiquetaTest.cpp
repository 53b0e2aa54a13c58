/*
 * Tests the label preview: graficosDaEstacao, which loads a station's graphic files from the
 * database, pontosPorMmDaResolucao, which turns a printer resolution code into dots per mm, and
 * mostrarVisualizacaoEtiqueta, which opens the preview dialog for a ZPL text. Each fixture test
 * gets its own test database, connected as the admin user in SetUp and dropped in TearDown. The
 * dialog is caught by a TRecordingModalSeam whose one scripted step copies the widgets' contents
 * into a Visto and clicks B_Fechar, so every assertion runs on plain values after the modal call
 * returns. The last test loads the Spanish and English translations in turn.
 */
#include "EtiquetaTeste.h"

#include "labels/DialogoVisualizacaoEtiqueta.h"
#include "labels/VisualizacaoEtiqueta.h"
#include "session/ModalSeam.h"
#include "session/TDatabase.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

#include <memory>

using orvex::labels::DialogoVisualizacaoEtiqueta;

namespace {

// A copy of the demo database bound to Data_Base: its graphic packages hold
// LOGO.GRF, SIF.GRF and UE.GRF.
class VisualizacaoEtiquetaTest : public ::testing::Test {
protected:
    // A fatal failure here ends SetUp, and the test body is then skipped instead of running
    // without a database.
    void SetUp() override
    {
        m_db = std::make_unique<orvex::test::TestDatabase>();
        QSqlDatabase c = m_db->connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                                         orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
        ASSERT_TRUE(c.isOpen()) << "stand-in not reachable";
    }
    // Resetting the pointer destroys this test's database, so no test sees another test's data.
    void TearDown() override { m_db.reset(); }

    // Values read inside the scripted step, copied out so they outlive the dialog.
    // figurasDesenhadas starts true and is ANDed over the drawn labels, so it stays true when
    // there are none.
    struct Visto {
        QString titulo;
        int figuras = 0;
        bool figurasDesenhadas = true;
        QStringList comandos;
        bool listaVisivel = false;
        QString aviso;
        QStringList titulos;
    };

    // Shows the preview and notes what the window holds, then closes it.
    Visto mostrar(const QByteArray &zpl, int pontosPorMm = 8)
    {
        // The seam's script holds one step; after the call the two EXPECTs below check that
        // exactly one dialog was recorded and that the step was used up.
        TRecordingModalSeam seam;
        Visto v;
        // ASSERT_NE inside this lambda returns only from the lambda, so when the dialog has
        // another type v keeps its defaults and the close button is never clicked.
        seam.script << TRecordingModalSeam::run([&](QDialog *d) {
            auto *dlg = qobject_cast<DialogoVisualizacaoEtiqueta *>(d);
            ASSERT_NE(dlg, nullptr);
            v.titulo = dlg->windowTitle();
            v.figuras = int(dlg->lblEtiquetas.size());
            for (QLabel *l : dlg->lblEtiquetas)
                v.figurasDesenhadas = v.figurasDesenhadas && !l->pixmap().isNull();
            for (int i = 0; i < dlg->lstComandos->count(); ++i)
                v.comandos << dlg->lstComandos->item(i)->text();
            v.listaVisivel = dlg->lstComandos->isVisible();
            v.aviso = dlg->lblComandos->text();
            // Titles are found by object name, numbered from 1 up to the count of drawn labels; a
            // number with no matching QLabel is skipped, so titulos can hold fewer entries than
            // figuras.
            for (int i = 1; i <= v.figuras; ++i)
                if (auto *t = dlg->findChild<QLabel *>(QStringLiteral("lblTituloEtiqueta%1").arg(i)))
                    v.titulos << t->text();
            // Clicking B_Fechar closes the dialog so the modal call below can return.
            TRecordingModalSeam::clickButton(d, QStringLiteral("B_Fechar"));
        });
        orvex::labels::mostrarVisualizacaoEtiqueta(nullptr, zpl, pontosPorMm);
        EXPECT_EQ(seam.dialogs.size(), 1);
        EXPECT_TRUE(seam.script.isEmpty());
        return v;
    }

    std::unique_ptr<orvex::test::TestDatabase> m_db;
};

} // namespace

// The graphic files of the packages are what the printer holds: LOGO.GRF
// read from the database draws the same dots as the package's text.
TEST_F(VisualizacaoEtiquetaTest, GraphicsComeFromTheStationsGraphicFiles)
{
    const auto graficos = orvex::labels::graficosDaEstacao({"R:LOGO.GRF", "E:UE.GRF", "R:NADA.GRF"});
    // Three names are asked for and R:NADA.GRF is in no package, so only two entries come back.
    EXPECT_EQ(graficos.keys().size(), 2);
    ASSERT_TRUE(graficos.contains("R:LOGO.GRF"));
    // graficosDemo comes from EtiquetaTeste.h; the bytes read from the database must match it
    // exactly.
    EXPECT_EQ(graficos.value("R:LOGO.GRF").dados, graficosDemo().value("R:LOGO.GRF").dados);
    // UE.GRF downloads itself as R:UE.GRF, whatever the label calls it.
    EXPECT_TRUE(graficos.contains("R:UE.GRF"));
    // An empty list of names loads nothing.
    EXPECT_TRUE(orvex::labels::graficosDaEstacao({}).isEmpty());
}

TEST_F(VisualizacaoEtiquetaTest, DemoLineLabelShowsWithNothingLeftOut)
{
    const Visto v = mostrar(kEtiquetaLinha);
    EXPECT_EQ(v.titulo, QStringLiteral("Visualização da Etiqueta"));
    EXPECT_EQ(v.figuras, 1);
    EXPECT_TRUE(v.figurasDesenhadas);
    EXPECT_TRUE(v.comandos.isEmpty()) << v.comandos.join('\n').toStdString();
    EXPECT_FALSE(v.listaVisivel);
    EXPECT_EQ(v.aviso, QStringLiteral("Todos os comandos foram reproduzidos."));
    // At 8 dots per mm the label measures 812 x 406 dots: 812 / 8 = 101.5 and 406 / 8 = 50.75,
    // shown to one decimal as 50.8.
    EXPECT_EQ(v.titulos, QStringList{QStringLiteral("Etiqueta 1 de 1 (101.5 x 50.8 mm)")});
}

// The station passes its printer's resolution code turned into dots per mm;
// a label drawn for 300 dpi is smaller in millimetres at that resolution.
TEST_F(VisualizacaoEtiquetaTest, ResolutionOfTheWorkstationsPrinter)
{
    struct Caso {
        const char *codigo;
        int pontosPorMm;
        QString titulo;
    };
    // Code "2" gives 12 dots per mm, so 812 / 12 = 67.7 by 406 / 12 = 33.8; " 3 " is read despite
    // its surrounding spaces and gives 24; an empty code and "9" fall back to 8.
    const Caso casos[] = {
        {"1", 8, QStringLiteral("Etiqueta 1 de 1 (101.5 x 50.8 mm)")},
        {"2", 12, QStringLiteral("Etiqueta 1 de 1 (67.7 x 33.8 mm)")},
        {" 3 ", 24, QStringLiteral("Etiqueta 1 de 1 (33.8 x 16.9 mm)")},
        {"", 8, QStringLiteral("Etiqueta 1 de 1 (101.5 x 50.8 mm)")},
        {"9", 8, QStringLiteral("Etiqueta 1 de 1 (101.5 x 50.8 mm)")},
    };
    for (const Caso &c : casos) {
        const int dpmm = orvex::labels::pontosPorMmDaResolucao(QString::fromLatin1(c.codigo));
        EXPECT_EQ(dpmm, c.pontosPorMm) << c.codigo;
        // Each computed resolution is fed to the preview, so the title divides the same 812 x 406
        // dots by it.
        EXPECT_EQ(mostrar(kEtiquetaLinha, dpmm).titulos, QStringList{c.titulo}) << c.codigo;
    }
    // A resolution of nothing is no division by zero.
    EXPECT_EQ(mostrar(kEtiquetaLinha, 0).titulos, QStringList{QStringLiteral("Etiqueta 1 de 1 (812.0 x 406.0 mm)")});
}

TEST_F(VisualizacaoEtiquetaTest, CommandsNotReproducedAreListedBelowTheLabels)
{
    // The second label is appended to the demo one, so the positions in the messages are byte
    // offsets into the whole text and are found with indexOf on it.
    const QByteArray zpl = kEtiquetaLinha + "^XA^PW400^LL200^FO10,10^QQ2^FS^FO50,50^XGR:NADA.GRF,1,1^FS^XZ";
    const Visto v = mostrar(zpl);
    EXPECT_EQ(v.figuras, 2);
    EXPECT_TRUE(v.figurasDesenhadas);
    // The command list is shown only when it has entries; with the demo label alone it stays
    // hidden.
    EXPECT_TRUE(v.listaVisivel);
    ASSERT_EQ(v.comandos.size(), 2);
    EXPECT_EQ(v.comandos[0], QStringLiteral("Etiqueta 2: ^QQ na posição %1: comando não reproduzido")
                                 .arg(zpl.indexOf("^QQ")));
    EXPECT_EQ(v.comandos[1], QStringLiteral("Etiqueta 2: ^XG na posição %1: gráfico R:NADA.GRF não carregado")
                                 .arg(zpl.indexOf("^XGR:NADA")));
}

TEST_F(VisualizacaoEtiquetaTest, ManyLabelsAreCountedBeyondThoseDrawn)
{
    QByteArray zpl;
    // Three labels more than the dialog draws; only kEtiquetasMostradas of them get a picture.
    for (int i = 0; i < DialogoVisualizacaoEtiqueta::kEtiquetasMostradas + 3; ++i)
        zpl += "^XA^PW100^LL50^FO0,0^GB10,10,1^FS^XZ";
    const Visto v = mostrar(zpl);
    EXPECT_EQ(v.figuras, DialogoVisualizacaoEtiqueta::kEtiquetasMostradas);
    // A text with no ^XA...^XZ block makes no label and lists no command.
    EXPECT_TRUE(mostrar("^FXnada").comandos.isEmpty());
    EXPECT_EQ(mostrar("^FXnada").figuras, 0);
}

// A plain TEST with no fixture: the translation check needs no database.
TEST(VisualizacaoEtiquetaTextos, SpanishAndEnglish)
{
    struct Idioma {
        const char *arquivo, *titulo, *fechar, *comandos, *linha;
    };
    const Idioma idiomas[] = {
        {":/i18n/labels_preview_es.qm", "Vista Previa de la Etiqueta", "&Cerrar",
         "Comandos no reproducidos (marcados en rojo en la etiqueta):",
         "Etiqueta 1: ^QQ en la posición 3: comando no reproducido"},
        {":/i18n/labels_preview_en.qm", "Label Preview", "&Close", "Commands not reproduced (marked in red on the label):",
         "Label 1: ^QQ at position 3: command not reproduced"},
    };
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.arquivo);
        QTranslator tradutor;
        // ASSERT ends the whole test, so a missing Spanish resource also skips the English check.
        ASSERT_TRUE(tradutor.load(QString::fromLatin1(i.arquivo)));
        QApplication::installTranslator(&tradutor);
        // volta is declared after tradutor, so it is destroyed first and removes the translator
        // before the QTranslator itself goes away; it also runs when an ASSERT below returns
        // early.
        auto volta = qScopeGuard([&] { QApplication::removeTranslator(&tradutor); });

        TRecordingModalSeam seam;
        seam.script << TRecordingModalSeam::run([&](QDialog *d) {
            auto *dlg = qobject_cast<DialogoVisualizacaoEtiqueta *>(d);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(i.titulo));
            EXPECT_EQ(dlg->B_Fechar->text(), QString::fromUtf8(i.fechar));
            EXPECT_EQ(dlg->lblComandos->text(), QString::fromUtf8(i.comandos));
            ASSERT_EQ(dlg->lstComandos->count(), 1);
            EXPECT_EQ(dlg->lstComandos->item(0)->text(), QString::fromUtf8(i.linha));
        });
        // ^QQ starts at byte 3 of "^XA^QQ^XZ", the position both expected lines name.
        orvex::labels::mostrarVisualizacaoEtiqueta(nullptr, "^XA^QQ^XZ", 8, {});
        EXPECT_EQ(seam.dialogs.size(), 1);
    }
}
