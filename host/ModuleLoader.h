#pragma once

#define ORVEX_HOST_SIDE
#include "../src/module/PesagemDesossa.h"

#include <QLibrary>
#include <QString>

// The module library loaded with the platform's loader, and its exports.
class ModuleLoader
{
public:
    explicit ModuleLoader(const QString &path);
    ~ModuleLoader();

    bool load(QString *message);
    void unload();

    // Each returns false with the module's message on failure.
    bool dbSync(const QString &connectionName, QString *message);
    bool open(bool modal, QString *message);
    void exit();

private:
    QString lastError() const;

    QLibrary m_library;
    TDBSync m_dbSync = nullptr;
    TEx_F_PesagemDesossa m_open = nullptr;
    TLibExit m_exit = nullptr;
    TLibLastError m_lastError = nullptr;
};
