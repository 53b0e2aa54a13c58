/*
 * Gives each port test its own environment. SetUp points TMPDIR and ORVEX_CONFIG into a fresh
 * temporary folder, and mapear sends port names to device paths through ORVEX_PORT_ variables.
 * Every variable is set through definir, which first records the value it had before. TearDown
 * then puts all of them back, so tests cannot leak settings into one another. aguardar lets a test
 * wait for asynchronous port activity while the Qt event loop keeps running.
 */
#include "AmbientePortas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {
// Marks a variable that was unset. No real environment value can be a lone NUL byte, because such
// values end at the first NUL.
const QByteArray kAusente("\0", 1);
}

void AmbientePortas::SetUp()
{
    ASSERT_TRUE(m_pasta.isValid());
    definir("TMPDIR", m_pasta.path().toLocal8Bit());
    definir("ORVEX_CONFIG", (m_pasta.path() + QStringLiteral("/pesagemdesossa.ini")).toLocal8Bit());
}

void AmbientePortas::TearDown()
{
    // Restores in reverse order. If one variable was set twice (for example COM1 by
    // mapearTodasInexistentes and then by mapear), its first saved entry, the true original, is
    // applied last and wins.
    for (auto it = m_anteriores.crbegin(); it != m_anteriores.crend(); ++it) {
        if (it->second == kAusente)
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    m_anteriores.clear();
}

void AmbientePortas::definir(const QByteArray &variavel, const QByteArray &valor)
{
    // The old value is recorded before it is overwritten.
    m_anteriores.append({variavel, qEnvironmentVariableIsSet(variavel.constData()) ? qgetenv(variavel.constData()) : kAusente});
    qputenv(variavel.constData(), valor);
}

void AmbientePortas::mapear(const QString &nome, const QString &dispositivo)
{
    definir("ORVEX_PORT_" + nome.toLatin1(), dispositivo.toLocal8Bit());
}

void AmbientePortas::mapearTodasInexistentes()
{
    for (int i = 1; i <= 20; ++i)
        mapear(QStringLiteral("COM%1").arg(i), m_pasta.path() + QStringLiteral("/sem-dispositivo-%1").arg(i));
}

bool AmbientePortas::aguardar(const std::function<bool()> &condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        // The condition is checked before the deadline, so a condition that already holds returns
        // true even with ms = 0. Each pass handles events for up to 20 ms and then sleeps 5 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QString AmbientePortas::textoPortaIndisponivel(const QString &porta)
{
    return QStringLiteral("Porta de Comunicação parametrizada \"") + porta
           + QStringLiteral("\" não existe ou está indisponível.");
}
