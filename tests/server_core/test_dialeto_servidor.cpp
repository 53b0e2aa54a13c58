#include "session/DialectBridge.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

using namespace orvex::test;

namespace {

// An operator's session on a database of its own, where statements are sent
// as the module writes them (through the dialect bridge).
class DialetoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        op = db.connectAs("dialeto_op1", "OPERADOR1", StandIn::password("OPERADOR1"));
        ASSERT_TRUE(op.isOpen()) << op.lastError().text().toStdString();
    }

    // First row of a statement of the module; binds by name.
    QSqlQuery linha(const QString &sql, const QVariantMap &binds = {})
    {
        QSqlQuery q(op);
        q.prepare(orvex::DialectBridge::rewriteStatement(sql));
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next()) << sql.toStdString();
        return q;
    }

    void exec(const QString &sql)
    {
        QSqlQuery q(op);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    }

    TestDatabase db;
    QSqlDatabase op;
};

} // namespace

TEST_F(DialetoServidor, ConcatenationKeepsTheTextOfANullOperand)
{
    db.exec("INSERT INTO ORVEX_PCP.TABELA_PCP (ID_TABELA_PCP, ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DATA_PROGRAMACAO,"
            " DESCRICAO) VALUES (9001, 1, 1, trunc(sysdate()), NULL), (9002, 1, 1, trunc(sysdate()), 'TURNO')");
    const struct { int tabela; const char *quebra; } casos[] = {
        {9001, "9001 - "},        // the programme without description keeps its number
        {9002, "9002 - TURNO"},
    };
    for (const auto &c : casos) {
        QSqlQuery q = linha("SELECT T.ID_TABELA_PCP || ' - ' || T.DESCRICAO DESC_QUEBRA"
                            "  FROM ORVEX_PCP.TABELA_PCP T WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP",
                            {{"ID_TABELA_PCP", c.tabela}});
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(c.quebra)) << c.tabela;
    }

    // Every kind of operand; nothing at all gives null, as on the plant's server.
    QSqlQuery q = linha("SELECT NULL || 'x', 'x' || NULL || 'y', '' || NULL,"
                        " 1.5 || NULL, NULL || TO_DATE('15/03/2024', 'DD/MM/YYYY'),"
                        " CAST(NULL AS VARCHAR(10)) || CAST(NULL AS NUMERIC) FROM DUAL");
    EXPECT_EQ(q.value(0).toString(), "x");
    EXPECT_EQ(q.value(1).toString(), "xy");
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(q.value(3).toString(), "1.5");
    EXPECT_FALSE(q.value(4).isNull());
    EXPECT_TRUE(q.value(5).isNull());

    // In a condition, a null description reads as empty text.
    EXPECT_EQ(linha("SELECT COUNT(*) FROM ORVEX_PCP.TABELA_PCP T WHERE T.DESCRICAO || 'X' = 'X'").value(0).toInt(), 1);
}

TEST_F(DialetoServidor, ProductionDayStartsAtItsTimeOfDay)
{
    // The station's parameters: the day's start and the time of the opening,
    // compared as "HH24:MI" texts; a station opened before the start dates
    // its weighings on the previous day.
    db.exec("UPDATE ORVEX_PCP.PARAMETROS SET HORA_INICIO_DIA = TIME '06:00' WHERE CODIGO_EMPRESA = 1");
    const QString parametros =
        "SELECT TO_CHAR(P.HORA_INICIO_DIA, 'HH24:MI') HORA_INICIO_DIA,"
        "       TO_CHAR(SYSDATE, 'HH24:MI') HORA_TRANSACAO"
        "  FROM ORVEX_PCP.PARAMETROS P WHERE P.CODIGO_EMPRESA = :codigo_empresa";
    const struct { const char *relogio; const char *transacao; bool diaAnterior; } casos[] = {
        {"05:30:00", "05:30", true},
        {"05:59:30", "05:59", true},
        {"06:00:00", "06:00", false},
        {"06:00:30", "06:00", false},
        {"23:59:00", "23:59", false},
        {"00:00:00", "00:00", true},
    };
    for (const auto &c : casos) {
        exec(QStringLiteral("SELECT set_config('orvex.clock_offset',"
                            " (date_trunc('day', clock_timestamp()) + time '%1' - clock_timestamp())::text, false)")
                 .arg(QLatin1String(c.relogio)));
        QSqlQuery q = linha(parametros, {{"codigo_empresa", 1}});
        const QString inicio = q.value(0).toString();
        const QString transacao = q.value(1).toString();
        EXPECT_EQ(inicio, "06:00");
        EXPECT_EQ(transacao, QLatin1String(c.transacao)) << c.relogio;
        EXPECT_EQ(!inicio.isEmpty() && transacao < inicio, c.diaAnterior) << c.relogio;
    }

    // Without a start the day begins at midnight: nothing to compare.
    db.exec("UPDATE ORVEX_PCP.PARAMETROS SET HORA_INICIO_DIA = NULL WHERE CODIGO_EMPRESA = 1");
    EXPECT_TRUE(linha(parametros, {{"codigo_empresa", 1}}).value(0).toString().isEmpty());
}
