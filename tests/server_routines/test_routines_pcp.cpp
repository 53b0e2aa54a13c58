/*
 * Tests server routines of production planning, box numbering, stock movements, automatic
 * quartering, pallets and scale settings, each against a PlantaTeste built by the test itself.
 * Most tests call one routine through valor or exec and read back the rows it writes. Refusals are
 * checked through erro by a fragment of the server's message. The quartering tests share helpers.
 * quarteioNaEstacao sets up a rule and one weighed hindquarter. pesarTraseiroQuarteado and
 * estornarTraseiroQuarteado each replay a station's registration or reversal in one transaction.
 * estoqueConfereComOsLotes checks each lot's stock against its state after every step.
 */
#include "PlantaTeste.h"

using namespace orvex::test;

namespace {

QString situacao(PlantaTeste &p, int tabela)
{
    // Joins both routine results as "programme/history", with '-' for NULL. A new programme reads
    // "Programada/-" and an unknown one "-/-".
    return p.valor(QStringLiteral("SELECT coalesce(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(%1), '-')"
                                  " || '/' || coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(%1), '-')")
                       .arg(tabela))
        .toString();
}

} // namespace

TEST(HistoricoHorasTabelaPcp, ProgrammeGoesThroughStartStopAndEnd)
{
    PlantaTeste p;
    EXPECT_EQ(situacao(p, PlantaTeste::kTabela), QStringLiteral("Programada/-"));

    // Arguments are programme, motive and situation. The motive is stored in MOTIVO, as read back
    // below.
    p.exec("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'INICIO', 'A')");
    EXPECT_EQ(situacao(p, 9001), QStringLiteral("Iniciada/A"));
    // Starting an active programme again changes nothing.
    p.exec("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'INICIO', 'A')");
    // Repeating INICIO adds no second history row.
    EXPECT_EQ(p.contar("ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 9001"), 1);

    // A stop in situation 'S' leaves the programme Iniciada and shows the stop in the history.
    p.exec("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'FALTA DE MATERIA PRIMA', 'S')");
    EXPECT_EQ(situacao(p, 9001), QStringLiteral("Iniciada/S"));
    p.exec("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'RETOMADA', 'A')");
    EXPECT_EQ(situacao(p, 9001), QStringLiteral("Iniciada/A"));

    // An end requested with 'E' is recorded as a row in situation 'D' carrying the motive, and
    // every history row gets closed.
    p.exec("BEGIN; SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'Produção Finalizada', 'E'); COMMIT;");
    EXPECT_EQ(situacao(p, 9001), QStringLiteral("Iniciada/D"));
    EXPECT_EQ(p.contar("ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 9001 AND DATA_FIM IS NULL"), 0);
    EXPECT_EQ(p.valor("SELECT MOTIVO FROM ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 9001"
                      " AND SITUACAO = 'D'").toString(),
              QStringLiteral("Produção Finalizada"));
    // No longer active for the tendal and return checks (situation A/E without end).
    EXPECT_EQ(p.contar("ORVEX_PCP.HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = 9001"
                       " AND SITUACAO IN ('A', 'E') AND DATA_FIM IS NULL"), 0);
}

TEST(HistoricoHorasTabelaPcp, ConcludedUnknownAndInvalid)
{
    PlantaTeste p;
    // Situation 'C' with a closing date reads as Concluída, with no history.
    p.exec("UPDATE ORVEX_PCP.TABELA_PCP SET SITUACAO = 'C', DATA_ENCERRAMENTO = sysdate() WHERE ID_TABELA_PCP = 9001");
    EXPECT_EQ(situacao(p, 9001), QStringLiteral("Concluída/-"));
    EXPECT_EQ(situacao(p, 987654), QStringLiteral("-/-"));
    EXPECT_TRUE(p.erro("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(987654, 'X', 'A')")
                    .contains(QStringLiteral("não encontrada")));
    // The situation 'Z' is refused by the routine.
    EXPECT_TRUE(p.erro("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(9001, 'X', 'Z')")
                    .contains(QStringLiteral("inválida")));
}

