#pragma once
// Weight limits of a scale weighing from the product's mean weight
// (PESO_BRUTO): the minimum is limite_peso_minimo per cent of the mean, the
// maximum the mean plus limite_peso_maximo per cent of it; both limits are
// accepted. Exact: 90 % of 1.1 is 0.99 and 0.7 + 15 % is 0.805, where
// doubles land a hair beside them and refuse the limit itself.

#include "devices/U_RotinaBalanca.h"

enum class PosicaoLimite { Dentro, Abaixo, Acima };

class LimitesPeso {
public:
    LimitesPeso(const PesoDecimal &pesoMedio, const PesoDecimal &percentualMinimo,
                const PesoDecimal &percentualMaximo);

    const PesoDecimal &minimo() const { return m_minimo; }
    const PesoDecimal &maximo() const { return m_maximo; }
    PosicaoLimite posicao(const PesoDecimal &peso) const;
    bool aceita(const PesoDecimal &peso) const { return posicao(peso) == PosicaoLimite::Dentro; }

private:
    PesoDecimal m_minimo;
    PesoDecimal m_maximo;
};

// a x b, exact while it fits 18 digits (rounded to 18, halves to even, beyond).
PesoDecimal produtoPeso(const PesoDecimal &a, const PesoDecimal &b);
