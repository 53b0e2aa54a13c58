/*
 * Tests TBalanca::geraStringLeitura, which buffers pieces of serial input and returns at most one
 * frame per call. A frame starts after the start character, which is not included. It is
 * tamanhoBuffer characters long, or 25 when that is zero, and whatever follows stays buffered for
 * later calls. The buffer keeps at most 200 characters, yet frames longer than that still come out
 * whole. The last two tests feed the frames into processarString to check weight and stability.
 */
#include "devices/U_RotinaBalanca.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call to geraStringLeitura: the chunk given and the frame expected back, with an empty string
// meaning no frame yet.
struct Chamada {
    QString entrada;
    QString esperado;
};

struct CasoAcumulador {
    const char *nome;
    // Frame length passed to setTamanhoBuffer; 0 selects the 25-character default.
    short tamanho;
    int inicio;
    // Calls are made in order on one TBalanca, so each depends on what earlier calls left
    // buffered.
    std::vector<Chamada> chamadas;
};

class Acumulador : public ::testing::TestWithParam<CasoAcumulador> {};

TEST_P(Acumulador, cortaQuadrosPeloCaracterInicial)
{
    const CasoAcumulador &c = GetParam();
    TBalanca b;
    b.setTamanhoBuffer(c.tamanho);
    b.setCaracterInicioString(c.inicio);
    // Counts calls so a failure message names which call in the sequence went wrong.
    int n = 0;
    for (const Chamada &ch : c.chamadas)
        EXPECT_EQ(b.geraStringLeitura(ch.entrada), ch.esperado) << "call " << ++n;
}

// Character code 2, the start character used by the serial-scale cases.
const QChar STX(2);

// In the first case, "ab" before "S" is dropped, "123" waits, and "45" completes the five
// characters "12345"; the leftover "xy" holds no "S", so the third call returns nothing. In the
// default-length case, 24 ones after STX are one short of 25, and the "2" completes the frame.
// Other cases check that two buffered frames come out one per call, that a start character at the
// end of a chunk still counts, and that character 0 works as a start character.
INSTANTIATE_TEST_SUITE_P(
    Casos, Acumulador,
    ::testing::Values(
        CasoAcumulador{"quadroPartidoEmDuasLeituras", 5, 'S',
                       {{"abS123", ""}, {"45xy", "12345"}, {"", ""}}},
        CasoAcumulador{"semTamanhoFixoUsaVinteECinco", 0, 2,
                       {{QString(STX) + QString(24, QLatin1Char('1')), ""},
                        {QStringLiteral("2"), QString(24, QLatin1Char('1')) + QLatin1Char('2')}}},
        CasoAcumulador{"semCaracterInicialNadaSai", 5, 'S',
                       {{"abcdefgh", ""}, {"ijklmn", ""}}},
        CasoAcumulador{"doisQuadrosNumaLeituraSaemUmPorChamada", 4, '#',
                       {{"#0001#0002", "0001"}, {"", "0002"}, {"", ""}}},
        CasoAcumulador{"caracterInicialNoFimDoBuffer", 3, '#',
                       {{"xyz#", ""}, {"12", ""}, {"3", "123"}}},
        CasoAcumulador{"caracterNuloComoInicioPadrao", 3, 0,
                       {{QStringLiteral("ab") + QChar(0) + QStringLiteral("xyz"), "xyz"}}}),
    [](const ::testing::TestParamInfo<CasoAcumulador> &i) { return std::string(i.param.nome); });

TEST(Acumulador, restoFicaNoBufferParaOProximoQuadro)
{
    TBalanca b;
    b.setTamanhoBuffer(5);
    b.setCaracterInicioString('S');
    // Everything up to and including "S" is consumed, so only "123" is kept.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("abS123")), QString());
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("45xy")), QStringLiteral("12345"));
    // What stayed is "xy": with "x" as the start character it begins the next frame.
    b.setCaracterInicioString('x');
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("abcd")), QStringLiteral("yabcd"));
}

// 500 distinct characters and no start character: exactly the last 200 stay.
TEST(Acumulador, bufferGuardaNoMaximoDuzentosCaracteres)
{
    // Input is 500 distinct characters from 0x100 to 0x100+499, and the start character 1 never
    // occurs among them.
    TBalanca b;
    b.setTamanhoBuffer(5);
    b.setCaracterInicioString(1);
    QString texto;
    for (int i = 0; i < 500; ++i)
        texto.append(QChar(0x100 + i));
    EXPECT_EQ(b.geraStringLeitura(texto), QString());

    // Index 299 is no longer buffered, so searching for it finds nothing.
    b.setCaracterInicioString(0x100 + 299);
    EXPECT_EQ(b.geraStringLeitura(QString()), QString());
    b.setCaracterInicioString(0x100 + 300);
    // Index 300 is the oldest kept character; the frame is the five characters after it, indices
    // 301 to 305.
    EXPECT_EQ(b.geraStringLeitura(QString()), texto.mid(301, 5));
}

