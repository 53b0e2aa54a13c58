#pragma once

#include <QString>

// What the hook-rack label list needs of the weighing station: a label typed
// in the list goes through the station's own reading, and the list follows
// the station's manual-entry set-up.
class ILeitorCodigoBarraAcumulado
{
public:
    virtual ~ILeitorCodigoBarraAcumulado() = default;

    // Processes a label exactly as if the reader had delivered it.
    virtual void LerCodigoBarraAcumulado(const QString &StringLida) = 0;

    // The station's "F12 - Manual " box is ticked.
    virtual bool CodBarManualMarcado() const = 0;
    // The station's input form: "B" Balança, "M" Manual, "L" Leitor,
    // "A" Leitor e Balança.
    virtual QString FormaEntrada() const = 0;
    // The workstation's reader type: "S" serial, "L" a reader that types
    // into the screen.
    virtual QString TipoLeitor() const = 0;
};
