/*
 * Holds the Oracle statements of the return weighing, built anew on each call. The bind names are
 * what callers must set. They read barcode layout items, list an order's returns with their box
 * data, delete a return with its entry lot, load a box for a second copy and list second-copy
 * reasons.
 */
#include "RetornoStatements.h"

namespace RetornoSQL {

TSQLLines parametoCodigoBarras()
{
    // :coluna_relacionada is bound twice. Oracle's TRIM of a blank string gives NULL, so
    // NVL(LENGTH(...), 0) = 0 turns the column filter off for null, empty or blank values. Items
    // come in POSICAO order.
    return {
        QStringLiteral("SELECT I.*"),
        QStringLiteral("  FROM ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I"),
        QStringLiteral("  JOIN ORVEX_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS"),
        QStringLiteral(" WHERE P.CAMPO_CHAVE = :campo_chave"),
        QStringLiteral("   AND (NVL(LENGTH(TRIM(:coluna_relacionada)), 0) = 0 OR I.COLUNA_RELACIONADA = :coluna_relacionada)"),
        QStringLiteral(" ORDER BY I.POSICAO"),
    };
}

TSQLLines dadosEtiquetaEstorno()
{
    // Newest return first. SUBSTR caps the code-and-description text at 250 characters, and the
    // inner joins drop a return whose lot or product row is missing.
    return {
        QStringLiteral("SELECT E.ID_ENTRADA_DESOSSA_RETORNO,"),
        QStringLiteral("       E.ID_ORDEM_PRODUCAO,"),
        QStringLiteral("       E.PESO_RETORNO,"),
        QStringLiteral("       E.QTDE_PECAS_RETORNO,"),
        QStringLiteral("       E.ID_LOTE_ENTRADA_RETORNO,"),
        QStringLiteral("       SUBSTR(PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO, 1, 250) DESCRICAO_PRODUTO,"),
        QStringLiteral("       LE.NUMERO_CAIXA,"),
        QStringLiteral("       LE.PESO,"),
        QStringLiteral("       LE.DATA_PRODUCAO,"),
        QStringLiteral("       LE.DATA_VALIDADE,"),
        QStringLiteral("       LE.QUANTIDADE,"),
        QStringLiteral("       LE.EXPEDIDO,"),
        QStringLiteral("       LE.CANCELADO"),
        QStringLiteral("  FROM ORVEX_PEC.ENTRADA_DESOSSA_RETORNO E"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE E.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
        QStringLiteral(" ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC"),
    };
}

TSQLLines excluirRetorno()
{
    // One PL/SQL block: Set_Empresa runs first with :codigo_empresa, then the return row is
    // deleted before the LOTE_ENTRADA row whose id is bound as :id_lote_entrada.
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("   orvex.pkg_orvex.Set_Empresa(:codigo_empresa);"),
        QStringLiteral("   DELETE FROM ORVEX_PEC.ENTRADA_DESOSSA_RETORNO"),
        QStringLiteral("    WHERE id_entrada_desossa_retorno = :id_entrada_desossa_retorno;"),
        QStringLiteral("   DELETE FROM ORVEX_PCP.LOTE_ENTRADA"),
        QStringLiteral("    WHERE id_lote_entrada = :id_lote_entrada;"),
        QStringLiteral("END;"),
    };
}

TSQLLines etiquetaSegundaVia()
{
    // Only an unshipped box not tied to an order item is returned. PESO_BRUTO counts a null tare
    // as 0. FM00000 pads the product code, so 42 gives "00042 - ...". SEGUNDA_VIA is NULL unless
    // the flag is 1. The LEFT JOINs keep the box when its lot parameter, table item or deboning
    // weighing is missing.
    return {
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.NUMERO_CAIXA,"),
        QStringLiteral("       L.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       P.CODIGO_PRODUTO,"),
        QStringLiteral("       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000') || ' - ' || P.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       PL.NUMERO_LOTE,"),
        QStringLiteral("       L.QUANTIDADE,"),
        QStringLiteral("       L.PESO + NVL(L.TARA_TOTAL, 0) PESO_BRUTO,"),
        QStringLiteral("       L.TARA_TOTAL,"),
        QStringLiteral("       L.PESO PESO_LIQUIDO,"),
        QStringLiteral("       L.USUARIO_CRIACAO,"),
        QStringLiteral("       L.DATA_PRODUCAO,"),
        QStringLiteral("       L.DATA_VALIDADE,"),
        QStringLiteral("       L.DATA_IMPRESSA,"),
        QStringLiteral("       L.CODIGO_SIF,"),
        QStringLiteral("       NVL(L.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       M.ID_LAYOUT_EXP,"),
        QStringLiteral("       IT.ID_IDIOMA,"),
        QStringLiteral("       PD.ID_PESAGEM_DESOSSA,"),
        QStringLiteral("       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' END SEGUNDA_VIA,"),
        QStringLiteral("       LENGTH(L.NUMERO_CAIXA) QUANTIDADE_DIGITOS"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORVEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"),
        QStringLiteral("   AND L.EXPEDIDO = 0"),
        QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
    };
}

QString motivosSegundaVia()
{
    // No binds; the quoted aliases keep the accented mixed-case column names as written.
    return QStringLiteral(
        "SELECT M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" FROM ORVEX_PCP.MOTIVO_SEGUNDA_VIA M ");
}

} // namespace RetornoSQL
