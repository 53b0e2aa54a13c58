// The scales of the workstation at the station: network scale, the scale
// that weighs on request, missing settings, several ports, and the pace of
// the generic reading.
#include "EstacaoPeso.h"

#include "devices/TClientSocket.h"
#include "devices/TComPort.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Item 2 of the demo (network scale, generic reading of the TOLEDO frame)
// becomes the default one, at the simulator's address.
void balancaRedePadrao(EstacaoPeso &estacao, int porta)
{
    // Item 1 loses the default before item 2 takes it, with the simulator's TCP port in IP_PORTA.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 0 WHERE ID_PARAMETRO_BALANCA_ITEM = 1"));
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 1, IP_PORTA = %1"
                                      " WHERE ID_PARAMETRO_BALANCA_ITEM = 2").arg(porta));
}

} // namespace

TEST(BalancaRede, GenericReadingTakesAStableWeightAndADeadScaleClearsItWithoutADialog)
{
    // The TCP port is not fixed here; it is read back from the simulator with portaTcp.
    Simulador sim(caminhoSimulador("scale-sim"), {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--format"),
                                                  QStringLiteral("toledo"), QStringLiteral("--rate"), QStringLiteral("20")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    EstacaoPeso estacao;
    balancaRedePadrao(estacao, sim.portaTcp());
    ASSERT_NE(estacao.abrir(), nullptr);
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
    estacao.abrirPesagem();
    TF_PesagemDesossaDetalhe *e = estacao.e();
    // Confirms that the station runs with item 2's communication setting rather than serial item
    // 1.
    ASSERT_EQ(e->parametroPeriferico.balancaComunicacao, QStringLiteral("I"));
    QSignalSpy cliques(e->B_Confirma, &QPushButton::clicked);
    ASSERT_EQ(sim.comando(QStringLiteral("weight 12.34")), QStringLiteral("ok"));
    ASSERT_TRUE(aguardar([&] { return !estacao.pesosGravados().isEmpty(); }));
    // 12.340 gross less the 3.300 tare gives the 9.040 recorded.
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.040"));
    EXPECT_EQ(cliques.count(), 1);
    // The simulator keeps sending the load after the confirmation, so the panel shows the gross
    // weight again.
    ASSERT_TRUE(aguardar([&] { return e->Label8->text() == QStringLiteral("12.340"); })) << "the load is still shown";
    // Taken now so the last check proves that losing the scale adds no message.
    const int mensagens = estacao.s.mensagens().size();

    // Once the simulator quits, the panel drops to 0.000 and the net becomes 0.000 − 3.300 =
    // −3.300.
    sim.comando(QStringLiteral("quit"));
    EXPECT_TRUE(aguardar([&] { return e->Label8->text() == QStringLiteral("0.000"); })) << e->Label8->text().toStdString();
    EXPECT_EQ(e->Label22->text(), QStringLiteral("-3.300"));
    EXPECT_EQ(e->Label22->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(estacao.s.mensagens().size(), mensagens);
}

// The demo's serial scale turned into one that sends a weight only when
// asked with ENQ (5), read by the generic routine.
class BalancaPedido : public ::testing::Test {
protected:
    void SetUp() override
    {
        // sim is a member built before SetUp runs, so whether it started is checked before
        // anything else.
        ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
        // The read command 5 matches scale-sim's --request 5; with any other value the scale would
        // not answer.
        estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET ID_BALANCA = 2,"
                                          " PROTOCOLO_CAPTURA_PESO = 1, COMANDO_LEITURA_BALANCA = 5"
                                          " WHERE ID_PARAMETRO_BALANCA_ITEM = 1"));
        // The weighing is left closed here, so each test chooses whether to open it.
        ASSERT_NE(estacao.abrir(), nullptr);
        estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
        e = estacao.e();
    }

    // Members are built in declaration order: com1 needs sim.endereco(), and the station comes
    // last. They are destroyed in reverse, so the station goes before the mapping and the
    // simulator.
    Simulador sim{caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QStringLiteral("toledo"),
                                                  QStringLiteral("--request"), QStringLiteral("5"),
                                                  QStringLiteral("--weight"), QStringLiteral("12.34")}};
    PortaMapeada com1{QStringLiteral("COM1"), sim.endereco()};
    EstacaoPeso estacao;
    TF_PesagemDesossaDetalhe *e = nullptr;
};

TEST_F(BalancaPedido, F5WithTheWeighingOpenAsksTheScaleAndItsAnswerConfirms)
{
    // With a request scale, automatic weighing is hidden and off, and the waiting label is shown
    // instead.
    EXPECT_TRUE(e->CheckBox1->isHidden());
    EXPECT_FALSE(e->CheckBox1->isChecked());
    EXPECT_FALSE(e->lblAguardandoPesagem->isHidden());
    estacao.abrirPesagem();
    // Gives time for any frame to arrive; the simulator sends only on request, so none should.
    esperar(300);
    EXPECT_NE(e->Label8->text(), QStringLiteral("12.340")) << "no frame before the request";

    // F5 sends the request; the answer then has to pass through to a recorded weighing.
    estacao.s.tecla(Qt::Key_F5);
    ASSERT_TRUE(aguardar([&] { return !estacao.pesosGravados().isEmpty(); })) << e->Label8->text().toStdString();
    EXPECT_TRUE(e->Pesando) << "the answer is read with the weighing open";
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.040"));
    // The answer ran the confirmation with the packet as sender.
    EXPECT_TRUE(e->lblAguardandoPesagem->isHidden());
}

