// Statements of the station: parameters, lookups, scales and labels.
#include "PesagemDesossaDetalheStatements.h"

#include "session/TSQLLines.h"

namespace PesagemDesossaDetalheSQL {

TSQLLines parametros()
{
    // Returns no row when the company has no parameter row. The LEFT JOIN keeps the row when
    // TIPO_MOV_QUARTEIO_ENTRADA is null or names no movement type, leaving
    // ESPECIE_RELACIONADA_QUARTEIO null. Both times come as zero-padded 24-hour text, such as
    // 06:00 and 14:35, so they compare in time order as plain strings. HORA_TRANSACAO is read from
    // the database server's clock.
    return {
        QStringLiteral("SELECT TO_CHAR(P.HORA_INICIO_DIA, 'HH24:MI') HORA_INICIO_DIA,"),
        QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI') HORA_TRANSACAO,"),
        QStringLiteral("       P.LIMITE_PESO_MINIMO,"),
        QStringLiteral("       P.LIMITE_PESO_MAXIMO,"),
        QStringLiteral("       P.PECAS_MAXIMA_GANCHEIRA,"),
        QStringLiteral("       P.TIPO_MOV_QUARTEIO_ENTRADA,"),
        QStringLiteral("       TM.ESPECIE_RELACIONADA ESPECIE_RELACIONADA_QUARTEIO,"),
        QStringLiteral("       P.UTILIZA_QUEBRA_FRIO_DESOSSA,"),
        QStringLiteral("       P.DATA_ABATE_MERCADO_DESTINO,"),
        QStringLiteral("       P.EXIGE_PRODUTO_MATERIA_PRIMA_OP"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN ORVEX_MAT.TIPO_MOVIMENTACAO TM ON TM.TIPO_MOVIMENTO = P.TIPO_MOV_QUARTEIO_ENTRADA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };
}

TSQLLines parametrosVendas()
{
    // The LEFT JOIN keeps the sales parameter row when ALMOXARIFADO_DEVOLUCAO is null or names no
    // store, and DESCRICAO and DEVOLUCAO then come back null. There is no row at all when the
    // company has no sales parameter row.
    return {
        QStringLiteral("SELECT P.ALMOXARIFADO_DEVOLUCAO,"),
        QStringLiteral("       A.DESCRICAO,"),
        QStringLiteral("       A.DEVOLUCAO"),
        QStringLiteral("  FROM ORVEX_VEN.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_DEVOLUCAO"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };
}

TSQLLines parametroNumeroEtiqueta()
{
    // The inner JOIN drops the row when the company is missing from EMPRESA, so a number parameter
    // without its company reads as none. N.* makes the columns and their order follow the table's
    // definition, so fields are best read by name.
    return {
        QStringLiteral("SELECT N.*,"),
        QStringLiteral("       E.SIF"),
        QStringLiteral("  FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA N"),
        QStringLiteral("  JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE N.CODIGO_EMPRESA = :codigo_empresa"),
    };
}

TSQLLines parametroConfigOrvex()
{
    // No filter and no bind: this returns every row of the configuration table, with no company
    // key.
    return {QStringLiteral("select x.imprimir_etq_quarteio from orvex.config_orvex x")};
}

// Returns no row when the connected user has no employee record, and TRIM strips spaces around
// USER before the match.
TSQLLines funcionario()
{
    // The user's own row: equality, so "_" in a name matches only itself.
    return {
        QStringLiteral("SELECT F.PERMITE_PESAGEM_DESOSSA_MANUAL,"),
        QStringLiteral("       F.PERMITIR_PESAGEM_DESOSSA_AUT,"),
        QStringLiteral("       F.PESAGEM_DESOSSA_MANUAL,"),
        QStringLiteral("       F.PESAGEM_DESOSSA_LEITOR"),
        QStringLiteral("  FROM ORVEX_RH.FUNCIONARIO F"),
        QStringLiteral(" WHERE F.USERNAME = TRIM(USER)"),
    };
}

TSQLLines especie()
{
    // A species is listed when at least one lot parameter of the company links it to the user and
    // one of three conditions holds. Either the lot parameter is tied to :FAMILIA, or the yield
    // flag is off (an empty configuration table reads as 0 through NVL of MAX), or :ORIGEM is 'T'.
    // For example, with UTILIZA_RENDIMENTO = 1 and :ORIGEM = 'D', only species of lots tied to the
    // family appear. EXISTS keeps each species once, however many lots match.
    return {
        QStringLiteral("SELECT E.ID_ESPECIE_GADO,"),
        QStringLiteral("       E.DESCRICAO,"),
        QStringLiteral("       E.SIGLA"),
        QStringLiteral("  FROM ORVEX_PEC.ESPECIE_GADO E"),
        QStringLiteral(" WHERE EXISTS (SELECT 1"),
        QStringLiteral("                 FROM ORVEX_PCP.PARAMETRO_LOTE PL"),
        QStringLiteral("                 JOIN ORVEX_PCP.PARAMETRO_LOTE_ESPECIE PLE ON PLE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE"),
        QStringLiteral("                 JOIN ORVEX_PCP.PARAMETRO_LOTE_USUARIO PLU ON PLU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE"),
        QStringLiteral("                WHERE PLE.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO"),
        QStringLiteral("                  AND PL.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("                  AND PLU.USUARIO = :USUARIO"),
        QStringLiteral("                  AND (EXISTS (SELECT 1"),
        QStringLiteral("                                 FROM ORVEX_PCP.FAMILIA_LOTE FL"),
        QStringLiteral("                                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE"),
        QStringLiteral("                                  AND FL.ID_FAMILIA = :FAMILIA)"),
        QStringLiteral("                       OR (SELECT NVL(MAX(C.UTILIZA_RENDIMENTO), 0) FROM ORVEX.CONFIG_ORVEX C) = 0"),
        QStringLiteral("                       OR :ORIGEM = 'T'))"),
        QStringLiteral(" ORDER BY E.ID_ESPECIE_GADO"),
    };
}

TSQLLines siglaTipificacao()
{
    // Returns all typification rows with no filter, ordered by id.
    return {
        QStringLiteral("SELECT ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, SIGLA"),
        QStringLiteral("  FROM ORVEX_PEC.TIPIFICACAO_GADO"),
        QStringLiteral(" ORDER BY ID_TIPIFICACAO_GADO"),
    };
}

TSQLLines qualidadeCarcaca()
{
    // Returns all carcass qualities with no filter, ordered by id.
    return {
        QStringLiteral("SELECT ID_QUALIDADE_CARCACA, DESCRICAO"),
        QStringLiteral("  FROM ORVEX_PEC.QUALIDADE_CARCACA"),
        QStringLiteral(" ORDER BY ID_QUALIDADE_CARCACA"),
    };
}

TSQLLines enderecamento()
{
    // Addresses of one store, ordered by the BUSCA text rather than by id. A store without
    // addresses gives no row.
    return {
        QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO, BUSCA, DESCRICAO"),
        QStringLiteral("  FROM ORVEX_MAT.ENDERECO_ALMOXARIFADO"),
        QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :codigo_almoxarifado"),
        QStringLiteral(" ORDER BY BUSCA"),
    };
}

// PADRAO is 0 for null, and the outer ORDER BY puts default items first and then the rest by item
// id. INDICE is computed inside the subquery, so it does not follow that display order. DENSE_RANK
// gives items on the same port the same index: ports COM1, COM1, COM3 give 0, 0, 1. An item with
// neither PORTA nor IP_PORTA has a null key, which Oracle sorts last, so it takes the highest
// index. The LEFT JOIN keeps items whose scale model is missing.
TSQLLines balancas()
{
    // INDICE: position of the item's port among the workstation's ports
    // (the port, or the address of a network scale), from 0.
    return {
        QStringLiteral("SELECT X.DESCRICAO_BALANCA, X.ID_BALANCA, X.ID_PARAMETRO_BALANCA_ITEM, X.PORTA,"),
        QStringLiteral("       X.ID_PARAMETRO_BALANCA, X.INDICE, X.PADRAO"),
        QStringLiteral("  FROM (SELECT NVL(I.DESCRICAO, B.NOME_MODELO_BALANCA) DESCRICAO_BALANCA,"),
        QStringLiteral("               I.ID_BALANCA,"),
        QStringLiteral("               I.ID_PARAMETRO_BALANCA_ITEM,"),
        QStringLiteral("               I.PORTA,"),
        QStringLiteral("               I.ID_PARAMETRO_BALANCA,"),
        QStringLiteral("               DENSE_RANK() OVER (ORDER BY CASE WHEN I.PORTA IS NOT NULL THEN I.PORTA"),
        QStringLiteral("                                                WHEN I.IP_PORTA IS NOT NULL THEN I.IP || ':' || I.IP_PORTA"),
        QStringLiteral("                                           END) - 1 INDICE,"),
        QStringLiteral("               NVL(I.PADRAO, 0) PADRAO"),
        QStringLiteral("          FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM I"),
        QStringLiteral("          JOIN ORVEX_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = I.ID_PARAMETRO_BALANCA"),
        QStringLiteral("          LEFT JOIN ORVEX_PCP.BALANCA B ON B.ID_BALANCA = I.ID_BALANCA"),
        QStringLiteral("         WHERE PB.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral("           AND PB.CODIGO_EMPRESA = :CODIGO_EMPRESA) X"),
        QStringLiteral(" ORDER BY X.PADRAO DESC, X.ID_PARAMETRO_BALANCA_ITEM"),
    };
}

TSQLLines recipienteIndustrial()
{
    // Returns all containers, ordered by CODIGO.
    return {
        QStringLiteral("SELECT CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL"),
        QStringLiteral("  FROM ORVEX_PCP.RECIPIENTE_INDUSTRIAL"),
        QStringLiteral(" ORDER BY CODIGO"),
    };
}

TSQLLines verificaDestino()
{
    // Aggregates without GROUP BY, so it always returns exactly one row, even for an order id that
    // matches nothing. In that case the NVL columns give 0, DATA_ABATE_OP falls back to
    // 01/01/1900, and ORDEM_EXPORTACAO, a count of joined destinations, is 0. Ranges take the
    // largest minimum and the smallest maximum, so destinations with pH 5.4–5.8 and 5.5–6.0 give
    // 5.5–5.8. Models map S, B and N to 3, 2 and 1, so MAX prefers S. Month limits come only from
    // destinations with EXIGENCIA_CRONOLOGIA = 1, and the alias is MES_MININO_CRONOLOGIA as
    // written.
    return {
        QStringLiteral("SELECT NVL(MAX(D.DATA_ABATE), 0) DATA_ABATE,"),
        QStringLiteral("       NVL(MAX(D.PH), 0) PH,"),
        QStringLiteral("       NVL(MAX(D.TEMPO_MATURACAO), 0) TEMPO_MATURACAO,"),
        QStringLiteral("       NVL(MAX(D.CLASSIFICADO_ABATE), 0) CLASSIFICADO_ABATE,"),
        QStringLiteral("       NVL(MAX(D.IMPRIME_ETIQUETA), 0) IMPRIME_ETIQUETA,"),
        QStringLiteral("       MAX(D.LAYOUT_ETIQUETA) LAYOUT,"),
        QStringLiteral("       COALESCE(MAX(O.DATA_ABATE), TO_DATE('01/01/1900', 'DD/MM/YYYY')) DATA_ABATE_OP,"),
        QStringLiteral("       MAX(D.QTDE_TEMPO_MATURACAO) QTDE_TEMPO_MATURACAO,"),
        QStringLiteral("       NVL(MAX(CASE D.MODELO_RASTREABILIDADE WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 ELSE 0 END), 0) MODELO_RASTREABILIDADE,"),
        QStringLiteral("       NVL(MAX(D.EXIGENCIA_CRONOLOGIA), 0) EXIGENCIA_CRONOLOGIA,"),
        QStringLiteral("       MAX(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN D.MES_MINIMO_CRONOLOGIA END) MES_MININO_CRONOLOGIA,"),
        QStringLiteral("       MIN(CASE WHEN D.EXIGENCIA_CRONOLOGIA = 1 THEN D.MES_MAXIMO_CRONOLOGIA END) MES_MAXIMO_CRONOLOGIA,"),
        QStringLiteral("       MAX(D.MINIMO_PH) MINIMO_PH,"),
        QStringLiteral("       MIN(D.MAXIMO_PH) MAXIMO_PH,"),
        QStringLiteral("       MAX(D.MINIMO_PH_MATURADO) MINIMO_PH_MATURADO,"),
        QStringLiteral("       MIN(D.MAXIMO_PH_MATURADO) MAXIMO_PH_MATURADO,"),
        QStringLiteral("       NVL(MAX(LE.ATIVO), 0) ATIVO,"),
        QStringLiteral("       COUNT(D.ID_DESTINO_ABATE) ORDEM_EXPORTACAO"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA"),
        QStringLiteral("  LEFT JOIN ORVEX_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = D.LAYOUT_ETIQUETA"),
        QStringLiteral(" WHERE O.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
    };
}

TSQLLines etiquetasMaterial()
{
    // Returns the distinct label layouts of the materials behind lots already weighed for the
    // order. Every join is inner, so a weighing whose lot, order, programme, product or material
    // row is missing adds nothing; TABELA_PCP only filters. Materials without a layout are
    // skipped, and an order with no weighings returns no row.
    return {
        QStringLiteral("SELECT DISTINCT M.ID_LAYOUT_EXP"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA PD"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA"),
        QStringLiteral("  JOIN ORVEX_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORVEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE PD.ID_ORDEM_PRODUCAO = :id_ordem_producao"),
        QStringLiteral("   AND M.ID_LAYOUT_EXP IS NOT NULL"),
    };
}

TSQLLines grf()
{
    // The layout ids are read from CLAUSULA_IN rows under key 33, so they must be written there
    // before this runs; with none written it returns no row. The join drops layout links whose
    // package has no PACOTE_GRF row. DISTINCT lists a package once even when several layouts share
    // it.
    return {
        QStringLiteral("SELECT DISTINCT G.ID_PACOTE_GRF"),
        QStringLiteral("  FROM ORVEX_VEN.LAYOUT_EXP_GRF G"),
        QStringLiteral("  JOIN ORVEX_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF"),
        QStringLiteral(" WHERE G.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 33)"),
        QStringLiteral(" ORDER BY G.ID_PACOTE_GRF"),
    };
}

TSQLLines parametroCodigoBarras()
{
    // A null or blank :coluna_relacionada trims to null, whose LENGTH is null and which NVL turns
    // to 0, so every item of the key is returned; otherwise only items of that exact column come
    // back. For example, ' ' gives all items, while 'LOTE' gives only those whose
    // COLUNA_RELACIONADA is 'LOTE'. Items come in POSICAO order.
    return {
        QStringLiteral("SELECT I.*"),
        QStringLiteral("  FROM ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I"),
        QStringLiteral("  JOIN ORVEX_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS"),
        QStringLiteral(" WHERE P.CAMPO_CHAVE = :campo_chave"),
        QStringLiteral("   AND (NVL(LENGTH(TRIM(UPPER(:coluna_relacionada))), 0) = 0 OR I.COLUNA_RELACIONADA = :coluna_relacionada)"),
        QStringLiteral(" ORDER BY I.POSICAO"),
    };
}

TSQLLines tabelaPcp()
{
    // Returns no row when the programme id does not exist.
    return {
        QStringLiteral("SELECT T.SITUACAO"),
        QStringLiteral("  FROM ORVEX_PCP.TABELA_PCP T"),
        QStringLiteral(" WHERE T.ID_TABELA_PCP = :id_tabela_pcp"),
    };
}

TSQLLines habilitadoUE()
{
    // Returns no row when the company has no row in ORVEX_PEC.PARAMETROS.
    return {
        QStringLiteral("SELECT P.HABILITADO_UE"),
        QStringLiteral("  FROM ORVEX_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };
}

} // namespace PesagemDesossaDetalheSQL
