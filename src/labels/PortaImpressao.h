#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one way labels leave the module: bytes, already encoded by the caller,
// written to the port text an operator chose. What the text names:
//   "TSPRN"       the lines drawn as text on a page of the default printer;
//   "PRN"         the device mapped to PRN as LPTn is mapped, else a raw job
//                 to the default printer;
//   "GENERIC"     a raw job to the first printer whose name contains GENERIC,
//                 else to the default printer;
//   host:port     a network printer (usually port 9100); the host has two
//                 characters at least, so "C:" stays a path;
//   LPTn, COMn    the device of MapaPortasSeriais;
//   a printer     a raw job to that installed printer;
//   anything else a file or device path.
// Failures raise EPortaImpressao; every network and device step is bounded by
// tempoLimiteMs() and nothing here runs an event loop.
namespace PortaImpressao {

enum class Tipo { PaginaPadrao, TrabalhoRaw, Rede, Dispositivo, Arquivo };

struct Destino {
    Tipo tipo = Tipo::Arquivo;
    QString alvo;        // printer name (empty: the default), host, or path
    quint16 portaTcp = 0;
};

// Where the port text leads, given the installed printers and the default
// one. Reads only the port mapping, never a device.
Destino destinoDe(const QString &porta, const QStringList &impressoras, const QString &impressoraPadrao);

// Writes the bytes to the port. `codificacao` is how the bytes are read back
// into text when they are drawn on a page ("TSPRN"); raw ports get them as
// they are.
void escrever(const QString &porta, const QByteArray &dados,
              const QString &codificacao = QStringLiteral("windows-1252"));

// As escrever, but "PRN" is always the device of that name: the device
// mapped to PRN, else the one of LPT1 (PRN is the first parallel port),
// never the default printer. The ZPL labels of the export layouts write
// "PRN" so; the station and the print files take it for the default printer.
void escreverPrnDispositivo(const QString &porta, const QByteArray &dados,
                            const QString &codificacao = QStringLiteral("windows-1252"));

// Time allowed to each step of a network or device write (connect, write,
// the printer's close): $ORVEX_PRINTER_TIMEOUT_MS, else the key
// Impressoras/TempoLimiteMs of the configuration file, else 10000.
int tempoLimiteMs();

} // namespace PortaImpressao
