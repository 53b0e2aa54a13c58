#pragma once

// The weighing station with its scale: a station fixture whose workstation
// reads a keyboard reader (no reader port in the way) on line 1 in the form
// "Balança", and helpers that play a scale on a real pseudo-terminal (the
// test writes the frames itself) or start scale-sim for a serial port name.

#include "support/PortaPty.h"
#include "support/Simulador.h"
#include "support/StationFixture.h"

#include "station/TF_PesagemDesossaDetalhe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A TOLEDO frame of the demo workstation (17 characters): STX, status with
// '0' when stable ('8' while moving), six weight digits with three implied
// decimals, six tare digits, CR.
QByteArray quadroToledo(int gramas, bool estavel = true);

// Lets events run until `condicao` holds or `ms` passed.
template <typename F>
bool aguardar(F condicao, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets events run for `ms` (frames that might still come, come).
void esperar(int ms);

class EstacaoPeso {
public:
    explicit EstacaoPeso(const QString &usuario = QStringLiteral("OPERADOR1"));

    StationFixture s;

    // Opens the station for order 1001 on line 1 (after the test's rows).
    TF_PesagemDesossaDetalhe *abrir(int ordem = 1001);
    // Chooses an input form as the operator does.
    void escolherForma(int forma);
    // F1 in the form "Balança": the weighing opens.
    void abrirPesagem();
    // The scale item of the workstation chosen in the combo.
    void escolherBalanca(int item);

    TF_PesagemDesossaDetalhe *e() const { return s.estacao.get(); }

    // The weights the order's new weighings recorded, oldest first ("9.040,9.045"):
    // what a confirmation took, read back from the database.
    QString pesosGravados(int ordem = 1001);

private:
    qint64 m_ultimaPesagemAntes = 0;
};