TEST_F(BalancaPedido, F5WithTheWeighingClosedIsRefusedAndTheScaleIsNotAsked)
{
    ASSERT_FALSE(e->Pesando);
    // Cleared so that the size check counts only what F5 produced.
    estacao.s.seam.messages.clear();
    estacao.s.tecla(Qt::Key_F5);
    ASSERT_EQ(estacao.s.seam.messages.size(), 1);
    EXPECT_EQ(estacao.s.seam.messages.front().text, QStringLiteral("É Necessário abrir a pesagem! "));
    EXPECT_EQ(estacao.s.seam.messages.front().fontSize, 27);
    EXPECT_TRUE(e->v_erro);
    // Waits to show that no request went out and so no answer arrived.
    esperar(300);
    EXPECT_NE(e->Label8->text(), QStringLiteral("12.340"));
}

TEST(BalancaConfiguracao, MissingPortOrAddressIsReportedAndNothingIsOpened)
{
    struct Caso {
        const char *nome;
        QStringList sql;
        QString mensagem;
    };
    const QString terminal = QStringLiteral("Terminal: ESTACAO-DEMO");
    const Caso casos[] = {
        {"serial port",
         {QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PORTA = NULL WHERE ID_PARAMETRO_BALANCA_ITEM = 1"),
          QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET PORTA = NULL WHERE ESTACAO = 'ESTACAO-DEMO'")},
         terminal + QStringLiteral(". É necessário configurar a porta da Balança em Parâmetros de Produção!!")},
        {"network address",
         {QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 0 WHERE ID_PARAMETRO_BALANCA_ITEM = 1"),
          QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET PADRAO = 1, IP = NULL WHERE ID_PARAMETRO_BALANCA_ITEM = 2")},
         terminal + QStringLiteral(". É necessário configurar o IP da Balança em Parâmetros de Produção!!")},
    };
    // Each case builds its own station, applying only that case's settings before opening it.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstacaoPeso estacao;
        for (const QString &sql : c.sql)
            estacao.s.hostExec(sql);
        ASSERT_NE(estacao.abrir(), nullptr);
        EXPECT_TRUE(estacao.s.mensagens().contains(c.mensagem)) << estacao.s.mensagens().join(QLatin1Char('|')).toStdString();
        TF_PesagemDesossaDetalhe *e = estacao.e();
        // Either no port object or one left unconnected satisfies the check.
        EXPECT_TRUE(!e->ComPortBalanca || !e->ComPortBalanca->Connected());
        EXPECT_FALSE(e->ssClientBalanca->Active());
        // The tares are refreshed all the same.
        EXPECT_EQ(e->Label19->text(), QStringLiteral("-3.300"));
    }
}

TEST(BalancaConfiguracao, SerialReaderWithoutItsPortIsReported)
{
    EstacaoPeso estacao;
    // Overrides the constructor's 'L' while PORTA_LEITOR stays NULL from the constructor.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'S' WHERE ESTACAO = 'ESTACAO-DEMO'"));
    ASSERT_NE(estacao.abrir(), nullptr);
    // Messages from opening are dropped, so only the form choice's message is compared.
    estacao.s.seam.messages.clear();
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feLeitor);
    // The missing reader port is reported when the reader form is chosen, not at opening.
    EXPECT_EQ(estacao.s.mensagens(),
              QStringList{QStringLiteral("Terminal: ESTACAO-DEMO. É necessário configurar a porta do Leitor em Parâmetros de Produção!!")});
}

