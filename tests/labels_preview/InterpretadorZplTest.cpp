/*
 * Checks the ZPL reading layer without drawing. lerComandos splits raw bytes into commands,
 * decodificarGrafico and nomeGrafico handle downloaded graphics, and InterpretadorZpl turns a text
 * into labels made of elements plus lists of occurrences. Most tests go through interpretar from
 * EtiquetaTeste.h, which preloads the demo logo, so references to R:LOGO.GRF resolve while other
 * names are reported missing. A label's occurrences list what was not understood or was cut, in
 * text order with the byte position of the command, and commands outside ^XA..^XZ go to
 * foraDeEtiqueta.
 */
#include "EtiquetaTeste.h"

#include "labels/zpl/ComandoZpl.h"
#include "labels/zpl/GraficoZpl.h"

using namespace orvex::labels::zpl;
using Motivo = OcorrenciaZpl::Motivo;
using Tipo = ElementoZpl::Tipo;

namespace {

// Upper-case hex of the decoded bytes, so graphics compare as readable text and the letter case of
// the source data does not matter.
QByteArray hexDe(const GraficoZpl &g)
{
    return g.dados.toHex().toUpper();
}

// Command names of the occurrences in order, so a test can assert both which commands were listed
// and their sequence.
QList<QByteArray> nomes(const QList<OcorrenciaZpl> &lista)
{
    QList<QByteArray> n;
    for (const OcorrenciaZpl &o : lista)
        n << o.comando;
    return n;
}

} // namespace

TEST(LeituraComandos, LineEndsAreDroppedAndPositionsPointAtThePrefix)
{
    // Garbage before the first prefix is skipped, CR LF inside parameters vanish so "10,\r\n20"
    // reads as "10,20", and the lower-case ^xz still yields the name ^XZ.
    const QByteArray texto = "lixo^XA\r\n^FO10,\r\n20^FDA\r\nB^FS~DGR:X,1,1,\r\nFF^xz";
    const QList<ComandoZpl> c = lerComandos(texto);
    ASSERT_EQ(c.size(), 6);
    const QList<QByteArray> esperados = {"^XA", "^FO", "^FD", "^FS", "~DG", "^XZ"};
    for (int i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].nome(), esperados[i]);
        // posicao is the byte index, in the original text with its line ends, of the '^' or '~'
        // that starts the command.
        EXPECT_EQ(texto.at(c[i].posicao), c[i].prefixo);
    }
    EXPECT_EQ(c[1].parametros, "10,20");
    EXPECT_EQ(c[2].parametros, "AB");
    EXPECT_EQ(c[4].parametros, "R:X,1,1,FF");
    // With a limit of 4 fields, splitting stops after the third comma and the rest, commas and
    // all, becomes the last field.
    EXPECT_EQ(separarParametros("R:X,4,2,F,0!", 4), (QList<QByteArray>{"R:X", "4", "2", "F,0!"}));
}

