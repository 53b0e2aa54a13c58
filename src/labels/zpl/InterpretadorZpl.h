#pragma once

#include "ComandoZpl.h"
#include "EtiquetaZpl.h"
#include "GraficoZpl.h"

#include <QList>
#include <QStringList>

namespace orvex::labels::zpl {

// Reads a printer text (ZPL) into labels to draw, as a Zebra printer reads
// it. Known: ^XA ^XZ ^FX ^CI ^PW ^LL ^LH ^FO ^FT ^FD ^FH ^FS ^A0 ^CF ^GB ^BY
// ^BC ^XG ~DG; ^PQ ^PR ^MD change nothing on the picture. Any other command
// is listed with its position and, inside a label, marked where the field
// stands; so is an ^XG of a graphic the printer would not hold.
//
// The graphics start as given and grow with every ~DG read, so the graphic
// files sent to the printer go first, as texts of their own:
//     InterpretadorZpl i;
//     for (const QByteArray &arquivo : arquivosGrf)
//         i.interpretar(arquivo);
//     const auto etiquetas = i.interpretar(zpl).etiquetas;
class InterpretadorZpl
{
public:
    struct Resultado {
        QList<EtiquetaZpl> etiquetas;
        QList<OcorrenciaZpl> foraDeEtiqueta;   // found between labels
    };

    explicit InterpretadorZpl(MemoriaGraficos graficos = {});

    // Settings such as ^CI, ^PW, ^LL, ^LH, ^BY and ^CF carry from one label
    // to the next within one text, as in the printer; each text starts anew.
    Resultado interpretar(const QByteArray &texto);

    const MemoriaGraficos &graficos() const { return m_graficos; }

    // The graphics that the text's ^XG commands name ("R:LOGO.GRF").
    static QStringList graficosReferidos(const QByteArray &texto);

private:
    struct Ajustes;
    struct Campo;
    class Leitura;

    MemoriaGraficos m_graficos;
};

} // namespace orvex::labels::zpl
