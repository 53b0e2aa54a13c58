// The ports around the reversal dialog and the return screen: the reader's
// codes go to whoever holds the port, and the station gets its scale and
// reader back afterwards.
#include "EstornoEstacao.h"

#include "devices/Rotinas.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "station/TelaRetornoMateriaPrima.h"

#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <stdexcept>

namespace {

using EstornoPortas = EstornoEstacao;

// A 17-byte scale frame opening with STX (0x02) and closing with CR; the length is given
// explicitly.
const QByteArray kQuadro12340 = QByteArray("\x02Q0 012340000000\r", 17);

// While the reversal dialog is open, it holds the reader port: codes reach the dialog, none reach
// the station, and the station reconnects afterwards.
TEST_F(EstornoPortas, codigoDoLeitorVaiAoDialogoENaoAEstacao)
{
    iniciarLeitor();
    ASSERT_TRUE(abrir());
    ASSERT_TRUE(e->ComPortLeitor->Connected());
    // Counts packets that reach the station; it must stay at zero while the dialog is open.
    QSignalSpy daEstacao(e->DataPacketLeitor, &TComDataPacket::Packet);
    QString lido, liquido;
    bool estacaoComPorta = true, dialogoComPorta = false;
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        // Captured inside the dialog: the station's reader is disconnected and the dialog's
        // ComPort3 is connected.
        estacaoComPorta = e->ComPortLeitor->Connected();
        dialogoComPorta = d->ComPort3->Connected();
        EXPECT_EQ(d->ComDataPacket1->StopString(), QStringLiteral("\r\n"));
        EXPECT_TRUE(d->chkLeitor->isChecked());
        EXPECT_TRUE(d->SpeedButton3->isVisibleTo(d));
        QSignalSpy pacotes(d->ComDataPacket1, &TComDataPacket::Packet);
        // The simulator answers "sent " followed by the code it sent.
        EXPECT_EQ(leitor->comando(QStringLiteral("00000120")), QStringLiteral("sent 00000120"));
        // Waits up to 5000 ms, processing events, for the code to arrive.
        EXPECT_TRUE(aguardar([&] { return pacotes.count() > 0; }));
        lido = d->DadosEntrada;
        liquido = d->lblPesoLiquido->text();
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_FALSE(estacaoComPorta);
    EXPECT_TRUE(dialogoComPorta);
    EXPECT_EQ(lido, QStringLiteral("00000120"));
    EXPECT_EQ(liquido, QStringLiteral("20.150"));
    EXPECT_EQ(daEstacao.count(), 0);
    EXPECT_EQ(pesagens(QStringLiteral("24,25")), 2);   // cancelled
    // Cancel keeps the dialog's port settings, as OK does.
    QSettings portas(QDir(pastaTemporaria()).filePath(QStringLiteral("PORT.INI")), QSettings::IniFormat);
    EXPECT_TRUE(portas.childGroups().contains(QStringLiteral("ComPort3")));

    // The station reads again.
    ASSERT_TRUE(e->ComPortLeitor->Connected());
    EXPECT_EQ(leitor->comando(QStringLiteral("00000101")), QStringLiteral("sent 00000101"));
    EXPECT_TRUE(aguardar([&] { return daEstacao.count() > 0; }));
}

// The return screen: shown with every port of the station let go, the
// station's scale and reader back after it, also when it raised.
class EntregaAoRetorno : public EstornoEstacao, public ::testing::WithParamInterface<bool> {
protected:
    // The original factory is put back before the base teardown, so later tests create the real
    // return screen.
    void TearDown() override
    {
        criaTelaRetornoMateriaPrima() = m_fabrica;
        EstornoEstacao::TearDown();
    }
    // The factory in place when the fixture is constructed, saved for TearDown.
    std::function<QDialog *(QWidget *)> m_fabrica = criaTelaRetornoMateriaPrima();
};

TEST_P(EntregaAoRetorno, portasLivresDuranteEReabertasDepois)
{
    const bool levanta = GetParam();
    iniciarLeitor();
    ASSERT_TRUE(abrir());
    ASSERT_TRUE(e->btnRetornarMateriaPrima->isEnabled());
    ASSERT_TRUE(e->ComPortLeitor->Connected());
    ASSERT_TRUE(e->ComPortBalanca && e->ComPortBalanca->Connected());
    ASSERT_EQ(e->ComDataPacketBalanca->ComPort(), e->ComPortBalanca);

    bool mostrada = false, leitorLivre = false, balancaLivre = false, pacoteSolto = false, socketFechado = false;
    QString titulo;
    // Stands in for the return screen: it records the station's state while the screen is up, then
    // either returns Accepted or throws, as the parameter says.
    s->seam.onDialog = [&](QDialog *tela) {
        mostrada = true;
        titulo = tela->windowTitle();
        // Free means disconnected from the station while the serial port name still exists.
        leitorLivre = !e->ComPortLeitor->Connected() && portaSerialExiste(QStringLiteral("COM2"));
        balancaLivre = !e->ComPortBalanca->Connected() && portaSerialExiste(QStringLiteral("COM1"));
        // The scale packet must be detached from its port and the scale's client socket inactive.
        pacoteSolto = e->ComDataPacketBalanca->ComPort() == nullptr;
        socketFechado = !e->ssClientBalanca->Active();
        if (levanta)
            throw std::runtime_error("retorno falhou");
        return int(QDialog::Accepted);
    };
    e->btnRetornarMateriaPrima->click();
    QCoreApplication::processEvents();
    // Cleared so later dialogs are not caught by this hook.
    s->seam.onDialog = nullptr;

    EXPECT_TRUE(mostrada);
    EXPECT_EQ(titulo, QStringLiteral("Pesagem Retorno de Matéria-Prima"));
    EXPECT_TRUE(leitorLivre);
    EXPECT_TRUE(balancaLivre);
    EXPECT_TRUE(pacoteSolto);
    EXPECT_TRUE(socketFechado);
    bool erro = false;
    for (const auto &m : s->seam.messages)
        erro = erro || m.kind == TModalShown::ErrorDialog;
    // An error dialog appears exactly when the screen throws.
    EXPECT_EQ(erro, levanta);

    // Back: the reader and the scale, whose frames reach the station again.
    EXPECT_TRUE(e->ComPortLeitor->Connected());
    ASSERT_TRUE(e->ComPortBalanca->Connected());
    EXPECT_EQ(e->ComDataPacketBalanca->ComPort(), e->ComPortBalanca);
    QSignalSpy quadros(e->ComDataPacketBalanca, &TComDataPacket::Packet);
    // A scale frame sent after the screen must reach the reconnected packet, within the wait's
    // limit.
    balanca->enviar(kQuadro12340);
    EXPECT_TRUE(aguardar([&] { return quadros.count() > 0; }));
}

// Names the cases "levanta" when the screen throws and "fecha" when it returns.
INSTANTIATE_TEST_SUITE_P(Casos, EntregaAoRetorno, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "levanta" : "fecha"; });

} // namespace
