#pragma once

#include <QByteArray>
#include <QList>

namespace orvex::labels::zpl {

// One command of a printer text as the printer reads it: "^FO30,20" gives
// prefix '^', code "FO" and parameters "30,20". Codes are upper case; a
// font command keeps its font in the code ("^A0N,30,30": code "A0").
// Line ends between and inside commands are dropped, as the printer drops them.
struct ComandoZpl {
    char prefixo = '^';
    QByteArray codigo;
    QByteArray parametros;
    qsizetype posicao = 0;   // byte offset of the prefix in the text

    QByteArray nome() const { return prefixo + codigo; }
};

// Splits a printer text into its commands. Bytes before the first command
// are skipped; a command's parameters run up to the next '^' or '~'.
QList<ComandoZpl> lerComandos(const QByteArray &texto);

// The parameters split at the commas, at most `maximo` pieces (the last one
// keeps its commas: field data, graphic data).
QList<QByteArray> separarParametros(const QByteArray &parametros, int maximo = 32);

} // namespace orvex::labels::zpl
