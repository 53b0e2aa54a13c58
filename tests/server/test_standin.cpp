#include "support/TestDatabase.h"

#include <gtest/gtest.h>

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
    db.exec("set orvex.clock_offset = '-2 days'");
    EXPECT_NEAR(db.value("select extract(epoch from (clock_timestamp()::timestamp - sysdate())) / 86400").toDouble(), 2.0, 0.001);
    db.exec("set orvex.clock_offset = ''");
    EXPECT_NEAR(db.value("select extract(epoch from (clock_timestamp()::timestamp - sysdate())) / 86400").toDouble(), 0.0, 0.001);
}
