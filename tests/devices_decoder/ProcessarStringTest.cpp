/*
 * Table-driven tests of TBalanca::processarString, which decodes one frame into Peso(),
 * PesoEstavel(), StringProcessada() and a repetition count. Config mirrors the decoder setters and
 * configurar applies all of them. The posicional, sequencia and colchetes helpers build settings
 * for three frame styles: fixed positions, weight placed after a weighing-sequence indicator, and
 * bracketed frames under protocol 2. Each Caso feeds its frames in order to one decoder, so
 * counters and the last weight carry from step to step. Separate tests cover initial state,
 * indicator-driven positions, reconfiguration, variant input and a sweep of extreme settings.
 */
#include "devices/U_RotinaBalanca.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Decoder settings as a weighing screen sets them, plus the forms the screens
// leave at their initial values.
struct Config {
    // Positions are 1-based, e.g. posPeso 2 reads the weight from the second character.
    short posEstab = 0;
    const char *carEstab = "";
    short posPeso = 1;
    short tamPeso = 0;
    // Implied decimals; a negative count multiplies instead, as casasNegativasMultiplicam shows.
    short casas = 0;
    // 0 means stability comes from repetition, 1 from the stability character, and 2 is never
    // stable unless prt1 is set, as the cases below expect.
    short estab = 0;
    short verif = 0;
    bool prt1 = false;
    short protocolo = 0;
    // When nonzero, frames longer than this are cut and shorter ones are rejected.
    short buffer = 0;
    short forma = 0;
    short posSeq = 0;
};

// One frame and what the screen reads afterwards.
struct Passo {
    const char *frame;
    const char *peso;
    bool estavel;
    // Expected StringProcessada(); false means the frame was refused and Peso() kept its previous
    // value.
    bool processada;
    int repeticoes = -1; // QuantidadeVezesPesoVerificado; -1 = not checked
};

struct Caso {
    const char *nome;
    Config cfg;
    std::vector<Passo> passos;
};

// Every field is applied, so defaults in Config also overwrite any earlier setting.
void configurar(TBalanca &b, const Config &c)
{
    b.setPosicaoCaracterEstabilizacao(c.posEstab);
    b.setCaracterPesoEstavel(QString::fromLatin1(c.carEstab));
    b.setPosicaoInicioPeso(c.posPeso);
    b.setTamanhoPeso(c.tamPeso);
    b.setCasasDecimaisPeso(c.casas);
    b.setUtilizaEstabilizacaoBalanca(c.estab);
    b.setQuantidadeVerificacoesPeso(c.verif);
    b.setUtilizaProtocoloPrt1(c.prt1);
    b.setProtocoloCapturaPeso(c.protocolo);
    b.setTamanhoBuffer(c.buffer);
    b.setFormaEnvioPeso(c.forma);
    b.setPosicaoInicioIndicadorPesagem(c.posSeq);
}

class Decodificacao : public ::testing::TestWithParam<Caso> {};

TEST_P(Decodificacao, pesoEstabilidadeEAceitacaoPorQuadro)
{
    const Caso &caso = GetParam();
    TBalanca b;
    configurar(b, caso.cfg);
    int n = 0;
    for (const Passo &p : caso.passos) {
        ++n;
        const QString frame = QString::fromLatin1(p.frame);
        b.processarString(frame);
        // Declared after processarString but before the checks, so each failure names the frame
        // that caused it.
        SCOPED_TRACE(testing::Message() << "frame " << n << " \"" << p.frame << "\"");
        EXPECT_EQ(b.Peso(), *PesoDecimal::fromText(QString::fromLatin1(p.peso)))
            << "Peso " << b.Peso().toString().toStdString();
        EXPECT_EQ(b.PesoEstavel(), p.estavel);
        EXPECT_EQ(b.StringProcessada(), p.processada);
        if (p.repeticoes >= 0) {
            EXPECT_EQ(b.QuantidadeVezesPesoVerificado, p.repeticoes);
        }
    }
}

// Positional reading: X012345Y style frames (weight at 2, 6 characters).
Config posicional(short estab, short verif, short casas = 3)
{
    Config c;
    c.posEstab = 1;
    c.carEstab = "E";
    c.posPeso = 2;
    c.tamPeso = 6;
    c.casas = casas;
    c.estab = estab;
    c.verif = verif;
    return c;
}

// Copies a base Config and applies a small change, so variants can be written inline.
Config com(Config c, void (*ajuste)(Config &))
{
    ajuste(c);
    return c;
}

// Setting forma 1 with posSeq 1 makes the weight start after the indicator that begins at
// character 1.
Config sequencia(short estab, short verif)
{
    Config c;
    c.posSeq = 1;
    c.tamPeso = 6;
    c.casas = 2;
    c.forma = 1;
    c.estab = estab;
    c.verif = verif;
    return c;
}

