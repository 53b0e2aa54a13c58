// The weighing station: pallet labels read. A tendal pallet waits for its
// weighing, an ordinary pallet is recorded by the server inside the read,
// boxes grouped by lot wait for the weight taken from them.
#include "TF_PesagemDesossaDetalhe.h"

bool TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
    return false;
}

void TF_PesagemDesossaDetalhe::lerPalletComum()
{
}

bool TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
    return false;
}
