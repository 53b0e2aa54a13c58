#pragma once

#include <QString>
#include <QVariant>

// A value written as a literal of the plant server's SQL, for the few
// statements that must carry data in their text (ids of an IN list, a
// product code). Everything a person typed is bound, never written here.
//
//   null, invalid, empty text -> NULL (the plant's server reads '' as null)
//   text                      -> 'text', each ' doubled; a NUL character is refused
//   integers                  -> 123; negative ones in parentheses, (-5), so no
//                                "-" of the statement can make a comment of them
//   double, float             -> the shortest decimal that reads back the same,
//                                never an exponent; NaN and infinities are refused
//   boolean                   -> 1 or 0 (the plant's flags are numbers)
//   date                      -> DATE '2024-03-04'
//   date-time                 -> TIMESTAMP '2024-03-04 10:15:00' (with .zzz when
//                                there are milliseconds)
//   anything else (bytes, times, lists, invalid dates) is refused
//
// A refusal raises EDatabaseError.
QString SqlLiteral(const QVariant &value);
