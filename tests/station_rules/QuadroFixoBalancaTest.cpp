/*
 * Checks how a scale's fixed-layout frame is read into a gross weight and a stability flag, for
 * three brands described by ConfiguracaoQuadroFixo and for one brand the reader does not handle.
 * Each row builds a configuration, feeds QuadroFixoBalanca::ler one received text and compares the
 * weight (or its absence) and the stability. The last table covers the static text helpers Pos,
 * Copy, Trim and extrairEntreCaracteres, whose positions count from 1.
 */
#include "Pesos.h"
#include "station/rules/QuadroFixoBalanca.h"

#include <gtest/gtest.h>

namespace {

// These are the frame delimiters; the configurations below name them by their character codes 2, 3
// and 13.
const QString STX(QChar(2));
const QString ETX(QChar(3));
const QString CR(QChar(13));

// Frames start at code 2 and end at code 13, and a "0" in the status position means stable.
// Decimal places default to 3, and a row can pass another count.
ConfiguracaoQuadroFixo toledo(int decimais = 3)
{
    ConfiguracaoQuadroFixo c;
    c.balanca = QStringLiteral("TOLEDO");
    c.inicioString = 2;
    c.fimString = 13;
    c.caracterEstab = QStringLiteral("0");
    c.numeroDecimais = decimais;
    return c;
}

// Frames are closed by code 3 instead of 13, and "E" marks a stable reading.
ConfiguracaoQuadroFixo lider(int decimais = 3)
{
    ConfiguracaoQuadroFixo c;
    c.balanca = QStringLiteral("LIDER");
    c.inicioString = 2;
    c.fimString = 3;
    c.caracterEstab = QStringLiteral("E");
    c.numeroDecimais = decimais;
    return c;
}

// This brand also takes the positions of the status and of the weight inside the frame. The
// defaults 2 and 4 suit frames that begin with code 2; digitron(1, 3) moves both one place left
// for a frame with no start character.
ConfiguracaoQuadroFixo digitron(int posEstab = 2, int posPeso = 4)
{
    ConfiguracaoQuadroFixo c;
    c.balanca = QStringLiteral("DIGITRON");
    c.inicioString = 2;
    c.fimString = 13;
    c.posicoesEstab = posEstab;
    c.posicoesPeso = posPeso;
    c.tamanhoString = 6;
    c.caracterEstab = QStringLiteral("E");
    c.numeroDecimais = 3;
    return c;
}

// The delimiters and positions are identical to the first brand and only the name differs. The row
// using it expects no weight and no stability, so the reader chooses its parsing by the brand
// name.
ConfiguracaoQuadroFixo outraMarca()
{
    ConfiguracaoQuadroFixo c = toledo();
    c.balanca = QStringLiteral("FILIZOLA");
    return c;
}

// nome is returned by the name generator of the instantiation, so each row shows up as its own
// test.
struct CasoQuadro {
    const char *nome;
    ConfiguracaoQuadroFixo cfg;
    QString quadro;
    const char *bruto; // nullptr: no weight, the frame is ignored
    bool estavel;
};

class QuadroDaBalanca : public ::testing::TestWithParam<CasoQuadro> {};

TEST_P(QuadroDaBalanca, pesoEEstabilidade)
{
    const CasoQuadro &c = GetParam();
    const LeituraQuadroFixo l = QuadroFixoBalanca(c.cfg).ler(c.quadro);
    if (c.bruto) {
        // ASSERT stops the case here, so l.bruto is dereferenced below only when a weight was
        // read.
        ASSERT_TRUE(l.temPeso()) << "weight text " << l.textoPeso.toStdString();
        EXPECT_EQ(*l.bruto, P(c.bruto));
    } else {
        // gtest builds the streamed message only when the expectation fails, that is only when the
        // reading does report a weight.
        EXPECT_FALSE(l.temPeso()) << "weight " << l.bruto->toString().toStdString();
    }
    // Stability is checked on every row, including those without a weight. "toledoPesoNaoNumerico"
    // is stable while its weight is rejected, so the status character is judged apart from the
    // weight text.
    EXPECT_EQ(l.estavel, c.estavel);
}

// Garbage before the start character is skipped, and with two complete frames the last one wins.
// When an end character comes before the first start, that brand reports nothing even if another
// end follows, unlike extrairEntreCaracteres below. A separator in the weight text sets the
// decimals itself: lider(0) still reads " 12,340" as 12.340.
INSTANTIATE_TEST_SUITE_P(
    Marcas, QuadroDaBalanca,
    ::testing::Values(
        // STX, three status bytes (the third is the motion status), weight, tare, CR.
        CasoQuadro{"toledoEstavel", toledo(), STX + "000012340000000" + CR, "12.340", true},
        CasoQuadro{"toledoEmMovimento", toledo(), STX + "080012340000000" + CR, "12.340", false},
        // Start at 1 and stop at 15: status at 3, weight in 5 to 10, two decimals.
        CasoQuadro{"toledoQuinzeCaracteres", toledo(2), STX + "A0B001234xxxx" + CR, "12.340", true},
        CasoQuadro{"toledoComLixoAntes", toledo(), "ab" + STX + "000001500000000" + CR, "1.500", true},
        CasoQuadro{"toledoPesoNaoNumerico", toledo(), STX + "00001A340000000" + CR, nullptr, true},
        CasoQuadro{"toledoFimAntesDoInicio", toledo(), CR + STX + "000012340000000" + CR, nullptr, false},
        CasoQuadro{"toledoSemInicio", toledo(), "000012340000000" + CR, nullptr, false},
        CasoQuadro{"toledoSemFim", toledo(), STX + "000012340000000", nullptr, false},
        CasoQuadro{"toledoCurto", toledo(), STX + CR, nullptr, false},
        CasoQuadro{"toledoVazio", toledo(), QString(), nullptr, false},
        // STX, weight, status, ETX: the status is the last character inside.
        CasoQuadro{"liderEstavel", lider(), STX + "012340E" + ETX, "12.340", true},
        CasoQuadro{"liderEmMovimento", lider(), STX + "012340I" + ETX, "12.340", false},
        CasoQuadro{"liderDoisQuadrosValeOUltimo", lider(), STX + "001000I" + ETX + STX + "012345E" + ETX, "12.345",
                   true},
        CasoQuadro{"liderComVirgula", lider(0), STX + " 12,340E" + ETX, "12.340", true},
        CasoQuadro{"liderFimAntesDoInicio", lider(), ETX + STX + "012340E", nullptr, false},
        CasoQuadro{"liderSemPeso", lider(), STX + "E" + ETX, nullptr, true},
        // STX, status, blank, weight, CR: positions from the settings.
        CasoQuadro{"digitronEstavel", digitron(), STX + "E 012340" + CR, "12.340", true},
        CasoQuadro{"digitronEmMovimento", digitron(), STX + "I 012340" + CR, "12.340", false},
        CasoQuadro{"digitronSemInicio", digitron(1, 3), "E 012340" + CR, "12.340", true},
        CasoQuadro{"digitronPesoComPonto", digitron(), STX + "E 12.340" + CR, "12.340", true},
        CasoQuadro{"digitronPesoEmBranco", digitron(), STX + "E       " + CR, nullptr, true},
        CasoQuadro{"digitronSemFim", digitron(), STX + "E 012340", nullptr, false},
        CasoQuadro{"outraMarcaNuncaPesa", outraMarca(), STX + "000012340000000" + CR, nullptr, false}),
    [](const ::testing::TestParamInfo<CasoQuadro> &i) { return std::string(i.param.nome); });

TEST(QuadroDaBalanca, duasCasasQuandoAEstacaoNaoTemBalanca)
{
    // The default numeroDecimais is passed in, and "001234" reads as 12.34, so a default
    // configuration puts two places after the point.
    const ConfiguracaoQuadroFixo c = toledo(ConfiguracaoQuadroFixo{}.numeroDecimais);
    const LeituraQuadroFixo l = QuadroFixoBalanca(c).ler(STX + "000001234000000" + CR);
    ASSERT_TRUE(l.temPeso());
    EXPECT_EQ(*l.bruto, P("12.34"));
}

struct CasoTexto {
    const char *nome;
    QString resultado;
    QString esperado;
};

class TextoPorPosicao : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoPorPosicao, comoAsPosicoesDosParametros)
{
    // Each result is computed while the table is built at instantiation; the test body only
    // compares the two strings.
    EXPECT_EQ(GetParam().resultado, GetParam().esperado);
}

