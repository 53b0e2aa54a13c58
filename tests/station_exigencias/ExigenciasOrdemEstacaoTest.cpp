// The slaughter date, the physical reception and the origin of the raw
// material against the station's order, on the demo plant.
#include "EstacaoExigencias.h"

#include "framework/TDBLookupComboBox.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"

#include <QLineEdit>
#include <QScopeGuard>

using namespace exigencias;

namespace {

// The demo ties equal dates to the destinations; these cases untie them.
const char *kDatasSempreIguais = "update orvex_pcp.parametros set data_abate_mercado_destino = 0 where codigo_empresa = 1";

// ---- whether the dates must be equal

struct CasoExige {
    // Names the generated test through the suite's name lambda, so it must be a valid test name
    // and unique in the list.
    const char *nome;
    // Statements handed to the station fixture with the order and line; each one is a case's
    // change to the demo plant.
    std::vector<const char *> preparo;
    // Declared as line then order, while Estacao takes order then line: in {..., 1, 1001, ...} the
    // line is 1 and the order 1001.
    int linha, ordem;
    bool exige;
};

class ExigeDataAbateIgual : public ::testing::TestWithParam<CasoExige> {};

// The answer must come without any dialog, so the question can be asked before a label is judged.
TEST_P(ExigeDataAbateIgual, peloParametroEDestinos)
{
    const CasoExige &c = GetParam();
    Estacao x(c.ordem, c.linha, c.preparo);
    ASSERT_NE(x.e, nullptr);
    EXPECT_EQ(x.e->exigeDataAbateIgual(), c.exige);
    EXPECT_TRUE(x.mensagens().isEmpty());
}

// kDatasSempreIguais sets the parameter to 0, and then 1001 demands equal dates although its sales
// orders' destinations do not, as the case without it shows. Order 3001 has no sales order, so
// destination 1 decides. Setting its data_abate to 1 demands equal dates. Turning it into type 'E'
// leaves no domestic market, and that also yields true.
INSTANTIATE_TEST_SUITE_P(
    DemoPlant, ExigeDataAbateIgual,
    ::testing::Values(
        CasoExige{"semParametroSempre", {kDatasSempreIguais}, 1, 1001, true},
        // The domestic market of 1001's sales orders does not demand it; the EU does.
        CasoExige{"destinosDaOVNaoExigem", {}, 1, 1001, false},
        CasoExige{"destinosDaOVExigem", {kPrograma102Iniciado}, 1, 1005, true},
        // 3001 has no sales order: the domestic-market destination decides.
        CasoExige{"mercadoInternoNaoExige", {}, 3, 3001, false},
        CasoExige{"mercadoInternoExige", {"update orvex_pec.destino_abate set data_abate = 1 where id_destino_abate = 1"},
                  3, 3001, true},
        CasoExige{"semMercadoInterno", {"update orvex_pec.destino_abate set tipo_destino = 'E' where id_destino_abate = 1"},
                  3, 3001, true}),
    [](const ::testing::TestParamInfo<CasoExige> &i) { return std::string(i.param.nome); });

// ---- the confirmation's slaughter date

struct CasoDataOP {
    const char *nome;
    std::vector<const char *> preparo;
    int linha, ordem;
    // The label read before the confirmation; it tells the carcass whose slaughter date is
    // compared.
    const char *caixa;
    bool aceito;
};

class VerificarDataAbateOP : public ::testing::TestWithParam<CasoDataOP> {};

// A refusal must show exactly one message with the read date, at font 15, with two sounds (the
// dialog's and the error sound).
TEST_P(VerificarDataAbateOP, confirmacao)
{
    const CasoDataOP &c = GetParam();
    Estacao x(c.ordem, c.linha, c.preparo);
    ASSERT_NE(x.e, nullptr);
    x.leCaixa(U(c.caixa));
    EXPECT_EQ(x.e->verificarDataAbateOP(), c.aceito);
    if (c.aceito) {
        EXPECT_TRUE(x.mensagens().isEmpty()) << x.mensagens().join(U(" | ")).toStdString();
        return;
    }
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_EQ(x.s.seam.messages[0].text, U("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(x.dia(-2)));
    EXPECT_EQ(x.s.seam.messages[0].fontSize, 15);
    EXPECT_EQ(x.sons(), 2);
}

// Only the first case refuses. A box without quartering and an entry without a slaughter date are
// accepted, since there is no date to compare.
INSTANTIATE_TEST_SUITE_P(
    DemoPlant, VerificarDataAbateOP,
    ::testing::Values(
        // Carcass 5 was slaughtered the day before 1001's raw material: refused
        // whatever the destinations demand while the parameter is off.
        CasoDataOP{"dataDiferenteSemParametro", {kDatasSempreIguais}, 1, 1001, "R100000000000511", false},
        CasoDataOP{"mesmaData", {kDatasSempreIguais}, 1, 1001, "R100000000000211", true},
        CasoDataOP{"destinosNaoExigem", {}, 1, 1001, "R100000000000511", true},
        CasoDataOP{"caixaSemQuarteio", {kDatasSempreIguais}, 1, 1001, "00000101", true},
        CasoDataOP{"entradaSemDataAbate", {kDatasSempreIguais}, 3, 3001, "R100000000000511", true}),
    [](const ::testing::TestParamInfo<CasoDataOP> &i) { return std::string(i.param.nome); });

// A refusal while a hook rack is read always marks erroEtqGancheira. Only with the manual checkbox
// ticked is the label field cleared and enabled again for a new entry.
TEST(VerificarDataAbateOP, MarcaGancheiraEOfereceEtiquetaDeNovoComManual)
{
    for (const bool manual : {false, true}) {
        Estacao x(1001, 1, {kDatasSempreIguais});
        ASSERT_NE(x.e, nullptr);
        x.leCaixa(QStringLiteral("R100000000000511"));
        x.e->lendo_gancheira = true;
        x.e->CheckBox2->setChecked(manual);
        x.e->Edit6->setText(QStringLiteral("R100000000000511"));
        // Disabled beforehand, so that enabling it is the check's own doing.
        x.e->Edit6->setEnabled(false);
        EXPECT_FALSE(x.e->verificarDataAbateOP());
        EXPECT_TRUE(x.e->erroEtqGancheira);
        EXPECT_EQ(x.e->Edit6->text().isEmpty(), manual);
        EXPECT_EQ(x.e->Edit6->isEnabled(), manual);
    }
}

// ---- the carcass label read: date and the order of its slaughter lot

TEST(VerificarDataAbateLeitura, DataDiferenteRecusa)
{
    Estacao x(1001, 1, {kDatasSempreIguais});
    ASSERT_NE(x.e, nullptr);
    // Takes the product code and the record id as a double; it returns nothing, and the outcome is
    // read from v_erro and the dialogs.
    x.e->verificarDataAbateLeitura(1, double(1000000000005));
    EXPECT_TRUE(x.e->v_erro);
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_EQ(x.s.seam.messages[0].text, U("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!").arg(x.dia(-2)));
    EXPECT_EQ(x.s.seam.messages[0].fontSize, 15);
    EXPECT_EQ(x.sons(), 2);
}

// The read picks, among the orders that take slaughter lot 1, the one whose raw material is this
// product. It moves the current order, the order combo and Edit3 to it.
TEST(VerificarDataAbateLeitura, EscolheAOrdemDoLoteDeAbateParaOProduto)
{
    struct Caso { double produto; int ordem; const char *codigo; };
    // Slaughter lot 1 is raw material of 1001 (hindquarter) and 1002 (flank).
    for (const Caso c : {Caso{1, 1001, "1001"}, Caso{3, 1002, "1003"}}) {
        Estacao x(1001, 1, {kDatasSempreIguais});
        ASSERT_NE(x.e, nullptr);
        // Cleared so that the code found afterwards can only have been written by the check.
        x.e->Edit3->clear();
        x.e->verificarDataAbateLeitura(c.produto, double(1000000000002));
        EXPECT_FALSE(x.e->v_erro);
        EXPECT_EQ(x.e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), c.ordem);
        EXPECT_EQ(x.e->cmbOrdemProducao->KeyValue().toInt(), c.ordem);
        EXPECT_EQ(x.e->Edit3->text(), U(c.codigo));
    }
}

// When the lot's sequence has no order, only stock control version 2 refuses. In both versions the
// current order stays 1001.
TEST(VerificarDataAbateLeitura, SemOrdemDoLoteNaVersao2Recusa)
{
    for (const int versao : {1, 2}) {
        Estacao x(1001, 1, {kDatasSempreIguais});
        ASSERT_NE(x.e, nullptr);
        x.e->versaoControleEstoque = versao;
        // Forequarters of lot 1 go to 1005, whose programme has not started.
        x.e->verificarDataAbateLeitura(2, double(1000000000002));
        EXPECT_EQ(x.e->v_erro, versao == 2);
        EXPECT_EQ(x.e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1001);
        if (versao == 1) {
            EXPECT_TRUE(x.mensagens().isEmpty());
            continue;
        }
        ASSERT_EQ(x.s.seam.messages.size(), 1);
        EXPECT_EQ(x.s.seam.messages[0].text,
                  U("O Lote (1) Sequência ( 2 ) deste Produto não está cadastrado na Matéria-Prima da OP 101! Verifique!"));
        EXPECT_EQ(x.s.seam.messages[0].fontSize, 20);
        // One sound here, not two as for the date refusal: this message carries no extra error
        // sound.
        EXPECT_EQ(x.sons(), 1);
    }
}

// Version 2 is set, the one under which a missing order refuses, so the silence comes from the
// order alone.
TEST(VerificarDataAbateLeitura, SemEtiquetaDeLoteDeAbateOuDatasIguaisNaoVerifica)
{
    // 1002 does not use slaughter-lot labels; 1001 does, but its destinations
    // do not demand equal dates.
    struct Caso { int ordem; std::vector<const char *> preparo; };
    for (const Caso &c : {Caso{1002, {kDatasSempreIguais}}, Caso{1001, {}}}) {
        Estacao x(c.ordem, 1, c.preparo);
        ASSERT_NE(x.e, nullptr);
        x.e->versaoControleEstoque = 2;
        x.e->verificarDataAbateLeitura(2, double(1000000000005));
        EXPECT_FALSE(x.e->v_erro);
        EXPECT_TRUE(x.mensagens().isEmpty());
        EXPECT_EQ(x.e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), c.ordem);
    }
}

// ---- the physical reception of the order

// Order 3001 takes its raw material from reception 1 (chuck and a kit).
const char *kRecepcao1 = "update orvex_pcp.ordem_producao set id_recepcao_produto = 1 where id_ordem_producao = 3001";

struct CasoRecepcao {
    const char *nome;
    std::vector<const char *> preparo;
    // Whether the case ties 3001 to reception 1; only then is the key list checked.
    bool recepcao;
    // The product code offered for entry, passed as a double.
    double produto;
    bool aceito;
};

class VerificarRecepcaoOP : public ::testing::TestWithParam<CasoRecepcao> {};

// The second and third arguments appear in the refusal as the raw-material lot (3001) and the
// order number (301).
TEST_P(VerificarRecepcaoOP, produtoRecebido)
{
    const CasoRecepcao &c = GetParam();
    Estacao x(3001, 3, c.preparo);
    ASSERT_NE(x.e, nullptr);
    // Returns true when the product may enter; the refusal also sets v_erro.
    EXPECT_EQ(x.e->verificarRecepcaoOP(c.produto, 3001, 301), c.aceito);
    if (c.aceito) {
        EXPECT_TRUE(x.mensagens().isEmpty());
    } else {
        ASSERT_EQ(x.s.seam.messages.size(), 1);
        EXPECT_EQ(x.s.seam.messages[0].text,
                  U("Produto não permitido!\nO lote de matéria prima 3001 da Ordem de Produção 301 está relacionado à "
                    "recepção [1] e este produto não foi recepcionado!"));
        EXPECT_EQ(x.s.seam.messages[0].fontSize, 18);
        EXPECT_EQ(x.sons(), 1);
        EXPECT_TRUE(x.e->v_erro);
    }
    // The receptions went to the key list of this session.
    if (c.recepcao) {
        // string_agg joins every number stored under key 3, so "1" means reception 1 is the only
        // one listed.
        EXPECT_EQ(x.s.hostValue(QStringLiteral("select string_agg(numero::text, ',') from orvex.clausula_in where chave = 3"))
                      .toString(),
                  QStringLiteral("1"));
    }
}

// Without a reception every product passes. With reception 1, 2004 passes as a received product,
// while 2005 passes only once an item_recepcao_material row lists it as material.
INSTANTIATE_TEST_SUITE_P(
    DemoPlant, VerificarRecepcaoOP,
    ::testing::Values(
        CasoRecepcao{"semRecepcao", {}, false, 2005, true},
        CasoRecepcao{"recebidoComoProduto", {kRecepcao1}, true, 2004, true},
        CasoRecepcao{"naoRecebido", {kRecepcao1}, true, 2005, false},
        CasoRecepcao{"recebidoComoMaterial",
                     {kRecepcao1,
                      "insert into orvex_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto,"
                      " codigo_material, peso, quantidade) values (90, 1, 2005, 40, 4)"},
                     true, 2005, true}),
    [](const ::testing::TestParamInfo<CasoRecepcao> &i) { return std::string(i.param.nome); });

// ---- the origin of the label read

struct CasoProcedencia {
    const char *nome;
    std::vector<const char *> preparo;
    int ordem;
    const char *caixa;   // none: nothing read
    // Written into the station's banda before the check.
    int banda;
    const char *mensagem; // "" when accepted
};

class VerificarProcedencia : public ::testing::TestWithParam<CasoProcedencia> {};

TEST_P(VerificarProcedencia, daOrdem)
{
    const CasoProcedencia &c = GetParam();
    Estacao x(c.ordem, 1, c.preparo);
    ASSERT_NE(x.e, nullptr);
    if (c.caixa)
        x.leCaixa(U(c.caixa));
    else
        x.semCaixa();
    // Zeroed so that no carcass id is left from the reading.
    x.e->id_carcaca_pesagem = 0;
    x.e->banda = c.banda;
    x.e->Edit6->setText(c.caixa ? U(c.caixa) : QString());
    // Disabled first, so a refusal can be seen enabling and clearing the field.
    x.e->Edit6->setEnabled(false);
    // Unlike the other checks, verificarProcedencia returns true on refusal, so the expected
    // result equals "a message is expected".
    const bool recusado = *c.mensagem != '\0';
    EXPECT_EQ(x.e->verificarProcedencia(), recusado);
    EXPECT_EQ(x.e->v_erro, recusado);
    if (!recusado) {
        EXPECT_TRUE(x.mensagens().isEmpty()) << x.mensagens().join(U(" | ")).toStdString();
        return;
    }
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_EQ(x.s.seam.messages[0].kind, TModalShown::Error);
    EXPECT_EQ(x.s.seam.messages[0].text,
              U("Não é possível fazer a Entrada dessa MP, a procedência da mesma é ") + U(c.mensagem));
    EXPECT_TRUE(x.e->Edit6->isEnabled());
    EXPECT_TRUE(x.e->Edit6->text().isEmpty());
    EXPECT_FALSE(x.e->Edit6->hasFocus());
}

// The suffix shown when "NHAB" is read where only "HAB" is permitted.
const char *kSo = "\"NHAB\" e não está permitida para esta Ordem de Produção! Procedências permitidas: (HAB)!";

// Turning off the line's ativar_validacao_procedencia accepts the same refused box. A carcass
// label with a lot takes the lot's origin, while the traced reception box takes its carcass's
// origin and is refused. Reading nothing accepts.
INSTANTIATE_TEST_SUITE_P(
    DemoPlant, VerificarProcedencia,
    ::testing::Values(
        CasoProcedencia{"caixaDeFazendaNaoHabilitada", {}, 1002, "00000119", 1, kSo},
        CasoProcedencia{"caixaDeFazendaHabilitada", {}, 1002, "00000101", 1, ""},
        CasoProcedencia{"linhaNaoValida",
                        {"update orvex_pcp.linha_producao set ativar_validacao_procedencia = 0 where id_linha_producao = 1"},
                        1002, "00000119", 1, ""},
        // The carcass label's lot has its own origin; the traced box takes its carcass's side.
        CasoProcedencia{"carcacaComOrigemDoLote", {}, 1002, "R100000000000511", 1, ""},
        CasoProcedencia{"recepcaoRastreadaPelaCarcaca", {}, 1002, "R100000000000611", 1, kSo},
        CasoProcedencia{"nadaLido", {}, 1002, nullptr, 1, ""},
        // An order without permitted origins refuses every label.
        CasoProcedencia{"ordemSemProcedencias", {kPrograma102Iniciado}, 1005, "00000101", 1,
                        "\"HAB\" e não está permitida para esta Ordem de Produção! Procedências permitidas: (Nenhuma "
                        "Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.)!"}),
    [](const ::testing::TestParamInfo<CasoProcedencia> &i) { return std::string(i.param.nome); });

} // namespace

