/*
 * Draws labels through desenhar from EtiquetaTeste.h, at 8 dots per mm unless a case says
 * otherwise, and checks the pixels: black exactly where graphics, boxes and bars belong, text
 * inside the cell its field fixes, red where a command could not be drawn, and image sizes taken
 * from ^PW and ^LL or from defaults. Code 128 images are read back with the external zbarimg tool.
 * The helpers here measure runs of black and white along a row and look for pure red inside a
 * rectangle.
 */
#include "EtiquetaTeste.h"

#include "labels/zpl/GraficoZpl.h"

using namespace orvex::labels::zpl;

namespace {

GraficoZpl logo()
{
    // Looked up under the normalised name R:LOGO.GRF, the key the interpreter stores the demo logo
    // under.
    return graficosDemo().value(QStringLiteral("R:LOGO.GRF"));
}

// Black and white runs along a row, from the first black dot on.
QList<int> corridas(const QImage &img, int y)
{
    // Run lengths alternate black, white, black from the first black dot; a row with no black
    // gives an empty list. Bars of 2 black, 1 white, 3 black, then 5 white to the edge give
    // {2,1,3,5}, trimmed to {2,1,3}.
    QList<int> r;
    int x = 0;
    while (x < img.width() && !preto(img, x, y))
        ++x;
    while (x < img.width()) {
        const bool cor = preto(img, x, y);
        int n = 0;
        while (x < img.width() && preto(img, x, y) == cor) {
            ++x;
            ++n;
        }
        r << n;
    }
    if (!r.isEmpty() && r.size() % 2 == 0)
        r.removeLast();   // the white after the last bar
    return r;
}

bool temVermelho(const QImage &img, const QRect &area)
{
    // Only exact pure red counts, and valid() skips points outside the image, so a rectangle may
    // reach past the picture.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && img.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

} // namespace

// Every dot of the logo lands on the label at its place, magnified; the
// dots around it stay white.
TEST(Renderizador, LogoDotsAtTheFieldOrigin)
{
    struct Caso {
        const char *nome;
        QByteArray campo;
        QPoint canto;      // top left corner of the logo
        int ampliacao;
    };
    const Caso casos[] = {
        {"^FO", "^FO40,20^XGR:LOGO.GRF,1,1^FS", {40, 20}, 1},
        {"^FO with label home", "^LH7,3^FO40,20^XGR:LOGO.GRF,1,1^FS", {47, 23}, 1},
        {"^FT: bottom left corner", "^FT40,36^XGR:LOGO.GRF,1,1^FS", {40, 20}, 1},
        {"magnified", "^FO40,20^XGR:LOGO.GRF,3,3^FS", {40, 20}, 3},
        {"name without device nor extension", "^FO0,0^XGLOGO^FS", {0, 0}, 1},
    };
    // The loops below assume a 16 by 16 logo, so these are asserts rather than expectations.
    const GraficoZpl g = logo();
    ASSERT_EQ(g.largura(), 16);
    ASSERT_EQ(g.linhas, 16);
    for (const Caso &c : casos) {
        // Every case draws on a 120 by 100 label; with ^FT the given point is the bottom left, so
        // 40,36 and a 16-dot-high logo put the top at 20.
        const QImage img = desenhar("^XA^PW120^LL100" + c.campo + "^XZ");
        ASSERT_EQ(img.size(), QSize(120, 100)) << c.nome;
        int erradas = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int k = 0; k < c.ampliacao * c.ampliacao; ++k) {
                    // Each logo dot covers an ampliacao by ampliacao square of image dots walked
                    // by k: at 3, logo dot (1,0) covers x 43..45 and y 20..22.
                    const QPoint p = c.canto + QPoint(x * c.ampliacao + k % c.ampliacao, y * c.ampliacao + k / c.ampliacao);
                    erradas += preto(img, p.x(), p.y()) != g.pontoPreto(x, y);
                }
        EXPECT_EQ(erradas, 0) << c.nome;
        // The black area must be exactly the magnified logo, so nothing else on the label drew
        // black.
        EXPECT_EQ(areaPreta(img), QRect(c.canto, QSize(16, 16) * c.ampliacao)) << c.nome;
    }
}

