// Pallet registration at the open station, per box, against the second an
// operator waits after reading a pallet:
//   comum/N    an ordinary pallet of N boxes read in form "Leitor": from the
//              code reaching the reader to the server's commit
//   tendal/N   a tendal pallet of N boxes read in form "Leitor e Balança" and
//              its weight confirmed: from the read to the commit
//   caixa      one box of the same pallets read and its weight confirmed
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
#include <QSqlError>
#include <QSqlQuery>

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
    QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET LIMITE_PESO_MINIMO = 0, UTILIZA_CONTROLE_PARADAS = 0"),
};

QString scriptPallets()
{
    QFile f(QStringLiteral(ORVEX_SOURCE_DIR "/bench/gera_pallets.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString sql;
    // psql's own commands stay out; the rest is plain SQL.
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (!linha.startsWith(QLatin1Char('\\')))
            sql += linha + QLatin1Char('\n');
    }
    return sql;
}

bool gerarPallets(StationFixture &s, const QString &script, std::string *erro)
{
    QSqlQuery q(s.db.admin());
    if (q.exec(script))
        return true;
    *erro = q.lastError().text().toStdString();
    return false;
}

struct Caso {
    const char *nome;
    bool tendal;
    bool caixaUnica;
    int caixas;
};

// Pallet ids and box lots as bench/gera_pallets.sql makes them.
int palletDe(const Caso &c)
{
    return (c.tendal ? 20000 : 10000) + c.caixas;
}
int kDe(const Caso &c)
{
    const int base = c.caixas == 10 ? 1 : c.caixas == 100 ? 2 : 3;
    return c.tendal ? base + 3 : base;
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
    const int forma = (c.tendal || c.caixaUnica) ? TF_PesagemDesossaDetalhe::feLeitorBalanca
                                                 : TF_PesagemDesossaDetalhe::feLeitor;
    if (e->cxRadioGroup1->ItemIndex() != forma) {
        e->cxRadioGroup1->Buttons(forma)->click();
        QCoreApplication::processEvents();
    }
    const QString pallet = QString::number(palletDe(c));
    const QString codigo = c.caixaUnica ? QString::number(60000000 + kDe(c) * 10000 + 1) : QStringLiteral("P") + pallet;
    const int caixas = c.caixaUnica ? 1 : c.caixas;
    const QString pesoSql = c.caixaUnica
                                ? QStringLiteral("select to_char(peso, 'FM99999990.000') from orvex_pcp.lote_entrada"
                                                 " where id_lote_entrada = %1").arg(codigo)
                                : QStringLiteral("select to_char(sum(peso), 'FM99999990.000') from orvex_pcp.lote_entrada"
                                                 " where id_pallet = %1").arg(pallet);
    const QString peso = s.db.value(pesoSql).toString();

    qint64 comandos = 0;
    bool contando = false;
    orvex::StatementObserver::Scope contar([&](const orvex::StatementEvent &) {
        if (contando)
            ++comandos;
    });
    qint64 nanos = 0;
    QString falha;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.iterations() > 0 && !gerarPallets(s, script, &erro)) {
            state.SkipWithError(erro.c_str());
            break;
        }
        const qint64 antes = s.db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa")).toLongLong();
        s.seam.messages.clear();
        e->Edit6->clear();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        contando = true;
        ModuleForm::guarded([&] { e->LerCodigoBarraAcumulado(codigo); });
        if (c.tendal || c.caixaUnica) {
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
        const qint64 feitas =
            s.db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa")).toLongLong() - antes;
        if (feitas != caixas && falha.isEmpty()) {
            falha = QStringLiteral("%1 of %2 boxes recorded: %3")
                        .arg(feitas)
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
    const double segundos = double(nanos) / 1e9 / iteracoes;
    state.counters["ms_caixa"] = segundos * 1000.0 / caixas;
    state.counters["comandos_caixa"] = double(comandos) / iteracoes / caixas;
    state.counters["razao_espera"] = kEspera / segundos;
}

const Caso kCasos[] = {
    {"comum/10", false, false, 10},   {"comum/100", false, false, 100}, {"comum/1000", false, false, 1000},
    {"tendal/10", true, false, 10},   {"tendal/100", true, false, 100}, {"tendal/1000", true, false, 1000},
    {"caixa/comum", false, true, 10}, {"caixa/tendal", true, true, 10},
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
            ->Iterations(c.caixas >= 1000 ? 1 : c.caixas >= 100 ? 3 : 5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    return 0;
}
