// What the order's destinations demand of a carcass read at the station, on
// the demo plant and the switches of each case: the message, its size, the
// error sound and the flags of a refusal.
#include "EstacaoExigencias.h"

#include <QLineEdit>

using namespace exigencias;

namespace {

// Order 1001 (domestic market) also produces for Chile.
const char *kChileNa101 = "update orvex_pcp.item_tabela_pcp set id_ordem_venda = 3 where id_item_tabela_pcp = 1";
const char *kUE = "update orvex_pec.parametros set habilitado_ue = 1 where codigo_empresa = 1";
// The EU's maturation demand met by chamber 1's six hours.
const char *kMaturacao6h = "update orvex_pec.destino_abate set qtde_tempo_maturacao = 6 where id_destino_abate = 2";

struct Caso {
    const char *nome;
    std::vector<const char *> preparo;
    int linha, ordem;
    const char *banda;
    qint64 registro;           // id_registro_abate as the read left it
    double carcaca;            // id_carcaca_pesagem
    const char *caixa;         // the lot read (none: no lot)
    int minimo, maximo;        // the carcass's age band
    bool aceito;
    const char *mensagem;      // "" when nothing is shown
    int fonte;
    bool som;
};

const char *kExigePH = "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!";

// Carcass records of the demo, as their "R" labels name them.
constexpr qint64 R2 = 1000000000002, R3 = 1000000000003, R4 = 1000000000004, R5 = 1000000000005,
                 R6 = 1000000000006;

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c = {
        // A return operation skips every requirement (Chile refuses carcass 4's "C").
        {"retornoPulaTudo", {kUE}, 2, 2001, "1", R4, 4, "R100000000000411", 0, 0, true, "", 0, false},
        {"chileNaoPermiteClassificacao", {kChileNa101}, 1, 1001, "1", R4, 4, "R100000000000411", 0, 0, false,
         "O Mercado Destino \"CHILE\" da O.V. não permite a Classificação Chile \"C\"", 18, false},
        // Side B of carcass 2 is classified "B", allowed for enabled farms.
        {"chilePermiteLadoB", {kChileNa101}, 1, 1001, "2", R2, 2, "R100000000000221", 0, 0, true, "", 0, false},
        {"chileLadoANaoPermiteDeFazendaNaoHabilitada",
         {kChileNa101, "update orvex_pcp.lote_entrada set id_destino_procedencia = 2 where id_lote_entrada = 10311"},
         1, 1001, "1", R3, 3, "R100000000000311", 0, 0, false,
         "O Mercado Destino \"CHILE\" da O.V. não permite a Classificação Chile \"B\"", 18, false},
        // With the EU a destination without origin rules refuses.
        {"ueSemProcedencias", {kUE}, 1, 1001, "1", R2, 2, "R100000000000211", 0, 0, false,
         "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.\n"
         "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!",
         18, false},
        // Without a lot the record's own origin counts: carcass 5 is of a farm not enabled.
        {"ueNaoPermiteProcedencia", {kUE, kPrograma102Iniciado}, 1, 1005, "1", R5, 5, nullptr, 0, 0, false,
         "O Mercado Destino \"UE\" - UNIAO EUROPEIA da O.V. não permite carcaças habilitada para \"NHAB\" - "
         "FAZENDAS NAO HABILITADAS",
         18, false},
        {"dataAbateDiferente", {kPrograma102Iniciado}, 1, 1005, "1", R5, 5, "R100000000000511", 0, 0, false,
         "A data de abate da ordem de produção ({-1}) não é a mesma do abate da carcaça ({-2}). \n"
         "E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!",
         20, true},
        {"entradaSemDataAbate",
         {kPrograma102Iniciado, "update orvex_pcp.ordem_producao set data_abate = null where id_ordem_producao = 1005"},
         1, 1005, "1", R2, 2, "R100000000000211", 0, 0, false,
         "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba \"Lote "
         "Matéria-Prima\".",
         20, true},
        // Two readings of carcass 3: matured chamber 1 first (5.40 to 6.00), 6.10 later in chamber 2.
        {"ueUmaDeDuasLeiturasFora", {kUE, kPrograma102Iniciado}, 1, 1005, "2", R3, 3, "R100000000000321", 0, 0,
         false, "Esta carcaça não está classificada por PH!\nPH Carcaça = 6.1\nPH Mercado Destino = 5.4 a 6", 22, true},
        {"modeloSemUEExigeExportavel", {kPrograma102Iniciado}, 1, 1005, "1", R2, 2, "R100000000000211", 0, 0, false,
         "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \n", 20, true},
        {"semLeituraDePH", {kPrograma102Iniciado}, 1, 1005, "1", R4, 4, "R100000000000411", 0, 0, false,
         "PH não informado para esta Carcaça!\nData Abate: {-1}\nSequência: 4", 22, true},
        {"maturacaoCurta", {kUE, kPrograma102Iniciado}, 1, 1005, "2", R2, 2, "R100000000000221", 0, 30, false,
         "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a abertura "
         "da câmara (1-CAMARA 01 - MATURACAO) - 6 hora(s) -. \nE o destino informado na Ordem de Venda exige que "
         "seja maior ou igual.!!",
         20, true},
        // Anomalies of side A and of both sides; a slight bruise does not disqualify.
        {"desclassificadaLadoA",
         {kUE, kPrograma102Iniciado, kMaturacao6h,
          "insert into orvex_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, id_motivo, banda)"
          " values (90, 1000000000002, 1, 'A'), (91, 1000000000002, 2, 'AB'), (92, 1000000000002, 3, 'AB')"},
         1, 1005, "1", R2, 2, "R100000000000211", 0, 30, false,
         "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\nMotivo(s) :ABSCESSO , "
         "CONTUSAO",
         18, false},
        {"desclassificadaLadoBSoPeloAmbos",
         {kUE, kPrograma102Iniciado, kMaturacao6h,
          "insert into orvex_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, id_motivo, banda)"
          " values (90, 1000000000002, 1, 'A'), (91, 1000000000002, 2, 'AB')"},
         1, 1005, "2", R2, 2, "R100000000000221", 0, 30, false,
         "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\nMotivo(s) :ABSCESSO", 18,
         false},
        {"cronologiaFora", {kUE, kPrograma102Iniciado, kMaturacao6h}, 1, 1005, "2", R2, 2, "R100000000000221", 24,
         36, false,
         "Esta carcaça possui uma cronologia(24 - 36) não válida para o Destino da Ordem de Venda que prevê "
         "Cronologia de \"0 à 30\". \nO destino informado na Ordem de Venda exige que a Cronologia seja válida!!",
         18, true},
        {"tudoAtendido", {kUE, kPrograma102Iniciado, kMaturacao6h}, 1, 1005, "2", R2, 2, "R100000000000221", 24, 30,
         true, "", 0, false},
        {"loteDeAbateDesclassificado",
         {kPrograma102Iniciado,
          "insert into orvex_pec.lote_abate_desclassificacao (id_lote_abate, id_destino_abate, motivo)"
          " values (1, 2, 'AUDITORIA')"},
         1, 1005, "1", R2, 2, "R100000000000211", 0, 0, false,
         "Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino UNIAO "
         "EUROPEIA!",
         18, false},
        // A record that is not there: refused without a word.
        {"semRegistro", {kPrograma102Iniciado}, 1, 1005, "1", 1000000000009, 0, nullptr, 0, 0, false, "", 0, false},
        // A box that no quartering made cannot tell its carcass.
        {"caixaSemQuarteio", {kPrograma102Iniciado}, 1, 1005, "1", 0, 0, "00000101", 0, 0, false,
         "A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter dados necessários para "
         "validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\nEsta etiqueta não "
         "pode ser lida nesta O.P.!",
         16, true},
        // A received box not of a carcass label is not judged.
        {"caixaRecebida", {kPrograma102Iniciado}, 1, 1005, "1", 0, 0, "00000401", 0, 0, true, "", 0, false},
        // The traced reception's own slaughter data stand for the chamber readings.
        {"recepcaoRastreadaAtende",
         {kPrograma102Iniciado,
          "update orvex_pcp.ordem_producao set data_abate = trunc(sysdate()) - 2 where id_ordem_producao = 1005"},
         1, 1005, "1", R6, 0, "R100000000000611", 24, 30, true, "", 0, false},
        {"recepcaoRastreadaMaturacaoCurta",
         {kPrograma102Iniciado,
          "update orvex_pcp.ordem_producao set data_abate = trunc(sysdate()) - 2 where id_ordem_producao = 1005",
          "update orvex_ven.recepcao_produto set horas_maturacao_sanitaria = 12 where id_recepcao_produto = 2"},
         1, 1005, "1", R6, 0, "R100000000000611", 24, 30, false,
         "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a abertura "
         "da câmara () - 12 hora(s) -. \nE o destino informado na Ordem de Venda exige que seja maior ou igual.!!",
         20, true},
    };
    return c;
}

