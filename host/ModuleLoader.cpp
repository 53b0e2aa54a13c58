/*
 * Loads the module library with QLibrary and resolves its four exports by name. load() must
 * succeed before dbSync(), open() or lastError() are called. Each call returns false and passes on
 * the module's own error text when the export returns a nonzero value.
 */
#include "ModuleLoader.h"

ModuleLoader::ModuleLoader(const QString &path) : m_library(path) {}

ModuleLoader::~ModuleLoader()
{
    unload();
}

bool ModuleLoader::load(QString *message)
{
    if (!m_library.load()) {
        *message = QStringLiteral("Não foi possível carregar o módulo %1:\n%2")
                       .arg(m_library.fileName(), m_library.errorString());
        return false;
    }
    // DBSync, Ex_F_PesagemDesossa and LibExit are required; LibLastError may be missing, and then
    // lastError() gives an empty text.
    m_dbSync = reinterpret_cast<TDBSync>(m_library.resolve("DBSync"));
    m_open = reinterpret_cast<TEx_F_PesagemDesossa>(m_library.resolve("Ex_F_PesagemDesossa"));
    m_exit = reinterpret_cast<TLibExit>(m_library.resolve("LibExit"));
    m_lastError = reinterpret_cast<TLibLastError>(m_library.resolve("LibLastError"));
    if (!m_dbSync || !m_open || !m_exit) {
        *message = QStringLiteral("O módulo %1 não exporta DBSync, Ex_F_PesagemDesossa e LibExit.")
                       .arg(m_library.fileName());
        m_library.unload();
        return false;
    }
    return true;
}

// The library stays mapped until the program ends: Qt keeps type and
// resource records of a loaded library for the life of the process.
void ModuleLoader::unload()
{
    m_dbSync = nullptr;
    m_open = nullptr;
    m_exit = nullptr;
    m_lastError = nullptr;
}

QString ModuleLoader::lastError() const
{
    // The module's message is read as UTF-8.
    return m_lastError ? QString::fromUtf8(m_lastError()) : QString();
}

bool ModuleLoader::dbSync(const QString &connectionName, QString *message)
{
    const QByteArray handle = connectionName.toUtf8();
    // Only the connection name is passed, as UTF-8; the first and third arguments are null. A
    // result of zero means success.
    if (m_dbSync(nullptr, handle.constData(), nullptr) == 0)
        return true;
    *message = lastError();
    return false;
}

bool ModuleLoader::open(bool modal, QString *message)
{
    // A result of zero means success; any other value is reported through lastError().
    if (m_open(nullptr, modal) == 0)
        return true;
    *message = lastError();
    return false;
}

void ModuleLoader::exit()
{
    // Nothing is called when LibExit was never resolved, for example after a failed load or after
    // unload().
    if (m_exit)
        m_exit();
}
