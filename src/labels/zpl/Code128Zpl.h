#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvex::labels::zpl {

// A Code 128 symbol of ^BC field data, encoded by libzint.
struct Code128Zpl {
    QList<bool> modulos;   // one per module, true for a bar; no quiet zones
    QString legivel;       // the interpretation line
    QString erro;          // the refused mode or the library's message; empty
                           // when encoded (or when there is no data: no bars)
};

// Encodes `dados` (bytes in Latin-1) in mode `modo` of ^BC:
//   N  the printer's default: subset B from the start unless the data opens
//      with a start code (">:" B, ">;" C, ">9" A), which is not printed;
//   A  automatic subsets.
// Other modes (U, D: UCC/GS1 case) are refused; `erro` is then the mode.
Code128Zpl codificarCode128(const QByteArray &dados, char modo);

} // namespace orvex::labels::zpl
