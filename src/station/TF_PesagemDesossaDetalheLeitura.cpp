// The weighing station: entry points of the label reader, the product and
// lot boxes, reversal, printing and the raw-material return. Their work is
// added with the label reading, product entry, reversal and printing.
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Str);
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &codigo)
{
    Q_UNUSED(codigo);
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

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
}

void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
}

void TF_PesagemDesossaDetalhe::B_ConfLeitorClick()
{
}

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
}

void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
}
