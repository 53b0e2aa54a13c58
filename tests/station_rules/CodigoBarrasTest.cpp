/*
 * Checks how CodigoBarras classifies a scanned code by its leading characters and pulls fields out
 * of it. It covers the hook-rack and pallet ids, the fields of the 16-character traceability label
 * and the cut of the box number from configured layout items. Each layout item is a column name, a
 * 1-based position and a digit count. cortarNumeroCaixa's result is checked for the text it cuts,
 * the length it expected, whether a box item was found, and whether the two lengths agree. The
 * static tamanhoEsperado and cortarNumeroCaixa forms must agree with the member form.
 */
#include "station/rules/CodigoBarras.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Itens = QList<ItemParametroCodigoBarras>;

// Layout item for the box-number column at a 1-based position with a digit count.
ItemParametroCodigoBarras caixa(int posicao, int digitos)
{
    return {CodigoBarras::COLUNA_NUMERO_CAIXA, posicao, digitos};
}

// Layout item for the factory-code column; its digits count only when the cut is asked to include
// the factory.
ItemParametroCodigoBarras fabrica(int posicao, int digitos)
{
    return {CodigoBarras::COLUNA_CODIGO_FABRICA, posicao, digitos};
}

// Layout item for any other column, which the box cut does not use.
ItemParametroCodigoBarras outro(const char *coluna, int posicao, int digitos)
{
    return {QString::fromLatin1(coluna), posicao, digitos};
}

// G gives a hook rack and P a pallet. OP and RP give a lot-grouped pallet, any other R a
// traceability label, and any other O a stock code. Matching is case-sensitive, so g123 and rP1
// fall to stock. Surrounding spaces are trimmed first, and an empty or blank code is Vazio.
TEST(CodigoBarras, TipoPelosPrimeirosCaracteres)
{
    struct Caso {
        const char *codigo;
        TipoCodigoBarras tipo;
    };
    const Caso casos[] = {
        {"G123", TipoCodigoBarras::Gancheira},
        {"GP1", TipoCodigoBarras::Gancheira},
        {"P45", TipoCodigoBarras::Pallet},
        {"PR1", TipoCodigoBarras::Pallet},
        {"OP77", TipoCodigoBarras::PalletAgrupadoPorLote},
        {"RP77", TipoCodigoBarras::PalletAgrupadoPorLote},
        {"R0000000012345A1", TipoCodigoBarras::Rastreabilidade},
        {"R", TipoCodigoBarras::Rastreabilidade},
        {"RX9", TipoCodigoBarras::Rastreabilidade},
        {"O12", TipoCodigoBarras::Estoque},
        {"00012345678901", TipoCodigoBarras::Estoque},
        {"g123", TipoCodigoBarras::Estoque},
        {"rP1", TipoCodigoBarras::Estoque},
        {"  G9  ", TipoCodigoBarras::Gancheira},
        {"", TipoCodigoBarras::Vazio},
        {"   ", TipoCodigoBarras::Vazio},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CodigoBarras(QString::fromLatin1(c.codigo)).tipo(), c.tipo) << c.codigo;
}

// idGancheira takes the 15 characters after the G and trims them. For G, four spaces, 7, ten
// spaces and 99, the 15 characters end before 99, so the id is 7. idPallet drops only the first
// character and trailing spaces, keeping leading spaces and everything after.
TEST(CodigoBarras, IdDaGancheiraEDoPallet)
{
    struct Caso {
        const char *codigo;
        const char *gancheira;
        const char *pallet;
    };
    const Caso casos[] = {
        {"G123", "123", "123"},
        {"G  42   ", "42", "  42"},
        {"G123456789012345XYZ", "123456789012345", "123456789012345XYZ"},
        {"G    7          99", "7", "    7          99"},
        {"G", "", ""},
    };
    for (const Caso &c : casos) {
        const CodigoBarras cb(QString::fromLatin1(c.codigo));
        EXPECT_EQ(cb.idGancheira(), QString::fromLatin1(c.gancheira)) << c.codigo;
        EXPECT_EQ(cb.idPallet(), QString::fromLatin1(c.pallet)) << c.codigo;
    }
}

