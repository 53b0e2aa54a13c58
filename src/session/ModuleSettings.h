#pragma once

#include <QString>

// Settings of the workstation that are not business data. Secrets come from
// the environment or from a configuration file readable only by its owner.
namespace ModuleSettings {

// The configuration file: $ORVEX_CONFIG, or orvex/pesagemdesossa.ini in the
// user's configuration folder.
QString configFile();

// Password of the application role ORVEX_USER: $ORVEX_ROLE_PASSWORD, else the
// key Database/RolePassword of the configuration file. Raises EDatabaseError
// when it is not set or the file can be read by other users.
QString rolePassword();

} // namespace ModuleSettings
