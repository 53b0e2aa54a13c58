// The weighing station: the checks of a stock label (a box of raw material)
// before its weighing, and those repeated when a pallet is registered.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::definirConsultasLeituraEstoque()
{
}

void TF_PesagemDesossaDetalhe::lerEtiquetaEstoque()
{
}

void TF_PesagemDesossaDetalhe::validarEtiqueta()
{
}

bool TF_PesagemDesossaDetalhe::produtoSobra()
{
    return false;
}

bool TF_PesagemDesossaDetalhe::localizarTabelaPcpTendal()
{
    return false;
}
