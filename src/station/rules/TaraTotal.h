#pragma once
// The tare of the weight panel. T = trolley (NumEdit1) + hook rack
// (edtTaraGancheira) + container (vTaraTotalRecipiente) + balancim
// (edtTaraBalancim). The panel shows it as "-" followed by T ("0.000") in
// Label19, and the net weight is gross - T. The generic reading re-arms with
// the weighing closed on a net computed without the container.

#include "devices/U_RotinaBalanca.h"

#include <QString>

struct TaraTotal {
    PesoDecimal carretilha;
    PesoDecimal gancheira;
    PesoDecimal recipiente;
    PesoDecimal balancim;

    PesoDecimal total() const;
    PesoDecimal semRecipiente() const;
    // gross - T.
    PesoDecimal liquido(const PesoDecimal &bruto) const;
    // "-" + T ("0.000"): Label19, and Label22 while no reading is shown.
    QString rotulo() const;

    // The tare read back from the panel's text ("-5.600" gives 5.6): the
    // absolute value, 0 when the text is no number.
    static PesoDecimal doRotulo(const QString &texto);
    // A tare typed by the operator may not be negative.
    static bool taraValida(const PesoDecimal &tara) { return tara.mantissa() >= 0; }
};
