/*
 * Checks what the server's triggers do when rows reach the plant tables. A reception item becomes
 * an entry lot that follows the item's later updates and deletes. A boning weighing writes stock
 * movements, and the lot goes out only once however often it is weighed. Rows written in
 * replication mode set off nothing. Reversing label weighings frees the carcass piece. Each test
 * builds its own PlantaTeste, seeds rows with fixed ids from 9001 up, and reads the results back
 * through the admin connection, valor and contar.
 */
#include "PlantaTeste.h"

using namespace orvex::test;

namespace {

// Writes the reception header that every item in these tests references as ID_RECEPCAO_PRODUTO
// 9001. Its SIF '777' is the value the lot is expected to carry as CODIGO_SIF.
void recepcao(PlantaTeste &p)
{
    p.exec("INSERT INTO ORVEX_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, SIF)"
           " VALUES (9001, 1, 'X', '777')");
}

} // namespace

// One reception with two items is followed through insert, update and delete, and each step is
// checked on the lots the trigger keeps beside the items.
TEST(Triggers, ReceptionItemsBecomeLotsAndTakeThemAlong)
{
    PlantaTeste p;
    recepcao(p);
    // The first item brings its own box number. The second has NULL, so the trigger must number it
    // before it makes a lot from it.
    p.exec("INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO,"
           " SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE, TARA) VALUES"
           " (9001, 9001, 9002, '00009401', 25.5, 2, 0.85), (9002, 9001, 9002, NULL, 12, 1, 0)");

    QSqlQuery q(p.db.admin());
    ASSERT_TRUE(q.exec("SELECT NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, TARA_TOTAL, CANCELADO, EXPEDIDO,"
                       " CODIGO_ALMOXARIFADO, CODIGO_SIF, DATA_VALIDADE - DATA_PRODUCAO"
                       " FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = 9001"));
    // Item 9001 must have produced a lot.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("00009401"));
    // The lot's product is expected to be PlantaTeste::kPa, not the 9002 written on the item.
    EXPECT_EQ(q.value(1).toInt(), PlantaTeste::kPa);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 25.5);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 2);
    // TARA_TOTAL is expected to be the item's TARA as given, 0.85, and not 0.85 × 2 for the two
    // pieces.
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 0.85);
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_EQ(q.value(6).toInt(), 0);
    // The trigger fills in a warehouse; only its presence is checked.
    EXPECT_FALSE(q.value(7).isNull());
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("777"));
    // Exactly one lot per item.
    EXPECT_FALSE(q.next());

    // An item without box number is numbered, and its lot carries that number.
    const QString caixa = p.valor("SELECT NUMERO_CAIXA FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO"
                                  " WHERE ID_ITEM_RECEPCAO_PRODUTO = 9002").toString();
    // The generated number has the same eight-character width as '00009401'.
    EXPECT_EQ(caixa.size(), 8);
    EXPECT_EQ(p.valor("SELECT NUMERO_CAIXA FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = 9002")
                  .toString(), caixa);

    // An update of the item's weight must reach its lot.
    p.exec("UPDATE ORVEX_VEN.ITEM_RECEPCAO_PRODUTO SET PESO = 24.75 WHERE ID_ITEM_RECEPCAO_PRODUTO = 9001");
    EXPECT_DOUBLE_EQ(p.valor("SELECT PESO FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = 9001")
                         .toDouble(), 24.75);

    // Deleting an item removes its own lot and leaves the other item's lot in place.
    p.exec("DELETE FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_ITEM_RECEPCAO_PRODUTO = 9001");
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = '00009401'"), 0);
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = 9002"), 1);
}

