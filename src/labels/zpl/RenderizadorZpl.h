#pragma once

#include "EtiquetaZpl.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace orvex::labels::zpl {

// Draws a label as the printer prints it, one image pixel per printer dot:
// black on white, without smoothing. Text uses a condensed sans font (the
// printer's font 0 is a condensed one; widths are close, not equal); bars
// and graphics are exact to the dot. What the label could not say is
// marked in red.
class RenderizadorZpl
{
public:
    // `pontosPorMm`: the printer's resolution (8 for 203 dpi, 12 for 300,
    // 24 for 600), for the sizes the label does not give.
    explicit RenderizadorZpl(int pontosPorMm = 8);

    // Without ^PW the label is as wide as a 104 mm print head; without ^LL
    // it is as long as what it draws. Never larger than kLadoMaximoPontos.
    QSize tamanho(const EtiquetaZpl &etiqueta) const;

    QImage renderizar(const EtiquetaZpl &etiqueta) const;

private:
    void desenhar(QPainter &p, const ElementoZpl &e) const;

    int m_pontosPorMm;
};

} // namespace orvex::labels::zpl
