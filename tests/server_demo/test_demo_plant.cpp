// The demo plant loaded with the schema: the rows the screens need are there
// and answer the statements the screens run.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <map>
#include <vector>

using namespace orvex::test;

namespace {

// Passed as the terminal when listing orders and as the station of the scale settings; the demo
// data ties some orders and one scale parameter row to this name.
const QString kEstacao = QStringLiteral("ESTACAO-DEMO");

// Runs a statement with named parameters on the admin connection; fails the
// test when it does not run.
QSqlQuery run(TestDatabase &db, const QString &sql, const std::map<QString, QVariant> &params = {})
{
    // Runs on the admin connection, so the checks read the demo data as loaded and not through a
    // user session. Forward only, because callers read each row once in order. A failing prepare
    // or exec is recorded but the query is still returned, and its next() then gives no row.
    QSqlQuery q(db.admin());
    q.setForwardOnly(true);
    EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const auto &[name, value] : params)
        q.bindValue(QLatin1Char(':') + name, value);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
    return q;
}

// (Routines are named by package schema: the three-part names of the module
// are rewritten by its dialect bridge, which these raw statements bypass.)
// The order list of one line and date as the entry list builds it, reduced to
// what the checks below need: one row per order with its unit, realised
// quantity and the programme situations.
const char *kOrderList = R"(
SELECT O.ID_ORDEM_PRODUCAO, T.ID_TABELA_PCP, T.OPERACAO, NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN') UNIDADE,
       CASE WHEN NVL(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN SUM(NVL(PD.PESO, 0)) ELSE COUNT(PD.ID_PESAGEM_DESOSSA) END PESADAS,
       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(T.ID_TABELA_PCP), 1, 30) D_SITUACAO,
       SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(T.ID_TABELA_PCP), 1, 1) HISTORICO
  FROM ORVEX_PCP.ORDEM_PRODUCAO O
  JOIN ORVEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP
  JOIN ORVEX_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
  JOIN ORVEX_PCP.PROCEDENCIA PR ON PR.ID_PROCEDENCIA = O.ID_PROCEDENCIA
  LEFT JOIN ORVEX_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN ORVEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
 WHERE T.ID_LINHA_PRODUCAO = :LINHA
   AND T.DATA_PROGRAMACAO = TRUNC(SYSDATE())
   AND (L.TIPO_PROCESSO <> 'T' OR T.OPERACAO = 'R')
   AND NVL(PKG_LINHA_PRODUCAO.VISUALIZAOPTURNO(T.ID_TABELA_PCP, L.ID_LINHA_PRODUCAO, 'M'), 1) = 1
   AND (NVL(P.CONTROLA_PRODUCAO_TERMINAL, 0) = 0 OR EXISTS (
        SELECT 1 FROM ORVEX_PCP.ORDEM_PRODUCAO_TERMINAL OT
          JOIN ORVEX_PCP.PARAMETRO_BALANCA B ON B.ID_PARAMETRO_BALANCA = OT.ID_PARAMETRO_BALANCA
         WHERE OT.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO AND B.ESTACAO = :TERMINAL))
 GROUP BY O.ID_ORDEM_PRODUCAO, T.ID_TABELA_PCP, T.OPERACAO, O.CODIGO_UNIDADE_MEDIDA
 ORDER BY O.ID_ORDEM_PRODUCAO)";

// One row of the order list; orderList keys it by order id.
struct Order {
    // ID_TABELA_PCP of the order's programme.
    int programme;
    QString unit;
    // Kilograms weighed for KG orders and the number of weighings for others; 0 when the order has
    // no weighing, since the weighings join is a left join.
    double realised;
    // First 30 characters of the programme's situation text.
    QString situation;
    // One-character history code, such as A or D.
    QString history;
};

