// The weighing station: the checks of a carcass traceability label.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::lerEtiquetaRastreabilidade()
{
}
