// Ports that go through installed printers, on a workstation whose print
// server cannot be reached: the label fails with a readable cause.

#include "AmbienteImpressao.h"

#include "labels/EPortaImpressao.h"
#include "labels/PortaImpressao.h"
#include "labels/PortaImpressaoSaidas.h"

namespace {

// Empty subclass, so the TEST_F below runs under AmbienteImpressao's set-up and tear-down with its
// own suite name.
class PortaCups : public AmbienteImpressao {};

TEST_F(PortaCups, SemServidorDeImpressaoAEtiquetaFalhaNaAbertura)
{
    // Each of these three names must fail at the opening step with the same cause, and the
    // exception must carry the name as its port; reaching ADD_FAILURE means escrever returned
    // normally.
    for (const char *porta : {"PRN", "GENERIC", "TSPRN"}) {
        try {
            PortaImpressao::escrever(QString::fromLatin1(porta), QByteArray("^XA^XZ\r\n"));
            ADD_FAILURE() << porta << " reported printed";
        } catch (const EPortaImpressao &e) {
            EXPECT_EQ(e.porta(), QString::fromLatin1(porta));
            EXPECT_EQ(e.causa(), QStringLiteral("nenhuma impressora padrão está instalada")) << e.what();
            EXPECT_EQ(e.etapa(), EPortaImpressao::Etapa::Abertura);
        }
    }

    // A raw job to a named queue must also throw, and its cause must mention both the print server
    // and the socket name sem-cupsd.sock.
    try {
        PortaImpressao::escreverTrabalhoRaw(QStringLiteral("Zebra_Expedicao"), QStringLiteral("Zebra_Expedicao"),
                                            QByteArray("^XA^XZ\r\n"), kTempoLimiteMs);
        ADD_FAILURE() << "a raw job without a print server reported printed";
    } catch (const EPortaImpressao &e) {
        EXPECT_TRUE(e.causa().contains(QStringLiteral("servidor de impressão"))) << e.what();
        EXPECT_TRUE(e.causa().contains(QStringLiteral("sem-cupsd.sock"))) << e.what();
    }
}

} // namespace