// Lists one line's orders with the demo workstation as terminal and keeps columns by position: 0
// order id, 1 programme, 3 unit, 4 realised, 5 situation, 6 history; column 2, the operation, is
// dropped. Only today's programmes appear. A T line shows only return programmes. When the
// company's parameter controls production per terminal, orders not assigned to the demo
// workstation are left out.
std::map<int, Order> orderList(TestDatabase &db, int line)
{
    std::map<int, Order> orders;
    QSqlQuery q = run(db, QString::fromLatin1(kOrderList), {{"LINHA", line}, {"TERMINAL", kEstacao}});
    while (q.next())
        orders[q.value(0).toInt()] = {q.value(1).toInt(), q.value(3).toString(), q.value(4).toDouble(),
                                      q.value(5).toString(), q.value(6).toString()};
    return orders;
}

} // namespace

TEST(DemoPlant, StartedProgrammeOfTodayHasKgAndUnOrdersOnTheDeboningLine)
{
    TestDatabase db;
    EXPECT_EQ(db.value("SELECT TIPO_PROCESSO FROM ORVEX_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = 1").toString(), "D");

    const auto orders = orderList(db, 1);
    // Both orders must be listed before their fields are read, because at() throws on a missing
    // key.
    ASSERT_TRUE(orders.count(1001) && orders.count(1002));
    EXPECT_EQ(orders.at(1001).programme, 101);
    EXPECT_EQ(orders.at(1001).situation, QString::fromUtf8("Iniciada"));
    EXPECT_EQ(orders.at(1001).history, "A");
    EXPECT_EQ(orders.at(1001).unit, "KG");
    // Order 1001 is in KG, so realised sums its two weighings: 61.5 + 61.65 = 123.15.
    EXPECT_NEAR(orders.at(1001).realised, 61.5 + 61.65, 1e-9); // weighed mass
    EXPECT_EQ(orders.at(1002).unit, "UN");
    // Order 1002 is in UN, so realised counts weighings instead of adding weights.
    EXPECT_EQ(orders.at(1002).realised, 2); // number of weighings
    // Assigned to another workstation only: not listed here.
    EXPECT_FALSE(orders.count(1003));
    // The forequarter order of the started programme 105: its product is
    // quartered automatically (slaughter stock is generated, "X").
    ASSERT_TRUE(orders.count(1009));
    EXPECT_EQ(orders.at(1009).programme, 105);
    EXPECT_EQ(orders.at(1009).situation, QString::fromUtf8("Iniciada"));
    EXPECT_EQ(orders.at(1009).history, "A");
    // Joins three values with spaces: the configuration's GERAR_ESTOQUE_ABATE, the product code,
    // and what the automatic quartering rule returns for that product, giving X 1002 1.
    EXPECT_EQ(db.value("SELECT C.GERAR_ESTOQUE_ABATE || ' ' || P.CODIGO_PRODUTO || ' '"
                       " || PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO(P.CODIGO_PRODUTO)"
                       " FROM ORVEX_PCP.ORDEM_PRODUCAO O JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO"
                       " CROSS JOIN ORVEX.CONFIG_ORVEX C WHERE O.ID_ORDEM_PRODUCAO = 1009").toString(),
              "X 1002 1");
}

TEST(DemoPlant, ProgrammesAnswerTheSituationRoutines)
{
    TestDatabase db;
    struct Case { int programme; const char *situation; const char *history; };
    // Situation and history are separate answers: programme 303 reads Iniciada with history D.
    const std::vector<Case> cases = {
        {101, "Iniciada", "A"},   // started
        {105, "Iniciada", "A"},   // started forequarter programme
        {201, "Iniciada", "A"},   // active tendal programme
        {102, "Programada", ""},  // no history yet
        {302, "Programada", ""},
        {103, "Concluída", "D"},  // closed today
        {104, "Concluída", "D"},  // closed yesterday
        {303, "Iniciada", "D"},   // entry finished: shown as deactivated
    };
    for (const Case &c : cases) {
        // A NULL history reads as the empty string through NVL, which the cases expect for
        // programmes with no history.
        QSqlQuery q = run(db, "SELECT PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID), "
                              "NVL(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID), '') FROM DUAL",
                          {{"ID", c.programme}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(c.situation)) << c.programme;
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf8(c.history)) << c.programme;
    }
}

