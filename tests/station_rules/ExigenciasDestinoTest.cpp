/*
 * Table-driven checks of the ExigenciasDestino rules a station applies to a carcass or lot against
 * the sales order's destination: the side letter, whether and how slaughter dates must match, pH
 * and maturation readings, chronology, the Chile classification list, expiry, chamber hours and
 * the exact refusal texts. Most blocks pair a case struct with a parameterised fixture whose
 * single test passes the row to one static function and compares the returned Veredicto or value.
 * INSTANTIATE_TEST_SUITE_P supplies the rows and names each generated test from the row's nome
 * through nomeDoCaso. Refused verdicts are also checked for font size and sound.
 */
#include "Pesos.h"
#include "station/rules/ExigenciasDestino.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds expected and input texts from UTF-8 literals, so the accented characters in the messages
// compare equal to the QStrings the rules return.
QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Name generator for the parameterised suites: gtest appends the returned string to the test name,
// so each row's nome must be unique in its suite and hold only letters, digits or underscores.
std::string nomeDoCaso(const char *nome)
{
    return std::string(nome);
}

// ---- side letter

TEST(LetraBanda, umEDoisViramAEBOResto_Fica)
{
    // Only "1" and "2" are mapped, to "A" and "B"; a letter already given, any other digit and the
    // null string come back unchanged.
    EXPECT_EQ(ExigenciasDestino::letraBanda(U("1")), U("A"));
    EXPECT_EQ(ExigenciasDestino::letraBanda(U("2")), U("B"));
    EXPECT_EQ(ExigenciasDestino::letraBanda(U("A")), U("A"));
    EXPECT_EQ(ExigenciasDestino::letraBanda(U("3")), U("3"));
    EXPECT_EQ(ExigenciasDestino::letraBanda(QString()), QString());
}

// ---- equal slaughter dates demanded

struct CasoExigeData {
    const char *nome;
    // Station parameter for equal dates; when false the table expects equal dates to be demanded
    // whatever the other fields say.
    bool parametro;
    // With 2 the answer follows dataAbateDestinos and with 0 it follows mercadoInterno, as the
    // rows below show.
    int ordemExportacao;
    bool dataAbateDestinos;
    // Unset means no internal-market flag, which the table treats as demanding equal dates.
    std::optional<bool> mercadoInterno;
    bool esperado;
};

class ExigeDataAbateIgual : public ::testing::TestWithParam<CasoExigeData> {};

TEST_P(ExigeDataAbateIgual, decide)
{
    const CasoExigeData &c = GetParam();
    // The four row values go in field order and only the yes/no decision comes back, with no
    // message.
    EXPECT_EQ(ExigenciasDestino::exigeDataAbateIgual(c.parametro, c.ordemExportacao, c.dataAbateDestinos,
                                                     c.mercadoInterno),
              c.esperado);
}

// With parametro on and ordemExportacao 2 the result copies dataAbateDestinos even when
// mercadoInterno disagrees (true with false gives true, false with true gives false); with 0 it
// copies mercadoInterno, and nullopt counts as true.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ExigeDataAbateIgual,
    ::testing::Values(CasoExigeData{"semParametroSempreIgual", false, 2, false, false, true},
                      CasoExigeData{"destinosDaOVExigem", true, 2, true, false, true},
                      CasoExigeData{"destinosDaOVNaoExigem", true, 2, false, true, false},
                      CasoExigeData{"mercadoInternoNaoExige", true, 0, true, false, false},
                      CasoExigeData{"mercadoInternoExige", true, 0, false, true, true},
                      CasoExigeData{"semMercadoInterno", true, 0, false, std::nullopt, true}),
    [](const ::testing::TestParamInfo<CasoExigeData> &i) { return nomeDoCaso(i.param.nome); });

// ---- slaughter date

struct CasoDataAbate {
    const char *nome;
    // Copied into RequisitosDestino::dataAbate; when false the dates are not compared, so even a
    // null entry date is accepted.
    bool exige;
    // Slaughter date on the production order; a null date is refused only when the check is
    // demanded, with its own message.
    QDate entrada;
    // Slaughter date of the carcass, printed second in the mismatch message.
    QDate registro;
    bool aceito;
    // Empty for accepted rows: an accepted verdict must carry an empty message.
    const char *mensagem;
};

class DataAbate : public ::testing::TestWithParam<CasoDataAbate> {};

