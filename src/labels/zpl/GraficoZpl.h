#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace orvex::labels::zpl {

// A printer graphic: rows of bytes, the most significant bit first, a set
// bit a black dot.
struct GraficoZpl {
    int bytesPorLinha = 0;
    int linhas = 0;
    QByteArray dados;   // bytesPorLinha * linhas bytes

    int largura() const { return bytesPorLinha * 8; }
    bool pontoPreto(int x, int y) const
    {
        return (quint8(dados.at(qsizetype(y) * bytesPorLinha + x / 8)) >> (7 - x % 8)) & 1;
    }
};

// The graphics a printer holds, by name in its normal form ("R:LOGO.GRF").
using MemoriaGraficos = QHash<QString, GraficoZpl>;

// A graphic's name as the printer stores it: upper case, the device "R:"
// when none is given, the extension ".GRF" when none is given.
QString nomeGrafico(const QByteArray &nome);

// The largest graphic kept: as wide and as high as the largest label
// (GraficoZpl::largura() <= kLadoMaximoGrafico, linhas likewise).
inline constexpr int kLadoMaximoGrafico = 4096;

// Decodes the data of a graphic download (~DG): `totalBytes` bytes in rows
// of `bytesPorLinha`, written as hexadecimal digits, plain or in the
// printer's compressed form:
//   G..Y       repeat the next digit 1..19 times,
//   g..z       repeat it 20, 40, .. 400 times (added to a G..Y count),
//   ','        the rest of the row is 0,
//   '!'        the rest of the row is 1 (F),
//   ':'        the row repeats the previous one.
// Missing data leaves zero bytes; data beyond the total is ignored.
// Returns false on a size outside the limits or a character that is none
// of these (line ends and blanks are allowed).
bool decodificarGrafico(const QByteArray &dados, int totalBytes, int bytesPorLinha, GraficoZpl &grafico);

} // namespace orvex::labels::zpl
