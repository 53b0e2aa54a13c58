/*
 * Adds the four tare parts, with semRecipiente as the base to which the total adds the container,
 * and derives from that total the net weight, the panel label and the tare read back from a label.
 */
#include "station/rules/TaraTotal.h"

#include "station/rules/PesoOperacoes.h"

PesoDecimal TaraTotal::total() const
{
    return somaPeso(semRecipiente(), recipiente);
}

PesoDecimal TaraTotal::semRecipiente() const
{
    return somaPeso(somaPeso(carretilha, gancheira), balancim);
}

PesoDecimal TaraTotal::liquido(const PesoDecimal &bruto) const
{
    return diferencaPeso(bruto, total());
}

QString TaraTotal::rotulo() const
{
    return QLatin1Char('-') + formataPeso(total());
}

PesoDecimal TaraTotal::doRotulo(const QString &texto)
{
    const std::optional<PesoDecimal> valor = pesoDoTexto(texto);
    return valor ? absPeso(*valor) : PesoDecimal();
}
