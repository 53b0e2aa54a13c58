#pragma once

#include "support/TestDatabase.h"

#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A database of its own, a host session on it as a demo operator, and the
// module's Data_Base attached to that session.
class DialogsFixture
{
public:
    explicit DialogsFixture(const QString &user = QStringLiteral("OPERADOR1"));
    ~DialogsFixture();

    orvex::test::TestDatabase db;
    QString hostConnection;

    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);
};
