// The order list statement on the stand-in's demo plant, without a screen.
#include "BrowserFixture.h"

#include "browser/PesagemDesossaStatements.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

namespace {

// Builds a filter for the given production line on the current date at workstation ESTACAO-DEMO;
// every other field keeps the default of FiltroOrdensDesossa, and each test then overrides only
// the field it checks.
FiltroOrdensDesossa hoje(double linha)
{
    FiltroOrdensDesossa f;
    f.idLinhaProducao = linha;
    f.dataDesossa = QDate::currentDate();
    f.terminal = QStringLiteral("ESTACAO-DEMO");
    return f;
}

// Order id -> a column of its row.
QMap<int, QVariant> lista(const FiltroOrdensDesossa &filtro, const QString &coluna = QStringLiteral("ID_ORDEM_PRODUCAO"))
{
    // Runs the order statement with the filter bound and keys each row by ID_ORDEM_PRODUCAO. A
    // QMap keeps only the last row for a repeated id and sorts by id, so the tests use this helper
    // for column values and ordens for row order.
    TQuery q;
    q.SQL = PesagemDesossaSQL::ordens();
    PesagemDesossaSQL::bindOrdens(q, filtro);
    q.Open();
    QMap<int, QVariant> result;
    for (q.First(); !q.Eof(); q.Next())
        result.insert(q.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger(), q.FieldByName(coluna).Value());
    return result;
}

// Returns the ids in the statement's own row order with any repeats kept, so comparing against a
// QList checks both which orders are listed and how they are sorted.
QList<int> ordens(const FiltroOrdensDesossa &filtro)
{
    TQuery q;
    q.SQL = PesagemDesossaSQL::ordens();
    PesagemDesossaSQL::bindOrdens(q, filtro);
    q.Open();
    QList<int> result;
    for (q.First(); !q.Eof(); q.Next())
        result << q.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger();
    return result;
}

TEST(OrderList, LineTypeDecidesWhetherOperationCIsListed)
{
    BrowserFixture s;
    // Line 2 is of type T: only return programmes (R); 202 is a loading (C).
    EXPECT_EQ(ordens(hoje(2)), QList<int>({2001}));
    // Line 4 is of type M: its loading programme 401 is listed.
    EXPECT_EQ(ordens(hoje(4)), QList<int>({4001, 4002}));
    // The same loading programme on a line of another type than T is listed.
    s.db.exec(QStringLiteral("update orvex_pcp.linha_producao set tipo_processo = 'M' where id_linha_producao = 2"));
    EXPECT_EQ(ordens(hoje(2)), QList<int>({2001, 2002}));
}

TEST(OrderList, TerminalControlHidesOrdersOfOtherWorkstations)
{
    BrowserFixture s;
    FiltroOrdensDesossa f = hoje(1);
    // With terminal control on and terminal ESTACAO-DEMO, order 1003 is withheld while 1001 is
    // still listed.
    f.controlaProducaoTerminal = 1;
    EXPECT_FALSE(ordens(f).contains(1003));   // assigned to ESTACAO-02 only
    EXPECT_TRUE(ordens(f).contains(1001));
    f.terminal = QStringLiteral("ESTACAO-02");
    EXPECT_EQ(ordens(f), QList<int>({1001, 1003}));   // the two assigned to it
    f.controlaProducaoTerminal = 0;
    // With control off, the terminal no longer narrows the list and 1003 comes back even for
    // ESTACAO-02.
    EXPECT_TRUE(ordens(f).contains(1003));
}

TEST(OrderList, WeighingsOnlyAtAnotherLocationHideTheOrder)
{
    BrowserFixture s;
    // Every weighing of order 1002 goes to location 2, and so does weighing 1, which belongs to
    // order 1001.
    s.db.exec(QStringLiteral("update orvex_pec.pesagem_desossa set id_local_producao = 2 where id_ordem_producao = 1002"));
    s.db.exec(QStringLiteral("update orvex_pec.pesagem_desossa set id_local_producao = 2 where id_pesagem_desossa = 1"));
    FiltroOrdensDesossa f = hoje(1);
    f.idLocalProducao = 1;
    const auto pesadas = lista(f, QStringLiteral("PESADAS"));
    EXPECT_FALSE(pesadas.contains(1002));               // every weighing elsewhere
    // Only weighing 1 is left out: 123.15 kg in all (checked at the end of this test) minus 61.65
    // leaves 61.50 kg for the weighing now at location 2.
    EXPECT_DOUBLE_EQ(pesadas.value(1001).toDouble(), 61.65);  // the other one left out
    EXPECT_DOUBLE_EQ(pesadas.value(1005).toDouble(), 0);      // no weighing at all: listed
    f.idLocalProducao = 2;
    // At location 2 order 1002 is listed again, and its two weighings count as 2 because its unit
    // is UN.
    EXPECT_DOUBLE_EQ(lista(f, QStringLiteral("PESADAS")).value(1002).toDouble(), 2);
    // A company without locations counts every weighing.
    f.idLocalProducao = 0;
    EXPECT_DOUBLE_EQ(lista(f, QStringLiteral("PESADAS")).value(1001).toDouble(), 123.15);
}

TEST(OrderList, PesadasIsTheMassInKilogramsAndTheCountOtherwise)
{
    BrowserFixture s;
    // PESADAS sums the weighed mass for a KG product and counts the weighings for any other unit;
    // a product with no unit is counted the same way as UN.
    const auto pesadas = lista(hoje(1), QStringLiteral("PESADAS"));
    EXPECT_DOUBLE_EQ(pesadas.value(1001).toDouble(), 123.15);  // KG
    EXPECT_DOUBLE_EQ(pesadas.value(1002).toDouble(), 2);       // UN: two boxes
    EXPECT_DOUBLE_EQ(pesadas.value(1004).toDouble(), 5);       // no unit reads as UN
}

TEST(OrderList, SituationsAndTheSituationFilter)
{
    BrowserFixture s;
    FiltroOrdensDesossa f = hoje(3);
    // SITUACAO_OP is the order's own situation; SITUACAO_TABELA_PCP is the programme's, and the
    // two can differ: 3005 is Desativada while its programme still reads Programada.
    const auto op = lista(f, QStringLiteral("SITUACAO_OP"));
    EXPECT_EQ(op.value(3001).toString(), QStringLiteral("Ativa"));
    EXPECT_EQ(op.value(3004).toString(), QStringLiteral("Programada"));
    EXPECT_EQ(op.value(3005).toString(), QStringLiteral("Desativada"));
    const auto tabela = lista(f, QStringLiteral("SITUACAO_TABELA_PCP"));
    EXPECT_EQ(tabela.value(3001).toString(), QStringLiteral("Iniciada"));
    EXPECT_EQ(tabela.value(3004).toString(), QStringLiteral("Programada"));
    EXPECT_EQ(tabela.value(3005).toString(), QStringLiteral("Programada"));   // its hours ended
    EXPECT_EQ(lista(hoje(1), QStringLiteral("SITUACAO_TABELA_PCP")).value(1007).toString(), QStringLiteral("Concluída"));

    f.filtraSituacao = true;
    f.programada = false;
    EXPECT_EQ(ordens(f), QList<int>({3001, 3002, 3003, 3005}));
    f.ativa = false;
    // Clearing ativa too drops 3001 to 3003, so those three are Ativa and only the Desativada
    // order 3005 is left.
    EXPECT_EQ(ordens(f), QList<int>({3005}));
    f.desativada = false;
    EXPECT_TRUE(ordens(f).isEmpty());
}

TEST(OrderList, ProcessFilterAndOrder)
{
    BrowserFixture s;
    FiltroOrdensDesossa f = hoje(3);
    // Process 1 keeps only 3001 and 3004; setting idProcesso back to 0 removes the process
    // condition.
    f.idProcesso = 1;
    EXPECT_EQ(ordens(f), QList<int>({3001, 3004}));
    f.idProcesso = 0;
    // Priority of the programme, then the programme, then the product code.
    EXPECT_EQ(ordens(hoje(1)), QList<int>({1001, 1003, 1002, 1004, 1005, 1006, 1007, 1009}));
}

TEST(OrderList, ColumnsTheStationReads)
{
    BrowserFixture s;
    // With production per location on, DESCRICAO_LOCAL names the location; the last check of this
    // test shows the text it falls back to when the setting is off.
    s.db.exec(QStringLiteral("update orvex_pcp.parametros set producao_por_local = 1"));
    FiltroOrdensDesossa f = hoje(1);
    f.idLocalProducao = 1;
    TQuery q;
    q.SQL = PesagemDesossaSQL::ordens();
    PesagemDesossaSQL::bindOrdens(q, f);
    q.Open();
    // Locate moves the open query to order 1001's row, and every FieldByName read below comes from
    // that row.
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 1001));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_QUEBRA")).AsString(), QStringLiteral("101 - DESOSSA TRASEIRO - TURNO 1"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_LOCAL")).AsString(), QStringLiteral("1 - SALA DE DESOSSA"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_PROCEDENCIA")).AsString(), QStringLiteral("ABATE PROPRIO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("OP_EXPORTACAO")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger(), 1001);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_FAMILIA")).AsString(), QStringLiteral("TRASEIRO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("OPERACAO")).AsString(), QStringLiteral("D"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("P"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_LOTE")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_HISTORICO")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_LOCAL_PRODUCAO")).AsInteger(), 1);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("LOTE_ABATE")).IsNull());
    // These columns are only checked for presence. FindField gives nullptr for a missing column,
    // and the column name streamed with the check shows which one failed.
    for (const char *campo : {"ID_TABELA_PCP", "CODIGO_EMPRESA", "DATA", "DATA_ABATE", "ID_FAMILIA", "SITUACAO",
                              "DESCRICAO_LOTE", "ID_PARAMETRO_LOTE", "FORMA_MOVIMENTACAO", "LOTE_ABATE_ETIQUETA",
                              "PRIORIDADE", "D_SITUACAO_TABELA_PCP", "PLACA", "OBSERVACAO_ORDEM_PRODUCAO"})
        EXPECT_NE(q.FindField(QString::fromLatin1(campo)), nullptr) << campo;
    // Without production locations the origin names the row.
    s.db.exec(QStringLiteral("update orvex_pcp.parametros set producao_por_local = 0"));
    // lista opens a new query, so the parameter just changed is already in effect: DESCRICAO_LOCAL
    // now holds the origin's description.
    EXPECT_EQ(lista(f, QStringLiteral("DESCRICAO_LOCAL")).value(1001).toString(), QStringLiteral("ABATE PROPRIO"));
}

} // namespace
