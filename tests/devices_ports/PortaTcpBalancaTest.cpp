// A network scale: the simulator as a TCP server on the loopback address.

#include "AmbientePortas.h"
#include "support/Simulador.h"

#include "devices/Rotinas.h"
#include "devices/TClientSocket.h"
#include "devices/TComDataPacket.h"
#include "devices/U_RotinaBalanca.h"

#include <QTcpServer>

namespace {

// Network scale settings: communication type "I", the IP address and port, and the same frame
// positions as the serial scale, with no serial or delimiter fields.
TParametrizacaoPeriferico balancaTcp(int porta, const QString &ip = QStringLiteral("127.0.0.1"))
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = ip;
    p.balancaIpPorta = porta;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

// A loopback port with nobody listening.
int portaLivre()
{
    // Listening on port 0 lets the system pick a free port, and s closes when it is destroyed on
    // return, so nothing listens on the returned port.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

using PortaTcpBalanca = AmbientePortas;

TEST_F(PortaTcpBalanca, BalancaTcpEntregaQuadrosAoDecodificador)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--tcp"), QStringLiteral("0"),
                                                  QStringLiteral("--format"), QStringLiteral("status"),
                                                  QStringLiteral("--weight"), QStringLiteral("7.5"),
                                                  QStringLiteral("--rate"), QStringLiteral("20")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    const TParametrizacaoPeriferico p = balancaTcp(sim.portaTcp());

    TClientSocket socket(QStringLiteral("ssClientBalanca"));
    // TCP text arrives in chunks of any size: the splitter makes frames of it.
    TComDataPacket pacote;
    pacote.setStartString(QStringLiteral("\x02"));
    pacote.setStopString(QStringLiteral("\x03"));
    pacote.setIncludeStrings(true);
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(2);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(3);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    // The splitter has no port here, so each chunk of text the socket reads is passed to receber
    // by hand, and the splitter builds whole frames from it.
    QObject::connect(&socket, &TClientSocket::OnRead, &socket, [&] { pacote.receber(socket.ReceiveText()); });
    QObject::connect(&pacote, &TComDataPacket::Packet, &pacote, [&](const QString &s) { b.processarString(s); });

    EXPECT_FALSE(abrirPortaBalanca(&socket, p));  // a socket answers through verificarConexaoBalanca
    // For a socket, verificarConexaoBalanca is the call that reports success, and it raises no
    // warning.
    EXPECT_TRUE(verificarConexaoBalanca(&socket));
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_TRUE(socket.Active());
    // Mantissa 75 with exponent -1 is 7.5, the simulator's starting weight.
    EXPECT_TRUE(aguardar([&] { return b.PesoEstavel() && b.Peso() == PesoDecimal::deMantissa(75, -1); }));
    EXPECT_EQ(sim.comando(QStringLiteral("moving 11")), QStringLiteral("ok"));
    EXPECT_TRUE(aguardar([&] { return !b.PesoEstavel() && !b.Peso().isZero(); }));
    // The script first removes the load and then empties the scale, so the test ends on a stable
    // zero.
    EXPECT_EQ(sim.comando(QStringLiteral("script removed@0.3,empty")), QStringLiteral("ok"));
    EXPECT_TRUE(aguardar([&] { return b.PesoEstavel() && b.Peso().isZero(); }));

    fecharPorta(&socket);
    EXPECT_FALSE(socket.Active());
}

TEST_F(PortaTcpBalanca, ProtocoloPorPedidoNaRede)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--tcp"), QStringLiteral("0"),
                                                  QStringLiteral("--format"), QStringLiteral("bracket"),
                                                  QStringLiteral("--weight"), QStringLiteral("2.75"),
                                                  QStringLiteral("--request"), QStringLiteral("80")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    TClientSocket socket;
    // The return value is ignored because a socket reports its connection through
    // verificarConexaoBalanca.
    abrirPortaBalanca(&socket, balancaTcp(sim.portaTcp()));
    ASSERT_TRUE(verificarConexaoBalanca(&socket));
    QString recebido;
    QObject::connect(&socket, &TClientSocket::OnRead, &socket, [&] { recebido += socket.ReceiveText(); });
    // In request mode nothing may arrive within 300 ms until a request is sent.
    EXPECT_FALSE(aguardar([&] { return !recebido.isEmpty(); }, 300));
    socket.SendText(QStringLiteral("P"));
    // Text from every read is appended, and the total must equal exactly one bracket frame with CR
    // LF, so one request gives exactly one frame.
    ASSERT_TRUE(aguardar([&] { return recebido == QStringLiteral("[2.750]\r\n"); }));
}

TEST_F(PortaTcpBalanca, ConexaoRecusadaAvisa)
{
    const int porta = portaLivre();
    TClientSocket socket;
    EXPECT_FALSE(abrirPortaBalanca(&socket, balancaTcp(porta)));
    EXPECT_FALSE(verificarConexaoBalanca(&socket));
    EXPECT_FALSE(socket.Active());
    // Both calls fail but only one warning is recorded, and its text names the address as ip:port.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].title, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(seam.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seam.messages[0].text, textoPortaIndisponivel(QStringLiteral("127.0.0.1:%1").arg(porta)));
}

TEST_F(PortaTcpBalanca, SemEnderecoNaoAbreEAvisaComOErro)
{
    TClientSocket socket;
    EXPECT_FALSE(abrirPortaBalanca(&socket, balancaTcp(4001, QString())));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].title, QStringLiteral(".:: Advertência ::."));
    // With an empty IP the text starts with ":4001" and a CR, and the size check below requires
    // more text after it.
    EXPECT_TRUE(seam.messages[0].text.startsWith(
        QStringLiteral("Não foi possível abrir a porta de comunicação \":4001\r")))
        << seam.messages[0].text.toStdString();
    EXPECT_GT(seam.messages[0].text.size(), QStringLiteral("Não foi possível abrir a porta de comunicação \":4001\r").size());
    EXPECT_FALSE(socket.Active());
}

} // namespace
