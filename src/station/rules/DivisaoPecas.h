#pragma once
// How one reading is written as the pieces of a hook rack: every piece but
// the last weighs the reading / pieces taken to the gram (halves to the even
// gram), the last one takes what is left, so the pieces add up to the
// reading exactly. 10.000 on 3: 3.333, 3.333, 3.334; 1.000 on 16: fifteen
// 0.062 and 0.070.
//
// A split whose piece or last piece is not above zero (0.003 on 4 leaves
// 0.000 for the last piece) is not written at all, as a reading of zero.

#include "devices/U_RotinaBalanca.h"

class DivisaoPecas {
public:
    // `pecas` below 1 counts as 1.
    DivisaoPecas(const PesoDecimal &total, int pecas);

    int pecas() const { return m_pecas; }
    // Weight of every piece but the last.
    const PesoDecimal &peca() const { return m_peca; }
    const PesoDecimal &ultima() const { return m_ultima; }
    // Weight of piece i (1 .. pecas()).
    const PesoDecimal &peso(int i) const { return i >= m_pecas ? m_ultima : m_peca; }
    // Every piece weighs more than zero.
    bool gravavel() const;

private:
    int m_pecas = 1;
    PesoDecimal m_peca;
    PesoDecimal m_ultima;
};
