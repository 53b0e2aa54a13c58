/*
 * Paints a read label into an image at the printer's dots, one pixel per dot. tamanho fixes the
 * image size from ^PW and ^LL, or from defaults in millimetres, and renderizar draws the elements
 * in list order. For each element, geometria gives its unturned size and its ^FT anchor, colocacao
 * turns and places it on the label, and the desenhar functions paint in the element's own frame
 * under that transform.
 */
#include "RenderizadorZpl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace orvex::labels::zpl {

namespace {

// The width used when the label gives no ^PW: at 8 dots per mm, 104 mm is 832 dots.
constexpr int kLarguraCabecaMm = 104;
constexpr int kComprimentoMinimoMm = 10;

// The printer's font 0 at a cell `altura` dots high: the face is chosen so
// that ascent plus descent fill the cell.
QFont fonteCondensada(int altura)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(QFont::Condensed);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setPixelSize(100);
    const qreal cem = QFontMetricsF(f).height();
    // The face is measured at 100 pixels and then scaled: if 100 pixels gave a height of 125, a
    // cell of 30 dots would get pixel size 24.
    f.setPixelSize(qMax(1, qRound(altura * 100.0 / (cem > 0 ? cem : 100.0))));
    return f;
}

// Height of the interpretation line under the bars and its gap.
int alturaLegivel(const ElementoZpl &e)
{
    // At module width 2 the line is 18 dots high with a 4-dot gap. It is never less than 10 dots
    // high.
    return qMax(10, 9 * e.larguraModulo);
}
int espacoLegivel(const ElementoZpl &e)
{
    return 2 * e.larguraModulo;
}

// What an element takes before it is turned and placed: its size, and the
// point that ^FT puts at the origin.
struct Geometria {
    QSizeF tamanho;
    QPointF ancora;
};

Geometria geometria(const ElementoZpl &e)
{
    switch (e.tipo) {
    case ElementoZpl::Tipo::Texto: {
        const QFont f = fonteCondensada(e.alturaFonte);
        const QFontMetricsF m(f);
        // The font is sized to the cell's height and then stretched sideways by width over height,
        // so its advance is scaled the same way.
        const qreal escala = qreal(e.larguraFonte) / e.alturaFonte;
        return {QSizeF(m.horizontalAdvance(e.texto) * escala, e.alturaFonte), QPointF(0, m.ascent())};
    }
    case ElementoZpl::Tipo::Caixa:
        return {QSizeF(e.largura, e.altura), QPointF(0, e.altura)};
    case ElementoZpl::Tipo::CodigoBarras: {
        const int largura = int(e.modulos.size()) * e.larguraModulo;
        const int legivel = e.linhaLegivel ? alturaLegivel(e) + espacoLegivel(e) : 0;
        const int topoBarras = e.legivelAcima ? legivel : 0;
        // With module 2, bars 50 high and the line below, the size is 72 high and the anchor sits
        // at 50, the bottom of the bars. With the line above, the bars start at 22 and the anchor
        // is at 72.
        return {QSizeF(largura, e.alturaBarras + legivel), QPointF(0, topoBarras + e.alturaBarras)};
    }
    case ElementoZpl::Tipo::Grafico:
        return {QSizeF(e.grafico.largura() * e.ampliacaoX, e.grafico.linhas * e.ampliacaoY),
                QPointF(0, e.grafico.linhas * e.ampliacaoY)};
    case ElementoZpl::Tipo::Marca:
        break;
    }
    return {};
}

// Turns the element by its orientation and puts it at its origin: the top
// left corner of what it covers (^FO) or its anchor (^FT). Whole dots only,
// so bars keep their exact widths.
QTransform colocacao(const ElementoZpl &e, const Geometria &g)
{
    const int angulo = e.orientacao == 'R' ? 90 : e.orientacao == 'I' ? 180 : e.orientacao == 'B' ? 270 : 0;
    const QTransform giro = QTransform().rotate(angulo);
    const QPointF referencia =
        e.tipografica ? giro.map(g.ancora) : giro.mapRect(QRectF(QPointF(0, 0), g.tamanho)).topLeft();
    return giro * QTransform::fromTranslate(qRound(e.origem.x() - referencia.x()),
                                            qRound(e.origem.y() - referencia.y()));
}

QImage imagemGrafico(const GraficoZpl &g)
{
    QImage img(g.largura(), g.linhas, QImage::Format_Mono);
    // Index 0, a clear bit, is transparent, so only a graphic's black dots cover what lies below.
    // Format_Mono reads each byte most significant bit first, which is how the graphic is stored.
    img.setColorTable({qRgba(255, 255, 255, 0), qRgb(0, 0, 0)});
    for (int y = 0; y < g.linhas; ++y)
        memcpy(img.scanLine(y), g.dados.constData() + qsizetype(y) * g.bytesPorLinha, size_t(g.bytesPorLinha));
    return img;
}

void desenharCaixa(QPainter &p, const ElementoZpl &e)
{
    const QColor cor = e.branca ? Qt::white : Qt::black;
    const int w = e.largura, h = e.altura, t = e.espessura;
    if (e.arredondamento == 0) {
        // Four bands of thickness t run along the edges, each cut to the box, so a thickness of at
        // least half the shorter side fills the box.
        p.fillRect(0, 0, w, qMin(t, h), cor);
        p.fillRect(0, qMax(0, h - t), w, qMin(t, h), cor);
        p.fillRect(0, 0, qMin(t, w), h, cor);
        p.fillRect(qMax(0, w - t), 0, qMin(t, w), h, cor);
        return;
    }
    // The radius is r eighths of half the shorter side: a 200 by 100 box with r 4 gives 25.
    const qreal raio = e.arredondamento / 8.0 * qMin(w, h) / 2.0;
    QPainterPath caminho;
    // Odd-even filling of the outer and inner rounded rectangles leaves only the ring. When there
    // is no room for an inner one, the box is solid.
    caminho.setFillRule(Qt::OddEvenFill);
    caminho.addRoundedRect(QRectF(0, 0, w, h), raio, raio);
    if (w > 2 * t && h > 2 * t)
        caminho.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), qMax(0.0, raio - t), qMax(0.0, raio - t));
    p.fillPath(caminho, cor);
}

