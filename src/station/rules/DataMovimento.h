#pragma once
// The date a weighing is booked on (DATA_MOVIMENTO). With yield control the
// production day starts at hora_inicio_dia ("HH24:MI"): a station opened
// before that hour (hora_transacao, the server's time of day read when the
// station opened) books every weighing on the day before, the server time
// minus one day, also weighings made after the hour; the two texts are
// compared as texts. Otherwise, and without yield control, the server time.

#include <QDateTime>
#include <QString>

QDateTime dataMovimento(const QDateTime &horaServidor, bool utilizaRendimento, const QString &horaInicioDia,
                        const QString &horaTransacao);