TEST(Acumulador, quadroLongoChegaAosPoucos)
{
    // Frames longer than the 200-character cap are still cut whole.
    TBalanca b;
    b.setTamanhoBuffer(250);
    b.setCaracterInicioString('#');
    // Frame length is 250 (249 sevens and "!"), larger than the 200-character cap.
    const QString corpo = QString(249, QLatin1Char('7')) + QLatin1Char('!');
    const QString fluxo = QStringLiteral("lixo#") + corpo + QLatin1Char('#') + corpo;
    std::vector<QString> quadros;
    // The 506-character stream is fed in 10-character chunks, so both frames build up over many
    // calls.
    for (qsizetype i = 0; i < fluxo.size(); i += 10) {
        const QString q = b.geraStringLeitura(fluxo.mid(i, 10));
        if (!q.isEmpty())
            quadros.push_back(q);
    }
    ASSERT_EQ(quadros.size(), 2u);
    EXPECT_EQ(quadros[0], corpo);
    EXPECT_EQ(quadros[1], corpo);
}

// A scale on a serial line: start character STX, then the status ('E' stable,
// 'M' moving), six digits with three implied decimals, " kg" and CR LF. The
// bytes arrive in arbitrary pieces, with line noise before the first frame.
TEST(LeituraDeBalanca, fluxoSerialComLixoQuadroPartidoECrLf)
{
    TBalanca b;
    b.setCaracterInicioString(2);
    // Twelve characters after STX cover exactly "M001240 kg\r\n": one status character, six
    // digits, " kg" and CR LF.
    b.setTamanhoBuffer(12);
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);

    const QString stx(STX);
    const std::vector<QString> leituras = {
        QStringLiteral("\xFF\xFE") + QStringLiteral("0 kg\r\n"), // tail of a frame cut at power-on
        stx + QStringLiteral("M001240 kg\r\n") + stx + QStringLiteral("E00125"),
        QStringLiteral("0 kg\r\n") + stx,
        QStringLiteral("E001250 kg\r\n"),
        stx + QStringLiteral("M000000 kg\r\n"),
    };
    struct Lido {
        PesoDecimal peso;
        bool estavel;
    };
    std::vector<Lido> lidos;
    for (const QString &leitura : leituras) {
        QString quadro = b.geraStringLeitura(leitura);
        // An empty chunk drains frames already buffered; this reading holds one full frame plus
        // the start of the next.
        while (!quadro.isEmpty()) {
            b.processarString(quadro);
            EXPECT_TRUE(b.StringProcessada());
            lidos.push_back({b.Peso(), b.PesoEstavel()});
            quadro = b.geraStringLeitura(QString());
        }
    }
    // Four complete frames: 1.240 moving, 1.250 stable twice, and 0 moving. The partial "E00125"
    // is only finished by the next reading.
    ASSERT_EQ(lidos.size(), 4u);
    EXPECT_EQ(lidos[0].peso, *PesoDecimal::fromText(u"1.24"));
    EXPECT_FALSE(lidos[0].estavel);
    EXPECT_EQ(lidos[1].peso, *PesoDecimal::fromText(u"1.25"));
    EXPECT_TRUE(lidos[1].estavel);
    EXPECT_EQ(lidos[2].peso, *PesoDecimal::fromText(u"1.25"));
    EXPECT_TRUE(lidos[2].estavel);
    EXPECT_TRUE(lidos[3].peso.isZero());
    EXPECT_FALSE(lidos[3].estavel);
}

// A packet splitter hands whole lines with CR LF; the repetition rule decides.
TEST(LeituraDeBalanca, linhasComCrLfPorRepeticao)
{
    TBalanca b;
    b.setPosicaoInicioPeso(1);
    b.setTamanhoPeso(8);
    b.setCasasDecimaisPeso(0);
    b.setUtilizaEstabilizacaoBalanca(0);
    // The weight must repeat twice in a row before PesoEstavel() turns true.
    b.setQuantidadeVerificacoesPeso(2);
    const char *linhas[] = {"  12.340\r\n", "  12.345\r\n", "  12.345\r\n", "  12.345\r\n"};
    std::vector<bool> estavel;
    for (const char *l : linhas) {
        b.processarString(QString::fromLatin1(l));
        estavel.push_back(b.PesoEstavel());
    }
    // "12.345" with no implied decimals: the "." is a mark, the digits are the value.
    EXPECT_EQ(b.Peso(), PesoDecimal(12345));
    // 12340, then 12345 (a change, count 0), then repeated once (1) and twice (2), which reaches
    // the required 2 on the fourth line.
    EXPECT_EQ(estavel, (std::vector<bool>{false, false, false, true}));
}

} // namespace
