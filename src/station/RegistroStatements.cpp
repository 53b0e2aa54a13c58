// The registration block of the station.
#include "RegistroStatements.h"

#include "session/SqlLiteral.h"

namespace RegistroSQL {

// The block runs three steps in order: the optional composed-lot cancellation, then either the
// quartering insert chain or the tare update (IF/ELSIF, so never both), then the weighing insert
// and the consumption of :ID_LOTE_ENTRADA. An error raised before the inner block meets no
// handler, so the whole block fails and the caller sees it.
TSQLLines principalGrava()
{
    // The quartering row is inserted before its lot, without a lot id, and the UPDATE links it
    // once the lot exists; the automatic quartering then runs on the complete row. Both inserts
    // take :ID_ENDERECO_ALMOXARIFADO_ABATE when it is not null, else :ID_ENDERECO_ALMOXARIFADO.
    // The weighing row gets FORMA_ENTRADA 'B' and tares of 0 for null binds. The inner block sets
    // replication mode and the package flag only around the cancelling UPDATE; its handler clears
    // both and re-raises, so a failed cancel neither leaves them set in the session nor is
    // swallowed.
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  IF :PRODUTO_COMPOSTO = 1 THEN"),
        QStringLiteral("    UPDATE ORVEX_PCP.LOTE_ENTRADA"),
        QStringLiteral("       SET CANCELADO = 1"),
        QStringLiteral("     WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA_COMPOSTO;"),
        QStringLiteral("    ORVEX_PCP.PKG_LOTE_ENTRADA.INCLUIR_CONTA_CORRENTE(SYSDATE, :ESPECIE_MOVIMENTO_COMPOSICAO,"),
        QStringLiteral("      :ID_LOTE_ENTRADA_COMPOSTO, :PESO_COMPOSICAO, :SEQUENCIAL_PRODUTO_COMPOSICAO,"),
        QStringLiteral("      :TIPO_MOVIMENTO_COMPOSICAO,"),
        QStringLiteral("      :NUMERO_CAIXA_COMPOSICAO, 0, 0, 0, ORVEX.PKG_ORVEX.GET_EMPRESA, :ID_PARAMETRO_LOTE_COMPOSICAO,"),
        QStringLiteral("      :QUANTIDADE_COMPOSICAO, :ID_LINHA_PRODUCAO_COMPOSICAO, :CODIGO_ALMOXARIFADO_COMPOSICAO,"),
        QStringLiteral("      0, 0, 'S', NULL);"),
        QStringLiteral("  END IF;"),
        QStringLiteral("  IF :INSERE_QUARTEIO = 1 THEN"),
        QStringLiteral("    INSERT INTO ORVEX_PCP.QUARTEIO"),
        QStringLiteral("      (ID_QUARTEIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       ID_CARCACA_PESAGEM, DATA_MOVIMENTACAO, PESO, TARA, USUARIO_CRIACAO, ID_LINHA_PRODUCAO,"),
        QStringLiteral("       FORMA_PESAGEM, TIPO_PECA, ID_REGISTRO_ABATE, BANDA, ORIGEM, NOME_TERMINAL, ID_TABELA_PCP)"),
        QStringLiteral("    VALUES"),
        QStringLiteral("      (:ID_QUARTEIO, :CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       NVL(:ID_ENDERECO_ALMOXARIFADO_ABATE, :ID_ENDERECO_ALMOXARIFADO), :SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       :ID_CARCACA_PESAGEM, SYSDATE, :PESO, :TARA, TRIM(USER), :ID_LINHA_PRODUCAO,"),
        QStringLiteral("       :FORMA_PESAGEM, :TIPO_PECA, :ID_REGISTRO_ABATE, :BANDA, 'D', :NOME_TERMINAL,"),
        QStringLiteral("       :ID_TABELA_PCP_TENDAL);"),
        QStringLiteral("    INSERT INTO ORVEX_PCP.LOTE_ENTRADA"),
        QStringLiteral("      (ID_LOTE_ENTRADA, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, PESO, TIPO_MOVIMENTO,"),
        QStringLiteral("       ESPECIE_MOVIMENTO, DATA_VALIDADE, QUANTIDADE, TIPO_EMBALAGEM, TARA_TOTAL, REIMPRESSAO,"),
        QStringLiteral("       PRODUCAO, REPROCESSAMENTO, TARA_EMBALAGEM, TARA_CAIXA, DATA_IMPRESSA, CODIGO_SIF,"),
        QStringLiteral("       CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO, QUARTEIO, DESOSSA, ORIGEM, DATA_ETIQUETA,"),
        QStringLiteral("       NOME_TERMINAL, ID_TABELA_PCP, LIBERADO)"),
        QStringLiteral("    VALUES"),
        QStringLiteral("      (:ID_LOTE_ENTRADA, :NUMERO_CAIXA, TRUNC(SYSDATE), :SEQUENCIAL_PRODUTO, :PESO, :TIPO_MOVIMENTO,"),
        QStringLiteral("       :ESPECIE_MOVIMENTO, TRUNC(:DATA_VALIDADE), :QUANTIDADE, :TIPO_EMBALAGEM, :TARA_TOTAL, 0,"),
        QStringLiteral("       1, 0, :TARA_EMBALAGEM, :TARA_CAIXA, TRUNC(SYSDATE), :CODIGO_SIF,"),
        QStringLiteral("       :CODIGO_ALMOXARIFADO, NVL(:ID_ENDERECO_ALMOXARIFADO_ABATE, :ID_ENDERECO_ALMOXARIFADO),"),
        QStringLiteral("       1, 1, 'QA', SYSDATE, :NOME_TERMINAL, :ID_TABELA_PCP_TENDAL, 0);"),
        QStringLiteral("    UPDATE ORVEX_PCP.QUARTEIO"),
        QStringLiteral("       SET ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"),
        QStringLiteral("     WHERE ID_QUARTEIO = :ID_QUARTEIO;"),
        QStringLiteral("    ORVEX_PCP.PKG_QUARTEIO.GERAR_QUARTEIO_AUTOMATICO(:ID_REGISTRO_ABATE, :BANDA, :ID_QUARTEIO,"),
        QStringLiteral("      :SEQUENCIAL_PRODUTO);"),
        QStringLiteral("  ELSIF :ATUALIZA_TARA_GANCHEIRA = 1 THEN"),
        QStringLiteral("    UPDATE ORVEX_PCP.LOTE_ENTRADA"),
        QStringLiteral("       SET TARA_TOTAL = NVL(:TARA_GANCHEIRA, 0)"),
        QStringLiteral("     WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;"),
        QStringLiteral("  END IF;"),
        QStringLiteral("  INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA"),
        QStringLiteral("    (NUMERO, PESO, ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO,"),
        QStringLiteral("     ID_ESPECIE_GADO, USUARIO, SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, DATA_MOVIMENTO,"),
        QStringLiteral("     ID_LOCAL_PRODUCAO, FORMA_ENTRADA, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO, ID_REGISTRO_ABATE,"),
        QStringLiteral("     ETIQUETA_RASTREABILIDADE, BANDA, TARA_GANCHEIRA, TARA_CARRETILHA, TARA_GANCHEIRA_PRODUTO,"),
        QStringLiteral("     TARA_CARRETILHA_PRODUTO, NOME_TERMINAL, ID_RECIPIENTE_INDUSTRIAL, PESO_RECIPIENTE, QTDE_VARA,"),
        QStringLiteral("     TARA_TOTAL_VARA, TARA_BALANCIM)"),
        QStringLiteral("  VALUES"),
        QStringLiteral("    (:NUMERO, :PESO, :ID_PESAGEM_DESOSSA, :ID_ORDEM_PRODUCAO, :ID_QUALIDADE_CARCACA,"),
        QStringLiteral("     :ID_TIPIFICACAO_GADO, :ID_ESPECIE_GADO, :USUARIO, :SEQUENCIAL_PRODUTO, :ID_PARAMETRO_LOTE,"),
        QStringLiteral("     :DATA_MOVIMENTO, :ID_LOCAL_PRODUCAO, NVL(:FORMA_ENTRADA, 'B'), :ID_LOTE_ENTRADA,"),
        QStringLiteral("     :ID_ENDERECO_ALMOXARIFADO, :ID_REGISTRO_ABATE, :ETIQUETA_RASTREABILIDADE, :BANDA,"),
        QStringLiteral("     NVL(:TARA_GANCHEIRA, 0), NVL(:TARA_CARRETILHA, 0), NVL(:TARA_GANCHEIRA_PRODUTO, 0),"),
        QStringLiteral("     NVL(:TARA_CARRETILHA_PRODUTO, 0), :NOME_TERMINAL, :ID_RECIPIENTE_INDUSTRIAL, :PESO_RECIPIENTE,"),
        QStringLiteral("     :QTDE_VARA, :TARA_TOTAL_VARA, :TARA_BALANCIM);"),
        QStringLiteral("  BEGIN"),
        QStringLiteral("    ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE;"),
        QStringLiteral("    ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 1;"),
        QStringLiteral("    UPDATE ORVEX_PCP.LOTE_ENTRADA"),
        QStringLiteral("       SET DATA_CANCELAMENTO = TRUNC(SYSDATE),"),
        QStringLiteral("           USUARIO_CANCELAMENTO = TRIM(USER),"),
        QStringLiteral("           CANCELADO = 1"),
        QStringLiteral("     WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;"),
        QStringLiteral("    ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;"),
        QStringLiteral("    ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 0;"),
        QStringLiteral("  EXCEPTION"),
        QStringLiteral("    WHEN OTHERS THEN"),
        QStringLiteral("      ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE;"),
        QStringLiteral("      ORVEX_PCP.PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO ::= 0;"),
        QStringLiteral("      RAISE;"),
        QStringLiteral("  END;"),
        QStringLiteral("END;"),
    };
}

