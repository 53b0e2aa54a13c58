// Network label printers (raw TCP, usually port 9100). The label counts as
// printed only when the printer closes the connection after reading it all:
// a printer that refuses, resets or goes silent leaves an error.

#include "EPortaImpressao.h"
#include "PortaImpressaoSaidas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace PortaImpressao {

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("PortaImpressao", texto);
}

[[noreturn]] void falhar(const QString &porta, const QString &causa, EPortaImpressao::Etapa etapa)
{
    throw EPortaImpressao(porta, causa, etapa, false);
}

// Owns one descriptor; assumir closes the previous one, so each address tried in conectar closes
// the last attempt, and -1 means none, including a failed socket().
class Socket {
public:
    Socket() = default;
    ~Socket() { fechar(); }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    void assumir(int fd)
    {
        fechar();
        m_fd = fd;
    }
    int fd() const { return m_fd; }
    void fechar()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Waits for the events; 0 when the time ran out.
int aguardar(int fd, short eventos, int tempoLimiteMs)
{
    // A wait interrupted by a signal starts again with the full limit. Returns -1 with errno set
    // on error, 0 on timeout, otherwise the events that occurred.
    pollfd p{fd, eventos, 0};
    int r;
    do {
        r = ::poll(&p, 1, tempoLimiteMs);
    } while (r < 0 && errno == EINTR);
    return r < 0 ? -1 : (r == 0 ? 0 : p.revents);
}

// SO_ERROR holds the outcome of the non-blocking connect; if getsockopt itself fails, its errno is
// returned instead.
int erroPendente(int fd)
{
    int erro = 0;
    socklen_t tamanho = sizeof erro;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) != 0)
        return errno;
    return erro;
}

void conectar(Socket &s, const QString &porta, const QString &host, quint16 portaTcp, int tempoLimiteMs)
{
    addrinfo dicas{};
    dicas.ai_family = AF_UNSPEC;
    dicas.ai_socktype = SOCK_STREAM;
    // The port is passed as digits, so no service lookup is made; AF_UNSPEC lets IPv4 and IPv6
    // addresses both be tried.
    dicas.ai_flags = AI_NUMERICSERV;
    addrinfo *enderecos = nullptr;
    const int r = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(portaTcp).constData(), &dicas,
                                &enderecos);
    if (r != 0)
        falhar(porta, tr("endereço %1 desconhecido (%2)").arg(host, QString::fromLocal8Bit(::gai_strerror(r))),
               EPortaImpressao::Etapa::Abertura);

    // Each failed address replaces the cause, so the message reports the last address tried.
    QString causa = tr("conexão recusada");
    for (addrinfo *a = enderecos; a; a = a->ai_next) {
        // The socket is non-blocking so connect returns at once and the wait below bounds it.
        s.assumir(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (s.fd() < 0) {
            causa = causaDoSistema(errno);
            continue;
        }
        if (::connect(s.fd(), a->ai_addr, a->ai_addrlen) == 0) {
            ::freeaddrinfo(enderecos);
            return;
        }
        if (errno != EINPROGRESS) {
            causa = causaDoSistema(errno);
            continue;
        }
        // Each address gets the whole limit, so a name with three unreachable addresses can take
        // three times the limit.
        const int eventos = aguardar(s.fd(), POLLOUT, tempoLimiteMs);
        if (eventos == 0) {
            causa = tr("a impressora não atendeu em %1 ms").arg(tempoLimiteMs);
            continue;
        }
        // After a poll error errno holds the cause; otherwise the socket's pending error tells
        // whether the connect worked.
        const int erro = eventos < 0 ? errno : erroPendente(s.fd());
        if (erro == 0) {
            ::freeaddrinfo(enderecos);
            return;
        }
        causa = causaDoSistema(erro);
    }
    ::freeaddrinfo(enderecos);
    s.fechar();
    falhar(porta, causa, EPortaImpressao::Etapa::Abertura);
}

void enviar(const Socket &s, const QString &porta, const QByteArray &dados, int tempoLimiteMs)
{
    qsizetype enviado = 0;
    while (enviado < dados.size()) {
        // MSG_NOSIGNAL makes a reset connection return EPIPE instead of raising SIGPIPE, which
        // would end the process.
        const ssize_t n = ::send(s.fd(), dados.constData() + enviado, size_t(dados.size() - enviado), MSG_NOSIGNAL);
        if (n > 0) {
            enviado += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Envio);
        // As with devices, each wait gets the full limit.
        const int eventos = aguardar(s.fd(), POLLOUT, tempoLimiteMs);
        if (eventos == 0)
            falhar(porta, tr("a impressora não aceitou os dados em %1 ms").arg(tempoLimiteMs),
                   EPortaImpressao::Etapa::Envio);
        if (eventos < 0)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Envio);
    }
    // Closing the write half tells the printer the data has ended, so it can close after reading;
    // aguardarFechamento waits for that close.
    if (::shutdown(s.fd(), SHUT_WR) != 0)
        falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Envio);
}

// What the printer sends back (status) is read and dropped until it closes;
// a printer that keeps talking does not stretch the time allowed.
void aguardarFechamento(const Socket &s, const QString &porta, int tempoLimiteMs)
{
    const QDeadlineTimer prazo(tempoLimiteMs);
    char descarte[512];
    for (;;) {
        // The socket is non-blocking, so recv returns EAGAIN when nothing has arrived yet.
        const ssize_t n = ::recv(s.fd(), descarte, sizeof descarte, 0);
        if (n == 0)
            return;
        if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Fechamento);
        // Only EAGAIN/EWOULDBLOCK lead to a wait, since other errors have already failed. After
        // data or EINTR, recv runs again at once until the deadline passes; once it has, the next
        // pass fails even if data keeps coming.
        const bool espera = n < 0 && errno != EINTR;
        if (!espera && !prazo.hasExpired())
            continue;
        // The wait gets only the time left of the one deadline.
        const int eventos = prazo.hasExpired() ? 0 : aguardar(s.fd(), POLLIN, int(prazo.remainingTime()));
        if (eventos == 0)
            falhar(porta, tr("a impressora não confirmou o fim do trabalho em %1 ms").arg(tempoLimiteMs),
                   EPortaImpressao::Etapa::Fechamento);
        if (eventos < 0)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Fechamento);
    }
}

} // namespace

void escreverRede(const QString &porta, const QString &host, quint16 portaTcp, const QByteArray &dados,
                  int tempoLimiteMs)
{
    // Connection, sending and waiting for the close run in that order; the socket is closed on
    // return or when any step raises.
    Socket s;
    conectar(s, porta, host, portaTcp, tempoLimiteMs);
    enviar(s, porta, dados, tempoLimiteMs);
    aguardarFechamento(s, porta, tempoLimiteMs);
}

} // namespace PortaImpressao