TEST(LinhaProducao, ProgrammeVisibleOnlyOnItsLine)
{
    PlantaTeste p;
    const struct { int tabela; int linha; int esperado; } casos[] = {
        {PlantaTeste::kTabela, PlantaTeste::kLinha, 1},
        {PlantaTeste::kTabela, PlantaTeste::kOutraLinha, 0},
        {987654, PlantaTeste::kLinha, 0},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(p.valor(QStringLiteral("SELECT pkg_linha_producao.visualizaOpTurno(%1, %2, 'M')")
                              .arg(c.tabela).arg(c.linha)).toInt(), c.esperado)
            << c.tabela << " " << c.linha;
    }
}

TEST(LoteEntrada, BoxNumbersIncreaseInTheCompanyNumbering)
{
    PlantaTeste p;
    // Each call draws the next number. The default is eight characters, the same width
    // formatar_numero_caixa gives with an empty mask.
    const QString a = p.valor("SELECT pkg_lote_entrada.gera_numero_caixa(9001)").toString();
    const QString b = p.valor("SELECT pkg_lote_entrada.gera_numero_caixa(9001)").toString();
    EXPECT_EQ(a.size(), 8);
    EXPECT_GT(b.toLongLong(), a.toLongLong());

    // Factory code of the line (line id when it has none) after the number.
    p.exec("UPDATE ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = 1, FORMATO_NUMERO_CAIXA = '0000000000'"
           " WHERE CODIGO_EMPRESA = 1");
    const QString c = p.valor("SELECT pkg_lote_entrada.gera_numero_caixa(9001)").toString();
    EXPECT_EQ(c.size(), 13);
    EXPECT_TRUE(c.endsWith(QStringLiteral("007"))) << c.toStdString();
    EXPECT_GT(c.left(10).toLongLong(), b.toLongLong());
    EXPECT_TRUE(p.valor("SELECT pkg_lote_entrada.gera_numero_caixa(9002)").toString().endsWith(QStringLiteral("9002")));

    // An unknown line is refused rather than numbered.
    EXPECT_TRUE(p.erro("SELECT pkg_lote_entrada.gera_numero_caixa(987654)").contains(QStringLiteral("não encontrada")));
}

TEST(LoteEntrada, NumberMasks)
{
    PlantaTeste p;
    // Zeros in the mask set a minimum width: 123 with an empty mask pads to eight digits, and 42
    // with six zeros gives "000042". The two '#' in "##0000" add no digits for 42, giving "0042".
    // 123456 under "0000" keeps all six digits rather than being cut.
    const struct { const char *mascara; qint64 numero; const char *esperado; } casos[] = {
        {"", 123, "00000123"},
        {"000000", 42, "000042"},
        {"##0000", 42, "0042"},
        {"0000", 123456, "123456"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(p.valor(QStringLiteral("SELECT pkg_lote_entrada.formatar_numero_caixa(%1, '%2')")
                              .arg(c.numero).arg(QLatin1String(c.mascara))).toString(),
                  QLatin1String(c.esperado)) << c.mascara;
    }
}

TEST(LoteEntrada, StockMovementOfAComposedLot)
{
    PlantaTeste p;
    // QUANTIDADE=2 makes a lot of two pieces weighing 12.5 kg.
    const qint64 lote = p.lote("00009001", PlantaTeste::kPa, 12.5, "QUANTIDADE=2");
    // The reversal's call: 19 arguments, entry 'E', last one null.
    p.exec(QStringLiteral(
        "SELECT pkg_lote_entrada.incluir_conta_corrente(sysdate(), 'DEV', %1, 12.5, %2, 51, '00009001',"
        " 0, 0, 0, 1, NULL, 2, 9001, 10, 0, 0, 'E', NULL)").arg(lote).arg(PlantaTeste::kPa));
    QSqlQuery q(p.db.admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT OPERACAO, QUANTIDADE, QUANTIDADE_SECUNDARIA, SEQUENCIAL_PRODUTO,"
                                      " NUMERO_CAIXA, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO, ID_LINHA_PRODUCAO,"
                                      " TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, ID_PESAGEM_DESOSSA"
                                      " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_LOTE_ENTRADA = %1")
                           .arg(lote)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 2);
    EXPECT_EQ(q.value(3).toInt(), PlantaTeste::kPa);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("00009001"));
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_EQ(q.value(6).toInt(), 10);
    EXPECT_EQ(q.value(7).toInt(), PlantaTeste::kLinha);
    EXPECT_EQ(q.value(8).toInt(), 51);
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("DEV"));
    EXPECT_TRUE(q.value(10).isNull());
    EXPECT_FALSE(q.next());

    // With 'X' as the operation argument, the call is refused.
    EXPECT_TRUE(p.erro(QStringLiteral("SELECT pkg_lote_entrada.incluir_conta_corrente(sysdate(), 'DEV', %1, 1, NULL,"
                                      " 51, NULL, 0, 0, 0, 1, NULL, 1, 9001, 10, 0, 0, 'X', NULL)").arg(lote))
                    .contains(QStringLiteral("inválida")));
}

