#pragma once

#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A database of its own, a host session on it as a demo operator, the
// module's Data_Base attached to that session and the demo workstation's
// name in the environment.
class BrowserFixture
{
public:
    explicit BrowserFixture(const QString &user = QStringLiteral("OPERADOR1"));
    ~BrowserFixture();

    orvex::test::TestDatabase db;
    QString hostConnection;

    // Runs a statement on the host's session; fails the test on error.
    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);
};
