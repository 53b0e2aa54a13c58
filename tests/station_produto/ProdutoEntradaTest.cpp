// The product box at the station: the list it is checked against by
// configuration, its messages, the tares and weight limits it loads, the
// entry's lot it puts in the lot box, and the input form version 2 takes
// from the order.
#include "EstacaoProduto.h"

#include "browser/TF_PesagemDesossa.h"
#include "framework/TDBLookupComboBox.h"
#include "session/TQuery.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QToolButton>

namespace {

// Ends with a semicolon so that further statements can be appended to it.
const QString kVersao2 = QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET VERSAO_CONTROLE_ESTOQUE = 2;");
// Turns off both the yield setting and the raw-material requirement, so no list restricts the
// product.
const QString kSemLista = QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_RENDIMENTO = 0;"
                                         "UPDATE ORVEX_PCP.PARAMETROS SET EXIGE_PRODUTO_MATERIA_PRIMA_OP = 0;");

// Builds the refusal in the "text|size" form that mensagensComTamanho produces, with font 20.
QString foraDaOP(const QString &codigo)
{
    return QStringLiteral("O Produto %1 não está cadastrado como Matéria-Prima na OP 101! Verifique!|20").arg(codigo);
}

} // namespace

TEST(ProdutoEntrada, ProductCheckedAgainstTheListOfItsConfiguration)
{
    struct Caso {
        const char *nome;
        QString preparo;
        bool erroUSB;
        QString codigo;
        QStringList mensagens;
        bool erro;             // v_erro after (it was set before)
        const char *descricao; // Label13 after (nullptr: not looked at)
        const char *caixa;     // Edit3 after (nullptr: not looked at)
    };
    // Code 0 shows nothing but leaves the error flag set. The version 2 refusals empty the product
    // box. When the keyboard reader has failed, the same case shows no message and the description
    // becomes "-".
    const Caso casos[] = {
        {"product of the order", {}, false, "1001", {}, false, "TRASEIRO BOVINO", "1001"},
        {"product outside the order", {}, false, "1003", {foraDaOP("1003")}, true, nullptr, "1003"},
        {"typed letters", {}, false, "ABC", {foraDaOP("ABC")}, true, nullptr, "ABC"},
        {"letters among digits", {}, false, "1O01", {foraDaOP("1O01")}, true, nullptr, nullptr},
        {"statement text typed", {}, false, "1001 OR 1=1", {foraDaOP("1001 OR 1=1")}, true, nullptr, nullptr},
        {"code 0 checks nothing", {}, false, "0", {}, true, nullptr, "0"},
        {"version 1, family without the order's product",
         QStringLiteral("UPDATE ORVEX_PCP.TABELA_PCP SET ID_FAMILIA = 3 WHERE ID_TABELA_PCP = 101"), false, "1001",
         {QStringLiteral("Este Produto não pertence à Família DIANTEIRO ou não é o produto selecionado na Ordem de Produção!|20")},
         true, nullptr, "1001"},
        {"version 2, product without an order of the programme", kVersao2, false, "2002", {foraDaOP("2002")}, true, nullptr, ""},
        {"version 2, programme without products",
         kVersao2 + QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET SEQUENCIAL_PRODUTO = NULL WHERE ID_TABELA_PCP = 101"),
         false, "1001", {QStringLiteral("Este Produto não está cadastrado como Matéria-Prima na OP 101! Verifique!|20")}, true,
         nullptr, ""},
        {"version 2, no products while the keyboard reader failed",
         kVersao2 + QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET SEQUENCIAL_PRODUTO = NULL WHERE ID_TABELA_PCP = 101"),
         true, "1001", {}, false, "-", nullptr},
        {"nothing limits: any product of the plant", kSemLista, false, "2002", {}, false, "CONTRA FILE BOVINO", "2002"},
        {"nothing limits: unknown product", kSemLista, false, "9999", {foraDaOP("9999")}, true, nullptr, "9999"},
        {"nothing limits: letters", kSemLista, false, "ABC", {foraDaOP("ABC")}, true, nullptr, "ABC"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh station per case, so one case's database changes do not reach the next.
        StationFixture s;
        if (!c.preparo.isEmpty())
            s.db.exec(c.preparo);
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        s.seam.messages.clear();
        // Set beforehand, so an expected false shows that the entry cleared the flag.
        e->v_erro = true;
        e->erroUSB = c.erroUSB;
        informaProduto(e, c.codigo);
        EXPECT_EQ(mensagensComTamanho(s), c.mensagens);
        EXPECT_EQ(e->v_erro, c.erro);
        if (c.descricao) {
            EXPECT_EQ(e->Label13->text(), QString::fromUtf8(c.descricao));
        }
        if (c.caixa) {
            EXPECT_EQ(e->Edit3->text(), QString::fromUtf8(c.caixa));
        }
        // Refusals of a product outside the order also start a new weighing and enable Edit6.
        if (!c.mensagens.isEmpty() && c.mensagens.front().startsWith(QLatin1String("O Produto"))) {
            EXPECT_TRUE(e->Nova_Pesagem);
            EXPECT_TRUE(e->Edit6->isEnabled());
        }
        // Holds for every case, including text typed as an SQL statement.
        EXPECT_TRUE(semErroDoServidor(s));
    }
}

TEST(ProdutoEntrada, EntryLotGoesToTheLotBoxOnlyForANewProduct)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // The station entered the order's product when shown.
    ASSERT_EQ(e->Edit3->text(), QStringLiteral("1001"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(e->codigoProdutoOld, 1001);
    struct Passo {
        const char *codigo;
        const char *loteDepois;
    };
    // Each step starts with 5 in the lot box. Retyping the current 1001 and the rejected ABC keep
    // 5. A change to 1003 puts 1 in the box, 1003 again keeps 5, and the switch back to 1001 puts
    // 1 in the box again.
    for (const Passo &p : {Passo{"1001", "5"}, Passo{"ABC", "5"}, Passo{"1003", "1"}, Passo{"1003", "5"}, Passo{"1001", "1"}}) {
        SCOPED_TRACE(p.codigo);
        e->Edit4->setText(QStringLiteral("5"));
        informaProduto(e, QString::fromLatin1(p.codigo));
        EXPECT_EQ(e->Edit4->text(), QString::fromLatin1(p.loteDepois));
    }
    // The lot parameter itself is not changed by it.
    EXPECT_DOUBLE_EQ(e->id_parametro_lote, 1);
}

TEST(ProdutoEntrada, TaresAndWeightLimitsOfTheProduct)
{
    struct Caso {
        const char *nome;
        const char *carretilhaProduto;
        const char *gancheiraProduto;
        bool fixa;              // company tares 2.5 and 1.2
        double carretilhaAntes;
        double carretilha;
        double gancheira;
        const char *tara;       // Label19
    };
    const Caso casos[] = {
        {"product tares", "4.2", "1.5", false, 2.0, 4.2, 1.5, "-5.700"},
        {"product without tares keeps the boxes", "0", "0", false, 2.0, 2.0, 0.7, "-2.700"},
        {"product without tares, fixed tares", "0", "0", true, 9.9, 2.5, 1.2, "-3.700"},
        {"product tares before fixed ones", "4.2", "1.5", true, 9.9, 4.2, 1.5, "-5.700"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        StationFixture s;
        s.db.exec(QStringLiteral("UPDATE ORVEX_VEN.PRODUTO SET TARA_CARRETILHA = %1, TARA_GANCHEIRA = %2"
                                 " WHERE CODIGO_PRODUTO = 1001")
                      .arg(QLatin1String(c.carretilhaProduto), QLatin1String(c.gancheiraProduto)));
        if (c.fixa)
            s.db.exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET TARA_FIXA_DESOSSA = 1, TARA_CARRETILHA = 2.5,"
                                     " TARA_GANCHEIRA = 1.2 WHERE CODIGO_EMPRESA = 1"));
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        // Checked first so the hook-rack tare box is shown and takes the loaded value.
        e->cbGancheira->setChecked(true);
        QCoreApplication::processEvents();
        ASSERT_FALSE(e->edtTaraGancheira->isHidden());
        // Preloaded with values the product entry must either keep or replace.
        e->NumEdit1->setValue(c.carretilhaAntes);
        e->edtTaraGancheira->setValue(0.7);
        informaProduto(e, QStringLiteral("1001"));
        EXPECT_DOUBLE_EQ(e->NumEdit1->value(), c.carretilha);
        EXPECT_DOUBLE_EQ(e->vTaraCarretilha, c.carretilha);
        EXPECT_DOUBLE_EQ(e->edtTaraGancheira->value(), c.gancheira);
        EXPECT_DOUBLE_EQ(e->tara_carretilha_produto, c.carretilha);
        EXPECT_DOUBLE_EQ(e->tara_gancheira_produto, c.gancheira);
        EXPECT_DOUBLE_EQ(e->vTaraBalancim, 0.8);
        EXPECT_EQ(e->Label19->text(), QString::fromLatin1(c.tara));
        // Mean weight 60 kg, minimum 80 % of it.
        EXPECT_DOUBLE_EQ(e->PesoMedioProduto, 60);
        // 60 × 0.8 = 48, and the scale minimum equals it.
        EXPECT_DOUBLE_EQ(e->PesoMinimo, 48);
        EXPECT_DOUBLE_EQ(e->PesoMinimoBalanca, 48);
    }
}

TEST(ProdutoEntrada, VersionTwoTakesTheInputFormFromTheOrder)
{
    using F = TF_PesagemDesossaDetalhe;
    struct Caso {
        const char *nome;
        int ignoraLeitura;
        int ignoraPesagem;
        const char *movimentacao;
        int forma;
        bool leitor;           // B_ConfLeitor shown
        const char *mensagem;  // lblMensagem
        bool automaticaMarcada;    // it was not
        bool automaticaHabilitada; // it was the other way
    };
    // Ignored label reading, or products moved without labels ("S"), give scale only. Reading
    // without check weighing gives reader only with automatic weighing checked but disabled.
    // Reading with weighing gives reader and scale with the waiting message.
    const Caso casos[] = {
        {"reads and weighs", 0, 0, "L", F::feLeitorBalanca, true, "Aguardando Pesagem", false, true},
        {"reads without check weighing", 0, 1, "L", F::feLeitor, true, "", true, false},
        {"no label reading", 1, 0, "L", F::feBalanca, false, "", true, true},
        {"no label reading nor check weighing", 1, 1, "L", F::feBalanca, false, "", true, true},
        {"product moved without labels", 0, 0, "S", F::feBalanca, false, "", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        StationFixture s;
        s.db.exec(kVersao2
                  + QStringLiteral("UPDATE ORVEX_PCP.ORDEM_PRODUCAO SET IGNORA_LEITURA_ETIQUETA = %1,"
                                   " IGNORA_PESAGEM_CONFERENCIA = %2 WHERE ID_ORDEM_PRODUCAO = 1001;"
                                   "UPDATE ORVEX_VEN.PRODUTO SET FORMA_MOVIMENTACAO = '%3' WHERE CODIGO_PRODUTO = 1001")
                        .arg(c.ignoraLeitura)
                        .arg(c.ignoraPesagem)
                        .arg(QLatin1String(c.movimentacao)));
        TF_PesagemDesossaDetalhe *e = s.abrir(1001);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->CheckBox1->isVisible());
        // Everything the order's settings decide, set otherwise first.
        e->cxRadioGroup1->setItemIndex(F::feManual);
        e->B_ConfLeitor->setVisible(!c.leitor);
        e->lblMensagem->setText(QStringLiteral("?"));
        e->CheckBox1->setChecked(false);
        e->CheckBox1->setEnabled(!c.automaticaHabilitada);
        informaProduto(e, QStringLiteral("1001"));
        EXPECT_EQ(e->cxRadioGroup1->ItemIndex(), c.forma);
        EXPECT_EQ(!e->B_ConfLeitor->isHidden(), c.leitor);
        EXPECT_EQ(e->lblMensagem->text(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(e->CheckBox1->isChecked(), c.automaticaMarcada);
        EXPECT_EQ(e->CheckBox1->isEnabled(), c.automaticaHabilitada);
        EXPECT_TRUE(s.seam.messages.isEmpty() || semErroDoServidor(s));
    }
}

TEST(ProdutoEntrada, VersionTwoSelectsTheOrderOfTheProduct)
{
    StationFixture s;
    s.db.exec(kVersao2);
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // Flank boxes: order 1002 of the same programme.
    informaProduto(e, QStringLiteral("1003"));
    EXPECT_FALSE(e->v_erro);
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1002);
    EXPECT_EQ(e->cmbOrdemProducao->KeyValue().toInt(), 1002);
    // The static entry record is switched to 1002 as well, not only the form's current order.
    EXPECT_EQ(TF_PesagemDesossaDetalhe::entrada(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1002);
    // A product without an order of the programme leaves the order as it is.
    informaProduto(e, QStringLiteral("2002"));
    // 2002 has no order in the programme, so 1002 stays selected.
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1002);
}

TEST(ProdutoEntrada, ActiveOrderOfTheProduct)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    struct Caso {
        const char *codigo;
        int controleProducao;
        bool existe;
    };
    // Forequarter (1002): left only in programme 102 of line 1, programmed,
    // not started (the demo's started programme 105 back to programmed).
    s.db.exec(QStringLiteral("DELETE FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 105"));
    // 1001 has an active order either way. 1002 counts only when production control is off. 2002
    // and ABC never do.
    for (const Caso &c : {Caso{"1001", 1, true}, Caso{"1002", 1, false}, Caso{"1002", 0, true}, Caso{"2002", 0, false},
                          Caso{"ABC", 0, false}}) {
        SCOPED_TRACE(c.codigo);
        s.db.exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET UTILIZA_CONTROLE_PRODUCAO = %1").arg(c.controleProducao));
        e->Edit3->setText(QString::fromLatin1(c.codigo));
        EXPECT_EQ(e->existeOPAtivaProduto(), c.existe);
    }
    // A company without production parameters counts as without control.
    s.db.exec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET CODIGO_EMPRESA = 2"));
    e->Edit3->setText(QStringLiteral("1002"));
    EXPECT_TRUE(e->existeOPAtivaProduto());
}
