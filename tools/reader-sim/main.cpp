// reader-sim: a serial barcode reader on a pseudo-terminal.
//
// Prints the device path on the first line of stdout, then sends every code
// given as an argument (after --delay, --interval apart) and every line read
// from stdin, each framed by the start and stop strings. A line "quit" ends it.

#include "../scale-sim/FrameFormat.h"
#include "../scale-sim/PseudoTerminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Each line is flushed at once, so a process reading this program's stdout through a pipe sees the
// device path and each "sent" line as soon as it is written.
void escreverLinha(const QString &linha)
{
    std::fputs(linha.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("reader-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a serial barcode reader on a pseudo-terminal. Codes come from the arguments and from stdin "
        "(one per line). Escapes in the strings: \\xNN \\r \\n \\t."));
    parser.addHelpOption();
    const QCommandLineOption optStart(QStringLiteral("start"), QStringLiteral("Text sent before each code (default none)."), QStringLiteral("text"), QString());
    const QCommandLineOption optStop(QStringLiteral("stop"), QStringLiteral("Text sent after each code (default \\r\\n)."), QStringLiteral("text"), QStringLiteral("\\r\\n"));
    const QCommandLineOption optDelay(QStringLiteral("delay"), QStringLiteral("Milliseconds before the first code of the arguments (default 1000)."), QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption optInterval(QStringLiteral("interval"), QStringLiteral("Milliseconds between codes of the arguments (default 500)."), QStringLiteral("ms"), QStringLiteral("500"));
    parser.addOptions({optStart, optStop, optDelay, optInterval});
    parser.addPositionalArgument(QStringLiteral("codes"), QStringLiteral("Codes to send."), QStringLiteral("[code...]"));
    parser.process(app);

    // Escapes are resolved once here. With the defaults, the start text is empty and the stop text
    // "\r\n" becomes the two bytes CR and LF.
    const QString inicio = FrameFormat::desescapar(parser.value(optStart));
    const QString fim = FrameFormat::desescapar(parser.value(optStop));
    PseudoTerminal pty;
    QString erro;
    // Without a pseudo-terminal there is nothing to write to, so the program ends with status 2
    // before printing anything to stdout.
    if (!pty.abrir(erro)) {
        std::fprintf(stderr, "reader-sim: %s\n", erro.toLocal8Bit().constData());
        return 2;
    }
    escreverLinha(pty.caminho());

    // Used by both the argument queue and stdin: the frame goes out as Latin-1 bytes, and the code
    // is echoed as "sent CODE".
    auto enviar = [&](const QString &codigo) {
        pty.escrever((inicio + codigo + fim).toLatin1());
        escreverLinha(QStringLiteral("sent %1").arg(codigo));
    };

    QStringList fila = parser.positionalArguments();
    QTimer relogio;
    // Each timeout sends the next queued code and rearms the timer with --interval, where a
    // non-numeric or negative value gives 0. An empty queue stops the timer.
    QObject::connect(&relogio, &QTimer::timeout, &app, [&] {
        if (fila.isEmpty()) {
            relogio.stop();
            return;
        }
        enviar(fila.takeFirst());
        relogio.start(qMax(0, parser.value(optInterval).toInt()));
    });
    // The first code waits --delay; with no codes the timer never starts.
    if (!fila.isEmpty())
        relogio.start(qMax(0, parser.value(optDelay).toInt()));

    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pendente;
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input or on a read error the notifier is turned off, but the event loop keeps
        // running, so queued codes are still sent.
        if (n <= 0) {
            entrada.setEnabled(false);
            return;
        }
        // Bytes are kept until a newline arrives, so a line split across reads is sent whole; text
        // after the last newline waits.
        pendente.append(buffer, int(n));
        qsizetype p;
        while ((p = pendente.indexOf('\n')) >= 0) {
            QString linha = QString::fromLocal8Bit(pendente.left(p));
            pendente.remove(0, p + 1);
            // A trailing CR is dropped so that lines ending in CR LF give the same code.
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            if (linha == QLatin1String("quit")) {
                QCoreApplication::quit();
                return;
            }
            // Blank lines send nothing.
            if (!linha.isEmpty())
                enviar(linha);
        }
    });
    return QCoreApplication::exec();
}