Config colchetes(short estab, short verif)
{
    Config c;
    c.protocolo = 2;
    c.estab = estab;
    c.verif = verif;
    return c;
}

// In the separator case, digits are read one by one: "1,234.5" gives 12345, then 12.345 after
// three implied decimals. In "1.234.5" the second "." acts as a decimal point, giving 1234.5 and
// then 1.2345. A sign, inner blank or third separator is refused and counted as a repetition of
// the previous weight.
const std::vector<Caso> kCasos = {
    {"posicaoETamanhoFixos", com(posicional(1, 0), [](Config &c) { c.carEstab = "X"; }),
     {{"X012345Y", "12.345", true, true, 0}}},
    {"zeroCasasLeNumeroInteiro", posicional(2, 0, 0),
     {{"X012345Y", "12345", false, true}}},
    {"casasNegativasMultiplicam", posicional(2, 0, -2),
     {{"X000125Y", "12500", false, true}}},
    {"campoSujoRepeteOPesoAnteriorEContaRepeticao", posicional(0, 2),
     {{"X001000Y", "1", false, true, 0},
      {"X-00123Y", "1", false, true, 1},
      {"X12A45Y", "1", true, true, 2},
      {"X001001Y", "1.001", false, true, 0}}},
    {"separadoresLidosDigitoADigito",
     com(posicional(2, 0), [](Config &c) { c.posPeso = 1; c.tamPeso = 7; }),
     {{"0012345", "12.345", false, true, 0},
      {"1,234.5", "12.345", false, true, 1},
      {"12.345 ", "12.345", false, true, 2},
      {"1.234.5", "1.2345", false, true, 0},   // the second "." is a decimal point
      {"012 345", "1.2345", false, true, 1},   // inner blank: not a number
      {"+012345", "1.2345", false, true, 2},   // sign
      {"1,2,345", "1.2345", false, true, 3},   // third separator
      {"       ", "1.2345", false, true, 4}}}, // nothing to read
    {"repeticaoTresVezesEstabilizaNaQuarta", posicional(0, 3),
     {{"X005000Y", "5", false, true, 0},
      {"X005000Y", "5", false, true, 1},
      {"X005000Y", "5", false, true, 2},
      {"X005000Y", "5", true, true, 3},
      {"X005000Y", "5", true, true, 4},
      {"X005001Y", "5.001", false, true, 0},
      {"X005001Y", "5.001", false, true, 1}}},
    {"contagemZeroNuncaEstabiliza", posicional(0, 0),
     {{"X005000Y", "5", false, true},
      {"X005000Y", "5", false, true},
      {"X005000Y", "5", false, true, 2}}},
    {"contagemZeroComProtocoloPrt1SempreEstavel",
     com(posicional(0, 0), [](Config &c) { c.prt1 = true; }),
     {{"X005000Y", "5", true, true}, {"X005100Y", "5.1", true, true}}},
    {"caracterDeEstabilidadeContadoSemCrLf",
     com(posicional(1, 5), [](Config &c) { c.posEstab = 2; c.carEstab = "S"; c.posPeso = 3; }),
     {{"\r\nXS001500\r\n", "1.5", true, true, 0},
      {"XM001500", "1.5", false, true, 1},
      {"XS001500\r\n", "1.5", true, true, 2},
      {"XS001600", "1.6", true, true, 0},
      {"Xs001600", "1.6", false, true, 1}}},
    {"caracterDeEstabilidadeForaDoQuadro",
     com(posicional(1, 0), [](Config &c) { c.posEstab = 9; }),
     {{"E001500Y", "1.5", false, true}}},
    {"caracterDeEstabilidadeVazioNuncaCasa",
     com(posicional(1, 0), [](Config &c) { c.posEstab = 20; c.carEstab = ""; }),
     {{"E001500Y", "1.5", false, true}, {"E001500Y", "1.5", false, true}}},
    {"estabilizacaoDoisNuncaEstavel", posicional(2, 1),
     {{"E005000Y", "5", false, true}, {"E005000Y", "5", false, true}, {"E005000Y", "5", false, true}}},
    {"estabilizacaoDoisComProtocoloPrt1",
     com(posicional(2, 1), [](Config &c) { c.prt1 = true; }),
     {{"M005000Y", "5", true, true}}},
    {"sequenciaNovaDaZeroEstavel", sequencia(1, 0),
     {{"17 001250", "0", true, true},
      {"17 001250", "12.5", true, true},
      {"17 001250\r\n", "12.5", true, true},
      {"18 001250", "0", true, true},
      {"18 001250", "12.5", true, true}}},
    {"sequenciaComContagemZeroNaoEstabiliza", sequencia(0, 0),
     {{"17 001250", "0", true, true}, {"17 001250", "12.5", false, true}}},
    {"sequenciaSemBrancoLeOPesoDoInicio", sequencia(1, 0),
     {{"17001250", "1700.12", true, true}}},
    {"sequenciaNovaSeguidaDeCampoSujoMantemOZero", sequencia(1, 0),
     {{"17 001250", "0", true, true},
      {"17 001250", "12.5", true, true},
      {"18 001250", "0", true, true},
      {"18 0012A0", "0", true, true}}},
    {"tamanhoDoQuadroCortaOuRecusa",
     com(posicional(2, 0), [](Config &c) { c.buffer = 10; c.posPeso = 5; c.tamPeso = 8; }),
     {{"ABCD00125099", "1.25", false, true},   // cut to ABCD001250
      {"ABCD00199", "1.25", false, false},     // short: rejected
      {"ABCD002000", "2", false, true}}},
    {"tamanhoDoQuadroContaCrLf",
     com(posicional(2, 0), [](Config &c) { c.buffer = 10; c.posPeso = 3; }),
     {{"XX001250\r\n", "1.25", false, true}, {"XX001260\r", "1.25", false, false}}},
    {"colchetesEmMovimento", colchetes(1, 0),
     {{"[U 1.250]", "0", false, false},
      {"[U 1.250]", "0", false, false},
      {"[U 1.250]", "1.25", false, true}}},
    {"colchetesEstaveisNaTerceira", colchetes(1, 0),
     {{"[1.250]", "0", false, false},
      {"[1.250]", "0", false, false},
      {"[1.250]\r\n", "1.25", true, true},
      {"[1.250][1.250]", "1.25", true, false},
      {"1.2.50", "1.25", true, false},
      {"[1.25U]", "1.25", true, false},
      {"UU1.250", "1.25", true, false},
      {"[2.000]", "1.25", true, false},
      {"[2.000]", "1.25", true, false},
      {"[2.000]", "2", true, true},
      {"[-0.500]", "2", true, false}}},
    {"colchetesValorPendenteNaoLevaEstabilidade", colchetes(1, 0),
     {{"[U 5.000]", "0", false, false},
      {"[U 5.000]", "0", false, false},
      {"[U 5.000]", "5", false, true},
      {"[2.000]", "5", false, false},
      {"[2.000]", "5", false, false},
      {"[2.000]", "2", true, true}}},
    {"colchetesComRepeticao", colchetes(0, 2),
     {{"[1.000]", "0", false, false, 0},
      {"[1.000]", "0", false, false, 0},
      {"[1.000]", "1", false, true, 0},
      {"[1.000]", "1", false, true, 0},
      {"[1.000]", "1", false, true, 1},
      {"[1.000]", "1", true, true, 2}}},
    {"colchetesIlegivelMantemOPeso", colchetes(1, 0),
     {{"[3.5]", "0", false, false},
      {"[3.5]", "0", false, false},
      {"[3.5]", "3.5", true, true},
      {"[abc]", "3.5", false, true},
      {"[3,5]", "3.5", true, true}}},
};

