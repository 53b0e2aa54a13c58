#pragma once

#include <QString>
#include <exception>
#include <string>

// A label that did not reach its printer. message() names the port and the
// cause; etapa() tells where it stopped, so each screen can word its own
// report; arquivoOuDispositivo() tells a file or device port from a printer
// queue or a network printer.
class EPortaImpressao : public std::exception {
public:
    enum class Etapa { Abertura, Envio, Fechamento };

    EPortaImpressao(const QString &porta, const QString &causa, Etapa etapa, bool arquivoOuDispositivo);

    const char *what() const noexcept override { return m_utf8.c_str(); }
    const QString &message() const { return m_message; }
    const QString &porta() const { return m_porta; }
    const QString &causa() const { return m_causa; }
    Etapa etapa() const { return m_etapa; }
    bool arquivoOuDispositivo() const { return m_arquivoOuDispositivo; }

private:
    QString m_porta;
    QString m_causa;
    Etapa m_etapa;
    bool m_arquivoOuDispositivo;
    QString m_message;
    std::string m_utf8;
};
