// The scale that weighs on request (F5 asks it, its answer confirms, the
// confirm button pauses after a refusal), and the order's marking.
#include "EstacaoConfirma.h"

#include "support/PortaPty.h"

#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace confirma;

namespace {

void esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The demo's scale item 1 asked with ENQ (5), in the form "Balança".
class BalancaPedido : public ::testing::Test {
protected:
    BalancaPty pty{QStringLiteral("COM1")};
    std::unique_ptr<Estacao> x;
    std::vector<const char *> preparo{
        "UPDATE ORVEX_PCP.PARAMETRO_BALANCA_ITEM SET ID_BALANCA = 2, PROTOCOLO_CAPTURA_PESO = 1,"
        " COMANDO_LEITURA_BALANCA = 5 WHERE ID_PARAMETRO_BALANCA_ITEM = 1"};

    void SetUp() override
    {
        ASSERT_FALSE(pty.caminho().isEmpty());
        x = std::make_unique<Estacao>(preparo, "B");
        ASSERT_NE(x->e, nullptr);
        ASSERT_TRUE(x->e->usaProtocoloPedido());
        x->e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feBalanca)->click();
        QCoreApplication::processEvents();
        pty.recebido(100);
        x->s.seam.messages.clear();
    }
};

TEST_F(BalancaPedido, f5WithTheWeighingOpenOnlySendsTheReadCommand)
{
    TF_PesagemDesossaDetalhe *e = x->e;
    x->s.tecla(Qt::Key_F1);
    ASSERT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
    e->Nova_Pesagem = false;
    const int logs = x->logs();
    x->s.tecla(Qt::Key_F5);
    EXPECT_EQ(pty.recebido(300), QByteArray("\x05"));
    EXPECT_TRUE(e->Nova_Pesagem) << "the answer is a new load";
    EXPECT_TRUE(x->s.mensagens().isEmpty()) << x->s.mensagens().join(U(" | ")).toStdString();
    EXPECT_EQ(x->pesagens(), x->pesagensAntes);
    EXPECT_EQ(x->logs(), logs);
    EXPECT_TRUE(e->B_Confirma->isEnabled()) << "no refusal, no pause";
}

TEST_F(BalancaPedido, afterARefusalTheConfirmButtonPausesThreeSecondsWithoutBlocking)
{
    TF_PesagemDesossaDetalhe *e = x->e;
    ASSERT_TRUE(e->B_Confirma->isEnabled());
    e->Pesando = false;
    e->lblAguardandoPesagem->hide();
    // F5 with the weighing closed is refused.
    x->s.tecla(Qt::Key_F5);
    ASSERT_EQ(x->s.mensagens(), QStringList{U("É Necessário abrir a pesagem! ")});
    EXPECT_FALSE(e->B_Confirma->isEnabled());
    // The station keeps running during the pause: F5 does nothing.
    esperar(1500);
    x->s.tecla(Qt::Key_F5);
    EXPECT_EQ(x->s.mensagens().size(), 1);
    EXPECT_FALSE(e->B_Confirma->isEnabled());
    EXPECT_FALSE(e->Pesando);
    EXPECT_TRUE(e->lblAguardandoPesagem->isHidden());
    esperar(2000);
    EXPECT_TRUE(e->B_Confirma->isEnabled());
    EXPECT_TRUE(e->Pesando);
    EXPECT_FALSE(e->lblAguardandoPesagem->isHidden());
    EXPECT_TRUE(pty.recebido(50).isEmpty()) << "the scale was never asked";
}

TEST_F(BalancaPedido, anAnswerDuringThePauseIsConfirmedWhenThePauseEnds)
{
    TF_PesagemDesossaDetalhe *e = x->e;
    x->s.tecla(Qt::Key_F1);
    ASSERT_TRUE(e->Pesando);
    e->v_erro = true;   // the last confirmation was refused
    x->s.tecla(Qt::Key_F5);
    ASSERT_EQ(pty.recebido(200), QByteArray("\x05"));
    EXPECT_FALSE(e->B_Confirma->isEnabled()) << "after a refusal the button pauses";
    // The scale answers 30.000 kg (TOLEDO, stable) at once.
    EXPECT_TRUE(pty.enviar(QByteArray("\x02" "000" "030000" "000000\r")));
    esperar(1000);
    EXPECT_TRUE(x->s.mensagens().isEmpty()) << x->s.mensagens().join(U(" | ")).toStdString();
    esperar(2500);
    // Confirmed after the pause: below product 1001's minimum of 48 kg.
    ASSERT_EQ(x->s.mensagens().size(), 1);
    EXPECT_TRUE(x->s.mensagens().front().startsWith(U("Peso Inválido !!! ")));
    EXPECT_TRUE(x->s.mensagens().front().endsWith(U(" abaixo do peso mínimo 48.00")))
        << x->s.mensagens().front().toStdString();
}

