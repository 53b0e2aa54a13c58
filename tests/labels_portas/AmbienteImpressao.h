#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A workstation of its own for each printer port test: a fresh folder with
// the configuration file, a short time limit, no print server reachable, and
// port names mapped by environment variables; all undone at the end.
class AmbienteImpressao : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void definir(const QByteArray &variavel, const QByteArray &valor);
    // ORVEX_PORT_<nome> := dispositivo.
    void mapear(const QString &nome, const QString &dispositivo);
    QString pasta() const { return m_pasta.path(); }
    QString caminho(const QString &nome) const { return m_pasta.filePath(nome); }

    static constexpr int kTempoLimiteMs = 1500;

private:
    QTemporaryDir m_pasta;
    QList<QPair<QByteArray, QByteArray>> m_anteriores;  // value before, or "\0" when unset
};

// Both ends of a pseudo-terminal: the label goes to the device path, the test
// reads the master. The device end stays open with the system's default line
// settings, as a serial port left by another program.
class LinhaPty {
public:
    LinhaPty();
    ~LinhaPty();
    LinhaPty(const LinhaPty &) = delete;
    LinhaPty &operator=(const LinhaPty &) = delete;

    bool aberta() const { return m_escravo >= 0; }
    const QString &caminho() const { return m_caminho; }
    int escravo() const { return m_escravo; }
    // What arrived, waiting up to `ms` for `quantos` bytes.
    QByteArray ler(qsizetype quantos, int ms = 3000);

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_caminho;
};
