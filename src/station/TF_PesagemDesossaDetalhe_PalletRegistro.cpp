// The weighing station: a weighed tendal pallet shared among its boxes, and
// the weight taken from boxes grouped by lot, each in one transaction.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::registrarPalletTendal(const QString &etiqueta, double peso)
{
    Q_UNUSED(etiqueta);
    Q_UNUSED(peso);
}

void TF_PesagemDesossaDetalhe::registrarPalletAgrupadoPorLote(const QString &etiqueta, double peso)
{
    Q_UNUSED(etiqueta);
    Q_UNUSED(peso);
}
