#pragma once
// The number a hook rack shows on the reversal dialog, formatted from its id:
// characters 1-2 as two digits, 3-5 and 6-8 as three digits each and 10-11
// as three digits, joined by ".", "." and "-" ("12.345.678-012").
// A short id (the plant's first racks have one or two digits) formats with
// its missing parts as 0; what is not a digit counts as nothing.

#include <QString>

QString formatarNumeroGancheira(const QString &idGancheira);
