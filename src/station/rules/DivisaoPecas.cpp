#include "station/rules/DivisaoPecas.h"

#include "station/rules/PesoOperacoes.h"

#include <algorithm>

namespace {

using Inteiro = __int128;

Inteiro potencia10(int n)
{
    Inteiro p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// numerador / denominador to the nearest integer, halves to even
// (denominador > 0).
Inteiro divideMeioParaPar(Inteiro numerador, Inteiro denominador)
{
    Inteiro q = numerador / denominador;
    Inteiro r = numerador % denominador;
    if (r < 0) {
        q -= 1;
        r += denominador;
    }
    const Inteiro dobro = r * 2;
    if (dobro > denominador || (dobro == denominador && q % 2 != 0))
        q += 1;
    return q;
}

} // namespace

DivisaoPecas::DivisaoPecas(const PesoDecimal &total, int pecas)
    : m_pecas(std::max(pecas, 1))
{
    // total / pecas in grams: mantissa x 10^(expoente + 3) / pecas.
    const int k = total.expoente() + 3;
    Inteiro numerador = total.mantissa();
    Inteiro denominador = m_pecas;
    if (k >= 0)
        numerador *= potencia10(std::min(k, 20));
    else
        denominador *= potencia10(std::min(-k, 30));
    const Inteiro gramas = divideMeioParaPar(numerador, denominador);
    m_peca = PesoDecimal::deMantissa(std::int64_t(gramas), -3);
    m_ultima = diferencaPeso(total, multiplicaPeso(m_peca, m_pecas - 1));
    if (m_pecas == 1)
        m_peca = m_ultima;
}

bool DivisaoPecas::gravavel() const
{
    return positivo(m_peca) && positivo(m_ultima);
}
