// A confirmation at the open station, from the scale's last stable frame
// (written on the pseudo-terminal of COM1) to the weighing committed and its
// labels received by printer-sim on the loopback address, per kind of
// weighing on the demo plant (a fresh copy per benchmark):
//   simples     one hindquarter on order 1001 (destination and line labels)
//   quarteio    one forequarter on order 1009, quartered automatically
//               (quartering row, its lot and the server's quartering; line label)
//   gancheira   a hook rack of three hindquarters on order 1001 (three rows,
//               both labels)
// Counters:
//   razao_alvo      50 ms / the time per confirmation (above 1: within the target)
//   razao_ciclo     4.5 s (one piece per cycle on a commercial line) / the time per confirmation
//   comandos        statements sent per confirmation (the dataset layer's observer)
//   ida_volta_ms    one round trip to the server, measured in the same run
//   comandos_x_ida_volta_ms  the part of the time the round trips alone explain
//   servidor_ms     time per confirmation spent waiting on statements
//
// ORVEX_BENCH_COMANDOS=1 lists on stderr the statements of the second
// confirmation (the first one also makes what a station makes once), with how
// many times each was sent and the time they took together.

#include "support/Simulador.h"
#include "support/PortaPty.h"
#include "support/StationFixture.h"

#include "framework/TRadioGroup.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "session/StatementObserver.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"
#include "station/ExigenciasApoio.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>


namespace {

constexpr double kAlvo = 0.050;
constexpr double kCicloLinha = 4.5;

// The workstation's scale on a pseudo-terminal whose master the benchmark writes.
class Balanca : public BalancaPty {
public:
    Balanca() : BalancaPty(QStringLiteral("COM1")) {}
    // A TOLEDO frame of the demo workstation, stable.
    void quadro(int gramas)
    {
        if (!enviar("\x02" "000" + QByteArray::number(gramas).rightJustified(6, '0') + "000000\r"))
            qFatal("scale write");
    }
};

void processar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Tipo {
    const char *nome;
    int ordem;
    int gramas;        // gross load on the scale (the product's trolley tare is 3.3 kg)
    int pecas;         // hook-rack pieces (1: none)
    int etiquetas;     // labels per confirmation
    bool quarteia;     // each confirmation makes a quartering row
};

const Tipo kTipos[] = {
    {"simples", 1001, 63300, 1, 2, false},
    {"quarteio", 1009, 53300, 1, 1, true},
    {"gancheira", 1001, 183300, 3, 2, false},
};

// Mean time of one short statement through the dataset layer.
double idaVoltaSegundos()
{
    constexpr int n = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        withTemporaryQuery([](TQuery &q) {
            q.SQL.Add(QStringLiteral("SELECT 1 AS UM FROM DUAL"));
            q.Open();
            benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("UM")).AsInteger());
        });
    return double(t.nsecsElapsed()) / 1e9 / n;
}

