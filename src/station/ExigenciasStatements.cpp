// Statements of the order destinations' requirements.
#include "ExigenciasStatements.h"

#include "session/TSQLLines.h"

namespace ExigenciasSQL {

namespace {

// Destinations of the sales orders of the order's programme.
const QString kDestinosOrdem = QStringLiteral(
    "SELECT OV.ID_DESTINO_ABATE\n"
    "                   FROM ORVEX_PCP.ORDEM_PRODUCAO O\n"
    "                   JOIN ORVEX_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
    "                   JOIN ORVEX_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA\n"
    "                  WHERE O.ID_ORDEM_PRODUCAO = :id_ordem_producao");

// The domestic-market destinations.
const QString kMercadoInterno = QStringLiteral("(D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D')");

} // namespace

// Chooses a single slaughter record: the one on the lot's newest quartering that is not reversed,
// or else the newest record of the carcass weighing. When neither exists there is no row. It binds
// :banda, :id_lote_entrada (used three times) and :Id_Carcaca_Pesagem, as abrirRegistroAbate does.
TSQLLines registroAbate()
{
    // L is joined on the parameter rather than on R, so it adds at most one row. The provenance is
    // the first non-null of four: the lot's own, the record's for the side (:banda 'B' reads the B
    // column, any other letter the A column), the slaughter lot's, and the reception's. The
    // reception is reached through the lot's reception item, or through its tracing origin when
    // that item is null. Concatenating with '' turns DIA into text, matching BRINCO in the other
    // branch.
    return {
        QStringLiteral("SELECT R.ID_REGISTRO_ABATE,"),
        QStringLiteral("       R.ID_LOTE_ABATE,"),
        QStringLiteral("       R.ID_CARCACA_PESAGEM,"),
        QStringLiteral("       LA.NUMERO_LOTE,"),
        QStringLiteral("       R.SEQUENCIA,"),
        QStringLiteral("       R.LOTE_ETIQUETA,"),
        QStringLiteral("       CASE WHEN R.DIA IS NULL THEN R.BRINCO ELSE '' || R.DIA END DIA,"),
        QStringLiteral("       R.DATA_ABATE,"),
        QStringLiteral("       R.ID_ESPECIE_GADO,"),
        QStringLiteral("       R.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       R.ID_QUALIDADE_CARCACA,"),
        QStringLiteral("       R.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       R.CLASSIFICACAO,"),
        QStringLiteral("       R.CLASSIFICACAO_CHILE_A,"),
        QStringLiteral("       R.CLASSIFICACAO_CHILE_B,"),
        QStringLiteral("       NVL(F.IDADE_MINIMA, 0) IDADE_MINIMA,"),
        QStringLiteral("       NVL(F.IDADE_MAXIMA, 0) IDADE_MAXIMA,"),
        QStringLiteral("       COALESCE(L.ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("                CASE WHEN :banda = 'B' THEN R.ID_DESTINO_PROCEDENCIA_B ELSE R.ID_DESTINO_PROCEDENCIA_A END,"),
        QStringLiteral("                LA.ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("                RP.ID_DESTINO_PROCEDENCIA) ID_DESTINO_PROCEDENCIA"),
        QStringLiteral("  FROM ORVEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.FAIXA_IDADE F ON F.ID_FAIXA_IDADE = R.ID_FAIXA_IDADE"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR"),
        QStringLiteral("    ON IR.ID_ITEM_RECEPCAO_PRODUTO = NVL(L.ID_ITEM_RECEPCAO_PRODUTO, L.ID_RASTREIO_ORIGEM)"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IR.ID_RECEPCAO_PRODUTO"),
        QStringLiteral(" WHERE R.ID_REGISTRO_ABATE ="),
        QStringLiteral("       COALESCE((SELECT MAX(Q.ID_REGISTRO_ABATE)"),
        QStringLiteral("                   FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("                  WHERE Q.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("                    AND Q.DATA_ESTORNO IS NULL),"),
        QStringLiteral("                (SELECT MAX(RC.ID_REGISTRO_ABATE)"),
        QStringLiteral("                   FROM ORVEX_PEC.REGISTRO_ABATE RC"),
        QStringLiteral("                  WHERE RC.ID_CARCACA_PESAGEM = :Id_Carcaca_Pesagem))"),
    };
}

// Lists the pH readings of a record taken at chamber openings. For a lot received with type R, E
// or C, the reception's own reading is listed instead.
TSQLLines verificaPH()
{
    // The NOT EXISTS in the first branch and the filter in the second test the same condition, so
    // the branches exclude each other. The CAST(NULL ...) columns give UNION ALL matching types.
    // In the reception branch MATURACAO is 1 when its sanitary maturation hours are above 0 (24
    // gives 1, null gives 0). Rows are sorted by reading date or reception date, then by id.
    return {
        QStringLiteral("SELECT X.*"),
        QStringLiteral("  FROM (SELECT C.NUMERO || '-' || C.DESCRICAO CAMARA,"),
        QStringLiteral("               C.MATURACAO,"),
        QStringLiteral("               H.DATA_FECHAMENTO,"),
        QStringLiteral("               H.DATA_ABERTURA,"),
        QStringLiteral("               CAST(NULL AS NUMERIC) HORAS_MATURACAO,"),
        QStringLiteral("               I.CLASSIFICACAO,"),
        QStringLiteral("               I.PH,"),
        QStringLiteral("               R.DATA_ABATE,"),
        QStringLiteral("               I.DATA_LEITURA DATA_ORDEM,"),
        QStringLiteral("               I.ID_ITEM_HISTORICO_ABERTURA_CAM ID_ORDEM"),
        QStringLiteral("          FROM ORVEX_PEC.ITEM_HISTORICO_ABERTURA_CAMARA I"),
        QStringLiteral("          JOIN ORVEX_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("            ON H.ID_HISTORICO_ABERTURA_CAMARA = I.ID_HISTORICO_ABERTURA_CAMARA"),
        QStringLiteral("          JOIN ORVEX_PEC.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA"),
        QStringLiteral("          JOIN ORVEX_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = I.ID_REGISTRO_ABATE"),
        QStringLiteral("         WHERE I.ID_REGISTRO_ABATE = :id_registro_abate"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1"),
        QStringLiteral("                             FROM ORVEX_PCP.LOTE_ENTRADA LT"),
        QStringLiteral("                             JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IT"),
        QStringLiteral("                               ON IT.ID_ITEM_RECEPCAO_PRODUTO = LT.ID_RASTREIO_ORIGEM"),
        QStringLiteral("                             JOIN ORVEX_VEN.RECEPCAO_PRODUTO RT"),
        QStringLiteral("                               ON RT.ID_RECEPCAO_PRODUTO = IT.ID_RECEPCAO_PRODUTO"),
        QStringLiteral("                            WHERE LT.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("                              AND RT.TIPO_RECEPCAO IN ('R', 'E', 'C'))"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT CAST(NULL AS VARCHAR(120)) CAMARA,"),
        QStringLiteral("               CASE WHEN NVL(RT.HORAS_MATURACAO_SANITARIA, 0) > 0 THEN 1 ELSE 0 END MATURACAO,"),
        QStringLiteral("               RT.DATA_ABATE DATA_FECHAMENTO,"),
        QStringLiteral("               RT.DATA_ABATE DATA_ABERTURA,"),
        QStringLiteral("               RT.HORAS_MATURACAO_SANITARIA HORAS_MATURACAO,"),
        QStringLiteral("               RT.CLASSIFICACAO,"),
        QStringLiteral("               RT.PH,"),
        QStringLiteral("               RT.DATA_ABATE,"),
        QStringLiteral("               RT.DATA_RECEPCAO DATA_ORDEM,"),
        QStringLiteral("               IT.ID_ITEM_RECEPCAO_PRODUTO ID_ORDEM"),
        QStringLiteral("          FROM ORVEX_PCP.LOTE_ENTRADA LT"),
        QStringLiteral("          JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IT ON IT.ID_ITEM_RECEPCAO_PRODUTO = LT.ID_RASTREIO_ORIGEM"),
        QStringLiteral("          JOIN ORVEX_VEN.RECEPCAO_PRODUTO RT ON RT.ID_RECEPCAO_PRODUTO = IT.ID_RECEPCAO_PRODUTO"),
        QStringLiteral("         WHERE LT.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("           AND RT.TIPO_RECEPCAO IN ('R', 'E', 'C')) X"),
        QStringLiteral(" ORDER BY X.DATA_ORDEM, X.ID_ORDEM"),
    };
}

// Lists the anomaly reasons that disqualify a destination that matters to the order.
TSQLLines verificaDesclassificacao()
{
    // An anomaly counts when it is recorded on the side bound in :banda or on both sides ('AB'),
    // and its reason is marked DESCLASSIFICA = 1 for the destination. The destination must be one
    // of the order's sales orders' destinations, or domestic market with TIPO_DESTINO 'D'. The
    // inserted subquery brings in :id_ordem_producao, so callers bind it along with
    // :id_registro_abate and :banda. DISTINCT keeps one row per destination code and reason, even
    // when several anomaly rows match.
    return {
        QStringLiteral("SELECT DISTINCT D.SIGLA, M.DESCRICAO MOTIVO"),
        QStringLiteral("  FROM ORVEX_PEC.HISTORICO_ANOMALIA H"),
        QStringLiteral("  JOIN ORVEX_PEC.DESTINO_ABATE_MOTIVO DM ON DM.ID_MOTIVO = H.ID_MOTIVO AND DM.DESCLASSIFICA = 1"),
        QStringLiteral("  JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE"),
        QStringLiteral("  JOIN ORVEX_PEC.MOTIVO_ANOMALIA M ON M.ID_MOTIVO = H.ID_MOTIVO"),
        QStringLiteral(" WHERE H.ID_REGISTRO_ABATE = :id_registro_abate"),
        QStringLiteral("   AND (H.BANDA = 'AB' OR H.BANDA = :banda)"),
        QStringLiteral("   AND (D.ID_DESTINO_ABATE IN (") + kDestinosOrdem + QStringLiteral(")"),
        QStringLiteral("        OR ") + kMercadoInterno + QStringLiteral(")"),
        QStringLiteral(" ORDER BY D.SIGLA, M.DESCRICAO"),
    };
}

// Gives the rules of one provenance for each destination that matters to the order, using the same
// destination set as verificaDesclassificacao.
TSQLLines classificacaoChile()
{
    // Each row says whether the provenance is allowed, whether a Chile classification is required,
    // and which classifications are permitted. When no rule exists for those destinations there
    // are no rows. The query binds :id_destino_procedencia and :id_ordem_producao.
    return {
        QStringLiteral("SELECT DP.ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("       DP.ID_DESTINO_ABATE,"),
        QStringLiteral("       D.SIGLA SIGLA_DESTINO,"),
        QStringLiteral("       D.DESCRICAO DESCRICAO_DESTINO,"),
        QStringLiteral("       P.SIGLA SIGLA_PROCEDENCIA,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PROCEDENCIA,"),
        QStringLiteral("       DP.PERMITIR,"),
        QStringLiteral("       DP.EXIGE_CLASSIFICACAO_CHILE,"),
        QStringLiteral("       DP.CLASSIFICACOES_PERMITIDAS"),
        QStringLiteral("  FROM ORVEX_PEC.DESTINO_ABATE_PROCEDENCIA DP"),
        QStringLiteral("  JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE"),
        QStringLiteral("  JOIN ORVEX_PEC.DESTINO_PROCEDENCIA P ON P.ID_DESTINO_PROCEDENCIA = DP.ID_DESTINO_PROCEDENCIA"),
        QStringLiteral(" WHERE DP.ID_DESTINO_PROCEDENCIA = :id_destino_procedencia"),
        QStringLiteral("   AND (D.ID_DESTINO_ABATE IN (") + kDestinosOrdem + QStringLiteral(")"),
        QStringLiteral("        OR ") + kMercadoInterno + QStringLiteral(")"),
        QStringLiteral(" ORDER BY D.SIGLA"),
    };
}

TSQLLines desclassificaLote()
{
    // The database function is called through DUAL, so the call opens as an ordinary query with
    // one row and one column, DESCLASSIFICA_LOTE.
    return {
        QStringLiteral("SELECT orvex_pec.desclassifica_destino_abate(:ID_LOTE_ABATE,:ID_ORDEM_PRODUCAO) DESCLASSIFICA_LOTE FROM DUAL"),
    };
}

TSQLLines loteExigencias()
{
    // Returns a lot's box, programme item and reception item, plus its newest quartering that is
    // not reversed. That quartering is null when every quartering is reversed or there is none,
    // and there is no row for an unknown lot.
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA,"),
        QStringLiteral("       L.ID_ITEM_TABELA_PCP,"),
        QStringLiteral("       L.ID_ITEM_RECEPCAO_PRODUTO,"),
        QStringLiteral("       (SELECT MAX(Q.ID_QUARTEIO)"),
        QStringLiteral("          FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("         WHERE Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral("           AND Q.DATA_ESTORNO IS NULL) ID_QUARTEIO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

TSQLLines quarteioCaixa()
{
    // The filter uses the box number alone, so active quarterings of every lot with that number
    // appear, newest first. A record without a carcass weighing gives 0 through NVL rather than
    // null.
    return {
        QStringLiteral("SELECT Q.ID_REGISTRO_ABATE, NVL(R.ID_CARCACA_PESAGEM, 0) ID_CARCACA_PESAGEM"),
        QStringLiteral("  FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA = :numero_caixa"),
        QStringLiteral("   AND Q.DATA_ESTORNO IS NULL"),
        QStringLiteral("   AND Q.ID_REGISTRO_ABATE IS NOT NULL"),
        QStringLiteral(" ORDER BY Q.ID_QUARTEIO DESC"),
    };
}

TSQLLines dataAbateLote()
{
    // Gives the slaughter date of the newest active quartering first. The record join is an inner
    // join, so quarterings without a record are left out.
    return {
        QStringLiteral("SELECT R.DATA_ABATE"),
        QStringLiteral("  FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("  JOIN ORVEX_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE"),
        QStringLiteral(" WHERE Q.ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral("   AND Q.DATA_ESTORNO IS NULL"),
        QStringLiteral(" ORDER BY Q.ID_QUARTEIO DESC"),
    };
}

TSQLLines dadosRegistro()
{
    // Gives at most one row per record. The lot number is null when the record has no slaughter
    // lot.
    return {
        QStringLiteral("SELECT R.DATA_ABATE, R.ID_LOTE_ABATE, LA.NUMERO_LOTE, R.SEQUENCIA"),
        QStringLiteral("  FROM ORVEX_PEC.REGISTRO_ABATE R"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE R.ID_REGISTRO_ABATE = :id_registro_abate"),
    };
}

TSQLLines ordemLoteAbate()
{
    // Lists the orders linked to a slaughter lot that produce the given product, lowest order id
    // first, with the product's code.
    return {
        QStringLiteral("SELECT O.ID_ORDEM_PRODUCAO, P.CODIGO_PRODUTO"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO_LOTE OL"),
        QStringLiteral("  JOIN ORVEX_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = OL.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE OL.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND O.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
        QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO"),
    };
}

TSQLLines dataAbateMercadoInterno()
{
    // HAVING COUNT(*) > 0 turns "no domestic destination" into no row instead of one null row.
    // When such destinations exist, the latest date comes back, or null if none of them has a
    // date.
    return {
        QStringLiteral("SELECT MAX(D.DATA_ABATE) DATA_ABATE"),
        QStringLiteral("  FROM ORVEX_PEC.DESTINO_ABATE D"),
        QStringLiteral(" WHERE ") + kMercadoInterno,
        QStringLiteral("HAVING COUNT(*) > 0"),
    };
}

TSQLLines recepcoesOrdem()
{
    // An order outside :id_tabela_pcp, or with no reception (null or 0, through NVL), gives no
    // rows. SIF is null when the reception row is missing.
    return {
        QStringLiteral("SELECT DISTINCT O.ID_RECEPCAO_PRODUTO, R.SIF"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = O.ID_RECEPCAO_PRODUTO"),
        QStringLiteral(" WHERE O.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
        QStringLiteral("   AND O.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND NVL(O.ID_RECEPCAO_PRODUTO, 0) <> 0"),
        QStringLiteral(" ORDER BY O.ID_RECEPCAO_PRODUTO"),
    };
}

// Reads key list 3 of ORVEX.CLAUSULA_IN as reception ids.
TSQLLines produtoRecepcionado()
{
    // The list must be filled before opening, for example with LimpaClausulaIn(3) and then
    // InsereClausulaIn(3, id) for each reception. The count covers products with this code whose
    // material was received in one of those receptions, or that were received themselves. There is
    // always one row, and an empty list gives 0.
    return {
        QStringLiteral("SELECT COUNT(*) RECEBIDOS"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND (EXISTS (SELECT 1"),
        QStringLiteral("                  FROM ORVEX_VEN.ITEM_RECEPCAO_MATERIAL M"),
        QStringLiteral("                 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral("                   AND M.ID_RECEPCAO_PRODUTO IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3))"),
        QStringLiteral("        OR EXISTS (SELECT 1"),
        QStringLiteral("                     FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I"),
        QStringLiteral("                    WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                      AND I.ID_RECEPCAO_PRODUTO IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3)))"),
    };
}

TSQLLines procedenciaLote()
{
    // Takes the lot's own provenance, or else the reception's, reached through the reception item
    // or the tracing origin as in registroAbate. The value is null when neither exists, and there
    // is no row for an unknown lot.
    return {
        QStringLiteral("SELECT COALESCE(L.ID_DESTINO_PROCEDENCIA, RP.ID_DESTINO_PROCEDENCIA) ID_DESTINO_PROCEDENCIA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO IR"),
        QStringLiteral("    ON IR.ID_ITEM_RECEPCAO_PRODUTO = NVL(L.ID_ITEM_RECEPCAO_PRODUTO, L.ID_RASTREIO_ORIGEM)"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IR.ID_RECEPCAO_PRODUTO"),
        QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

TSQLLines siglaProcedencia()
{
    // Gives the code of one provenance, and no row for an unknown id.
    return {
        QStringLiteral("SELECT P.SIGLA FROM ORVEX_PEC.DESTINO_PROCEDENCIA P WHERE P.ID_DESTINO_PROCEDENCIA = :id_destino_procedencia"),
    };
}

TSQLLines procedenciasOrdem()
{
    // Lists the provenances recorded for an order, sorted by code. An order with none gives no
    // rows.
    return {
        QStringLiteral("SELECT OP.ID_DESTINO_PROCEDENCIA, P.SIGLA"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO_PROCEDENCIA OP"),
        QStringLiteral("  JOIN ORVEX_PEC.DESTINO_PROCEDENCIA P ON P.ID_DESTINO_PROCEDENCIA = OP.ID_DESTINO_PROCEDENCIA"),
        QStringLiteral(" WHERE OP.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
        QStringLiteral(" ORDER BY P.SIGLA"),
    };
}

} // namespace ExigenciasSQL
