/*
 * Builds the box number for a production line from the database: lerLinhaNumeroCaixa reads the
 * line's company and factory, and gerarNumeroCaixa reads that company's mask and print flag, draws
 * the next sequence value and formats both through formataNumeroCaixa. The parameter query runs
 * before the sequence is touched, so a failing parameter query uses up no sequence value.
 * gerarNumeroCaixaOuVazio turns every failure of gerarNumeroCaixa into an empty string.
 */
#include "NumeroCaixaRetorno.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"
#include "station/rules/NumeroCaixa.h"

#include <cmath>

namespace orvex::labels {

namespace {

// The workstations number boxes with eight digits unless told otherwise.
const QString kMascaraPadrao = QStringLiteral("00000000");

std::int64_t proximoNumero(const QString &databaseName)
{
    const QString sequencia = QStringLiteral("ORVEX_PCP.SQ_NUMERO_CAIXA");
    // Any failure here, whether opening the statement or reading the column, is reported as a
    // missing sequence, so other database errors also surface with this message.
    try {
        TQuery q(databaseName);
        q.SQL.Add(QStringLiteral("SELECT ") + sequencia + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q.Open();
        // NEXTVAL is read as a floating value and rounded to the nearest integer.
        return std::llround(q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat());
    } catch (...) {
        throw EDatabaseError(QStringLiteral("Sequence ") + sequencia + QStringLiteral(" não existe!"));
    }
}

} // namespace

LinhaNumeroCaixa lerLinhaNumeroCaixa(double idLinhaProducao, const QString &databaseName)
{
    TQuery q(databaseName);
    q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_FABRICA FROM ORVEX_PCP.LINHA_PRODUCAO"));
    q.SQL.Add(QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"));
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(idLinhaProducao);
    q.Open();
    LinhaNumeroCaixa linha;
    // A line that does not exist leaves both values null.
    if (!q.IsEmpty()) {
        linha.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        linha.codigoFabrica = q.FieldByName(QStringLiteral("CODIGO_FABRICA")).Value();
    }
    return linha;
}

QString gerarNumeroCaixa(const LinhaNumeroCaixa &linha, const QString &databaseName)
{
    QString mascara;
    int imprimeEmpresa = 0;
    {
        TQuery q(databaseName);
        q.SQL.Add(QStringLiteral("SELECT FORMATO_NUMERO_CAIXA, IMPRIME_EMPRESA FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA"));
        q.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        TParam &empresa = q.ParamByName(QStringLiteral("CODIGO_EMPRESA"));
        empresa.setValue(linha.codigoEmpresa);
        // The company is bound as a float, the type the line table's value is compared with.
        empresa.setDataType(ftFloat);
        q.Open();
        // With no parameter row the mask stays empty (so the default applies) and imprimeEmpresa
        // stays 0, so no factory digits are added.
        if (!q.IsEmpty()) {
            mascara = q.FieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).AsString();
            imprimeEmpresa = q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger();
        }
    }
    const std::int64_t n = proximoNumero(databaseName);
    QString numero = formataNumeroCaixa(n, mascara.isEmpty() ? kMascaraPadrao : mascara);
    if (imprimeEmpresa == 1) {
        // A null factory code gives 0, so the suffix is "000"; a factory 12 gives "012" under the
        // three-digit mask.
        const qint64 fabrica = linha.codigoFabrica.isNull() ? 0 : std::llround(linha.codigoFabrica.toDouble());
        numero += formataNumeroCaixa(fabrica, QStringLiteral("000"));
    }
    return numero;
}

QString gerarNumeroCaixaOuVazio(const LinhaNumeroCaixa &linha, const QString &databaseName)
{
    // The catch takes every exception, so the caller cannot tell a missing line, a missing
    // sequence or a formatting failure apart.
    try {
        return gerarNumeroCaixa(linha, databaseName);
    } catch (...) {
        return QString();
    }
}

} // namespace orvex::labels
