#include "MapaPortasSeriais.h"

#include "session/ModuleSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace MapaPortasSeriais {

QString dispositivo(const QString &nomePorta)
{
    const QString nome = nomePorta.trimmed();
#ifdef Q_OS_WIN
    return nome;
#else
    if (nome.isEmpty())
        return nome;
    const QString chave = nome.toUpper();

    const QString doAmbiente = qEnvironmentVariable(qPrintable(QStringLiteral("ORVEX_PORT_") + chave));
    if (!doAmbiente.isEmpty())
        return doAmbiente;

    const QString arquivo = ModuleSettings::configFile();
    if (QFileInfo::exists(arquivo)) {
        QSettings settings(arquivo, QSettings::IniFormat);
        const QString doArquivo = settings.value(QStringLiteral("PortasSeriais/") + chave).toString().trimmed();
        if (!doArquivo.isEmpty())
            return doArquivo;
    }

    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"));
    const auto m = com.match(chave);
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return nome;
#endif
}

} // namespace MapaPortasSeriais
