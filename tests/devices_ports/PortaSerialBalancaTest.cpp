// The scale and reader on serial lines: simulators on real pseudo-terminals,
// opened through the port routines, frames through the packet splitter into
// the frame decoder.

#include "AmbientePortas.h"
#include "support/Simulador.h"

#include "devices/Rotinas.h"
#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "devices/U_RotinaBalanca.h"

#include <QSignalSpy>

namespace {

// Settings of a generic scale on COM5: STX, status character, six digits
// with three implied decimals, ETX.
TParametrizacaoPeriferico balancaSerial(const QString &porta = QStringLiteral("COM5"))
{
    // With these numbers, in the frame STX E 012345 ETX the start character is position 1, so
    // position 2 holds the status E and positions 3 to 8 hold 012345, which with three decimals
    // reads 12.345, as the first test checks.
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = porta;
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.Paridade = ppNenhum;
    p.ControleFluxo = cfNenhum;
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.QuantidadeVerificacaoPeso = 0;
    return p;
}

// What a weighing screen sets on its decoder from the settings.
void configurar(TBalanca &b, const TParametrizacaoPeriferico &p)
{
    // Each setting is cast to short for the decoder's setters; the Prt1 protocol is turned on only
    // when protocoloBalancaPrix is exactly 1, which only the request test sets.
    b.setPosicaoCaracterEstabilizacao(short(p.PosicoesInicioEstab));
    b.setCaracterPesoEstavel(p.CaracterEstab);
    b.setPosicaoInicioPeso(short(p.PosicoesInicioPeso));
    b.setTamanhoPeso(short(p.TamanhoString));
    b.setCasasDecimaisPeso(short(p.NumeroDecimais));
    b.setUtilizaEstabilizacaoBalanca(short(p.UtilizaEstabilizacaoBalanca));
    b.setQuantidadeVerificacoesPeso(short(p.QuantidadeVerificacaoPeso));
    b.setUtilizaProtocoloPrt1(p.protocoloBalancaPrix == 1);
}

// Turns a character code into a one-character delimiter, except 0, which gives an empty string so
// the splitter has no delimiter on that side; the sequence case uses this for frames with only an
// end character.
QString caracter(int codigo)
{
    return codigo == 0 ? QString() : QString(QChar(codigo));
}

// Weights are compared as exact decimals: kg(12345) is mantissa 12345 with exponent -3, that is
// 12.345, so tests give weights in thousandths.
PesoDecimal kg(std::int64_t milesimos)
{
    return PesoDecimal::deMantissa(milesimos, -3);
}

class PortaSerialBalanca : public AmbientePortas {
protected:
    // A scale's port with its splitter feeding a decoder.
    void ligar(const TParametrizacaoPeriferico &p)
    {
        // The splitter reads this port and keeps the delimiters in each packet, with start and end
        // taken from the settings' character codes; each packet is first recorded in pacotes and
        // then decoded, so a test can check both the raw frame and the decoded weight. Because
        // pacote is the connect context, the lambda goes away with the splitter.
        pacote.setComPort(&porta);
        pacote.setIncludeStrings(true);
        pacote.setStartString(caracter(p.CaracterInicio));
        pacote.setStopString(caracter(p.CaracterFim));
        configurar(decodificador, p);
        QObject::connect(&pacote, &TComDataPacket::Packet, &pacote, [this](const QString &str) {
            pacotes.append(str);
            decodificador.processarString(str);
        });
    }
    // Polls until the decoder shows both the exact weight and the wanted stability, so a matching
    // weight that is still moving does not pass.
    bool aguardarPeso(const PesoDecimal &peso, bool estavel)
    {
        return aguardar([&] { return decodificador.Peso() == peso && decodificador.PesoEstavel() == estavel; });
    }

