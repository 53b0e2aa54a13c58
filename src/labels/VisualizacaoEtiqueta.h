#pragma once

#include <QByteArray>

class QWidget;

namespace orvex::labels {

// Shows, in a modal window owned by `dono`, the labels of a printer text
// (ZPL) as a printer of `pontosPorMm` dots per millimetre draws them.
void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm);

} // namespace orvex::labels
