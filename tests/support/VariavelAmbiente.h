#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An environment variable set while it lives; the value before comes back
// (or the variable goes again) however the test ends.
class VariavelAmbiente
{
public:
    VariavelAmbiente(const QByteArray &nome, const QString &valor) : m_nome(nome)
    {
        if (qEnvironmentVariableIsSet(m_nome.constData()))
            m_anterior = qgetenv(m_nome.constData());
        qputenv(m_nome.constData(), valor.toLocal8Bit());
    }
    ~VariavelAmbiente()
    {
        if (m_anterior)
            qputenv(m_nome.constData(), *m_anterior);
        else
            qunsetenv(m_nome.constData());
    }
    VariavelAmbiente(const VariavelAmbiente &) = delete;
    VariavelAmbiente &operator=(const VariavelAmbiente &) = delete;

private:
    QByteArray m_nome;
    std::optional<QByteArray> m_anterior;
};
