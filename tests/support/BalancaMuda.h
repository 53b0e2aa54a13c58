#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

// The workstation's scale (COM1) on a pseudo-terminal of the test's own that
// stays silent: the form "Balança" opens it whatever other tests running at
// the same time hold. The mapping before is put back when it goes.
class BalancaMuda
{
public:
    BalancaMuda()
    {
        char nome[256] = {};
        if (::openpty(&m_master, &m_slave, nome, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "openpty failed";
            return;
        }
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        if (qEnvironmentVariableIsSet("ORVEX_PORT_COM1"))
            m_anterior = qgetenv("ORVEX_PORT_COM1");
        qputenv("ORVEX_PORT_COM1", nome);
    }
    ~BalancaMuda()
    {
        if (m_anterior)
            qputenv("ORVEX_PORT_COM1", *m_anterior);
        else
            qunsetenv("ORVEX_PORT_COM1");
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    BalancaMuda(const BalancaMuda &) = delete;
    BalancaMuda &operator=(const BalancaMuda &) = delete;

private:
    int m_master = -1;
    int m_slave = -1;
    std::optional<QByteArray> m_anterior;
};


// A test program whose stations all get such a scale: register it once
// with ::testing::AddGlobalTestEnvironment(new BalancaMudaAmbiente).
class BalancaMudaAmbiente : public ::testing::Environment
{
public:
    void SetUp() override { m_balanca = std::make_unique<BalancaMuda>(); }
    void TearDown() override { m_balanca.reset(); }

private:
    std::unique_ptr<BalancaMuda> m_balanca;
};
