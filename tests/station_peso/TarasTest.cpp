// Tares at the station (hook rack by F8, fixed tares, containers, negative
// values, balancim), the manual weight box, and the input form it opens with.
#include "EstacaoPeso.h"

#include "framework/TDBLookupComboBox.h"
#include "framework/TRadioGroup.h"
#include "session/TClientDataSet.h"
#include "station/ILeitorCodigoBarraAcumulado.h"
#include "station/TF_PesagemDesossaLeituraEtiqueta.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The product typed in and its tare panels, as the product entry leaves them.
void produto(EstacaoPeso &estacao, const char *codigo)
{
    // Runs the panel, last-container and container-tare steps of the product entry directly
    // instead of leaving the product box. processEvents lets queued signals settle before the
    // caller reads the widgets.
    TF_PesagemDesossaDetalhe *e = estacao.e();
    e->Edit3->setText(QString::fromLatin1(codigo));
    e->habilitaPaineisTara(e->Edit3->text().trimmed());
    e->carregarUltimoRecipiente();
    e->setTaraRecipiente();
    QCoreApplication::processEvents();
}

} // namespace

TEST(Taras, F8OnAProductTakesItsHookRackAndBalancimTares)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    produto(estacao, "1001");
    ASSERT_FALSE(e->cbGancheira->isChecked());
    // Cleared so the message comparison below sees only what F8 shows.
    estacao.s.seam.messages.clear();
    estacao.s.tecla(Qt::Key_F8);
    EXPECT_TRUE(e->cbGancheira->isChecked());
    // The hook-rack box holds the product's 1.5, not a value from the trolley tare.
    EXPECT_EQ(e->edtTaraGancheira->value(), 1.5) << "the box's own rule does not put the trolley tare over it";
    EXPECT_EQ(e->edtTaraBalancim->value(), 0.8);
    // Label19 shows the total tare negated, with three decimals. Here that is the hook rack at
    // 1.5, the balancim at 0.8 and whatever the product entry left in the trolley box, 5.600 in
    // all.
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-5.600"));
    EXPECT_EQ(estacao.s.mensagens(), QStringList{QStringLiteral(
                                         "A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!")});
    // F8 again takes the hook rack off.
    estacao.s.tecla(Qt::Key_F8);
    // A second F8 reverses the first: the box is unchecked, its tare returns to 0 and the piece
    // spinner returns to 1.
    EXPECT_FALSE(e->cbGancheira->isChecked());
    EXPECT_EQ(e->edtTaraGancheira->value(), 0.0);
    EXPECT_EQ(e->SpinGancheira->value(), 1);
}

TEST(Taras, FixedTaresComeFromTheCompanyParameters)
{
    EstacaoPeso estacao;
    // Written before the station opens, because the fixed tares are already in effect right after
    // opening: tara_fixa is set and the trolley box holds 2.5.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET TARA_FIXA_DESOSSA = 1, TARA_CARRETILHA = 2.5,"
                                      " TARA_GANCHEIRA = 1.2 WHERE CODIGO_EMPRESA = 1"));
    // The order's product, entered with the form, has no trolley tare of its own.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_VEN.PRODUTO SET TARA_CARRETILHA = 0 WHERE CODIGO_PRODUTO = 1001"));
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    EXPECT_TRUE(e->tara_fixa);
    EXPECT_EQ(e->NumEdit1->value(), 2.5);
    // With fixed tares the trolley box cannot be edited.
    EXPECT_FALSE(e->NumEdit1->isEnabled());
    produto(estacao, "2001");   // no hook-rack tare of its own
    estacao.s.seam.messages.clear();
    estacao.s.tecla(Qt::Key_F8);
    EXPECT_EQ(e->edtTaraGancheira->value(), 1.2);
    // 2.5 trolley + 1.2 company hook rack = 3.700, negated.
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-3.700"));
    // Product 2001 has no hook-rack tare of its own, so the company's 1.2 is used and the message
    // omits the words about the product.
    EXPECT_EQ(estacao.s.mensagens(), QStringList{QStringLiteral("A tara da Gancheira foi fixada nos parâmetros com o valor atual!")});
    estacao.s.seam.messages.clear();
    // F9 fixes the trolley tare the same way F8 fixes the hook rack.
    estacao.s.tecla(Qt::Key_F9);
    EXPECT_EQ(estacao.s.mensagens(), QStringList{QStringLiteral("A tara da Carretilha foi fixada nos parâmetros com o valor atual!")});
}