// The compressed form of a graphic gives the same dots as its plain form.
TEST(GraficoDG, CompressedDataEqualsPlainData)
{
    struct Caso {
        const char *nome;
        QByteArray comprimido;
        int total;
        int porLinha;
        QByteArray plano;
    };
    // Each compressed form must decode to the same bytes as its plain hex; shorter data is padded
    // with zero bytes and data past the total is dropped. A total that is not a multiple of the
    // row is rounded up to whole rows: ABCDEF with total 3 and 2 per row gives 2 rows, ABCDEF00.
    const Caso casos[] = {
        {"demo logo: counts, ',' '!' and ':' rows", "!8H01BHFDAH05:A7E5A425:::A7E5AH05:BHFD8H01!", 32, 2,
         "FFFF8001BFFDA005A005A7E5A425A425A425A425A7E5A005A005BFFD8001FFFF"},
        {"counts of 20 and more", "gLFK0A", 16, 16, QByteArray(26, 'F') + "00000A"},
        {"count spread over two letters", "hIC,", 24, 24, QByteArray(43, 'C') + QByteArray(5, '0')},
        {"',' and '!' fill the rest of the row", "F,0!", 8, 4, "F00000000FFFFFFF"},
        {"':' on the first row is blank", ":F1", 4, 2, "0000F100"},
        {"line ends and blanks between digits", "F F\r\nF\tF", 2, 2, "FFFF"},
        {"missing data leaves zero bytes", "F", 2, 2, "F000"},
        {"data beyond the total is ignored", "FFFFFFFF", 2, 2, "FFFF"},
        {"total not a multiple of the row", "ABCDEF", 3, 2, "ABCDEF00"},
        {"lower case digits", "ff0a", 2, 2, "FF0A"},
    };
    for (const Caso &c : casos) {
        GraficoZpl comprimido, plano;
        ASSERT_TRUE(decodificarGrafico(c.comprimido, c.total, c.porLinha, comprimido)) << c.nome;
        ASSERT_TRUE(decodificarGrafico(c.plano, c.total, c.porLinha, plano)) << c.nome;
        EXPECT_EQ(hexDe(comprimido), hexDe(plano)) << c.nome;
        // The plain form, upper-cased and padded with '0' to the decoded length, must equal the
        // decoded hex, so plain data is taken literally up to the total.
        EXPECT_EQ(hexDe(plano), c.plano.toUpper().leftJustified(hexDe(plano).size(), '0')) << c.nome;
        // Width in dots is eight per byte of a row: 2 bytes per row gives 16 dots.
        EXPECT_EQ(comprimido.largura(), c.porLinha * 8) << c.nome;
    }
}

TEST(GraficoDG, RefusesSizesOutsideTheLimitsAndStrangeCharacters)
{
    struct Caso {
        const char *nome;
        QByteArray dados;
        int total;
        int porLinha;
    };
    // Rows of more than 512 bytes, more than 4096 rows, sizes of zero or below and characters that
    // are neither hex digits nor compression codes all make decoding return false.
    const Caso casos[] = {
        {"no bytes per row", "FF", 2, 0},
        {"no total", "FF", 0, 2},
        {"negative total", "FF", -2, 2},
        {"row wider than the largest label", "FF", 513, 513},
        {"more rows than the largest label", "FF", 4097, 1},
        {"a character of no meaning", "FF#F", 2, 2},
        {"Z is no count", "ZF", 2, 2},
    };
    for (const Caso &c : casos) {
        GraficoZpl g;
        EXPECT_FALSE(decodificarGrafico(c.dados, c.total, c.porLinha, g)) << c.nome;
    }
    GraficoZpl maior;
    // The limits themselves are accepted: 512 bytes by 4096 rows, filled from the single character
    // '!', gives 4096 rows.
    EXPECT_TRUE(decodificarGrafico("!", 512 * 4096, 512, maior));
    EXPECT_EQ(maior.linhas, 4096);
}

TEST(GraficoDG, NamesTakeTheDeviceAndExtensionThePrinterGives)
{
    // Names without a device get R:, names without an extension get .GRF, and blanks are trimmed
    // and letters upper-cased.
    EXPECT_EQ(nomeGrafico("R:LOGO.GRF"), "R:LOGO.GRF");
    EXPECT_EQ(nomeGrafico("logo"), "R:LOGO.GRF");
    EXPECT_EQ(nomeGrafico(" E:selo.grf "), "E:SELO.GRF");
    EXPECT_EQ(nomeGrafico("R:SELO"), "R:SELO.GRF");
    // graficosReferidos lists each graphic recalled through ^XG once, in order of first use and
    // normalised the same way: the demo label's LOGO and the later ^XGlogo give a single
    // R:LOGO.GRF.
    EXPECT_EQ(InterpretadorZpl::graficosReferidos(kEtiquetaLinha + "^XA^XGlogo^FS^XGE:UE.GRF,2,2^FS^XZ"),
              (QStringList{"R:LOGO.GRF", "E:UE.GRF"}));
}

