// The serial settings cache PORT.INI in the module's temporary folder.

#include "AmbientePortas.h"
#include "support/Simulador.h"

#include "devices/Rotinas.h"
#include "devices/TComPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

using PortIni = AmbientePortas;

// Each case stores and reloads under the same component name, so the ComPortLeitor section is
// overwritten every time. The last case (COM2, odd parity) is what the key checks further down
// read.
TEST_F(PortIni, ConfiguracaoDaPortaIdaEVolta)
{
    const QString arquivo = pasta() + QStringLiteral("/PORT.INI");
    struct Caso {
        const char *porta;
        int taxa;
        int bits;
        TStopBits parada;
        TParityBits paridade;
        TFlowControl fluxo;
    } const casos[] = {
        {"COM4", 19200, 7, sbTwoStopBits, prEven, fcHardware},
        {"COM1", 9600, 8, sbOneStopBit, prNone, fcNone},
        {"COM12", 250000, 5, sbOne5StopBits, prMark, fcSoftware},  // a custom rate
        {"/dev/ttyUSB0", 110, 6, sbOneStopBit, prSpace, fcNone},
        {"COM2", 2400, 8, sbOneStopBit, prOdd, fcNone},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.porta);
        // This object is built fresh each pass, so nothing carries over from the previous case.
        TComPort a(QStringLiteral("ComPortLeitor"));
        a.setPort(QLatin1String(c.porta));
        a.setBaudRate(c.taxa);
        a.setDataBits(c.bits);
        a.setStopBits(c.parada);
        a.setParity(c.paridade);
        a.setFlowControl(c.fluxo);
        a.StoreSettings(arquivo);

        // This second object only reads, so every value it reports must have come from the file.
        TComPort b(QStringLiteral("ComPortLeitor"));
        b.LoadSettings(arquivo);
        EXPECT_EQ(b.Port(), QLatin1String(c.porta));
        EXPECT_EQ(b.BaudRate(), c.taxa);
        EXPECT_EQ(b.DataBits(), c.bits);
        EXPECT_EQ(b.StopBits(), c.parada);
        EXPECT_EQ(b.Parity(), c.paridade);
        EXPECT_EQ(b.FlowControl(), c.fluxo);
    }

    // The keys as a plant's IT people read them, one section per component.
    TComPort balanca(QStringLiteral("ComPortBalanca"));
    balanca.setPort(QStringLiteral("COM1"));
    balanca.setBaudRate(4800);
    balanca.StoreSettings(arquivo);
    QSettings ini(arquivo, QSettings::IniFormat);
    // After both components are stored, the file holds exactly these two sections. Storing one
    // component leaves the other's section intact.
    EXPECT_EQ(ini.childGroups(), QStringList({QStringLiteral("ComPortBalanca"), QStringLiteral("ComPortLeitor")}));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/Port")).toString(), QStringLiteral("COM1"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/BaudRate")).toString(), QStringLiteral("4800"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/StopBits")).toString(), QStringLiteral("1"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/DataBits")).toString(), QStringLiteral("8"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/Parity")).toString(), QStringLiteral("None"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/FlowControl")).toString(), QStringLiteral("None"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Port")).toString(), QStringLiteral("COM2"));
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Parity")).toString(), QStringLiteral("Odd"));

    // A non-standard rate is stored as BaudRate "Custom", and the actual number goes under
    // CustomBaudRate.
    TComPort custom(QStringLiteral("ComPortCustom"));
    custom.setBaudRate(250000);
    custom.StoreSettings(arquivo);
    QSettings ini2(arquivo, QSettings::IniFormat);
    EXPECT_EQ(ini2.value(QStringLiteral("ComPortCustom/BaudRate")).toString(), QStringLiteral("Custom"));
    EXPECT_EQ(ini2.value(QStringLiteral("ComPortCustom/CustomBaudRate")).toString(), QStringLiteral("250000"));
}

