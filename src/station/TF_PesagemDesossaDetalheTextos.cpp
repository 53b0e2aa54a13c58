// The weighing station: its own captions and messages.
#include "TF_PesagemDesossaDetalhe.h"

// Each text passes through tr, so a translation replaces it whole; the trailing spaces belong to
// the messages.
QString TF_PesagemDesossaDetalhe::msgPesagemEncerrada()
{
    return tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ");
}

QString TF_PesagemDesossaDetalhe::msgSemProduto()
{
    return tr("Atenção! É necessário informar o produto. ");
}

QString TF_PesagemDesossaDetalhe::msgMaisDeUmaOP()
{
    return tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ");
}

QString TF_PesagemDesossaDetalhe::tituloCodigoBarras()
{
    return tr("Entrada da Desossa - Código de Barras");
}

QString TF_PesagemDesossaDetalhe::perguntaCodigoBarras()
{
    return tr("Código de Barras:");
}

QString TF_PesagemDesossaDetalhe::tituloEtiquetaReprocesso()
{
    return tr("Etiqueta Reprocesso");
}

QString TF_PesagemDesossaDetalhe::tituloEtiquetaRastreabilidade()
{
    return tr("Etiqueta Rastreabilidade");
}

// Only the window title is set; the captions above are returned for callers to show.
void TF_PesagemDesossaDetalhe::setTextsDetalhe()
{
    setWindowTitle(tr("Detalhes Entrada Produção"));
}