TEST_P(DataAbate, julga)
{
    const CasoDataAbate &c = GetParam();
    // A default RequisitosDestino with only dataAbate set, so every other requirement keeps its
    // default.
    RequisitosDestino r;
    r.dataAbate = c.exige;
    const Veredicto v = ExigenciasDestino::verificarDataAbate(r, c.entrada, c.registro);
    EXPECT_EQ(v.aceito, c.aceito);
    EXPECT_EQ(v.mensagem, U(c.mensagem));
    // Font size and sound are checked only for refusals; accepted verdicts are not inspected for
    // them.
    if (!c.aceito) {
        EXPECT_EQ(v.tamanhoFonte, 20);
        EXPECT_TRUE(v.som);
    }
}

// Dates appear in the messages as dd/MM/yyyy with the entry date first: 2026-03-01 against
// 2026-02-28 prints (01/03/2026) and then (28/02/2026).
INSTANTIATE_TEST_SUITE_P(
    Tabela, DataAbate,
    ::testing::Values(
        CasoDataAbate{"naoExigida", false, QDate(), QDate(2026, 3, 1), true, ""},
        CasoDataAbate{"iguais", true, QDate(2026, 3, 1), QDate(2026, 3, 1), true, ""},
        CasoDataAbate{"entradaSemData", true, QDate(), QDate(2026, 3, 1), false,
                      "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "
                      "\"Lote Matéria-Prima\"."},
        CasoDataAbate{"diferentes", true, QDate(2026, 3, 1), QDate(2026, 2, 28), false,
                      "A data de abate da ordem de produção (01/03/2026) não é a mesma do abate da carcaça "
                      "(28/02/2026). \nE o destino informado na Ordem de Venda exige que essas datas sejam iguais.!"}),
    [](const ::testing::TestParamInfo<CasoDataAbate> &i) { return nomeDoCaso(i.param.nome); });

// ---- pH and maturation

RequisitosDestino requisitos(bool ph, bool maturacao, int modelo)
{
    // Every pH row takes its RequisitosDestino from here, so all rows share 5.4 to 5.8 for
    // unmatured chambers, 5.5 to 6.0 for matured ones and a 24-hour maturation minimum; only the
    // two flags and the model vary.
    RequisitosDestino r;
    r.ph = ph;
    r.tempoMaturacao = maturacao;
    // modeloRastreabilidade decides which classifications pass when the carcass is not judged by
    // the EU ranges.
    r.modeloRastreabilidade = modelo;
    r.minimoPh = P("5.4");
    r.maximoPh = P("5.8");
    r.minimoPhMaturado = P("5.5");
    r.maximoPhMaturado = P("6.0");
    r.qtdeTempoMaturacao = P("24");
    return r;
}

// One pH reading in chamber "3-CAMARA TRES", whose name the maturation-hours message prints; the
// defaults are classification "EX" and 36 hours, which clears the 24-hour minimum.
LeituraPH leitura(const char *ph, bool maturada, const char *classificacao = "EX", const char *horas = "36")
{
    LeituraPH l;
    l.camara = U("3-CAMARA TRES");
    l.horas = P(horas);
    l.maturacao = maturada;
    l.classificacao = U(classificacao);
    // A null ph leaves the reading without a pH; the table expects such a reading to be refused
    // with an empty pH in the out-of-range text.
    if (ph)
        l.ph = P(ph);
    return l;
}

// Expected out-of-range refusal. The pH is printed as read, so 5.81 stays "5.81", and the range
// bounds lose trailing zeros, so 5.5 to 6.0 reads "5.5 a 6".
std::string foraDaFaixa(const char *ph, const char *faixa)
{
    return std::string("Esta carcaça não está classificada por PH!\nPH Carcaça = ") + ph + "\nPH Mercado Destino = " + faixa;
}

struct CasoPH {
    const char *nome;
    // Built by requisitos(), so rows differ only in the pH and maturation flags and the model.
    RequisitosDestino requisitos;
    std::vector<LeituraPH> leituras;
    // True judges the readings by the destination pH ranges; false lets the classification model
    // decide instead.
    bool habilitadoUE;
    bool aceito;
    std::string mensagem;
    // Expected font size, compared only when the row is refused; the 0 in accepted rows is never
    // read.
    int fonte;
};

