#pragma once

#include <QByteArray>
#include <QString>

namespace orvex::labels::zpl {

// How the printer reads the bytes of field data (^CI): 0 to 13 its code
// page 850, 27 Windows-1252, 28 UTF-8. Other values are not known here.
bool paginaCodigoConhecida(int ci);

// Replaces each `indicador` followed by two hexadecimal digits by the byte
// they give (^FH); an indicator without two digits after it stays as it is.
QByteArray decodificarHex(const QByteArray &dados, char indicador);

// The bytes as text in the code page of ^CI `ci` (an unknown one reads as 0).
QString decodificarTexto(const QByteArray &bytes, int ci);

} // namespace orvex::labels::zpl
