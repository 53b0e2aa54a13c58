/*
 * Opens a pseudo-terminal pair and moves bytes over its master side. escrever sends bytes out, and
 * the notifier calls ler, which hands whatever the other side writes to the recebido callback.
 * abrir must succeed first; until then escrever does nothing and no notifier exists.
 */
#include "PseudoTerminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal(QObject *parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    if (m_mestre >= 0)
        ::close(m_mestre);
    if (m_escravo >= 0)
        ::close(m_escravo);
}

bool PseudoTerminal::abrir(QString &erro)
{
    char nome[256] = {};
    // On failure the descriptors stay -1 and erro holds the system message.
    if (::openpty(&m_mestre, &m_escravo, nome, nullptr, nullptr) != 0) {
        erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    termios t{};
    ::tcgetattr(m_escravo, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    ::tcsetattr(m_escravo, TCSANOW, &t);
    ::fcntl(m_mestre, F_SETFL, ::fcntl(m_mestre, F_GETFL) | O_NONBLOCK);
    m_caminho = QString::fromLocal8Bit(nome);
    m_notificador = new QSocketNotifier(m_mestre, QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, &PseudoTerminal::ler);
    return true;
}

void PseudoTerminal::escrever(const QByteArray &dados)
{
    if (m_mestre < 0)
        return;
    // The result is discarded, so bytes the line does not take are lost.
    const ssize_t n = ::write(m_mestre, dados.constData(), size_t(dados.size()));
    (void)n;
}

void PseudoTerminal::ler()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
        if (n > 0) {
            if (recebido)
                recebido(QByteArray(buffer, int(n)));
            continue;
        }
        // An interrupted read is retried; end of data or any other error ends the draining.
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
}
