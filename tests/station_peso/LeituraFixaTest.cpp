// The fixed reading of the scale makes at the station: frames from a real
// pseudo-terminal (written by the test, or by scale-sim) through the serial
// port and the packet splitter to the weight panel and the stable load.
#include "EstacaoPeso.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QColor corLiquido(TF_PesagemDesossaDetalhe *e)
{
    return e->Label22->palette().color(QPalette::WindowText);
}

// The station on the demo TOLEDO (COM1) played by the test, weighing open.
class LeituraFixa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order's product (a 60 kg hindquarter) is entered with the form;
        // without a minimum load the panel colours by stability alone.
        estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LIMITE_PESO_MINIMO = 0 WHERE CODIGO_EMPRESA = 1"));
        ASSERT_NE(estacao.abrir(), nullptr);
        estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
        estacao.abrirPesagem();
        e = estacao.e();
        // The product's trolley tare of 3.3 kg is the whole tare.
        EXPECT_TRUE(estacao.s.mensagens().isEmpty()) << estacao.s.mensagens().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(e->Label19->text().toStdString(), "-3.300");
        cliques = std::make_unique<QSignalSpy>(e->B_Confirma, &QPushButton::clicked);
    }

    // One frame, and the events until the panel shows its weight (or, when
    // the frame confirmed, until the confirmation cleared the panel again).
    void quadro(int gramas, bool estavel = true)
    {
        e->Label8->clear();
        const int antes = cliques->count();
        EXPECT_TRUE(balanca.enviar(quadroToledo(gramas, estavel)));
        const QString bruto = QString::number(gramas / 1000.0, 'f', 3);
        ASSERT_TRUE(aguardar([&] { return e->Label8->text() == bruto || cliques->count() > antes; }))
            << e->Label8->text().toStdString();
    }

    BalancaPty balanca;
    PortaMapeada com1{QStringLiteral("COM1"), balanca.caminho()};
    EstacaoPeso estacao;
    TF_PesagemDesossaDetalhe *e = nullptr;
    std::unique_ptr<QSignalSpy> cliques;
};

} // namespace

TEST_F(LeituraFixa, SameStableWeightTwiceIsTakenNetOfTheTareAndConfirmed)
{
    ASSERT_TRUE(e->CheckBox1->isChecked());
    quadro(12340);
    EXPECT_NE(e->Edit2->text(), QStringLiteral("9.040"));
    EXPECT_EQ(cliques->count(), 0);
    EXPECT_EQ(e->Label22->text(), QStringLiteral("9.040"));
    EXPECT_EQ(corLiquido(e), QColor(Qt::green));
    quadro(12340);
    EXPECT_EQ(cliques->count(), 1);
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.040"));
    EXPECT_TRUE(estacao.s.mensagens().isEmpty()) << estacao.s.mensagens().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LeituraFixa, TakenAtTheThirdFrameWhenTheSecondDiffers)
{
    quadro(12340);
    quadro(12345);
    EXPECT_EQ(cliques->count(), 0);
    EXPECT_TRUE(e->Edit2->text() != QStringLiteral("9.045") && e->Edit2->text() != QStringLiteral("9.040"));
    quadro(12345);
    EXPECT_EQ(cliques->count(), 1);
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.045"));
}

TEST_F(LeituraFixa, MovingFramesShowYellowAndAreNeverTaken)
{
    quadro(12340, false);
    quadro(12340, false);
    EXPECT_EQ(corLiquido(e), QColor(Qt::yellow));
    EXPECT_EQ(cliques->count(), 0);
    EXPECT_FALSE(e->B_Confirma->isEnabled());
}

TEST_F(LeituraFixa, AfterClosingAndReopeningTheSameLoadWaitsUntilTheScaleMovesOrEmpties)
{
    struct Caso {
        const char *nome;
        int gramas;
        bool estavel;
    };
    for (const Caso &c : {Caso{"same load", 12340, true}, Caso{"0.8 kg", 800, true}, Caso{"moving", 5000, false}}) {
        SCOPED_TRACE(c.nome);
        quadro(12340);
        quadro(12340);
        // F1 closes the weighing (the switch goes off) and opens it again.
        estacao.s.tecla(Qt::Key_F1);
        ASSERT_FALSE(e->Pesando);
        EXPECT_FALSE(e->Nova_Pesagem);
        estacao.abrirPesagem();
        const int antes = cliques->count();
        quadro(c.gramas, c.estavel);
        quadro(12340);
        quadro(12340);
        if (c.gramas == 12340)
            EXPECT_EQ(cliques->count(), antes) << "the load that was there is not taken again";
        else
            EXPECT_EQ(cliques->count(), antes + 1) << "the scale re-armed";
    }
}

