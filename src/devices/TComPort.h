#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>

class TComDataPacket;

enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcNone, fcHardware, fcSoftware };

// A serial port of a workstation (scale, barcode reader). Port() is the name
// the database uses ("COM1"); MapaPortasSeriais turns it into this system's
// device when the port opens. Settings changed while open apply at once.
//
// Received bytes are 8-bit text (one character per byte). While packet
// splitters are attached, every chunk that arrives goes to them (on the
// thread of the port, normally the screen's); otherwise it stays in the port
// for ReadStr. With DiscardNull, NUL characters are dropped on arrival.
class TComPort : public QObject {
    Q_OBJECT
public:
    explicit TComPort(const QString &name = QString(), QObject *parent = nullptr);
    ~TComPort() override;

    // The component's name: its section in the settings file.
    QString Name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }

    const QString &Port() const { return m_port; }
    void setPort(const QString &port);
    // The device the port name maps to on this system.
    QString Dispositivo() const;

    int BaudRate() const { return m_baudRate; }
    void setBaudRate(int baudRate);
    int DataBits() const { return m_dataBits; }
    void setDataBits(int dataBits);
    TStopBits StopBits() const { return m_stopBits; }
    void setStopBits(TStopBits stopBits);
    TParityBits Parity() const { return m_parity; }
    void setParity(TParityBits parity);
    TFlowControl FlowControl() const { return m_flowControl; }
    void setFlowControl(TFlowControl flowControl);
    bool DiscardNull() const { return m_discardNull; }
    void setDiscardNull(bool discard) { m_discardNull = discard; }

    // Raises EComPort when the device cannot be opened or configured
    // (missing, held by another program, setting refused).
    void Open();
    void Close();
    bool Connected() const { return m_serial.isOpen(); }

    // Discards what was received and not read yet, and what was written and
    // not sent yet.
    void ClearBuffer(bool input, bool output);

    // Up to `count` characters of what has arrived, waiting at most
    // `timeoutMs` for the first byte (0: only what is there now). Reads
    // directly, even with packet splitters attached. Raises EComPort when
    // the port is closed.
    QString ReadStr(int count, int timeoutMs = 0);
    // Sends the text as 8-bit characters; answers the count written.
    int WriteStr(const QString &text);

    // Settings in INI form, section Name(): Port, BaudRate (CustomBaudRate
    // for a rate outside the standard list), StopBits, DataBits, Parity,
    // FlowControl.
    void StoreSettings(const QString &iniFile) const;
    // Settings from the same form; keys that are missing keep their value.
    void LoadSettings(const QString &iniFile);

    // The rates a port offers by name; others are kept as a custom rate.
    static bool taxaPadrao(int baudRate);

signals:
    void AfterOpen();
    void AfterClose();
    // Characters arrived (count before NULs are discarded).
    void RxChar(int count);

private:
    friend class TComDataPacket;
    void attach(TComDataPacket *packet);
    void detach(TComDataPacket *packet);
    void onReadyRead();
    void applySettings();
    QString filtrar(const QByteArray &bytes) const;

    QSerialPort m_serial;
    QString m_port;
    int m_baudRate = 9600;
    int m_dataBits = 8;
    TStopBits m_stopBits = sbOneStopBit;
    TParityBits m_parity = prNone;
    TFlowControl m_flowControl = fcNone;
    bool m_discardNull = false;
    bool m_leituraDireta = false;
    QList<QPointer<TComDataPacket>> m_packets;
};
