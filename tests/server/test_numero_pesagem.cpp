#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace orvex::test;

// A weighing number belongs to one weighing of its order: a second row with
// the number is refused, the same number on another order is not.
TEST(StandIn, AWeighingNumberIsUsedOncePerOrder)
{
    TestDatabase db;
    QSqlQuery q(db.admin());
    const auto pesar = [&q](int id, int ordem, int numero) {
        return q.exec(QStringLiteral("INSERT INTO ORVEX_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO,"
                                     " NUMERO, PESO, SEQUENCIAL_PRODUTO, FORMA_ENTRADA) VALUES (%1, %2, %3, 20, 3, 'M')")
                          .arg(id).arg(ordem).arg(numero));
    };
    struct Caso { int id; int ordem; int numero; bool aceita; };
    const Caso casos[] = {
        {9001, 1002, 2, false},   // the demo's second weighing of order 1002
        {9002, 1002, 3, true},
        {9003, 1002, 3, false},
        {9004, 1006, 3, true},    // another order
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(pesar(c.id, c.ordem, c.numero), c.aceita) << c.id << ": " << q.lastError().text().toStdString();
        if (!c.aceita) {
            EXPECT_EQ(q.lastError().nativeErrorCode(), QStringLiteral("23505"));
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT pkg_erro.mensagem_erro(%1)")
                                   .arg(QLatin1Char('\'') + q.lastError().databaseText().replace("'", "''")
                                        + QLatin1Char('\''))) && q.next());
            EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("Numero"), Qt::CaseInsensitive))
                << q.value(0).toString().toStdString();
        }
    }
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA > 9000").toInt(), 2);
}