TEST(Triggers, WeighingMovesTheStockAndTheReversalRemovesTheMovements)
{
    PlantaTeste p;
    // Creates a lot with box '00009501' and returns its id. The 30 shows up again below as the
    // quantity of the lot's exit.
    const qint64 lote = p.lote("00009501", PlantaTeste::kTraseiro, 30, "QUANTIDADE=1");
    // The lot weighed twice by label.
    p.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
                          " SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ID_LOTE_ENTRADA) VALUES"
                          " (9001, 9001, 1, 14.2, 9001, 'L', %1), (9002, 9001, 2, 15.8, 9001, 'L', %1),"
                          " (9003, 9001, 3, 40, 9001, 'B', NULL)").arg(lote));

    QSqlQuery q(p.db.admin());
    // The inner join on the entry movement requires every weighing to have one. The left join
    // keeps weighings that have no exit.
    ASSERT_TRUE(q.exec("SELECT P.ID_PESAGEM_DESOSSA, E.OPERACAO, E.QUANTIDADE, E.CODIGO_ALMOXARIFADO, E.CODIGO_EMPRESA,"
                       " S.OPERACAO, S.QUANTIDADE, S.ID_LOTE_ENTRADA"
                       " FROM ORVEX_PEC.PESAGEM_DESOSSA P"
                       " JOIN ORVEX_VEN.CONTA_CORRENTE_PRODUTO E ON E.ID_CONTA_CORRENTE_PRODUTO = P.SQ_CONTA_CORRENTE_ENTRADA"
                       " LEFT JOIN ORVEX_VEN.CONTA_CORRENTE_PRODUTO S ON S.ID_CONTA_CORRENTE_PRODUTO = P.SQ_CONTA_CORRENTE_SAIDA"
                       " WHERE P.ID_ORDEM_PRODUCAO = 9001 ORDER BY P.ID_PESAGEM_DESOSSA"));
    // The lot goes out once, with the first weighing.
    const struct { int id; double peso; bool saida; } esperado[] = {{9001, 14.2, true}, {9002, 15.8, false}, {9003, 40, false}};
    for (const auto &e : esperado) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), e.id);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("E"));
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), e.peso);
        // Every entry movement is expected in warehouse 10 of company 1, whatever the weighing.
        EXPECT_EQ(q.value(3).toInt(), 10);
        EXPECT_EQ(q.value(4).toInt(), 1);
        // With no exit, the left join yields NULL, which converts to an empty QString.
        EXPECT_EQ(q.value(5).toString(), e.saida ? QStringLiteral("S") : QString());
        if (e.saida) {
            // The exit takes out the whole lot (30), not the 14.2 weighed.
            EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 30);
            EXPECT_EQ(q.value(7).toLongLong(), lote);
        }
    }

    // The reversal at the station, as it clears a lot weighed twice by label.
    p.exec("BEGIN;"
           "UPDATE ORVEX_PEC.PESAGEM_DESOSSA SET SQ_CONTA_CORRENTE_ENTRADA = NULL, SQ_CONTA_CORRENTE_SAIDA = NULL"
           " WHERE ID_PESAGEM_DESOSSA IN (9001, 9002)"
           "   AND (SQ_CONTA_CORRENTE_ENTRADA IS NOT NULL OR SQ_CONTA_CORRENTE_SAIDA IS NOT NULL);"
           "DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA IN (9001, 9002) AND OPERACAO = 'S';"
           "DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA IN (9001, 9002) AND OPERACAO = 'E';"
           "DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 9002;"
           "DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_LOTE_ENTRADA = " + QString::number(lote) + ";"
           "COMMIT;");
    // After the reversal, both label weighings have lost their movements. The 'B' weighing 9003
    // keeps its entry. Weighing 9001 is gone through its lot id and 9002 by id, so only 9003 is
    // left in the order.
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA IN (9001, 9002)"), 0);
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA = 9003"), 1);
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_ORDEM_PRODUCAO = 9001"), 1);
}

