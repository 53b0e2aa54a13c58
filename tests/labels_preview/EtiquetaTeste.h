#pragma once

#include "labels/zpl/InterpretadorZpl.h"
#include "labels/zpl/RenderizadorZpl.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The demo company logo as the graphic package holds it: a 16 x 16 frame
// with a square inside.
inline const QByteArray kLogoGrf =
    "~DGR:LOGO.GRF,32,2,FFFF8001BFFDA005A005A7E5A425A425A425A425A7E5A005A005BFFD8001FFFF";

// The deboning line label as the station writes it (record lines, CR LF),
// with the logo and the box number in Code 128.
inline const QByteArray kEtiquetaLinha =
    "^XA^CI27^PW812^LL406\r\n"
    "^FX  1001      ESTACAO-DEMO   \r\n"
    "^FO640,20^XGR:LOGO.GRF,1,1^FS\r\n"
    "^FO30,20^A0N,30,30^FD1010 - PICANHA^FS\r\n"
    "^FO30,70^A0N,40,40^FDPESO: 12,345 KG^FS\r\n"
    "^FO30,130^A0N,24,24^FDOP 1001   15/12/2026 11:50^FS\r\n"
    "^FO30,170^A0N,24,24^FDTERMINAL: ESTACAO-DEMO^FS\r\n"
    "^FO60,210^BY2^BCN,100,Y,N,N^FD26121500001^FS\r\n"
    "^XZ\r\n";

inline orvex::labels::zpl::MemoriaGraficos graficosDemo()
{
    orvex::labels::zpl::InterpretadorZpl carga;
    carga.interpretar(kLogoGrf);
    return carga.graficos();
}

inline orvex::labels::zpl::InterpretadorZpl::Resultado interpretar(const QByteArray &zpl)
{
    orvex::labels::zpl::InterpretadorZpl i(graficosDemo());
    return i.interpretar(zpl);
}

// The first label of the text, drawn at 8 dots per mm.
inline QImage desenhar(const QByteArray &zpl, int pontosPorMm = 8)
{
    const auto r = interpretar(zpl);
    if (r.etiquetas.isEmpty())
        return QImage();
    return orvex::labels::zpl::RenderizadorZpl(pontosPorMm).renderizar(r.etiquetas.first());
}

inline bool preto(const QImage &img, int x, int y)
{
    return img.valid(x, y) && img.pixel(x, y) == qRgb(0, 0, 0);
}

// The smallest rectangle holding every black dot (empty when none).
inline QRect areaPreta(const QImage &img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (preto(img, x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// What zbarimg reads in the picture ("" when nothing), one symbol per line.
inline QString lerCodigos(const QImage &img)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("etiqueta.png"));
    if (!img.save(arquivo))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
