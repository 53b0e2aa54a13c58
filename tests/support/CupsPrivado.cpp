/*
 * Runs a private CUPS daemon for the tests, as a gtest environment registered while the program
 * starts. SetUp checks for the programs it needs and creates a temporary folder. It then points
 * the client-side environment variables at this server, saving their old values, writes the
 * server's configuration, starts one printer simulator per queue, and starts cupsd. Once the
 * daemon answers on its socket, lpadmin creates each queue pointing at its simulator and makes
 * kPadrao the default. proximoTrabalho reads the jobs the simulators saved, in order, and TearDown
 * undoes everything in the reverse order. A failed start sets m_falha and m_pronto instead of
 * failing SetUp.
 */
#include "support/CupsPrivado.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A single NUL byte marks a variable that was unset before definir changed it. Environment values
// are C strings and cannot hold NUL, so this marker never matches a real value.
const QByteArray kAusente("\0", 1);
const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
// Debian's raw network backend comes with the package "cups", not with the
// daemon; the package links it into the folder cupsd runs backends from.
const QString kBackendSocket = QStringLiteral("/usr/lib/cups/backend-available/socket");

// The environment is registered before the tests run; gtest owns it.
const auto *const kRegistro = ::testing::AddGlobalTestEnvironment(new CupsPrivado);

// The existing file is truncated, and the result is true only when opening, writing and flushing
// all succeed.
bool gravar(const QString &caminho, const QString &texto)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) >= 0 && f.flush();
}

} // namespace

// These are the three queues created in iniciar; kPadrao is the one made the server's default at
// the end.
const QString CupsPrivado::kPadrao = QStringLiteral("Zebra_Linha");
const QString CupsPrivado::kGeneric = QStringLiteral("Expedicao_GENERIC");
const QString CupsPrivado::kCaixas = QStringLiteral("Zebra_Caixas");
CupsPrivado *CupsPrivado::s_instancia = nullptr;

void CupsPrivado::SetUp()
{
    (void)kRegistro;
    // The instance pointer is set here and cleared at the end of TearDown.
    s_instancia = this;
    // SetUp never fails by itself: m_pronto records whether iniciar succeeded, and m_falha holds
    // the reason when it did not.
    m_pronto = iniciar();
}

void CupsPrivado::TearDown()
{
    // cupsd first gets SIGTERM and up to 10 s to exit, and is killed only if it is still running
    // after that.
    if (m_cupsd && m_cupsd->state() != QProcess::NotRunning) {
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(10000)) {
            m_cupsd->kill();
            m_cupsd->waitForFinished(5000);
        }
    }
    m_cupsd.reset();
    // Clearing the map drops this environment's shared references to the simulators.
    m_impressoras.clear();
    // Values are restored newest first, so a variable saved twice ends with its oldest saved
    // value, the one from before SetUp.
    for (auto it = m_anteriores.crbegin(); it != m_anteriores.crend(); ++it) {
        if (it->second == kAusente)
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    m_anteriores.clear();
    // The temporary folder is removed last, after cupsd has stopped writing into it.
    m_pasta.reset();
    s_instancia = nullptr;
}

