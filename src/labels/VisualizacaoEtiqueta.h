#pragma once

#include "labels/zpl/GraficoZpl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace orvex::labels {

// Shows, in a modal window owned by `dono`, the labels of a printer text
// (ZPL) as a printer of `pontosPorMm` dots per millimetre draws them. The
// graphics its ^XG commands name come from the station's graphic files
// (ORVEX_PCP.ARQUIVOS_GRF, by file name), as the printer got them.
void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm);

// The same with the graphics given.
void mostrarVisualizacaoEtiqueta(QWidget *dono, const QByteArray &zpl, int pontosPorMm,
                                 const zpl::MemoriaGraficos &graficos);

// Dots per millimetre of the workstation's printer resolution code
// (RESOLUCAO_IMPRESSORA_ZEBRA): "1" 203 dpi = 8, "2" 300 dpi = 12,
// "3" 600 dpi = 24; any other code is taken as "1", as the labels are.
int pontosPorMmDaResolucao(const QString &codigo);

// The graphics named (normal form, "R:LOGO.GRF") read from the graphic files
// of the database; a name without a file is left out.
zpl::MemoriaGraficos graficosDaEstacao(const QStringList &nomes);

} // namespace orvex::labels
