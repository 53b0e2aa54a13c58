/*
 * Returns the server time, moved back one day only under yield control when the station opened
 * before a set start hour.
 */
#include "station/rules/DataMovimento.h"

QDateTime dataMovimento(const QDateTime &horaServidor, bool utilizaRendimento, const QString &horaInicioDia,
                        const QString &horaTransacao)
{
    if (utilizaRendimento && !horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return horaServidor.addDays(-1);
    return horaServidor;
}
