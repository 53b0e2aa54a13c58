/*
 * Resolves a port file's path in the configuration file's folder, creating that folder first when
 * it is missing.
 */
#include "ArquivosPorta.h"

#include "session/ModuleSettings.h"

#include <QDir>
#include <QFileInfo>

namespace ArquivosPorta {

QString caminho(const QString &arquivo)
{
    const QString pasta = QFileInfo(ModuleSettings::configFile()).absolutePath();
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(arquivo);
}

} // namespace ArquivosPorta