INSTANTIATE_TEST_SUITE_P(Casos, Decodificacao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

TEST(TBalanca, estadoInicial)
{
    // Checks a default-built decoder through the const accessors, including an invalid
    // UltimaLeituraBalanca().
    const TBalanca b;
    EXPECT_EQ(b.ProtocoloCapturaPeso(), 0);
    EXPECT_EQ(b.TamanhoBuffer(), 0);
    EXPECT_TRUE(b.Peso().isZero());
    EXPECT_FALSE(b.PesoEstavel());
    EXPECT_FALSE(b.StringProcessada());
    EXPECT_FALSE(b.UtilizaProtocoloPrt1());
    EXPECT_TRUE(b.vSeqPesagemAnterior.isZero());
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 0);
    EXPECT_EQ(b.QuantidadeChecagemPeso, 0);
    EXPECT_EQ(b.UtilizaEstabilizacaoBalanca(), 0);
    EXPECT_EQ(b.QuantidadeVerificacoesPeso(), 0);
    EXPECT_EQ(b.CaracterInicioString(), 0);
    EXPECT_TRUE(b.CaracterPesoEstavel().isEmpty());
    EXPECT_FALSE(b.UltimaLeituraBalanca().isValid());
    EXPECT_EQ(b.FormaEnvioPeso(), 0);
}

