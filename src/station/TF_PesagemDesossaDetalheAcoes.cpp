// The weighing station: entry points of reversal and the raw-material
// return. Their work is added with reversal.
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