TEST(DemoPlant, EachLineTypeListsItsOrdersForTheDemoWorkstation)
{
    TestDatabase db;
    struct Case { int line; const char *type; std::vector<int> listed; std::vector<int> hidden; };
    const std::vector<Case> cases = {
        {1, "D", {1001, 1002, 1004, 1005, 1006, 1007, 1009}, {1003, 1008}},
        {2, "T", {2001}, {2002}},          // only return (R) programmes on a T line
        {3, "I", {3001, 3002, 3003, 3004, 3005}, {}},
        {4, "M", {4001, 4002}, {}},        // loading (C) programme listed on an M line
    };
    for (const Case &c : cases) {
        EXPECT_EQ(db.value(QString("SELECT TIPO_PROCESSO FROM ORVEX_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = %1")
                               .arg(c.line)).toString(), c.type);
        // The list uses the demo workstation as terminal, so an order can be hidden by the line
        // type rule or by its terminal assignment.
        const auto orders = orderList(db, c.line);
        for (int id : c.listed)
            EXPECT_TRUE(orders.count(id)) << "line " << c.line << " order " << id;
        for (int id : c.hidden)
            EXPECT_FALSE(orders.count(id)) << "line " << c.line << " order " << id;
    }
    // The line with production steps has its processes in order.
    QSqlQuery q = run(db, "SELECT ID_PROCESSO FROM ORVEX_PCP.LINHA_PRODUCAO_PROCESSO WHERE ID_LINHA_PRODUCAO = 3 ORDER BY SEQUENCIA");
    std::vector<int> processes;
    while (q.next())
        processes.push_back(q.value(0).toInt());
    EXPECT_EQ(processes, (std::vector<int>{1, 2, 3}));
}

TEST(DemoPlant, DemoWorkstationHasItsScaleItemsAndReader)
{
    TestDatabase db;
    // The settings statement of the workstation, one row per scale item.
    QSqlQuery q = run(db, R"(
        SELECT PBI.ID_PARAMETRO_BALANCA_ITEM, NVL(PBI.PADRAO, 1) PADRAO, UPPER(NVL(B.NOME_MODELO_BALANCA, P.BALANCA)) BALANCA,
               UPPER(NVL(B.ROTINA, 'G')) ROTINA, PBI.COMUNICACAO, UPPER(NVL(PBI.PORTA, P.PORTA)) PORTA, PBI.IP, PBI.IP_PORTA,
               UPPER(P.PORTA_LEITOR) PORTA_LEITOR, P.TIPO_LEITOR, P.NOME_ALIAS
          FROM ORVEX_PCP.PARAMETRO_BALANCA P
          LEFT JOIN ORVEX_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
          LEFT JOIN ORVEX_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA
         WHERE P.ESTACAO = :ESTACAO AND P.CODIGO_EMPRESA = 1
         ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM)", {{"ESTACAO", kEstacao}});
    // The left joins give one row per scale item of the station's parameter, ordered by item id;
    // exactly two are expected.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("PADRAO").toInt(), 1);
    EXPECT_EQ(q.value("BALANCA").toString(), "TOLEDO");
    // ROTINA falls back to G when the scale model names none, so any other value means the first
    // item's model has its own routine.
    EXPECT_NE(q.value("ROTINA").toString(), "G"); // fixed reading
    EXPECT_EQ(q.value("COMUNICACAO").toString(), "S");
    // The item's own port is used when it has one, else the station parameter's port.
    EXPECT_EQ(q.value("PORTA").toString(), "COM1");
    EXPECT_EQ(q.value("PORTA_LEITOR").toString(), "COM2");
    EXPECT_EQ(q.value("TIPO_LEITOR").toString(), "S");
    EXPECT_FALSE(q.value("NOME_ALIAS").toString().isEmpty());
    // The second item is not the default and talks over a network address and port instead of a
    // serial port.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("PADRAO").toInt(), 0);
    EXPECT_EQ(q.value("ROTINA").toString(), "G"); // generic reading
    EXPECT_EQ(q.value("COMUNICACAO").toString(), "I");
    EXPECT_EQ(q.value("IP").toString(), "127.0.0.1");
    EXPECT_EQ(q.value("IP_PORTA").toInt(), 4001);
    EXPECT_FALSE(q.next());
}

