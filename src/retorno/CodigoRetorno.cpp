/*
 * Completes short typed return codes to the 16-character label size, keeping or adding the leading
 * letter.
 */
#include "CodigoRetorno.h"

namespace CodigoRetorno {

bool completavel(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return !c.isEmpty() && c != QLatin1String("PA") && c.size() < TAMANHO_ETIQUETA;
}

QString completar(const QString &codigo, int qtdDigitosNumeroCaixa)
{
    const QString c = codigo.trimmed();
    // A code as long as the box number's digit count stays as typed: with 6, "123456" is kept.
    if (!completavel(c) || qtdDigitosNumeroCaixa == c.size())
        return c;
    const int faltam = TAMANHO_ETIQUETA - c.size();
    const QChar primeira = c.at(0);
    if (primeira == QLatin1Char('R') || primeira == QLatin1Char('A'))
        return primeira + QString(faltam, QLatin1Char('0')) + c.mid(1);
    // faltam - 1 leaves room for the added "R": "123" needs 13 characters, so it gets "R", 12
    // zeros, then "123".
    return QLatin1Char('R') + QString(faltam - 1, QLatin1Char('0')) + c;
}

} // namespace CodigoRetorno