class PHMaturacao : public ::testing::TestWithParam<CasoPH> {};

TEST_P(PHMaturacao, julga)
{
    const CasoPH &c = GetParam();
    // Every row is judged against slaughter date 2026-03-01 and sequence "0042", which the
    // missing-reading message prints back as 01/03/2026 and 0042.
    const Veredicto v = ExigenciasDestino::verificarPHMaturacao(c.requisitos, c.leituras, c.habilitadoUE,
                                                                QDate(2026, 3, 1), U("0042"));
    EXPECT_EQ(v.aceito, c.aceito);
    EXPECT_EQ(v.mensagem, QString::fromStdString(c.mensagem));
    if (!c.aceito) {
        // Font size depends on the refusal: 22 for a missing or out-of-range pH and for an
        // unmatured chamber, 20 for classification and hours refusals.
        EXPECT_EQ(v.tamanhoFonte, c.fonte);
        EXPECT_TRUE(v.som);
    }
}

// Tail shared by both classification refusals, after their " \n" separator.
const std::string exigePH = "E o destino informado na Ordem de Venda exige que o PH seja verificado.!!";

INSTANTIATE_TEST_SUITE_P(
    Tabela, PHMaturacao,
    ::testing::Values(
        CasoPH{"nadaExigidoNemSemLeitura", requisitos(false, false, 3), {}, true, true, "", 0},
        CasoPH{"semLeitura", requisitos(true, false, 3), {}, true, false,
               "PH não informado para esta Carcaça!\nData Abate: 01/03/2026\nSequência: 0042", 22},
        CasoPH{"ueDentroNasBordas", requisitos(true, false, 3), {leitura("5.4", false), leitura("5.80", false)}, true,
               true, "", 0},
        // Two readings, the second out of range: the carcass is refused.
        CasoPH{"ueSegundaLeituraFora", requisitos(true, false, 3), {leitura("5.6", false), leitura("5.81", false)},
               true, false, foraDaFaixa("5.81", "5.4 a 5.8"), 22},
        // The first reading's chamber chooses the one range for all readings.
        CasoPH{"ueFaixaMaturadaPelaPrimeira", requisitos(true, false, 3),
               {leitura("5.9", true), leitura("5.95", false)}, true, true, "", 0},
        CasoPH{"ueFaixaNaoMaturadaPelaPrimeira", requisitos(true, false, 3),
               {leitura("5.6", false), leitura("5.9", true)}, true, false, foraDaFaixa("5.9", "5.4 a 5.8"), 22},
        CasoPH{"ueAbaixoDaMaturada", requisitos(true, false, 3), {leitura("5.4", true)}, true, false,
               foraDaFaixa("5.4", "5.5 a 6"), 22},
        CasoPH{"ueLeituraSemPH", requisitos(true, false, 3), {leitura(nullptr, false)}, true, false,
               foraDaFaixa("", "5.4 a 5.8"), 22},
        // Without the EU the classification model decides, on the first reading.
        CasoPH{"modelo2Exportavel", requisitos(true, false, 2), {leitura("9", false, "EX"), leitura("9", false, "NE")},
               false, true, "", 0},
        CasoPH{"modelo3NaoReconhecido", requisitos(true, false, 3), {leitura("5.6", false, "NR")}, false, false,
               "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \n" + exigePH, 20},
        CasoPH{"modelo1NaoReconhecidoAceito", requisitos(true, false, 1), {leitura("5.6", false, "NR")}, false, true,
               "", 0},
        CasoPH{"modelo1NaoExportavel", requisitos(true, false, 1), {leitura("5.6", false, "NE")}, false, false,
               "Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação "
               "de PH. \n" + exigePH,
               20},
        CasoPH{"modelo0NaoVerifica", requisitos(true, false, 0), {leitura("5.6", false, "NE")}, false, true, "", 0},
        // Maturation: the first reading's chamber and hours.
        CasoPH{"maturadaNoLimite", requisitos(false, true, 0), {leitura("5.6", true, "EX", "24"), leitura("5.6", false)},
               false, true, "", 0},
        CasoPH{"camaraNaoMaturada", requisitos(false, true, 0), {leitura("5.6", false), leitura("5.6", true)}, false,
               false, "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!", 22},
        CasoPH{"horasInsuficientes", requisitos(false, true, 0), {leitura("5.6", true, "EX", "23.5")}, false, false,
               "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a "
               "abertura da câmara (3-CAMARA TRES) - 23.5 hora(s) -. \nE o destino informado na Ordem de Venda exige "
               "que seja maior ou igual.!!",
               20},
        // The pH is judged before the maturation.
        CasoPH{"phAntesDaMaturacao", requisitos(true, true, 3), {leitura("7", false)}, true, false,
               foraDaFaixa("7", "5.4 a 5.8"), 22}),
    [](const ::testing::TestParamInfo<CasoPH> &i) { return nomeDoCaso(i.param.nome); });