TEST(DemoPlant, BoxNumberCutFromTheDemoBarcodeFindsItsLot)
{
    TestDatabase db;
    // The barcode printed by the box label layout (ZPL kind) for lot 101.
    const QString layoutSql = db.value("SELECT SQL FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1").toString();
    QSqlQuery label = run(db, layoutSql, {{"ID_LOTE_ENTRADA", 101}});
    ASSERT_TRUE(label.next());
    const QString barcode = label.value("CODIGO_BARRAS").toString();
    // The 29-character length is what selects the barcode parameter in the loop below.
    EXPECT_EQ(barcode.size(), 29);
    EXPECT_TRUE(db.value("SELECT LAYOUT_ETIQUETA FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1")
                    .toString().contains("<<CODIGO_BARRAS>>"));

    struct Case { QString code; QString box; int lot; };
    const std::vector<Case> cases = {
        {barcode, "00000101", 101},                       // full box label
        {"00000102", "00000102", 102},                    // bare box number
        {"00000107", "00000107", 0},                      // cancelled: not in stock
        {"00000108", "00000108", 0},                      // shipped
        {"R100000000000211", "R100000000000211", 10211},  // quartered piece ("R" label, layout of 16)
        {"R100000000000111", "R100000000000111", 0},      // consumed by today's weighing
    };
    for (const Case &c : cases) {
        // The barcode parameter is found by the code's length, stored in CAMPO_CHAVE; its
        // NUMERO_CAIXA item gives a 1-based position and a digit count.
        QSqlQuery item = run(db, "SELECT I.POSICAO, I.QTD_DIGITOS FROM ORVEX_PCP.PARAMETRO_CODIGO_BARRAS P "
                                 "JOIN ORVEX_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I "
                                 "  ON I.ID_PARAMETRO_CODIGO_BARRAS = P.ID_PARAMETRO_CODIGO_BARRAS "
                                 "WHERE P.CAMPO_CHAVE = :LEN AND I.COLUNA_RELACIONADA = 'NUMERO_CAIXA'",
                             {{"LEN", int(c.code.size())}});
        ASSERT_TRUE(item.next()) << c.code.toStdString();
        // mid takes a 0-based start, hence the minus one. For the 8-character codes the expected
        // box is the whole code, so their item must start at 1 with 8 digits.
        const QString box = c.code.mid(item.value(0).toInt() - 1, item.value(1).toInt());
        EXPECT_EQ(box, c.box);
        // A box counts as in stock at company 1 when its lot is not cancelled, not shipped and not
        // tied to a sales item lot. When several lots share the box number the newest wins, and no
        // row gives 0.
        QSqlQuery lot = run(db, "SELECT L.ID_LOTE_ENTRADA FROM ORVEX_PCP.LOTE_ENTRADA L "
                                "JOIN ORVEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO "
                                "WHERE L.NUMERO_CAIXA = :CAIXA AND A.CODIGO_EMPRESA = 1 AND NVL(L.CANCELADO, 0) = 0 "
                                "AND NVL(L.EXPEDIDO, 0) = 0 AND L.ID_ITEM_PEDIDO_LOTE IS NULL "
                                "ORDER BY L.ID_LOTE_ENTRADA DESC",
                            {{"CAIXA", box}});
        EXPECT_EQ(lot.next() ? lot.value(0).toInt() : 0, c.lot) << c.code.toStdString();
    }
    // The "R" piece comes from a quartering of its carcass record.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM ORVEX_PCP.QUARTEIO Q JOIN ORVEX_PEC.REGISTRO_ABATE R "
                       "ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE WHERE Q.ID_LOTE_ENTRADA = 10211 "
                       "AND Q.BANDA = 1 AND Q.TIPO_PECA = 1 AND Q.DATA_ESTORNO IS NULL").toInt(), 1);
}

