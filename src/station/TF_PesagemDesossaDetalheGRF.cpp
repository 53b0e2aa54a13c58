// The weighing station: loading the printer graphics (GRF packages) that
// the order's label layouts use.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
}
