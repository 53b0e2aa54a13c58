// scale-sim: an industrial scale for the weighing stations, on a
// pseudo-terminal (serial) or a TCP server on the loopback address.
//
// The first line written to stdout says where the scale is: the device path,
// or 127.0.0.1:PORT. Lines read from stdin change the load:
//   weight W | stable W    a load at rest of W kg
//   moving [W]             a moving load around W
//   empty                  nothing on the platform
//   remove                 the load is taken off (1 s), then empty
//   script STEPS [loop]    as --script
//   status                 prints the current state
//   quit
// Each command is answered with "ok" or "error: ...".

#include "FrameFormat.h"
#include "PseudoTerminal.h"
#include "ScaleModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Flushed at once so that a controlling process reading through a pipe sees the address and each
// "ok" or "error" line without delay.
void escreverLinha(const QString &linha)
{
    std::fputs(linha.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Exits with status 2 from any point, including during option parsing, without running the event
// loop.
[[noreturn]] void falhar(const QString &mensagem)
{
    std::fprintf(stderr, "scale-sim: %s\n", mensagem.toLocal8Bit().constData());
    std::exit(2);
}

// Ties the frame format and the load model to the outputs. In streaming mode the timer calls
// transmitir; in request mode responder answers each incoming read; and comando changes the load
// from stdin. pty and servidor are children of this object, and main sets only one of them.
class Balanca : public QObject {
public:
    FrameFormat formato;
    ScaleModel carga;
    int pedido = -1;  // character code that asks for one frame; -1: streams

    PseudoTerminal *pty = nullptr;
    QTcpServer *servidor = nullptr;
    // QPointer is used so that a socket deleted after disconnecting reads as null here instead of
    // dangling.
    QList<QPointer<QTcpSocket>> clientes;

    void transmitir()
    {
        // The model is read once per tick even when the frame is dropped, so its frame counter and
        // script time advance either way.
        const QByteArray quadro = proximoQuadro();
        if (quadro.isEmpty())
            return;
        if (pty)
            pty->escrever(quadro);
        for (const auto &c : std::as_const(clientes)) {
            // Sockets that are gone or not connected are skipped; the same frame goes to every
            // client and to the pseudo-terminal.
            if (c && c->state() == QAbstractSocket::ConnectedState)
                c->write(quadro);
        }
    }

    QByteArray proximoQuadro()
    {
        const Leitura l = carga.ler();
        // With soEstavel set, as in the sequence format, nothing is sent unless the reading is
        // stable and above zero, so a moving load or an empty platform sends no frame.
        if (formato.soEstavel && !(l.estavel && l.peso > 0))
            return QByteArray();
        return formato.gerar(l);
    }

    // Request protocol: one frame per request character received.
    QByteArray responder(const QByteArray &recebido)
    {
        QByteArray resposta;
        // In streaming mode, whatever the station sends is ignored.
        if (pedido < 0)
            return resposta;
        for (const char c : recebido) {
            // The byte is compared as unsigned so that codes 128 to 255 match. Each matching byte
            // makes its own ler call, so two request bytes in one read give two frames and advance
            // the moving values twice.
            if (static_cast<unsigned char>(c) == pedido)
                resposta += formato.gerar(carga.ler());
        }
        return resposta;
    }

    void comando(const QString &linha)
    {
        const QString texto = linha.trimmed();
        if (texto.isEmpty())
            return;
        // The verb is the first space-separated word, matched without regard to case, and the rest
        // is its argument: "Moving 12.5" gives verb "moving" and rest "12.5".
        const QString verbo = texto.section(QLatin1Char(' '), 0, 0).toLower();
        const QString resto = texto.section(QLatin1Char(' '), 1).trimmed();
        bool ok = true;
        QString erro;
        if (verbo == QLatin1String("weight") || verbo == QLatin1String("stable")) {
            // An empty or non-numeric rest fails, so "weight" alone answers "error: bad weight".
            const double w = resto.toDouble(&ok);
            if (ok)
                carga.definir(ScaleModel::Estavel, w);
            else
                erro = QStringLiteral("bad weight");
        } else if (verbo == QLatin1String("moving")) {
            // With no weight, the load moves through the model's small values.
            const double w = resto.isEmpty() ? 0 : resto.toDouble(&ok);
            if (ok)
                carga.definir(ScaleModel::Movendo, w);
            else
                erro = QStringLiteral("bad weight");
        } else if (verbo == QLatin1String("empty")) {
            carga.definir(ScaleModel::Vazia, 0);
        } else if (verbo == QLatin1String("remove") || verbo == QLatin1String("removed")) {
            // This is one removed step of 1000 ms with no weight, so it falls from the previous
            // load and ends empty.
            carga.definirRoteiro({ScaleModel::Passo{ScaleModel::Retirada, 0, 1000}}, false);
        } else if (verbo == QLatin1String("script")) {
            QString passos = resto;
            bool repetir = false;
            // A trailing " loop" repeats the script, as in "script empty@2,stable=5@3 loop".
            if (passos.endsWith(QLatin1String(" loop"))) {
                repetir = true;
                passos.chop(5);
            }
            QList<ScaleModel::Passo> lista;
            ok = ScaleModel::lerRoteiro(passos, lista, erro);
            if (ok)
                carga.definirRoteiro(lista, repetir);
        } else if (verbo == QLatin1String("status")) {
            // The state line comes first and is followed by "ok".
            escreverLinha(carga.descricao());
        } else if (verbo == QLatin1String("quit")) {
            // Answered here with an early return, so no second answer line follows.
            escreverLinha(QStringLiteral("ok"));
            QCoreApplication::quit();
            return;
        } else {
            ok = false;
            erro = QStringLiteral("unknown command '%1'").arg(verbo);
        }
        // ok can still be true while erro is set, as for a bad weight, so both are checked.
        escreverLinha(ok && erro.isEmpty() ? QStringLiteral("ok") : QStringLiteral("error: ") + erro);
    }
};

// Reads control lines from stdin without blocking the frames.
void ouvirEntrada(Balanca *balanca)
{
    // Parented to balanca, so the notifier lives as long as the scale.
    auto *notificador = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, balanca);
    auto *pendente = new QByteArray;
    QObject::connect(notificador, &QSocketNotifier::activated, balanca, [=] {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // End of input: the scale goes on with what it has.
            notificador->setEnabled(false);
            return;
        }
        // Bytes wait in pendente until a newline arrives, so a line split across reads is joined
        // first; each whole line is one command.
        pendente->append(buffer, int(n));
        qsizetype fim;
        while ((fim = pendente->indexOf('\n')) >= 0) {
            const QString linha = QString::fromLocal8Bit(pendente->left(fim));
            pendente->remove(0, fim + 1);
            balanca->comando(linha);
        }
    });
}

