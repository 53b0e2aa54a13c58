#pragma once

// Small rules of the deboning entry list that need no screen.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Colours of a row of the order list; an empty colour leaves the grid's own.
struct CorLinhaDesossa {
    std::optional<QColor> texto;
    std::optional<QColor> fundo;
};

// Colours of an order row, first matching rule: the selected row white on
// dark blue; a closed order (A) grey; a pending order (P) black, or green
// while its programme runs under yield control.
CorLinhaDesossa corLinhaDesossa(bool selecionada, const QString &situacao, const QVariant &utilizaRendimento,
                                const QString &situacaoTabelaPcp);

// The programme date may not be later than the server's day.
bool dataOrdemPosteriorAoServidor(const QDate &dataOrdem, const QDateTime &servidor);

// Description of the log row of a manual close.
QString descricaoEncerramentoManual(const QString &situacaoAnterior);
