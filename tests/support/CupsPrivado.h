#pragma once

#include "support/Simulador.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A print server of the tests' own for the whole program: cupsd on a Unix
// socket in a temporary folder (no network listener, none of the machine's
// printers), with raw queues to printer-sim label printers on loopback:
//   Zebra_Linha        the default printer
//   Expedicao_GENERIC  the one "GENERIC" finds
//   Zebra_Caixas       reached by its name
// CUPS_SERVER points at it while the tests run and is put back after.
class CupsPrivado : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static CupsPrivado *instancia() { return s_instancia; }

    bool pronto() const { return m_pronto; }
    const QString &falha() const { return m_falha; }
    QString socket() const { return m_pasta->filePath(QStringLiteral("cups.sock")); }
    QString pasta() const { return m_pasta->path(); }
    // The printer-sim behind a queue, and the folder of its saved jobs.
    Simulador &impressora(const QString &fila) { return *m_impressoras[fila]; }
    QString trabalhos(const QString &fila) const { return m_pasta->filePath(QStringLiteral("jobs-") + fila); }

    // The next job the queue's printer received, waiting up to `ms` for it;
    // empty when none came.
    QByteArray proximoTrabalho(const QString &fila, int ms = 30000);
    // Jobs the queue's printer received so far.
    int recebidos(const QString &fila) const { return m_recebidos.value(fila); }

    // lpadmin (or another client program of the server) on the private server;
    // empty when it succeeded, else what it said.
    QString administrar(const QString &programa, const QStringList &argumentos) const;

    static const QString kPadrao;
    static const QString kGeneric;
    static const QString kCaixas;

private:
    bool iniciar();
    bool escreverConfiguracao();
    bool aguardarServidor(int ms) const;
    void definir(const QByteArray &variavel, const QByteArray &valor);

    static CupsPrivado *s_instancia;
    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<QProcess> m_cupsd;
    QMap<QString, std::shared_ptr<Simulador>> m_impressoras;
    QMap<QString, int> m_recebidos;
    QList<QPair<QByteArray, QByteArray>> m_anteriores;  // value before, or "\0" when unset
    bool m_pronto = false;
    QString m_falha;
};
