// Box labels of the return weighing through real label jobs: each job waits
// for the label lock, opens its own database session, prints its layout to a
// network label printer (printer-sim on loopback) and ends. Eight jobs are
// created at once per iteration, as quick confirmations would.
//
// A 203 dpi printer at 6 in/s prints the 3-inch demo label in half a second
// (2 labels per second); the jobs without the pause should keep ten times
// ahead of it (20 per second). With the 800 ms pause that each label keeps
// the lock, the rate can never pass 1.25 per second.
//   etiquetas_s   labels per second
//   x_impressora  labels per second / the printer's 2
//   sql, ms_sql   statements per label and their time (the job's session
//                 set-up included); the rest is mostly opening the session
// The demo plant's labels, on a fresh copy of the demo database:
//   zpl       layout 1 (ZPL program), the box of lot 101
//   campos    layout 60 (records and fields, print file), box 00000101
//   pausada   layout 1 with the 800 ms pause
//
//   eval "$(./run db env)"
//   build/bench/bench_label_jobs

#include "support/Simulador.h"
#include "support/TestDatabase.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "module/TModuleApplication.h"
#include "session/ModalSeam.h"
#include "session/StatementObserver.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

using orvex::test::StandIn;
using orvex::test::TestDatabase;
using U_GeraEtiquetaProducao::TEtiqueta;

namespace {

constexpr double kEtiquetasPorSegundoImpressora = 2.0;   // 3 in at 6 in/s
constexpr int kTrabalhosPorIteracao = 8;

struct Caso {
    const char *nome;
    double layout;
    int pausaMs;
};

const Caso kCasos[] = {
    {"zpl", 1, 0},
    {"campos", 60, 0},
    {"pausada", 1, TGeraEtiquetaTesteira::kPausaPadraoMs},
};

void aguardarTrabalhos()
{
    while (TGeraEtiquetaTesteira::ativos() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
}

void imprimir(benchmark::State &state, const Caso &caso)
{
    QTemporaryDir pasta;
    Simulador impressora(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), pasta.path()});
    if (!impressora.iniciado()) {
        state.SkipWithError("printer-sim did not start");
        return;
    }
    TestDatabase banco;
    const QString host = QStringLiteral("bench_host");
    {
        QSqlDatabase conexao = banco.connectAs(host, QStringLiteral("OPERADOR1"),
                                               StandIn::password(QStringLiteral("OPERADOR1")));
        if (!conexao.isOpen()) {
            state.SkipWithError("stand-in not reachable: eval \"$(./run db env)\"");
            return;
        }
    }
    TModuleApplication::instance().load();
    DataModule_Library->Database1->setHandle(host);
    TRecordingModalSeam seam;

    TEtiqueta e;
    e.imprimeTesteira = true;
    e.numeroCaixa = QStringLiteral("00000101");
    e.idLoteEntrada = 101;
    e.idLinhaProducao = 1;
    e.codigoEmpresa = 1;
    e.idLayoutImpressao = caso.layout;
    e.portaImpressora = impressora.endereco();
    e.nomeTerminal = QStringLiteral("ESTACAO-DEMO");

    // Statements of the jobs, from their threads.
    std::atomic<qint64> nsComandos = 0;
    std::atomic<qint64> comandos = 0;
    orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) {
        nsComandos += ev.nanoseconds;
        ++comandos;
    });
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        for (int i = 0; i < kTrabalhosPorIteracao; ++i)
            TGeraEtiquetaTesteira::CriarEtq(e, false, caso.pausaMs);
        aguardarTrabalhos();
    }
    const double segundos = double(relogio.nsecsElapsed()) / 1e9;
    DataModule_Library->Database1->Close();
    if (!seam.messages.isEmpty()) {
        state.SkipWithError(seam.messages.first().text.toStdString().c_str());
        return;
    }
    const double etiquetas = double(state.iterations()) * kTrabalhosPorIteracao;
    state.counters["etiquetas_s"] = etiquetas / segundos;
    state.counters["ms_sql"] = double(nsComandos) / 1e6 / etiquetas;
    state.counters["sql"] = double(comandos) / etiquetas;
    state.counters["x_impressora"] = etiquetas / segundos / kEtiquetasPorSegundoImpressora;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("ClientName", "ESTACAO-DEMO");
    QApplication app(argc, argv);
    for (const Caso &c : kCasos) {
        const std::string nome = std::string("BM_TrabalhoEtiqueta/") + c.nome;
        auto *b = benchmark::RegisterBenchmark(nome.c_str(), [&c](benchmark::State &st) { imprimir(st, c); })
                      ->Unit(benchmark::kMillisecond)
                      ->UseRealTime();
        if (c.pausaMs > 0)
            b->Iterations(1);
        else
            b->MinTime(2.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
