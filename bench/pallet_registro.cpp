// Pallet registration at the open station, per box, against the second an
// operator waits after reading a pallet:
//   comum/N    an ordinary pallet of N boxes read in form "Leitor": from the
//              code reaching the reader to the server's commit
//   tendal/N   a tendal pallet of N boxes read in form "Leitor e Balança" and
//              its weight confirmed: from the read to the commit
//   caixa      one box read and its weight confirmed, as a box off a pallet
//              would be without the pallet label: a quartered hindquarter of
//              the demo on the tendal line
// Counters:
//   ms_caixa        milliseconds per box
//   comandos_caixa  statements sent per box (the dataset layer's observer)
//   razao_espera    the 1 s an operator waits / the time for the pallet (>1: faster)
// What to look for: per box at 1000 within 1.5x of 100, 100 boxes under half
// a second, and a box of a pallet no dearer than a single box read.
//
// The pallets come from bench/gera_pallets.sql, run again on the benchmark's
// own copy of the demo plant before every pallet (outside the timing).
//
//   eval "$(./run db env)"
//   build/bench/bench_pallet_registro
//
// ORVEX_BENCH_LENTOS=MS names on stderr every statement slower than MS.
// ORVEX_BENCH_RESUMO=1 lists on stderr, per case, the statements by dataset:
// how many were sent per box and the milliseconds they took per box.

#include "support/PortaPty.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "session/ModuleExceptionHandler.h"
#include "session/StatementObserver.h"
#include "session/U_DataModule_Library.h"
#include "session/TSessionDatabase.h"
#include "station/TF_PesagemDesossaDetalhe.h"
#include "station/rules/PesoOperacoes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>

#include <QMap>

#include <cstdio>
#include <string>

namespace {

constexpr double kEspera = 1.0;   // what an operator waits after a read, s

// The station reads a keyboard reader and prints nothing: the time is the
// registration's own.
const QStringList kPreparo = {
    QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                   " WHERE ESTACAO = 'ESTACAO-DEMO'"),
    QStringLiteral("UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0"),
    QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET LOCALIZA_OP_SAID_PROD_CODBARRA = 0"),
    QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LIMITE_PESO_MINIMO = 0, UTILIZA_CONTROLE_PARADAS = 0,"
                   " LOCALIZA_MATERIA_PRIMA_DESOSSA = 0"),
};

QString scriptPallets()
{
    const QString arquivo = QStringLiteral(ORVEX_SOURCE_DIR "/bench/gera_pallets.sql");
    return QFile::exists(arquivo) ? arquivo : QString();
}

// The script as its header says to run it: psql on the benchmark's database
// as the cluster's administrator (the password to the child process only).
bool gerarPallets(StationFixture &s, const QString &script, std::string *erro)
{
    QProcess psql;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PGPASSWORD"), orvex::test::StandIn::password(orvex::test::StandIn::adminUser()));
    psql.setProcessEnvironment(ambiente);
    psql.start(QStringLiteral("/usr/lib/postgresql/15/bin/psql"), {QStringLiteral("-h"), orvex::test::StandIn::socketDir(), QStringLiteral("-U"),
                                                                      orvex::test::StandIn::adminUser(), QStringLiteral("-d"), s.db.name(),
                                        QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                        QStringLiteral("-f"), script});
    if (psql.waitForFinished(600000) && psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0)
        return true;
    *erro = ("bench/gera_pallets.sql: " + QString::fromLocal8Bit(psql.readAllStandardError()).trimmed()).toStdString();
    return false;
}

struct Caso {
    const char *nome;
    bool tendal;
    bool caixaUnica;
    int caixas;
};

// Pallet ids as bench/gera_pallets.sql makes them.
int palletDe(const Caso &c)
{
    return (c.tendal ? 20000 : 10000) + c.caixas;
}

