/*
 * Builds the hardware around the reversal tests: environment variables that map a port name to a
 * device, a pseudo-terminal that stands in for the scale, and a reader simulator on COM2. SetUp
 * creates the scale before the station fixture, so COM1 already names the pseudo-terminal when the
 * fixture exists. TearDown releases in reverse order: fixture, reader port, reader, then scale.
 * abrir opens order 1009 and drops what its opening showed, noDialogo queues the steps to run
 * inside the reversal dialog, and ler feeds a code as if the reader had sent it.
 */
#include "EstornoEstacao.h"

#include "devices/TComDataPacket.h"

#include <QDialog>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

PortaDeTeste::PortaDeTeste(const char *nome, const QString &dispositivo)
    : m_variavel(QByteArray("ORVEX_PORT_") + nome)
{
    // A value that was set before, even an empty one, is kept so the destructor can put it back
    // instead of removing the variable.
    if (qEnvironmentVariableIsSet(m_variavel.constData()))
        m_anterior = qgetenv(m_variavel.constData());
    qputenv(m_variavel.constData(), dispositivo.toLocal8Bit());
}

PortaDeTeste::~PortaDeTeste()
{
    // Puts the earlier value back, or removes the variable when there was none.
    if (m_anterior)
        qputenv(m_variavel.constData(), *m_anterior);
    else
        qunsetenv(m_variavel.constData());
}

BalancaPseudo::BalancaPseudo()
{
    char nome[256] = {};
    // On failure the test is marked failed, both descriptors stay -1 and no port variable is set,
    // so the destructor closes nothing.
    if (::openpty(&m_master, &m_slave, nome, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty failed";
        return;
    }
    // Raw mode on the slave side lets the test's bytes reach the station unchanged, with no line
    // editing, echo or CR translation.
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_slave, TCSANOW, &t);
    // COM1 points at the slave's device name; the test writes on the master end.
    m_porta = std::make_unique<PortaDeTeste>("COM1", QString::fromLocal8Bit(nome));
}

BalancaPseudo::~BalancaPseudo()
{
    // The environment is restored before the descriptors are closed.
    m_porta.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

void BalancaPseudo::enviar(const QByteArray &bytes)
{
    // A short or failed write fails the test; in this void function ASSERT_EQ also returns at
    // once.
    ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
}

void EstornoEstacao::SetUp()
{
    balanca = std::make_unique<BalancaPseudo>();
    s = std::make_unique<StationFixture>();
}

void EstornoEstacao::TearDown()
{
    // The fixture goes first, while the devices its ports use still exist.
    s.reset();
    com2.reset();
    leitor.reset();
    balanca.reset();
}

void EstornoEstacao::iniciarLeitor()
{
    // The stop string is passed as the escaped text backslash-r backslash-n, not as control
    // characters.
    leitor = std::make_unique<Simulador>(caminhoSimulador("reader-sim"),
                                         QStringList{QStringLiteral("--stop"), QStringLiteral("\\r\\n")});
    // A simulator that did not start stops the test and prints its error output.
    ASSERT_TRUE(leitor->iniciado()) << leitor->erros().toStdString();
    // COM2 is mapped only once the simulator has an address.
    com2 = std::make_unique<PortaDeTeste>("COM2", leitor->endereco());
}

TF_PesagemDesossaDetalhe *EstornoEstacao::abrir()
{
    // The station is kept in e; when opening fails, e is null and the recorded messages and
    // dialogs are left as they are.
    e = s->abrir(1009);
    if (e) {
        s->seam.messages.clear();
        s->seam.dialogs.clear();
    }
    return e;
}

void EstornoEstacao::noDialogo(std::function<void(TF_PesagemDesossaDetalheEstorno *)> acoes)
{
    // The seam runs this when it shows a modal dialog; any other dialog fails the test with its
    // object name.
    s->seam.script << TRecordingModalSeam::run([acoes = std::move(acoes)](QDialog *d) {
        auto *dialogo = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(d);
        ASSERT_NE(dialogo, nullptr) << d->objectName().toStdString();
        acoes(dialogo);
    });
}

void EstornoEstacao::ler(TF_PesagemDesossaDetalheEstorno *d, const QString &codigo)
{
    // CR LF is appended as the reader sends it, and processEvents lets the dialog handle the
    // packet before the caller checks it.
    d->ComDataPacket1->receber(codigo + QStringLiteral("\r\n"));
    QCoreApplication::processEvents();
}
