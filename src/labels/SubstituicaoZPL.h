#pragma once

// Filling a label layout's printer program with one row of its data query.
// Qt Core only (the fuzz target builds it alone).

#include <QList>
#include <QString>

namespace orvex::labels {

// One column of the row: its display name and its value as text (the
// dataset layer's conversion); `nulo` for a null value.
struct ColunaEtiqueta {
    QString nome;
    QString valor;
    bool nulo = false;
};

// The program with the placeholders of the row's columns replaced, column
// after column in the row's order:
//   "<<NAME>>"          the column's text (a null gives the empty text);
//   "<<UNICODE NAME>>"  the text whose UTF-16LE bytes the column holds in
//                       hexadecimal digits (HexParaTexto).
// A column takes part when its placeholder is in the text written exactly
// as its name; every occurrence is then replaced without regard to case
// ("<<PESO>> <<peso>>" both go for PESO, "<<peso>>" alone stays).
// Placeholders naming no column stay as they are. Each column works on the
// text left by the columns before it, so a value holding the placeholder of
// a later column is filled again by that column.
QString substituirCampos(const QString &modelo, const QList<ColunaEtiqueta> &colunas);

} // namespace orvex::labels
