// The print file of a label job's field layout, sent to the printer port.

#include "U_GeraEtiquetaProducao.h"

#include "labels/ArquivoImpressaoEtiqueta.h"

namespace ArquivoImpressao = orvex::labels::ArquivoImpressaoEtiqueta;

bool TGeraEtiquetaTesteira::imprimirArquivo(const QString &arquivo, const QString &porta)
{
    disparaSomErro = false;
    const ArquivoImpressao::ResultadoEnvio envio = ArquivoImpressao::enviar(arquivo, porta);
    if (envio.falha == ArquivoImpressao::Falha::ArquivoAusente) {
        disparaSomErro = true;
        return true;
    }
    if (envio.falhou())
        mostrarMensagem(envio.mensagem, 20, true);
    return disparaSomErro;
}