TEST(DemoPlant, HookRackPalletsAndGroupedLotsHaveTheirBoxes)
{
    TestDatabase db;
    struct Case { const char *what; QString sql; int count; double weight; };
    const std::vector<Case> cases = {
        {"hook rack G1", "FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.ID_GANCHEIRA = 1", 3, 181.4},
        {"tendal pallet P1, all of tendal products",
         "FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO "
         "JOIN ORVEX_VEN.LINHA LI ON LI.CODIGO_LINHA = P.CODIGO_LINHA WHERE L.ID_PALLET = 1 AND LI.ORIGEM = 'T'", 3, 180},
        {"ordinary pallet P2", "FROM ORVEX_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = 2", 2, 40.25},
        {"grouped OP000000301 00002002",
         "FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO "
         "WHERE L.ID_TABELA_PCP = 301 AND P.CODIGO_PRODUTO = 2002 AND L.CANCELADO = 0 AND L.EXPEDIDO = 0", 3, 30},
        {"grouped RP000000001 00002004",
         "FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I "
         "ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO JOIN ORVEX_VEN.PRODUTO P "
         "ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO WHERE I.ID_RECEPCAO_PRODUTO = 1 AND P.CODIGO_PRODUTO = 2004", 3, 30},
        {"grouped RP000000003 00002004, export boxes each on the sales item",
         "FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I "
         "ON I.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO JOIN ORVEX_VEN.RECEPCAO_PRODUTO R "
         "ON R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO AND R.TIPO_RECEPCAO = 'X' "
         "JOIN ORVEX_VEN.ITEM_PEDIDO_LOTE IP ON IP.ID_ITEM_RECEPCAO_PRODUTO = I.ID_ITEM_RECEPCAO_PRODUTO "
         "AND IP.ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE AND IP.ID_ITEM_PEDIDO = 1 "
         "JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO "
         "WHERE R.ID_RECEPCAO_PRODUTO = 3 AND P.CODIGO_PRODUTO = 2004 AND L.CANCELADO = 0 AND L.EXPEDIDO = 0", 3, 30},
        {"sales item 1 served by the export boxes",
         "FROM ORVEX_VEN.ITEM_PEDIDO L WHERE L.ID_ITEM_PEDIDO = 1 AND L.PESO_ATENDIDO = 30 "
         "AND L.QUANTIDADE_ATENDIDA = 3", 1, 50},
    };
    for (const Case &c : cases) {
        // Each case holds only the FROM and WHERE part; this prefix counts its rows and adds
        // L.PESO. In the sales item case L is the item itself, so 50 is the item's own weight,
        // while the served 30 kg and 3 units are conditions in the WHERE.
        QSqlQuery q = run(db, "SELECT COUNT(*), SUM(L.PESO) " + c.sql);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.count) << c.what;
        // The 1e-9 tolerance absorbs decimal weights read back as double.
        EXPECT_NEAR(q.value(1).toDouble(), c.weight, 1e-9) << c.what;
    }
    // Rack 1 is still assembled: its dismantling date is NULL.
    EXPECT_TRUE(db.value("SELECT DATA_DESMONTAGEM IS NULL FROM ORVEX_PCP.GANCHEIRA WHERE ID_GANCHEIRA = 1").toBool());
    // Programme 301's boxes lie on two different pallets.
    EXPECT_EQ(db.value("SELECT COUNT(DISTINCT ID_PALLET) FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_TABELA_PCP = 301").toInt(), 2);
}