// Returns the id of the order :ID_ORDEM_PRODUCAO and holds its row lock until the transaction
// ends; with no matching order it returns no row and locks nothing.
TSQLLines travaOrdem(bool comWait, int segundos)
{
    TSQLLines sql{
        QStringLiteral("SELECT O.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral(" WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
    };
    // The wait is written into the text as a literal clamped at 0: segundos 15 gives FOR UPDATE
    // WAIT 15, segundos -3 gives FOR UPDATE WAIT 0. Without comWait no bound is written into the
    // text at all.
    sql.Add(comWait ? QStringLiteral("   FOR UPDATE WAIT ") + SqlLiteral(qMax(segundos, 0))
                    : QStringLiteral("   FOR UPDATE"));
    return sql;
}

// The floor of 1 keeps a setting of 0 or less from becoming lock_timeout = '0s', which PostgreSQL
// reads as no limit: segundos 0 gives '1s', 30 gives '30s'. SET LOCAL acts only inside the current
// transaction, so it must run in the same transaction as the locking statement and before it.
TSQLLines definirEsperaTrava(int segundos)
{
    // A duration is no parameter of SET: the seconds come from the
    // workstation's setting, written as a number.
    return {QStringLiteral("SET LOCAL lock_timeout = '") + QString::number(qMax(segundos, 1))
            + QStringLiteral("s'")};
}

// Only the weighing id is passed; the package procedure decides on the server what it records, and
// the statement returns no rows.
TSQLLines pesagemCapote()
{
    return {QStringLiteral("BEGIN ORVEX_PEC.PKG_PESAGEM_DESOSSA.INSERIR_REGISTRO_CAPOTE(:p_id_pesagem_desossa); END;")};
}

// The subquery collects the box numbers of quarterings not reversed that either belong to the
// carcass piece (slaughter record, piece type and side all equal) or have no piece type and sit in
// box :numero_caixa. The outer query returns every lot in one of those boxes that is neither
// shipped nor cancelled, a null flag counting as 0. One box can yield several lots, lowest id
// first. A null :TIPO_PECA matches nothing in the first branch, so only the box branch can then
// find rows.
TSQLLines registroQuarteio()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA CodBarra,"),
        QStringLiteral("       L.ID_LOTE_ENTRADA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("   AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("   AND L.NUMERO_CAIXA IN (SELECT LQ.NUMERO_CAIXA"),
        QStringLiteral("                            FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("                            JOIN ORVEX_PCP.LOTE_ENTRADA LQ ON LQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("                           WHERE Q.DATA_ESTORNO IS NULL"),
        QStringLiteral("                             AND ((Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE"),
        QStringLiteral("                                   AND Q.TIPO_PECA = :TIPO_PECA"),
        QStringLiteral("                                   AND Q.BANDA = :BANDA)"),
        QStringLiteral("                               OR (Q.TIPO_PECA IS NULL"),
        QStringLiteral("                                   AND LQ.NUMERO_CAIXA = :numero_caixa)))"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA"),
    };
}

// The configuration table is read with no filter, so the result has one row per configuration row.
// The package function is called only when GERAR_ESTOQUE_ABATE is 'X'; any other value, or null,
// gives 0.
TSQLLines verificaQuarteioAutomatico()
{
    return {
        QStringLiteral("SELECT CASE WHEN C.GERAR_ESTOQUE_ABATE = 'X'"),
        QStringLiteral("            THEN ORVEX_PCP.PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO(:CODIGO_PRODUTO)"),
        QStringLiteral("            ELSE 0 END QUARTEIO_AUTOMATICO"),
        QStringLiteral("  FROM ORVEX.CONFIG_ORVEX C"),
    };
}

// The LEFT JOIN keeps a product that has no packaging, with PESO_EMBALAGEM null. TARA_TOTAL comes
// from ORVEX_VEN.PESO_BRUTO_PRODUTO for :p_qtd_pc and :p_qtd_cx, with 0 as its second argument. An
// unknown :SEQUENCIAL_PRODUTO returns no row.
TSQLLines tara()
{
    return {
        QStringLiteral("SELECT P.TIPO_CLASSIFICACAO,"),
        QStringLiteral("       P.UTILIZA_GANCHEIRA,"),
        QStringLiteral("       P.TARA_GANCHEIRA,"),
        QStringLiteral("       P.TARA_CARRETILHA,"),
        QStringLiteral("       P.EMBALAGEM_INDIVIDUAL,"),
        QStringLiteral("       P.EMBALAGEM_COLETIVA,"),
        QStringLiteral("       ORVEX_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, :p_qtd_pc, :p_qtd_cx) TARA_TOTAL,"),
        QStringLiteral("       E.PESO_EMBALAGEM"),
        QStringLiteral("  FROM ORVEX_VEN.PRODUTO P"),
        QStringLiteral("  LEFT JOIN ORVEX_VEN.EMBALAGEM E ON E.CODIGO_EMBALAGEM = P.CODIGO_EMBALAGEM"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
    };
}

// Piece type 9 is compared as reference 2, and any other type as itself: :tipo_peca 9 looks for
// families with REFERENCIA_RASTREABILIDADE 2, and :tipo_peca 3 for reference 3. A null :tipo_peca
// matches nothing. The inner joins drop products whose raw material is in no family. A material in
// several matching families returns one row per family.
TSQLLines parametroRendimento()
{
    return {
        QStringLiteral("SELECT FM.ID_FAMILIA,"),
        QStringLiteral("       FM.CODIGO_MATERIAL"),
        QStringLiteral("  FROM ORVEX_PCP.FAMILIA_MATERIA_PRIMA FM"),
        QStringLiteral("  JOIN ORVEX_PCP.FAMILIA F ON F.ID_FAMILIA = FM.ID_FAMILIA"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.CODIGO_MATERIAL = FM.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE P.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND F.REFERENCIA_RASTREABILIDADE = CASE WHEN :tipo_peca = 9 THEN 2 ELSE :tipo_peca END"),
    };
}

// An empty result means the product's raw material is not in the family; an unknown product code
// also gives no row.
TSQLLines familia()
{
    return {
        QStringLiteral("SELECT FM.CODIGO_MATERIAL"),
        QStringLiteral("  FROM ORVEX_PCP.FAMILIA_MATERIA_PRIMA FM"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.CODIGO_MATERIAL = FM.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE FM.ID_FAMILIA = :ID_FAMILIA"),
        QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
    };
}

// Passing 0 for :ID_LOTE_ENTRADA makes the first OR branch true and drops the lot filter, so any
// shipped lot of the piece counts; any other value requires that exact lot. The store join ties
// the lot to :CODIGO_EMPRESA through its CODIGO_ALMOXARIFADO. A quartering is skipped once either
// its reversal date or its reversal user is set.
TSQLLines etiquetaExpedida()
{
    return {
        QStringLiteral("SELECT Q.ID_QUARTEIO"),
        QStringLiteral("  FROM ORVEX_PCP.QUARTEIO Q"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("  JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE"),
        QStringLiteral("   AND Q.BANDA = :BANDA"),
        QStringLiteral("   AND Q.TIPO_PECA = :TIPO_PECA"),
        QStringLiteral("   AND Q.DATA_ESTORNO IS NULL"),
        QStringLiteral("   AND Q.USUARIO_ESTORNO IS NULL"),
        QStringLiteral("   AND NVL(L.EXPEDIDO, 0) = 1"),
        QStringLiteral("   AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (:ID_LOTE_ENTRADA = 0 OR L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA)"),
    };
}

} // namespace RegistroSQL
