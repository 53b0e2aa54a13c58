// printer-sim: a raw network label printer (port 9100 style) on loopback.
//
// Prints 127.0.0.1:PORT on the first line of stdout. Each connection is one
// job: its bytes are read until the sender half-closes, saved as job-N.bin in
// the jobs folder, and the connection is closed, as a printer does after a
// job. It can also reset chosen jobs, never read, or never accept, to play
// the printer faults the station must report. A line "quit" on stdin ends it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Each line is flushed at once, because stdout going to a pipe is otherwise block-buffered and the
// reader would wait.
void escreverLinha(const QString &linha)
{
    std::fputs(linha.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One accepted connection: its socket, its job number counted from 1, and the bytes received so
// far.
struct Trabalho {
    int fd = -1;
    int numero = 0;
    QByteArray dados;
};

class Impressora {
public:
    QString pasta;
    // Numbers of the jobs whose connection is reset at the end instead of being saved.
    QSet<int> resetar;
    bool nuncaLer = false;
    bool nuncaAceitar = false;

    bool escutar(quint16 porta, QString &erro)
    {
        // SO_REUSEADDR lets a fixed port be bound again while an earlier run's connections are
        // still in TIME_WAIT.
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int sim = 1;
        ::setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = htons(porta);
        // The check short-circuits, so bind and listen are skipped when the socket failed.
        if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0
            || ::listen(m_escuta, 16) != 0) {
            erro = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        socklen_t tamanho = sizeof endereco;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
        m_porta = ntohs(endereco.sin_port);
        return true;
    }
    quint16 porta() const { return m_porta; }

    // Runs until "quit" or the end of stdin.
    void executar()
    {
        for (;;) {
            // The poll set is rebuilt each round because jobs come and go: slot 0 is stdin, slot 1
            // the listener, and slot i+2 job i.
            std::vector<pollfd> fds;
            fds.push_back({STDIN_FILENO, POLLIN, 0});
            // With no events requested, poll never reports the listener readable, so connections
            // wait in the backlog unaccepted.
            fds.push_back({m_escuta, short(nuncaAceitar ? 0 : POLLIN), 0});
            for (const Trabalho &t : m_trabalhos)
                fds.push_back({t.fd, short(nuncaLer ? 0 : POLLIN), 0});
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Any event on stdin, hang-up included, leads to a read; end of input or "quit" stops
            // the loop.
            if (fds[0].revents && !lerComando())
                return;
            if (fds[1].revents & POLLIN)
                aceitar();
            // Jobs are handled from the last one back, so erasing one in ler does not shift the
            // indices still to visit; a job accepted this round is past them.
            for (size_t i = fds.size(); i-- > 2;) {
                if (fds[i].revents && !nuncaLer)
                    ler(i - 2);
            }
        }
    }

private:
    bool lerComando()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A return of 0 is end of stdin and a negative one is a read error; both end the
        // simulator.
        if (n <= 0)
            return false;
        m_comando.append(buffer, int(n));
        qsizetype p;
        // Bytes are kept across reads, so a command split over two reads is still seen whole;
        // lines other than "quit" are ignored.
        while ((p = m_comando.indexOf('\n')) >= 0) {
            const QByteArray linha = m_comando.left(p).trimmed();
            m_comando.remove(0, p + 1);
            if (linha == "quit")
                return false;
        }
        return true;
    }

    void aceitar()
    {
        const int fd = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        Trabalho t;
        t.fd = fd;
        // Numbers count accepted connections from 1, so --reset 2 targets the second connection.
        t.numero = ++m_contagem;
        m_trabalhos.push_back(t);
        escreverLinha(QStringLiteral("job %1 connected").arg(t.numero));
    }

    void ler(size_t indice)
    {
        Trabalho &t = m_trabalhos[indice];
        char buffer[4096];
        // Each round takes at most 4096 bytes; the job stays open until the sender half-closes and
        // recv returns 0.
        const ssize_t n = ::recv(t.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            t.dados.append(buffer, int(n));
            return;
        }
        // An interrupted receive is tried again on the next poll round.
        if (n < 0 && errno == EINTR)
            return;
        // Example: with --reset 1,3, jobs 1 and 3 set SO_LINGER to zero, so the close below sends
        // a reset and nothing is saved.
        if (n == 0 && resetar.contains(t.numero)) {
            // A printer that fails at the end of the job: the connection is
            // reset rather than closed.
            const linger zero{1, 0};
            ::setsockopt(t.fd, SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
            escreverLinha(QStringLiteral("job %1 reset").arg(t.numero));
        } else if (n == 0) {
            // The file is written only after the sender's half-close, so a saved job holds the
            // whole stream.
            const QString arquivo = QDir(pasta).filePath(QStringLiteral("job-%1.bin").arg(t.numero));
            QFile f(arquivo);
            // An open failure, a short write and a failed flush all report "not saved" with the
            // file's error text.
            if (f.open(QIODevice::WriteOnly) && f.write(t.dados) == t.dados.size() && f.flush())
                escreverLinha(QStringLiteral("job %1 saved %2 bytes %3").arg(t.numero).arg(t.dados.size()).arg(arquivo));
            else
                escreverLinha(QStringLiteral("job %1 not saved: %2").arg(t.numero).arg(f.errorString()));
        } else {
            // On a receive error the job's bytes are dropped, but the connection is still closed
            // below.
            escreverLinha(QStringLiteral("job %1 lost: %2").arg(t.numero).arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        ::close(t.fd);
        // Erasing shifts the later jobs down, which the backward loop in executar allows for.
        m_trabalhos.erase(m_trabalhos.begin() + std::ptrdiff_t(indice));
    }

    int m_escuta = -1;
    quint16 m_porta = 0;
    int m_contagem = 0;
    std::vector<Trabalho> m_trabalhos;
    QByteArray m_comando;
};

} // namespace

int main(int argc, char **argv)
{
    // The application object is needed by QCommandLineParser::process; no Qt event loop runs,
    // because the poll loop does the work.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printer-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a raw network label printer on 127.0.0.1. Each connection is a job, saved as job-N.bin "
        "when the sender has finished; the connection is then closed."));
    parser.addHelpOption();
    const QCommandLineOption optPort(QStringLiteral("port"), QStringLiteral("TCP port (default 0: any free port)."),
                                     QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption optDir(QStringLiteral("dir"), QStringLiteral("Folder of the saved jobs (default: current folder)."),
                                    QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption optReset(QStringLiteral("reset"),
                                      QStringLiteral("Reset the connection of job N instead of closing it, job not saved "
                                                     "(repeat or separate by commas)."),
                                      QStringLiteral("N"));
    const QCommandLineOption optNeverRead(QStringLiteral("never-read"),
                                          QStringLiteral("Accept connections but never read them nor close them."));
    const QCommandLineOption optNeverAccept(QStringLiteral("never-accept"),
                                            QStringLiteral("Listen but never accept a connection."));
    parser.addOptions({optPort, optDir, optReset, optNeverRead, optNeverAccept});
    parser.process(app);

    Impressora impressora;
    impressora.pasta = parser.value(optDir);
    impressora.nuncaLer = parser.isSet(optNeverRead);
    impressora.nuncaAceitar = parser.isSet(optNeverAccept);
    // --reset values may be repeated or comma-separated; text that is not a number becomes 0,
    // which no job has.
    for (const QString &valor : parser.values(optReset)) {
        for (const QString &n : valor.split(QLatin1Char(','), Qt::SkipEmptyParts))
            impressora.resetar.insert(n.trimmed().toInt());
    }
    // The jobs folder is created up front, so a bad folder fails at start and not at the first
    // job.
    if (!QDir().mkpath(impressora.pasta)) {
        std::fprintf(stderr, "printer-sim: cannot create %s\n", impressora.pasta.toLocal8Bit().constData());
        return 2;
    }
    bool ok = false;
    // Example: --port 70000 parses but exceeds 65535, so the process exits with 2 before any bind.
    const uint porta = parser.value(optPort).toUInt(&ok);
    QString erro;
    if (!ok || porta > 65535 || !impressora.escutar(quint16(porta), erro)) {
        std::fprintf(stderr, "printer-sim: cannot listen on port %s: %s\n", parser.value(optPort).toLocal8Bit().constData(),
                     erro.toLocal8Bit().constData());
        return 2;
    }
    // Simulador reads this first line as the address and takes the port from it.
    escreverLinha(QStringLiteral("127.0.0.1:%1").arg(impressora.porta()));
    // This returns on "quit", end of stdin or a poll error, and the process then exits with 0.
    impressora.executar();
    return 0;
}
