#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

// The TCP connection of a network scale. Open() starts connecting and returns
// at once; the connection comes up through the event loop (Active() then
// turns true). Received data is 8-bit text. Connection errors are reported
// with OnError and never raised.
class TClientSocket : public QObject {
    Q_OBJECT
public:
    explicit TClientSocket(const QString &name = QString(), QObject *parent = nullptr);

    QString Name() const { return objectName(); }

    const QString &Host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    int Port() const { return m_port; }
    void setPort(int port) { m_port = port; }

    // Raises EComPort when host or port cannot name a connection.
    void Open();
    // Drops the connection at once (no waiting for pending data).
    void Close();
    // Connected.
    bool Active() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // Everything received and not read yet, as 8-bit text.
    QString ReceiveText();
    int SendText(const QString &text);

    QTcpSocket &Socket() { return m_socket; }

signals:
    void OnConnect();
    void OnDisconnect();
    void OnRead();
    void OnError(int errorCode, const QString &message);

private:
    QTcpSocket m_socket;
    QString m_host;
    int m_port = 0;
};
