/*
 * Assembles the reversal's SQL as line lists. Three lot statements are built from one shared
 * column list and one shared join list. These lists are function-local statics, created on first
 * use and returned by reference. So every lot statement carries the same columns in the same
 * order, and a change to either list reaches all three. The other statements stand alone. Each
 * builder returns a new TSQLLines, and callers bind the named parameters.
 */
#include "EstornoStatements.h"

namespace EstornoSQL {

namespace {

// What the reversal record takes from a lot.
const QStringList &camposLote()
{
    // The list opens with SELECT and its last column has no trailing comma. A caller must
    // therefore follow it with FROM, or add more columns that start with a comma, as etiqueta
    // does. Columns use the aliases L, M, PR, PL and IR, so juncoesLote and a source aliased L
    // must follow. PESO_BRUTO counts a null tare as 0: PESO 20 with no tare gives 20.
    static const QStringList campos{
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.ESPECIE_MOVIMENTO,"),
        QStringLiteral("       L.NUMERO_CAIXA,"),
        QStringLiteral("       L.TIPO_MOVIMENTO,"),
        QStringLiteral("       L.PESO,"),
        QStringLiteral("       L.ID_PARAMETRO_LOTE,"),
        QStringLiteral("       L.QUANTIDADE,"),
        QStringLiteral("       L.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       NVL(L.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       L.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       NVL(L.DESOSSA, 0) DESOSSA,"),
        QStringLiteral("       L.DATA_PRODUCAO,"),
        QStringLiteral("       L.PESO + NVL(L.TARA_TOTAL, 0) PESO_BRUTO,"),
        QStringLiteral("       NVL(L.TARA_TOTAL, 0) TARA_TOTAL,"),
        QStringLiteral("       PR.CODIGO_PRODUTO,"),
        QStringLiteral("       PR.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       PL.NUMERO_LOTE,"),
        QStringLiteral("       (SELECT MAX(Q.ID_QUARTEIO)"),
        QStringLiteral("          FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("         WHERE Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA) ID_QUARTEIO_LOTE,"),
        QStringLiteral("       CASE WHEN IR.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO"),
    };
    return campos;
}

const QStringList &juncoesLote()
{
    // PR is an inner join, so a lot whose product row is missing yields no row. The other three
    // joins are left joins and leave their columns null.
    static const QStringList juncoes{
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORVEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"),
    };
    return juncoes;
}

} // namespace

TSQLLines ultimoPeso()
{
    // The highest NUMERO comes first, so the first row is the last weighing. The lot join is a
    // left join, so a weighing with no lot still appears, with a null box. NVL makes the caller
    // bind 0 to match weighings that have no place.
    return {
        QStringLiteral("SELECT P.ID_PESAGEM_DESOSSA,"),
        QStringLiteral("       P.NUMERO,"),
        QStringLiteral("       P.ETIQUETA_RASTREABILIDADE,"),
        QStringLiteral("       P.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.NUMERO_CAIXA,"),
        QStringLiteral("       (SELECT MAX(Q.ID_QUARTEIO)"),
        QStringLiteral("          FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("         WHERE Q.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA) ID_QUARTEIO"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA"),
        QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
        QStringLiteral("   AND NVL(P.ID_LOCAL_PRODUCAO, 0) = :id_local_producao"),
        QStringLiteral(" ORDER BY P.NUMERO DESC"),
    };
}