TEST(LoteEntrada, PackageVariablesAreSessionSettings)
{
    PlantaTeste p;
    // Before anything is set, the getters read 0, 0 and NULL.
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_cancelando_impressao()").toInt(), 0);
    EXPECT_TRUE(p.valor("SELECT pkg_lote_entrada.v_motivo_nao_impressao()").isNull());
    // With false as the third argument, set_config keeps each value for the session rather than
    // only the current transaction.
    p.exec("SELECT set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', false),"
           " set_config('pkg_lote_entrada.v_cancelando_impressao', '1', false),"
           " set_config('pkg_lote_entrada.v_motivo_nao_impressao', 'IMPRESSORA DESLIGADA', false)");
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 1);
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_cancelando_impressao()").toInt(), 1);
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_motivo_nao_impressao()").toString(),
              QStringLiteral("IMPRESSORA DESLIGADA"));
    // limpar_variaveis puts the variables back to their unset reading.
    p.exec("SELECT pkg_lote_entrada.limpar_variaveis()");
    EXPECT_EQ(p.valor("SELECT pkg_lote_entrada.v_setando_expedido_cancelado()").toInt(), 0);
    EXPECT_TRUE(p.valor("SELECT pkg_lote_entrada.v_motivo_nao_impressao()").isNull());
}

TEST(ContaCorrenteLote, EntryOfAWholeLot)
{
    PlantaTeste p;
    const qint64 lote = p.lote("00009002", PlantaTeste::kDianteiro, 48.25);
    // incluir returns the id of the new movement. 48.25 reads back as 48.250.
    const qint64 mov = p.valor(QStringLiteral("SELECT pkg_conta_corrente_lote.incluir(%1)").arg(lote)).toLongLong();
    EXPECT_EQ(p.valor(QStringLiteral("SELECT OPERACAO || ' ' || QUANTIDADE || ' ' || SEQUENCIAL_PRODUTO || ' '"
                                     " || CODIGO_EMPRESA || ' ' || ID_LOTE_ENTRADA"
                                     " FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_CONTA_CORRENTE_PRODUTO = %1")
                          .arg(mov)).toString(),
              QStringLiteral("E 48.250 9003 1 %1").arg(lote));
    // An unknown lot is refused.
    EXPECT_TRUE(p.erro("SELECT pkg_conta_corrente_lote.incluir(987654)").contains(QStringLiteral("não encontrado")));
}

TEST(RegraQuarteioAutomatico, ProductWithActiveRule)
{
    PlantaTeste p;
    // The rule for 9001 is active and the rule for 9002 is inactive.
    p.exec("INSERT INTO ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, SEQUENCIAL_PRODUTO, ATIVO)"
           " VALUES (9001, 9001, 1), (9002, 9002, 0)");
    // The routine takes a product code. 90001 is the code of sequence 9001, so only that case
    // finds the active rule.
    const struct { qint64 produto; int esperado; } casos[] = {
        {90001, 1},  // by product code
        {9001, 0},   // a sequence number is no code: no product has code 9001
        {90002, 0},  // inactive rule
        {90003, 0},  // no rule
        {987654, 0}, // no product
    };
    for (const auto &c : casos) {
        EXPECT_EQ(p.valor(QStringLiteral("SELECT pkg_regra_quarteio_automatico.produto_quarteio_automatico(%1)")
                              .arg(c.produto)).toInt(), c.esperado) << c.produto;
    }
}