TEST(DemoPlant, PalletsOfTheDeboningLineAreTendalAndP1SharesPassTheWeightLimits)
{
    TestDatabase db;
    // Every box of P1-P4 is of a product whose sales line has origin T.
    EXPECT_EQ(db.value("SELECT string_agg(L.ID_PALLET || ':' || COUNT_T || '/' || TOTAL, ',' ORDER BY L.ID_PALLET) FROM ("
                       " SELECT L.ID_PALLET, COUNT(*) FILTER (WHERE LI.ORIGEM = 'T') COUNT_T, COUNT(*) TOTAL"
                       " FROM ORVEX_PCP.LOTE_ENTRADA L JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
                       " JOIN ORVEX_VEN.LINHA LI ON LI.CODIGO_LINHA = P.CODIGO_LINHA"
                       " WHERE L.ID_PALLET BETWEEN 1 AND 4 GROUP BY L.ID_PALLET) L").toString(),
              "1:3/3,2:2/2,3:2/2,4:1/1");
    // Shares of P1 weighed at 150 and at 210 kg: each box's share of the
    // weight lies within the limits of its product's mean weight (80 % of
    // it up to the mean + 20 %).
    for (const char *peso : {"150", "180", "210"}) {
        // Each box's share is its weight over the pallet's total, times the tried weight, rounded
        // to 3 places. All 3 boxes must fall between LIMITE_PESO_MINIMO percent of the product's
        // PESO_BRUTO and PESO_BRUTO raised by LIMITE_PESO_MAXIMO percent. At 180, the pallet's own
        // total, each share equals the box's weight; at 150 each share is 150/180 of it.
        EXPECT_EQ(db.value(QString("SELECT COUNT(*) FROM ORVEX_PCP.LOTE_ENTRADA L"
                                   " JOIN ORVEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
                                   " CROSS JOIN ORVEX_PCP.PARAMETROS PA"
                                   " CROSS JOIN (SELECT SUM(PESO) TOTAL FROM ORVEX_PCP.LOTE_ENTRADA WHERE ID_PALLET = 1) T"
                                   " WHERE L.ID_PALLET = 1 AND PA.CODIGO_EMPRESA = 1"
                                   " AND ROUND(L.PESO / T.TOTAL * %1, 3) BETWEEN P.PESO_BRUTO * PA.LIMITE_PESO_MINIMO / 100"
                                   " AND P.PESO_BRUTO * (1 + PA.LIMITE_PESO_MAXIMO / 100)").arg(peso)).toInt(), 3)
            << peso;
    }
}

TEST(DemoPlant, EveryCompanyParameterAndTheDemoUsersAreThere)
{
    TestDatabase db;
    const std::vector<const char *> oneRow = {
        "SELECT COUNT(*) FROM ORVEX_PCP.PARAMETROS WHERE CODIGO_EMPRESA = 1",
        "SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 1",
        "SELECT COUNT(*) FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1",
        "SELECT COUNT(*) FROM ORVEX_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE CODIGO_EMPRESA = 1",
        "SELECT COUNT(*) FROM ORVEX_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = 1 AND ESTACAO = 'ESTACAO-DEMO'",
        "SELECT COUNT(*) FROM ORVEX.CONFIG_ORVEX",
        "SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1 AND LOGOTIPO IS NOT NULL",
    };
    // Each statement must count exactly one row: company 1's parameters in each module, the demo
    // station's scale parameter, the single configuration row, and company 1 with a logo.
    for (const char *sql : oneRow)
        EXPECT_EQ(db.value(sql).toInt(), 1) << sql;

    // Employees, lot parameters and lines name the database roles.
    for (const char *user : {"OPERADOR1", "OPERADOR2", "SUPERVISOR"}) {
        // The user must exist as a role in pg_roles with an employee of the same user name; a role
        // without an employee, or an employee without a role, counts 0.
        EXPECT_EQ(db.value(QString("SELECT COUNT(*) FROM pg_roles R JOIN ORVEX_RH.FUNCIONARIO F "
                                   "ON F.USERNAME = R.ROLNAME WHERE R.ROLNAME = '%1'").arg(user)).toInt(), 1) << user;
        // The user needs at least four lot parameter rows but exactly four active production
        // lines.
        EXPECT_GE(db.value(QString("SELECT COUNT(*) FROM ORVEX_PCP.PARAMETRO_LOTE_USUARIO WHERE USUARIO = '%1'")
                               .arg(user)).toInt(), 4) << user;
        EXPECT_EQ(db.value(QString("SELECT COUNT(*) FROM ORVEX_PCP.USUARIO_LINHA_PRODUCAO U JOIN ORVEX_PCP.LINHA_PRODUCAO L "
                                   "ON L.ID_LINHA_PRODUCAO = U.ID_LINHA_PRODUCAO WHERE L.ATIVA = 1 AND U.USUARIO = '%1'")
                               .arg(user)).toInt(), 4) << user;
    }
    // Stop categories each offer several reasons.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM ORVEX_PCP.CATEGORIA_PARADA C WHERE "
                       "(SELECT COUNT(*) FROM ORVEX_PCP.CATEGORIA_PARADA_MOTIVO M "
                       "  WHERE M.ID_CATEGORIA_PARADA = C.ID_CATEGORIA_PARADA) < 2").toInt(), 0);
}