TSQLLines loteEstornoPorId()
{
    TSQLLines s;
    s.Add(camposLote());
    s.Add(QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"));
    s.Add(juncoesLote());
    s.Add(QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :id_lote_entrada"));
    return s;
}

// Several lots can carry the same box on a rack. The newest id comes first, so the first row is
// the most recent lot.
TSQLLines loteEstornoGancheira()
{
    TSQLLines s;
    s.Add(camposLote());
    s.Add(QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"));
    s.Add(juncoesLote());
    s.Add(QStringLiteral(" WHERE L.NUMERO_CAIXA = :numero_caixa"));
    s.Add(QStringLiteral("   AND L.ID_GANCHEIRA = :id_gancheira"));
    s.Add(QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC"));
    return s;
}

TSQLLines pesagemDesossaLotes()
{
    // COUNT(*) OVER () repeats the total on every row: three weighings give three rows, each with
    // QTDE 3, oldest first.
    return {
        QStringLiteral("SELECT P.ID_PESAGEM_DESOSSA,"),
        QStringLiteral("       COUNT(*) OVER () QTDE"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral(" WHERE P.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral(" ORDER BY P.ID_PESAGEM_DESOSSA"),
    };
}

TSQLLines saidaComposicaoPendente()
{
    // Entries ('E') add and every other operation subtracts. A sum of 0 or less gives PENDENTE 1:
    // E 10 plus S 10 gives 0, so 1, while E 10 alone gives 0. With no GROUP BY there is always one
    // row, and having no movements at all also gives 1.
    return {
        QStringLiteral("SELECT CASE WHEN NVL(SUM(CASE WHEN C.OPERACAO = 'E' THEN C.QUANTIDADE"),
        QStringLiteral("                                ELSE -C.QUANTIDADE END), 0) <= 0"),
        QStringLiteral("            THEN 1 ELSE 0 END PENDENTE"),
        QStringLiteral("  FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"),
        QStringLiteral(" WHERE C.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("   AND C.ID_PESAGEM_DESOSSA IS NULL"),
    };
}

TSQLLines etiqueta(bool rastreabilidade)
{
    // Here L is an inner join from the weighing, so a weighing without a lot gives no row, unlike
    // in ultimoPeso. Both modes bind the same :codigo, and only the filter line differs. NVL makes
    // a null EXPEDIDO count as not shipped.
    TSQLLines s;
    s.Add(camposLote());
    s.Add(QStringLiteral("     , P.ID_PESAGEM_DESOSSA,"));
    s.Add(QStringLiteral("       P.ETIQUETA_RASTREABILIDADE,"));
    s.Add(QStringLiteral("       P.USUARIO"));
    s.Add(QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"));
    s.Add(QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA"));
    s.Add(juncoesLote());
    s.Add(QStringLiteral(" WHERE P.ID_ORDEM_PRODUCAO = :id_ordem_producao"));
    s.Add(rastreabilidade ? QStringLiteral("   AND P.ETIQUETA_RASTREABILIDADE = :codigo")
                          : QStringLiteral("   AND L.NUMERO_CAIXA = :codigo"));
    s.Add(QStringLiteral("   AND NVL(L.EXPEDIDO, 0) = 0"));
    s.Add(QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"));
    s.Add(QStringLiteral(" ORDER BY P.ID_PESAGEM_DESOSSA DESC"));
    return s;
}

TSQLLines etiquetaGancheira()
{
    // Gives one row per rack, or no row when no lot is left after the filters. MIN picks a single
    // product code and description when the lots differ. Sums treat nulls as 0: lots weighing 10+1
    // and 12+null give PESO_BRUTO 23 and TARA_TOTAL 1.
    return {
        QStringLiteral("SELECT G.ID_GANCHEIRA,"),
        QStringLiteral("       G.DATA_CRIACAO,"),
        QStringLiteral("       MIN(PR.CODIGO_PRODUTO) CODIGO_PRODUTO,"),
        QStringLiteral("       MIN(PR.DESCRICAO) DESCRICAO_PRODUTO,"),
        QStringLiteral("       COUNT(*) CAIXAS,"),
        QStringLiteral("       SUM(NVL(L.QUANTIDADE, 0)) QUANTIDADE,"),
        QStringLiteral("       SUM(NVL(L.PESO, 0) + NVL(L.TARA_TOTAL, 0)) PESO_BRUTO,"),
        QStringLiteral("       SUM(NVL(L.TARA_TOTAL, 0)) TARA_TOTAL,"),
        QStringLiteral("       SUM(NVL(L.PESO, 0)) PESO_LIQUIDO"),
        QStringLiteral("  FROM ORVEX_PCP.GANCHEIRA G"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_GANCHEIRA = G.ID_GANCHEIRA"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE G.ID_GANCHEIRA = :id_gancheira"),
        QStringLiteral("   AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
        QStringLiteral(" GROUP BY G.ID_GANCHEIRA, G.DATA_CRIACAO"),
    };
}

} // namespace EstornoSQL