namespace {

// A hindquarter of side 1 of the test carcass quartered at the station, with
// its lot; rule of product 9001: PA 30% and forequarter 70%.
qint64 quarteioNaEstacao(PlantaTeste &p)
{
    // The rule is inserted without ATIVO. Its items by piece type are 1, the hindquarter itself,
    // at 40%; 2, PA, at 30%; and 3, forequarter, at 70%.
    p.exec("INSERT INTO ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, SEQUENCIAL_PRODUTO)"
           " VALUES (9001, 9001);"
           "INSERT INTO ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, TIPO_PECA,"
           " SEQUENCIAL_PRODUTO, PERCENTUAL) VALUES (9001, 1, 9001, 40), (9001, 2, 9002, 30), (9001, 3, 9003, 70)");
    // This extra string is split into the columns ORIGEM, QUARTEIO, DESOSSA and the values 'QA',
    // 1, 1.
    const qint64 lote = p.lote("00009100", PlantaTeste::kTraseiro, 60.0, "ORIGEM, QUARTEIO, DESOSSA='QA', 1, 1");
    // Quartering 9100 is the station's row for side 1, piece type 1, 60 kg, linked to the lot just
    // made.
    p.exec(QStringLiteral("INSERT INTO ORVEX_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA, TIPO_PECA,"
                          " SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA, ID_LINHA_PRODUCAO, CODIGO_ALMOXARIFADO, PESO, TARA,"
                          " FORMA_PESAGEM, ORIGEM, NOME_TERMINAL)"
                          " VALUES (9100, 1234567890123, 1, 1, 9001, %1, 9001, 10, 60, -3.3, 'Q', 'D', 'ESTACAO-T')")
               .arg(lote));
    // Returns the same fixed id the INSERT uses.
    return 9100;
}

} // namespace

TEST(Quarteio, AutomaticQuarteringMakesTheOtherPiecesAndItsReversalUndoesThem)
{
    PlantaTeste p;
    quarteioNaEstacao(p);
    // Arguments are the registration, the side, the station's quartering 9100 and 9001.
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 9100, 9001)");

    QSqlQuery q(p.db.admin());
    // Returns one row per automatic piece with its lot and that lot's number of entry movements,
    // ordered by piece type.
    ASSERT_TRUE(q.exec("SELECT Q.TIPO_PECA, Q.SEQUENCIAL_PRODUTO, Q.PESO, L.PESO, L.SEQUENCIAL_PRODUTO, L.ORIGEM,"
                       " L.CANCELADO, L.ID_LINHA_PRODUCAO, length(L.NUMERO_CAIXA),"
                       " (SELECT count(*) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"
                       "   WHERE C.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND C.OPERACAO = 'E')"
                       " FROM ORVEX_PCP.QUARTEIO Q JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"
                       " WHERE Q.ID_REGISTRO_ABATE = 1234567890123 AND Q.BANDA = 1 AND Q.ORIGEM = 'A'"
                       " ORDER BY Q.TIPO_PECA"));
    // Pieces are shares of the 60 kg weighed: 60 × 30% = 18 kg of PA and 60 × 70% = 42 kg of
    // forequarter. No row of type 1 may appear.
    const struct { int peca; int produto; double peso; } esperado[] = {{2, 9002, 18.0}, {3, 9003, 42.0}};
    for (const auto &e : esperado) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), e.peca);
        EXPECT_EQ(q.value(1).toInt(), e.produto);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), e.peso);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), e.peso);
        EXPECT_EQ(q.value(4).toInt(), e.produto);
        EXPECT_EQ(q.value(5).toString(), QStringLiteral("QA"));
        EXPECT_EQ(q.value(6).toInt(), 0);
        EXPECT_EQ(q.value(7).toInt(), PlantaTeste::kLinha);
        // Each new lot gets an eight-character box number and exactly one entry movement.
        EXPECT_EQ(q.value(8).toInt(), 8);
        EXPECT_EQ(q.value(9).toInt(), 1);
    }
    EXPECT_FALSE(q.next());

    // Pieces that already exist are not made twice.
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 9100, 9001)");
    // The second call finds types 2 and 3 already made and adds nothing.
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123"), 2);

    // The reversal keeps both automatic rows but marks them reversed. It deletes their lots and
    // movements.
    p.exec("SELECT pkg_quarteio.estornar_quarteio_automatico(1234567890123, 1)");
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123 AND DATA_ESTORNO IS NULL"), 0);
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123 AND USUARIO_ESTORNO IS NOT NULL"), 2);
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA L WHERE L.SEQUENCIAL_PRODUTO IN (9002, 9003)"), 0);
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQUENCIAL_PRODUTO IN (9002, 9003)"), 0);
    // The piece weighed at the station is the station's to reverse.
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ID_QUARTEIO = 9100 AND DATA_ESTORNO IS NULL"), 1);

    // After the reversal the side can be quartered again.
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 9100, 9001)");
    // After the reversal, a new call makes two live rows again.
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123 AND DATA_ESTORNO IS NULL"), 2);
}