// ---- chronology

struct CasoCronologia {
    const char *nome;
    bool exige;
    // Month range the destination allows, copied into mesMinimoCronologia and mesMaximoCronologia.
    int destinoMinimo, destinoMaximo;
    // The carcass's own chronology; both ends must lie inside the destination range, bounds
    // included.
    int minimo, maximo;
    bool aceito;
};

class Cronologia : public ::testing::TestWithParam<CasoCronologia> {};

TEST_P(Cronologia, julga)
{
    const CasoCronologia &c = GetParam();
    RequisitosDestino r;
    r.exigenciaCronologia = c.exige;
    r.mesMinimoCronologia = c.destinoMinimo;
    r.mesMaximoCronologia = c.destinoMaximo;
    const Veredicto v = ExigenciasDestino::verificarCronologia(r, c.minimo, c.maximo);
    EXPECT_EQ(v.aceito, c.aceito);
    if (!c.aceito) {
        // The text is filled by QString::arg in the order carcass minimum, carcass maximum,
        // destination minimum, destination maximum, so 11–24 against 12–30 expects "cronologia(11
        // - 24)" and "12 à 30".
        EXPECT_EQ(v.mensagem, U("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de "
                                "Venda que prevê Cronologia de \"%3 à %4\". \nO destino informado na Ordem de Venda "
                                "exige que a Cronologia seja válida!!")
                                  .arg(c.minimo)
                                  .arg(c.maximo)
                                  .arg(c.destinoMinimo)
                                  .arg(c.destinoMaximo));
        // Chronology refusals expect font size 18 with sound on.
        EXPECT_EQ(v.tamanhoFonte, 18);
        EXPECT_TRUE(v.som);
    }
}

// A carcass range of 0–0 is refused rather than skipped when the check is demanded, while
// naoExigida accepts 0–48 because the check is off.
INSTANTIATE_TEST_SUITE_P(Tabela, Cronologia,
                         ::testing::Values(CasoCronologia{"naoExigida", false, 12, 24, 0, 48, true},
                                           CasoCronologia{"dentro", true, 12, 30, 18, 24, true},
                                           CasoCronologia{"nasBordas", true, 12, 30, 12, 30, true},
                                           CasoCronologia{"minimoAbaixo", true, 12, 30, 11, 24, false},
                                           CasoCronologia{"maximoAcima", true, 12, 30, 18, 31, false},
                                           CasoCronologia{"semFaixaDaCarcaca", true, 12, 30, 0, 0, false}),
                         [](const ::testing::TestParamInfo<CasoCronologia> &i) { return nomeDoCaso(i.param.nome); });

// ---- Chile classification list

struct CasoChile {
    const char *nome;
    const char *classificacao;
    // Semicolon-separated list of the classifications the destination permits.
    const char *lista;
    bool permitida;
};

class ClassificacaoChile : public ::testing::TestWithParam<CasoChile> {};

TEST_P(ClassificacaoChile, naLista)
{
    const CasoChile &c = GetParam();
    EXPECT_EQ(ExigenciasDestino::classificacaoChilePermitida(U(c.classificacao), U(c.lista)), c.permitida);
}

// Matching is by whole entry after trimming blanks: "U" matches " U " but not "UN". An empty
// classification never matches, not even the empty entry in "V;;U", and an empty list permits
// nothing.
INSTANTIATE_TEST_SUITE_P(Tabela, ClassificacaoChile,
                         ::testing::Values(CasoChile{"primeira", "V", "V;U;N", true},
                                           CasoChile{"ultima", "N", "V;U;N", true},
                                           CasoChile{"ausente", "C", "V;U;N", false},
                                           // "U" is not a part of "UN".
                                           CasoChile{"naoPorPedaco", "U", "V;UN", false},
                                           CasoChile{"semClassificacao", "", "V;;U", false},
                                           CasoChile{"listaVazia", "V", "", false},
                                           CasoChile{"brancosEmVolta", "U", "V; U ;N", true}),
                         [](const ::testing::TestParamInfo<CasoChile> &i) { return nomeDoCaso(i.param.nome); });

