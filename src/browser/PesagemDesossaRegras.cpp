/*
 * Holds screen-free rules of the order list: the colours of a row, the check that an order's date
 * is later than the server's day, and the description text of a manual-close log row.
 */
#include "PesagemDesossaRegras.h"

#include "PesagemDesossaStatements.h"

CorLinhaDesossa corLinhaDesossa(bool selecionada, const QString &situacao, const QVariant &utilizaRendimento,
                                const QString &situacaoTabelaPcp)
{
    if (selecionada)
        return {QColor(Qt::white), QColor(10, 36, 106)};
    if (situacao == QLatin1String("A"))
        return {QColor(128, 128, 128), std::nullopt};
    // A missing setting counts as "not 0".
    bool numero = false;
    const double rendimento = utilizaRendimento.toDouble(&numero);
    // Only a non-null value that converts to the number 0 means no yield control. Example: "0" or
    // 0 gives true, while null or "abc" gives false.
    const bool semRendimento = !utilizaRendimento.isNull() && numero && rendimento == 0;
    // Under yield control a pending row is black while programmed and green while started; any
    // other situation falls through to the grid's colours.
    if (situacao == QLatin1String("P")) {
        if (semRendimento)
            return {QColor(Qt::black), std::nullopt};
        if (situacaoTabelaPcp == PesagemDesossaSQL::kProgramada)
            return {QColor(Qt::black), std::nullopt};
        if (situacaoTabelaPcp == PesagemDesossaSQL::kIniciada)
            return {QColor(0, 128, 0), std::nullopt};
    }
    return {};
}

bool dataOrdemPosteriorAoServidor(const QDate &dataOrdem, const QDateTime &servidor)
{
    // Only the calendar day is compared. Example: an order dated today with server time 23:59
    // gives false; tomorrow's date gives true.
    return dataOrdem > servidor.date();
}

QString descricaoEncerramentoManual(const QString &situacaoAnterior)
{
    // The text ends in a trailing space after the previous situation.
    return QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacaoAnterior + QStringLiteral(" ");
}
