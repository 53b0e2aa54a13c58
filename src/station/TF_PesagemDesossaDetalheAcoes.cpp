// The weighing station: entry points of reversal, printing and the
// raw-material return. Their work is added with reversal and printing.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
}

void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
}

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
}
