/*
 * Splits a printer text into commands, and a command's parameter bytes into comma pieces.
 * lerComandos reads the bytes once, and each command runs from its '^' or '~' up to the next one.
 */
#include "ComandoZpl.h"

namespace orvex::labels::zpl {

namespace {

bool ehPrefixo(char c)
{
    return c == '^' || c == '~';
}

bool ehFimDeLinha(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

QList<ComandoZpl> lerComandos(const QByteArray &texto)
{
    QList<ComandoZpl> comandos;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Bytes before the first prefix, such as stray text or a line end, give no command.
    while (i < n && !ehPrefixo(texto.at(i)))
        ++i;
    while (i < n) {
        ComandoZpl c;
        c.prefixo = texto.at(i);
        c.posicao = i++;
        // The code: two characters, line ends skipped, stopped by a prefix.
        while (i < n && c.codigo.size() < 2 && !ehPrefixo(texto.at(i))) {
            if (!ehFimDeLinha(texto.at(i)))
                c.codigo += texto.at(i);
            ++i;
        }
        c.codigo = c.codigo.toUpper();
        const qsizetype inicio = i;
        while (i < n && !ehPrefixo(texto.at(i)))
            ++i;
        c.parametros.reserve(i - inicio);
        for (qsizetype k = inicio; k < i; ++k)
            if (!ehFimDeLinha(texto.at(k)))
                c.parametros += texto.at(k);
        comandos.append(c);
    }
    return comandos;
}

QList<QByteArray> separarParametros(const QByteArray &parametros, int maximo)
{
    QList<QByteArray> partes;
    qsizetype inicio = 0;
    // Each pass cuts one piece at a comma, and the last piece keeps the rest: "a,b,c,d" with
    // maximo 3 gives "a", "b" and "c,d". Empty input, or a maximo of 1 or less, still gives one
    // piece, so the list is never empty.
    while (partes.size() + 1 < maximo) {
        const qsizetype virgula = parametros.indexOf(',', inicio);
        if (virgula < 0)
            break;
        partes.append(parametros.mid(inicio, virgula - inicio));
        inicio = virgula + 1;
    }
    partes.append(parametros.mid(inicio));
    return partes;
}

} // namespace orvex::labels::zpl
