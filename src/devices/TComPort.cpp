/*
 * Keeps a port's name and framing settings in members. It pushes them to the QSerialPort on Open,
 * and at once whenever they change while the port is open. Received bytes take one of two paths:
 * ReadStr reads directly with a short blocking wait, while onReadyRead hands everything to the
 * attached TComDataPacket splitters. m_leituraDireta keeps the second path from taking bytes
 * during the first. StoreSettings and LoadSettings keep the settings in an INI group named after
 * the object, so reading back needs the same name.
 */
#include "TComPort.h"

#include "EComPort.h"
#include "MapaPortasSeriais.h"
#include "TComDataPacket.h"

#include <QSettings>

namespace {

// Rates in this list are written to the INI as a plain number. Any other rate is stored as Custom,
// with its value under CustomBaudRate; 250000 is one example.
const int kTaxasPadrao[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                            19200, 38400, 56000, 57600, 115200, 128000, 256000};

// Position i names enum value i. StoreSettings indexes these arrays by the enum and lerEnum casts
// the matching index back, so their order must follow the enums' declarations.
const char *const kStopBits[] = {"1", "1.5", "2"};
const char *const kParity[] = {"None", "Odd", "Even", "Mark", "Space"};
const char *const kFlow[] = {"None", "Hardware", "Software"};

// Matches without regard to case; "1.5" gives index 1. With no match it returns false and leaves
// valor unchanged, so an absent or misspelled key keeps the current setting.
template <typename E, std::size_t N>
bool lerEnum(const QString &texto, const char *const (&nomes)[N], E &valor)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (texto.compare(QLatin1String(nomes[i]), Qt::CaseInsensitive) == 0) {
            valor = E(i);
            return true;
        }
    }
    return false;
}

} // namespace

TComPort::TComPort(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    // A port nobody reads (no splitter attached) keeps at most this much;
    // the rest of a scale's stream is dropped by the line, as on a real port.
    m_serial.setReadBufferSize(65536);
    connect(&m_serial, &QSerialPort::readyRead, this, &TComPort::onReadyRead);
}

TComPort::~TComPort()
{
    // Clears each splitter's back pointer, so none calls detach on this port once it is gone.
    for (const auto &packet : std::as_const(m_packets)) {
        if (packet)
            packet->m_comPort = nullptr;
    }
    if (m_serial.isOpen())
        m_serial.close();
}

bool TComPort::taxaPadrao(int baudRate)
{
    return std::find(std::begin(kTaxasPadrao), std::end(kTaxasPadrao), baudRate) != std::end(kTaxasPadrao);
}

void TComPort::setPort(const QString &port)
{
    m_port = port;
}

QString TComPort::Dispositivo() const
{
    return MapaPortasSeriais::dispositivo(m_port);
}

void TComPort::setBaudRate(int baudRate)
{
    m_baudRate = baudRate;
    if (m_serial.isOpen())
        m_serial.setBaudRate(baudRate);
}

void TComPort::setDataBits(int dataBits)
{
    m_dataBits = dataBits;
    if (m_serial.isOpen())
        m_serial.setDataBits(QSerialPort::DataBits(dataBits));
}

// Stop bits, parity and flow control reapply the whole configuration while the port is open, rate
// and data bits included.
void TComPort::setStopBits(TStopBits stopBits)
{
    m_stopBits = stopBits;
    if (m_serial.isOpen())
        applySettings();
}

void TComPort::setParity(TParityBits parity)
{
    m_parity = parity;
    if (m_serial.isOpen())
        applySettings();
}

void TComPort::setFlowControl(TFlowControl flowControl)
{
    m_flowControl = flowControl;
    if (m_serial.isOpen())
        applySettings();
}

