#include "station/rules/RateioPalletTendal.h"

#include "station/rules/PesoOperacoes.h"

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

// caixa / total x peso in grams, halves to the even gram (total > 0).
PesoDecimal parte(const PesoDecimal &caixa, const PesoDecimal &total, const PesoDecimal &peso)
{
    // mc·10^ec x mp·10^ep / (mt·10^et), in 10^-3 units.
    const int k = caixa.expoente() + peso.expoente() - total.expoente() + 3;
    Inteiro numerador = Inteiro(caixa.mantissa()) * Inteiro(peso.mantissa());
    Inteiro denominador = total.mantissa();
    if (k >= 0)
        numerador *= potencia10(std::min(k, 18));
    else
        denominador *= potencia10(std::min(-k, 18));
    return PesoDecimal::deMantissa(std::int64_t(divideMeioParaPar(numerador, denominador)), -3);
}

} // namespace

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
        const PesoDecimal p = ultima ? diferencaPeso(pesoPallet, soma) : parte(pesosCaixas[i], m_total, pesoPallet);
        m_partes << p;
        soma = somaPeso(soma, p);
    }
}
