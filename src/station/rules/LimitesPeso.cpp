/*
 * Builds inclusive weight limits from a mean weight and two percentages using exact decimal
 * products, then classifies a weight against them.
 */
#include "station/rules/LimitesPeso.h"

#include "station/rules/PesoOperacoes.h"

#include <cstdint>

PesoDecimal produtoPeso(const PesoDecimal &a, const PesoDecimal &b)
{
    // Both mantissas are 64-bit, so their product fits in 128 bits.
    __int128 m = __int128(a.mantissa()) * b.mantissa();
    int e = a.expoente() + b.expoente();
    const __int128 limite = 999999999999999999LL;   // 18 digits
    // Each pass drops one digit, rounding half to even, and raises the exponent, until 18 digits
    // remain.
    while (m > limite || m < -limite) {
        __int128 q = m / 10;
        const __int128 r = m % 10;
        const __int128 absR = r < 0 ? -r : r;
        if (absR > 5 || (absR == 5 && q % 2 != 0))
            q += m < 0 ? -1 : 1;
        m = q;
        ++e;
    }
    return PesoDecimal::deMantissa(std::int64_t(m), e);
}

LimitesPeso::LimitesPeso(const PesoDecimal &pesoMedio, const PesoDecimal &percentualMinimo,
                         const PesoDecimal &percentualMaximo)
    : m_minimo(produtoPeso(percentualMinimo, pesoMedio).deslocado(-2)),
      m_maximo(somaPeso(pesoMedio, produtoPeso(percentualMaximo, pesoMedio).deslocado(-2)))
{
}

PosicaoLimite LimitesPeso::posicao(const PesoDecimal &peso) const
{
    // Both limits are inclusive: a weight equal to m_minimo or m_maximo is Dentro.
    if (menorQue(peso, m_minimo))
        return PosicaoLimite::Abaixo;
    if (maiorQue(peso, m_maximo))
        return PosicaoLimite::Acima;
    return PosicaoLimite::Dentro;
}