TEST(Taras, ContainerWithSticksIsTheTare)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    produto(estacao, "3001");
    // Product 3001 works with containers: the container panel is shown and the hook-rack panel is
    // hidden.
    ASSERT_FALSE(e->pnlRecipienteIndustrial->isHidden());
    EXPECT_TRUE(e->pnlTaraGancheira->isHidden());
    e->cmbRecipienteIndustrial->setKeyValue(2);   // "BANDEJA PLASTICA", 1.2 kg
    // The container is applied by the close-up handler, so the signal is emitted after setting the
    // key.
    emit e->cmbRecipienteIndustrial->CloseUp();
    e->edtVaras->setValue(3);                      // 3 sticks of 0.8 kg
    // The stick exit recalculates the stick tare, 3 × 0.800 = 2.400. The container total is then
    // 1.200 + 2.400 = 3.600.
    e->edtVarasExit();
    EXPECT_EQ(e->lblTaraCarrinho->text(), QStringLiteral("1.200"));
    EXPECT_EQ(e->lblTaraVara->text(), QStringLiteral("2.400"));
    EXPECT_EQ(e->lblTaraTotalRecipiente->text(), QStringLiteral("3.600"));
    // The trolley box stays at 0, so Label19 is exactly the container total.
    EXPECT_EQ(e->NumEdit1->value(), 0.0);
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-3.600"));
    // Back to a product without containers: the container no longer counts.
    produto(estacao, "1001");
    EXPECT_TRUE(e->pnlRecipienteIndustrial->isHidden());
    // A zero total still prints with the minus sign.
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-0.000"));
}

TEST(Taras, NegativeTaresAreRefused)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    // Pairs each tare box with its exit handler and the refusal text it must show.
    struct Caso {
        QDoubleSpinBox *caixa;
        void (TF_PesagemDesossaDetalhe::*saida)();
        QString mensagem;
    };
    for (const Caso &c : {Caso{e->NumEdit1, &TF_PesagemDesossaDetalhe::NumEdit1Exit,
                               QStringLiteral("Valor da tara carretilha não pode ser menor que zero!")},
                          Caso{e->edtTaraGancheira, &TF_PesagemDesossaDetalhe::edtTaraGancheiraExit,
                               QStringLiteral("Valor da tara gancheira não pode ser menor que zero!")}}) {
        // Reset on every round so the check below proves that this round's handler set the flag.
        e->v_erro = false;
        estacao.s.seam.messages.clear();
        // Captured to prove that a refused value leaves the total tare unchanged.
        const QString tara = e->Label19->text();
        c.caixa->setValue(-1);
        (e->*c.saida)();
        ASSERT_EQ(estacao.s.seam.messages.size(), 1);
        EXPECT_EQ(estacao.s.seam.messages.front().text, c.mensagem);
        EXPECT_EQ(estacao.s.seam.messages.front().fontSize, 20);
        EXPECT_TRUE(e->v_erro);
        EXPECT_EQ(e->Label19->text(), tara);
        // Put back to 0 so the next round starts from a valid value.
        c.caixa->setValue(0);
    }
}

TEST(Taras, BalancimNeedsAProductWithItsTare)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    struct Caso {
        const char *produto;
        double taraBalancim;
        QString mensagem;
    };
    // Two refusals. In the first no product is typed, although a 0.8 tare exists. In the second,
    // product 2001 is typed but its balancim tare is 0.
    for (const Caso &c : {Caso{"", 0.8, QStringLiteral("É Necessário informar o produto!")},
                          Caso{"2001", 0, QStringLiteral("Produto não possui tara balancim cadastrada!")}}) {
        e->Edit3->setText(QString::fromLatin1(c.produto));
        e->vTaraBalancim = c.taraBalancim;
        estacao.s.seam.messages.clear();
        // Checking the box runs its handler. On refusal the handler unchecks the box and leaves
        // the tare at 0.
        e->chkBalancim->setChecked(true);
        ASSERT_EQ(estacao.s.seam.messages.size(), 1);
        EXPECT_EQ(estacao.s.seam.messages.front().text, c.mensagem);
        EXPECT_EQ(estacao.s.seam.messages.front().fontSize, 18);
        EXPECT_FALSE(e->chkBalancim->isChecked());
        EXPECT_EQ(e->edtTaraBalancim->value(), 0.0);
    }
    e->Edit3->setText(QStringLiteral("1001"));
    e->vTaraBalancim = 0.8;
    // With both a product and a tare, the 0.8 is copied into the box, and the total reaches 4.100.
    e->chkBalancim->setChecked(true);
    EXPECT_EQ(e->edtTaraBalancim->value(), 0.8);
    EXPECT_EQ(e->Label19->text(), QStringLiteral("-4.100"));
}

