/*
 * Owns a raw pseudo-terminal pair. The constructor opens it and records the slave's device path,
 * and the port-name constructor also maps that path to a port while the object lives. enviar
 * writes to the master side, and recebido collects what reaches the master while Qt events keep
 * running.
 */
#include "PortaPty.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

BalancaPty::BalancaPty()
{
    char nome[256] = {};
    // On failure both descriptors are set to -1, so aberta() is false and enviar returns false.
    if (::openpty(&m_master, &m_slave, nome, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Raw mode stops the slave from echoing or translating bytes, so frames pass through
    // unchanged.
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_slave, TCSANOW, &t);
    m_caminho = QString::fromLocal8Bit(nome);
}

BalancaPty::BalancaPty(const QString &porta) : BalancaPty()
{
    if (aberta())
        m_porta.emplace(porta, m_caminho);
}

BalancaPty::~BalancaPty()
{
    // The port mapping is undone before the descriptors close.
    m_porta.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool BalancaPty::enviar(const QByteArray &dados)
{
    return aberta() && ::write(m_master, dados.constData(), size_t(dados.size())) == dados.size();
}

QByteArray BalancaPty::recebido(int ms)
{
    QByteArray dados;
    QElapsedTimer t;
    t.start();
    // It always waits the full `ms`, even after bytes arrive, so everything written in that window
    // is gathered.
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pollfd p{m_master, POLLIN, 0};
        if (aberta() && ::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                dados.append(buffer, int(n));
        }
    }
    return dados;
}
