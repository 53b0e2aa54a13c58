// Fuzz target for the label preview: any printer text, read and drawn.
// Checks, besides "never crashes" and "never asks for a huge image":
//  - what is listed points at a command of the text;
//  - labels and graphics stay within the largest label;
//  - each graphic, written back as plain hexadecimal, decodes to itself
//    (the compressed form and the plain one give the same dots);
//  - each image has the size the renderer announces.

#include "labels/zpl/InterpretadorZpl.h"
#include "labels/zpl/RenderizadorZpl.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace orvex::labels::zpl;

void falha(bool condicao)
{
    if (!condicao)
        std::abort();
}

void conferirOcorrencias(const QList<OcorrenciaZpl> &lista, const QByteArray &texto)
{
    for (const OcorrenciaZpl &o : lista) {
        falha(o.posicao >= 0 && o.posicao < texto.size());
        falha(o.comando.size() >= 1 && o.comando.at(0) == texto.at(o.posicao));
    }
}

} // namespace

// Fontconfig keeps its font lists until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray texto(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    // The first byte picks the resolution, as the station's printers vary.
    const int pontosPorMm = tamanho ? 1 + dados[0] % 24 : 8;

    InterpretadorZpl interpretador;
    const InterpretadorZpl::Resultado r = interpretador.interpretar(texto);
    conferirOcorrencias(r.foraDeEtiqueta, texto);

    for (const GraficoZpl &g : interpretador.graficos()) {
        falha(g.largura() > 0 && g.largura() <= kLadoMaximoGrafico);
        falha(g.linhas > 0 && g.linhas <= kLadoMaximoGrafico);
        falha(g.dados.size() == qsizetype(g.bytesPorLinha) * g.linhas);
        GraficoZpl plano;
        falha(decodificarGrafico(g.dados.toHex(), int(g.dados.size()), g.bytesPorLinha, plano));
        falha(plano.dados == g.dados);
    }

    const RenderizadorZpl renderizador(pontosPorMm);
    int desenhadas = 0;
    for (const EtiquetaZpl &e : r.etiquetas) {
        conferirOcorrencias(e.ocorrencias, texto);
        falha(e.larguraPontos >= 0 && e.larguraPontos <= kLadoMaximoPontos);
        falha(e.comprimentoPontos >= 0 && e.comprimentoPontos <= kLadoMaximoPontos);
        for (const ElementoZpl &el : e.elementos) {
            falha(el.posicao >= 0 && el.posicao < texto.size());
            falha(el.largura <= kLadoMaximoPontos && el.altura <= kLadoMaximoPontos);
        }
        // A few labels per input are enough to reach the drawing code.
        if (desenhadas++ >= 3)
            continue;
        const QSize esperado = renderizador.tamanho(e);
        falha(esperado.width() >= 1 && esperado.width() <= kLadoMaximoPontos);
        falha(esperado.height() >= 1 && esperado.height() <= kLadoMaximoPontos);
        const QImage imagem = renderizador.renderizar(e);
        falha(imagem.size() == esperado);
    }
    return 0;
}