void TComPort::applySettings()
{
    m_serial.setBaudRate(m_baudRate);
    m_serial.setDataBits(QSerialPort::DataBits(m_dataBits));
    switch (m_stopBits) {
    case sbOneStopBit: m_serial.setStopBits(QSerialPort::OneStop); break;
    case sbOne5StopBits: m_serial.setStopBits(QSerialPort::OneAndHalfStop); break;
    case sbTwoStopBits: m_serial.setStopBits(QSerialPort::TwoStop); break;
    }
    switch (m_parity) {
    case prNone: m_serial.setParity(QSerialPort::NoParity); break;
    case prOdd: m_serial.setParity(QSerialPort::OddParity); break;
    case prEven: m_serial.setParity(QSerialPort::EvenParity); break;
    case prMark: m_serial.setParity(QSerialPort::MarkParity); break;
    case prSpace: m_serial.setParity(QSerialPort::SpaceParity); break;
    }
    switch (m_flowControl) {
    case fcNone: m_serial.setFlowControl(QSerialPort::NoFlowControl); break;
    case fcHardware: m_serial.setFlowControl(QSerialPort::HardwareControl); break;
    case fcSoftware: m_serial.setFlowControl(QSerialPort::SoftwareControl); break;
    }
}

// Opening a port that is already open does nothing, and its settings are not reapplied.
// MapaPortasSeriais maps the name to a device, and an unmapped name raises. Settings are applied
// before open so the device starts with them.
void TComPort::Open()
{
    if (m_serial.isOpen())
        return;
    const QString dispositivo = Dispositivo();
    if (dispositivo.isEmpty())
        throw EComPort(tr("Porta serial sem nome."));
    m_serial.setPortName(dispositivo);
    applySettings();
    if (!m_serial.open(QIODevice::ReadWrite)) {
        const QString erro = m_serial.errorString();
        // Without clearing, the next Open would find this old error in the check after opening and
        // fail.
        m_serial.clearError();
        throw EComPort(tr("Não foi possível abrir a porta %1 (%2): %3").arg(m_port, dispositivo, erro));
    }
    // Settings the device refused after it opened (an unsupported stop
    // bit count, a rate the driver rejects) close it again.
    if (m_serial.error() != QSerialPort::NoError) {
        const QString erro = m_serial.errorString();
        m_serial.close();
        m_serial.clearError();
        throw EComPort(tr("Não foi possível configurar a porta %1 (%2): %3").arg(m_port, dispositivo, erro));
    }
    emit AfterOpen();
}

void TComPort::Close()
{
    if (!m_serial.isOpen())
        return;
    m_serial.close();
    // Clearing here keeps a close-time error from failing the check after the next Open.
    m_serial.clearError();
    emit AfterClose();
}

// A closed port does nothing, not even clear its splitters. Clearing input also drops what each
// splitter collected, so a partial packet cannot join later data.
void TComPort::ClearBuffer(bool input, bool output)
{
    if (!m_serial.isOpen())
        return;
    QSerialPort::Directions direcoes;
    if (input)
        direcoes |= QSerialPort::Input;
    if (output)
        direcoes |= QSerialPort::Output;
    if (direcoes)
        m_serial.clear(direcoes);
    if (input) {
        for (const auto &packet : std::as_const(m_packets)) {
            if (packet)
                packet->limpar();
        }
    }
}

QString TComPort::filtrar(const QByteArray &bytes) const
{
    QString texto = QString::fromLatin1(bytes);
    // NUL characters are removed when m_discardNull is set, so "A\0B" becomes "AB".
    if (m_discardNull)
        texto.remove(QChar(0));
    return texto;
}

// Returns up to count characters, possibly none. It waits up to timeoutMs only when nothing is
// buffered, and a timeout is not an error. m_leituraDireta is set during the wait because
// waitForReadyRead emits readyRead, and onReadyRead would otherwise pass every byte to the
// splitters first.
QString TComPort::ReadStr(int count, int timeoutMs)
{
    if (!m_serial.isOpen())
        throw EComPort(tr("A porta %1 não está aberta.").arg(m_port));
    if (count <= 0)
        return QString();
    m_leituraDireta = true;
    if (m_serial.bytesAvailable() == 0 && timeoutMs > 0)
        m_serial.waitForReadyRead(timeoutMs);
    m_leituraDireta = false;
    if (m_serial.error() != QSerialPort::NoError && m_serial.error() != QSerialPort::TimeoutError) {
        const QString erro = m_serial.errorString();
        m_serial.clearError();
        throw EComPort(tr("Erro de leitura na porta %1: %2").arg(m_port, erro));
    }
    m_serial.clearError();
    return filtrar(m_serial.read(count));
}

