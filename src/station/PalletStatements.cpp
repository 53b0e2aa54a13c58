// Statements of the pallets read at the station.
#include "PalletStatements.h"

#include "LeituraStatements.h"
#include "session/TSQLLines.h"

#include <QStringList>

namespace PalletSQL {

namespace {

// The placeholder text used in every IN list of the blocks. comClausulaIn replaces each occurrence
// with the ids, and marcadorClausulaIn hands out this same object so callers match the exact text.
const QString kMarcador = QStringLiteral("/* ClausulaIN */");

// The listed lots, locked, all still in stock, and worth at least the weight
// taken: otherwise nothing is merged (another station took one of them, or
// it was cancelled or shipped, between the read and the weighing).
const QStringList kConferencia = {
    QStringLiteral("  FOR R IN (SELECT ID_LOTE_ENTRADA"),
    QStringLiteral("              FROM ORVEX_PCP.LOTE_ENTRADA"),
    QStringLiteral("             WHERE ID_LOTE_ENTRADA IN (/* ClausulaIN */)"),
    QStringLiteral("               FOR UPDATE) LOOP"),
    QStringLiteral("    NULL;"),
    QStringLiteral("  END LOOP;"),
    QStringLiteral("  SELECT COUNT(*) INTO V_LISTADOS FROM TABLE(SYS.ODCINUMBERLIST(/* ClausulaIN */));"),
    QStringLiteral("  SELECT COUNT(*), NVL(SUM(PESO), 0), NVL(SUM(QUANTIDADE), 0), MAX(ID_LOTE_ENTRADA)"),
    QStringLiteral("    INTO V_QTDE_LOTES, V_TOTAL_PESO, V_TOTAL_QTDE, V_MAIOR_ID"),
    QStringLiteral("    FROM ORVEX_PCP.LOTE_ENTRADA"),
    QStringLiteral("   WHERE ID_LOTE_ENTRADA IN (/* ClausulaIN */)"),
    QStringLiteral("     AND NVL(CANCELADO, 0) = 0"),
    QStringLiteral("     AND NVL(EXPEDIDO, 0) = 0;"),
    QStringLiteral("  IF V_QTDE_LOTES <> V_LISTADOS THEN"),
    QStringLiteral("    RAISE_APPLICATION_ERROR(-20611, 'Etiqueta(s) do agrupamento não estão mais em estoque! Leia a etiqueta novamente.');"),
    QStringLiteral("  END IF;"),
    QStringLiteral("  IF V_TOTAL_PESO < :NOVO_PESO THEN"),
    QStringLiteral("    RAISE_APPLICATION_ERROR(-20612, 'O peso das etiquetas do agrupamento é menor que o peso informado!');"),
    QStringLiteral("  END IF;"),
    // The consumed lots leave the stock as they entered it, so the new
    // lots' entries keep the product's balance.
    QStringLiteral("  FOR R IN (SELECT L.ID_LOTE_ENTRADA, L.PESO,"),
    QStringLiteral("                   (SELECT MAX(C.ID_CONTA_CORRENTE_PRODUTO)"),
    QStringLiteral("                      FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"),
    QStringLiteral("                     WHERE C.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
    QStringLiteral("                       AND C.OPERACAO = 'E') ID_CONTA"),
    QStringLiteral("              FROM ORVEX_PCP.LOTE_ENTRADA L"),
    QStringLiteral("             WHERE L.ID_LOTE_ENTRADA IN (/* ClausulaIN */)) LOOP"),
    QStringLiteral("    IF R.ID_CONTA IS NOT NULL THEN"),
    QStringLiteral("      SELECT * INTO V_MOV FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_CONTA_CORRENTE_PRODUTO = R.ID_CONTA;"),
    QStringLiteral("      V_MOV.ID_CONTA_CORRENTE_PRODUTO ::= ORVEX_VEN.SQ_CONTA_CORRENTE_PRODUTO.NEXTVAL;"),
    QStringLiteral("      V_MOV.OPERACAO ::= 'S';"),
    QStringLiteral("      V_MOV.QUANTIDADE ::= R.PESO;"),
    QStringLiteral("      V_MOV.DATA_MOVIMENTO ::= SYSDATE;"),
    QStringLiteral("      V_MOV.DATA_CRIACAO ::= SYSDATE;"),
    QStringLiteral("      V_MOV.USUARIO ::= USER;"),
    QStringLiteral("      INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO VALUES V_MOV;"),
    QStringLiteral("    END IF;"),
    QStringLiteral("  END LOOP;"),
    // The movement of the highest id is the new lots' model.
    QStringLiteral("  BEGIN"),
    QStringLiteral("    SELECT * INTO V_CONTA"),
    QStringLiteral("      FROM (SELECT C.* FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"),
    QStringLiteral("             WHERE C.ID_LOTE_ENTRADA = V_MAIOR_ID AND C.OPERACAO = 'E'"),
    QStringLiteral("             ORDER BY C.ID_CONTA_CORRENTE_PRODUTO DESC)"),
    QStringLiteral("     WHERE ROWNUM = 1;"),
    QStringLiteral("    V_TEM_CONTA ::= TRUE;"),
    QStringLiteral("  EXCEPTION"),
    QStringLiteral("    WHEN NO_DATA_FOUND THEN"),
    QStringLiteral("      V_TEM_CONTA ::= FALSE;"),
    QStringLiteral("  END;"),
};

// Declarations shared by both merge blocks; kConferencia and kEntradaNova use these names, so
// renaming one means changing all three lists. Each block then appends its own V_LOTE,
// V_CAIXA_LOTE, V_MODELO and V_NOVO for its table.
const QStringList kDeclaracoes = {
    QStringLiteral("  V_LISTADOS    NUMBER;"),
    QStringLiteral("  V_QTDE_LOTES  NUMBER;"),
    QStringLiteral("  V_TOTAL_PESO  NUMBER;"),
    QStringLiteral("  V_TOTAL_QTDE  NUMBER;"),
    QStringLiteral("  V_MAIOR_ID    NUMBER;"),
    QStringLiteral("  V_RESTANTE    NUMBER;"),
    QStringLiteral("  V_ID          NUMBER;"),
    QStringLiteral("  V_PESO        NUMBER;"),
    QStringLiteral("  V_CAIXA       VARCHAR2(50);"),
    QStringLiteral("  V_TEM_CONTA   BOOLEAN;"),
    QStringLiteral("  V_CONTA       ORVEX_VEN.CONTA_CORRENTE_PRODUTO%ROWTYPE;"),
    QStringLiteral("  V_MOV         ORVEX_VEN.CONTA_CORRENTE_PRODUTO%ROWTYPE;"),
};

// The new lot's entry: the model movement with the new weight and box.
const QStringList kEntradaNova = {
    QStringLiteral("    IF V_TEM_CONTA THEN"),
    QStringLiteral("      V_MOV ::= V_CONTA;"),
    QStringLiteral("      V_MOV.ID_CONTA_CORRENTE_PRODUTO ::= ORVEX_VEN.SQ_CONTA_CORRENTE_PRODUTO.NEXTVAL;"),
    QStringLiteral("      V_MOV.ID_LOTE_ENTRADA ::= V_LOTE;"),
    QStringLiteral("      V_MOV.NUMERO_CAIXA ::= V_CAIXA_LOTE;"),
    QStringLiteral("      V_MOV.QUANTIDADE ::= V_PESO;"),
    QStringLiteral("      V_MOV.QUANTIDADE_SECUNDARIA ::= 1;"),
    QStringLiteral("      V_MOV.HISTORICO ::= V_CAIXA_LOTE;"),
    QStringLiteral("      V_MOV.DATA_MOVIMENTO ::= SYSDATE;"),
    QStringLiteral("      V_MOV.DATA_CRIACAO ::= SYSDATE;"),
    QStringLiteral("      V_MOV.USUARIO ::= USER;"),
    QStringLiteral("      INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO VALUES V_MOV;"),
    QStringLiteral("    END IF;"),
    QStringLiteral("    V_RESTANTE ::= V_RESTANTE - V_PESO;"),
};

// Turns a block assembled as a QStringList into the TSQLLines the callers take.
TSQLLines linhas(const QStringList &partes)
{
    TSQLLines sql;
    sql.Add(partes);
    return sql;
}

} // namespace

// The analytic MAX and SUM OVER () repeat the pallet's highest block flag and total weight on
// every row, so any row answers for the whole pallet. EXISTE_PRODUTO_RENDIMENTO is 1 on every row
// when the configuration has no UTILIZA_RENDIMENTO set, because NVL of MAX over no rows is 0. Any
// lot with a deboning weighing is left out.
TSQLLines pallet()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA,"),
        QStringLiteral("       L.ID_PALLET,"),
        QStringLiteral("       L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.PESO,"),
        QStringLiteral("       P.CODIGO_PRODUTO,"),
        QStringLiteral("       MAX(NVL(L.BLOQUEADO, 0)) OVER () BLOQUEADO,"),
        QStringLiteral("       SUM(L.PESO) OVER () PESO_TOTAL,"),
        QStringLiteral("       CASE"),
        QStringLiteral("         WHEN (SELECT NVL(MAX(C.UTILIZA_RENDIMENTO), 0) FROM ORVEX.CONFIG_ORVEX C) = 0 THEN 1"),
        QStringLiteral("         WHEN EXISTS (SELECT 1 FROM ORVEX_PCP.FAMILIA_MATERIA_PRIMA F"),
        QStringLiteral("                       WHERE F.ID_FAMILIA = :ID_FAMILIA"),
        QStringLiteral("                         AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL) THEN 1"),
        QStringLiteral("         ELSE 0"),
        QStringLiteral("       END EXISTE_PRODUTO_RENDIMENTO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE L.ID_PALLET = :ID_PALLET"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA D"),
        QStringLiteral("                    WHERE D.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO, L.NUMERO_CAIXA, L.ID_LOTE_ENTRADA"),
    };
}

// Counts the pallet's unweighed lots whose product's line has ORIGEM 'T'; 0 means none.
TSQLLines validaPalletTendal()
{
    return {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORVEX_VEN.LINHA LI ON LI.CODIGO_LINHA = P.CODIGO_LINHA"),
        QStringLiteral(" WHERE L.ID_PALLET = :id_pallet"),
        QStringLiteral("   AND LI.ORIGEM = 'T'"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PESAGEM_DESOSSA D"),
        QStringLiteral("                    WHERE D.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)"),
    };
}

// For 'RP' the ID_PALLET column holds the reception id, so PESO_TOTAL_PALLET then sums per
// reception. For example, pallets with 10+15 and 20 give 25 and 20 per pallet and 45 as PESO_TOTAL
// on every row. A null or 0 :ID_RASTREIO_ORIGEM lets every lot through that filter.
TSQLLines palletAgrupadoPorLote()
{
    return {
        QStringLiteral("SELECT G.*,"),
        QStringLiteral("       SUM(G.PESO) OVER (PARTITION BY G.ID_PALLET) PESO_TOTAL_PALLET,"),
        QStringLiteral("       SUM(G.PESO) OVER () PESO_TOTAL"),
        QStringLiteral("  FROM (SELECT L.ID_LOTE_ENTRADA,"),
        QStringLiteral("               L.NUMERO_CAIXA,"),
        QStringLiteral("               L.PESO,"),
        QStringLiteral("               L.DATA_PRODUCAO,"),
        QStringLiteral("               P.CODIGO_PRODUTO,"),
        QStringLiteral("               CASE WHEN :TIPO = 'RP' THEN I.ID_RECEPCAO_PRODUTO ELSE L.ID_PALLET END ID_PALLET"),
        QStringLiteral("          FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("          JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("          LEFT JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I"),
        QStringLiteral("            ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"),
        QStringLiteral("         WHERE ((:TIPO = 'OP' AND L.ID_TABELA_PCP = :ID_CHAVE)"),
        QStringLiteral("             OR (:TIPO = 'RP' AND I.ID_RECEPCAO_PRODUTO = :ID_CHAVE))"),
        QStringLiteral("           AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
        QStringLiteral("           AND NVL(L.CANCELADO, 0) = 0"),
        QStringLiteral("           AND NVL(L.EXPEDIDO, 0) = 0"),
        QStringLiteral("           AND (NVL(:ID_RASTREIO_ORIGEM, 0) = 0 OR L.ID_RASTREIO_ORIGEM = :ID_RASTREIO_ORIGEM)) G"),
        QStringLiteral(" ORDER BY G.DATA_PRODUCAO, G.ID_PALLET, G.ID_LOTE_ENTRADA"),
    };
}

// For 'OP' :ID_NOVO is a lot id, so there is at most one row. For 'RP' it is a reception item, so
// all of that item's lots come back with the highest id first.
TSQLLines novaLoteEntrada()
{
    return {
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.PESO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE (:TIPO = 'OP' AND L.ID_LOTE_ENTRADA = :ID_NOVO)"),
        QStringLiteral("    OR (:TIPO = 'RP' AND L.ID_ITEM_RECEPCAO_PRODUTO = :ID_NOVO)"),
        QStringLiteral(" ORDER BY L.ID_LOTE_ENTRADA DESC"),
    };
}

// An anonymous block that only calls the package with the bound values; it returns no rows.
TSQLLines incluirRegistrosPallet()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  ORVEX_PEC.PKG_PESAGEM_DESOSSA.INCLUIR_REGISTROS_PALLET(:p_id_pallet, :p_id_tabela_pcp,"),
        QStringLiteral("    :p_id_tipificacao_gado, :p_id_especie_gado, :p_id_qualidade_carcaca, :p_id_endereco,"),
        QStringLiteral("    :p_nome_terminal, :p_tara);"),
        QStringLiteral("END;"),
    };
}

// Returns the file-level constant itself, so the reference stays valid for the whole program.
const QString &marcadorClausulaIn()
{
    return kMarcador;
}

// Steps in order: declarations, then kConferencia (locks, stock and weight checks, exit movements,
// model movement). Next the model lot and auto-exit weighing are read, then the consumed lots and
// their auto-exit rows are deleted, then the loop inserts the new lots. The model, V_SAIDA_AUTO
// and the exit movements all read the consumed lots, so they must come before the DELETE
// statements.
TSQLLines blocoLotes()
{
    QStringList b{QStringLiteral("DECLARE")};
    // V_MODELO and V_NOVO take whole LOTE_ENTRADA rows, so each new lot copies every column of the
    // model before its id, box, weight and quantity are overwritten.
    b << kDeclaracoes
      << QStringLiteral("  V_SAIDA_AUTO  NUMBER;") << QStringLiteral("  V_LOTE        NUMBER;")
      << QStringLiteral("  V_CAIXA_LOTE  VARCHAR2(50);") << QStringLiteral("  V_MODELO      ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;")
      << QStringLiteral("  V_NOVO        ORVEX_PCP.LOTE_ENTRADA%ROWTYPE;") << QStringLiteral("BEGIN");
    // Placed right after BEGIN so the FOR UPDATE lock and the checks come before anything is
    // changed. It sets V_TOTAL_PESO, which starts V_RESTANTE below. It also sets V_CONTA and
    // V_TEM_CONTA, used by kEntradaNova.
    b << kConferencia;
    // V_LOTE and V_CAIXA_LOTE are set last, so kEntradaNova's movement goes to the lot just
    // inserted. MIN picks one auto-exit weighing when the consumed lots point to several.
    b << QStringList{
        // The newest consumed lot is the model of the new ones.
        QStringLiteral("  SELECT * INTO V_MODELO"),
        QStringLiteral("    FROM (SELECT L.* FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("           WHERE L.ID_LOTE_ENTRADA IN (/* ClausulaIN */)"),
        QStringLiteral("           ORDER BY L.DATA_CRIACAO DESC, L.ID_LOTE_ENTRADA DESC)"),
        QStringLiteral("   WHERE ROWNUM = 1;"),
        QStringLiteral("  SELECT MIN(ID_PESAGEM_DESOSSA) INTO V_SAIDA_AUTO"),
        QStringLiteral("    FROM ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO"),
        QStringLiteral("   WHERE ID_LOTE_ENTRADA IN (/* ClausulaIN */);"),
        QStringLiteral("  DELETE ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO WHERE ID_LOTE_ENTRADA IN (/* ClausulaIN */);"),
        QStringLiteral("  DELETE ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA IN (/* ClausulaIN */);"),
        QStringLiteral("  V_RESTANTE ::= V_TOTAL_PESO;"),
        QStringLiteral("  V_ID ::= :ID_NOVO;"),
        QStringLiteral("  V_PESO ::= :NOVO_PESO;"),
        QStringLiteral("  WHILE V_RESTANTE > 0 LOOP"),
        QStringLiteral("    V_CAIXA ::= ORVEX_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA(V_MODELO.ID_LINHA_PRODUCAO);"),
        QStringLiteral("    V_NOVO ::= V_MODELO;"),
        QStringLiteral("    V_NOVO.ID_LOTE_ENTRADA ::= V_ID;"),
        QStringLiteral("    V_NOVO.NUMERO_CAIXA ::= V_CAIXA;"),
        QStringLiteral("    V_NOVO.PESO ::= V_PESO;"),
        QStringLiteral("    V_NOVO.QUANTIDADE ::= 1;"),
        QStringLiteral("    V_NOVO.USUARIO_CRIACAO ::= USER;"),
        QStringLiteral("    INSERT INTO ORVEX_PCP.LOTE_ENTRADA VALUES V_NOVO;"),
        QStringLiteral("    IF V_SAIDA_AUTO IS NOT NULL THEN"),
        QStringLiteral("      INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA_SAIDA_AUTO"),
        QStringLiteral("             (ID_PESAGEM_DESOSSA_SAIDA_AUTO, ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA)"),
        QStringLiteral("      VALUES (ORVEX_PEC.SQ_PESAGEM_DESOSSA_SAIDA_AUTO.NEXTVAL, V_SAIDA_AUTO, V_ID);"),
        QStringLiteral("    END IF;"),
        QStringLiteral("    V_LOTE ::= V_ID;"),
        QStringLiteral("    V_CAIXA_LOTE ::= V_CAIXA;"),
    };
    // Inserts the new lot's entry movement only when a model movement was found, then subtracts
    // the lot's weight from V_RESTANTE.
    b << kEntradaNova;
    // After the first pass, the next lot takes a sequence id and the remainder as its weight. For
    // example, a total of 30 and :NOVO_PESO 20 give lot :ID_NOVO at 20, then a second lot at 10,
    // leaving V_RESTANTE at 0 and ending the loop. When :NOVO_PESO equals the total, only one lot
    // is made.
    b << QStringList{
        QStringLiteral("    V_ID ::= ORVEX_PCP.SQ_LOTE_ENTRADA.NEXTVAL;"),
        QStringLiteral("    V_PESO ::= V_TOTAL_PESO - :NOVO_PESO;"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("END;"),
    };
    // Returned as one TSQLLines that still holds every marker; comClausulaIn has to run before it
    // is executed.
    return linhas(b);
}

// Same shape as blocoLotes, but the model and the new rows are reception items and the box number
// comes from the reception's company. Each consumed lot's reception item is deleted; for reception
// type 'X' its sales-order lot links are removed first and the order item is updated. The database
// creates each new item's lot, which is then read back.
TSQLLines blocoItensRecepcao()
{
    QStringList b{QStringLiteral("DECLARE")};
    b << kDeclaracoes
      << QStringLiteral("  V_EMPRESA     NUMBER;") << QStringLiteral("  V_LOTE        NUMBER;")
      << QStringLiteral("  V_CAIXA_LOTE  VARCHAR2(50);")
      << QStringLiteral("  V_MODELO      ORVEX_VEN.ITEM_RECEPCAO_PRODUTO%ROWTYPE;")
      << QStringLiteral("  V_NOVO        ORVEX_VEN.ITEM_RECEPCAO_PRODUTO%ROWTYPE;") << QStringLiteral("BEGIN");
    b << kConferencia;
    // The model item and V_EMPRESA are read before the deletion loop, because that loop removes
    // the very item the model comes from.
    b << QStringList{
        // The newest consumed lot's reception item is the model of the new ones.
        QStringLiteral("  SELECT I.* INTO V_MODELO"),
        QStringLiteral("    FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I"),
        QStringLiteral("   WHERE I.ID_ITEM_RECEPCAO_PRODUTO ="),
        QStringLiteral("         (SELECT ID_ITEM_RECEPCAO_PRODUTO"),
        QStringLiteral("            FROM (SELECT L.ID_ITEM_RECEPCAO_PRODUTO FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("                   WHERE L.ID_LOTE_ENTRADA IN (/* ClausulaIN */)"),
        QStringLiteral("                   ORDER BY L.DATA_CRIACAO DESC, L.ID_LOTE_ENTRADA DESC)"),
        QStringLiteral("           WHERE ROWNUM = 1);"),
        QStringLiteral("  SELECT R.CODIGO_EMPRESA INTO V_EMPRESA"),
        QStringLiteral("    FROM ORVEX_VEN.RECEPCAO_PRODUTO R"),
        QStringLiteral("   WHERE R.ID_RECEPCAO_PRODUTO = V_MODELO.ID_RECEPCAO_PRODUTO;"),
        QStringLiteral("  FOR R IN (SELECT I.ID_ITEM_RECEPCAO_PRODUTO, RP.TIPO_RECEPCAO"),
        QStringLiteral("              FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("              JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I"),
        QStringLiteral("                ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"),
        QStringLiteral("              JOIN ORVEX_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO"),
        QStringLiteral("             WHERE L.ID_LOTE_ENTRADA IN (/* ClausulaIN */)"),
        QStringLiteral("             ORDER BY L.DATA_CRIACAO DESC, L.ID_LOTE_ENTRADA DESC) LOOP"),
        QStringLiteral("    IF R.TIPO_RECEPCAO = 'X' THEN"),
        QStringLiteral("      FOR P IN (SELECT ID_ITEM_PEDIDO_LOTE, ID_ITEM_PEDIDO"),
        QStringLiteral("                  FROM ORVEX_VEN.ITEM_PEDIDO_LOTE"),
        QStringLiteral("                 WHERE ID_ITEM_RECEPCAO_PRODUTO = R.ID_ITEM_RECEPCAO_PRODUTO) LOOP"),
        QStringLiteral("        DELETE ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = P.ID_ITEM_PEDIDO_LOTE;"),
        QStringLiteral("        ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(P.ID_ITEM_PEDIDO);"),
        QStringLiteral("      END LOOP;"),
        QStringLiteral("    END IF;"),
        QStringLiteral("    DELETE ORVEX_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO = R.ID_ITEM_RECEPCAO_PRODUTO;"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("  V_RESTANTE ::= V_TOTAL_PESO;"),
        QStringLiteral("  V_ID ::= :ID_NOVO;"),
        QStringLiteral("  V_PESO ::= :NOVO_PESO;"),
        QStringLiteral("  WHILE V_RESTANTE > 0 LOOP"),
        QStringLiteral("    V_CAIXA ::= ORVEX_VEN.PKG_ITEM_RECEPCAO_PRODUTO.GERA_NUMERO_CAIXA(V_EMPRESA);"),
        QStringLiteral("    V_NOVO ::= V_MODELO;"),
        QStringLiteral("    V_NOVO.ID_ITEM_RECEPCAO_PRODUTO ::= V_ID;"),
        QStringLiteral("    V_NOVO.NUMERO_CAIXA ::= V_CAIXA;"),
        QStringLiteral("    V_NOVO.PESO ::= V_PESO;"),
        QStringLiteral("    V_NOVO.QUANTIDADE ::= 1;"),
        QStringLiteral("    V_NOVO.USUARIO ::= USER;"),
        QStringLiteral("    INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO VALUES V_NOVO;"),
        // The database made the item's lot: its movement follows the model.
        QStringLiteral("    SELECT ID_LOTE_ENTRADA, NUMERO_CAIXA INTO V_LOTE, V_CAIXA_LOTE"),
        QStringLiteral("      FROM (SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("             WHERE L.ID_ITEM_RECEPCAO_PRODUTO = V_ID"),
        QStringLiteral("             ORDER BY L.ID_LOTE_ENTRADA DESC)"),
        QStringLiteral("     WHERE ROWNUM = 1;"),
    };
    // Here V_LOTE and V_CAIXA_LOTE come from the lot the database made for the item, so the
    // movement goes to that lot.
    b << kEntradaNova;
    // Same split as blocoLotes: the first item takes :ID_NOVO and :NOVO_PESO, and a second takes a
    // sequence id and the remainder, if any is left.
    b << QStringList{
        QStringLiteral("    V_ID ::= ORVEX_VEN.SQ_ITEM_RECEPCAO_PRODUTO.NEXTVAL;"),
        QStringLiteral("    V_PESO ::= V_TOTAL_PESO - :NOVO_PESO;"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("END;"),
    };
    // Like blocoLotes, the result still holds every marker until comClausulaIn replaces them.
    return linhas(b);
}

// Writes the ids into the text as decimal digits, not as bind values. Lots 101 and 102 become
// "101,102", and every marker on every line is replaced by it. The result has as many lines as the
// block, and the block itself is left unchanged.
TSQLLines comClausulaIn(const TSQLLines &bloco, const QList<qint64> &lotes)
{
    QStringList ids;
    for (qint64 id : lotes)
        ids << QString::number(id);
    // Joined with commas and no spaces; an empty list replaces each marker with empty text.
    const QString lista = ids.join(QLatin1Char(','));
    TSQLLines r;
    for (int i = 0; i < bloco.Count(); ++i)
        r.Add(QString(bloco[i]).replace(kMarcador, lista));
    return r;
}

// Does the same merge through a package routine, with the lot ids passed as one text in :P_LOTES
// instead of being written into the statement.
TSQLLines agruparLotesPallet()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  ORVEX_PCP.PKG_LOTE_ENTRADA.AGRUPAR_LOTES_PALLET(:P_LOTES, :ID_NOVO, :NOVO_PESO);"),
        QStringLiteral("END;"),
    };
}

// The reception-item version of the routine above, taking the same three bind values.
TSQLLines agruparItensRecepcao()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  ORVEX_VEN.PKG_ITEM_RECEPCAO_PRODUTO.AGRUPAR_ITENS_RECEPCAO(:P_LOTES, :ID_NOVO, :NOVO_PESO);"),
        QStringLiteral("END;"),
    };
}

// ---------------------------------------------------------------- a pallet's boxes at once

namespace {

// The box numbers of the pallet: every lot of one of them is read, so a box
// number shared with a lot off the pallet answers as it does read alone.
const QString kNumerosDoPallet = QStringLiteral(
    "(SELECT X.NUMERO_CAIXA FROM ORVEX_PCP.LOTE_ENTRADA X WHERE X.ID_PALLET = :id_pallet)");

// In stock: not cancelled, not shipped, not tied to a sales-order item. The
// flags are compared as written (a null is 0) so the server can tell how
// few rows they leave out and go by the box numbers' index.
const QString kEmEstoque[] = {
    QStringLiteral("   AND (L.CANCELADO IS NULL OR L.CANCELADO = 0)"),
    QStringLiteral("   AND (L.EXPEDIDO IS NULL OR L.EXPEDIDO = 0)"),
    QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
};

} // namespace

// Appends the pallet filter to the lot selection, whose aliases L and A these lines depend on.
// Every lot of each box number on the pallet is read, in stock and of the given company. Ordering
// by number, then newest creation, then highest id keeps each number's rows together and newest
// first, and LotesPallet records row indices in that order.
TSQLLines lotesDoPallet()
{
    // The lot statement of a box read over all of the pallet's numbers: its
    // columns and filters, each number's rows in its order.
    TSQLLines sql = LeituraSQL::selecaoLoteEntrada();
    sql.Add(QStringList{
        QStringLiteral(" WHERE L.NUMERO_CAIXA IN ") + kNumerosDoPallet,
        QStringLiteral("   AND A.CODIGO_EMPRESA = :codigo_empresa"),
        kEmEstoque[0],
        kEmEstoque[1],
        kEmEstoque[2],
        QStringLiteral(" ORDER BY L.NUMERO_CAIXA, L.DATA_CRIACAO DESC, L.ID_LOTE_ENTRADA DESC"),
    });
    return sql;
}

// Only lots with a rack are read, with no company or stock filter, ordered per number by highest
// id so the first row of a number is its newest rack.
TSQLLines gancheirasDoPallet()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA, L.ID_GANCHEIRA"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA IN ") + kNumerosDoPallet,
        QStringLiteral("   AND L.ID_GANCHEIRA IS NOT NULL"),
        QStringLiteral(" ORDER BY L.NUMERO_CAIXA, L.ID_LOTE_ENTRADA DESC"),
    };
}

// DISTINCT returns each weighed lot once, even when it has several weighings, including lots of
// those numbers that are off the pallet.
TSQLLines pesagensDoPallet()
{
    return {
        QStringLiteral("SELECT DISTINCT P.ID_LOTE_ENTRADA"),
        QStringLiteral("  FROM ORVEX_PEC.PESAGEM_DESOSSA P"),
        QStringLiteral("  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA IN ") + kNumerosDoPallet,
    };
}

// The LEFT JOINs keep lots with no quartering or lot parameter, and NVL turns their carcass and
// leftover into 0. The inner store join plus the company and stock filters keep only the lots that
// lotesDoPallet would see. A lot with several quartering rows appears once per row.
TSQLLines quarteiosDoPallet()
{
    return {
        QStringLiteral("SELECT L.NUMERO_CAIXA,"),
        QStringLiteral("       L.ID_LOTE_ENTRADA,"),
        QStringLiteral("       L.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral("       NVL(Q.ID_CARCACA_PESAGEM, 0) ID_CARCACA_PESAGEM,"),
        QStringLiteral("       Q.BANDA,"),
        QStringLiteral("       NVL(PL.SOBRA_PRODUCAO, 0) SOBRA_PRODUCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORVEX_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE"),
        QStringLiteral("  JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA IN ") + kNumerosDoPallet,
        QStringLiteral("   AND A.CODIGO_EMPRESA = :codigo_empresa"),
        kEmEstoque[0],
        kEmEstoque[1],
        kEmEstoque[2],
        QStringLiteral(" ORDER BY L.NUMERO_CAIXA, L.ID_LOTE_ENTRADA DESC"),
    };
}

// The inner joins keep only lots whose ID_RASTREIO_ORIGEM names a reception item. There is no
// ORDER BY, so when a lot has several rows, which one comes first is up to the server.
TSQLLines tiposRecepcaoDoPallet()
{
    return {
        QStringLiteral("SELECT L.ID_LOTE_ENTRADA, R.TIPO_RECEPCAO"),
        QStringLiteral("  FROM ORVEX_PCP.LOTE_ENTRADA L"),
        QStringLiteral("  JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_RASTREIO_ORIGEM"),
        QStringLiteral("  JOIN ORVEX_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO"),
        QStringLiteral(" WHERE L.NUMERO_CAIXA IN ") + kNumerosDoPallet,
    };
}

} // namespace PalletSQL
