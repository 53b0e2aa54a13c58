// The weighing station: its labels (destination and line layouts), the
// printer port button and the preview of the last labels.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
}

void TF_PesagemDesossaDetalhe::imprimirEtiquetaDestino()
{
}

void TF_PesagemDesossaDetalhe::imprimirEtiquetaLinha()
{
}

void TF_PesagemDesossaDetalhe::Q_BuscaLayoutBeforeOpen()
{
}

void TF_PesagemDesossaDetalhe::btnVisualizarEtiquetaClick()
{
}