// "É" reaches the label text whichever way the field writes it.
TEST(TextoCampo, CodePagesAndHexEscapesGiveTheSameText)
{
    struct Caso {
        const char *nome;
        QByteArray campo;
        QString texto;
    };
    // ^CI picks the code page and ^FH turns on hex escapes with '_' or the indicator it names;
    // without ^CI the text is read as code page 850.
    const Caso casos[] = {
        {"UTF-8", "^CI28^FDJOS\xc3\x89^FS", QStringLiteral("JOSÉ")},
        {"UTF-8 in hex", "^CI28^FH^FDJOS_C3_89^FS", QStringLiteral("JOSÉ")},
        {"Windows-1252", "^CI27^FDJOS\xc9^FS", QStringLiteral("JOSÉ")},
        {"Windows-1252 in hex, lower case digits", "^CI27^FH^FDJOS_c9^FS", QStringLiteral("JOSÉ")},
        {"Windows-1252 above Latin-1", "^CI27^FD\x80 \x96^FS", QStringLiteral("€ –")},
        {"own hex indicator", "^CI27^FH#^FD#C9_C9^FS", QStringLiteral("É_C9")},
        {"code page 850 by default", "^FDJOS\x90^FS", QStringLiteral("JOSÉ")},
        {"code page 850 named", "^CI13^FD\x87\xa4^FS", QStringLiteral("çñ")},
        {"indicator without two digits stays", "^CI28^FH^FD_C_ZZ_^FS", QStringLiteral("_C_ZZ_")},
        {"no ^FH, no escape", "^CI28^FD_C3_89^FS", QStringLiteral("_C3_89")},
        {"^FH holds for its field only", "^CI28^FH^FD_41^FS^FO0,0^FD_41^FS", QStringLiteral("A|_41")},
    };
    // The texts of the label are joined with '|' so the last case shows the second field keeping
    // _41 literally; no case may produce an occurrence.
    for (const Caso &c : casos) {
        const auto r = interpretar("^XA" + c.campo + "^XZ");
        ASSERT_EQ(r.etiquetas.size(), 1) << c.nome;
        QStringList textos;
        for (const ElementoZpl &e : r.etiquetas[0].elementos)
            if (e.tipo == Tipo::Texto)
                textos << e.texto;
        EXPECT_EQ(textos.join(QLatin1Char('|')), c.texto) << c.nome;
        EXPECT_TRUE(r.etiquetas[0].ocorrencias.isEmpty()) << c.nome;
    }
}

TEST(Interpretador, UnknownCommandsAndGraphicsAreListedAndMarkedWhereTheFieldStands)
{
    // ^PQ, ^PR, ^MD and ^FX are accepted without a listing; only ^QQ, the missing graphic and ~XX
    // are listed.
    const QByteArray zpl = "^XA^LH5,5^FO10,20^QQ3^FS^FO30,40^XGR:NADA.GRF,1,1^FS"
                           "^PQ2^PR4^MD10^FXnota^FO1,1^XGR:LOGO.GRF^FS~XX^XZ";
    const auto r = interpretar(zpl);
    ASSERT_EQ(r.etiquetas.size(), 1);
    const EtiquetaZpl &e = r.etiquetas[0];
    ASSERT_EQ(nomes(e.ocorrencias), (QList<QByteArray>{"^QQ", "^XG", "~XX"}));
    // Occurrence positions are byte offsets of the command in the text, so indexOf finds them.
    EXPECT_EQ(e.ocorrencias[0].posicao, zpl.indexOf("^QQ"));
    EXPECT_EQ(e.ocorrencias[0].motivo, Motivo::ComandoDesconhecido);
    EXPECT_EQ(e.ocorrencias[1].posicao, zpl.indexOf("^XGR:NADA"));
    EXPECT_EQ(e.ocorrencias[1].motivo, Motivo::GraficoAusente);
    EXPECT_EQ(e.ocorrencias[1].detalhe, "R:NADA.GRF");

    // ^QQ at 10,20 plus the home 5,5 gives 15,25; the missing graphic at 30,40 gives 35,45; ~XX
    // outside any field sits at 5,5. Only the resolved logo counts as a graphic element.
    QList<QPoint> marcas;
    int graficos = 0;
    for (const ElementoZpl &el : e.elementos) {
        if (el.tipo == Tipo::Marca)
            marcas << el.origem;
        graficos += el.tipo == Tipo::Grafico;
    }
    // The label home is part of the field origin; ~XX after ^FS is at the home.
    EXPECT_EQ(marcas, (QList<QPoint>{{15, 25}, {35, 45}, {5, 5}}));
    EXPECT_EQ(graficos, 1);
}

