#pragma once

// Device ports of the workstation in tests: a port name (COM1, COM2, LPT1)
// mapped to a device for as long as an object lives, and a scale on a
// pseudo-terminal whose master side the test holds.

#include "VariavelAmbiente.h"

#include <QByteArray>
#include <QString>

#include <optional>

// ORVEX_PORT_<nome> := dispositivo while it lives; the value before comes back.
class PortaMapeada : public VariavelAmbiente
{
public:
    PortaMapeada(const QString &nome, const QString &dispositivo)
        : VariavelAmbiente("ORVEX_PORT_" + nome.toLatin1(), dispositivo) {}
};

// A raw pseudo-terminal: what is written here reaches the station's serial
// port as a scale's frames would; what the station sends can be read back.
// With a port name it is also mapped to that port while it lives.
class BalancaPty
{
public:
    BalancaPty();
    explicit BalancaPty(const QString &porta);
    ~BalancaPty();
    BalancaPty(const BalancaPty &) = delete;
    BalancaPty &operator=(const BalancaPty &) = delete;

    bool aberta() const { return m_master >= 0; }
    const QString &caminho() const { return m_caminho; }
    // All bytes written (false when the write fell short).
    bool enviar(const QByteArray &dados);
    // What the station wrote within `ms`, events running meanwhile.
    QByteArray recebido(int ms);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_caminho;
    std::optional<PortaMapeada> m_porta;
};

// The workstation's scale (COM1) on a pseudo-terminal that stays silent: the
// form "Balança" opens it whatever other tests running at the same time hold.
class BalancaMuda : public BalancaPty
{
public:
    BalancaMuda() : BalancaPty(QStringLiteral("COM1")) {}
};
