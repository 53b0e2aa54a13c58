#pragma once

#include <QString>

// The database names serial ports as the plant's Windows workstations do
// ("COM1"), and label printers may sit on the same kind of names ("LPT1",
// "PRN"). On other systems each name is mapped to a device path:
//   1. the environment variable ORVEX_PORT_<NAME> (ORVEX_PORT_COM1=/dev/ttyUSB0);
//   2. the key <NAME> of the section [PortasSeriais] of the module's
//      configuration file (ModuleSettings::configFile());
//   3. otherwise "COMn" is /dev/ttyS<n-1>, "LPTn" is /dev/lp<n-1>, and any
//      other name is used as it is (a full path, or a name Qt finds under /dev).
// On Windows the name is always used as it is.
namespace MapaPortasSeriais {

QString dispositivo(const QString &nomePorta);

// The device set for the name by 1. or 2. above; empty when neither sets one
// (and always empty on Windows).
QString mapeamento(const QString &nomePorta);

} // namespace MapaPortasSeriais
