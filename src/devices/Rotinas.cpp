#include "Rotinas.h"

#include <QDir>

QString pastaTemporaria()
{
    // The user's temporary path as set, even when it does not exist yet
    // (QDir::tempPath() gives nothing for a folder that is not there).
    QString temporaria;
#ifndef Q_OS_WIN
    temporaria = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
#endif
    if (temporaria.isEmpty())
        temporaria = QDir::tempPath();
#ifdef Q_OS_WIN
    QString pasta = QStringLiteral("C:/TEMP/ORVEX");
#else
    QString pasta = QStringLiteral("/tmp/ORVEX");
#endif
    if (!temporaria.isEmpty())
        pasta = QDir(temporaria).filePath(QStringLiteral("QUORVANE"));
    QDir().mkpath(pasta);
    return QDir::toNativeSeparators(pasta + QLatin1Char('/'));
}

QString somenteNumeros(const QString &texto)
{
    QString numeros;
    numeros.reserve(texto.size());
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            numeros.append(c);
    }
    return numeros;
}

QString substituirCaracter(const QString &texto, QChar a, QChar b)
{
    QString resultado = texto;
    resultado.replace(a, b);
    return resultado;
}

QVariant primeiroNaoNulo(const QVariant &a, const QVariant &b)
{
    return a.isNull() ? b : a;
}
