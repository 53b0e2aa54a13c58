#pragma once
// A tendal pallet weighed once on the scale: the weight is shared among its
// boxes in proportion to their own weights. Every share but the last is the
// box's part of the reading taken to the gram (halves to the even gram); the
// last box takes what the others left, so the shares add up to the reading
// exactly. 10/10/10 at 31.000: 10.333, 10.333, 10.334; 1/3 at 2.002: 0.500
// (0.5005 to even), 1.502.
//
// Boxes that weigh nothing in all cannot share anything: the pallet is
// refused (valido() false, no shares) instead of dividing by zero.

#include "devices/U_RotinaBalanca.h"

#include <QList>

class RateioPalletTendal {
public:
    RateioPalletTendal(const QList<PesoDecimal> &pesosCaixas, const PesoDecimal &pesoPallet);

    // The boxes weigh more than zero in all (and there is at least one).
    bool valido() const { return m_valido; }
    const PesoDecimal &totalCaixas() const { return m_total; }
    // Share of each box, in the boxes' order (empty when not valid).
    const QList<PesoDecimal> &partes() const { return m_partes; }

private:
    bool m_valido = false;
    PesoDecimal m_total;
    QList<PesoDecimal> m_partes;
};