void registrar(benchmark::State &state, const Caso &c)
{
    const QString script = scriptPallets();
    if (script.isEmpty()) {
        state.SkipWithError("bench/gera_pallets.sql not found");
        return;
    }
    BalancaMuda balanca;
    StationFixture s;
    for (const QString &sql : kPreparo)
        s.hostExec(sql);
    std::string erro;
    if (!gerarPallets(s, script, &erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    // Ordinary pallets: contra file of programme 301 (order 3001, line 3);
    // tendal: hindquarters of programme 101 (order 1001, line 1).
    TF_PesagemDesossaDetalhe *e = c.tendal ? s.abrir(1001, 1) : s.abrir(3001, 3);
    if (!e) {
        state.SkipWithError("station");
        return;
    }
    // A box of the ordinary pallet is recorded by its read in form "Leitor"
    // too; a tendal box waits for its weight as the pallet does.
    const int forma = c.tendal ? TF_PesagemDesossaDetalhe::feLeitorBalanca : TF_PesagemDesossaDetalhe::feLeitor;
    if (e->cxRadioGroup1->ItemIndex() != forma) {
        e->cxRadioGroup1->Buttons(forma)->click();
        QCoreApplication::processEvents();
    }
    const QString pallet = QString::number(palletDe(c));
    const int caixas = c.caixaUnica ? 1 : c.caixas;
    // The code of each iteration and the net weight put on the scale: the
    // pallet's label and its boxes' weight, or a quartered hindquarter of the
    // demo (a hindquarter box on that line needs its carcass label), one per
    // iteration.
    const QStringList quartos = {QStringLiteral("R100000000000211"), QStringLiteral("R100000000000221"),
                                 QStringLiteral("R100000000000311"), QStringLiteral("R100000000000321"),
                                 QStringLiteral("R100000000000411")};
    auto codigoDe = [&](int i) {
        if (!c.caixaUnica)
            return QStringLiteral("P") + pallet;
        return quartos.value(i % quartos.size());
    };
    auto pesoDe = [&](const QString &codigo) {
        const QString sql = c.caixaUnica
                                ? QStringLiteral("select to_char(peso, 'FM99999990.000') from orvex_pcp.lote_entrada"
                                                 " where numero_caixa = '%1'").arg(codigo)
                                : QStringLiteral("select to_char(sum(peso), 'FM99999990.000') from orvex_pcp.lote_entrada"
                                                 " where id_pallet = %1").arg(pallet);
        return s.db.value(sql).toString();
    };

    qint64 comandos = 0;
    bool contando = false;
    // ORVEX_BENCH_LENTOS=MS names the statements slower than MS on stderr.
    const qint64 lento = qEnvironmentVariableIntValue("ORVEX_BENCH_LENTOS") * 1000000LL;
    const bool resumo = qEnvironmentVariableIntValue("ORVEX_BENCH_RESUMO") > 0;
    QMap<QString, std::pair<qint64, qint64>> porDataset;   // statements, nanoseconds
    orvex::StatementObserver::Scope contar([&](const orvex::StatementEvent &ev) {
        if (!contando)
            return;
        ++comandos;
        if (resumo) {
            auto &[n, ns] = porDataset[ev.dataset.isEmpty() ? ev.text.simplified().left(60) : ev.dataset];
            ++n;
            ns += ev.nanoseconds;
        }
        if (lento > 0 && ev.nanoseconds > lento)
            std::fprintf(stderr, "%s: %lld ms\n%s\n", qPrintable(ev.dataset), ev.nanoseconds / 1000000LL,
                         qPrintable(ev.text.left(300)));
    });
    qint64 nanos = 0;
    QString falha;
    int feitas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (feitas++ > 0 && !gerarPallets(s, script, &erro)) {
            state.SkipWithError(erro.c_str());
            break;
        }
        const QString codigo = codigoDe(feitas - 1);
        const QString peso = pesoDe(codigo);
        const qint64 antes = s.db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa")).toLongLong();
        s.seam.messages.clear();
        e->Edit6->clear();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        contando = true;
        ModuleForm::guarded([&] { e->LerCodigoBarraAcumulado(codigo); });
        // A tendal pallet or a box waits for its weight.
        if (c.tendal) {
            e->pesoGravarExato = *pesoDoTexto(peso);
            e->Peso_Gravar = e->pesoGravarExato.toDouble();
            e->Edit2->setText(peso);
            e->Nova_Pesagem = true;
            e->B_Confirma->setEnabled(true);
            ModuleForm::guarded([&] { e->B_ConfirmaClick(e->B_Confirma); });
        }
        contando = false;
        nanos += t.nsecsElapsed();

        state.PauseTiming();
        const qint64 gravadas =
            s.db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa")).toLongLong() - antes;
        if (gravadas != caixas && falha.isEmpty()) {
            falha = QStringLiteral("%1 of %2 boxes recorded: %3")
                        .arg(gravadas)
                        .arg(caixas)
                        .arg(s.seam.messages.isEmpty() ? QString() : s.seam.messages.first().text.simplified());
        }
        state.ResumeTiming();
    }
    if (!falha.isEmpty()) {
        state.SkipWithError(falha.toStdString().c_str());
        return;
    }
    const double iteracoes = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (resumo) {
        std::fprintf(stderr, "%s, per box: statements  ms\n", c.nome);
        for (auto it = porDataset.cbegin(); it != porDataset.cend(); ++it)
            std::fprintf(stderr, "  %-60s %8.2f %8.3f\n", qPrintable(it.key()),
                         double(it->first) / iteracoes / caixas, double(it->second) / 1e6 / iteracoes / caixas);
    }
    const double segundos = double(nanos) / 1e9 / iteracoes;
    state.counters["ms_caixa"] = segundos * 1000.0 / caixas;
    state.counters["comandos_caixa"] = double(comandos) / iteracoes / caixas;
    state.counters["razao_espera"] = kEspera / segundos;
}

const Caso kCasos[] = {
    {"comum/10", false, false, 10},   {"comum/100", false, false, 100}, {"comum/1000", false, false, 1000},
    {"tendal/10", true, false, 10},   {"tendal/100", true, false, 100}, {"tendal/1000", true, false, 1000},
    {"caixa", true, true, 5},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Caso &c : kCasos) {
        const std::string nome = std::string("BM_Pallet/") + c.nome;
        benchmark::RegisterBenchmark(nome.c_str(), [&c](benchmark::State &st) { registrar(st, c); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(c.caixaUnica ? c.caixas : c.caixas >= 1000 ? 1 : c.caixas >= 100 ? 3 : 5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    return 0;
}
