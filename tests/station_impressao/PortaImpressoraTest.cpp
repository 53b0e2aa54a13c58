// The station's printer port: its dialog, the port kept from one opening of
// the station to the next, and the preview of the last labels.
#include "ImpressaoEstacao.h"

#include "labels/TF_PesagemQuarteioImpressora.h"
#include "labels/TF_QuarteioImpressora.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QSettings>

namespace {

// Lists a combo box's items in order, for comparison with kPortas.
QStringList itens(const QComboBox *caixa)
{
    QStringList l;
    for (int i = 0; i < caixa->count(); ++i)
        l << caixa->itemText(i);
    return l;
}

// The eight port names, in order, that both dialogs are expected to offer.
const QStringList kPortas{QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                          QStringLiteral("LPT3"), QStringLiteral("COM1"),  QStringLiteral("COM2"), QStringLiteral("COM3")};

} // namespace

TEST_F(ImpressaoEstacao, PortDialogsOfferTheUsualPortsAndTakeAnyText)
{
    TF_PesagemQuarteioImpressora estacao;
    EXPECT_EQ(estacao.objectName(), QStringLiteral("F_PesagemQuarteioImpressora"));
    EXPECT_EQ(estacao.windowTitle(), QStringLiteral("Impressora"));
    EXPECT_EQ(estacao.GroupBox1->title(), QStringLiteral("Porta Impressora"));
    EXPECT_EQ(itens(estacao.ComboBox1), kPortas);
    EXPECT_TRUE(estacao.ComboBox1->isEditable());
    // The station dialog starts on PRN because no PORT.INI exists yet in the test's configuration
    // folder.
    EXPECT_EQ(estacao.ComboBox1->currentText(), QStringLiteral("PRN"));   // no PORT.INI yet

    TF_QuarteioImpressora retorno;
    EXPECT_EQ(retorno.windowTitle(), QStringLiteral("Impressora"));
    EXPECT_EQ(retorno.gbPortaImpressora->title(), QStringLiteral("Porta Impressora"));
    EXPECT_EQ(itens(retorno.cmbPortaImpressora), kPortas);
    EXPECT_TRUE(retorno.cmbPortaImpressora->isEditable());
    // The return dialog starts with its own object name as its text.
    EXPECT_EQ(retorno.cmbPortaImpressora->currentText(), QStringLiteral("cmbPortaImpressora"));
    retorno.cmbPortaImpressora->setEditText(QStringLiteral(" LPT2 "));
    // porta() trims the typed text, so " LPT2 " becomes "LPT2".
    EXPECT_EQ(retorno.porta(), QStringLiteral("LPT2"));
}

TEST_F(ImpressaoEstacao, PortDialogKeepsItsPortInPortIni)
{
    // A path with a space in a folder name shows the port is kept as free text.
    const QString porta = QStringLiteral("/var/spool/zebra 2/etiqueta.prn");
    {
        TF_PesagemQuarteioImpressora d;
        d.ComboBox1->setEditText(porta);
        // The dialog is shown, closed and events processed inside a scope, so the port is in
        // PORT.INI when the file is read below.
        d.show();
        d.close();
        QCoreApplication::processEvents();
    }
    // The INI form: section named after the dialog, key PORT.
    QSettings ini(caminho(QStringLiteral("PORT.INI")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("F_PesagemQuarteioImpressora/PORT")).toString(), porta);
    TF_PesagemQuarteioImpressora outra;
    // A new dialog reads the saved port back, both as its text and through porta().
    EXPECT_EQ(outra.ComboBox1->currentText(), porta);
    EXPECT_EQ(outra.porta(), porta);
}

// The port must survive closing the station within one fixture and also opening a new fixture.
TEST_F(ImpressaoEstacao, StationPortCarriesOverAClose)
{
    const QString porta = QStringLiteral("127.0.0.1:9100");
    {
        StationFixture s;
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->portaImpressora(), QStringLiteral("PRN"));
        // "&Impressora" shows the station's dialog, modally.
        s.clica(QStringLiteral("b_Impressora"));
        ASSERT_FALSE(s.seam.dialogs.isEmpty());
        EXPECT_EQ(s.seam.dialogs.last().objectName, QStringLiteral("F_PesagemQuarteioImpressora"));
        // The port is set with a trailing space, and portaImpressora returns it trimmed.
        definirPorta(e, porta + QStringLiteral(" "));
        EXPECT_EQ(e->portaImpressora(), porta);
        s.fechar();
        QSettings ini(caminho(QStringLiteral("PORTIMPRESSORA.INI")), QSettings::IniFormat);
        // The stored value is compared trimmed, so only the address itself is checked.
        EXPECT_EQ(ini.value(QStringLiteral("F_PesagemDesossaDetalhe/PORTIMPRESSORA")).toString().trimmed(), porta);
        // Opened again in the same session of the host.
        e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->portaImpressora(), porta);
    }
    // And in the next one.
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->portaImpressora(), porta);
}

TEST_F(ImpressaoEstacao, PreviewShowsTheLastLabelsAtThePrintersResolution)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    s.seam.messages.clear();
    // Nothing printed since the station opened: the operator is told so.
    s.clica(QStringLiteral("btnVisualizarEtiqueta"));
    ASSERT_EQ(s.seam.messages.size(), 1);
    EXPECT_EQ(s.seam.messages[0].text, QStringLiteral("Nenhuma etiqueta foi impressa nesta estação desde que foi aberta."));

    struct Caso {
        const char *codigo;
        int pontosPorMm;
    };
    // Resolution codes 1, 2 and 3 give 8, 12 and 24 dots per millimetre, and a null code falls
    // back to 8.
    for (const Caso &c : {Caso{"1", 8}, Caso{"2", 12}, Caso{"3", 24}, Caso{nullptr, 8}}) {
        SCOPED_TRACE(c.codigo ? c.codigo : "null");
        // The code is written quoted, or as SQL null when the case has none. Each case reads the
        // value afresh from the same opened station.
        s.hostExec(QStringLiteral("update orvex_pcp.parametro_balanca set resolucao_impressora_zebra = %1"
                                  " where estacao = 'ESTACAO-DEMO'")
                       .arg(c.codigo ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.codigo)) : QStringLiteral("null")));
        EXPECT_EQ(e->pontosPorMmImpressora(), c.pontosPorMm);
    }
}