// The label is R, a 13-character slaughter record, a side character and a piece-type character.
// idRegistroAbate is set only when the record is exactly 13 digits. The side A reads as 1 and B as
// 2, while other characters stay as they are with number 0. Piece types 1 to 3 are valid.
// tamanhoRastreabilidade holds only at exactly 16 characters, so a 17-character code fails it even
// though its fields read normally.
TEST(CodigoBarras, CamposDaEtiquetaDeRastreabilidade)
{
    struct Caso {
        const char *codigo;
        const char *registro;
        std::optional<qint64> idRegistro;
        const char *banda;
        int bandaNumero;
        std::optional<int> tipoPeca;
        bool pecaValida;
        bool completa;
    };
    const Caso casos[] = {
        {"R000000001234511", "0000000012345", 12345, "1", 1, 1, true, true},
        {"R9999999999999A3", "9999999999999", 9999999999999LL, "1", 1, 3, true, true},
        {"R0000000012345B2", "0000000012345", 12345, "2", 2, 2, true, true},
        {"R000000001234524", "0000000012345", 12345, "2", 2, 4, false, true},
        {"R000000001234500", "0000000012345", 12345, "0", 0, 0, false, true},
        {"R0000000012345CX", "0000000012345", 12345, "C", 0, std::nullopt, false, true},
        // record id not all digits, or not 13 of them
        {"R00000000123X5A1", "00000000123X5", std::nullopt, "1", 1, 1, true, true},
        {"R 000000012345A1", " 000000012345", std::nullopt, "1", 1, 1, true, true},
        // short and long codes: the fields are cut short, never read past the end
        {"R0000000012345A", "0000000012345", 12345, "1", 1, std::nullopt, false, false},
        {"R00000000123", "00000000123", std::nullopt, "", 0, std::nullopt, false, false},
        {"R", "", std::nullopt, "", 0, std::nullopt, false, false},
        {"R0000000012345A19", "0000000012345", 12345, "1", 1, 1, true, false},
    };
    for (const Caso &c : casos) {
        const CodigoBarras cb(QString::fromLatin1(c.codigo));
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(cb.textoRegistroAbate(), QString::fromLatin1(c.registro));
        EXPECT_EQ(cb.idRegistroAbate(), c.idRegistro);
        EXPECT_EQ(cb.bandaNormalizada(), QString::fromLatin1(c.banda));
        EXPECT_EQ(cb.banda(), c.bandaNumero);
        EXPECT_EQ(cb.tipoPeca(), c.tipoPeca);
        EXPECT_EQ(cb.tipoPecaValido(), c.pecaValida);
        EXPECT_EQ(cb.tamanhoRastreabilidade(), c.completa);
    }
}

// The raw characters are returned unnormalised, so the side stays A rather than 1.
TEST(CodigoBarras, CaracteresDaBandaEDaPecaComoLidos)
{
    const CodigoBarras cb(QStringLiteral("R0000000012345A2"));
    EXPECT_EQ(cb.caracterBanda(), QStringLiteral("A"));
    EXPECT_EQ(cb.caracterTipoPeca(), QStringLiteral("2"));
}

// Only 1, 2, A and B are valid sides; lowercase a, 0, 3 and a space are not, and a code that stops
// before the side character has none.
TEST(CodigoBarras, BandaQueLevaALeituraDeRastreabilidade)
{
    struct Caso {
        const char *banda;
        bool rastreabilidade;
    };
    const Caso casos[] = {{"1", true}, {"2", true}, {"A", true},  {"B", true}, {"0", false},
                          {"3", false}, {"a", false}, {"X", false}, {" ", false}};
    for (const Caso &c : casos) {
        const CodigoBarras cb(QStringLiteral("R0000000012345") + QString::fromLatin1(c.banda)
                              + QStringLiteral("1"));
        EXPECT_EQ(cb.bandaValida(), c.rastreabilidade) << c.banda;
    }
    EXPECT_FALSE(CodigoBarras(QStringLiteral("R0000000012345")).bandaValida());
}