namespace {

// Stock of every lot of the test's pieces against its state: a lot
// in stock holds its weight, a lot used up holds nothing.
void estoqueConfereComOsLotes(PlantaTeste &p, const char *momento)
{
    // For each lot of the three products, its movements (entries minus the rest) must equal its
    // weight if it is not cancelled, and 0 if it is. For example, the 60 kg hindquarter cancelled
    // after weighing must net 0.
    QSqlQuery q(p.db.admin());
    ASSERT_TRUE(q.exec("SELECT L.NUMERO_CAIXA, L.PESO, L.CANCELADO,"
                       " COALESCE((SELECT SUM(CASE C.OPERACAO WHEN 'E' THEN C.QUANTIDADE ELSE -C.QUANTIDADE END)"
                       "   FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C WHERE C.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA), 0)"
                       " FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.SEQUENCIAL_PRODUTO IN (9001, 9002, 9003)"
                       " ORDER BY L.ID_LOTE_ENTRADA"));
    while (q.next()) {
        const double esperado = q.value(2).toInt() == 0 ? q.value(1).toDouble() : 0.0;
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), esperado) << momento << ": box " << q.value(0).toString().toStdString();
    }
}

// The station's registration of a hindquarter of side 1 read by its carcass
// label, quartered automatically: its quartering row and lot, the automatic
// quartering of the side, the weighing and the lot used up.
void pesarTraseiroQuarteado(PlantaTeste &p, int quarteio, int pesagem)
{
    // The box number below is this id padded to eight digits, so id 42 gives "00000042".
    const qint64 lote = p.valor("SELECT nextval('orvex_pcp.sq_lote_entrada')").toLongLong();
    // All steps run in one transaction. gerar_quarteio_automatico comes after the quartering row
    // is linked to its lot, because the routine refuses an unknown quartering id. The lot is
    // cancelled last, after the weighing row that uses it.
    p.exec(QStringLiteral(
               "BEGIN;"
               "INSERT INTO ORVEX_PCP.QUARTEIO (ID_QUARTEIO, CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, DATA_MOVIMENTACAO,"
               " PESO, TARA, USUARIO_CRIACAO, ID_LINHA_PRODUCAO, FORMA_PESAGEM, TIPO_PECA, ID_REGISTRO_ABATE, BANDA,"
               " ORIGEM, NOME_TERMINAL) VALUES (%1, 10, 9001, sysdate(), 60, -3.3, 'OPERADOR1', 9001, 'Q', 1,"
               " 1234567890123, 1, 'D', 'ESTACAO-T');"
               "INSERT INTO ORVEX_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO,"
               " PESO, TIPO_MOVIMENTO, QUANTIDADE, TIPO_EMBALAGEM, TARA_TOTAL, REIMPRESSAO, PRODUCAO, REPROCESSAMENTO,"
               " DATA_IMPRESSA, CODIGO_ALMOXARIFADO, QUARTEIO, DESOSSA, ORIGEM, DATA_ETIQUETA, NOME_TERMINAL, LIBERADO)"
               " VALUES (%2, lpad('%2', 8, '0'), trunc(sysdate()), 9001, 60, 51, 1, 1, 0, 0, 1, 0, trunc(sysdate()),"
               " 10, 1, 1, 'QA', sysdate(), 'ESTACAO-T', 0);"
               "UPDATE ORVEX_PCP.QUARTEIO SET ID_LOTE_ENTRADA = %2 WHERE ID_QUARTEIO = %1;"
               "SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, %1, 9001);"
               "INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO,"
               " SEQUENCIAL_PRODUTO, FORMA_ENTRADA, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, ETIQUETA_RASTREABILIDADE,"
               " BANDA) VALUES (%3, 9001, %3, 60, 9001, 'A', %2, 1234567890123, 'R123456789012311', 1);"
               "SELECT pkg_rpl.enable_replication_mode();"
               "UPDATE ORVEX_PCP.LOTE_ENTRADA SET DATA_CANCELAMENTO = trunc(sysdate()),"
               " USUARIO_CANCELAMENTO = 'OPERADOR1', CANCELADO = 1 WHERE ID_LOTE_ENTRADA = %2;"
               "SELECT pkg_rpl.disable_replication_mode();"
               "COMMIT;")
               .arg(quarteio).arg(lote).arg(pesagem));
}

