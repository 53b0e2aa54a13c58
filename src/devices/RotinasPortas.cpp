// Opening, closing and finding the ports of a workstation's scale and reader.

#include "Rotinas.h"

#include "EComPort.h"
#include "MapaPortasSeriais.h"
#include "TClientSocket.h"
#include "TComDataPacket.h"
#include "TComPort.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"

#include <QDir>
#include <QEventLoop>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

namespace {

// File name in the temporary folder. fecharPorta writes each serial port's settings to this file,
// and the opening routines read them back when a device is not parametrized.
const QString kArquivoPortas = QStringLiteral("PORT.INI");

// Shows a warning box with only an Ok button, through modalSeam and with no parent window.
void advertencia(const QString &texto)
{
    modalSeam().messageBox(nullptr, QMessageBox::Warning, QStringLiteral(".:: Advertência ::."), texto,
                           QMessageBox::Ok);
}

void avisarPortaIndisponivel(const QString &porta)
{
    advertencia(QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                    .arg(porta));
}

void avisarDispositivoDesconhecido()
{
    advertencia(QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

// Waits while the screen's events (the socket's among them) go on.
void aguardarProcessando(int ms)
{
    // The single-shot timer belongs to this loop, so it quits only this loop. A plain sleep here
    // would keep the socket's events from being delivered.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Sets the rate only when taxa is in aceitas. Any other value leaves the port's current rate
// unchanged, so 250000 on a scale keeps whatever rate the port had.
void aplicarTaxa(TComPort &porta, qint32 taxa, std::initializer_list<int> aceitas)
{
    for (int t : aceitas) {
        if (t == taxa) {
            porta.setBaudRate(taxa);
            return;
        }
    }
}

// Data bits, stop bits, parity and flow control, as the scale and the
// readers share them.
void aplicarQuadro(TComPort &porta, qint32 bitsDados, double bitsParada, TParidadePeriferico paridade,
                   TControleFluxo fluxo)
{
    // Values outside 5 to 8 keep the data bits the port already had.
    if (bitsDados >= 5 && bitsDados <= 8)
        porta.setDataBits(bitsDados);
    // Exact comparison: 1 gives one stop bit, 1.5 gives one and a half, and any other value, 0 or
    // 2 alike, gives two.
    if (bitsParada == 1)
        porta.setStopBits(sbOneStopBit);
    else if (bitsParada == 1.5)
        porta.setStopBits(sbOne5StopBits);
    else
        porta.setStopBits(sbTwoStopBits);
    switch (paridade) {
    case ppNenhum: porta.setParity(prNone); break;
    case ppPar: porta.setParity(prEven); break;
    case ppImpar: porta.setParity(prOdd); break;
    case ppMarca: porta.setParity(prMark); break;
    case ppEspaco: porta.setParity(prSpace); break;
    }
    switch (fluxo) {
    case cfNenhum: porta.setFlowControl(fcNone); break;
    case cfHardware: porta.setFlowControl(fcHardware); break;
    case cfSoftware: porta.setFlowControl(fcSoftware); break;
    }
}

QString arquivoPortas(const QString &pasta)
{
    return QDir(pasta).filePath(kArquivoPortas);
}

bool abrirSerialBalanca(TComPort &porta, const TParametrizacaoPeriferico &p, const QString &pasta)
{
    if (p.Parametrizado) {
        porta.setPort(p.PortaComunicacao);
        aplicarTaxa(porta, p.BitsSegundos,
                    {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000,
                     256000});
        aplicarQuadro(porta, p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
    } else {
        porta.LoadSettings(arquivoPortas(pasta));
    }
    const QString nome = porta.Port();
    if (nome.isEmpty())
        return false;
    try {
        // The probe runs before Open, so a port held by another program gives the availability
        // warning instead of an exception.
        if (!portaSerialExiste(nome)) {
            avisarPortaIndisponivel(nome);
            return false;
        }
        porta.Open();
        // Drops bytes queued in both directions and whatever attached splitters had collected, so
        // the first reading starts clean.
        porta.ClearBuffer(true, true);
        return true;
    } catch (const EComPort &) {
        return false;
    }
}

// Any exception ends in a warning naming host:port and is not rethrown; this includes the EComPort
// that Open raises for a blank host or an invalid port.
void abrirSocketBalanca(TClientSocket &socket, const TParametrizacaoPeriferico &p)
{
    try {
        socket.Close();
        // Blocks the thread for 250 ms after the old connection is dropped; no events are
        // processed during this pause.
        QThread::msleep(250);
        socket.setHost(p.balancaIP);
        socket.setPort(p.balancaIpPorta);
        socket.Open();
        // A connection that cannot even start fails at once.
        if (socket.Socket().state() == QAbstractSocket::UnconnectedState
            && socket.Socket().error() != QAbstractSocket::UnknownSocketError)
            throw EComPort(socket.Socket().errorString());
    } catch (const std::exception &e) {
        // EComPort's own message is preferred; any other std::exception shows its what() text
        // decoded as UTF-8.
        const QString mensagem = dynamic_cast<const EComPort *>(&e)
                                     ? static_cast<const EComPort &>(e).message()
                                     : QString::fromUtf8(e.what());
        advertencia(QStringLiteral("Não foi possível abrir a porta de comunicação \"%1:%2\r%3")
                        .arg(p.balancaIP)
                        .arg(p.balancaIpPorta)
                        .arg(mensagem));
    }
}

} // namespace

// First closes whatever the component had open, which for a serial port also writes its settings
// to PORT.INI. A socket always yields false here, because Open only starts connecting;
// verificarConexaoBalanca waits and tests Active(). Any other component type warns and returns
// false.
bool abrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &parametros)
{
    const QString pasta = pastaTemporaria();
    fecharPorta(componente);
    if (auto *porta = qobject_cast<TComPort *>(componente))
        return abrirSerialBalanca(*porta, parametros, pasta);
    if (auto *socket = qobject_cast<TClientSocket *>(componente)) {
        abrirSocketBalanca(*socket, parametros);
        return false;
    }
    avisarDispositivoDesconhecido();
    return false;
}

// p is taken by value, so filling PortaComunicacaoLeitor from PORT.INI changes only this copy.
// Unlike the scale, the reader's port is checked before the parametrized settings are applied, and
// an empty name fails that check with a warning.
bool abrirPortaLeitor(QObject *componente, TComDataPacket *pacote, TParametrizacaoPeriferico p)
{
    const QString pasta = pastaTemporaria();
    fecharPorta(componente);
    auto *porta = qobject_cast<TComPort *>(componente);
    if (!porta) {
        avisarDispositivoDesconhecido();
        return false;
    }
    if (!p.Parametrizado) {
        porta->LoadSettings(arquivoPortas(pasta));
        p.PortaComunicacaoLeitor = porta->Port();
    }
    if (!portaSerialExiste(p.PortaComunicacaoLeitor)) {
        avisarPortaIndisponivel(p.PortaComunicacaoLeitor);
        return false;
    }
    try {
        if (p.Parametrizado) {
            porta->setPort(p.PortaComunicacaoLeitor);
            // Readers accept a narrower set of rates than the scale, 2400 to 38400.
            aplicarTaxa(*porta, p.BitsSegundosLeitor, {2400, 4800, 9600, 14400, 19200, 38400});
            aplicarQuadro(*porta, p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
        }
        // The splitter is attached and given its start and stop strings before Open, so data sent
        // right after opening reaches it. Each of these setters drops what the splitter had
        // collected.
        if (pacote) {
            pacote->setComPort(porta);
            pacote->setStartString(p.StringInicioLeitor);
            pacote->setStopString(p.StringFimLeitor);
        }
        porta->Open();
        porta->ClearBuffer(true, true);
        return true;
    } catch (const EComPort &) {
        return false;
    }
}

// A serial port that is not connected is left as it is, and its settings are not written. An open
// one has its settings cached to PORT.INI in the temporary folder, its buffers and splitters
// cleared, and is then closed. Components of any other type are ignored.
void fecharPorta(QObject *componente)
{
    if (auto *porta = qobject_cast<TComPort *>(componente)) {
        if (!porta->Connected())
            return;
        gravarConfiguracaoPorta(porta, QString(), kArquivoPortas);
        porta->ClearBuffer(true, true);
        porta->Close();
        return;
    }
    if (auto *socket = qobject_cast<TClientSocket *>(componente)) {
        // A connection still being made is dropped too.
        if (socket->Socket().state() != QAbstractSocket::UnconnectedState)
            socket->Close();
    }
}

void gravarConfiguracaoPorta(QObject *componente, const QString &pasta, const QString &arquivo)
{
    // A blank or whitespace-only folder means the temporary folder. fecharPorta passes QString(),
    // so its writes land where arquivoPortas reads.
    const QString destino = pasta.trimmed().isEmpty() ? pastaTemporaria() : pasta;
    auto *porta = qobject_cast<TComPort *>(componente);
    if (!porta)
        return;
    try {
        porta->StoreSettings(QDir(destino).filePath(arquivo));
    } catch (const std::exception &) {
        // The cache is a convenience: a port closes even when it cannot be written.
    }
}

bool portaSerialExiste(const QString &nomePorta)
{
    // A name the map cannot resolve counts as missing, and no device is touched.
    const QString dispositivo = MapaPortasSeriais::dispositivo(nomePorta);
    if (dispositivo.isEmpty())
        return false;
    // QSerialPort opens the device exclusively (lock file and TIOCEXCL on
    // Unix, no sharing on Windows), so a port another program holds fails here.
    QSerialPort sonda;
    sonda.setPortName(dispositivo);
    if (!sonda.open(QIODevice::ReadWrite))
        return false;
    sonda.close();
    return true;
}

// Waits 600 ms, in two 300 ms event-loop rounds, so a connection started by abrirPortaBalanca can
// come up. Then it warns with host:port and returns false if the socket is not connected. A null
// socket returns false silently.
bool verificarConexaoBalanca(TClientSocket *socket)
{
    if (!socket)
        return false;
    aguardarProcessando(300);
    aguardarProcessando(300);
    if (socket->Active())
        return true;
    avisarPortaIndisponivel(QStringLiteral("%1:%2").arg(socket->Host()).arg(socket->Port()));
    return false;
}

// Reopens porta on nomePorta and polls it 31 times. Each ReadStr waits up to 4 ms, and only when
// nothing is buffered, so a silent port costs roughly 124 ms. Returns the first non-empty text; an
// EComPort from opening or reading gives an empty string. The port stays set to nomePorta, and
// stays open if opening succeeded.
QString lerPortaSerial(TComPort *porta, const QString &nomePorta)
{
    try {
        porta->Close();
        porta->setPort(nomePorta);
        porta->Open();
        for (int i = 0; i < 31; ++i) {
            const QString lido = porta->ReadStr(1024, 4);
            if (!lido.isEmpty())
                return lido;
        }
    } catch (const EComPort &) {
    }
    return QString();
}

// Runs only when detectar_porta_serial is 1 and porta is not null. If the current port already
// sends data, nothing is saved. Otherwise COM1 to COM20 are tried in order and the first that
// sends data wins: a scale found on COM3 when COM5 was configured saves COM3. When none answers, a
// warning is shown and nothing is saved.
void detectarPortaBalanca(const TParametrizacaoPeriferico &parametros, TComPort *porta)
{
    if (parametros.detectar_porta_serial != 1 || !porta)
        return;
    QString encontrada;
    if (lerPortaSerial(porta, porta->Port()).isEmpty()) {
        bool achou = false;
        for (int i = 1; i <= 20 && !achou; ++i) {
            const QString nome = QStringLiteral("COM%1").arg(i);
            if (!lerPortaSerial(porta, nome).isEmpty()) {
                achou = true;
                encontrada = nome;
            }
        }
        if (!achou) {
            modalSeam().messageBox(nullptr, QMessageBox::Warning, QStringLiteral("Aviso"),
                                   QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está "
                                                  "ligada e conectada na Estação de Trabalho!!"),
                                   QMessageBox::Ok);
            return;
        }
    }
    // A found name equal to the configured port is not written again.
    if (!encontrada.isEmpty() && encontrada != parametros.PortaComunicacao)
        gravarPortaSerialBalanca(parametros, encontrada);
}

void gravarPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &porta)
{
    if (porta.trimmed().isEmpty())
        return;
    TQuery q;
    q.Name = QStringLiteral("qrySetarPortaSerial");
    q.SQL.Add(QStringLiteral("BEGIN"));
    q.SQL.Add(QStringLiteral("  ORVEX_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA(:p_id_parametro_balanca_item, :p_porta);"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("p_id_parametro_balanca_item")).setAsFloat(parametros.id_parametro_balanca_item.toDouble());
    q.ParamByName(QStringLiteral("p_porta")).setAsString(porta);
    q.ExecSQL();
}