// Holds the device open in an event loop until stdin ends; the scale itself is never started in
// this mode.
int ocupar(const QString &dispositivo)
{
    // Another program holding the line, as a second station would.
    QSerialPort porta;
    porta.setPortName(dispositivo);
    if (!porta.open(QIODevice::ReadWrite))
        falhar(QStringLiteral("cannot open %1: %2").arg(dispositivo, porta.errorString()));
    escreverLinha(QStringLiteral("holding %1").arg(dispositivo));
    auto *notificador = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &porta);
    // End of input, a read error or any chunk containing "quit" ends the event loop, and the port
    // closes when porta goes out of scope.
    QObject::connect(notificador, &QSocketNotifier::activated, &porta, [notificador] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, int(n)).contains("quit"))
            QCoreApplication::quit();
        (void)notificador;
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scale-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays an industrial scale on a pseudo-terminal or a loopback TCP port.\n"
        "Formats: ") + FrameFormat::nomes() + QStringLiteral(
        ".\nTemplate fields: {S} status, {Wn} n digits with implied decimals, {Dn} decimal text in n columns,\n"
        "{Tn} n tare zeros, {N} sequence number, {U} \"U \" while moving; escapes \\xNN \\r \\n."));
    parser.addHelpOption();
    const QCommandLineOption optTcp(QStringLiteral("tcp"), QStringLiteral("Serve on 127.0.0.1:<port> (0: any free port) instead of a pseudo-terminal."), QStringLiteral("port"));
    const QCommandLineOption optFormat(QStringLiteral("format"), QStringLiteral("Frame format by name (default status)."), QStringLiteral("name"), QStringLiteral("status"));
    const QCommandLineOption optFrame(QStringLiteral("frame"), QStringLiteral("Frame template, in place of a named format."), QStringLiteral("template"));
    const QCommandLineOption optDecimals(QStringLiteral("decimals"), QStringLiteral("Implied decimals of the weight (default 3)."), QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption optRate(QStringLiteral("rate"), QStringLiteral("Frames per second (default 10)."), QStringLiteral("hz"), QStringLiteral("10"));
    const QCommandLineOption optWeight(QStringLiteral("weight"), QStringLiteral("A load at rest of this weight (default 0)."), QStringLiteral("kg"), QStringLiteral("0"));
    const QCommandLineOption optScript(QStringLiteral("script"), QStringLiteral("Load cycle, e.g. empty@2,moving@1,stable=12.345@3,removed@1 (seconds)."), QStringLiteral("steps"));
    const QCommandLineOption optLoop(QStringLiteral("loop"), QStringLiteral("Repeat the script."));
    const QCommandLineOption optRequest(QStringLiteral("request"), QStringLiteral("Send one frame per received character of this code, and none otherwise."), QStringLiteral("code"));
    const QCommandLineOption optStable(QStringLiteral("stable-char"), QStringLiteral("Status character of a stable weight."), QStringLiteral("c"));
    const QCommandLineOption optMoving(QStringLiteral("moving-char"), QStringLiteral("Status character of a moving weight."), QStringLiteral("c"));
    const QCommandLineOption optOccupy(QStringLiteral("occupy"), QStringLiteral("Only open this serial device and hold it until stdin ends."), QStringLiteral("device"));
    parser.addOptions({optTcp, optFormat, optFrame, optDecimals, optRate, optWeight, optScript, optLoop, optRequest,
                       optStable, optMoving, optOccupy});
    parser.process(app);

    // --occupy is checked first, so every other option is skipped.
    if (parser.isSet(optOccupy))
        return ocupar(parser.value(optOccupy));

    Balanca balanca;
    if (!FrameFormat::porNome(parser.value(optFormat), balanca.formato))
        falhar(QStringLiteral("unknown format '%1' (%2)").arg(parser.value(optFormat), FrameFormat::nomes()));
    // --frame replaces only the template; the named format's status characters and soEstavel stay.
    if (parser.isSet(optFrame))
        balanca.formato.modelo = parser.value(optFrame);
    bool ok = false;
    balanca.formato.decimais = parser.value(optDecimals).toInt(&ok);
    if (!ok || balanca.formato.decimais < 0 || balanca.formato.decimais > 6)
        falhar(QStringLiteral("bad --decimals"));
    // Escapes are allowed, and only the first character after unescaping is used, so "\t" gives a
    // tab.
    if (parser.isSet(optStable) && !parser.value(optStable).isEmpty())
        balanca.formato.estavel = FrameFormat::desescapar(parser.value(optStable)).front();
    if (parser.isSet(optMoving) && !parser.value(optMoving).isEmpty())
        balanca.formato.movendo = FrameFormat::desescapar(parser.value(optMoving)).front();
    if (parser.isSet(optRequest)) {
        // A decimal byte value such as --request 5. It also keeps the timer from starting, so
        // frames only go out as answers.
        balanca.pedido = parser.value(optRequest).toInt(&ok);
        if (!ok || balanca.pedido < 0 || balanca.pedido > 255)
            falhar(QStringLiteral("bad --request"));
    }
    const double peso = parser.value(optWeight).toDouble(&ok);
    if (!ok)
        falhar(QStringLiteral("bad --weight"));
    // A zero weight means an empty platform rather than a stable zero load. --script, when given,
    // replaces this state.
    balanca.carga.definir(peso == 0 ? ScaleModel::Vazia : ScaleModel::Estavel, peso);
    if (parser.isSet(optScript)) {
        QList<ScaleModel::Passo> passos;
        QString erro;
        if (!ScaleModel::lerRoteiro(parser.value(optScript), passos, erro))
            falhar(erro);
        balanca.carga.definirRoteiro(passos, parser.isSet(optLoop));
    }
    const double taxa = parser.value(optRate).toDouble(&ok);
    if (!ok || taxa <= 0 || taxa > 1000)
        falhar(QStringLiteral("bad --rate"));

    if (parser.isSet(optTcp)) {
        const int porta = parser.value(optTcp).toInt(&ok);
        if (!ok || porta < 0 || porta > 65535)
            falhar(QStringLiteral("bad --tcp port"));
        balanca.servidor = new QTcpServer(&balanca);
        // With port 0 the system picks a free port; serverPort reports the port actually bound,
        // which is the one printed below.
        if (!balanca.servidor->listen(QHostAddress::LocalHost, quint16(porta)))
            falhar(balanca.servidor->errorString());
        QObject::connect(balanca.servidor, &QTcpServer::newConnection, &balanca, [&balanca] {
            // All pending connections are taken within one signal.
            while (QTcpSocket *c = balanca.servidor->nextPendingConnection()) {
                balanca.clientes.append(c);
                // Deleting on disconnect turns the socket's QPointer in clientes to null, and
                // removeAll drops such entries when the next connection arrives.
                QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
                QObject::connect(c, &QTcpSocket::readyRead, c, [&balanca, c] {
                    // Each read is passed to responder whole; in streaming mode responder returns
                    // nothing and no reply is written.
                    const QByteArray resposta = balanca.responder(c->readAll());
                    if (!resposta.isEmpty())
                        c->write(resposta);
                });
            }
            balanca.clientes.removeAll(nullptr);
        });
        escreverLinha(QStringLiteral("127.0.0.1:%1").arg(balanca.servidor->serverPort()));
    } else {
        balanca.pty = new PseudoTerminal(&balanca);
        QString erro;
        if (!balanca.pty->abrir(erro))
            falhar(erro);
        // Answers to request bytes go back over the same line.
        balanca.pty->recebido = [&balanca](const QByteArray &dados) {
            const QByteArray resposta = balanca.responder(dados);
            if (!resposta.isEmpty())
                balanca.pty->escrever(resposta);
        };
        escreverLinha(balanca.pty->caminho());
    }

    // The stdin listener starts after the address is printed, so command answers follow the
    // address line.
    ouvirEntrada(&balanca);
    QTimer relogio;
    if (balanca.pedido < 0) {
        QObject::connect(&relogio, &QTimer::timeout, &balanca, [&balanca] { balanca.transmitir(); });
        // At 10 Hz the interval is 100 ms, and at 3 Hz it is 333 ms. The qMax keeps it at least 1
        // ms at the highest rates.
        relogio.start(qMax(1, int(1000.0 / taxa)));
    }
    return QCoreApplication::exec();
}
