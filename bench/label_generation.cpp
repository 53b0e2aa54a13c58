// A station label from its layout to the printer: the layout's statements
// on the server, the lines of text, and the bytes sent to a network label
// printer (printer-sim on loopback) until it closes the job. A 10 cm label
// leaves a 150 mm/s printer in 667 ms; the station should spend at most a
// tenth of that on each one, so that printing never waits on the module.
//   fracao_impressao  time per label / 667 ms (target: 0.1 or less)
//   comandos          statements sent per label (the dataset layer's observer)
//   bytes             size of the label sent
//   label             the label's first printed field
// The demo plant's labels, on a fresh copy of the demo database:
//   linha    layout 2, the production line's label of order 1001
//   destino  layout 3, the slaughter destination label of record 2, side A
//
//   eval "$(./run db env)"
//   build/bench/bench_label_generation

#include "support/Simulador.h"
#include "support/TestDatabase.h"

#include "labels/GeradorLayoutEtiqueta.h"
#include "labels/MontadorSqlLayout.h"
#include "labels/PortaImpressao.h"
#include "session/StatementObserver.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <functional>

using orvex::labels::GeradorLayoutEtiqueta;
using orvex::labels::MontadorSqlLayout;
using orvex::test::StandIn;
using orvex::test::TestDatabase;

namespace {

constexpr double kEtiquetaImpressaSegundos = 0.100 / 0.150;   // 10 cm at 150 mm/s

struct Etiqueta {
    const char *nome;
    int layout;
    // Reads what the label needs from the database (not timed) and returns
    // the binding of the layout's parameters.
    std::function<GeradorLayoutEtiqueta::Parametros(QSqlDatabase &)> preparar;
};

const Etiqueta kEtiquetas[] = {
    {"linha", 2,
     [](QSqlDatabase &) -> GeradorLayoutEtiqueta::Parametros {
         return [](TQuery &q) { q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setAsFloat(1001); };
     }},
    {"destino", 3,
     [](QSqlDatabase &db) -> GeradorLayoutEtiqueta::Parametros {
         // Side A of slaughter record 2: its lot, day and slaughter date;
         // produced today.
         QSqlQuery r(db);
         r.exec(QStringLiteral("SELECT ID_LOTE_ABATE, DIA, DATA_ABATE FROM ORVEX_PEC.REGISTRO_ABATE"
                               " ORDER BY ID_REGISTRO_ABATE OFFSET 1 LIMIT 1"));
         if (!r.next())
             return {};
         const QString lote = r.value(0).toString();
         const QString dia = r.value(1).toString();
         const QDateTime abate = r.value(2).toDateTime();
         const QDateTime producao(QDate::currentDate(), QTime(0, 0));
         return [=](TQuery &q) {
             q.ParamByName(QStringLiteral("LOTE")).setAsString(lote);
             q.ParamByName(QStringLiteral("DIA")).setAsString(dia);
             q.ParamByName(QStringLiteral("DATA_PRODUCAO")).setAsDateTime(producao);
             q.ParamByName(QStringLiteral("DATA_ABATE")).setAsDateTime(abate);
         };
     }},
};

void imprimir(benchmark::State &state, const Etiqueta &etiqueta)
{
    QTemporaryDir pasta;
    Simulador impressora(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), pasta.path()});
    if (!impressora.iniciado()) {
        state.SkipWithError("printer-sim did not start");
        return;
    }
    TestDatabase banco;
    GeradorLayoutEtiqueta::Parametros parametros;
    {
        QSqlDatabase conexao =
            banco.connectAs(kDataBase, StandIn::adminUser(), StandIn::password(StandIn::adminUser()));
        if (!conexao.isOpen()) {
            state.SkipWithError("stand-in not reachable: eval \"$(./run db env)\"");
            return;
        }
        parametros = etiqueta.preparar(conexao);
    }
    if (!parametros) {
        state.SkipWithError("the demo plant lacks the label's data");
        return;
    }

    TQuery qSql;
    TQuery qCampos;
    qSql.Name = QStringLiteral("Q_SQL");
    qCampos.Name = QStringLiteral("Q_Campos");
    MontadorSqlLayout tempSql;
    GeradorLayoutEtiqueta gerador(qSql, qCampos, tempSql);

    qint64 comandos = 0;
    QByteArray bytes;
    QElapsedTimer relogio;
    {
        orvex::StatementObserver::Scope contar([&](const orvex::StatementEvent &) { ++comandos; });
        relogio.start();
        try {
            for (auto _ : state) {
                bytes = gerador.gerar(etiqueta.layout, parametros);
                PortaImpressao::escrever(impressora.endereco(), bytes);
            }
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double segundos = double(relogio.nsecsElapsed()) / 1e9;
    const double iteracoes = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The first printed field, to tell the label apart.
    for (const QByteArray &linha : bytes.split('\n')) {
        if (linha.contains("^FD")) {
            state.SetLabel(linha.trimmed().toStdString());
            break;
        }
    }
    state.counters["fracao_impressao"] = segundos / iteracoes / kEtiquetaImpressaSegundos;
    state.counters["comandos"] = double(comandos) / iteracoes;
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Etiqueta &e : kEtiquetas) {
        const std::string nome = std::string("BM_Etiqueta/") + e.nome;
        benchmark::RegisterBenchmark(nome.c_str(), [&e](benchmark::State &st) { imprimir(st, e); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(1.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
