#pragma once

#include "session/ModalSeam.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// A workstation of its own for each port test: the temporary folder (and so
// PORT.INI) in a fresh directory, a configuration file there, port names
// mapped by environment variables, and the modal seam recording warnings.
class AmbientePortas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // ORVEX_PORT_<nome> := dispositivo, undone at the end of the test.
    void mapear(const QString &nome, const QString &dispositivo);
    // COM1..COM20 to devices that do not exist, so no real port of the
    // machine takes part.
    void mapearTodasInexistentes();
    QString pasta() const { return m_pasta.path(); }

    // Processes events until the condition holds or the time runs out.
    static bool aguardar(const std::function<bool()> &condicao, int ms = 5000);

    TRecordingModalSeam seam;

    static QString textoPortaIndisponivel(const QString &porta);

private:
    void definir(const QByteArray &variavel, const QByteArray &valor);
    QTemporaryDir m_pasta;
    QList<QPair<QByteArray, QByteArray>> m_anteriores;  // value before, or "\0" when unset
};