TEST(Renderizador, BoxesDrawTheirBorderOrFill)
{
    struct Caso {
        const char *nome;
        QByteArray campo;
        QList<QPoint> pretos;
        QList<QPoint> brancos;
    };
    // pretos must be black and brancos must stay white. For a border of 4 on a box at 10,10 of 50
    // by 30, the border covers x 10..13 and 56..59, so x 13 is black and x 14 white; ^GB0,40,5
    // grows to a 5-dot-wide bar over x 10..14.
    const Caso casos[] = {
        {"frame 50 x 30, border 4", "^FO10,10^GB50,30,4^FS",
         {{10, 10}, {59, 10}, {10, 39}, {59, 39}, {13, 25}, {56, 25}, {30, 13}, {30, 36}},
         {{14, 25}, {55, 25}, {30, 14}, {30, 35}, {60, 10}, {10, 40}, {9, 9}}},
        {"line: height below the border", "^FO10,10^GB100,3,3^FS", {{10, 10}, {109, 12}}, {{110, 10}, {10, 13}}},
        {"border of half the side fills", "^FO10,10^GB20,20,10^FS", {{19, 19}, {20, 20}, {29, 29}}, {{30, 30}}},
        {"width below the border grows to it", "^FO10,10^GB0,40,5^FS", {{14, 49}}, {{15, 30}}},
        {"white box erases", "^FO10,10^GB40,40,40^FS^FO20,20^GB20,20,20,W^FS", {{10, 10}, {19, 30}, {40, 30}},
         {{20, 20}, {39, 39}}},
        {"^FT puts the bottom left corner", "^FT10,40^GB20,30,30^FS", {{10, 10}, {29, 39}}, {{10, 9}, {10, 40}}},
        {"rounded corners", "^FO10,10^GB60,60,4,B,8^FS", {{40, 10}, {10, 40}}, {{10, 10}, {69, 69}, {40, 40}}},
    };
    for (const Caso &c : casos) {
        const QImage img = desenhar("^XA^PW120^LL100" + c.campo + "^XZ");
        for (const QPoint &p : c.pretos)
            EXPECT_TRUE(preto(img, p.x(), p.y())) << c.nome << " black at " << p.x() << "," << p.y();
        for (const QPoint &p : c.brancos)
            EXPECT_FALSE(preto(img, p.x(), p.y())) << c.nome << " white at " << p.x() << "," << p.y();
    }
}

// Text of "H" (no descenders): ^FO places the top of its cell, ^FT its
// base line; R turns it a quarter clockwise. Font widths are approximate,
// so only the sides the field fixes are checked exactly.
TEST(Renderizador, TextStandsWhereItsFieldSays)
{
    {
        // ^FO50,40 with a 40-dot cell: ink starts within 4 dots of x 50, stays between y 40 and
        // 80, and four H are wider than tall.
        const QRect r = areaPreta(desenhar("^XA^PW400^LL200^FO50,40^A0N,40,40^FDHHHH^FS^XZ"));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_NEAR(r.left(), 50, 4);
        EXPECT_GE(r.top(), 40);
        EXPECT_LE(r.bottom(), 80);
        EXPECT_GT(r.width(), r.height());
    }
    {
        // ^FT50,80 puts the base line at 80, so the lowest ink row of an H is 79, give or take
        // one.
        const QRect r = areaPreta(desenhar("^XA^PW400^LL200^FT50,80^A0N,40,40^FDHHHH^FS^XZ"));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_NEAR(r.bottom(), 79, 1);
        EXPECT_GE(r.top(), 40);
    }
    {
        // Turned clockwise, the text keeps its ink in x 50..90, the cell height across, and runs
        // downward from about y 40.
        const QRect r = areaPreta(desenhar("^XA^PW400^LL300^FO50,40^A0R,40,40^FDHHHH^FS^XZ"));
        ASSERT_FALSE(r.isEmpty());
        EXPECT_GE(r.left(), 50);
        EXPECT_LE(r.right(), 90);
        EXPECT_NEAR(r.top(), 40, 4);
        EXPECT_GT(r.height(), r.width());
    }
    {
        // Wider cells give wider text.
        const QRect estreito = areaPreta(desenhar("^XA^PW800^LL100^FO0,0^A0N,40,20^FDHHHH^FS^XZ"));
        const QRect largo = areaPreta(desenhar("^XA^PW800^LL100^FO0,0^A0N,40,80^FDHHHH^FS^XZ"));
        // Quadrupling the cell width from 20 to 80 must give more than three times the ink width.
        EXPECT_GT(largo.width(), 3 * estreito.width());
    }
}