// The station's reversal block of that weighing by its carcass label.
void estornarTraseiroQuarteado(PlantaTeste &p, int quarteio, int pesagem)
{
    // The lot is looked up through the quartering row, because pesarTraseiroQuarteado does not
    // return it.
    const qint64 lote = p.valor(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM ORVEX_PCP.QUARTEIO WHERE ID_QUARTEIO = %1")
                                    .arg(quarteio)).toLongLong();
    // %1 is the quartering, %2 the lot and %3 the weighing. The weighing's movement references are
    // cleared before its exit and entry movements are deleted. Then the weighing rows of this id
    // and of the lot are removed, the station's quartering is marked reversed unless its ORIGEM is
    // H, A or P, the automatic pieces are reversed, and the lot is uncancelled.
    p.exec(QStringLiteral(
               "BEGIN;"
               "UPDATE ORVEX_PEC.PESAGEM_DESOSSA SET SQ_CONTA_CORRENTE_ENTRADA = NULL, SQ_CONTA_CORRENTE_SAIDA = NULL"
               " WHERE ID_PESAGEM_DESOSSA = %3;"
               "DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA = %3 AND OPERACAO = 'S';"
               "DELETE FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE ID_PESAGEM_DESOSSA = %3 AND OPERACAO = 'E';"
               "DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = %3;"
               "DELETE FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_LOTE_ENTRADA = %2;"
               "UPDATE ORVEX_PCP.QUARTEIO SET DATA_ESTORNO = sysdate(), USUARIO_ESTORNO = 'OPERADOR1'"
               " WHERE ID_QUARTEIO = %1 AND ORIGEM NOT IN ('H', 'A', 'P');"
               "SELECT pkg_quarteio.estornar_quarteio_automatico(1234567890123, 1);"
               "UPDATE ORVEX_PCP.LOTE_ENTRADA SET CANCELADO = 0, DATA_CANCELAMENTO = NULL, USUARIO_CANCELAMENTO = NULL"
               " WHERE ID_LOTE_ENTRADA = %2;"
               "COMMIT;")
               .arg(quarteio).arg(lote).arg(pesagem));
}

} // namespace