bool CupsPrivado::iniciar()
{
    // Every failure from here on sets m_falha and returns at once; whatever was already created is
    // left for TearDown to release.
    if (!QFile::exists(kCupsd)) {
        m_falha = kCupsd + QStringLiteral(" is not installed (package cups-daemon)");
        return false;
    }
    if (!QFile::exists(kBackendSocket)) {
        m_falha = kBackendSocket + QStringLiteral(" is not installed (package cups)");
        return false;
    }
    m_pasta = std::make_unique<QTemporaryDir>();
    if (!m_pasta->isValid()) {
        m_falha = QStringLiteral("no temporary folder: ") + m_pasta->errorString();
        return false;
    }
    // Run as root, cupsd hands the jobs to the account "lp": it must be
    // able to reach the spool below this folder.
    QFile::setPermissions(pasta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

    // The client side sees this server only: no client.conf, no lpoptions
    // choosing another default, no printer named by the environment.
    QDir(pasta()).mkpath(QStringLiteral("cliente"));
    // Clients reach only this daemon, through the socket path, and CUPS_SERVERROOT points to the
    // empty "cliente" folder. An empty value makes definir unset the variable, so LPDEST and
    // PRINTER cannot choose another printer.
    definir("CUPS_SERVER", socket().toLocal8Bit());
    definir("CUPS_SERVERROOT", m_pasta->filePath(QStringLiteral("cliente")).toLocal8Bit());
    definir("LPDEST", QByteArray());
    definir("PRINTER", QByteArray());
    // A workstation with nothing mapped to PRN.
    definir("ORVEX_CONFIG", m_pasta->filePath(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit());
    definir("ORVEX_PORT_PRN", QByteArray());
    definir("ORVEX_PRINTER_TIMEOUT_MS", QByteArrayLiteral("5000"));

    if (!escreverConfiguracao())
        return false;

    // Each queue gets its own simulator that saves jobs into trabalhos(fila). The simulators start
    // before cupsd so their addresses exist when lpadmin creates the queues.
    for (const QString &fila : {kPadrao, kGeneric, kCaixas}) {
        auto sim = std::make_shared<Simulador>(caminhoSimulador("printer-sim"),
                                               QStringList{QStringLiteral("--dir"), trabalhos(fila)});
        if (!sim->iniciado()) {
            m_falha = QStringLiteral("printer-sim did not start: ") + sim->erros();
            return false;
        }
        m_impressoras.insert(fila, sim);
    }

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProgram(kCupsd);
    // -f keeps cupsd in the foreground so QProcess can track it, -c names cupsd.conf, and -s names
    // cups-files.conf, both written by escreverConfiguracao.
    m_cupsd->setArguments({QStringLiteral("-f"), QStringLiteral("-c"), m_pasta->filePath(QStringLiteral("root/cupsd.conf")),
                          QStringLiteral("-s"), m_pasta->filePath(QStringLiteral("root/cups-files.conf"))});
    // Output and errors are merged, so readAll on failure shows both.
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // The server goes with the test program, however that ends.
    m_cupsd->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd->start();
    // On failure the message gets the daemon's own output plus at most the last 2000 bytes of its
    // error log.
    if (!m_cupsd->waitForStarted(5000) || !aguardarServidor(15000)) {
        m_falha = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_cupsd->readAll());
        QFile log(m_pasta->filePath(QStringLiteral("log/error_log")));
        if (log.open(QIODevice::ReadOnly))
            m_falha += QString::fromLocal8Bit(log.readAll().right(2000));
        return false;
    }

    for (const QString &fila : {kPadrao, kGeneric, kCaixas}) {
        const QString uri = QStringLiteral("socket://%1").arg(m_impressoras[fila]->endereco());
        const QString erro = administrar(QStringLiteral("/usr/sbin/lpadmin"),
                                         {QStringLiteral("-p"), fila, QStringLiteral("-E"), QStringLiteral("-v"), uri});
        if (!erro.isEmpty()) {
            m_falha = QStringLiteral("lpadmin %1: %2").arg(fila, erro);
            return false;
        }
    }
    // An empty string from administrar means success, so m_falha is empty and iniciar returns true
    // only when this last step worked.
    m_falha = administrar(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-d"), kPadrao});
    return m_falha.isEmpty();
}

bool CupsPrivado::escreverConfiguracao()
{
    // These subfolders are the ones cups-files.conf names below.
    const QDir base(pasta());
    for (const char *sub : {"root", "spool/tmp", "cache", "state", "log"})
        base.mkpath(QLatin1String(sub));

    // Everything the server keeps lives below the folder; root must hand the
    // jobs to an unprivileged account, which cupsd insists on.
    QString arquivos = QStringLiteral(
                           "ServerRoot %1/root\n"
                           "RequestRoot %1/spool\n"
                           "TempDir %1/spool/tmp\n"
                           "CacheDir %1/cache\n"
                           "StateDir %1/state\n"
                           "ErrorLog %1/log/error_log\n"
                           "AccessLog %1/log/access_log\n"
                           "PageLog %1/log/page_log\n"
                           "Printcap %1/printcap\n")
                           .arg(pasta());
    // The lp account is configured only when the effective user is root.
    if (::geteuid() == 0)
        arquivos += QStringLiteral("User lp\nGroup lp\n");

    // Reached only through the socket file; no browsing, no web pages,
    // no authentication: the tests' own server.
    const QString servidor = QStringLiteral(
                                 "Listen %1\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "LogLevel info\n"
                                 "ErrorPolicy abort-job\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(socket());
    // The || stops at the first failed write, so cupsd.conf is not written when cups-files.conf
    // could not be.
    if (!gravar(base.filePath(QStringLiteral("root/cups-files.conf")), arquivos)
        || !gravar(base.filePath(QStringLiteral("root/cupsd.conf")), servidor)) {
        m_falha = QStringLiteral("cannot write the server's configuration in ") + pasta();
        return false;
    }
    return true;
}

// Tries to connect to the socket every 50 ms until a connection succeeds, the deadline passes or
// cupsd is no longer running. Each attempt opens a fresh descriptor and closes it again.
bool CupsPrivado::aguardarServidor(int ms) const
{
    const QByteArray caminho = QFile::encodeName(socket());
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired() && m_cupsd->state() == QProcess::Running) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        // The address was zeroed and at most size - 1 bytes are copied, so sun_path always ends in
        // a NUL. A longer path is cut short.
        std::strncpy(endereco.sun_path, caminho.constData(), sizeof endereco.sun_path - 1);
        const bool atendeu = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
        if (fd >= 0)
            ::close(fd);
        if (atendeu)
            return true;
        QThread::msleep(50);
    }
    return false;
}

QByteArray CupsPrivado::proximoTrabalho(const QString &fila, int ms)
{
    // m_recebidos counts the jobs already taken from each queue: the first call waits for "job 1
    // saved" and then reads job-1.bin.
    const int numero = m_recebidos.value(fila) + 1;
    if (!impressora(fila).aguardarSaida(QStringLiteral("job %1 saved").arg(numero), ms))
        return QByteArray();
    // The count grows only after the simulator reported the job, so after a timeout the next call
    // waits for the same number again. It grows even if the file then cannot be read.
    m_recebidos[fila] = numero;
    QFile f(QDir(trabalhos(fila)).filePath(QStringLiteral("job-%1.bin").arg(numero)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString CupsPrivado::administrar(const QString &programa, const QStringList &argumentos) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // "-h" and the socket path come before the caller's arguments, so every admin command talks to
    // this daemon.
    p.start(programa, QStringList{QStringLiteral("-h"), socket()} + argumentos);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return programa + QStringLiteral(" did not finish");
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    const QString saida = QString::fromLocal8Bit(p.readAll()).trimmed();
    // Success returns an empty string. Otherwise the trimmed output is returned, or a generic
    // message when there was none.
    return saida.isEmpty() ? programa + QStringLiteral(" failed") : saida;
}

void CupsPrivado::definir(const QByteArray &variavel, const QByteArray &valor)
{
    // The old value, or kAusente when the variable was unset, is saved before each change so
    // TearDown can restore it.
    m_anteriores.append(
        {variavel, qEnvironmentVariableIsSet(variavel.constData()) ? qgetenv(variavel.constData()) : kAusente});
    if (valor.isEmpty())
        qunsetenv(variavel.constData());
    else
        qputenv(variavel.constData(), valor);
}
