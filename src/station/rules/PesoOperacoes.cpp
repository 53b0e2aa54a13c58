/*
 * Computes on PesoDecimal mantissa and exponent pairs, widened to 128-bit integers. normaliza
 * brings each result back to 18 significant digits, halves to even, so sums and products stay
 * exact whenever they fit. comparaPeso never rounds: it orders by sign, then by the place of the
 * leading digit, and only then by scaled mantissas. Rounding, formatting and gram proportions
 * build on the same helpers.
 */
#include "station/rules/PesoOperacoes.h"

#include <algorithm>
#include <climits>

namespace {

using Inteiro = __int128;
using Natural = unsigned __int128;

constexpr int kDigitos = PesoDecimal::maxDigitos;

// 10^38 is the largest power that fits unsigned 128 bits, which is why callers cap k at 38.
Natural potencia10(int n)
{
    Natural p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int digitos(Natural v)
{
    int n = 0;
    for (; v != 0; v /= 10)
        ++n;
    return n;
}

Natural modulo(std::int64_t m)
{
    // Negation goes through unsigned wraparound, so INT64_MIN yields exactly 2^63.
    return m < 0 ? Natural(0) - Natural(m) : Natural(m);
}

// Divides by 10^k with the remainder deciding the last digit, halves to even.
Inteiro divideMeioParaPar(Inteiro m, int k)
{
    if (k <= 0)
        return m;
    // Any 128-bit value is below half of 10^39, so it rounds to zero.
    if (k > 38)
        return 0;
    const Inteiro d = Inteiro(potencia10(k));
    Inteiro q = m / d;
    const Inteiro r = m % d;
    const Inteiro r2 = (r < 0 ? -r : r) * 2;
    // 125 with k 1 gives 12 (the half goes to even 12); 135 gives 14.
    if (r2 > d || (r2 == d && (q % 2 != 0)))
        q += m < 0 ? -1 : 1;
    return q;
}

// numerador / denominador to the nearest integer, halves to even
// (denominador > 0).
Inteiro quocienteMeioParaPar(Inteiro numerador, Inteiro denominador)
{
    Inteiro q = numerador / denominador;
    Inteiro r = numerador % denominador;
    // C++ division truncates toward zero, so the remainder is made non-negative to get the floor.
    // For -7/2, q -3 and r -1 become q -4 and r 1; the half stays at even -4.
    if (r < 0) {
        q -= 1;
        r += denominador;
    }
    const Inteiro dobro = r * 2;
    if (dobro > denominador || (dobro == denominador && q % 2 != 0))
        q += 1;
    return q;
}

// An exact (mantissa, exponent) pair brought back to at most 18 digits.
PesoDecimal normaliza(Inteiro m, std::int64_t e)
{
    if (m == 0)
        return {};
    // The loop is needed because rounding can carry: nineteen 9s rounded by one digit become
    // 10^18, still 19 digits, so a second pass follows.
    for (;;) {
        const int excesso = digitos(Natural(m < 0 ? -m : m)) - kDigitos;
        if (excesso <= 0)
            break;
        m = divideMeioParaPar(m, excesso);
        e += excesso;
    }
    // Keeps the exponent inside int range before the narrowing cast.
    e = std::clamp<std::int64_t>(e, INT_MIN / 2, INT_MAX / 2);
    return PesoDecimal::deMantissa(std::int64_t(m), int(e));
}

int sinal(const PesoDecimal &a)
{
    return a.mantissa() < 0 ? -1 : (a.mantissa() > 0 ? 1 : 0);
}

} // namespace

int comparaPeso(const PesoDecimal &a, const PesoDecimal &b)
{
    const int sa = sinal(a);
    const int sb = sinal(b);
    // Differing signs decide alone; zero, with sign 0, sits between negatives and positives.
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;

    // Same sign: compare the magnitudes, by the place of the leading digit first.
    const Natural ma = modulo(a.mantissa());
    const Natural mb = modulo(b.mantissa());
    // Leading place is digit count plus exponent: 1.5 (15, -1) gives 1 and 0.99 (99, -2) gives 0,
    // so no scaling is needed.
    const std::int64_t la = digitos(ma) + std::int64_t(a.expoente());
    const std::int64_t lb = digitos(mb) + std::int64_t(b.expoente());
    int magnitude;
    if (la != lb) {
        magnitude = la < lb ? -1 : 1;
    } else {
        // Same leading place: the exponents differ by fewer than 20.
        const std::int64_t diff = std::int64_t(a.expoente()) - b.expoente();
        // With mantissas of at most 19 digits and equal leading places, the scaled values stay
        // within 128 bits.
        const Natural xa = diff > 0 ? ma * potencia10(int(diff)) : ma;
        const Natural xb = diff < 0 ? mb * potencia10(int(-diff)) : mb;
        magnitude = xa < xb ? -1 : (xa > xb ? 1 : 0);
    }
    // For negatives, the larger magnitude is the smaller value.
    return sa * magnitude;
}

PesoDecimal somaPeso(const PesoDecimal &a, const PesoDecimal &b)
{
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    const bool aGrosso = a.expoente() >= b.expoente();
    const PesoDecimal &grosso = aGrosso ? a : b; // the larger exponent
    const PesoDecimal &fino = aGrosso ? b : a;

    // Bring both to the finer exponent while that fits in 128 bits; otherwise
    // round the finer one to the finest exponent that does.
    const int folga = 37 - digitos(modulo(grosso.mantissa()));
    std::int64_t eFino = fino.expoente();
    Inteiro mFino = fino.mantissa();
    std::int64_t diff = std::int64_t(grosso.expoente()) - eFino;
    if (diff > folga) {
        const std::int64_t alvo = std::int64_t(grosso.expoente()) - folga;
        const std::int64_t corte = alvo - eFino;
        // Digits finer than the target exponent are rounded half to even, and beyond 38 digits the
        // finer value contributes nothing.
        mFino = corte > 38 ? Inteiro(0) : divideMeioParaPar(mFino, int(corte));
        eFino = alvo;
        diff = folga;
    }
    const Inteiro mGrosso = Inteiro(grosso.mantissa()) * Inteiro(potencia10(int(diff)));
    return normaliza(mGrosso + mFino, eFino);
}

PesoDecimal negativoPeso(const PesoDecimal &a)
{
    // Negating in 128 bits avoids overflow on INT64_MIN; normaliza then rounds that 19-digit
    // result.
    return normaliza(-Inteiro(a.mantissa()), a.expoente());
}

PesoDecimal diferencaPeso(const PesoDecimal &a, const PesoDecimal &b)
{
    return somaPeso(a, negativoPeso(b));
}

PesoDecimal absPeso(const PesoDecimal &a)
{
    return a.mantissa() < 0 ? negativoPeso(a) : a;
}

PesoDecimal multiplicaPeso(const PesoDecimal &a, std::int64_t vezes)
{
    // A 64 × 64-bit product always fits 128 bits.
    return normaliza(Inteiro(a.mantissa()) * Inteiro(vezes), a.expoente());
}

PesoDecimal arredondaPeso(const PesoDecimal &a, int casas, Arredondamento modo)
{
    // 1.25 to one decimal gives k 1, q 12 and an exact half. MeioParaCima gives 1.3 and
    // MeioParaPar gives 1.2.
    if (a.isZero() || std::int64_t(a.expoente()) >= -std::int64_t(casas))
        return a;
    const std::int64_t k = -std::int64_t(casas) - a.expoente();
    if (k > 19) // the whole value is below half a unit of the last place kept
        return {};
    const Inteiro m = a.mantissa();
    const Inteiro d = Inteiro(potencia10(int(k)));
    Inteiro q = m / d;
    const Inteiro r = m % d;
    const Inteiro r2 = (r < 0 ? -r : r) * 2;
    const bool afasta = r2 > d || (r2 == d && (modo == Arredondamento::MeioParaCima || q % 2 != 0));
    if (afasta)
        q += m < 0 ? -1 : 1;
    return normaliza(q, -std::int64_t(casas));
}

QString formataPeso(const PesoDecimal &a, int digitosInteiros, int casas)
{
    casas = std::max(casas, 0);
    const PesoDecimal r = arredondaPeso(a, casas, Arredondamento::MeioParaCima);
    if (r.expoente() > 40) // no weight; the plain text would be endless
        return r.toString();

    QString texto = QString::number(qulonglong(modulo(r.mantissa())));
    if (r.isZero())
        texto = QStringLiteral("0");
    QString inteira;
    QString fracao;
    if (r.expoente() >= 0) {
        inteira = r.isZero() ? texto : texto + QString(r.expoente(), QLatin1Char('0'));
    } else {
        const int dec = -r.expoente();
        // Mantissa 5 with exponent -3 is padded to "0005", giving "0" and "005", so the text is
        // "0.005".
        if (texto.size() <= dec)
            texto.prepend(QString(dec - texto.size() + 1, QLatin1Char('0')));
        inteira = texto.left(texto.size() - dec);
        fracao = texto.right(dec);
    }
    // Pads missing decimals: 2.5 with casas 3 prints "2.500", and an integer gets all zeros.
    fracao = fracao.leftJustified(casas, QLatin1Char('0'));
    if (inteira.size() < digitosInteiros)
        inteira.prepend(QString(digitosInteiros - inteira.size(), QLatin1Char('0')));

    // The sign comes from the rounded value, so a value that rounds to zero prints no minus.
    QString saida = r.mantissa() < 0 ? QStringLiteral("-") : QString();
    saida += inteira;
    if (casas > 0)
        saida += QLatin1Char('.') + fracao;
    return saida;
}

std::optional<PesoDecimal> pesoDoTexto(QStringView texto)
{
    QString t = texto.toString();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return PesoDecimal::fromText(t);
}

PesoDecimal proporcaoEmGramas(const PesoDecimal &a, const PesoDecimal &b, const PesoDecimal &c)
{
    // ma·10^ea x mb·10^eb / (mc·10^ec), in 10^-3 units.
    const int k = a.expoente() + b.expoente() - c.expoente() + 3;
    Inteiro numerador = Inteiro(a.mantissa()) * Inteiro(b.mantissa());
    Inteiro denominador = c.mantissa();
    if (k >= 0)
        numerador *= Inteiro(potencia10(std::min(k, 18)));
    else
        denominador *= Inteiro(potencia10(std::min(-k, 18)));
    return PesoDecimal::deMantissa(std::int64_t(quocienteMeioParaPar(numerador, denominador)), -3);
}