// Three ways a lot can be used up, each on a fresh plant. Every one must leave exactly one exit
// for the lot and a balance of 0.
TEST(Triggers, ConsumedLotGoesOutOnce)
{
    // Stock of a lot: its entries less its exits.
    const auto saldo = [](PlantaTeste &p, qint64 lote) {
        // COALESCE makes a lot with no movements count as 0 rather than NULL.
        return p.valor(QStringLiteral("SELECT COALESCE(SUM(CASE OPERACAO WHEN 'E' THEN QUANTIDADE ELSE -QUANTIDADE END), 0)"
                                      " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = %1").arg(lote))
            .toDouble();
    };
    // The station's registration of one piece: the weighing row, then the
    // lot is used up inside the replication bracket.
    const auto pesar = [](PlantaTeste &p, int id, qint64 lote, double peso) {
        // %1 fills both the id and NUMERO, %2 the lot and %3 the weight. The weight is formatted
        // with three decimals, so 10 is written as 10.000.
        p.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO,"
                              " PESO, SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ID_LOTE_ENTRADA)"
                              " VALUES (%1, 9001, %1, %3, 9001, 'M', %2);"
                              "SELECT pkg_rpl.enable_replication_mode();"
                              "UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 1, DATA_CANCELAMENTO = trunc(sysdate()),"
                              " USUARIO_CANCELAMENTO = 'OPERADOR1' WHERE ID_LOTE_ENTRADA = %2;"
                              "SELECT pkg_rpl.disable_replication_mode();")
                   .arg(id).arg(lote).arg(peso, 0, 'f', 3));
    };
    // Counts the lot's exit movements, whatever weighing produced them.
    const auto saidas = [](PlantaTeste &p, qint64 lote) {
        return p.contar(QStringLiteral("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = %1 AND OPERACAO = 'S'")
                            .arg(lote));
    };

    {   // A box weighed as three pieces.
        PlantaTeste p;
        const qint64 lote = p.lote("00009701", PlantaTeste::kTraseiro, 30, "QUANTIDADE=3");
        // Puts the lot into stock. The third case shows its balance to be the lot's own quantity
        // (20 for a lot of 20).
        p.valor(QStringLiteral("SELECT pkg_conta_corrente_lote.incluir(%1)").arg(lote));
        pesar(p, 9001, lote, 10);
        pesar(p, 9002, lote, 10);
        pesar(p, 9003, lote, 10);
        // Three pieces of the same box still take the lot out only once.
        EXPECT_EQ(saidas(p, lote), 1);
        EXPECT_DOUBLE_EQ(saldo(p, lote), 0);
        // Each piece, though, gets its own entry movement.
        EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA IN (9001, 9002, 9003)"
                           " AND OPERACAO = 'E'"), 3);
    }
    {   // A composed product: the station takes the composed lot out itself, then weighs it.
        PlantaTeste p;
        const qint64 lote = p.lote("00009702", PlantaTeste::kTraseiro, 25, "QUANTIDADE=1");
        p.valor(QStringLiteral("SELECT pkg_conta_corrente_lote.incluir(%1)").arg(lote));
        // The station cancels the lot and writes the exit ('S') itself. The weighing that follows
        // must not add a second exit.
        p.exec(QStringLiteral("UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 1 WHERE ID_LOTE_ENTRADA = %1;"
                              "SELECT pkg_lote_entrada.incluir_conta_corrente(sysdate(), NULL, %1, 25, 9001, 0,"
                              " '00009702', 0, 0, 0, 1, 0, 1, 9001, 10, 0, 0, 'S', NULL)").arg(lote));
        pesar(p, 9001, lote, 25);
        EXPECT_EQ(saidas(p, lote), 1);
        EXPECT_DOUBLE_EQ(saldo(p, lote), 0);
    }
    {   // A lot weighed, the weighing reversed, and the lot weighed again.
        PlantaTeste p;
        const qint64 lote = p.lote("00009703", PlantaTeste::kTraseiro, 20, "QUANTIDADE=1");
        p.valor(QStringLiteral("SELECT pkg_conta_corrente_lote.incluir(%1)").arg(lote));
        pesar(p, 9001, lote, 20);
        // Reverses the weighing by hand: its movements go, exit included, and the lot is
        // uncancelled.
        p.exec(QStringLiteral("DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA = 9001;"
                              "DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 9001;"
                              "UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 0 WHERE ID_LOTE_ENTRADA = %1").arg(lote));
        // The balance back at the lot's 20 shows the exit was tied to weighing 9001 and left with
        // it.
        EXPECT_DOUBLE_EQ(saldo(p, lote), 20);
        pesar(p, 9002, lote, 20);
        // Weighing again after the reversal gives one exit, not two.
        EXPECT_EQ(saidas(p, lote), 1);
        EXPECT_DOUBLE_EQ(saldo(p, lote), 0);
    }
}

TEST(Triggers, ReplicatedRowsArriveComplete)
{
    PlantaTeste p;
    recepcao(p);
    // Both inserts run inside the replication bracket, so they reach the table without the
    // triggers' side effects.
    p.exec("SELECT pkg_rpl.enable_replication_mode();"
           "INSERT INTO ORVEX_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO,"
           " SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (9001, 9001, 9002, '00009601', 10);"
           "INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
           " SEQUENCIAL_PRODUTO) VALUES (9001, 9001, 1, 10, 9001);"
           "SELECT pkg_rpl.disable_replication_mode();");
    // No lot is made from the replicated item and no movement from the replicated weighing.
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO = 9001"), 0);
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA = 9001"), 0);
}

TEST(Triggers, ReversedLabelWeighingFreesTheCarcassPiece)
{
    PlantaTeste p;
    // Each call weighs a piece of the same carcass, with the same traceability label, slaughter
    // record and BANDA 2. It then registers the piece through inserir_registro_capote.
    const auto pesar = [&p](int id, int numero) {
        p.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO,"
                              " PESO, SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ETIQUETA_RASTREABILIDADE, ID_REGISTRO_ABATE,"
                              " BANDA) VALUES (%1, 9001, %2, 30, 9001, 'A', 'R1234567890123B1', 1234567890123, 2);"
                              "SELECT pkg_pesagem_desossa.inserir_registro_capote(%1)").arg(id).arg(numero));
    };
    const auto b1 = [&p] {
        return p.valor("SELECT B1 FROM ORVEX_PEC.REGISTRO_ABATE WHERE ID_REGISTRO_ABATE = 1234567890123").toInt();
    };
    // Two weighings of the same piece both hold the B1 flag.
    pesar(9001, 1);
    pesar(9002, 2);
    EXPECT_EQ(b1(), 1);
    p.exec("DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 9002");
    EXPECT_EQ(b1(), 1);  // still held by weighing 9001
    p.exec("DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 9001");
    // Only when the last weighing holding the piece is removed does B1 drop to 0 and its
    // PESAGEM_DESOSSA_CAPOTE rows go.
    EXPECT_EQ(b1(), 0);
    EXPECT_EQ(p.contar("ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE WHERE ID_REGISTRO_ABATE = 1234567890123"), 0);
}