    // Members are destroyed in reverse order, so the splitter, which holds a pointer to this port,
    // is destroyed before the port.
    TComPort porta{QStringLiteral("ComPortBalanca")};
    TComDataPacket pacote{QStringLiteral("ComDataPacketBalanca")};
    TBalanca decodificador;
    QStringList pacotes;
};

TEST_F(PortaSerialBalanca, BalancaSerialEntregaQuadrosAoDecodificador)
{
    // The simulator sends status-format frames of 12.345, and COM5 is mapped to its
    // pseudo-terminal so the port routines open it by its COM name.
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QStringLiteral("status"),
                                                  QStringLiteral("--weight"), QStringLiteral("12.345"),
                                                  QStringLiteral("--rate"), QStringLiteral("20")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM5"), sim.endereco());
    const TParametrizacaoPeriferico p = balancaSerial();
    ligar(p);

    ASSERT_TRUE(abrirPortaBalanca(&porta, p));
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(porta.Port(), QStringLiteral("COM5"));

    ASSERT_TRUE(aguardarPeso(kg(12345), true));
    // STX and ETX are still in the recorded frame because setIncludeStrings(true) was set in
    // ligar.
    EXPECT_EQ(pacotes.last(), QStringLiteral("\x02" "E012345\x03"));

    EXPECT_EQ(sim.comando(QStringLiteral("moving 20")), QStringLiteral("ok"));
    // Waiting for a moving frame first makes sure the stable 20.500 that follows comes from the
    // new weight and not from frames already queued.
    ASSERT_TRUE(aguardar([&] { return !decodificador.PesoEstavel(); }));
    EXPECT_EQ(sim.comando(QStringLiteral("weight 20.5")), QStringLiteral("ok"));
    ASSERT_TRUE(aguardarPeso(kg(20500), true));
    EXPECT_EQ(sim.comando(QStringLiteral("empty")), QStringLiteral("ok"));
    ASSERT_TRUE(aguardarPeso(kg(0), true));

    fecharPorta(&porta);
    EXPECT_FALSE(porta.Connected());
}

// Each generic frame form read by the decoder configured for it.
TEST_F(PortaSerialBalanca, FormasGenericasDeQuadro)
{
    // Each case pairs a simulator format with the splitter's delimiter codes, optional decoder
    // settings that the parametrization does not carry, and the settings for configurar and the
    // port.
    struct Caso {
        const char *formato;
        int inicio, fim;
        std::function<void(TBalanca &)> ajustar;
        TParametrizacaoPeriferico p;
    };
    // Repeat form: the status-character check is off, three weight checks are asked for, and the
    // weight starts at position 2, right after the start character.
    TParametrizacaoPeriferico repeticao = balancaSerial();
    repeticao.UtilizaEstabilizacaoBalanca = 0;
    repeticao.QuantidadeVerificacaoPeso = 3;
    repeticao.PosicoesInicioPeso = 2;
    TParametrizacaoPeriferico sequencia = balancaSerial();
    // A start code of 0 becomes an empty start string through caracter, so frames are split only
    // on the end code 10.
    sequencia.CaracterInicio = 0;
    sequencia.CaracterFim = 10;
    TParametrizacaoPeriferico colchetes = balancaSerial();
    colchetes.CaracterInicio = '[';
    colchetes.CaracterFim = ']';

    const Caso casos[] = {
        {"status", 2, 3, nullptr, balancaSerial()},
        {"repeat", 2, 3, nullptr, repeticao},
        {"sequence", 0, 10,
         [](TBalanca &b) {
             b.setFormaEnvioPeso(1);
             b.setPosicaoInicioIndicadorPesagem(1);
         },
         sequencia},
        {"bracket", '[', ']', [](TBalanca &b) { b.setProtocoloCapturaPeso(2); }, colchetes},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.formato);
        // The script sends a moving 8.2 before a stable 8.25, so a case passes only when the
        // decoder ends at 8.250 and stable, not on the earlier moving weight.
        Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QLatin1String(caso.formato),
                                                      QStringLiteral("--script"), QStringLiteral("moving=8.2@0.5,stable=8.25"),
                                                      QStringLiteral("--rate"), QStringLiteral("25")});
        ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
        mapear(QStringLiteral("COM5"), sim.endereco());
        // A new port, splitter and decoder are made for each case so nothing carries over; the
        // fixture's members are not used here.
        TComPort portaCaso(QStringLiteral("ComPortBalanca"));
        TComDataPacket pacoteCaso;
        pacoteCaso.setComPort(&portaCaso);
        pacoteCaso.setIncludeStrings(true);
        pacoteCaso.setStartString(caracter(caso.inicio));
        pacoteCaso.setStopString(caracter(caso.fim));
        TBalanca b;
        configurar(b, caso.p);
        // ajustar runs after configurar, so its settings are added on top of the ones from the
        // parametrization.
        if (caso.ajustar)
            caso.ajustar(b);
        QObject::connect(&pacoteCaso, &TComDataPacket::Packet, &pacoteCaso,
                         [&b](const QString &str) { b.processarString(str); });
        ASSERT_TRUE(abrirPortaBalanca(&portaCaso, caso.p));
        // On failure the message shows the weight the decoder last held.
        EXPECT_TRUE(aguardar([&] { return b.Peso() == kg(8250) && b.PesoEstavel(); }))
            << b.Peso().toString().toStdString();
        fecharPorta(&portaCaso);
    }
}