TEST(Interpretador, CommandsBetweenLabelsAreListedApart)
{
    // ^FO before the first ^XA and ^QQ between the two labels both go to foraDeEtiqueta, not to
    // either label's occurrences.
    const auto r = interpretar("^FO1,1^XA^FDUM^FS^XZ ^QQ ^XA^FDDOIS^FS^XZ");
    EXPECT_EQ(r.etiquetas.size(), 2);
    EXPECT_EQ(nomes(r.foraDeEtiqueta), (QList<QByteArray>{"^FO", "^QQ"}));
}

TEST(Interpretador, GraphicDownloadedInsideTheLabelIsUsed)
{
    // Built without the demo graphics, so ^XGSELO can only resolve through the ~DG earlier in the
    // same label, and that download stays in the interpreter's memory afterwards.
    InterpretadorZpl i;
    const auto r = i.interpretar("^XA~DGR:SELO.GRF,2,1,FF80^FO5,6^XGSELO^FS^XZ");
    ASSERT_EQ(r.etiquetas.size(), 1);
    ASSERT_EQ(r.etiquetas[0].elementos.size(), 1);
    const ElementoZpl &g = r.etiquetas[0].elementos[0];
    EXPECT_EQ(g.tipo, Tipo::Grafico);
    EXPECT_EQ(hexDe(g.grafico), "FF80");
    EXPECT_EQ(g.origem, QPoint(5, 6));
    EXPECT_TRUE(i.graficos().contains("R:SELO.GRF"));
}

// The printer's settings hold from one label to the next; fields do not.
TEST(Interpretador, SettingsCarryToTheNextLabel)
{
    // The first label sets code page, size, home, barcode defaults and font; the second uses them
    // all: ^FO5,5 plus home 10,10 gives 15,15, ^CF0,20 gives 20 by 20, and ^BY3,,50 gives module 3
    // and bar height 50.
    const auto r = interpretar("^XA^CI28^PW400^LL200^LH10,10^BY3,,50^CF0,20^FO0,0^FDa^FS^XZ"
                               "^XA^FO5,5^FD\xc3\x89^FS^FO0,0^BCN^FDAB^FS^XZ");
    ASSERT_EQ(r.etiquetas.size(), 2);
    const EtiquetaZpl &segunda = r.etiquetas[1];
    EXPECT_EQ(segunda.larguraPontos, 400);
    EXPECT_EQ(segunda.comprimentoPontos, 200);
    ASSERT_EQ(segunda.elementos.size(), 2);
    EXPECT_EQ(segunda.elementos[0].texto, QStringLiteral("É"));
    EXPECT_EQ(segunda.elementos[0].origem, QPoint(15, 15));
    EXPECT_EQ(segunda.elementos[0].alturaFonte, 20);
    EXPECT_EQ(segunda.elementos[0].larguraFonte, 20);
    EXPECT_EQ(segunda.elementos[1].larguraModulo, 3);
    EXPECT_EQ(segunda.elementos[1].alturaBarras, 50);
}

