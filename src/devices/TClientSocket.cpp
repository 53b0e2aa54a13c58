/*
 * Wraps a QTcpSocket for a network scale. The constructor forwards the socket's connected,
 * disconnected, readyRead and error signals as OnConnect, OnDisconnect, OnRead and OnError. Open
 * checks host and port and then starts an asynchronous connect, and text travels as Latin-1.
 */
#include "TClientSocket.h"

#include "EComPort.h"

TClientSocket::TClientSocket(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    connect(&m_socket, &QTcpSocket::connected, this, &TClientSocket::OnConnect);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TClientSocket::OnDisconnect);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TClientSocket::OnRead);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { emit OnError(int(error), m_socket.errorString()); });
}

void TClientSocket::Open()
{
    // A host made only of spaces raises; any other host is trimmed before connecting.
    if (m_host.trimmed().isEmpty())
        throw EComPort(tr("Endereço da balança não informado."));
    if (m_port <= 0 || m_port > 65535)
        throw EComPort(tr("Porta TCP inválida: %1.").arg(m_port));
    // Any connection in progress or already made is aborted, so the new host and port take effect.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_socket.connectToHost(m_host.trimmed(), quint16(m_port));
}

void TClientSocket::Close()
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
}

QString TClientSocket::ReceiveText()
{
    return QString::fromLatin1(m_socket.readAll());
}

int TClientSocket::SendText(const QString &text)
{
    const qint64 n = m_socket.write(text.toLatin1());
    m_socket.flush();
    // A failed write reports 0 characters sent.
    return n < 0 ? 0 : int(n);
}
