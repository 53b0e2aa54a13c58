// The confirmation's refusals before anything is written, each with its
// text and size, on the demo's order 1001.
#include "EstacaoConfirma.h"

#include "framework/TRadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace confirma;

namespace {

// Programme 101's hindquarter orders (1001 and 1003) cover the two
// hindquarters already weighed and no more.
const char *kSemPecas = "UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET QUANTIDADE = 60"
                        " WHERE ID_TABELA_PCP = 101 AND SEQUENCIAL_PRODUTO = 1";

struct CasoRecusa {
    const char *nome;
    std::vector<const char *> preparo;   // before the station opens
    std::function<void(Estacao &)> ajuste; // the station's state of the case
    const char *texto;
    int tamanho;
    bool dialogoPesagem;                  // the weighing-message dialog (logged on Cancela&r)
};

class Recusa : public ::testing::TestWithParam<CasoRecusa> {};

TEST_P(Recusa, showsItsMessageAndWritesNoWeighing)
{
    const CasoRecusa &c = GetParam();
    Estacao x(c.preparo);
    ASSERT_NE(x.e, nullptr);
    if (c.ajuste)
        c.ajuste(x);
    const int logsAntes = x.logs();
    x.confirmar();

    ASSERT_EQ(x.s.seam.messages.size(), 1) << x.s.mensagens().join(U(" | ")).toStdString();
    const auto &m = x.s.seam.messages.front();
    EXPECT_EQ(m.text, U(c.texto));
    EXPECT_EQ(m.fontSize, c.tamanho);
    EXPECT_TRUE(x.e->v_erro);
    EXPECT_EQ(x.pesagens(), x.pesagensAntes);
    EXPECT_EQ(x.logs(), logsAntes + (c.dialogoPesagem ? 1 : 0)) << "the seam leaves the dialog with its first button";
    // The lot is checked after the pieces are counted.
    EXPECT_EQ(x.e->pecasConfirmacao, c.dialogoPesagem ? 1 : 0);
    // What the operator prepared stays for the next try.
    EXPECT_EQ(x.e->Edit2->text(), QStringLiteral("10.000"));
}

void semForma(Estacao &x)
{
    x.e->cxRadioGroup1->setItemIndex(-1);
}

INSTANTIATE_TEST_SUITE_P(
    Pedido1001, Recusa,
    ::testing::Values(
        CasoRecusa{"programaConcluido", {},
                   [](Estacao &x) {
                       x.s.hostExec(U("UPDATE ORVEX_PCP.TABELA_PCP SET SITUACAO = 'C' WHERE ID_TABELA_PCP = 101"));
                   },
                   "Operação não Permitida! Ordem de Produção já conclúida! ", 27, false},
        CasoRecusa{"etiquetaNaoLida", {}, [](Estacao &x) { x.e->Panel_Etiqueta->show(); },
                   "Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! ", 27, false},
        CasoRecusa{"leitorBalancaSemRastreabilidade", {},
                   [](Estacao &x) {
                       x.e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::feLeitorBalanca);
                       x.e->Edit6->setText(QStringLiteral("R100000000000211"));
                   },
                   "É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!",
                   27, false},
        CasoRecusa{"compostoForaDoLeitorBalanca", {}, [](Estacao &x) { x.e->LeuProdutoCompostoBalanca = true; },
                   "É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto "
                   "composto!",
                   27, false},
        // With stock control version 1 the family check speaks first.
        CasoRecusa{"semProduto", {},
                   [](Estacao &x) {
                       x.e->Edit3->clear();
                       x.e->versaoControleEstoque = 2;
                   },
                   "É necessário informar o produto!", 27, false},
        CasoRecusa{"semFormaEntrada", {}, semForma, "Informe a \"Forma de Entrada\" para continuar !", 20, false},
        // Picanha is no raw material of the programme's family (TRASEIRO).
        CasoRecusa{"produtoForaDaFamilia", {}, [](Estacao &x) { x.e->Edit3->setText(QStringLiteral("2001")); },
                   "O Produto 2001 não pertence à Família TRASEIRO", 27, false},
        CasoRecusa{"pecasEsgotadas", {kSemPecas},
                   {}, "Operação não Permitida! Quantidade de peças esgotada! ", 27, false},
        CasoRecusa{"semLote", {}, [](Estacao &x) { x.e->Edit4->clear(); }, "É necessário informar o Lote!!!", 20, true},
        // Lot 9 is the supervisor's only.
        CasoRecusa{"loteNaoPermitido", {},
                   [](Estacao &x) {
                       x.e->Edit4->setText(QStringLiteral("9"));
                       x.e->id_parametro_lote = 9;
                   },
                   "Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!",
                   12, true}),
    [](const ::testing::TestParamInfo<CasoRecusa> &i) { return std::string(i.param.nome); });

TEST(ConfirmaSemForma, asksForTheInputFormWithOkOnly)
{
    Estacao x;
    ASSERT_NE(x.e, nullptr);
    semForma(x);
    x.confirmar();
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_EQ(x.s.seam.messages.front().visibleButtons, QStringList{QStringLiteral("SpeedButton1")});
    EXPECT_EQ(x.sons(), 2) << "the station's error sound and the dialog's own";
}

TEST(ConfirmaLote, cancelarLogsTheRefusalWithTheLatestWeighingAndPlainCloseLogsNothing)
{
    for (const bool cancela : {true, false}) {
        Estacao x;
        ASSERT_NE(x.e, nullptr);
        x.e->Edit4->clear();
        if (!cancela)
            x.s.seam.script << TRecordingModalSeam::closeWindow();
        const int logsAntes = x.logs();
        x.confirmar();
        EXPECT_TRUE(x.e->Cancelou);
        ASSERT_EQ(x.logs(), logsAntes + (cancela ? 1 : 0));
        if (cancela) {
            EXPECT_EQ(x.ultimoLog(), U(" ID_PESAGEM: 0 NÚMERO: 3 PESO: 10 |1|1001")) << "no id reserved yet";
        }
    }
}

// Pieces left on the order count only when the order's raw material is
// required or the plant runs stock control version 2.
TEST(ConfirmaPecas, exhaustedPiecesRefuseOnlyWhenRequiredOrVersion2)
{
    struct Caso {
        int exige, versao;
        bool recusa;
    };
    for (const Caso &c : {Caso{0, 1, false}, Caso{1, 1, true}, Caso{0, 2, true}}) {
        Estacao x({kSemPecas});
        ASSERT_NE(x.e, nullptr);
        x.e->exigeMateriaPrimaOP = c.exige;
        x.e->versaoControleEstoque = c.versao;
        x.e->pecasConfirmacao = 0;
        x.confirmar();
        const QString esgotada = U("Operação não Permitida! Quantidade de peças esgotada! ");
        EXPECT_EQ(x.s.mensagens().contains(esgotada), c.recusa) << c.exige << "/" << c.versao;
        if (c.recusa) {
            EXPECT_TRUE(x.e->v_erro);
            EXPECT_TRUE(x.e->erroUSB);
            EXPECT_FALSE(x.e->Pesando);
            EXPECT_EQ(x.pesagens(), x.pesagensAntes);
        } else {
            // The checks went on to the weight: one piece of 10.000.
            EXPECT_EQ(x.e->pecasConfirmacao, 1);
            EXPECT_EQ(x.e->pesoPeca, PesoDecimal(10));
        }
    }
}

} // namespace
