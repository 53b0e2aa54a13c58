// Files and devices: opened without waiting, written within the time limit,
// and for serial and parallel lines the bytes leave as they are (no line-end
// translation by the system) and the line is drained before it is closed.

#include "EPortaImpressao.h"
#include "PortaImpressaoSaidas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace PortaImpressao {

namespace {

QString tr(const char *texto)
{
    return QCoreApplication::translate("PortaImpressao", texto);
}

// Passes true as the last argument, where the print-server and network writers pass false.
[[noreturn]] void falhar(const QString &porta, const QString &causa, EPortaImpressao::Etapa etapa)
{
    throw EPortaImpressao(porta, causa, etapa, true);
}

// Output of a terminal line set raw while the label goes out, put back after.
class SaidaCrua {
public:
    // Only terminal lines are changed; if reading their settings fails, m_ativa stays false and
    // the destructor restores nothing. Clearing OPOST stops output processing such as turning "\n"
    // into "\r\n".
    explicit SaidaCrua(int fd) : m_fd(fd)
    {
        if (!::isatty(fd) || ::tcgetattr(fd, &m_antes) != 0)
            return;
        termios crua = m_antes;
        crua.c_oflag &= ~tcflag_t(OPOST);
        m_ativa = ::tcsetattr(fd, TCSANOW, &crua) == 0;
    }
    ~SaidaCrua()
    {
        if (m_ativa)
            ::tcsetattr(m_fd, TCSANOW, &m_antes);
    }
    SaidaCrua(const SaidaCrua &) = delete;
    SaidaCrua &operator=(const SaidaCrua &) = delete;

private:
    int m_fd;
    termios m_antes{};
    bool m_ativa = false;
};

// Partial writes advance the offset, and EINTR retries at once. When the descriptor would block,
// the function waits for POLLOUT, and each wait gets the whole limit, so a device that keeps
// accepting small amounts can take longer than the limit in total.
void escreverTudo(int fd, const QString &porta, const QByteArray &dados, int tempoLimiteMs)
{
    qsizetype enviado = 0;
    while (enviado < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + enviado, size_t(dados.size() - enviado));
        if (n > 0) {
            enviado += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Envio);
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, tempoLimiteMs);
        if (r == 0)
            falhar(porta, tr("o dispositivo não aceitou os dados em %1 ms").arg(tempoLimiteMs),
                   EPortaImpressao::Etapa::Envio);
        if (r < 0 && errno != EINTR)
            falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Envio);
        // Hang-up or error with no POLLOUT means the device is gone; with POLLOUT as well, the
        // loop writes again and the write reports the error.
        if (r > 0 && (p.revents & (POLLERR | POLLHUP)) && !(p.revents & POLLOUT))
            falhar(porta, tr("o dispositivo foi desligado"), EPortaImpressao::Etapa::Envio);
    }
}

// A terminal line keeps what the printer has not taken yet; closing it would
// wait for that without end.
void esvaziarLinha(int fd, const QString &porta, int tempoLimiteMs)
{
    if (!::isatty(fd))
        return;
    // One deadline covers the whole drain, unlike the per-wait limit of escreverTudo.
    QDeadlineTimer prazo(tempoLimiteMs);
    for (;;) {
        int pendente = 0;
        // Zero bytes pending, or a line that cannot report its queue, ends the drain.
        if (::ioctl(fd, TIOCOUTQ, &pendente) != 0 || pendente <= 0)
            return;
        if (prazo.hasExpired()) {
            ::tcflush(fd, TCOFLUSH);
            falhar(porta, tr("o dispositivo não recebeu os dados em %1 ms").arg(tempoLimiteMs),
                   EPortaImpressao::Etapa::Envio);
        }
        QThread::msleep(5);
    }
}

} // namespace

void escreverArquivo(const QString &porta, const QString &caminho, bool dispositivo, const QByteArray &dados,
                     int tempoLimiteMs)
{
    if (QFileInfo(caminho).isDir())
        falhar(porta, tr("%1 é uma pasta").arg(caminho), EPortaImpressao::Etapa::Abertura);

    // O_NONBLOCK keeps the open from hanging on a device that is not ready, and O_NOCTTY keeps a
    // terminal line from becoming the process's controlling terminal. A new file gets mode 0666
    // reduced by the umask.
    int modo = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    if (!dispositivo)
        modo |= O_CREAT | O_TRUNC;
    const QByteArray nome = QFile::encodeName(caminho);
    int fd;
    do {
        fd = ::open(nome.constData(), modo, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        falhar(porta, tr("não foi possível abrir %1: %2").arg(caminho, causaDoSistema(errno)),
               EPortaImpressao::Etapa::Abertura);

    // SaidaCrua lives inside the try block, so the line's settings are put back before the
    // descriptor is closed on both paths.
    try {
        SaidaCrua crua(fd);
        escreverTudo(fd, porta, dados, tempoLimiteMs);
        esvaziarLinha(fd, porta, tempoLimiteMs);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // A close interrupted by a signal counts as success.
    if (::close(fd) != 0 && errno != EINTR)
        falhar(porta, causaDoSistema(errno), EPortaImpressao::Etapa::Fechamento);
}

// Shared with the network writer. Codes with no own message are shown with their number and the
// system text.
QString causaDoSistema(int codigoErro)
{
    switch (codigoErro) {
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("acesso negado");
    case ENOENT:
        return tr("caminho não encontrado");
    case EISDIR:
        return tr("é uma pasta");
    case ENXIO:
    case ENODEV:
        return tr("dispositivo ausente ou sem leitor");
    case EBUSY:
        return tr("dispositivo ocupado");
    case ENOSPC:
        return tr("disco cheio");
    case ECONNREFUSED:
        return tr("conexão recusada");
    case ECONNRESET:
    case EPIPE:
        return tr("conexão interrompida pela impressora");
    case ETIMEDOUT:
        return tr("tempo esgotado");
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
        return tr("impressora inalcançável");
    default:
        return tr("erro %1 do sistema (%2)").arg(codigoErro).arg(QString::fromLocal8Bit(std::strerror(codigoErro)));
    }
}

} // namespace PortaImpressao