void desenharBarras(QPainter &p, const ElementoZpl &e)
{
    const int legivel = e.linhaLegivel ? alturaLegivel(e) + espacoLegivel(e) : 0;
    const int topo = e.legivelAcima ? legivel : 0;
    const int n = int(e.modulos.size());
    for (int x = 0; x < n;) {
        if (!e.modulos.at(x)) {
            ++x;
            continue;
        }
        int fim = x;
        while (fim < n && e.modulos.at(fim))
            ++fim;
        p.fillRect(x * e.larguraModulo, topo, (fim - x) * e.larguraModulo, e.alturaBarras, Qt::black);
        x = fim;
    }
    if (!e.linhaLegivel)
        return;
    const int altura = alturaLegivel(e);
    const QFont f = fonteCondensada(altura);
    p.setFont(f);
    const QFontMetricsF m(f);
    const qreal largura = m.horizontalAdvance(e.legivel);
    const int linha = e.legivelAcima ? 0 : e.alturaBarras + espacoLegivel(e);
    p.setPen(Qt::black);
    // The text is centred on the bars, and its top sits at the line's top by way of the ascent.
    p.drawText(QPointF((n * e.larguraModulo - largura) / 2.0, linha + m.ascent()), e.legivel);
}

} // namespace

RenderizadorZpl::RenderizadorZpl(int pontosPorMm) : m_pontosPorMm(qBound(1, pontosPorMm, 24))
{
}

QSize RenderizadorZpl::tamanho(const EtiquetaZpl &etiqueta) const
{
    const int largura = etiqueta.larguraPontos > 0 ? etiqueta.larguraPontos : kLarguraCabecaMm * m_pontosPorMm;
    int comprimento = etiqueta.comprimentoPontos;
    if (comprimento <= 0) {
        comprimento = kComprimentoMinimoMm * m_pontosPorMm;
        // Marks do not count. Every other element's turned and placed rectangle pushes the length
        // down to its bottom, up to at most 4096 dots.
        for (const ElementoZpl &e : etiqueta.elementos) {
            if (e.tipo == ElementoZpl::Tipo::Marca)
                continue;
            const Geometria g = geometria(e);
            const QRectF coberto = colocacao(e, g).mapRect(QRectF(QPointF(0, 0), g.tamanho));
            comprimento = int(qMin<qreal>(kLadoMaximoPontos, qMax<qreal>(comprimento, std::ceil(coberto.bottom()))));
        }
    }
    return QSize(qBound(1, largura, kLadoMaximoPontos), qBound(1, comprimento, kLadoMaximoPontos));
}

QImage RenderizadorZpl::renderizar(const EtiquetaZpl &etiqueta) const
{
    QImage imagem(tamanho(etiqueta), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const ElementoZpl &e : etiqueta.elementos)
        desenhar(p, e);
    return imagem;
}

void RenderizadorZpl::desenhar(QPainter &p, const ElementoZpl &e) const
{
    if (e.tipo == ElementoZpl::Tipo::Marca) {
        // A red box with a cross, 2 mm wide, at the field's origin.
        const int lado = 2 * m_pontosPorMm;
        // The mark ignores orientation and is drawn with no transform, its top left corner at the
        // origin. At 8 dots per mm it is 16 dots square with a 2-dot pen.
        const QRect caixa(e.origem, QSize(lado, lado));
        p.resetTransform();
        p.setPen(QPen(Qt::red, qMax(1, m_pontosPorMm / 4)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(caixa);
        p.drawLine(caixa.topLeft(), caixa.bottomRight());
        p.drawLine(caixa.topRight(), caixa.bottomLeft());
        return;
    }
    const Geometria g = geometria(e);
    p.setTransform(colocacao(e, g));
    switch (e.tipo) {
    case ElementoZpl::Tipo::Texto: {
        // The horizontal scale is applied after placement, so it stretches the text along its own
        // line whatever its orientation.
        p.scale(qreal(e.larguraFonte) / e.alturaFonte, 1.0);
        p.setFont(fonteCondensada(e.alturaFonte));
        p.setPen(Qt::black);
        p.drawText(QPointF(0, g.ancora.y()), e.texto);
        break;
    }
    case ElementoZpl::Tipo::Caixa:
        desenharCaixa(p, e);
        break;
    case ElementoZpl::Tipo::CodigoBarras:
        desenharBarras(p, e);
        break;
    case ElementoZpl::Tipo::Grafico:
        // The graphic is stretched to its magnified size. With smooth transform off, each dot
        // becomes a block of ampliacaoX by ampliacaoY pixels.
        p.drawImage(QRect(0, 0, e.grafico.largura() * e.ampliacaoX, e.grafico.linhas * e.ampliacaoY),
                    imagemGrafico(e.grafico));
        break;
    case ElementoZpl::Tipo::Marca:
        break;
    }
    p.resetTransform();
}

} // namespace orvex::labels::zpl
