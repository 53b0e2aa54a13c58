// The weighing station: the register of a confirmation (transaction, the
// weighing number, each piece, both labels, commit or roll back).
#include "TF_PesagemDesossaDetalhe.h"

TF_PesagemDesossaDetalhe::ResultadoRegistro TF_PesagemDesossaDetalhe::registrar()
{
    return ResultadoRegistro::Recusado;
}
