#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class TComPort;

// Splits what a serial port receives into packets and hands each one over
// with the signal Packet, on the port's thread.
//
// - StartString not empty: a packet begins where it occurs; what comes before
//   it is dropped.
// - StopString not empty: the packet ends where it occurs after the start.
// - Size > 0: a packet also ends when Size characters followed the start
//   string (the first of stop and size wins).
// - Neither stop string nor size: every chunk received after the start is a
//   packet.
// - IncludeStrings: the packet carries its start and stop strings.
// - CaseInsensitive: the strings are found without regard to case.
// Characters that wait for a stop string are kept up to MaxBufferSize; past
// that the oldest are dropped (a line that never sends its stop string).
class TComDataPacket : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxBufferSize = 65536;

    explicit TComDataPacket(const QString &name = QString(), QObject *parent = nullptr);
    ~TComDataPacket() override;

    TComPort *ComPort() const;
    // Attaches to a port (nullptr detaches); what was collected is dropped.
    void setComPort(TComPort *port);

    const QString &StartString() const { return m_startString; }
    void setStartString(const QString &s) { m_startString = s; limpar(); }
    const QString &StopString() const { return m_stopString; }
    void setStopString(const QString &s) { m_stopString = s; limpar(); }
    int Size() const { return m_size; }
    void setSize(int size) { m_size = size; limpar(); }
    bool IncludeStrings() const { return m_includeStrings; }
    void setIncludeStrings(bool include) { m_includeStrings = include; }
    bool CaseInsensitive() const { return m_caseInsensitive; }
    void setCaseInsensitive(bool ci) { m_caseInsensitive = ci; }

    // Feeds received text as if the port had delivered it.
    void receber(const QString &texto);
    // Drops what was collected and not yet a packet.
    void limpar();

signals:
    void Packet(const QString &str);

private:
    friend class TComPort;
    QPointer<TComPort> m_comPort;
    QString m_startString;
    QString m_stopString;
    int m_size = 0;
    bool m_includeStrings = false;
    bool m_caseInsensitive = false;
    QString m_buffer;
    bool m_iniciado = false;
};
