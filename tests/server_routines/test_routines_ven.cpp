/*
 * Checks sales-side database routines on a PlantaTeste fixture: box numbers for a company, a sales
 * item's served weight and quantity recomputed from its lots, a layout's use date, and a product's
 * gross weight. Each test seeds rows with exec, calls the routine inside a SELECT and checks the
 * result through valor, or the error text through erro. The clock test changes the session setting
 * orvex.clock_offset and clears it again before its last check.
 */
#include "PlantaTeste.h"

using namespace orvex::test;

TEST(ItemRecepcaoProduto, BoxNumbersOfTheCompanyIncrease)
{
    PlantaTeste p;
    const QString a = p.valor("SELECT pkg_item_recepcao_produto.gera_numero_caixa(1)").toString();
    const QString b = p.valor("SELECT pkg_item_recepcao_produto.gera_numero_caixa(1)").toString();
    // Numbers come back as eight-character text and are compared as integers.
    EXPECT_EQ(a.size(), 8);
    EXPECT_GT(b.toLongLong(), a.toLongLong());
    // One counter with production: a line's next box comes after.
    EXPECT_GT(p.valor("SELECT pkg_lote_entrada.gera_numero_caixa(9001)").toString().toLongLong(), b.toLongLong());
    // Company 987654 does not exist, so the call errors.
    EXPECT_TRUE(p.erro("SELECT pkg_item_recepcao_produto.gera_numero_caixa(987654)")
                    .contains(QStringLiteral("não encontrada")));
}

TEST(ItemPedidoLote, SalesItemTotalsFollowItsLots)
{
    PlantaTeste p;
    // Item 9001 has two lots, 20.5 for 1 piece and 19.75 for 2 pieces. Item 9002 has one lot of
    // 30.
    p.exec("INSERT INTO ORVEX_VEN.ORDEM_VENDA (ID_ORDEM_VENDA) VALUES (9001);"
           "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (ID_ITEM_PEDIDO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
           " VALUES (9001, 9001, 9001, 10, 300), (9002, 9001, 9002, 1, 30);"
           "INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, ID_ITEM_PEDIDO, PESO, QUANTIDADE) VALUES"
           " (9001, 9001, 20.5, 1), (9002, 9001, 19.75, 2), (9003, 9002, 30, 1)");
    const auto totais = [&p](int item) {
        return p.valor(QStringLiteral("SELECT PESO_ATENDIDO || '/' || QUANTIDADE_ATENDIDA FROM ORVEX_VEN.ITEM_PEDIDO"
                                      " WHERE ID_ITEM_PEDIDO = %1").arg(item)).toString();
    };
    p.exec("SELECT pkg_item_pedido_lote.atualiza_item_pedido(9001)");
    // 20.5 + 19.75 = 40.250 and 1 + 2 = 3.000.
    EXPECT_EQ(totais(9001), QStringLiteral("40.250/3.000"));
    // Item 9002 was not passed, so it keeps 0.000/0.000 despite its lot of 30. The zeros also show
    // the totals are not NULL, since a NULL would blank the whole concatenated text.
    EXPECT_EQ(totais(9002), QStringLiteral("0.000/0.000"));

    p.exec("DELETE FROM ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 9001;"
           "SELECT pkg_item_pedido_lote.atualiza_item_pedido(9001)");
    EXPECT_EQ(totais(9001), QStringLiteral("19.750/2.000"));
    p.exec("DELETE FROM ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO = 9001;"
           "SELECT pkg_item_pedido_lote.atualiza_item_pedido(9001)");
    // With no lots left the totals fall to zero, not NULL.
    EXPECT_EQ(totais(9001), QStringLiteral("0.000/0.000"));
    EXPECT_TRUE(p.erro("SELECT pkg_item_pedido_lote.atualiza_item_pedido(987654)")
                    .contains(QStringLiteral("não encontrado")));
}

TEST(LayoutExp, UseDateIsTheServersDay)
{
    PlantaTeste p;
    p.exec("INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (9001, 'LAYOUT TESTE'), (9002, 'OUTRO')");
    p.exec("SET orvex.clock_offset = '-3 days'");
    p.exec("SELECT pkg_layout_exp.setar_data_utilizacao(9001)");
    // The expected day is read through sysdate() under the same offset, so the stored value must
    // be that day at midnight.
    EXPECT_EQ(p.valor("SELECT to_char(DATA_UTILIZACAO, 'YYYY-MM-DD HH24:MI:SS') FROM ORVEX_VEN.LAYOUT_EXP"
                      " WHERE ID_LAYOUT_EXP = 9001").toString(),
              p.valor("SELECT to_char(date_trunc('day', sysdate()), 'YYYY-MM-DD HH24:MI:SS')").toString());
    // Layout 9002 was not named and keeps no date.
    EXPECT_TRUE(p.valor("SELECT DATA_UTILIZACAO FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 9002").isNull());
    p.exec("SET orvex.clock_offset = ''");
    // An unknown layout id gives no error.
    EXPECT_TRUE(p.erro("SELECT pkg_layout_exp.setar_data_utilizacao(987654)").isEmpty());
}

TEST(PesoBrutoProduto, NetWeightPlusPackaging)
{
    PlantaTeste p;
    // Product 9001: individual packaging 0.200 per piece, collective 1.500 per box.
    const struct { const char *args; const char *esperado; } casos[] = {
        {"9001, 0, 1, 1", "1.700"},
        {"9001, 0, 5, 1", "2.500"},
        {"9001, 10, 2, 1", "11.900"},
        {"9002, 0, 1, 1", "0.000"},
        {"987654, 0, 1, 1", "-"},
    };
    // With 0.200 per piece and 1.500 per box, 1 piece gives 1.700 and 5 pieces give 1.000 + 1.500
    // = 2.500. Net 10 with 2 pieces gives 10 + 0.400 + 1.500 = 11.900. Product 9002 gives 0.000,
    // and an unknown product gives NULL, shown as '-'.
    for (const auto &c : casos) {
        // FM drops the padding that 990.000 would add, so results compare as bare text.
        EXPECT_EQ(p.valor(QStringLiteral("SELECT coalesce(to_char(orvex_ven.peso_bruto_produto(%1), 'FM990.000'), '-')")
                              .arg(QLatin1String(c.args))).toString(), QLatin1String(c.esperado)) << c.args;
    }
    // A packaging registered with a negative weight gives a negative tare (refused by the station).
    p.exec("UPDATE ORVEX_VEN.PRODUTO SET EMBALAGEM_COLETIVA = -2 WHERE SEQUENCIAL_PRODUTO = 9001");
    // With the box packaging at -2, one piece gives 0.200 - 2 = -1.800.
    EXPECT_LT(p.valor("SELECT orvex_ven.peso_bruto_produto(9001, 0, 1, 1)").toDouble(), 0.0);
}
