#pragma once

#include <QString>

// Where the printer port choices of the workstation are kept: beside the
// configuration file (the module's temporary folder is emptied at boot and
// holds the serial ports' PORT.INI).
//   PORT.INI            the station's printer dialog, INI form, key PORT
//   PORTGRF.INI         the graphic upload's port, one line "[PORTA] " + port
//   PORTIMPRESSORA.INI  the screens' own memory of their printer port
namespace ArquivosPorta {

inline const QString kPortaIni = QStringLiteral("PORT.INI");
inline const QString kPortaGrf = QStringLiteral("PORTGRF.INI");
inline const QString kPortaImpressora = QStringLiteral("PORTIMPRESSORA.INI");

// Full path of one of the files above (the folder is made when missing).
QString caminho(const QString &arquivo);

} // namespace ArquivosPorta
