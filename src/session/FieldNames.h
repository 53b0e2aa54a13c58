#pragma once

#include <QString>
#include <QStringList>

namespace orvex::sql {

// Names of a query's fields as the plant's server and the dataset layer
// give them, from the names the server returned:
// - the plant's server keeps unquoted names in capitals; a server that keeps
//   them in small letters (the stand-in) has its all-small names written in
//   capitals, except a name the statement quotes as it is ("data");
// - a repeated name gets _1, _2, ... (X1, X1_1, X1_2), as label layouts
//   expect; names are compared without regard to case.
QStringList resultFieldNames(const QStringList &serverNames, const QString &statement, bool serverKeepsSmallLetters);

} // namespace orvex::sql
