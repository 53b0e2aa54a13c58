/*
 * Resolves a database port name to a device path. On Windows the trimmed name is returned as it
 * is. Elsewhere, dispositivo first asks mapeamento for an environment or configuration-file
 * override, then translates numbered COM and LPT names, and otherwise keeps the name.
 */
#include "MapaPortasSeriais.h"

#include "session/ModuleSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace MapaPortasSeriais {

QString mapeamento(const QString &nomePorta)
{
#ifdef Q_OS_WIN
    Q_UNUSED(nomePorta);
    return {};
#else
    // The key is trimmed and uppercased, so " com1" looks up ORVEX_PORT_COM1 and
    // PortasSeriais/COM1.
    const QString chave = nomePorta.trimmed().toUpper();
    if (chave.isEmpty())
        return {};

    const QString doAmbiente = qEnvironmentVariable(qPrintable(QStringLiteral("ORVEX_PORT_") + chave));
    if (!doAmbiente.isEmpty())
        return doAmbiente;

    const QString arquivo = ModuleSettings::configFile();
    // A missing configuration file is skipped, and a key holding only blanks counts as unset.
    if (QFileInfo::exists(arquivo)) {
        QSettings settings(arquivo, QSettings::IniFormat);
        const QString doArquivo = settings.value(QStringLiteral("PortasSeriais/") + chave).toString().trimmed();
        if (!doArquivo.isEmpty())
            return doArquivo;
    }
    return {};
#endif
}

QString dispositivo(const QString &nomePorta)
{
    const QString nome = nomePorta.trimmed();
#ifdef Q_OS_WIN
    return nome;
#else
    if (nome.isEmpty())
        return nome;

    const QString mapeado = mapeamento(nome);
    if (!mapeado.isEmpty())
        return mapeado;

    // The pattern rejects COM0 and leading zeros, so the index is never negative: COM3 gives
    // /dev/ttyS2 and LPT1 gives /dev/lp0.
    static const QRegularExpression numerada(QStringLiteral("^(COM|LPT)([1-9][0-9]*)$"));
    // The match runs on the uppercased name, so "com3" also maps to /dev/ttyS2; an unmatched name
    // is returned in its original case.
    const auto m = numerada.match(nome.toUpper());
    if (m.hasMatch()) {
        const int indice = m.captured(2).toInt() - 1;
        return m.captured(1) == QLatin1String("COM") ? QStringLiteral("/dev/ttyS%1").arg(indice)
                                                     : QStringLiteral("/dev/lp%1").arg(indice);
    }
    return nome;
#endif
}

} // namespace MapaPortasSeriais
