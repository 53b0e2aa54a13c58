#include "VisualizacaoEtiqueta.h"

namespace orvex::labels {

void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm)
{
    Q_UNUSED(dono);
    Q_UNUSED(zpl);
    Q_UNUSED(pontosPorMm);
}

} // namespace orvex::labels