// A hostile or mistyped label cannot ask for an image of gigabytes.
TEST(Interpretador, SizesBeyondTheLargestLabelAreCutAndListed)
{
    // The cut values equal kLadoMaximoPontos; ^GB is listed twice, as both its width and its
    // thickness are cut, and the oversized ~DG is reported as an invalid value rather than out of
    // limits.
    const auto r = interpretar("^XA^PW99999^LL2147483648^FO0,0^GB999999,5,99999^FS"
                               "~DGR:ENORME.GRF,999999999,99999,FF^BY2,3,40000^XZ");
    ASSERT_EQ(r.etiquetas.size(), 1);
    const EtiquetaZpl &e = r.etiquetas[0];
    EXPECT_EQ(e.larguraPontos, kLadoMaximoPontos);
    EXPECT_EQ(e.comprimentoPontos, kLadoMaximoPontos);
    ASSERT_EQ(e.elementos.size(), 1);
    EXPECT_EQ(e.elementos[0].largura, kLadoMaximoPontos);
    EXPECT_EQ(e.elementos[0].espessura, kLadoMaximoPontos);
    EXPECT_EQ(nomes(e.ocorrencias), (QList<QByteArray>{"^PW", "^LL", "^GB", "^GB", "~DG", "^BY"}));
    EXPECT_EQ(e.ocorrencias[0].motivo, Motivo::ForaDosLimites);
    EXPECT_EQ(e.ocorrencias[4].motivo, Motivo::ValorInvalido);
}

TEST(Interpretador, BarcodeFieldsFollowTheirParameters)
{
    struct Caso {
        const char *nome;
        QByteArray zpl;
        QString legivel;
        bool linha;
        bool acima;
        char orientacao;
        int altura;
    };
    // Height comes from ^BC when given, else from the third value of ^BY; ">:" at the start of the
    // data selects the start code and is left out of the readable text.
    const Caso casos[] = {
        {"demo line label", "^BY2^BCN,100,Y,N,N^FD26121500001^FS", "26121500001", true, false, 'N', 100},
        {"height from ^BY", "^BY2,3,77^BCR^FDAB^FS", "AB", true, false, 'R', 77},
        {"no interpretation line", "^BCN,50,N^FDAB^FS", "AB", false, false, 'N', 50},
        {"interpretation line above", "^BCI,50,Y,Y^FDAB^FS", "AB", true, true, 'I', 50},
        {"start code not printed", "^BCB,50^FD>:AB^FS", "AB", true, false, 'B', 50},
    };
    for (const Caso &c : casos) {
        const auto r = interpretar("^XA^FO10,10" + c.zpl + "^XZ");
        ASSERT_EQ(r.etiquetas.size(), 1) << c.nome;
        ASSERT_EQ(r.etiquetas[0].elementos.size(), 1) << c.nome;
        // The field yields exactly one element, whose modulos count for subset B follows 11 * (n +
        // 3) + 2, so AB gives 11 * 5 + 2 = 57.
        const ElementoZpl &e = r.etiquetas[0].elementos[0];
        EXPECT_EQ(e.tipo, Tipo::CodigoBarras) << c.nome;
        EXPECT_EQ(e.legivel, c.legivel) << c.nome;
        EXPECT_EQ(e.linhaLegivel, c.linha) << c.nome;
        EXPECT_EQ(e.legivelAcima, c.acima) << c.nome;
        EXPECT_EQ(e.orientacao, c.orientacao) << c.nome;
        EXPECT_EQ(e.alturaBarras, c.altura) << c.nome;
        // Subset B: start, one symbol per character, check symbol, stop.
        EXPECT_EQ(e.modulos.size(), 11 * (c.legivel.size() + 3) + 2) << c.nome;
    }
    // Mode D in the sixth ^BC parameter must produce exactly one occurrence, named ^BC.
    const auto gs1 = interpretar("^XA^FO10,10^BCN,50,Y,N,N,D^FD0101234^FS^XZ");
    EXPECT_EQ(nomes(gs1.etiquetas[0].ocorrencias), QList<QByteArray>{"^BC"});
}
