#pragma once

#include "QtPrinters.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

// A database of its own, a host session on it as the demo operator, and the
// module's Data_Base attached to that session.
class SessionFixture
{
public:
    explicit SessionFixture(const QString &user = QStringLiteral("OPERADOR1"));
    ~SessionFixture();

    orvex::test::TestDatabase db;
    QString hostConnection;
    QSqlDatabase host() const;

    // Runs a statement on the host's session; fails the test on error.
    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);
};