// The cut always starts at the box item's position and runs for the box digits plus the factory
// digits when comFabrica is set. The factory item's own position is never used, which is why
// fabrica(1,2) with caixa(3,6) on 99123456 yields 123456 against 8. Positions of zero or less
// count as 1. Column names match case-insensitively after trimming, and the first box item wins.
// In every row tamanhoCorreto holds exactly when the cut's length equals tamanhoEsperado. With no
// box item the cut is empty and expects 0, so it counts as correct.
TEST(CodigoBarras, CorteDoNumeroDaCaixa)
{
    struct Caso {
        const char *nome;
        const char *codigo;
        Itens itens;
        bool comFabrica;
        const char *numeroCaixa;
        qint64 esperado;
        bool parametrizado;
        bool correto;
    };
    const Caso casos[] = {
        {"caixa no meio", "0001234567890099", {outro("DATA", 1, 3), caixa(4, 10)}, false,
         "1234567890", 10, true, true},
        {"caixa no inicio", "123456789012", {caixa(1, 8)}, false, "12345678", 8, true, true},
        {"codigo aparado", "  12345678  ", {caixa(1, 8)}, false, "12345678", 8, true, true},
        {"fabrica estende a caixa", "0001234567890099", {caixa(4, 10), fabrica(14, 2)}, true,
         "123456789009", 12, true, true},
        {"fabrica sem impressao", "0001234567890099", {caixa(4, 10), fabrica(14, 2)}, false,
         "1234567890", 10, true, true},
        {"o corte segue da posicao da caixa", "99123456", {fabrica(1, 2), caixa(3, 6)},
         true, "123456", 8, true, false},
        {"impressao sem item de fabrica", "0001234567890099", {caixa(4, 10)}, true, "1234567890",
         10, true, true},
        {"colunas em minusculas", "0001234567890099", {{"numero_caixa ", 4, 10}}, false,
         "1234567890", 10, true, true},
        {"primeiro item da coluna", "ABCDEFGH", {caixa(2, 3), caixa(5, 3)}, false, "BCD", 3, true,
         true},
        {"sem parametro para o tamanho", "0001234567890099", {outro("DATA", 1, 3)}, false, "", 0,
         false, true},
        {"sem itens", "0001234567890099", {}, true, "", 0, false, true},
        // items reaching outside the code give a short number
        {"caixa passa do fim", "0001234567", {caixa(4, 10)}, false, "1234567", 10, true, false},
        {"fabrica passa do fim", "0001234567890", {caixa(4, 10), fabrica(14, 2)}, true,
         "1234567890", 12, true, false},
        {"posicao depois do fim", "00012345", {caixa(20, 10)}, false, "", 10, true, false},
        {"posicao zero conta como 1", "12345678", {caixa(0, 4)}, false, "1234", 4, true, true},
        {"posicao negativa conta como 1", "12345678", {caixa(-5, 4)}, false, "1234", 4, true, true},
        {"digitos zero", "12345678", {caixa(2, 0)}, false, "", 0, true, true},
        {"digitos negativos", "12345678", {caixa(2, -3)}, false, "", -3, true, false},
        {"digitos enormes", "12345678",
         {caixa(3, std::numeric_limits<int>::max()), fabrica(1, std::numeric_limits<int>::max())},
         true, "345678", 2 * qint64(std::numeric_limits<int>::max()), true, false},
        {"codigo vazio", "", {caixa(1, 8)}, false, "", 8, true, false},
    };
    // Example, fabrica estende a caixa: from position 4 of 0001234567890099, taking 10 + 2
    // characters gives 123456789009.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const CodigoBarras cb(QString::fromLatin1(c.codigo));
        const CorteNumeroCaixa corte = cb.cortarNumeroCaixa(c.itens, c.comFabrica);
        EXPECT_EQ(corte.numeroCaixa, QString::fromLatin1(c.numeroCaixa));
        EXPECT_EQ(corte.tamanhoEsperado, c.esperado);
        EXPECT_EQ(corte.parametrizado, c.parametrizado);
        EXPECT_EQ(corte.tamanhoCorreto(), c.correto);
        // The static forms must give the same expected length and cut as the member call on the
        // same text.
        EXPECT_EQ(CodigoBarras::tamanhoEsperado(c.itens, c.comFabrica), c.esperado);
        EXPECT_EQ(CodigoBarras::cortarNumeroCaixa(QString::fromLatin1(c.codigo), c.itens,
                                                  c.comFabrica)
                      .numeroCaixa,
                  corte.numeroCaixa);
    }
}

