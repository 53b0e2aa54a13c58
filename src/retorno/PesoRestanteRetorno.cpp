/*
 * Checks that a return keeps its box's returned total within the box's deboning weight, and words
 * the refusal when it does not.
 */
#include "PesoRestanteRetorno.h"

#include "station/rules/PesoOperacoes.h"

namespace PesoRestanteRetorno {

std::optional<QString> recusa(const PesoDecimal &pesoDesossa, const PesoDecimal &jaRetornado,
                              const PesoDecimal &liquido)
{
    const PesoDecimal total = somaPeso(jaRetornado, liquido);
    if (!maiorQue(total, pesoDesossa))
        return std::nullopt;
    // The message gives the box's weight and the would-be total, which already includes this
    // return.
    return QStringLiteral("Atenção! O Peso da Etiqueta Lida: ") + formataPeso(pesoDesossa, 1, 3)
           + QStringLiteral(" é Menor que o Peso de Retorno: ") + formataPeso(total, 1, 3) + QStringLiteral(" ! ");
}

} // namespace PesoRestanteRetorno