using Q = QuadroFixoBalanca;

// Pos gives the 1-based place of the first match, or 0 when there is no match or the needle is
// empty. Copy treats start 0 as 1, stops at the end of the text, and returns empty when the start
// is past the end or the count is negative. Trim removes control characters as well as blanks.
// extrairEntreCaracteres returns the text of the last complete start/end pair: an end before any
// start and a trailing unclosed start are both ignored, and with one character for both ends
// "|a|b|c|" yields "c".
INSTANTIATE_TEST_SUITE_P(
    PosCopyExtrair, TextoPorPosicao,
    ::testing::Values(
        CasoTexto{"posPrimeiro", QString::number(Q::Pos(u"b", u"abcb")), "2"},
        CasoTexto{"posAusente", QString::number(Q::Pos(u"x", u"abc")), "0"},
        CasoTexto{"posVazio", QString::number(Q::Pos(u"", u"abc")), "0"},
        CasoTexto{"copyDoMeio", Q::Copy("abcdef", 2, 3), "bcd"},
        CasoTexto{"copyLugarZeroContaComoUm", Q::Copy("abcdef", 0, 2), "ab"},
        CasoTexto{"copyPassaDoFim", Q::Copy("abcdef", 5, 10), "ef"},
        CasoTexto{"copyForaDoTexto", Q::Copy("abc", 4, 1), ""},
        CasoTexto{"copyQuantidadeNegativa", Q::Copy("abc", 1, -1), ""},
        CasoTexto{"trimControles", Q::Trim(QChar(2) + QStringLiteral(" 12 ") + QChar(13)), "12"},
        CasoTexto{"extrairUltimo", Q::extrairEntreCaracteres('[', ']', "[1][22]x"), "22"},
        CasoTexto{"extrairFimAntesDoInicio", Q::extrairEntreCaracteres('[', ']', "]a[bc]"), "bc"},
        CasoTexto{"extrairSemFim", Q::extrairEntreCaracteres('[', ']', "[1][22"), "1"},
        CasoTexto{"extrairNenhum", Q::extrairEntreCaracteres('[', ']', "abc]"), ""},
        CasoTexto{"extrairMesmoCaracter", Q::extrairEntreCaracteres('|', '|', "|a|b|c|"), "c"}),
    [](const ::testing::TestParamInfo<CasoTexto> &i) { return std::string(i.param.nome); });

} // namespace