int TComPort::WriteStr(const QString &text)
{
    if (!m_serial.isOpen())
        throw EComPort(tr("A porta %1 não está aberta.").arg(m_port));
    // Text is sent as Latin-1. A failed write raises; otherwise the count of bytes accepted is
    // returned.
    const qint64 escritos = m_serial.write(text.toLatin1());
    if (escritos < 0)
        throw EComPort(tr("Erro de escrita na porta %1: %2").arg(m_port, m_serial.errorString()));
    m_serial.flush();
    return int(escritos);
}

void TComPort::StoreSettings(const QString &iniFile) const
{
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(Name());
    ini.setValue(QStringLiteral("Port"), m_port);
    if (taxaPadrao(m_baudRate)) {
        ini.setValue(QStringLiteral("BaudRate"), QString::number(m_baudRate));
        ini.remove(QStringLiteral("CustomBaudRate"));
    } else {
        ini.setValue(QStringLiteral("BaudRate"), QStringLiteral("Custom"));
        ini.setValue(QStringLiteral("CustomBaudRate"), QString::number(m_baudRate));
    }
    ini.setValue(QStringLiteral("StopBits"), QLatin1String(kStopBits[m_stopBits]));
    ini.setValue(QStringLiteral("DataBits"), QString::number(m_dataBits));
    ini.setValue(QStringLiteral("Parity"), QLatin1String(kParity[m_parity]));
    ini.setValue(QStringLiteral("FlowControl"), QLatin1String(kFlow[m_flowControl]));
    ini.endGroup();
    // sync forces the write, so status reflects it. A failure raises EComPort, and
    // gravarConfiguracaoPorta catches that.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw EComPort(tr("Não foi possível gravar as configurações da porta em %1.").arg(iniFile));
}

void TComPort::LoadSettings(const QString &iniFile)
{
    // Keys that are missing or out of range keep the current value. BaudRate is either a positive
    // number or Custom followed by CustomBaudRate. The setters reconfigure an open port at once.
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(Name());
    if (ini.contains(QStringLiteral("Port")))
        setPort(ini.value(QStringLiteral("Port")).toString());
    const QString taxa = ini.value(QStringLiteral("BaudRate")).toString();
    bool ok = false;
    const int numero = taxa.toInt(&ok);
    if (ok && numero > 0) {
        setBaudRate(numero);
    } else if (taxa.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0) {
        const int custom = ini.value(QStringLiteral("CustomBaudRate")).toInt(&ok);
        if (ok && custom > 0)
            setBaudRate(custom);
    }
    const int bits = ini.value(QStringLiteral("DataBits")).toInt(&ok);
    if (ok && bits >= 5 && bits <= 8)
        setDataBits(bits);
    TStopBits stop;
    if (lerEnum(ini.value(QStringLiteral("StopBits")).toString(), kStopBits, stop))
        setStopBits(stop);
    TParityBits parity;
    if (lerEnum(ini.value(QStringLiteral("Parity")).toString(), kParity, parity))
        setParity(parity);
    TFlowControl flow;
    if (lerEnum(ini.value(QStringLiteral("FlowControl")).toString(), kFlow, flow))
        setFlowControl(flow);
    ini.endGroup();
}

void TComPort::attach(TComDataPacket *packet)
{
    // A splitter is listed once even if it is attached twice; detach removes every occurrence.
    if (!m_packets.contains(packet))
        m_packets.append(packet);
}

void TComPort::detach(TComDataPacket *packet)
{
    m_packets.removeAll(packet);
}

void TComPort::onReadyRead()
{
    // Nothing is done during ReadStr's wait. Deleted splitters, whose pointers are now null, are
    // pruned. With no splitter nothing is read: RxChar reports the count waiting, and the bytes
    // stay for ReadStr, up to the 65536-byte read buffer. Otherwise every byte is read once,
    // RxChar reports how many, and each splitter receives the same text.
    if (m_leituraDireta)
        return;
    m_packets.removeAll(nullptr);
    if (m_packets.isEmpty()) {
        emit RxChar(int(m_serial.bytesAvailable()));
        return;
    }
    const QByteArray bytes = m_serial.readAll();
    if (bytes.isEmpty())
        return;
    emit RxChar(int(bytes.size()));
    const QString texto = filtrar(bytes);
    // A packet handler may detach or delete splitters; walk a copy.
    const auto packets = m_packets;
    for (const auto &packet : packets) {
        if (packet)
            packet->receber(texto);
    }
}