TEST(BalancaConfiguracao, WithoutScaleItemsTheStationWarnsAndOpens)
{
    EstacaoPeso estacao;
    estacao.s.hostExec(QStringLiteral("DELETE FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM"));
    ASSERT_NE(estacao.abrir(), nullptr);
    // With no items the warning comes, yet the screen is still shown and the scale list is empty.
    EXPECT_TRUE(estacao.s.mensagens().contains(QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.")));
    EXPECT_TRUE(estacao.e()->isVisible());
    EXPECT_TRUE(estacao.e()->FListaDeBalanca.isEmpty());
}

// COM1 and COM3 serial, a network scale between them in the ports' order:
// the item chosen opens its own port, whatever the positions of the lists.
TEST(BalancaPortas, EachItemOpensItsOwnPort)
{
    // The two simulators send different weights, 5 and 7, so the panel shows which port is being
    // read.
    Simulador com1Sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QStringLiteral("toledo"),
                                                      QStringLiteral("--weight"), QStringLiteral("5")});
    Simulador com3Sim(caminhoSimulador("scale-sim"), {QStringLiteral("--format"), QStringLiteral("toledo"),
                                                      QStringLiteral("--weight"), QStringLiteral("7")});
    ASSERT_TRUE(com1Sim.iniciado() && com3Sim.iniciado());
    PortaMapeada com1(QStringLiteral("COM1"), com1Sim.endereco());
    PortaMapeada com3(QStringLiteral("COM3"), com3Sim.endereco());
    EstacaoPeso estacao;
    // Adds serial item 3 on COM3 as a non-default item (PADRAO 0), beside demo items 1 and 2.
    estacao.s.hostExec(QStringLiteral(
        "INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, PADRAO, ID_BALANCA,"
        " DESCRICAO, COMUNICACAO, PORTA, INICIO_STRING, FIM_STRING, POSICOES_ESTAB, CARACTER_ESTAB, POSICOES_PESO,"
        " TAMANHO_STRING, NUMERO_DECIMAIS, UTILIZA_ESTABILIZACAO_BALANCA, QUANTIDADE_VERIFICACAO_PESO, SLEEP,"
        " DETECTAR_PORTA_SERIAL, BITS_SEGUNDOS, BITS_DADOS, BITS_PARADA, PARIDADE, CONTROLE_FLUXO)"
        " VALUES (3, 1, 0, 1, 'TOLEDO SERIAL COM3', 'S', 'COM3', 2, 13, 3, '0', 5, 6, 3, 1, 2, 0, 0, 9600, 8, 1,"
        " 'NENHUM', 'NENHUM')"));
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    // Items 1, 2 and the new 3 are all listed.
    EXPECT_EQ(e->FListaDeBalanca.size(), 3);
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
    estacao.escolherBalanca(3);
    EXPECT_TRUE(estacao.s.mensagens().isEmpty()) << estacao.s.mensagens().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(e->ComPortBalanca, nullptr);
    // Item 3 opens COM3 even though the network item 2 lies between the two serial ones.
    EXPECT_EQ(e->ComPortBalanca->Port(), QStringLiteral("COM3"));
    estacao.abrirPesagem();
    EXPECT_TRUE(aguardar([&] { return e->Label8->text() == QStringLiteral("7.000"); })) << e->Label8->text().toStdString();

    estacao.escolherBalanca(1);
    ASSERT_NE(e->ComPortBalanca, nullptr);
    EXPECT_EQ(e->ComPortBalanca->Port(), QStringLiteral("COM1"));
    // abrirPesagem expects a closed weighing, so F1 first closes the one opened on COM3.
    estacao.s.tecla(Qt::Key_F1);
    estacao.abrirPesagem();
    EXPECT_TRUE(aguardar([&] { return e->Label8->text() == QStringLiteral("5.000"); })) << e->Label8->text().toStdString();
    // Switching items twice leaves the list at three: no item is added again.
    EXPECT_EQ(e->FListaDeBalanca.size(), 3);
}

// The generic reading with TempoEspera: frames faster than the wait never
// pile up, and the newest weight is the one read.
TEST(BalancaCadencia, FasterFramesNeverMakeAnOldWeightTaken)
{
    BalancaPty balanca;
    PortaMapeada com1(QStringLiteral("COM1"), balanca.caminho());
    EstacaoPeso estacao;
    // SLEEP becomes the station's TempoEspera of 400 ms, which is checked below.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET ID_BALANCA = 2, SLEEP = 400,"
                                      " QUANTIDADE_VERIFICACAO_PESO = 0 WHERE ID_PARAMETRO_BALANCA_ITEM = 1"));
    ASSERT_NE(estacao.abrir(), nullptr);
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
    estacao.abrirPesagem();
    TF_PesagemDesossaDetalhe *e = estacao.e();
    ASSERT_EQ(e->parametroPeriferico.TempoEspera, 400);
    QSignalSpy cliques(e->B_Confirma, &QPushButton::clicked);

    // A moving frame is only shown, never taken; it marks the start of the timed part.
    EXPECT_TRUE(balanca.enviar(quadroToledo(5000, false)));
    ASSERT_TRUE(aguardar([&] { return e->Label8->text() == QStringLiteral("5.000"); }));
    QElapsedTimer relogio;
    relogio.start();
    // The 10 kg and 12.34 kg stable frames arrive about 20 ms apart, well inside the 400 ms wait.
    EXPECT_TRUE(balanca.enviar(quadroToledo(10000)));
    esperar(20);
    EXPECT_TRUE(balanca.enviar(quadroToledo(12340)));
    esperar(20);
    // The newest frame waits on a timer, not on the screen's thread.
    if (relogio.elapsed() < 400) {
        EXPECT_EQ(e->Label8->text(), QStringLiteral("5.000"));
        ASSERT_NE(e->TimerCadencia, nullptr);
        EXPECT_TRUE(e->TimerCadencia->isActive());
    }
    ASSERT_TRUE(aguardar([&] { return cliques.count() > 0; }));
    // 9.040 is 12.340 − 3.300, so the newest frame was read. The 10 kg frame would have given
    // 6.700.
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.040"));
    EXPECT_EQ(cliques.count(), 1);
    // 600 ms is longer than the wait, so a queued 10 kg frame would have been confirmed by now.
    esperar(600);
    EXPECT_EQ(cliques.count(), 1) << "the 10 kg frame was dropped, not read late";
}
