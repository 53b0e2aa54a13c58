// Statements of the station's label reading.
#include "LeituraStatements.h"

#include "session/TSQLLines.h"

namespace LeituraSQL {

// Has no WHERE, so callers append one right after the last join. QUANTIDADE is the lot's own only
// when APURACAO_QUANTIDADE_EXPEDIDA is 1; for example, a lot of 12 units of any other product
// reads 1. ID_QUARTEIO is the highest quartering id, or null when there is none. PRODUTO_COMPOSTO
// is 1 when the reception item has an origin product. The store and product joins are inner joins,
// so lots missing either are dropped. Pallet and reception item are left joins, and
// DESMONTAR_AUTOMATICO is 0 without a pallet.
TSQLLines selecaoLoteEntrada()
{
    return {
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.NUMERO_CAIXA,"),
        QStringLiteral("       L.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       P.CODIGO_PRODUTO,"),
        QStringLiteral("       P.DESCRICAO DESC_PRODUTO,"),
        QStringLiteral("       P.TIPO_CLASSIFICACAO,"),
        QStringLiteral("       P.APURACAO_QUANTIDADE_EXPEDIDA,"),
        QStringLiteral("       P.FORMA_MOVIMENTACAO,"),
        QStringLiteral("       P.MOVIMENTACAO_PRODUCAO,"),
        QStringLiteral("       L.ID_TABELA_PCP,"),
        QStringLiteral("       L.ID_ITEM_TABELA_PCP,"),
        QStringLiteral("       L.ID_ITEM_RECEPCAO_PRODUTO,"),
        QStringLiteral("       L.ID_PARAMETRO_LOTE,"),
        QStringLiteral("       L.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       L.ID_GANCHEIRA,"),
        QStringLiteral("       L.ID_PALLET,"),
        QStringLiteral("       NVL(PA.DESMONTAR_AUTOMATICO, 0) DESMONTAR_AUTOMATICO,"),
        QStringLiteral("       L.ID_RASTREIO_ORIGEM,"),
        QStringLiteral("       L.ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("       L.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       L.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       L.DATA_PRODUCAO,"),
        QStringLiteral("       L.DATA_VALIDADE,"),
        QStringLiteral("       L.PESO,"),
        QStringLiteral("       CASE WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1 THEN L.QUANTIDADE ELSE 1 END QUANTIDADE,"),
        QStringLiteral("       L.TARA_TOTAL,"),
        QStringLiteral("       L.TIPO_MOVIMENTO,"),
        QStringLiteral("       L.ESPECIE_MOVIMENTO,"),
        QStringLiteral("       L.CODIGO_SIF,"),
        QStringLiteral("       L.CANCELADO,"),
        QStringLiteral("       L.EXPEDIDO,"),
        QStringLiteral("       NVL(L.BLOQUEADO, 0) BLOQUEADO,"),
        QStringLiteral("       NVL(L.LIBERADO, 0) LIBERADO,"),
        QStringLiteral("       (SELECT MAX(Q.ID_QUARTEIO)"),
        QStringLiteral("          FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("         WHERE Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA) ID_QUARTEIO,"),
        QStringLiteral("       IR.ID_RECEPCAO_PRODUTO,"),
        QStringLiteral("       CASE WHEN IR.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END PRODUTO_COMPOSTO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PALLET PA ON PA.ID_PALLET = L.ID_PALLET"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"),
    };
}

// The filter must directly follow selecaoLoteEntrada's joins. Creation date sorts first, and the
// lot id breaks ties between lots created at the same moment.
TSQLLines loteEntrada()
{
    TSQLLines sql = selecaoLoteEntrada();
    sql.Add(QStringList{
        QStringLiteral(" WHERE L.NUMERO_CAIXA = :numero_caixa"),
        QStringLiteral("   AND A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("   AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
        QStringLiteral(" ORDER BY L.DATA_CRIACAO DESC, L.ID_LOTE_ENTRADA DESC"),
    });
    return sql;
}

// Reads the block history view. No row means the lot has no block recorded there.
TSQLLines historicoBloqueioLoteEntrada()
{
    return {
        QStringLiteral("SELECT H.MENSAGEM_ERRO,"),
        QStringLiteral("       H.MENSAGEM_ERRO_PALLET"),
        QStringLiteral("  FROM ORVEX_PCP.V_HIST_BLOQUEIO_LOTE_ENTRADA H"),
        QStringLiteral(" WHERE H.ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

// CONFIG_ORVEX is read without a filter, so there is one row per configuration row. The package
// function runs only when the flag is 'X'. NVL maps a null flag to ' ', which takes ELSE 0.
TSQLLines verificaQuarteioAutomatico()
{
    return {
        QStringLiteral("SELECT CASE WHEN NVL(C.GERAR_ESTOQUE_ABATE, ' ') = 'X'"),
        QStringLiteral("            THEN ORVEX_PCP.PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO(:codigo_produto)"),
        QStringLiteral("            ELSE 0 END QUARTEIO_AUTOMATICO"),
        QStringLiteral("  FROM ORVEX.CONFIG_ORVEX C"),
    };
}

// Rows of branch 1 sort before branch 2, so a caller reading the first row gets the piece's
// quartering when one exists. UNION ALL can still return rows from both branches. Branch 2 skips
// boxes that carry a piece quartering, so those boxes are found only through their record, side
// and piece. Within each branch, the newest creation date comes first.
TSQLLines buscaProdutoQuarteio()
{
    // The quartering of the piece (not reversed, its lot live) first, else
    // the box of that number itself.
    return {
        QStringLiteral("SELECT X.ID_LOTE_ENTRADA, X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO"),
        QStringLiteral("  FROM (SELECT 1 ORDEM, L.ID_LOTE_ENTRADA, L.SEQUENCIAL_PRODUTO, L.DATA_CRIACAO"),
        QStringLiteral("          FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("          JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("          JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral("         WHERE Q.ID_REGISTRO_ABATE = :id_registro_abate"),
        QStringLiteral("           AND Q.BANDA = :banda"),
        QStringLiteral("           AND Q.TIPO_PECA = :tipo_peca"),
        QStringLiteral("           AND Q.DATA_ESTORNO IS NULL"),
        QStringLiteral("           AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("           AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("           AND A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 2 ORDEM, L.ID_LOTE_ENTRADA, L.SEQUENCIAL_PRODUTO, L.DATA_CRIACAO"),
        QStringLiteral("          FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("          JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral("         WHERE L.NUMERO_CAIXA = :numero_caixa"),
        QStringLiteral("           AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("           AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("           AND A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1"),
        QStringLiteral("                             FROM ORVEX_PCP.QUARTEIO Q2"),
        QStringLiteral("                            WHERE Q2.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral("                              AND Q2.TIPO_PECA IS NOT NULL)) X"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" ORDER BY X.ORDEM, X.DATA_CRIACAO DESC, X.ID_LOTE_ENTRADA DESC"),
    };
}

// No row when the hook rack id does not exist. The dismantling date and user tell whether the rack
// was already taken apart.
TSQLLines verificaGancheira()
{
    return {
        QStringLiteral("SELECT G.ID_GANCHEIRA,"),
        QStringLiteral("       G.DATA_DESMONTAGEM,"),
        QStringLiteral("       G.USUARIO_DESMONTAGEM"),
        QStringLiteral("  FROM ORVEX_PCP.GANCHEIRA G"),
        QStringLiteral(" WHERE G.ID_GANCHEIRA = :id_gancheira"),
    };
}

// No cancelled or shipped filter, so every lot ever hung on the rack is listed. Rows are sorted by
// box number, and a box number shared by several lots repeats.
TSQLLines etiquetasGancheira()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE L.ID_GANCHEIRA = :id_gancheira"),
        QStringLiteral(" ORDER BY L.NUMERO_CAIXA"),
    };
}

// Selecting from DUAL always yields exactly one row. Both package functions receive the same
// :id_tabela_pcp.
TSQLLines situacaoPrograma()
{
    return {
        QStringLiteral("SELECT ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:id_tabela_pcp) SITUACAO_TABELA_PCP,"),
        QStringLiteral("       ORVEX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:id_tabela_pcp) SITUACAO_HISTORICO"),
        QStringLiteral("  FROM DUAL"),
    };
}

// A PL/SQL block, not a query: it yields no result rows. The second argument is the same fixed 1
// for every pallet.
TSQLLines desmontarPallet()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  ORVEX_PCP.PKG_PALLET.DESMONTAR_PALLET(:id_pallet, 1);"),
        QStringLiteral("END;"),
    };
}

} // namespace LeituraSQL
