// The weighing station: reversal of the last weighing and of a weighing by
// its label, and the hand-over to the raw-material return.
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

void TF_PesagemDesossaDetalhe::estornarEtiquetas(TEtiqueta &Etiqueta)
{
    LimparEtiqueta(Etiqueta);
}
