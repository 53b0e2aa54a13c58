/*
 * Implements the port test environment and the pseudo-terminal pair. definir saves each variable's
 * earlier state before changing it, and TearDown replays the saved states in reverse. A variable
 * set twice therefore ends at its state from before the test. LinhaPty opens master and device
 * ends in its constructor, and ler gathers bytes from the master until the count or the deadline
 * is reached.
 */
#include "AmbienteImpressao.h"

#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
// A lone NUL marks "was unset", apart from an empty value; environment values cannot hold a NUL.
const QByteArray kAusente("\0", 1);
}

void AmbienteImpressao::SetUp()
{
    ASSERT_TRUE(m_pasta.isValid());
    definir("ORVEX_CONFIG", caminho(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit());
    definir("ORVEX_PRINTER_TIMEOUT_MS", QByteArray::number(kTempoLimiteMs));
    definir("CUPS_SERVER", caminho(QStringLiteral("sem-cupsd.sock")).toLocal8Bit());
    // Empty values unset these mappings, so mappings from the outer environment do not reach the
    // tests.
    for (const char *nome : {"PRN", "LPT1", "LPT2", "COM1"})
        definir(QByteArray("ORVEX_PORT_") + nome, QByteArray());
}

void AmbienteImpressao::TearDown()
{
    // Reverse order restores the earliest saved state last, which wins.
    for (auto it = m_anteriores.crbegin(); it != m_anteriores.crend(); ++it) {
        if (it->second == kAusente)
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    m_anteriores.clear();
}

void AmbienteImpressao::definir(const QByteArray &variavel, const QByteArray &valor)
{
    m_anteriores.append({variavel, qEnvironmentVariableIsSet(variavel.constData()) ? qgetenv(variavel.constData()) : kAusente});
    if (valor.isEmpty())
        qunsetenv(variavel.constData());
    else
        qputenv(variavel.constData(), valor);
}

void AmbienteImpressao::mapear(const QString &nome, const QString &dispositivo)
{
    definir("ORVEX_PORT_" + nome.toLatin1(), dispositivo.toLocal8Bit());
}

LinhaPty::LinhaPty()
{
    m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // On failure the device end stays -1, so aberta() is false; an opened master is still closed
    // by the destructor.
    if (m_mestre < 0 || ::grantpt(m_mestre) != 0 || ::unlockpt(m_mestre) != 0)
        return;
    m_caminho = QString::fromLocal8Bit(::ptsname(m_mestre));
    m_escravo = ::open(m_caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
}

LinhaPty::~LinhaPty()
{
    if (m_escravo >= 0)
        ::close(m_escravo);
    if (m_mestre >= 0)
        ::close(m_mestre);
}

QByteArray LinhaPty::ler(qsizetype quantos, int ms)
{
    QByteArray lido;
    QDeadlineTimer prazo(ms);
    while (lido.size() < quantos && !prazo.hasExpired()) {
        pollfd p{m_mestre, POLLIN, 0};
        // At least 1 ms, because a zero timeout returns at once and spins; a timeout or
        // interrupted poll retries until the deadline.
        if (::poll(&p, 1, int(qMax<qint64>(1, prazo.remainingTime()))) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
        // Zero or failed reads add nothing; the deadline ends the loop.
        if (n > 0)
            lido.append(buffer, int(n));
    }
    return lido;
}