// ---- expiry by the server's day

struct CasoVencido {
    const char *nome;
    QDate validade;
    bool vencido;
};

class Vencimento : public ::testing::TestWithParam<CasoVencido> {};

TEST_P(Vencimento, peloDiaDoServidor)
{
    const CasoVencido &c = GetParam();
    // The reference day is fixed at 2026-12-15, so the rows never depend on the clock.
    EXPECT_EQ(ExigenciasDestino::vencido(c.validade, QDate(2026, 12, 15)), c.vencido);
}

// A lot is expired only when its validity is before the reference day: validity on the day itself
// is not expired, and a null validity counts as expired.
INSTANTIATE_TEST_SUITE_P(Tabela, Vencimento,
                         ::testing::Values(CasoVencido{"venceHoje", QDate(2026, 12, 15), false},
                                           CasoVencido{"venceuOntem", QDate(2026, 12, 14), true},
                                           CasoVencido{"venceAmanha", QDate(2026, 12, 16), false},
                                           CasoVencido{"semDataEDiaZero", QDate(), true}),
                         [](const ::testing::TestParamInfo<CasoVencido> &i) { return nomeDoCaso(i.param.nome); });

// ---- hours of a chamber load

struct CasoHoras {
    const char *nome;
    QDateTime fechamento, abertura;
    // Expected hours as decimal text, truncated (not rounded) to hundredths.
    const char *horas;
};

class HorasCamara : public ::testing::TestWithParam<CasoHoras> {};

TEST_P(HorasCamara, cortadasNoCentesimo)
{
    const CasoHoras &c = GetParam();
    EXPECT_EQ(ExigenciasDestino::horasEntre(c.fechamento, c.abertura), P(c.horas));
}

// Closing time shared by every row: 2026-12-14 18:00.
const QDateTime fechou(QDate(2026, 12, 14), QTime(18, 0));

// Closing to 00:00 the next day is 6 hours, to 06:00 two days later 36, and 15 minutes is 0.25.
// 86399 seconds is 23.9997 hours and truncates to 23.99. An opening before the closing, or a null
// opening, gives 0 rather than a negative value.
INSTANTIATE_TEST_SUITE_P(
    Tabela, HorasCamara,
    ::testing::Values(CasoHoras{"seisHoras", fechou, QDateTime(QDate(2026, 12, 15), QTime(0, 0)), "6"},
                      CasoHoras{"diaEMeio", fechou, QDateTime(QDate(2026, 12, 16), QTime(6, 0)), "36"},
                      CasoHoras{"quartoDeHora", fechou, QDateTime(QDate(2026, 12, 14), QTime(18, 15)), "0.25"},
                      // One second short of a day never reaches 24 hours.
                      CasoHoras{"umSegundoAntes", fechou, QDateTime(QDate(2026, 12, 15), QTime(17, 59, 59)), "23.99"},
                      CasoHoras{"abertaAntesDeFechar", fechou, QDateTime(QDate(2026, 12, 14), QTime(17, 0)), "0"},
                      CasoHoras{"semAbertura", fechou, QDateTime(), "0"}),
    [](const ::testing::TestParamInfo<CasoHoras> &i) { return nomeDoCaso(i.param.nome); });

// ---- the texts of the checks the screen runs on the database

struct CasoTexto {
    const char *nome;
    // Verdict already built by one of the message factories; the test only inspects it.
    Veredicto veredicto;
    const char *mensagem;
    // Expected font size; the two order-procedência texts expect 0.
    int fonte;
    bool som;
};

class Textos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Textos, exatos)
{
    const CasoTexto &c = GetParam();
    // Every factory in the table yields a refusal, so aceito is asserted false for all rows.
    EXPECT_FALSE(c.veredicto.aceito);
    EXPECT_EQ(c.veredicto.mensagem, U(c.mensagem));
    EXPECT_EQ(c.veredicto.tamanhoFonte, c.fonte);
    EXPECT_EQ(c.veredicto.som, c.som);
}

