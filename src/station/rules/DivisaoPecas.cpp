/*
 * Splits a total into pieces once, in the constructor; the accessors only read the stored piece
 * weights.
 */
#include "station/rules/DivisaoPecas.h"

#include "station/rules/PesoOperacoes.h"

#include <algorithm>

DivisaoPecas::DivisaoPecas(const PesoDecimal &total, int pecas)
    : m_pecas(std::max(pecas, 1))
{
    // total / pecas to the gram, halves to even.
    m_peca = proporcaoEmGramas(total, PesoDecimal(1), PesoDecimal(m_pecas));
    m_ultima = diferencaPeso(total, multiplicaPeso(m_peca, m_pecas - 1));
    // With one piece the last piece is the whole total, so both weights are made equal.
    if (m_pecas == 1)
        m_peca = m_ultima;
}

bool DivisaoPecas::gravavel() const
{
    return positivo(m_peca) && positivo(m_ultima);
}