// The makes' own frames, at the positions the station's fixed reading takes
// them from.
TEST_F(PortaSerialBalanca, QuadrosDasMarcas)
{
    // Frames are checked raw, with no decoder: estavel is the whole frame at 12.345, and movendo
    // only the prefix, since the weight digits change while moving.
    struct Caso {
        const char *formato;
        int inicio, fim;
        const char *estavel;
        const char *movendo;
    } const casos[] = {
        {"toledo", 2, 13, "\x02" "00" "0" "012345000000\r", "\x02" "08" "0"},
        {"lider", 2, 3, "\x02" "012345E\x03", "\x02"},
        {"digitron", 2, 13, "\x02" "E 012345\r", "\x02" "I "},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.formato);
        Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QLatin1String(caso.formato),
                                                      QStringLiteral("--weight"), QStringLiteral("12.345"),
                                                      QStringLiteral("--rate"), QStringLiteral("25")});
        ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
        mapear(QStringLiteral("COM6"), sim.endereco());
        TComPort portaCaso(QStringLiteral("ComPortBalanca"));
        TComDataPacket pacoteCaso;
        pacoteCaso.setComPort(&portaCaso);
        pacoteCaso.setIncludeStrings(true);
        pacoteCaso.setStartString(caracter(caso.inicio));
        pacoteCaso.setStopString(caracter(caso.fim));
        QStringList recebidos;
        QObject::connect(&pacoteCaso, &TComDataPacket::Packet, &pacoteCaso,
                         [&](const QString &str) { recebidos.append(str); });
        // The port settings come from balancaSerial on COM6, but the splitter's delimiters were
        // set from the case, so each format is split by its own start and end codes.
        ASSERT_TRUE(abrirPortaBalanca(&portaCaso, balancaSerial(QStringLiteral("COM6"))));
        ASSERT_TRUE(aguardar([&] { return !recebidos.isEmpty(); }));
        EXPECT_EQ(recebidos.last(), QLatin1String(caso.estavel));

        EXPECT_EQ(sim.comando(QStringLiteral("moving 30")), QStringLiteral("ok"));
        // Frames received before the moving command are dropped; of the two or more new frames,
        // the last must begin with the moving prefix and differ from the one before it, which
        // shows the weight changing between frames.
        recebidos.clear();
        ASSERT_TRUE(aguardar([&] { return recebidos.size() >= 2; }));
        EXPECT_TRUE(recebidos.last().startsWith(QLatin1String(caso.movendo))) << recebidos.last().toStdString();
        EXPECT_NE(recebidos.last(), recebidos.at(recebidos.size() - 2));
        fecharPorta(&portaCaso);
    }
}

TEST_F(PortaSerialBalanca, ProtocoloPorPedidoRespondeUmQuadroPorCaracter)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QStringLiteral("status"),
                                                  QStringLiteral("--weight"), QStringLiteral("3.2"),
                                                  QStringLiteral("--request"), QStringLiteral("5")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM5"), sim.endereco());
    TParametrizacaoPeriferico p = balancaSerial();
    // protocoloBalancaPrix 1 makes configurar turn on Prt1, and ComandoLeituraPrix 5 is the
    // character written to ask for a reading.
    p.protocoloBalancaPrix = 1;
    p.ComandoLeituraPrix = 5;
    p.UtilizaEstabilizacaoBalanca = 2;
    ligar(p);
    ASSERT_TRUE(abrirPortaBalanca(&porta, p));

    // With no request sent, no frame may arrive within 400 ms; aguardar returning false here means
    // it timed out.
    EXPECT_FALSE(aguardar([&] { return !pacotes.isEmpty(); }, 400));
    porta.WriteStr(QString(QChar(p.ComandoLeituraPrix)));
    ASSERT_TRUE(aguardarPeso(kg(3200), true));
    // Two request characters give two more frames, three in all, and none beyond that within 300
    // ms: exactly one frame per character.
    porta.WriteStr(QString(2, QChar(p.ComandoLeituraPrix)));
    ASSERT_TRUE(aguardar([&] { return pacotes.size() == 3; }));
    EXPECT_FALSE(aguardar([&] { return pacotes.size() > 3; }, 300));
}

