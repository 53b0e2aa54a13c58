// Where each port text leads, with the printers a workstation has installed.

#include "AmbienteImpressao.h"

#include "labels/PortaImpressao.h"

#include <QFile>

namespace {

using PortaImpressao::Tipo;

// Expected destination for one port text; portaTcp is 0 unless the type is Rede.
struct CasoDestino {
    const char *porta;
    Tipo tipo;
    const char *alvo;
    quint16 portaTcp;
};

class DestinoPorta : public AmbienteImpressao {};

TEST_F(DestinoPorta, CadaTextoLevaAoSeuDestino)
{
    // LPT2 is mapped, so "lpt2" uses this device; unmapped LPTn and COMn use /dev/lp(n-1) and
    // /dev/ttyS(n-1).
    mapear(QStringLiteral("LPT2"), QStringLiteral("/dev/usb/lp0"));
    const QStringList instaladas{QStringLiteral("Zebra_Expedicao"), QStringLiteral("Generic_Text_Only"),
                                 QStringLiteral("GENERIC2")};
    const QString padrao = QStringLiteral("Zebra_Expedicao");

    // "C:9100" is a drive path and "impressora:70000" a file, since 70000 exceeds a TCP port.
    // Bracketed IPv6 loses its brackets.
    const CasoDestino casos[] = {
        {"TSPRN", Tipo::PaginaPadrao, "Zebra_Expedicao", 0},
        {" tsprn ", Tipo::PaginaPadrao, "Zebra_Expedicao", 0},
        {"PRN", Tipo::TrabalhoRaw, "Zebra_Expedicao", 0},
        {"GENERIC", Tipo::TrabalhoRaw, "Generic_Text_Only", 0},      // the first whose name contains it
        {"192.168.10.20:9100", Tipo::Rede, "192.168.10.20", 9100},
        {"zebra-doca3.frigorifico.local:6101", Tipo::Rede, "zebra-doca3.frigorifico.local", 6101},
        {"[fe80::1]:9100", Tipo::Rede, "fe80::1", 9100},
        {"C:9100", Tipo::Arquivo, "C:9100", 0},                      // a drive, not a host
        {"C:\\ETIQUETAS\\CAIXA.TXT", Tipo::Arquivo, "C:\\ETIQUETAS\\CAIXA.TXT", 0},
        {"A::B", Tipo::Arquivo, "A::B", 0},
        {"impressora:70000", Tipo::Arquivo, "impressora:70000", 0},
        {"LPT1", Tipo::Dispositivo, "/dev/lp0", 0},
        {"LPT3", Tipo::Dispositivo, "/dev/lp2", 0},
        {"lpt2", Tipo::Dispositivo, "/dev/usb/lp0", 0},
        {"COM2", Tipo::Dispositivo, "/dev/ttyS1", 0},
        {"zebra_expedicao", Tipo::TrabalhoRaw, "Zebra_Expedicao", 0},  // printer names ignore case
        {"/var/spool/etiquetas/caixa.zpl", Tipo::Arquivo, "/var/spool/etiquetas/caixa.zpl", 0},
    };
    for (const CasoDestino &c : casos) {
        const auto d = PortaImpressao::destinoDe(QString::fromUtf8(c.porta), instaladas, padrao);
        EXPECT_EQ(d.tipo, c.tipo) << c.porta;
        EXPECT_EQ(d.alvo, QString::fromUtf8(c.alvo)) << c.porta;
        EXPECT_EQ(d.portaTcp, c.portaTcp) << c.porta;
    }
}

TEST_F(DestinoPorta, PrnMapeadoEhDispositivoEGenericSemImpressoraVaiAPadrao)
{
    // A mapped PRN goes straight to its device instead of a raw job.
    mapear(QStringLiteral("PRN"), QStringLiteral("/dev/usb/lp1"));
    auto d = PortaImpressao::destinoDe(QStringLiteral("PRN"), {}, QStringLiteral("Laser"));
    EXPECT_EQ(d.tipo, Tipo::Dispositivo);
    EXPECT_EQ(d.alvo, QStringLiteral("/dev/usb/lp1"));

    // No installed name contains GENERIC, so the default printer takes it.
    d = PortaImpressao::destinoDe(QStringLiteral("GENERIC"), {QStringLiteral("Laser")}, QStringLiteral("Laser"));
    EXPECT_EQ(d.tipo, Tipo::TrabalhoRaw);
    EXPECT_EQ(d.alvo, QStringLiteral("Laser"));
}

TEST_F(DestinoPorta, TempoLimiteDoAmbienteDoArquivoOuPadrao)
{
    EXPECT_EQ(PortaImpressao::tempoLimiteMs(), kTempoLimiteMs);

    // With neither the variable nor a file key, the default is 10000 ms.
    definir("ORVEX_PRINTER_TIMEOUT_MS", QByteArray());
    EXPECT_EQ(PortaImpressao::tempoLimiteMs(), 10000);

    QFile config(qEnvironmentVariable("ORVEX_CONFIG"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Impressoras]\nTempoLimiteMs=2500\n");
    config.close();
    // The file's key applies when the variable is unset.
    EXPECT_EQ(PortaImpressao::tempoLimiteMs(), 2500);
}

} // namespace
