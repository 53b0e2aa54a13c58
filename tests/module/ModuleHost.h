#pragma once

#include "QtPrinters.h"
#include "support/TestDatabase.h"

#define ORVEX_HOST_SIDE
#include "module/PesagemDesossa.h"

#include <QLibrary>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// What the ERP host does, in the test: its own session on a database of its
// own, the module library loaded by the platform's loader and its exports.
class ModuleHost
{
public:
    ModuleHost();
    ~ModuleHost();

    orvex::test::TestDatabase db;
    QString connection;
    QSqlDatabase session() const;
    void exec(const QString &sql);
    QVariant value(const QString &sql);
    // Leaves a "*BDE*" row for the module.
    void sessionRow(const QString &name, const QString &value, int order);

    TDBSync DBSync = nullptr;
    TEx_F_PesagemDesossa Ex_F_PesagemDesossa = nullptr;
    TLibExit LibExit = nullptr;
    TLibLastError LibLastError = nullptr;

    // DBSync with the host's own connection.
    int sync();
    QString lastError() const { return QString::fromUtf8(LibLastError()); }

private:
    QLibrary m_library;
};