TEST_F(PortaSerialBalanca, NulosDescartadosNaChegada)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--frame"), QStringLiteral("\\x02{S}\\x00{W6}\\x00\\x03"),
                                                  QStringLiteral("--weight"), QStringLiteral("1.5")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM5"), sim.endereco());
    const TParametrizacaoPeriferico p = balancaSerial();
    ligar(p);
    ASSERT_TRUE(abrirPortaBalanca(&porta, p));
    ASSERT_TRUE(aguardar([&] { return !pacotes.isEmpty(); }));
    // The length 11 is given explicitly because the literal holds NULs: STX, E, NUL, six digits,
    // NUL and ETX make 1+1+1+6+1+1 = 11.
    EXPECT_EQ(pacotes.last(), QString::fromLatin1("\x02" "E\0" "001500\0\x03", 11));

    // Only frames read after this switch lose their NULs, so the list is cleared and the last of
    // at least two frames is checked. That frame is read wholly after the switch, while the first
    // may have been partly buffered before it. Before the switch, position 3 holds a NUL rather
    // than the first digit, so the weight is checked only now.
    porta.setDiscardNull(true);
    pacotes.clear();
    ASSERT_TRUE(aguardar([&] { return pacotes.size() >= 2; }));
    EXPECT_EQ(pacotes.last(), QStringLiteral("\x02" "E001500\x03"));
    EXPECT_EQ(decodificador.Peso(), kg(1500));
}

TEST_F(PortaSerialBalanca, PortaInexistenteAvisaEFicaFechada)
{
    // COM9 is mapped to a path in the test folder that does not exist.
    mapear(QStringLiteral("COM9"), pasta() + QStringLiteral("/nao-existe"));
    const TParametrizacaoPeriferico p = balancaSerial(QStringLiteral("COM9"));
    EXPECT_FALSE(portaSerialExiste(QStringLiteral("COM9")));
    EXPECT_FALSE(abrirPortaBalanca(&porta, p));
    EXPECT_FALSE(porta.Connected());
    // One failure gives exactly one warning, with Ok as its only button and the text
    // textoPortaIndisponivel builds for the COM name.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].title, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(seam.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(seam.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seam.messages[0].text, textoPortaIndisponivel(QStringLiteral("COM9")));
}

TEST_F(PortaSerialBalanca, PortaOcupadaPorOutroProgramaAvisaEFicaFechada)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("5")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM3"), sim.endereco());
    EXPECT_TRUE(portaSerialExiste(QStringLiteral("COM3")));
    {
        // The second simulator holds the same device; the address starting with "holding" is the
        // check that it has taken hold.
        Simulador outraEstacao(caminhoSimulador("scale-sim"), {QStringLiteral("--occupy"), sim.endereco()});
        ASSERT_TRUE(outraEstacao.endereco().startsWith(QLatin1String("holding"))) << outraEstacao.erros().toStdString();

        // While the device is held, the existence check fails, and the scale and reader routines
        // each fail and add one warning with the same text.
        EXPECT_FALSE(portaSerialExiste(QStringLiteral("COM3")));
        EXPECT_FALSE(abrirPortaBalanca(&porta, balancaSerial(QStringLiteral("COM3"))));
        EXPECT_FALSE(porta.Connected());
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].title, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(seam.messages[0].text, textoPortaIndisponivel(QStringLiteral("COM3")));

        TComPort leitor(QStringLiteral("ComPortLeitor"));
        TParametrizacaoPeriferico p = balancaSerial();
        p.PortaComunicacaoLeitor = QStringLiteral("COM3");
        EXPECT_FALSE(abrirPortaLeitor(&leitor, nullptr, p));
        EXPECT_FALSE(leitor.Connected());
        ASSERT_EQ(seam.messages.size(), 2);
        EXPECT_EQ(seam.messages[1].text, textoPortaIndisponivel(QStringLiteral("COM3")));
    }
    // Released by the other program: the port is there again.
    EXPECT_TRUE(aguardar([] { return portaSerialExiste(QStringLiteral("COM3")); }));
    EXPECT_TRUE(abrirPortaBalanca(&porta, balancaSerial(QStringLiteral("COM3"))));
}