// ---- the texts in the host's other languages

TEST(ExigenciasTextos, EspanholEIngles)
{
    StationFixture s;
    // Restores language 1 however the test ends, so later tests in the process are not left with
    // Spanish or English texts.
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    struct Caso { int lingua; const char *recepcao; const char *procedencia; };
    // Language 2 gives the Spanish texts and 3 the English, for the same two refusals.
    for (const Caso c : {Caso{2,
                              "¡Producto no permitido!\nEl lote de materia prima 3001 de la Orden de Producción 301 está "
                              "relacionado a la recepción [1] y este producto no fue recepcionado!",
                              "No es posible hacer la Entrada de esta MP, su procedencia es \"NHAB\" y no está permitida "
                              "para esta Orden de Producción! Procedencias permitidas: (¡Ninguna Procedencia permitida "
                              "para esta Orden de Producción! Por favor, verifique.)!"},
                         Caso{3,
                              "Product not allowed!\nThe raw material lot 3001 of the Production Order 301 is tied to "
                              "the reception [1] and this product was not received!",
                              "This raw material cannot be entered, its origin is \"NHAB\" and it is not permitted for "
                              "this Production Order! Permitted origins: (No origin permitted for this Production Order! "
                              "Please check.)!"}}) {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(c.lingua);
        // The static builders are called without a station, and only their mensagem is compared.
        EXPECT_EQ(ExigenciasDestino::produtoNaoRecepcionado(U("3001"), U("301"), {U("1")}).mensagem, U(c.recepcao));
        // An empty permitted list produces the "no origin permitted" wording inside the
        // parentheses.
        EXPECT_EQ(ExigenciasDestino::procedenciaNaoPermitidaOrdem(U("NHAB"), {}).mensagem, U(c.procedencia));
    }
}