TEST(PesoManual, TheWeightBoxTakesNumbersOnly)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    e->Edit2->setReadOnly(false);
    e->Edit2->clear();
    // keyClicks sends one key at a time. Letters, the semicolon and the quote are dropped, and the
    // digits and the dot stay, which gives "12.5".
    QTest::keyClicks(e->Edit2, QStringLiteral("1a2;'.5x"));
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("12.5"));
}

TEST(PesoManual, ManualFormConfirmsWithWeightAndQuantity)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feManual);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    EXPECT_FALSE(e->pnlQtdManual->isHidden());
    EXPECT_TRUE(e->B_Confirma->isEnabled());
    int cliques = 0;
    // Counts confirm clicks to see whether leaving the quantity box confirms the weighing.
    QObject::connect(e->B_Confirma, &QAbstractButton::clicked, e, [&] { ++cliques; });
    e->Edit2->setText(QStringLiteral("0"));
    // A weight of 0 does not confirm.
    e->nEdtQtdManualExit();
    EXPECT_EQ(cliques, 0);
    e->Edit2->setText(QStringLiteral("4.250"));
    e->nEdtQtdManual->setValue(2);
    // A weight of 4.250 with quantity 2 confirms exactly once.
    e->nEdtQtdManualExit();
    EXPECT_EQ(cliques, 1);
}

// The form the station opens with, from the line's default and the entry's
// slaughter date, and the user's permissions.
TEST(FormaInicial, SlaughterDateTurnsScaleAndManualIntoReaderAndManualNeedsBothPermissions)
{
    // The user, the line's default form code, whether the order has a slaughter date, the form
    // expected at opening and whether the manual option is enabled.
    struct Caso {
        const char *usuario;
        const char *padrao;
        bool dataAbate;
        int forma;
        bool manualHabilitado;
    };
    // With a slaughter date, B and M open in reader and A opens in reader and scale. Without one,
    // OPERADOR1 gets manual for M. OPERADOR2 falls back to scale for both M and B and cannot
    // choose manual.
    for (const Caso &c : {Caso{"OPERADOR1", "B", true, TF_PesagemDesossaDetalhe::feLeitor, true},
                          Caso{"OPERADOR1", "M", true, TF_PesagemDesossaDetalhe::feLeitor, true},
                          Caso{"OPERADOR1", "A", true, TF_PesagemDesossaDetalhe::feLeitorBalanca, true},
                          Caso{"OPERADOR1", "M", false, TF_PesagemDesossaDetalhe::feManual, true},
                          Caso{"OPERADOR2", "M", false, TF_PesagemDesossaDetalhe::feBalanca, false},
                          Caso{"OPERADOR2", "B", false, TF_PesagemDesossaDetalhe::feBalanca, false}}) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.padrao + (c.dataAbate ? " with slaughter date" : ""));
        // Each case builds its own station, so the line default and the date are read fresh at
        // opening.
        EstacaoPeso estacao(QString::fromLatin1(c.usuario));
        estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = '%1'"
                                          " WHERE ID_LINHA_PRODUCAO = 1").arg(QLatin1String(c.padrao)));
        if (c.dataAbate)
            estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET DATA_ABATE = TRUNC(sysdate()) - 1"
                                              " WHERE ID_ORDEM_PRODUCAO = 1001"));
        ASSERT_NE(estacao.abrir(), nullptr);
        TF_PesagemDesossaDetalhe *e = estacao.e();
        EXPECT_EQ(e->cxRadioGroup1->ItemIndex(), c.forma);
        EXPECT_EQ(e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feManual)->isEnabled(), c.manualHabilitado);
        // c.usuario is a char pointer, so it is compared as a std::string rather than by address.
        if (c.usuario == std::string("OPERADOR2"))
            EXPECT_TRUE(e->ChkPesagemManual->isHidden());
    }
}