TEST_F(LeituraFixa, UnderTheMinimumLoadIsRedAndAClosedWeighingIgnoresFrames)
{
    e->PesoMinimoBalanca = 20;
    quadro(12340);
    quadro(12340);
    EXPECT_EQ(corLiquido(e), QColor(Qt::red));
    quadro(25000);
    EXPECT_EQ(corLiquido(e), QColor(Qt::green));

    estacao.s.tecla(Qt::Key_F1);
    ASSERT_FALSE(e->Pesando);
    const QString bruto = e->Label8->text();
    const int antes = cliques->count();
    EXPECT_TRUE(balanca.enviar(quadroToledo(30000)));
    EXPECT_TRUE(balanca.enviar(quadroToledo(30000)));
    esperar(300);
    EXPECT_EQ(e->Label8->text(), bruto);
    EXPECT_EQ(cliques->count(), antes);
}

TEST_F(LeituraFixa, BadFramesAreIgnored)
{
    quadro(12340);
    for (const QByteArray &ruim : {QByteArray("\x02" "0" "0" "0" "ABCDEF000000\r"), QByteArray("\x02\r"),
                                   QByteArray("lixo sem inicio\r")}) {
        EXPECT_TRUE(balanca.enviar(ruim));
    }
    esperar(300);
    EXPECT_EQ(e->Label8->text(), QStringLiteral("12.340"));
    EXPECT_EQ(cliques->count(), 0);
    quadro(12340);
    EXPECT_EQ(cliques->count(), 1) << "the pair still meets across the bad frames";
}

TEST_F(LeituraFixa, WithoutAutomaticWeighingTheWeightIsOfferedNotConfirmed)
{
    e->CheckBox1->setChecked(false);
    quadro(12340);
    quadro(12340);
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("9.040"));
    EXPECT_TRUE(e->B_Confirma->isEnabled());
    EXPECT_EQ(cliques->count(), 0);
}

// The three makes from scale-sim, each with the workstation's frame row.
struct Marca {
    const char *balanca;
    const char *formato;
    const char *ajuste;   // the workstation's frame settings
    int fim;              // the frame's stop character
};

class MarcasBalanca : public ::testing::TestWithParam<Marca> {};

TEST_P(MarcasBalanca, StableWeightOfTheMakeIsTaken)
{
    const Marca m = GetParam();
    Simulador sim(caminhoSimulador("scale-sim"),
                  {QStringLiteral("--format"), QString::fromLatin1(m.formato), QStringLiteral("--rate"), QStringLiteral("20")});
    ASSERT_TRUE(sim.iniciado()) << sim.erros().toStdString();
    PortaMapeada com1(QStringLiteral("COM1"), sim.endereco());
    EstacaoPeso estacao;
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET ") + QString::fromLatin1(m.ajuste)
                       + QStringLiteral(" WHERE ESTACAO = 'ESTACAO-DEMO'"));
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET INICIO_STRING = 2, FIM_STRING = %1"
                                      " WHERE ID_PARAMETRO_BALANCA_ITEM = 1").arg(m.fim));
    ASSERT_NE(estacao.abrir(), nullptr);
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feBalanca);
    estacao.abrirPesagem();
    TF_PesagemDesossaDetalhe *e = estacao.e();
    QSignalSpy cliques(e->B_Confirma, &QPushButton::clicked);
    ASSERT_EQ(sim.comando(QStringLiteral("weight 12.34")), QStringLiteral("ok"));
    EXPECT_TRUE(aguardar([&] { return !estacao.pesosGravados().isEmpty(); })) << e->Edit2->text().toStdString();
    // The same load stays on the scale: one weighing of it, net of the tare.
    EXPECT_EQ(estacao.pesosGravados(), QStringLiteral("9.040"));
    EXPECT_EQ(cliques.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Estacao, MarcasBalanca,
    ::testing::Values(Marca{"TOLEDO", "toledo", "BALANCA = 'TOLEDO'", 13},
                      Marca{"LIDER", "lider", "BALANCA = 'LIDER', INICIO_STRING = 2, FIM_STRING = 3, CARACTER_ESTAB = 'E'", 3},
                      Marca{"DIGITRON", "digitron",
                            "BALANCA = 'DIGITRON', INICIO_STRING = 2, FIM_STRING = 13, CARACTER_ESTAB = 'E',"
                            " POSICOES_ESTAB = 2, POSICOES_PESO = 4, TAMANHO_STRING = 6", 13}),
    [](const auto &info) { return std::string(info.param.balanca); });