class ValidarExigenciasDestino : public ::testing::TestWithParam<Caso> {};

TEST_P(ValidarExigenciasDestino, julgaACarcaca)
{
    const Caso &c = GetParam();
    Estacao x(c.ordem, c.linha, c.preparo);
    ASSERT_NE(x.e, nullptr);
    if (c.caixa)
        x.leCaixa(U(c.caixa));
    else
        x.semCaixa();
    x.e->id_registro_abate = double(c.registro);
    x.e->id_carcaca_pesagem = c.carcaca;
    x.e->minimoMesesCronologia = c.minimo;
    x.e->maximoMesesCronologia = c.maximo;
    x.e->v_erro = false;

    EXPECT_EQ(x.e->validarExigenciasDestino(U(c.banda)), c.aceito);

    EXPECT_EQ(x.e->v_erro, !c.aceito);
    const QString esperada = comDias(x, U(c.mensagem));
    if (esperada.isEmpty()) {
        EXPECT_TRUE(x.mensagens().isEmpty()) << x.mensagens().join(U(" | ")).toStdString();
        EXPECT_EQ(x.sons(), 0);
    } else {
        ASSERT_EQ(x.s.seam.messages.size(), 1);
        const auto &m = x.s.seam.messages[0];
        EXPECT_EQ(m.kind, TModalShown::MessageDialog);
        // The classification text ends with the destination's demand.
        const QString texto = esperada.endsWith(U(". \n")) ? esperada + U(kExigePH) : esperada;
        EXPECT_EQ(m.text, texto);
        EXPECT_EQ(m.fontSize, c.fonte);
        // The dialog sounds once; the station's error sound comes on top.
        EXPECT_EQ(x.sons(), c.som ? 2 : 1);
    }
    EXPECT_FALSE(x.e->erroUSB);
    EXPECT_FALSE(x.e->erroEtqGancheira);
}

