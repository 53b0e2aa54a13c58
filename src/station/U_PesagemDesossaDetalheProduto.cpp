// The weighing station: the product box, the lot box and their searches.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::definirConsultasProduto()
{
}

void TF_PesagemDesossaDetalhe::ligarEventosProduto()
{
}

void TF_PesagemDesossaDetalhe::Edit3Exit()
{
}

void TF_PesagemDesossaDetalhe::Edit4Exit()
{
}

void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
}

void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
}

void TF_PesagemDesossaDetalhe::SpeedButton13Click()
{
}

void TF_PesagemDesossaDetalhe::configurarFormaEntradaOP()
{
}

bool TF_PesagemDesossaDetalhe::existeOPAtivaProduto()
{
    return true;
}
