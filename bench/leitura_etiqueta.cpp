// A label read at the open station: from the code reaching the reader's
// packet handler to the verdict on screen (the message shown, or the lot and
// product in place), against the ~100 ms an operator feels as instant, with
// the statements each read sends to the server.
//   razao_instante  100 ms / the time per read (above 1: faster than felt)
//   comandos        statements sent per read (the dataset layer's observer)
//   label           the verdict of the read (first message, or "aceita")
// On the demo plant (a fresh copy per benchmark) and on a large plant's
// history (bench/gera_historico.sql; database from ORVEX_BENCH_DB, default
// orvex_bench; skipped when it is not there):
//
//   eval "$(./run db env)"
//   psql -h "$ORVEX_PG_SOCKET" -U "$ORVEX_ADMIN_USER" -d postgres -v dias=30 -f bench/gera_historico.sql
//   build/bench/bench_leitura_etiqueta
//
// ORVEX_BENCH_LENTOS=MS names on stderr every statement slower than MS.

#include "support/PortaPty.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "session/StatementObserver.h"
#include "session/U_DataModule_Library.h"
#include "session/TSessionDatabase.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>


#include <cstdio>
#include <string>

using orvex::test::StandIn;

namespace {

constexpr double kInstante = 0.100;

// A box label of 29 characters: product, net grams, production date, box
// 00000101, factory 001.
const QString kCaixa29 = QStringLiteral("00100302015014122600000101001");

const QString kSemLocalizar = QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LOCALIZA_MATERIA_PRIMA_DESOSSA = 0");
const QString kLeitorTeclado = QStringLiteral(
    "UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL WHERE ESTACAO = 'ESTACAO-DEMO'");
const QString kVersao2 = QStringLiteral("UPDATE ORVEX.CONFIG_ORVEX SET VERSAO_CONTROLE_ESTOQUE = 2");

using Variavel = VariavelAmbiente;

bool bancoExiste(const QString &nome)
{
    const QString conn = QStringLiteral("bench_catalogo_leitura");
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

struct Leitura {
    const char *nome;
    int ordem;
    int forma;
    QStringList antes;
    QString codigo;
};

void ler(benchmark::State &state, const Leitura &l, bool historico)
{
    std::unique_ptr<Variavel> modelo;
    if (historico) {
        const QString nome = qEnvironmentVariable("ORVEX_BENCH_DB", QStringLiteral("orvex_bench"));
        if (!bancoExiste(nome)) {
            state.SkipWithError("no history database: make it with bench/gera_historico.sql");
            return;
        }
        modelo = std::make_unique<Variavel>("ORVEX_TEMPLATE_DB", nome);
    }
    BalancaMuda balanca;   // the scale on a silent pseudo-terminal
    StationFixture s;
    modelo.reset();
    s.hostExec(kSemLocalizar);
    s.hostExec(kLeitorTeclado);
    for (const QString &sql : l.antes)
        s.hostExec(sql);
    TF_PesagemDesossaDetalhe *e = s.abrir(l.ordem);
    if (!e) {
        state.SkipWithError("station");
        return;
    }
    if (e->cxRadioGroup1->ItemIndex() != l.forma) {
        e->cxRadioGroup1->Buttons(l.forma)->click();
        QCoreApplication::processEvents();
    }
    const QString produto = e->Edit3->text();

    qint64 comandos = 0;
    // ORVEX_BENCH_LENTOS=MS names the statements slower than MS on stderr.
    const qint64 lento = qEnvironmentVariableIntValue("ORVEX_BENCH_LENTOS") * 1000000LL;
    orvex::StatementObserver::Scope contar([&](const orvex::StatementEvent &ev) {
        ++comandos;
        if (lento > 0 && ev.nanoseconds > lento)
            fprintf(stderr, "%s: %lld ms\n%s\n", qPrintable(ev.dataset), ev.nanoseconds / 1000000LL, qPrintable(ev.text));
    });
    QString veredicto;
    for (auto _ : state) {
        state.PauseTiming();
        s.seam.messages.clear();
        e->Edit3->setText(produto);
        e->Edit6->clear();
        state.ResumeTiming();

        e->DataPacketLeitorPacket(nullptr, l.codigo);

        if (veredicto.isEmpty())
            veredicto = s.seam.messages.isEmpty() ? QStringLiteral("aceita") : s.seam.messages.first().text;
    }
    state.SetLabel(veredicto.left(60).toStdString());
    state.counters["razao_instante"] =
        benchmark::Counter(double(state.iterations()) * kInstante, benchmark::Counter::kIsRate);
    state.counters["comandos"] = double(comandos) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

const int A = TF_PesagemDesossaDetalhe::feLeitorBalanca;
const int L = TF_PesagemDesossaDetalhe::feLeitor;

const Leitura kLeituras[] = {
    {"caixa_8", 1002, A, {}, QStringLiteral("00000101")},
    {"caixa_29", 1002, A, {}, kCaixa29},
    {"rastreabilidade_R", 1002, A, QStringList{kVersao2}, QStringLiteral("R100000000000211")},
    {"recusa_vencida", 1002, A, {}, QStringLiteral("00000104")},
    {"gancheira_G1", 1001, L, {}, QStringLiteral("G1")},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Leitura &l : kLeituras) {
        for (const bool historico : {false, true}) {
            const std::string nome = std::string("BM_Leitura/") + l.nome + (historico ? "/historico" : "/demo");
            benchmark::RegisterBenchmark(nome.c_str(), [&l, historico](benchmark::State &st) { ler(st, l, historico); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    return 0;
}
