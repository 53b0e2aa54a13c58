#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The device side of a serial line: a pseudo-terminal whose other end
// (the path printed for the station) behaves as a serial port. The slave end
// is kept open here in raw mode, so the line survives a station closing and
// reopening the port, and nothing is echoed back. Writes that find the line
// full are dropped, as a scale's output is when nobody reads it.
class PseudoTerminal : public QObject {
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    bool abrir(QString &erro);
    const QString &caminho() const { return m_caminho; }
    void escrever(const QByteArray &dados);

    // Called with what the station writes to the line.
    std::function<void(const QByteArray &)> recebido;

private:
    void ler();

    int m_mestre = -1;
    int m_escravo = -1;
    QString m_caminho;
    QSocketNotifier *m_notificador = nullptr;
};