TEST(Quarteio, StockBalancesAfterTheStationsQuarteringAndItsReversal)
{
    PlantaTeste p;
    // This rule has only types 2 and 3, so the weighed hindquarter gets no item of its own.
    p.exec("INSERT INTO ORVEX_PCP.REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, SEQUENCIAL_PRODUTO)"
           " VALUES (9001, 9001);"
           "INSERT INTO ORVEX_PCP.ITEM_REGRA_QUARTEIO_AUTOMATICO (ID_REGRA_QUARTEIO_AUTOMATICO, TIPO_PECA,"
           " SEQUENCIAL_PRODUTO, PERCENTUAL) VALUES (9001, 2, 9002, 30), (9001, 3, 9003, 70)");
    // Counts live automatic-origin lots of the product put in for %1.
    const QString vivos = "ORVEX_PCP.LOTE_ENTRADA WHERE ORIGEM = 'QA' AND CANCELADO = 0 AND SEQUENCIAL_PRODUTO = %1";

    pesarTraseiroQuarteado(p, 9100, 9001);
    estoqueConfereComOsLotes(p, "after the quartering");
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ORIGEM = 'QA' AND SEQUENCIAL_PRODUTO = 9001")), 1);
    // After the quartering, the hindquarter lot is cancelled while one lot each of PA and
    // forequarter is live.
    EXPECT_EQ(p.contar(vivos.arg(9001)), 0) << "the hindquarter weighed is used up";
    EXPECT_EQ(p.contar(vivos.arg(9002)), 1);
    EXPECT_EQ(p.contar(vivos.arg(9003)), 1);

    estornarTraseiroQuarteado(p, 9100, 9001);
    estoqueConfereComOsLotes(p, "after the reversal");
    // After the reversal, no lot and no movement of any of the three products may remain.
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE SEQUENCIAL_PRODUTO IN (9001, 9002, 9003)"), 0)
        << "no piece of the side is left in stock";
    EXPECT_EQ(p.contar("ORVEX_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQUENCIAL_PRODUTO IN (9001, 9002, 9003)"), 0);

    // The carcass label read again: one lot per piece again, not a second one.
    pesarTraseiroQuarteado(p, 9101, 9002);
    // New ids 9101 and 9002 are used because quartering 9100 is only marked reversed and still
    // exists.
    estoqueConfereComOsLotes(p, "after the label was read again");
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ORIGEM = 'QA' AND SEQUENCIAL_PRODUTO = 9001")), 1);
    EXPECT_EQ(p.contar(vivos.arg(9002)), 1);
    EXPECT_EQ(p.contar(vivos.arg(9003)), 1);
}

TEST(Quarteio, ReversalRefusedWhenAPieceWasUsed)
{
    PlantaTeste p;
    quarteioNaEstacao(p);
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 9100, 9001)");
    // Shipping the forequarter's lot counts as using one of the side's pieces.
    p.exec("UPDATE ORVEX_PCP.LOTE_ENTRADA SET EXPEDIDO = 1 WHERE SEQUENCIAL_PRODUTO = 9003");
    EXPECT_TRUE(p.erro("SELECT pkg_quarteio.estornar_quarteio_automatico(1234567890123, 1)")
                    .contains(QStringLiteral("já foi movimentada")));
    // The refusal leaves the whole side as it was: both automatic rows stay live and both lots
    // stay.
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123 AND DATA_ESTORNO IS NULL"), 2);
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE SEQUENCIAL_PRODUTO IN (9002, 9003)"), 2);
}

TEST(Quarteio, QuarteringWithoutCarcassOrRuleNeedsNothingAndUnknownIsRefused)
{
    PlantaTeste p;
    quarteioNaEstacao(p);
    // Registration 0 and side 0 make nothing and raise no error.
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(0, 0, 9100, 9001)");
    // Product 9004 has no quartering rule, so nothing is made.
    p.exec("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 9100, 9004)");
    EXPECT_EQ(p.contar("ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'A' AND ID_REGISTRO_ABATE = 1234567890123"), 0);
    EXPECT_TRUE(p.erro("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 1, 987654, 9001)")
                    .contains(QStringLiteral("não encontrado")));
    // Quartering 9100 is on side 1, so a call for side 2 is refused.
    EXPECT_TRUE(p.erro("SELECT pkg_quarteio.gerar_quarteio_automatico(1234567890123, 2, 9100, 9001)")
                    .contains(QStringLiteral("não pertence")));
}