TEST(DemoPlant, LineLabelLayoutPrintsTheLastWeighingOfTheOrder)
{
    TestDatabase db;
    const QString base = db.value("SELECT SQL FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = "
                                  "(SELECT ID_LAYOUT_ETQ_ENTRADA_DESOSSA FROM ORVEX_PCP.LINHA_PRODUCAO "
                                  " WHERE ID_LINHA_PRODUCAO = 1)").toString();
    ASSERT_FALSE(base.isEmpty());
    // Run for order 1001, it gives exactly one row, the last weighing: box R100000000000121 at
    // 61.65, the second of the two weights the order list adds for that order.
    QSqlQuery q = run(db, base, {{"ID_ORDEM_PRODUCAO", 1001}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("NUMERO_CAIXA").toString(), "R100000000000121");
    EXPECT_NEAR(q.value("PESO").toDouble(), 61.65, 1e-9);
    EXPECT_FALSE(q.next());
    // Its fields open and close a ZPL label and name columns of the statement.
    QSqlQuery f = run(db, "SELECT C.TIPO, C.CONTEUDO FROM ORVEX_VEN.LAYOUT_EXP_REGISTRO R "
                          "JOIN ORVEX_VEN.LAYOUT_EXP_CAMPO C ON C.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO "
                          "WHERE R.ID_LAYOUT_EXP = 2 ORDER BY R.ORDEM, C.ORDEM");
    QStringList constants;
    while (f.next()) {
        // A field of type V names a column and must be found in the label statement's record.
        // Every other field is constant text, kept in order so the first and last constants can be
        // checked.
        if (f.value(0).toString() == "V")
            EXPECT_GE(q.record().indexOf(f.value(1).toString()), 0) << f.value(1).toString().toStdString();
        else
            constants << f.value(1).toString();
    }
    ASSERT_FALSE(constants.isEmpty());
    EXPECT_TRUE(constants.first().startsWith("^XA"));
    EXPECT_EQ(constants.last(), "^XZ");
}

TEST(DemoPlant, TodaysWeighingsAreAsTheStationLeftThem)
{
    TestDatabase db;
    // Each weighing of a carcass piece has its side record; the piece is read.
    QSqlQuery q = run(db, "SELECT P.ID_PESAGEM_DESOSSA, count(C.ID_PESAGEM_DESOSSA_CAPOTE),"
                          "       bool_and(C.ID_REGISTRO_ABATE = P.ID_REGISTRO_ABATE AND C.BANDA = P.BANDA"
                          "                AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND C.PESO = P.PESO),"
                          "       max(CASE P.BANDA WHEN 1 THEN R.A1 ELSE R.B1 END)"
                          "  FROM ORVEX_PEC.PESAGEM_DESOSSA P"
                          "  JOIN ORVEX_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = P.ID_REGISTRO_ABATE"
                          "  LEFT JOIN ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE C ON C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA"
                          " WHERE P.ID_REGISTRO_ABATE = 1000000000001"
                          " GROUP BY P.ID_PESAGEM_DESOSSA ORDER BY P.ID_PESAGEM_DESOSSA");
    // Per weighing of carcass record 1000000000001, column 1 counts its side records. Column 2 is
    // true only when every side record repeats the weighing's carcass, side, product and weight.
    // Column 3 is the carcass's A1 or B1 flag, chosen by the weighing's side.
    int pesagens = 0;
    while (q.next()) {
        ++pesagens;
        // Exactly one side record per weighing; with none, the left join gives count 0 and this
        // fails.
        EXPECT_EQ(q.value(1).toInt(), 1) << "weighing " << q.value(0).toInt();
        EXPECT_TRUE(q.value(2).toBool()) << "weighing " << q.value(0).toInt();
        EXPECT_EQ(q.value(3).toInt(), 1) << "weighing " << q.value(0).toInt();
    }
    EXPECT_EQ(pesagens, 2);
    // Weighings of no carcass have none.
    EXPECT_EQ(db.value("SELECT count(*) FROM ORVEX_PEC.PESAGEM_DESOSSA_CAPOTE C"
                       " JOIN ORVEX_PEC.PESAGEM_DESOSSA P ON P.ID_PESAGEM_DESOSSA = C.ID_PESAGEM_DESOSSA"
                       " WHERE P.ID_REGISTRO_ABATE IS NULL").toInt(), 0);

    // Each weighing of the demo workstation brought its product in; each lot
    // it used up went out once. (ESTACAO-02's weighings of boxes 00000117 and
    // 00000222 were never booked here: those boxes read as already weighed.)
    QSqlQuery m = run(db, "SELECT P.ID_PESAGEM_DESOSSA, L.CANCELADO,"
                          "       (SELECT count(*) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"
                          "         WHERE C.ID_PESAGEM_DESOSSA = P.ID_PESAGEM_DESOSSA AND C.OPERACAO = 'E'),"
                          "       (SELECT count(*) FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C"
                          "         WHERE C.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND C.OPERACAO = 'S'),"
                          "       (SELECT SUM(CASE C.OPERACAO WHEN 'E' THEN C.QUANTIDADE ELSE -C.QUANTIDADE END)"
                          "          FROM ORVEX_VEN.CONTA_CORRENTE_PRODUTO C WHERE C.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)"
                          "  FROM ORVEX_PEC.PESAGEM_DESOSSA P"
                          "  JOIN ORVEX_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = P.ID_LOTE_ENTRADA"
                          " WHERE P.NOME_TERMINAL = 'ESTACAO-DEMO'"
                          " ORDER BY P.ID_PESAGEM_DESOSSA");
    // Per weighing of the demo station: column 1 is its lot's CANCELADO, column 2 the entry
    // movements made by the weighing, column 3 the lot's exit movements, and column 4 the lot's
    // entries minus its exits.
    int consumos = 0;
    while (m.next()) {
        ++consumos;
        const int id = m.value(0).toInt();
        EXPECT_EQ(m.value(1).toInt(), 1) << "lot of weighing " << id;
        EXPECT_EQ(m.value(2).toInt(), 1) << "weighing " << id;
        EXPECT_EQ(m.value(3).toInt(), 1) << "lot of weighing " << id;
        // The lot's movements must net to zero, so with its one exit the lot's entries add up to
        // exactly the quantity that went out.
        EXPECT_DOUBLE_EQ(m.value(4).toDouble(), 0) << "lot of weighing " << id;
    }
    // Order 1001's two pieces, order 1002's two boxes, and the seven weighings
    // of order 1009 the demo reverses (a hook rack, a box weighed twice, the
    // kit 4091 and a quartered forequarter).
    EXPECT_EQ(consumos, 11);
}
