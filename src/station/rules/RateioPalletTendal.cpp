/*
 * Builds the whole split in the constructor. It sums the box weights, refuses an empty list or a
 * total that is not positive, then gives each box but the last its proportional share and the last
 * box the remainder.
 */
#include "station/rules/RateioPalletTendal.h"

#include "station/rules/PesoOperacoes.h"

RateioPalletTendal::RateioPalletTendal(const QList<PesoDecimal> &pesosCaixas, const PesoDecimal &pesoPallet)
{
    for (const PesoDecimal &p : pesosCaixas)
        m_total = somaPeso(m_total, p);
    m_valido = !pesosCaixas.isEmpty() && positivo(m_total);
    if (!m_valido)
        return;
    PesoDecimal soma;
    for (qsizetype i = 0; i < pesosCaixas.size(); ++i) {
        const bool ultima = i + 1 == pesosCaixas.size();
        const PesoDecimal p = ultima ? diferencaPeso(pesoPallet, soma) : proporcaoEmGramas(pesosCaixas[i], pesoPallet, m_total);
        m_partes << p;
        soma = somaPeso(soma, p);
    }
}
