/*
 * Three stateless rules for the hook-rack tare: the value a tick sets, the tare F8 picks in a
 * fixed order of preference, and the piece limit read from a loosely typed setting.
 */
#include "station/rules/TaraGancheira.h"

#include "station/rules/PesoOperacoes.h"

#include <climits>

PesoDecimal TaraGancheira::aoMarcar(bool marcado, const PesoDecimal &taraCarretilhaProduto)
{
    return marcado ? taraCarretilhaProduto : PesoDecimal();
}

EscolhaTaraGancheira TaraGancheira::escolherF8(const std::optional<PesoDecimal> &taraProduto, bool taraFixa,
                                               bool cliqueBotao, const PesoDecimal &taraParametro)
{
    // A missing product tare, or one of zero or below, falls through to the fixed-tare rule.
    if (taraProduto && positivo(*taraProduto))
        return {*taraProduto, MensagemTaraGancheira::FixadaPeloProduto};
    if (taraFixa && cliqueBotao)
        return {taraParametro, MensagemTaraGancheira::FixadaPelosParametros};
    return {};
}

int TaraGancheira::maximoPecas(const QVariant &pecasMaximaGancheira)
{
    bool ok = false;
    const double valor = pecasMaximaGancheira.toDouble(&ok);
    // Written as !(valor >= 1) so that a NaN is also refused; 0.5 gives 1.
    if (!ok || !(valor >= 1))
        return 1;
    // Values at or above INT_MAX are clamped, and others are truncated, so 3.9 allows 3 pieces.
    return valor >= INT_MAX ? INT_MAX : int(valor);
}