// Whatever its turn, text given by ^FO stays inside the box that starts at
// the origin: as high as the cell across the reading direction.
TEST(Renderizador, TextTurnsWithItsOrientation)
{
    struct Caso {
        char orientacao;
        bool deitado;   // reads along x
    };
    // deitado is true for N and I, which read along x; R and B read along y.
    const Caso casos[] = {{'N', true}, {'R', false}, {'I', true}, {'B', false}};
    for (const Caso &c : casos) {
        const QByteArray zpl = "^XA^PW400^LL400^FO50,40^A0" + QByteArray(1, c.orientacao) + ",40,40^FDHHHHH^FS^XZ";
        const QRect r = areaPreta(desenhar(zpl));
        ASSERT_FALSE(r.isEmpty()) << c.orientacao;
        // The bounds allow 4 dots before the origin; the far side across the reading direction is
        // the origin plus the 40-dot cell, 80 for y or 90 for x.
        EXPECT_GE(r.left(), 46) << c.orientacao;
        EXPECT_GE(r.top(), 36) << c.orientacao;
        if (c.deitado) {
            EXPECT_LE(r.bottom(), 80) << c.orientacao;
            EXPECT_GT(r.width(), 2 * r.height()) << c.orientacao;
        } else {
            EXPECT_LE(r.right(), 90) << c.orientacao;
            EXPECT_GT(r.height(), 2 * r.width()) << c.orientacao;
        }
    }
}

// zbarimg reads back what the label's Code 128 says, however it stands.
TEST(Renderizador, Code128ReadsBack)
{
    struct Caso {
        const char *nome;
        QByteArray campo;
        QString lido;
    };
    // Cases cover module widths 1 to 3, automatic subsets, a forced start code C, turned and
    // upside-down codes and ^FT, all on a 700 by 700 label.
    const Caso casos[] = {
        {"demo box number", "^FO60,40^BY2^BCN,100,Y,N,N^FD26121500001^FS", "26121500001"},
        {"letters and symbols", "^FO60,40^BY2^BCN,80^FDCX-1001/ab^FS", "CX-1001/ab"},
        {"module of 1 dot", "^FO60,40^BY1^BCN,80^FDLOTE 7^FS", "LOTE 7"},
        {"automatic subsets", "^FO60,40^BY2^BCN,80,Y,N,N,A^FD12345678AB^FS", "12345678AB"},
        {"start code C", "^FO60,40^BY2^BCN,80^FD>;12345678^FS", "12345678"},
        {"turned clockwise", "^FO60,40^BY2^BCR,80^FD26121500001^FS", "26121500001"},
        {"upside down, line above", "^FO60,40^BY2^BCI,80,Y,Y^FD26121500001^FS", "26121500001"},
        {"^FT", "^FT60,200^BY3^BCN,80,N^FD123^FS", "123"},
    };
    for (const Caso &c : casos) {
        const QImage img = desenhar("^XA^PW700^LL700" + c.campo + "^XZ");
        EXPECT_EQ(lerCodigos(img), c.lido) << c.nome;
    }
    // The whole demo label must yield only its box number, so neither its text nor its logo is
    // read as a symbol.
    EXPECT_EQ(lerCodigos(desenhar(kEtiquetaLinha)), "26121500001");
}