// Opening with explicit settings and then closing writes PORT.INI into the temporary folder, which
// SetUp redirected through TMPDIR. A later open with default, unconfigured settings must reuse
// that cached port and framing.
TEST_F(PortIni, FecharGravaEAbrirSemParametrizacaoReusa)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("9.9")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM8"), sim.endereco());

    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = QStringLiteral("COM8");
    p.BitsSegundos = 4800;
    p.BitsDados = 7;
    p.BitsParada = 2;
    p.Paridade = ppPar;
    p.ControleFluxo = cfNenhum;
    {
        TComPort porta(QStringLiteral("ComPortBalanca"));
        ASSERT_TRUE(abrirPortaBalanca(&porta, p));
        fecharPorta(&porta);
        EXPECT_FALSE(porta.Connected());
    }
    // The folder path already ends in a separator, so the file name is appended without one.
    const QString arquivo = pastaTemporaria() + QStringLiteral("PORT.INI");
    ASSERT_TRUE(QFileInfo::exists(arquivo));

    TComPort outra(QStringLiteral("ComPortBalanca"));
    // The cached values come back as shown: BitsParada 2 as two stop bits and ppPar as prEven.
    ASSERT_TRUE(abrirPortaBalanca(&outra, TParametrizacaoPeriferico()));
    EXPECT_TRUE(outra.Connected());
    EXPECT_EQ(outra.Port(), QStringLiteral("COM8"));
    EXPECT_EQ(outra.BaudRate(), 4800);
    EXPECT_EQ(outra.DataBits(), 7);
    EXPECT_EQ(outra.StopBits(), sbTwoStopBits);
    EXPECT_EQ(outra.Parity(), prEven);
    EXPECT_TRUE(seam.messages.isEmpty());

    // A component with nothing cached has no port to open, and says nothing.
    TComPort nova(QStringLiteral("ComPortNova"));
    EXPECT_FALSE(abrirPortaBalanca(&nova, TParametrizacaoPeriferico()));
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(PortIni, GravarConfiguracaoEmPastaDadaOuNaTemporaria)
{
    TComPort porta(QStringLiteral("ComPortLeitor"));
    porta.setPort(QStringLiteral("COM6"));
    // With an explicit folder, the file is written there under the given name.
    gravarConfiguracaoPorta(&porta, pasta(), QStringLiteral("LEITOR.INI"));
    EXPECT_EQ(QSettings(pasta() + QStringLiteral("/LEITOR.INI"), QSettings::IniFormat)
                  .value(QStringLiteral("ComPortLeitor/Port")).toString(),
              QStringLiteral("COM6"));
    // A folder that is only spaces counts as blank, so the file goes to the temporary folder
    // instead.
    gravarConfiguracaoPorta(&porta, QStringLiteral("   "), QStringLiteral("PORT.INI"));
    EXPECT_TRUE(QFileInfo::exists(pastaTemporaria() + QStringLiteral("PORT.INI")));
    // A folder that cannot be written is not an error.
    gravarConfiguracaoPorta(&porta, QStringLiteral("/proc/sem-escrita"), QStringLiteral("PORT.INI"));
    QObject outro;
    // The target is a plain QObject rather than a port, so nothing is written and no file appears.
    gravarConfiguracaoPorta(&outro, pasta(), QStringLiteral("OUTRO.INI"));
    EXPECT_FALSE(QFileInfo::exists(pasta() + QStringLiteral("/OUTRO.INI")));
}

TEST_F(PortIni, PastaTemporariaECriadaComOsPais)
{
    // Neither folder level exists yet, so pastaTemporaria has to create them together with their
    // parents.
    const QString base = pasta() + QStringLiteral("/usuario/tmp");
    qputenv("TMPDIR", base.toLocal8Bit());
    const QString p = pastaTemporaria();
    // The result is the fixed subfolder under TMPDIR, in native separators and with a trailing
    // separator.
    EXPECT_EQ(p, QDir::toNativeSeparators(base + QStringLiteral("/QUORVANE/")));
    EXPECT_TRUE(p.endsWith(QDir::separator()));
    EXPECT_TRUE(QFileInfo(p).isDir());
    // A second call returns the same path.
    EXPECT_EQ(pastaTemporaria(), p);
    qputenv("TMPDIR", pasta().toLocal8Bit());
}

} // namespace
