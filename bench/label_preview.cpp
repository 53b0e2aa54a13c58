// The station's label preview: the deboning line label (record lines with
// the company logo and the box number in Code 128) read and drawn at 8 dots
// per mm, against a tenth of a second, the time an operator waits for a
// window without noticing.
//   razao_alvo   100 ms / the time per label (above 1: within the target)

#include "labels/zpl/InterpretadorZpl.h"
#include "labels/zpl/RenderizadorZpl.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orvex::labels::zpl;

constexpr double kAlvoSegundos = 0.100;

const QByteArray kLogo = "~DGR:LOGO.GRF,32,2,FFFF8001BFFDA005A005A7E5A425A425A425A425A7E5A005A005BFFD8001FFFF";

const QByteArray kEtiquetaLinha =
    "^XA^CI27^PW812^LL406\r\n"
    "^FX  1001      ESTACAO-DEMO   \r\n"
    "^FO640,20^XGR:LOGO.GRF,1,1^FS\r\n"
    "^FO30,20^A0N,30,30^FD1010 - PICANHA^FS\r\n"
    "^FO30,70^A0N,40,40^FDPESO: 12,345 KG^FS\r\n"
    "^FO30,130^A0N,24,24^FDOP 1001   15/12/2026 11:50^FS\r\n"
    "^FO30,170^A0N,24,24^FDTERMINAL: ESTACAO-DEMO^FS\r\n"
    "^FO60,210^BY2^BCN,100,Y,N,N^FD26121500001^FS\r\n"
    "^XZ\r\n";

void BM_VisualizacaoEtiquetaLinha(benchmark::State &state)
{
    InterpretadorZpl carga;
    carga.interpretar(kLogo);
    const RenderizadorZpl renderizador(8);
    qsizetype larguraPontos = 0;
    for (auto _ : state) {
        InterpretadorZpl interpretador(carga.graficos());
        const auto resultado = interpretador.interpretar(kEtiquetaLinha);
        const QImage imagem = renderizador.renderizar(resultado.etiquetas.value(0));
        benchmark::DoNotOptimize(imagem.constBits());
        larguraPontos = imagem.width();
    }
    state.SetLabel("alvo 100 ms por etiqueta");
    state.counters["razao_alvo"] =
        benchmark::Counter(double(state.iterations()) * kAlvoSegundos, benchmark::Counter::kIsRate);
    state.counters["largura_pontos"] = double(larguraPontos);
}

BENCHMARK(BM_VisualizacaoEtiquetaLinha)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
