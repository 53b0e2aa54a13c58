#pragma once

#include "GraficoZpl.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

namespace orvex::labels::zpl {

// The largest label side drawn, in dots: a 4-inch label at 600 dpi is 2436
// dots wide, and 4096 dots are 17 cm at 600 dpi (34 cm at 300 dpi). Larger
// ^PW, ^LL, ^GB and ^XG sizes are cut to it, so a label of any text is an
// image of at most 4096 x 4096 dots.
inline constexpr int kLadoMaximoPontos = 4096;

// Something of the text the preview does not draw as the printer would.
struct OcorrenciaZpl {
    enum class Motivo {
        ComandoDesconhecido,   // a command the preview does not know
        GraficoAusente,        // ^XG of a graphic not loaded
        ValorInvalido,         // a parameter the command cannot use
        ForaDosLimites,        // a size cut to the largest label
    };
    QByteArray comando;        // "^QQ", "~DG"
    qsizetype posicao = 0;     // byte offset of the command in the text
    Motivo motivo = Motivo::ComandoDesconhecido;
    QString detalhe;           // graphic name, the value refused
};

// One thing drawn on a label, in dots. `origem` is the field origin with
// the label home added; with ^FO it is the top left corner of what is
// drawn, with ^FT the start of the text's base line or the bottom left
// corner of bars, boxes and graphics.
struct ElementoZpl {
    enum class Tipo { Texto, Caixa, CodigoBarras, Grafico, Marca };
    Tipo tipo = Tipo::Marca;
    QPoint origem;
    bool tipografica = false;     // ^FT rather than ^FO
    char orientacao = 'N';        // N, R (90 degrees clockwise), I (180), B (270)
    qsizetype posicao = 0;        // byte offset of the command that made it

    // Texto: the characters and the cell of ^A0 / ^CF.
    QString texto;
    int alturaFonte = 0;
    int larguraFonte = 0;

    // Caixa (^GB).
    int largura = 0;
    int altura = 0;
    int espessura = 1;
    bool branca = false;
    int arredondamento = 0;       // 0..8, eighths of half the shorter side

    // CodigoBarras (^BC): one flag per module, true for a bar.
    QList<bool> modulos;
    int larguraModulo = 2;
    int alturaBarras = 10;
    bool linhaLegivel = true;
    bool legivelAcima = false;
    QString legivel;

    // Grafico (^XG), magnified.
    GraficoZpl grafico;
    int ampliacaoX = 1;
    int ampliacaoY = 1;
};

// A label (^XA .. ^XZ): its size as given (0 when not given) and what it draws.
struct EtiquetaZpl {
    int larguraPontos = 0;         // ^PW
    int comprimentoPontos = 0;     // ^LL
    QList<ElementoZpl> elementos;
    QList<OcorrenciaZpl> ocorrencias;
};

} // namespace orvex::labels::zpl
