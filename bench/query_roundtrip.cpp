/*
 * Times in microseconds two ways of running the same one-row statement on a test database opened
 * as the cluster administrator: a TQuery created, bound, opened and destroyed on each iteration,
 * and one TQuery built once and reopened with a new value. In both loops PROXIMO is fed back as
 * the next ID, so id goes 0, 1, 2 and so on.
 */
#include "session/TQuery.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

// A short-lived query as the shared routines use it: create, bind, open,
// read one row, free.
static void BM_ShortLivedQueryRoundTrip(benchmark::State &state)
{
    orvex::test::TestDatabase db;
    db.connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                 orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
    double id = 0;
    for (auto _ : state) {
        TQuery q;
        q.SQL.Add("SELECT :ID + 1 AS PROXIMO, SYSDATE AS AGORA FROM DUAL");
        // Binding the previous result makes each round trip depend on the one before it.
        q.ParamByName("ID").setAsFloat(id);
        q.Open();
        id = q.FieldByName("PROXIMO").AsFloat();
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_ShortLivedQueryRoundTrip)->Unit(benchmark::kMicrosecond);

// The same statement kept prepared and opened again with a new value.
static void BM_PreparedQueryReopen(benchmark::State &state)
{
    orvex::test::TestDatabase db;
    db.connectAs(kDataBase, orvex::test::StandIn::adminUser(),
                 orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
    TQuery q;
    q.SQL.Add("SELECT :ID + 1 AS PROXIMO, SYSDATE AS AGORA FROM DUAL");
    double id = 0;
    for (auto _ : state) {
        q.ParamByName("ID").setAsFloat(id);
        q.Open();
        id = q.FieldByName("PROXIMO").AsFloat();
        // Closed on each pass so that the next Open runs the statement again with the new ID.
        q.Close();
    }
}
BENCHMARK(BM_PreparedQueryReopen)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
