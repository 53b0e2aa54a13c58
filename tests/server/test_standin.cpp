/*
 * Checks the test database itself: that it has the seven application schemas, that a session clock
 * offset moves sysdate, and that the demo users log in with their known passwords and with no
 * other. Each test opens its own TestDatabase.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace orvex::test;

TEST(StandIn, HasTheSevenSchemas)
{
    TestDatabase db;
    EXPECT_EQ(db.value("select count(*) from pg_namespace where nspname in "
                       "('orvex','orvex_pcp','orvex_pec','orvex_ven','orvex_fis','orvex_mat','orvex_rh')").toInt(), 7);
}

TEST(StandIn, ClockOffsetMovesSysdate)
{
    TestDatabase db;
    // With an offset of minus two days, sysdate trails the real clock by two days, so the
    // difference in days is 2.
    db.exec("set orvex.clock_offset = '-2 days'");
    EXPECT_NEAR(db.value("select extract(epoch from (clock_timestamp()::timestamp - sysdate())) / 86400").toDouble(), 2.0, 0.001);
    // An empty offset brings sysdate back to the real clock.
    db.exec("set orvex.clock_offset = ''");
    EXPECT_NEAR(db.value("select extract(epoch from (clock_timestamp()::timestamp - sysdate())) / 86400").toDouble(), 0.0, 0.001);
}

TEST(StandIn, DemoUsersLogInAndAWrongPasswordDoesNot)
{
    TestDatabase db;
    struct Case { const char *user; bool right; };
    const Case cases[] = {{"OPERADOR1", true}, {"OPERADOR2", true}, {"SUPERVISOR", true},
                          {"OPERADOR1", false}, {"SUPERVISOR", false}};
    int n = 0;
    for (const Case &c : cases) {
        const QString user = QString::fromLatin1(c.user);
        // A wrong password is the right one with an x appended.
        const QString password = c.right ? StandIn::password(user) : StandIn::password(user) + "x";
        // Each attempt gets its own connection name, so no attempt replaces an earlier connection.
        QSqlDatabase conn = db.connectAs(QStringLiteral("login_%1").arg(n++), user, password);
        EXPECT_EQ(conn.isOpen(), c.right) << c.user << (c.right ? " right" : " wrong");
        if (conn.isOpen()) {
            QSqlQuery q(conn);
            ASSERT_TRUE(q.exec("select upper(session_user), count(*) from orvex_pcp.linha_producao") && q.next());
            EXPECT_EQ(q.value(0).toString(), user);
            EXPECT_GT(q.value(1).toInt(), 0) << "the application role's rights reach the plant's tables";
        }
    }
}
