#include "NumeroGancheira.h"

namespace {

// Characters `inicio` (1-based) to `fim` of the id as a number of `digitos`.
QString parte(const QString &id, int inicio, int fim, int digitos)
{
    const QString trecho = id.mid(inicio - 1, fim - inicio + 1);
    qint64 valor = 0;
    for (const QChar c : trecho) {
        if (!c.isDigit())
            continue;
        valor = valor * 10 + c.digitValue();
    }
    return QStringLiteral("%1").arg(valor, digitos, 10, QLatin1Char('0'));
}

} // namespace

QString formatarNumeroGancheira(const QString &idGancheira)
{
    const QString id = idGancheira.trimmed();
    return parte(id, 1, 2, 2) + QLatin1Char('.') + parte(id, 3, 5, 3) + QLatin1Char('.') + parte(id, 6, 8, 3)
           + QLatin1Char('-') + parte(id, 10, 11, 3);
}
