#pragma once
// The industrial container's tare (a cart or tray with sticks of product):
// sticks x the product's stick tare + the container's own weight. While the
// container is in use the trolley and hook-rack tares are 0.

#include "devices/U_RotinaBalanca.h"

#include <QString>
#include <QVariant>

struct TaraRecipiente {
    qint64 varas = 0;             // edtVaras
    PesoDecimal pesoRecipiente;   // lblTaraCarrinho
    PesoDecimal totalVara;        // vTaraTotalVara, lblTaraVara
    PesoDecimal totalRecipiente;  // vTaraTotalRecipiente, lblTaraTotalRecipiente
    // NumEdit1 and edtTaraGancheira := 0.
    bool zeraCarretilhaEGancheira = false;

    // `emUso`: the container list is open and the container panel visible;
    // otherwise everything is 0 (sticks included). A negative stick count
    // counts as 0.
    static TaraRecipiente calcular(bool emUso, qint64 varas, const PesoDecimal &taraVara,
                                   const PesoDecimal &pesoRecipiente);

    // "-" + the container total ("0.000").
    QString rotulo() const;

    // The product is weighed in containers (utiliza_recipiente_industrial = 1),
    // except in the reader-only input form.
    static bool usaRecipiente(const QVariant &utilizaRecipienteIndustrial, bool formaLeitor);
};
