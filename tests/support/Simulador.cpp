/*
 * Runs a simulator as a child process and talks to it line by line. The constructor starts it and
 * keeps its first stdout line as the address, and comando writes a control line and returns the
 * next output line. aguardarSaida skips lines until one contains a text, and the destructor asks
 * the process to quit before killing it. Output is buffered in m_saida so that lines split across
 * reads are joined.
 */
#include "Simulador.h"

#include <QDeadlineTimer>

#include <csignal>
#include <sys/prctl.h>

QString caminhoSimulador(const char *nome)
{
    return QStringLiteral(ORVEX_BINARY_DIR "/bin/") + QLatin1String(nome);
}

Simulador::Simulador(const QString &programa, const QStringList &argumentos)
{
    m_processo.setProgram(programa);
    m_processo.setArguments(argumentos);
    // A test or worker killed outright leaves no simulator frames behind.
    m_processo.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_processo.start();
    // If the process does not start within 5 s, m_endereco stays empty and iniciado() is false.
    if (!m_processo.waitForStarted(5000))
        return;
    m_endereco = lerLinha(5000);
}

Simulador::~Simulador()
{
    if (m_processo.state() == QProcess::NotRunning)
        return;
    // The process is asked to quit first and is killed only if it has not exited after 2 s.
    m_processo.write("quit\n");
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(2000)) {
        m_processo.kill();
        m_processo.waitForFinished(2000);
    }
}

QString Simulador::lerLinha(int ms)
{
    QDeadlineTimer prazo(ms);
    for (;;) {
        const qsizetype fim = m_saida.indexOf('\n');
        if (fim >= 0) {
            const QString linha = QString::fromLocal8Bit(m_saida.left(fim));
            m_saida.remove(0, fim + 1);
            return linha;
        }
        if (prazo.hasExpired() || m_processo.state() == QProcess::NotRunning)
            return QString();
        // At least 1 ms is passed, because -1 would make waitForReadyRead wait without limit.
        if (m_processo.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime()))))
            m_saida += m_processo.readAllStandardOutput();
    }
}

QString Simulador::comando(const QString &linha)
{
    m_processo.write((linha + QLatin1Char('\n')).toLocal8Bit());
    m_processo.waitForBytesWritten(1000);
    return lerLinha(5000);
}

bool Simulador::aguardarSaida(const QString &texto, int ms)
{
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired()) {
        const QString linha = lerLinha(int(qMax<qint64>(1, prazo.remainingTime())));
        if (linha.contains(texto))
            return true;
        // An empty line ends the wait only once the process has exited. Otherwise it was a timeout
        // or a blank line, and the loop goes on until the deadline.
        if (linha.isEmpty() && m_processo.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QString Simulador::erros()
{
    return QString::fromLocal8Bit(m_processo.readAllStandardError());
}
