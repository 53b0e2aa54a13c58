#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One of the device simulators (bin/scale-sim, bin/reader-sim) run for a
// test: started with its arguments, its first output line (device path or
// address) read, and stopped when the object goes.
class Simulador {
public:
    Simulador(const QString &programa, const QStringList &argumentos);
    ~Simulador();
    Simulador(const Simulador &) = delete;
    Simulador &operator=(const Simulador &) = delete;

    bool iniciado() const { return !m_endereco.isEmpty(); }
    // Device path, or 127.0.0.1:PORT.
    const QString &endereco() const { return m_endereco; }
    int portaTcp() const { return m_endereco.section(QLatin1Char(':'), 1).toInt(); }
    // Sends a control line and waits for its answer ("ok").
    QString comando(const QString &linha);
    // Waits for an output line containing the text.
    bool aguardarSaida(const QString &texto, int ms = 5000);
    QString erros();

private:
    QString lerLinha(int ms);
    QProcess m_processo;
    QString m_endereco;
    QByteArray m_saida;
};

QString caminhoSimulador(const char *nome);
