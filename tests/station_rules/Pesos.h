#pragma once
// Weights written as the plant writes them, for the tables of these tests.

#include "devices/U_RotinaBalanca.h"

#include <QString>

#include <ostream>

inline PesoDecimal P(const char *texto)
{
    return PesoDecimal::fromText(QString::fromLatin1(texto)).value();
}

inline void PrintTo(const PesoDecimal &p, std::ostream *os)
{
    *os << p.toString().toStdString();
}

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
