// Frames decoded per second by the scale frame decoder, for each reading form,
// against what a scale line can carry: at 9600 baud 8N1 a byte takes 10 bits,
// so 960 bytes/s, and 960 / frame length frames per second.
//   quadros/s       decoded frames per second
//   limite_linha    frames per second the line can carry for that frame
//   razao           decoded / line limit (how many such lines one station keeps up with);
//                   shown with "/s" because it is computed as a rate over CPU time

#include "devices/U_RotinaBalanca.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double kBytesPorSegundo = 9600.0 / 10.0;

void contadores(benchmark::State &state, qsizetype bytesPorQuadro)
{
    const double limite = kBytesPorSegundo / double(bytesPorQuadro);
    state.counters["quadros/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["limite_linha"] = limite;
    state.counters["razao"] = benchmark::Counter(double(state.iterations()) / limite, benchmark::Counter::kIsRate);
}

// Alternating frames so the repetition and confirmation counters do real work.
void decodificar(benchmark::State &state, TBalanca &b, const std::vector<QString> &quadros)
{
    size_t i = 0;
    for (auto _ : state) {
        b.processarString(quadros[i]);
        benchmark::DoNotOptimize(b.Peso());
        benchmark::DoNotOptimize(b.PesoEstavel());
        i = (i + 1) % quadros.size();
    }
    contadores(state, quadros.front().size());
}

// Status character: E stable, M moving; weight at 2, six digits, three decimals.
void BM_PosicionalCaracterEstabilidade(benchmark::State &state)
{
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    decodificar(state, b, {QStringLiteral("M001240 kg\r\n"), QStringLiteral("E001250 kg\r\n")});
}
BENCHMARK(BM_PosicionalCaracterEstabilidade);

void BM_PosicionalRepeticao(benchmark::State &state)
{
    TBalanca b;
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(0);
    b.setQuantidadeVerificacoesPeso(3);
    decodificar(state, b,
                {QStringLiteral(" 001250 kg\r\n"), QStringLiteral(" 001250 kg\r\n"),
                 QStringLiteral(" 001250 kg\r\n"), QStringLiteral(" 001250 kg\r\n"),
                 QStringLiteral(" 001260 kg\r\n")});
}
BENCHMARK(BM_PosicionalRepeticao);

void BM_PosicionalProtocoloPrt1(benchmark::State &state)
{
    TBalanca b;
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(2);
    b.setUtilizaProtocoloPrt1(true);
    decodificar(state, b, {QStringLiteral(" 001250 kg\r\n"), QStringLiteral(" 003400 kg\r\n")});
}
BENCHMARK(BM_PosicionalProtocoloPrt1);

void BM_SequenciaPesagem(benchmark::State &state)
{
    TBalanca b;
    b.setFormaEnvioPeso(1);
    b.setPosicaoInicioIndicadorPesagem(1);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(2);
    b.setUtilizaEstabilizacaoBalanca(1);
    decodificar(state, b,
                {QStringLiteral("17 001250\r\n"), QStringLiteral("17 001250\r\n"),
                 QStringLiteral("18 001250\r\n"), QStringLiteral("18 001250\r\n")});
}
BENCHMARK(BM_SequenciaPesagem);

void BM_Colchetes(benchmark::State &state)
{
    TBalanca b;
    b.setProtocoloCapturaPeso(2);
    b.setUtilizaEstabilizacaoBalanca(1);
    decodificar(state, b,
                {QStringLiteral("[U 1.250]\r\n"), QStringLiteral("[U 1.250]\r\n"), QStringLiteral("[U 1.250]\r\n"),
                 QStringLiteral("[  1.250]\r\n"), QStringLiteral("[  1.250]\r\n"), QStringLiteral("[  1.250]\r\n")});
}
BENCHMARK(BM_Colchetes);

// Raw serial stream: STX + 12-character frame, read in pieces that do not
// line up with the frames, cut by the accumulator and then decoded.
void BM_AcumuladorMaisPosicional(benchmark::State &state)
{
    TBalanca b;
    b.setCaracterInicioString(2);
    b.setTamanhoBuffer(12);
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    const QString quadro = QChar(2) + QStringLiteral("E001250 kg\r\n");
    const QString fluxo = quadro.repeated(7);
    std::vector<QString> leituras;
    for (qsizetype i = 0; i < fluxo.size(); i += 8)
        leituras.push_back(fluxo.mid(i, 8));

    size_t i = 0;
    int64_t quadros = 0;
    for (auto _ : state) {
        QString q = b.geraStringLeitura(leituras[i]);
        while (!q.isEmpty()) {
            b.processarString(q);
            benchmark::DoNotOptimize(b.Peso());
            ++quadros;
            q = b.geraStringLeitura(QString());
        }
        i = (i + 1) % leituras.size();
    }
    const double limite = kBytesPorSegundo / double(quadro.size());
    state.counters["quadros/s"] = benchmark::Counter(double(quadros), benchmark::Counter::kIsRate);
    state.counters["limite_linha"] = limite;
    state.counters["razao"] = benchmark::Counter(double(quadros) / limite, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AcumuladorMaisPosicional);

} // namespace

BENCHMARK_MAIN();
