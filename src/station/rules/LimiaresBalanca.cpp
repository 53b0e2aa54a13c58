/*
 * Each threshold is one exact comparison through comparaPeso, so a weight equal to a limit always
 * falls on a defined side.
 */
#include "station/rules/LimiaresBalanca.h"

#include "station/rules/PesoOperacoes.h"

CorPeso LimiaresBalanca::corLeituraFixa(const PesoDecimal &bruto, bool estavel, const PesoDecimal &pesoMinimo)
{
    if (menorQue(bruto, pesoMinimo))
        return CorPeso::Vermelho;
    return estavel ? CorPeso::Verde : CorPeso::Amarelo;
}

CorPeso LimiaresBalanca::corGenericaEstavel(const PesoDecimal &liquido)
{
    // The sign is read from the mantissa, so a net of exactly zero is green.
    return liquido.mantissa() < 0 ? CorPeso::Vermelho : CorPeso::Verde;
}

CorPeso LimiaresBalanca::corGenericaInstavel(const PesoDecimal &bruto, const PesoDecimal &pesoMinimo)
{
    return maiorOuIgual(bruto, pesoMinimo) ? CorPeso::Amarelo : CorPeso::Vermelho;
}

bool LimiaresBalanca::rearmaLeituraFixa(bool estavel, const PesoDecimal &bruto)
{
    // A stable 0.999 re-arms, while a stable 1 does not.
    return !estavel || menorQue(bruto, pesoMinimoLeituraFixa());
}

bool LimiaresBalanca::rearmaGenericaInstavel(const PesoDecimal &liquido, const PesoDecimal &pesoMinimo)
{
    // The test amounts to a net at most the larger of 1 and the minimum: with a minimum of 0.5, a
    // net of 0.8 still re-arms.
    return menorOuIgual(liquido, PesoDecimal(1)) || menorOuIgual(liquido, pesoMinimo);
}

bool LimiaresBalanca::rearmaGenericaFechada(const PesoDecimal &liquidoSemRecipiente, const PesoDecimal &pesoMinimo)
{
    return menorOuIgual(liquidoSemRecipiente, pesoMinimo);
}