TEST(PesoManual, ManualWeightInReaderAndScaleFormStopsAndRestartsTheScale)
{
    EstacaoPeso estacao;
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    estacao.escolherForma(TF_PesagemDesossaDetalhe::feLeitorBalanca);
    ASSERT_FALSE(e->ChkPesagemManual->isHidden());

    // Checking manual weighing stops the scale, opens the weight box, enables confirm, hides
    // Panel9 and releases b_Liga. Unchecking reverses each of these.
    e->ChkPesagemManual->setChecked(true);
    EXPECT_FALSE(e->Pesando);
    EXPECT_FALSE(e->Edit2->isReadOnly());
    EXPECT_TRUE(e->B_Confirma->isEnabled());
    EXPECT_TRUE(e->Panel9->isHidden());
    EXPECT_FALSE(e->b_Liga->isChecked());

    e->ChkPesagemManual->setChecked(false);
    EXPECT_TRUE(e->Pesando);
    EXPECT_TRUE(e->Edit2->isReadOnly());
    EXPECT_FALSE(e->B_Confirma->isEnabled());
    EXPECT_FALSE(e->Panel9->isHidden());
    EXPECT_TRUE(e->b_Liga->isChecked());
}

namespace {

// The station's side of the hook-rack list, for the pieces of a rack.
struct LeitorGancheira : ILeitorCodigoBarraAcumulado {
    void LerCodigoBarraAcumulado(const QString &) override {}
    bool CodBarManualMarcado() const override { return false; }
    QString FormaEntrada() const override { return QStringLiteral("B"); }
    QString TipoLeitor() const override { return QStringLiteral("L"); }
};

} // namespace

TEST(Gancheira, PiecesCannotGoBelowTheLabelsReadAndTheRackEndsWhenAllAreRead)
{
    EstacaoPeso estacao;
    // A maximum of 5 pieces, so the 3 pieces used here are within the limit.
    estacao.s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET PECAS_MAXIMA_GANCHEIRA = 5 WHERE CODIGO_EMPRESA = 1"));
    ASSERT_NE(estacao.abrir(), nullptr);
    TF_PesagemDesossaDetalhe *e = estacao.e();
    e->cbGancheira->setChecked(true);
    e->SpinGancheira->setValue(3);
    LeitorGancheira leitor;
    // The list is parented to the form and stored on it so that the form's handlers find it.
    auto *lista = new TF_PesagemDesossaLeituraEtiqueta(&leitor, e);
    e->F_PesagemDesossaLeituraEtiqueta = lista;
    // Three pieces are expected and two labels are appended, so reading is still in progress.
    lista->qtd_registros = 3;
    for (int i = 1; i <= 2; ++i) {
        lista->qEtq->Append();
        lista->qEtq->FieldByName(QStringLiteral("ID_ETIQUETA")).setAsInteger(i);
        lista->qEtq->FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(QStringLiteral("ETQ%1").arg(i));
        lista->qEtq->Post();
    }
    lista->show();

    // The box cannot change while the rack's labels are read.
    estacao.s.seam.messages.clear();
    // Refused while labels are being read; the box stays checked.
    e->cbGancheira->setChecked(false);
    EXPECT_TRUE(e->cbGancheira->isChecked());
    ASSERT_EQ(estacao.s.seam.messages.size(), 1);
    EXPECT_EQ(estacao.s.seam.messages.front().fontSize, 25);
    EXPECT_EQ(estacao.s.seam.messages.front().text,
              QStringLiteral("Está iniciado a leitura de Etiquetas da Rastreabilidade!\nTermine esse processo para poder alterar a gancheira!"));

    estacao.s.seam.messages.clear();
    // 1 is below the 2 labels already read, so the value is refused and the spinner goes back to
    // 3.
    e->SpinGancheira->setValue(1);
    EXPECT_EQ(e->SpinGancheira->value(), 3);
    ASSERT_EQ(estacao.s.seam.messages.size(), 1);
    EXPECT_EQ(estacao.s.seam.messages.front().fontSize, 25);
    EXPECT_EQ(estacao.s.seam.messages.front().text,
              QStringLiteral("Existem 2 Etiquetas da Rastreabilidade lidas!\nA quantidade mínima deve ser 2!"));

    // 2 equals the labels read. The expected count follows the spinner, and the list closes
    // because the rack is complete.
    e->SpinGancheira->setValue(2);
    EXPECT_EQ(lista->qtd_registros, 2);
    EXPECT_TRUE(lista->isHidden()) << "two pieces, two labels: the rack is complete";
}