TEST_F(PortaSerialBalanca, ComponenteDesconhecido)
{
    // A plain QObject is neither a port nor a socket to the routines, so each call fails and adds
    // one "unknown device" warning.
    QObject outro;
    EXPECT_FALSE(abrirPortaBalanca(&outro, balancaSerial()));
    EXPECT_FALSE(abrirPortaLeitor(&outro, nullptr, balancaSerial()));
    ASSERT_EQ(seam.messages.size(), 2);
    for (const auto &m : seam.messages) {
        EXPECT_EQ(m.title, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(m.text, QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
    }
}

TEST_F(PortaSerialBalanca, AjustesDaPortaVindosDaParametrizacao)
{
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--weight"), QStringLiteral("1")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    mapear(QStringLiteral("COM5"), sim.endereco());

    struct Caso {
        int taxa;            // settings
        int taxaEsperada;    // component afterwards (it had 19200 before)
        double bitsParada;
        TStopBits parada;
        TParidadePeriferico paridade;
        TParityBits paridadeEsperada;
        TControleFluxo fluxo;
        TFlowControl fluxoEsperado;
    } const casos[] = {
        {4800, 4800, 1, sbOneStopBit, ppNenhum, prNone, cfNenhum, fcNone},
        {1000, 19200, 2, sbTwoStopBits, ppPar, prEven, cfHardware, fcHardware},
        {115200, 115200, 0, sbTwoStopBits, ppImpar, prOdd, cfSoftware, fcSoftware},
        {57600, 57600, 2, sbTwoStopBits, ppMarca, prMark, cfNenhum, fcNone},
        {300, 300, 1, sbOneStopBit, ppEspaco, prSpace, cfNenhum, fcNone},
    };
    // Each case starts from a port preset to 19200, so the refused rate 1000 shows up as 19200
    // left unchanged. Stop bits 1 give one stop bit, while 2 and 0 both give two. Data bits are 7
    // in every case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.taxa);
        TComPort p(QStringLiteral("ComPortBalanca"));
        p.setBaudRate(19200);
        TParametrizacaoPeriferico s = balancaSerial();
        s.BitsSegundos = c.taxa;
        s.BitsDados = 7;
        s.BitsParada = c.bitsParada;
        s.Paridade = c.paridade;
        s.ControleFluxo = c.fluxo;
        EXPECT_TRUE(abrirPortaBalanca(&p, s));
        EXPECT_EQ(p.BaudRate(), c.taxaEsperada);
        EXPECT_EQ(p.DataBits(), 7);
        EXPECT_EQ(p.StopBits(), c.parada);
        EXPECT_EQ(p.Parity(), c.paridadeEsperada);
        EXPECT_EQ(p.FlowControl(), c.fluxoEsperado);
        fecharPorta(&p);
    }
    // None of the cases may raise a warning.
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST_F(PortaSerialBalanca, LeitorSerialEntregaCodigosComSeusDelimitadores)
{
    Simulador leitor(caminhoSimulador("reader-sim"), {QStringLiteral("--start"), QStringLiteral("\\x02"),
                                                      QStringLiteral("--stop"), QStringLiteral("\\r\\n")});
    ASSERT_TRUE(leitor.iniciado()) << leitor.erros().toStdString();
    mapear(QStringLiteral("COM4"), leitor.endereco());

    // Only reader fields are set; the reader routine reads none of the scale fields.
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoLeitor = QStringLiteral("S");
    p.PortaComunicacaoLeitor = QStringLiteral("COM4");
    p.StringInicioLeitor = QStringLiteral("\x02");
    p.StringFimLeitor = QStringLiteral("\r\n");
    p.BitsSegundosLeitor = 57600;  // readers take only 2400 to 38400
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;

    TComPort portaLeitor(QStringLiteral("ComPortLeitor"));
    // This preset is what the port keeps, since the settings' 57600 is refused.
    portaLeitor.setBaudRate(9600);
    TComDataPacket pacoteLeitor(QStringLiteral("ComDataPacketLeitor"));
    QStringList codigos;
    QObject::connect(&pacoteLeitor, &TComDataPacket::Packet, &pacoteLeitor,
                     [&](const QString &str) { codigos.append(str); });
    // Besides opening the port, abrirPortaLeitor connects the splitter to it and copies the start
    // and end strings from the settings, as the next checks show.
    ASSERT_TRUE(abrirPortaLeitor(&portaLeitor, &pacoteLeitor, p));
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(portaLeitor.BaudRate(), 9600);
    EXPECT_EQ(pacoteLeitor.ComPort(), &portaLeitor);
    EXPECT_EQ(pacoteLeitor.StartString(), QStringLiteral("\x02"));
    EXPECT_EQ(pacoteLeitor.StopString(), QStringLiteral("\r\n"));

    // reader-sim wraps each code in the start and stop strings it was given; the packets come
    // without them, in the order they were sent.
    leitor.comando(QStringLiteral("0107891234567895"));
    leitor.comando(QStringLiteral("G000123"));
    ASSERT_TRUE(aguardar([&] { return codigos.size() == 2; }));
    EXPECT_EQ(codigos, QStringList({QStringLiteral("0107891234567895"), QStringLiteral("G000123")}));
    fecharPorta(&portaLeitor);
}

} // namespace