TEST(TBalanca, sequenciaRecalculaPosicaoDoPeso)
{
    TBalanca b;
    b.setFormaEnvioPeso(1);
    b.setPosicaoInicioIndicadorPesagem(3);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(2);
    b.setUtilizaEstabilizacaoBalanca(1);

    // The indicator starts at 3 and runs through the blank: "1234 " is 5 characters, so the weight
    // starts at 3 + 5 = 8.
    b.processarString(QStringLiteral("ST1234 001250"));
    EXPECT_EQ(b.TamanhoIndicadorPesagem(), 5);
    EXPECT_EQ(b.PosicaoInicioPeso(), 8);
    EXPECT_EQ(b.vSeqPesagemAnterior, PesoDecimal(1234));

    // A shorter indicator "7 " moves the weight start to 5 on this same decoder.
    b.processarString(QStringLiteral("ST7 000990"));
    EXPECT_EQ(b.TamanhoIndicadorPesagem(), 2);
    EXPECT_EQ(b.PosicaoInicioPeso(), 5);
    EXPECT_EQ(b.vSeqPesagemAnterior, PesoDecimal(7));
    b.processarString(QStringLiteral("ST7 000990"));
    // Same indicator again: "000990" with two decimals gives 9.90, i.e. 99 × 10^-1.
    EXPECT_EQ(b.Peso(), PesoDecimal(99).deslocado(-1));
    EXPECT_TRUE(b.PesoEstavel());
}

TEST(TBalanca, reconfigurarNaoZeraOHistorico)
{
    TBalanca b;
    configurar(b, posicional(0, 5));
    for (int i = 0; i < 3; ++i)
        b.processarString(QStringLiteral("X002000Y"));
    // Three identical frames give a count of 2, since the first sets the weight and is not a
    // repetition.
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 2);
    // The setter leaves the counter at 2, so one more frame reaches 3 and meets the new limit at
    // once.
    b.setQuantidadeVerificacoesPeso(3);
    b.processarString(QStringLiteral("X002000Y"));
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 3);
    EXPECT_TRUE(b.PesoEstavel());
}

TEST(TBalanca, quadroComoVariante)
{
    TBalanca b;
    configurar(b, posicional(1, 0));
    // Bytes from the port are 8-bit text.
    b.processarString(QByteArray("E001250\xB0"));
    EXPECT_EQ(b.Peso(), *PesoDecimal::fromText(u"1.25"));
    EXPECT_TRUE(b.PesoEstavel());
    // No text at all reads as an empty frame: the weight stays.
    b.processarString(QVariant());
    EXPECT_EQ(b.Peso(), *PesoDecimal::fromText(u"1.25"));
    EXPECT_TRUE(b.StringProcessada());
    // A list variant is not text and leaves the weight unchanged as well.
    b.processarString(QVariant(QVariantList{1, 2}));
    EXPECT_EQ(b.Peso(), *PesoDecimal::fromText(u"1.25"));
}

// Settings at the ends of their ranges and frames of every shape: the decoder
// answers, whatever it is given.
TEST(TBalanca, configuracoesExtremasNuncaFalham)
{
    // Each of 9 values is used for positions, lengths and the start character together, to reach
    // negative, zero and past-the-frame settings.
    const std::vector<short> valores = {SHRT_MIN, -1, 0, 1, 2, 6, 199, 200, SHRT_MAX};
    // The 70000-character frame is longer than any short position can reach, and the blank at
    // 40000 lies beyond SHRT_MAX.
    QString longo(70000, QLatin1Char('7'));
    longo[40000] = QLatin1Char(' ');
    const std::vector<QString> quadros = {
        QString(), QStringLiteral("X012345Y"), QStringLiteral("[1.250]"), QStringLiteral("17 001250"),
        QStringLiteral("\r\n"), QStringLiteral("99999999999999999999999 1"), longo};
    int chamadas = 0;
    for (short pos : valores)
        for (short tam : valores)
            for (short casas : {short(SHRT_MIN), short(0), short(3), short(SHRT_MAX)}) {
                TBalanca b;
                b.setPosicaoInicioPeso(pos);
                b.setPosicaoCaracterEstabilizacao(pos);
                b.setPosicaoInicioIndicadorPesagem(pos);
                b.setTamanhoPeso(tam);
                b.setTamanhoBuffer(tam);
                b.setCasasDecimaisPeso(casas);
                b.setCaracterInicioString(pos);
                // One decoder stays in use across both forma and protocolo values, so state left
                // by one mode meets the next.
                for (short forma : {short(0), short(1)})
                    for (short protocolo : {short(0), short(2)}) {
                        b.setFormaEnvioPeso(forma);
                        b.setProtocoloCapturaPeso(protocolo);
                        for (const QString &q : quadros) {
                            b.processarString(q);
                            (void)b.geraStringLeitura(q);
                            (void)b.Peso().toDouble();
                            ++chamadas;
                        }
                    }
            }
    // The checks only require that every combination returns; none of the results are compared.
    EXPECT_GT(chamadas, 0);
}

} // namespace