// The same scale where no label follows a weighing.
class BalancaPedidoSemEtiquetas : public BalancaPedido {
protected:
    BalancaPedidoSemEtiquetas()
    {
        preparo.push_back("UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0");
        preparo.push_back("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET LOCALIZA_OP_SAID_PROD_CODBARRA = 0");
    }
};

TEST_F(BalancaPedidoSemEtiquetas, aRecordedWeighingPausesTheConfirmButtonThenF5AsksAgain)
{
    TF_PesagemDesossaDetalhe *e = x->e;
    x->s.tecla(Qt::Key_F1);
    x->s.tecla(Qt::Key_F5);
    ASSERT_EQ(pty.recebido(200), QByteArray("\x05"));
    // 60.000 kg, within product 1001's limits.
    EXPECT_TRUE(pty.enviar(QByteArray("\x02" "000" "060000" "000000\r")));
    esperar(800);
    ASSERT_EQ(x->pesagens(), x->pesagensAntes + 1) << x->s.mensagens().join(U(" | ")).toStdString();
    EXPECT_TRUE(x->s.mensagens().isEmpty()) << x->s.mensagens().join(U(" | ")).toStdString();
    EXPECT_FALSE(e->B_Confirma->isEnabled());
    EXPECT_TRUE(e->lblAguardandoPesagem->isHidden());
    x->s.tecla(Qt::Key_F5);
    EXPECT_TRUE(pty.recebido(100).isEmpty()) << "no F5 during the pause";
    esperar(2500);
    EXPECT_TRUE(e->B_Confirma->isEnabled());
    EXPECT_FALSE(e->lblAguardandoPesagem->isHidden());
    x->s.tecla(Qt::Key_F5);
    EXPECT_EQ(pty.recebido(200), QByteArray("\x05"));
    EXPECT_EQ(x->pesagens(), x->pesagensAntes + 1);
}

// TestaNumeracaoPecas marks the order as in production once per station,
// and only while it has weight left to produce.
TEST(ConfirmaNumeracao, marksTheOrderInProductionOnceWhileWeightRemains)
{
    struct Caso {
        const char *nome;
        const char *quantidade;   // the order's KG
        bool marca;
    };
    for (const Caso &c : {Caso{"restaPeso", "3000", true}, Caso{"semRestante", "123.150", false}}) {
        SCOPED_TRACE(c.nome);
        Estacao x;
        ASSERT_NE(x.e, nullptr);
        const QString situacao = U("SELECT SITUACAO FROM ORVEX_PCP.ORDEM_PRODUCAO WHERE ID_ORDEM_PRODUCAO = 1001");
        const QString fechar = U("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET SITUACAO = 'A', QUANTIDADE = %1"
                                 " WHERE ID_ORDEM_PRODUCAO = 1001").arg(QString::fromLatin1(c.quantidade));
        x.s.hostExec(fechar);
        // The programme's other hindquarter order has nothing to produce.
        x.s.hostExec(U("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET QUANTIDADE = 0 WHERE ID_ORDEM_PRODUCAO = 1003"));
        x.e->Edit3->clear();
        x.e->DBLookupComboBox1->setEnabled(false);
        x.e->TestaNumeracaoPecas();
        EXPECT_EQ(x.s.hostValue(situacao).toString(), c.marca ? U("P") : U("A"));
        EXPECT_EQ(x.e->AtualizouOrdem, c.marca);
        EXPECT_EQ(x.e->DBLookupComboBox1->isEnabled(), c.marca);
        // A later confirmation of the same station does not mark it again.
        x.s.hostExec(fechar);
        x.e->TestaNumeracaoPecas();
        EXPECT_EQ(x.s.hostValue(situacao).toString(), U("A"));
    }
}

} // namespace