INSTANTIATE_TEST_SUITE_P(DemoPlant, ValidarExigenciasDestino, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

TEST(ValidarExigenciasDestino, QuarteioDaCaixaDaOsIdsDaCarcaca)
{
    Estacao x(1005, 1, {kPrograma102Iniciado});
    ASSERT_NE(x.e, nullptr);
    x.leCaixa(QStringLiteral("R100000000000221"));
    x.e->id_registro_abate = 0;
    x.e->id_carcaca_pesagem = 0;
    // Found through the box's quartering, then judged (not exportable here).
    EXPECT_FALSE(x.e->validarExigenciasDestino(QStringLiteral("2")));
    EXPECT_EQ(qint64(x.e->id_registro_abate), R2);
    EXPECT_EQ(x.e->id_carcaca_pesagem, 2);
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_TRUE(x.s.seam.messages[0].text.startsWith(U("Esta carcaça não está classificada como \"EX\"")));
    // The record stays open on the carcass for the weighing.
    EXPECT_EQ(qint64(x.e->Q_RegistroAbate.FieldByName(QStringLiteral("ID_REGISTRO_ABATE")).AsFloat()), R2);
}

TEST(ValidarExigenciasDestino, RecusaMarcaGancheiraETecladoManual)
{
    struct Flags { bool gancheira, teclado; };
    for (const Flags f : {Flags{true, false}, Flags{false, true}}) {
        Estacao x(1001, 1, {kUE});
        ASSERT_NE(x.e, nullptr);
        x.leCaixa(QStringLiteral("R100000000000211"));
        x.e->id_registro_abate = double(R2);
        x.e->id_carcaca_pesagem = 2;
        x.e->lendo_gancheira = f.gancheira;
        if (f.teclado)
            x.tecladoManual();
        x.e->Edit6->setText(QStringLiteral("R100000000000211"));
        // No origin rule for the domestic market: marks a hook rack being read.
        EXPECT_FALSE(x.e->validarExigenciasDestino(QStringLiteral("1")));
        EXPECT_EQ(x.e->erroEtqGancheira, f.gancheira);
        EXPECT_EQ(x.e->erroUSB, f.teclado);
        EXPECT_TRUE(x.e->v_erro);
        // The code read stays.
        EXPECT_EQ(x.e->Edit6->text(), QStringLiteral("R100000000000211"));
    }
}

} // namespace