TEST(Pallet, DismantlingReleasesItsBoxes)
{
    PlantaTeste p;
    // Pallet 9001 has DESMONTAR_AUTOMATICO 1 and pallet 9002 has 0. Each gets boxes below.
    p.exec("INSERT INTO ORVEX_PCP.PALLET (ID_PALLET, DESMONTAR_AUTOMATICO) VALUES (9001, 1), (9002, 0)");
    const qint64 a = p.lote("00009201", PlantaTeste::kPa, 10, "ID_PALLET=9001");
    p.lote("00009202", PlantaTeste::kPa, 10, "ID_PALLET=9001");
    p.lote("00009203", PlantaTeste::kPa, 10, "ID_PALLET=9002");

    // Boxes leave pallet 9001 but stay uncancelled, and the pallet records who dismantled it and
    // when. Pallet 9002 and its box are untouched.
    p.exec("BEGIN; SELECT pkg_pallet.desmontar_pallet(9001, 1); COMMIT;");
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE ID_PALLET = 9001"), 0);
    EXPECT_EQ(p.contar("ORVEX_PCP.LOTE_ENTRADA WHERE ID_PALLET = 9002"), 1);
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1 AND CANCELADO = 0").arg(a)), 1);
    EXPECT_EQ(p.contar("ORVEX_PCP.PALLET WHERE ID_PALLET = 9001 AND DATA_DESMONTAGEM IS NOT NULL"
                       " AND USUARIO_DESMONTAGEM IS NOT NULL"), 1);
    EXPECT_EQ(p.contar("ORVEX_PCP.PALLET WHERE ID_PALLET = 9002 AND DATA_DESMONTAGEM IS NULL"), 1);
    EXPECT_TRUE(p.erro("SELECT pkg_pallet.desmontar_pallet(987654, 1)").contains(QStringLiteral("não encontrado")));
}

TEST(Pallet, AlreadyDismantledPalletStaysAsItIs)
{
    PlantaTeste p;
    // The pallet was already dismantled three days ago by SUPERVISOR.
    p.exec("INSERT INTO ORVEX_PCP.PALLET (ID_PALLET, DATA_DESMONTAGEM, USUARIO_DESMONTAGEM)"
           " VALUES (9001, trunc(sysdate()) - 3, 'SUPERVISOR')");
    const qint64 caixa = p.lote("00009211", PlantaTeste::kPa, 10, "ID_PALLET=9001");
    // A repeated call raises no error and changes nothing: the date and user are kept, and the box
    // keeps its pallet.
    EXPECT_TRUE(p.erro("SELECT pkg_pallet.desmontar_pallet(9001, 1)").isEmpty());
    EXPECT_EQ(p.contar("ORVEX_PCP.PALLET WHERE ID_PALLET = 9001 AND DATA_DESMONTAGEM = trunc(sysdate()) - 3"
                       " AND USUARIO_DESMONTAGEM = 'SUPERVISOR'"), 1);
    EXPECT_EQ(p.contar(QStringLiteral("ORVEX_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1 AND ID_PALLET = 9001")
                           .arg(caixa)), 1);
}

TEST(ParametroBalancaItem, SerialPortStoredForTheNextLoad)
{
    PlantaTeste p;
    p.exec("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO)"
           " VALUES (9001, 1, 'ESTACAO-T');"
           "INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, PORTA)"
           " VALUES (9001, 9001, 'COM1'), (9002, 9001, 'COM2')");
    // In this data, 9001 is both the scale parameter's id and its first item's id, and only item
    // 9001 changes. ' COM5 ' is stored trimmed, an empty port leaves COM5 in place, and 0 changes
    // nothing.
    const struct { const char *chamada; const char *porta9001; } casos[] = {
        {"9001, 'COM4'", "COM4"},
        {"9001, ' COM5 '", "COM5"},
        {"9001, ''", "COM5"},   // empty port: nothing changes
        {"0, 'COM7'", "COM5"},  // workstation without items
    };
    for (const auto &c : casos) {
        p.exec(QStringLiteral("SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca(%1)")
                   .arg(QLatin1String(c.chamada)));
        EXPECT_EQ(p.valor("SELECT PORTA FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM WHERE ID_PARAMETRO_BALANCA_ITEM = 9001")
                      .toString(), QLatin1String(c.porta9001)) << c.chamada;
    }
    // Item 9002 keeps COM2 through every call.
    EXPECT_EQ(p.valor("SELECT PORTA FROM ORVEX_PCP.PARAMETRO_BALANCA_ITEM WHERE ID_PARAMETRO_BALANCA_ITEM = 9002")
                  .toString(), QStringLiteral("COM2"));
    EXPECT_TRUE(p.erro("SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca(987654, 'COM1')")
                    .contains(QStringLiteral("não encontrada")));
}