// Bars are whole modules of the ^BY width, as tall as ^BC says, starting
// at the field origin: start B (2 1 1 2 1 4) and stop (.. 2) exactly.
TEST(Renderizador, BarsHaveExactModuleWidthsAndHeight)
{
    // AB12 in subset B is start, 4 characters, check and stop: 11 * 7 + 2 = 79 modules, so at
    // module 3 the black area is 237 dots wide by 90 high from 20,30.
    for (int modulo = 1; modulo <= 4; ++modulo) {
        const QImage img = desenhar("^XA^PW700^LL300^FO20,30^BY" + QByteArray::number(modulo)
                                    + "^BCN,90,N^FDAB12^FS^XZ");
        const QRect area = areaPreta(img);
        EXPECT_EQ(area, QRect(20, 30, (11 * 7 + 2) * modulo, 90)) << modulo;
        // Row 60 lies inside the bars, which cover y 30 to 119.
        const QList<int> r = corridas(img, 60);
        ASSERT_GE(r.size(), 7) << modulo;
        QList<int> inicioB;
        for (int n : {2, 1, 1, 2, 1, 4})
            inicioB << n * modulo;
        EXPECT_EQ(r.mid(0, 6), inicioB) << modulo;
        // The stop pattern ends in a 2-module bar, and every run must be a whole number of
        // modules.
        EXPECT_EQ(r.last(), 2 * modulo) << modulo;
        for (int n : r)
            EXPECT_EQ(n % modulo, 0) << modulo;
    }
}

TEST(Renderizador, UnsupportedCommandsAreMarkedInRed)
{
    // ^QQ at 100,120 and the missing graphic at 20,20 must each show red within 16 dots of their
    // origins, while a region between them stays free of red.
    const QImage img = desenhar("^XA^PW200^LL200^FO100,120^QQ^FS^FO20,20^XGR:NADA.GRF^FS^XZ");
    EXPECT_TRUE(temVermelho(img, QRect(100, 120, 16, 16)));
    EXPECT_TRUE(temVermelho(img, QRect(20, 20, 16, 16)));
    EXPECT_FALSE(temVermelho(img, QRect(40, 40, 50, 70)));
}

TEST(Renderizador, LabelSizeFromTheTextOrThePrinter)
{
    struct Caso {
        const char *nome;
        QByteArray zpl;
        int pontosPorMm;
        QSize tamanho;
    };
    // Without ^PW the width is a 104 mm head: 104 * 12 = 1248 dots at 12 dots per mm. Without ^LL
    // the length reaches the lowest field, 300 + 50 = 350, but is at least 10 mm, 80 dots at 8 per
    // mm, and never beyond kLadoMaximoPontos.
    const Caso casos[] = {
        {"^PW and ^LL", "^XA^PW812^LL406^XZ", 8, {812, 406}},
        {"demo line label", kEtiquetaLinha, 8, {812, 406}},
        {"no ^PW: 104 mm head", "^XA^LL100^XZ", 12, {1248, 100}},
        {"no ^LL: down to the lowest field", "^XA^PW200^FO0,300^GB10,50,1^FS^XZ", 8, {200, 350}},
        {"no ^LL, little drawn: 10 mm", "^XA^PW200^FO0,0^GB10,5,1^FS^XZ", 8, {200, 80}},
        {"cut to the largest label", "^XA^PW9000^LL9000^XZ", 8, {kLadoMaximoPontos, kLadoMaximoPontos}},
        {"field far below, no ^LL", "^XA^PW100^FO0,31000^GB4000,4000,1^FS^XZ", 8, {100, kLadoMaximoPontos}},
    };
    for (const Caso &c : casos) {
        const QImage img = desenhar(c.zpl, c.pontosPorMm);
        EXPECT_EQ(img.size(), c.tamanho) << c.nome;
    }
}

TEST(Renderizador, EachLabelIsAnImageOfItsOwn)
{
    // Two copies of the demo label and a filled 100 by 50 box: the copies must draw identical
    // images, and the third has its own size and is black throughout, with nothing carried over
    // from the others.
    const auto r = interpretar(kEtiquetaLinha + kEtiquetaLinha + "^XA^PW100^LL50^FO0,0^GB100,50,50^FS^XZ");
    ASSERT_EQ(r.etiquetas.size(), 3);
    const RenderizadorZpl render(8);
    EXPECT_EQ(render.renderizar(r.etiquetas[0]), render.renderizar(r.etiquetas[1]));
    const QImage terceira = render.renderizar(r.etiquetas[2]);
    EXPECT_EQ(terceira.size(), QSize(100, 50));
    EXPECT_EQ(areaPreta(terceira), QRect(0, 0, 100, 50));
}