void confirmar(benchmark::State &state, const Tipo &tipo)
{
    QTemporaryDir pasta;
    const QString trabalhos = pasta.filePath(QStringLiteral("trabalhos"));
    QDir().mkpath(trabalhos);
    Simulador impressora(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), trabalhos});
    Balanca balanca;
    if (!impressora.iniciado() || !balanca.aberta()) {
        state.SkipWithError("printer-sim or the scale's pseudo-terminal");
        return;
    }
    StationFixture s;
    // Line 1 in "Balança", the reader typed into the screen; no limit on
    // the pieces left, so every iteration records.
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.LINHA_PRODUCAO SET FORMA_ENTRADA_PADRAO = 'B' WHERE ID_LINHA_PRODUCAO = 1"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET TIPO_LEITOR = 'L', PORTA_LEITOR = NULL"
                              " WHERE ESTACAO = 'ESTACAO-DEMO'"));
    s.hostExec(QStringLiteral("UPDATE ORVEX_PCP.PARAMETROS SET EXIGE_PRODUTO_MATERIA_PRIMA_OP = 0"));
    TF_PesagemDesossaDetalhe *e = s.abrir(tipo.ordem);
    if (!e) {
        state.SkipWithError("station");
        return;
    }
    if (e->cxRadioGroup1->ItemIndex() != TF_PesagemDesossaDetalhe::feBalanca) {
        e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feBalanca)->click();
        QCoreApplication::processEvents();
    }
    e->F_PesagemQuarteioImpressora->ComboBox1->setEditText(impressora.endereco());
    // The destination label's lot and day: carcass 2's slaughter record, as
    // a label read leaves it.
    ExigenciasApoio::abrirRegistroAbate(*e, 2, QVariant(), QStringLiteral("A"));
    if (tipo.pecas > 1) {
        e->cbGancheira->setChecked(true);
        QCoreApplication::processEvents();
        e->SpinGancheira->setValue(tipo.pecas);
    }
    s.tecla(Qt::Key_F1);
    if (!e->Pesando) {
        state.SkipWithError("the weighing did not open");
        return;
    }
    s.seam.messages.clear();

    const double idaVolta = idaVoltaSegundos();
    bool listar = qEnvironmentVariableIntValue("ORVEX_BENCH_COMANDOS") == 1;
    qint64 comandos = 0;
    qint64 servidorNs = 0;
    bool contar = false;
    struct Vezes {
        int n = 0;
        qint64 ns = 0;
    };
    QMap<QString, Vezes> textos;
    int iteracao = 0;
    orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) {
        if (!contar)
            return;
        ++comandos;
        servidorNs += ev.nanoseconds;
        if (listar && iteracao == 1) {
            Vezes &v = textos[ev.dataset + QStringLiteral(": ") + ev.text.simplified().left(150)];
            ++v.n;
            v.ns += ev.nanoseconds;
        }
    });
    const QString daOrdem = QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = %1").arg(tipo.ordem);
    const int pesagensAntes =
        s.hostValue(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA") + daOrdem).toInt();
    const int quarteiosAntes =
        s.hostValue(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'D'")).toInt();

    int trabalho = 0;
    QString falha;
    for (auto _ : state) {
        // The scale empties, then the next load comes to rest: its first
        // frame is shown, the second (the last stable frame) confirms.
        balanca.quadro(0);
        balanca.quadro(0);
        processar(30);
        e->Label28->hide();
        balanca.quadro(tipo.gramas);
        while (e->Label8->text() != QString::number(tipo.gramas / 1000.0, 'f', 3))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        contar = true;
        const auto inicio = std::chrono::steady_clock::now();
        balanca.quadro(tipo.gramas);
        QElapsedTimer prazo;
        prazo.start();
        while (e->Label28->isHidden() && s.seam.messages.isEmpty() && prazo.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        bool recebidas = true;
        for (int i = 0; i < tipo.etiquetas && recebidas; ++i)
            recebidas = impressora.aguardarSaida(QStringLiteral("job %1 saved").arg(++trabalho), 5000);
        const auto fim = std::chrono::steady_clock::now();
        contar = false;
        state.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());

        if (e->Label28->isHidden() || !recebidas) {
            falha = s.seam.messages.isEmpty() ? QStringLiteral("no confirmation or no label") : s.seam.messages.first().text;
            break;
        }
        if (listar && iteracao == 1) {
            listar = false;
            int n = 0;
            for (const Vezes &v : textos)
                n += v.n;
            fprintf(stderr, "%s: %d statements in the second confirmation\n", tipo.nome, n);
            for (auto it = textos.cbegin(); it != textos.cend(); ++it)
                fprintf(stderr, "%3d %7.2f ms  %s\n", it.value().n, double(it.value().ns) / 1e6, qPrintable(it.key()));
        }
        ++iteracao;
    }
    if (!falha.isEmpty()) {
        state.SkipWithError(falha.left(120).toStdString().c_str());
        return;
    }
    // Every confirmation recorded its pieces (and its quartering).
    const int pesagens = s.hostValue(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PEC.PESAGEM_DESOSSA") + daOrdem).toInt();
    const int quarteios = s.hostValue(QStringLiteral("SELECT COUNT(*) FROM ORVEX_PCP.QUARTEIO WHERE ORIGEM = 'D'")).toInt();
    if (pesagens - pesagensAntes != iteracao * tipo.pecas
        || quarteios - quarteiosAntes != (tipo.quarteia ? iteracao : 0)) {
        state.SkipWithError("the confirmations did not record what their kind records");
        return;
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["razao_alvo"] = benchmark::Counter(n * kAlvo, benchmark::Counter::kIsRate);
    state.counters["razao_ciclo"] = benchmark::Counter(n * kCicloLinha, benchmark::Counter::kIsRate);
    state.counters["comandos"] = double(comandos) / n;
    state.counters["ida_volta_ms"] = idaVolta * 1000.0;
    state.counters["comandos_x_ida_volta_ms"] = double(comandos) / n * idaVolta * 1000.0;
    state.counters["servidor_ms"] = double(servidorNs) / n / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Tipo &t : kTipos) {
        const std::string nome = std::string("BM_Confirmacao/") + t.nome;
        benchmark::RegisterBenchmark(nome.c_str(), [&t](benchmark::State &st) { confirmar(st, t); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    return 0;
}
