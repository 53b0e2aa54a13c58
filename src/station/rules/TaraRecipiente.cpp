/*
 * Computes the container tare from the stick count, the stick tare and the container's weight,
 * formats it as a negative label, and decides from a setting whether containers are used.
 */
#include "station/rules/TaraRecipiente.h"

#include "station/rules/PesoOperacoes.h"

TaraRecipiente TaraRecipiente::calcular(bool emUso, qint64 varas, const PesoDecimal &taraVara,
                                        const PesoDecimal &pesoRecipiente)
{
    TaraRecipiente t;
    if (!emUso)
        return t;
    // A negative count is clamped before the multiplication, so -3 sticks give a stick total of 0
    // and a container total equal to the container's weight.
    t.varas = varas < 0 ? 0 : varas;
    t.pesoRecipiente = pesoRecipiente;
    t.totalVara = multiplicaPeso(taraVara, t.varas);
    t.totalRecipiente = somaPeso(t.totalVara, pesoRecipiente);
    t.zeraCarretilhaEGancheira = true;
    return t;
}

QString TaraRecipiente::rotulo() const
{
    return QLatin1Char('-') + formataPeso(totalRecipiente);
}

bool TaraRecipiente::usaRecipiente(const QVariant &utilizaRecipienteIndustrial, bool formaLeitor)
{
    bool ok = false;
    const int valor = utilizaRecipienteIndustrial.toInt(&ok);
    // A null or non-numeric setting fails toInt, so containers are not used; the text "1" counts
    // as 1.
    return ok && valor == 1 && !formaLeitor;
}