// Lists are joined differently per message: " , " for disqualification reasons, ", " inside
// brackets for receptions and "," inside parentheses for procedências, with a fixed sentence when
// that list is empty. A null validity date prints as empty parentheses, and the lot sequence is
// spaced as "( 2 )". Sound is expected only for semQuarteio and dataAbateLida.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Textos,
    ::testing::Values(
        CasoTexto{"semQuarteio", ExigenciasDestino::semQuarteio(),
                  "A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter dados necessários "
                  "para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\nEsta "
                  "etiqueta não pode ser lida nesta O.P.!",
                  16, true},
        CasoTexto{"loteDesclassificado", ExigenciasDestino::loteDesclassificado(U("UNIAO EUROPEIA")),
                  "Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino "
                  "UNIAO EUROPEIA!",
                  18, false},
        CasoTexto{"procedenciasNaoParametrizadas", ExigenciasDestino::procedenciasNaoParametrizadas(),
                  "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de "
                  "Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!",
                  18, false},
        CasoTexto{"procedenciaNaoPermitida",
                  ExigenciasDestino::procedenciaNaoPermitida(U("UE"), U("UNIAO EUROPEIA"), U("CHN"), U("CHINA")),
                  "O Mercado Destino \"UE\" - UNIAO EUROPEIA da O.V. não permite carcaças habilitada para \"CHN\" - "
                  "CHINA",
                  18, false},
        CasoTexto{"classificacaoChile", ExigenciasDestino::classificacaoChileNaoPermitida(U("CHILE"), U("C")),
                  "O Mercado Destino \"CHILE\" da O.V. não permite a Classificação Chile \"C\"", 18, false},
        CasoTexto{"carcacaDesclassificada",
                  ExigenciasDestino::carcacaDesclassificada(U("UE"), {U("HEMATOMA"), U("ABSCESSO")}),
                  "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\nMotivo(s) "
                  ":HEMATOMA , ABSCESSO",
                  18, false},
        CasoTexto{"vencido", ExigenciasDestino::loteVencido(QDate(2026, 12, 14), false),
                  "Operação não permitida! Produto com data validade vencida (14/12/2026)! Verifique!", 20, false},
        CasoTexto{"vencidoNoPallet", ExigenciasDestino::loteVencido(QDate(2026, 12, 14), true),
                  "Operação não permitida! Produto com data validade vencida (14/12/2026) dentro deste Pallet! "
                  "Verifique!",
                  20, false},
        CasoTexto{"vencidoSemData", ExigenciasDestino::loteVencido(QDate(), false),
                  "Operação não permitida! Produto com data validade vencida ()! Verifique!", 20, false},
        CasoTexto{"dataAbateLida", ExigenciasDestino::dataAbateLidaDiferente(QDate(2026, 12, 13)),
                  "Data de Abate lido(13/12/2026) diferente da Matéria-Prima Informada na OP!", 15, true},
        CasoTexto{"loteAbateSemOrdem", ExigenciasDestino::loteAbateSemOrdem(U("1"), U("2"), U("101")),
                  "O Lote (1) Sequência ( 2 ) deste Produto não está cadastrado na Matéria-Prima da OP 101! "
                  "Verifique!",
                  20, false},
        CasoTexto{"produtoNaoRecepcionado",
                  ExigenciasDestino::produtoNaoRecepcionado(U("3003"), U("301"), {U("1"), U("7")}),
                  "Produto não permitido!\nO lote de matéria prima 3003 da Ordem de Produção 301 está relacionado à "
                  "recepção [1, 7] e este produto não foi recepcionado!",
                  18, false},
        CasoTexto{"procedenciaDaOrdem", ExigenciasDestino::procedenciaNaoPermitidaOrdem(U("NHAB"), {U("HAB"), U("X")}),
                  "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"NHAB\" e não está permitida "
                  "para esta Ordem de Produção! Procedências permitidas: (HAB,X)!",
                  0, false},
        CasoTexto{"ordemSemProcedencias", ExigenciasDestino::procedenciaNaoPermitidaOrdem(U("HAB"), {}),
                  "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"HAB\" e não está permitida "
                  "para esta Ordem de Produção! Procedências permitidas: (Nenhuma Procêdencia permitida para essa "
                  "Ordem de Produção! Por favor, verifique.)!",
                  0, false}),
    [](const ::testing::TestParamInfo<CasoTexto> &i) { return nomeDoCaso(i.param.nome); });

} // namespace
