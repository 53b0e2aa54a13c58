#pragma once

// The box number of a new lot made by the return weighing or by a label
// job that was given none: the next value of ORVEX_PCP.SQ_NUMERO_CAIXA
// written with the company's mask (formato_numero_caixa of
// PARAMETRO_NUMERO_ETIQUETA; empty: "00000000"), followed, when the company
// prints it (imprime_empresa = 1), by the line's factory code in three
// digits ("000").

#include <QString>
#include <QVariant>

namespace orvex::labels {

// Company and factory code of a production line (null when the line does
// not exist).
struct LinhaNumeroCaixa {
    QVariant codigoEmpresa;
    QVariant codigoFabrica;
};

LinhaNumeroCaixa lerLinhaNumeroCaixa(double idLinhaProducao,
                                     const QString &databaseName = QStringLiteral("Data_Base"));

// Takes a number from the sequence on `databaseName`. Raises EDatabaseError
// when a statement fails.
QString gerarNumeroCaixa(const LinhaNumeroCaixa &linha,
                         const QString &databaseName = QStringLiteral("Data_Base"));

// The same, where a failure gives an empty number.
QString gerarNumeroCaixaOuVazio(const LinhaNumeroCaixa &linha,
                                const QString &databaseName = QStringLiteral("Data_Base"));

} // namespace orvex::labels
