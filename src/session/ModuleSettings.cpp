/*
 * Finds the workstation's configuration file and reads the database role password, taking the
 * environment first and the file second. rolePassword takes its path from configFile, and both of
 * its failures raise EDatabaseError.
 */
#include "ModuleSettings.h"

#include "EDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ModuleSettings {

QString configFile()
{
    // A variable that is set but empty counts as unset, so the default path is used.
    const QString explicitFile = qEnvironmentVariable("ORVEX_CONFIG");
    if (!explicitFile.isEmpty())
        return explicitFile;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("orvex/pesagemdesossa.ini"));
}

QString rolePassword()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVEX_ROLE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    const QString file = configFile();
    const QFileInfo info(file);
    if (info.exists()) {
        // Any read or write bit for group or others refuses the file: mode 644 fails on the group
        // read bit, while 600 passes. The check runs before QSettings opens the file, so a file
        // open to others is never read.
        const auto open = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                          | QFileDevice::WriteOther;
        if (info.permissions() & open)
            throw EDatabaseError(QCoreApplication::translate(
                                     "ModuleSettings",
                                     "O arquivo de configuração %1 pode ser lido por outros usuários; "
                                     "deixe-o acessível só ao dono (chmod 600).")
                                     .arg(file));
        QSettings settings(file, QSettings::IniFormat);
        const QString password = settings.value(QStringLiteral("Database/RolePassword")).toString();
        if (!password.isEmpty())
            return password;
    }
    throw EDatabaseError(QCoreApplication::translate(
                             "ModuleSettings",
                             "A senha do papel ORVEX_USER não está configurada (ORVEX_ROLE_PASSWORD "
                             "ou Database/RolePassword em %1).")
                             .arg(file));
}

} // namespace ModuleSettings
