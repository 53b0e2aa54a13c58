// Time to open the deboning entry list's order list for today: on a large
// plant's history (bench/gera_historico.sql; database from ORVEX_BENCH_DB,
// default orvex_bench) and on a fresh copy of the demo plant. An operator
// feels about 100 ms as instant.
//
//   eval "$(./run db env)"
//   psql -h "$ORVEX_PG_SOCKET" -U "$ORVEX_ADMIN_USER" -d postgres -v dias=365 -f bench/gera_historico.sql
//   build/bench/bench_order_list_history

#include "browser/PesagemDesossaStatements.h"
#include "module/TModuleApplication.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <string>

using orvex::test::StandIn;

namespace {

// Connects as this operator in both benchmarks; the demo copy and the history database must each
// know the user and its password.
const QString kOperador = QStringLiteral("OPERADOR1");

// An unset or empty ORVEX_BENCH_DB both fall back to orvex_bench.
QString bancoHistorico()
{
    const QString nome = qEnvironmentVariable("ORVEX_BENCH_DB");
    return nome.isEmpty() ? QStringLiteral("orvex_bench") : nome;
}

// Asks the server's catalog through an administrator connection on the template database; if that
// connection cannot open, the answer is false, and the benchmark is skipped rather than failed.
bool bancoExiste(const QString &nome)
{
    const QString conn = QStringLiteral("bench_catalogo");
    bool existe = false;
    {
        QSqlDatabase adm = StandIn::open(conn, StandIn::templateDb(), StandIn::adminUser(),
                                         StandIn::password(StandIn::adminUser()));
        if (adm.isOpen()) {
            QSqlQuery q(adm);
            q.prepare(QStringLiteral("select 1 from pg_database where datname = ?"));
            q.addBindValue(nome);
            existe = q.exec() && q.next();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    return existe;
}

// Points the module's Data_Base at a session of the operator.
bool ligaSessao(const QSqlDatabase &sessao)
{
    // Returns false without touching Database1 when the session is closed or the setup call fails;
    // the caller then skips the benchmark.
    if (!sessao.isOpen())
        return false;
    QSqlQuery q(sessao);
    if (!q.exec(QStringLiteral("select orvex.set_nls_parameters()")))
        return false;
    // Both benchmarks call this on every run before abreLista, so running history and then demo
    // points Database1 at each session in turn.
    DataModule_Library->Database1->setHandle(sessao.connectionName());
    return true;
}

FiltroOrdensDesossa filtroHoje()
{
    FiltroOrdensDesossa f;
    f.idLinhaProducao = 1;
    f.dataDesossa = QDate::currentDate();
    f.idLocalProducao = 1;
    f.terminal = QStringLiteral("ESTACAO-DEMO");
    return f;
}

// Opens the list as the screen does and walks its rows.
void abreLista(benchmark::State &state)
{
    const FiltroOrdensDesossa filtro = filtroHoje();
    int linhas = 0;
    // A fresh TQuery is built, bound, opened and walked on every iteration, so the time covers
    // preparing the statement and fetching every row, not only executing it.
    for (auto _ : state) {
        TQuery q;
        q.SQL = PesagemDesossaSQL::ordens();
        PesagemDesossaSQL::bindOrdens(q, filtro);
        q.Open();
        // Reset on each pass, so the counter reports the row count of the last iteration only, or
        // 0 if none ran.
        linhas = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++linhas;
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["ordens"] = linhas;
}

std::unique_ptr<orvex::test::TestDatabase> g_demo;

} // namespace

static void BM_OrderListHistory(benchmark::State &state)
{
    const QString nome = bancoHistorico();
    if (!bancoExiste(nome)) {
        // Kept static so the message text still exists after this function returns.
        static std::string motivo;
        motivo = QStringLiteral("database %1 does not exist: make it with bench/gera_historico.sql")
                     .arg(nome).toStdString();
        state.SkipWithError(motivo.c_str());
        return;
    }
    // The connection is opened only once and reused on later runs of this benchmark, under the
    // name bench_historico.
    QSqlDatabase sessao = QSqlDatabase::contains(QStringLiteral("bench_historico"))
        ? QSqlDatabase::database(QStringLiteral("bench_historico"))
        : StandIn::open(QStringLiteral("bench_historico"), nome, kOperador, StandIn::password(kOperador));
    if (!ligaSessao(sessao)) {
        state.SkipWithError("cannot open a session on the history database");
        return;
    }
    abreLista(state);
}
BENCHMARK(BM_OrderListHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_OrderListDemo(benchmark::State &state)
{
    // The demo copy is created on the first run only and then kept until the end of main.
    if (!g_demo) {
        g_demo = std::make_unique<orvex::test::TestDatabase>();
        g_demo->connectAs(QStringLiteral("bench_demo"), kOperador, StandIn::password(kOperador));
    }
    if (!ligaSessao(QSqlDatabase::database(QStringLiteral("bench_demo")))) {
        state.SkipWithError("cannot open a session on the demo database");
        return;
    }
    abreLista(state);
}
BENCHMARK(BM_OrderListDemo)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Set before the module loads and before any benchmark runs.
    qputenv("ClientName", "ESTACAO-DEMO");
    QApplication app(argc, argv);
    TModuleApplication::instance().load();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Database1 is closed before the demo copy is released, so that its session ends first.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    g_demo.reset();
    return 0;
}