// The plant's layouts by code length: 8 the bare box, 11 box and factory,
// 29 the box label (product, weight, date, box, factory).
Itens layoutDoTamanho(int tamanho)
{
    // Lengths without a layout get no items, so the cut is unparametrised and empty.
    switch (tamanho) {
    case 8:
        return {caixa(1, 8)};
    case 11:
        return {caixa(1, 8), fabrica(9, 3)};
    case 29:
        return {outro("CODIGO_PRODUTO", 1, 6), outro("PESO", 7, 6), outro("DATA_PRODUCAO", 13, 6),
                caixa(19, 8), fabrica(27, 3)};
    default:
        return {};
    }
}

// The layout is chosen by the code's own length. On the 29-character label the box sits at 19 to
// 26 and the factory at 27 to 29. 00101501234515122600000029001 gives 00000029, and with the
// factory 00000029001. An 8-character code has no factory item, so comFabrica changes nothing
// there.
TEST(CodigoBarras, NumeroDaCaixaPorTamanhoDoCodigo)
{
    struct Caso {
        const char *codigo;
        bool comFabrica;
        const char *numeroCaixa;
        bool correto;
    };
    const Caso casos[] = {
        {"00000029", false, "00000029", true},
        {"00000029", true, "00000029", true},
        {"00000029001", false, "00000029", true},
        {"00000029001", true, "00000029001", true},
        {"00101501234515122600000029001", false, "00000029", true},
        {"00101501234515122600000029001", true, "00000029001", true},
        // a length without a layout: nothing to cut
        {"0000002", false, "", true},
        {"000000290011", true, "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.comFabrica ? " com fabrica" : ""));
        const CodigoBarras cb(QString::fromLatin1(c.codigo));
        const CorteNumeroCaixa corte = cb.cortarNumeroCaixa(layoutDoTamanho(cb.tamanho()),
                                                            c.comFabrica);
        EXPECT_EQ(corte.numeroCaixa, QString::fromLatin1(c.numeroCaixa));
        EXPECT_EQ(corte.tamanhoCorreto(), c.correto);
    }
}

TEST(CodigoBarras, NumeroUmDigitoCurtoNaoTemOTamanhoEsperado)
{
    // The layout of 29-character codes read on a 28-character code: the box
    // number and factory code come one digit short.
    const Itens itens = layoutDoTamanho(29);
    // Cutting 11 characters from position 19 of a 28-character code leaves only 10, so the length
    // check fails.
    const CorteNumeroCaixa curto =
        CodigoBarras(QStringLiteral("0010150123451512260000002900")).cortarNumeroCaixa(itens, true);
    EXPECT_EQ(curto.numeroCaixa, QStringLiteral("0000002900"));
    EXPECT_EQ(curto.tamanhoEsperado, 11);
    EXPECT_FALSE(curto.tamanhoCorreto());
}

} // namespace
