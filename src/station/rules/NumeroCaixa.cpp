/*
 * Formats a box counter value with a mask and optionally appends the line id. A mask made only of
 * "0" and "#" just pads the number. Any other mask is walked place by place, filling digits from
 * the right.
 */
#include "station/rules/NumeroCaixa.h"

#include <QRegularExpression>

QString formataNumeroCaixa(std::int64_t numero, const QString &mascara)
{
    QString m = mascara.trimmed();
    // A blank or all-space mask becomes eight zeros.
    if (m.isEmpty())
        m = QStringLiteral("00000000");
    const QString digitos = QString::number(numero);
    static const QRegularExpression zerosECerquilhas(QStringLiteral("^[0#]+$"));
    if (zerosECerquilhas.match(m).hasMatch()) {
        const int zeros = int(m.count(QLatin1Char('0')));
        // Only the '0' count matters: "0000" turns 42 into "0042" and leaves 123456 whole.
        return digitos.rightJustified(std::max<int>(zeros, int(digitos.size())), QLatin1Char('0'));
    }

    auto lugar = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('9') || c == QLatin1Char('#'); };
    int lugares = 0;
    int primeiroZero = -1;
    // Counts the digit places and records the index, among places, of the first '0'.
    for (int i = 0; i < m.size(); ++i) {
        if (lugar(m.at(i))) {
            if (m.at(i) == QLatin1Char('0') && primeiroZero < 0)
                primeiroZero = lugares;
            ++lugares;
        }
    }
    // A number with more digits than places writes '#' in every place.
    const bool estoura = digitos.size() > lugares;
    // Digits right-aligned in the places; places before them are leading.
    const int antes = lugares - int(digitos.size());
    QString saida;
    int lugarAtual = 0;
    bool escrevendo = false;
    for (const QChar c : std::as_const(m)) {
        if (lugar(c)) {
            if (estoura) {
                saida += QLatin1Char('#');
            } else if (lugarAtual >= antes) {
                saida += digitos.at(lugarAtual - antes);
                escrevendo = true;
            } else if (primeiroZero >= 0 && lugarAtual >= primeiroZero) {
                saida += QLatin1Char('0');
                escrevendo = true;
            }
            ++lugarAtual;
        } else if (c == QLatin1Char(',')) {
            // A comma appears only after something has been written, or on overflow.
            if (escrevendo || estoura)
                saida += c;
        } else {
            saida += c;
        }
    }
    return saida.trimmed();
}

QString numeroCaixa(std::int64_t sequencial, const QString &formatoNumeroCaixa, int imprimeEmpresa,
                    std::int64_t idLinhaProducao)
{
    QString numero = formataNumeroCaixa(sequencial, formatoNumeroCaixa);
    if (imprimeEmpresa == 1)
        numero += formataNumeroCaixa(idLinhaProducao, QStringLiteral("000"));
    return numero;
}
