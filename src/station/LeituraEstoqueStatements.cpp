// Statements of the stock and carcass label checks.
#include "LeituraEstoqueStatements.h"

#include "session/TSQLLines.h"

namespace LeituraEstoqueSQL {

// Lots of the box that have no hook rack are filtered out, so no row means no lot of that number
// was ever hung. With several such lots, the newest one comes first.
TSQLLines verificaEtqGancheira()
{
    return {
        QStringLiteral("SELECT L.ID_GANCHEIRA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA = :numero_caixa"),
        QStringLiteral("   AND L.ID_GANCHEIRA IS NOT NULL"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC"),
    };
}

// Has no ordering or limit; callers only test whether any weighing row exists for the lot.
TSQLLines verificaPesagem()
{
    return {
        QStringLiteral("SELECT P.ID_PESAGEM_DESOSSA"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

// Filters on both the order and the programme, so an order outside the given programme yields no
// row. verificarSif reads that as an empty SIF and accepts.
TSQLLines sifOrdem()
{
    return {
        QStringLiteral("SELECT O.SIF"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral(" WHERE O.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
        QStringLiteral("   AND O.ID_TABELA_PCP = :id_tabela_pcp"),
    };
}

// The left joins keep lots that have no quartering or no lot parameter, and NVL turns those gaps
// into 0. A lot quartered more than once appears once per quartering row. Unlike loteEntrada, it
// sorts by lot id only, not by creation date.
TSQLLines caixaQuarteio()
{
    return {
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       NVL(Q.ID_CARCACA_PESAGEM, 0) ID_CARCACA_PESAGEM,"),
        QStringLiteral("       Q.BANDA,"),
        QStringLiteral("       NVL(PL.SOBRA_PRODUCAO, 0) SOBRA_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE"),
        QStringLiteral("  JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA = :numero_caixa"),
        QStringLiteral("   AND A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("   AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC"),
    };
}

// Joins on ID_RASTREIO_ORIGEM, not on ID_ITEM_RECEPCAO_PRODUTO. A lot whose trace origin is null
// or is not a reception item gives no row.
TSQLLines tipoRecepcao()
{
    return {
        QStringLiteral("SELECT R.TIPO_RECEPCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_RASTREIO_ORIGEM"),
        QStringLiteral("  JOIN ORVEX_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO"),
        QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

// For example, :campo = 'B2' tests RA.B2 = 1. A null flag never equals 1, and any other text falls
// to ELSE 0, so both give no row.
TSQLLines verificaRegistroAbate()
{
    return {
        QStringLiteral("SELECT RA.ID_REGISTRO_ABATE"),
        QStringLiteral("  FROM ORVEX_PEC.REGISTRO_ABATE RA"),
        QStringLiteral(" WHERE RA.ID_REGISTRO_ABATE = :id_registro_abate"),
        QStringLiteral("   AND CASE :campo WHEN 'A1' THEN RA.A1 WHEN 'A2' THEN RA.A2 WHEN 'A3' THEN RA.A3"),
        QStringLiteral("                   WHEN 'B1' THEN RA.B1 WHEN 'B2' THEN RA.B2 WHEN 'B3' THEN RA.B3"),
        QStringLiteral("                   ELSE 0 END = 1"),
    };
}

// Goes from the product to its components, then to each component material's family. DISTINCT
// collapses several components of the same family. If :tipo_peca is null, "<> NULL" is never true,
// so no rows come back at all.
TSQLLines verificaComposicao()
{
    return {
        QStringLiteral("SELECT DISTINCT F.REFERENCIA_RASTREABILIDADE"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral("  JOIN ORVEX_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_COMPONENTE"),
        QStringLiteral("  JOIN ORVEX_PCP.FAMILIA_MATERIA_PRIMA FM ON FM.CODIGO_MATERIAL = PC.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN ORVEX_PCP.FAMILIA F ON F.ID_FAMILIA = FM.ID_FAMILIA"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND F.REFERENCIA_RASTREABILIDADE IS NOT NULL"),
        QStringLiteral("   AND F.REFERENCIA_RASTREABILIDADE <> :tipo_peca"),
        QStringLiteral(" ORDER BY F.REFERENCIA_RASTREABILIDADE"),
    };
}

// The subquery collects box numbers of quarterings that were not reversed. These come either from
// the matching record, piece and side, or from a pieceless quartering of :numero_caixa. The outer
// query then returns every live lot carrying one of those numbers, newest first.
TSQLLines registroQuarteio()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA CODBARRA,"),
        QStringLiteral("       L.ID_LOTE_ENTRADA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("   AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("   AND L.NUMERO_CAIXA IN (SELECT LQ.NUMERO_CAIXA"),
        QStringLiteral("                            FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("                            JOIN ORVEX_PCP.LOTE_ENTRADA LQ ON LQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("                           WHERE Q.DATA_ESTORNO IS NULL"),
        QStringLiteral("                             AND ((Q.ID_REGISTRO_ABATE = :id_registro_abate"),
        QStringLiteral("                                   AND Q.TIPO_PECA = :tipo_peca"),
        QStringLiteral("                                   AND Q.BANDA = :banda)"),
        QStringLiteral("                                  OR (Q.TIPO_PECA IS NULL AND LQ.NUMERO_CAIXA = :numero_caixa)))"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC"),
    };
}

// The age band is a left join, so a record without one still returns a row, with IDADE_MINIMA and
// IDADE_MAXIMA both 0.
TSQLLines registroAbateEtiqueta()
{
    return {
        QStringLiteral("SELECT RA.ID_REGISTRO_ABATE,"),
        QStringLiteral("       RA.ID_CARCACA_PESAGEM,"),
        QStringLiteral("       RA.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       RA.DATA_ABATE,"),
        QStringLiteral("       RA.ID_ESPECIE_GADO,"),
        QStringLiteral("       RA.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       RA.ID_QUALIDADE_CARCACA,"),
        QStringLiteral("       RA.CLASSIFICACAO,"),
        QStringLiteral("       NVL(FI.IDADE_MINIMA, 0) IDADE_MINIMA,"),
        QStringLiteral("       NVL(FI.IDADE_MAXIMA, 0) IDADE_MAXIMA"),
        QStringLiteral("  FROM ORVEX_PEC.REGISTRO_ABATE RA"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.FAIXA_IDADE FI ON FI.ID_FAIXA_IDADE = RA.ID_FAIXA_IDADE"),
        QStringLiteral(" WHERE RA.ID_REGISTRO_ABATE = :id_registro_abate"),
    };
}

// A programme counts as open when its history row has situation 'A' and no end date. DISTINCT
// merges programmes that have several such rows. Only programmes of origin 'T' on the company's
// lines qualify.
TSQLLines tabelaPcpTendal()
{
    return {
        QStringLiteral("SELECT DISTINCT H.ID_TABELA_PCP"),
        QStringLiteral("  FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP H"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE H.SITUACAO = 'A'"),
        QStringLiteral("   AND H.DATA_FIM IS NULL"),
        QStringLiteral("   AND T.ORIGEM = 'T'"),
        QStringLiteral("   AND L.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral(" ORDER BY H.ID_TABELA_PCP DESC"),
    };
}

// Several orders of the programme may make the same product. Ordering by order id puts the oldest
// first, and a null SOBRA reads as 0.
TSQLLines ordemSobra()
{
    return {
        QStringLiteral("SELECT NVL(O.SOBRA, 0) SOBRA"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE O.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO"),
    };
}

} // namespace LeituraEstoqueSQL
