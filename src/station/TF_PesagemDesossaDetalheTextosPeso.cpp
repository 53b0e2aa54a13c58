// The weighing station: messages of the scales, the weight and the tares.
#include "TF_PesagemDesossaDetalhe.h"

QString TF_PesagemDesossaDetalhe::msgSemBalancas()
{
    // Like the other texts here, the message is returned through tr for translation.
    return tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.");
}

QString TF_PesagemDesossaDetalhe::msgErroPesagemGenerica()
{
    return tr("Erro na Rotina de Pesagem Genérica. Erro:");
}

QString TF_PesagemDesossaDetalhe::msgAbrirPesagem()
{
    return tr("É Necessário abrir a pesagem! ");
}

// Shown by NumEdit1Exit, and its hook-rack twin by edtTaraGancheiraExit, when a tare box holds a
// value below zero.
QString TF_PesagemDesossaDetalhe::msgTaraCarretilhaNegativa()
{
    return tr("Valor da tara carretilha não pode ser menor que zero!");
}

QString TF_PesagemDesossaDetalhe::msgTaraGancheiraNegativa()
{
    return tr("Valor da tara gancheira não pode ser menor que zero!");
}

QString TF_PesagemDesossaDetalhe::msgTaraCarretilhaFixada()
{
    return tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!");
}

QString TF_PesagemDesossaDetalhe::msgTaraGancheiraProduto()
{
    return tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!");
}

QString TF_PesagemDesossaDetalhe::msgTaraGancheiraFixada()
{
    return tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!");
}

QString TF_PesagemDesossaDetalhe::msgLeituraGancheiraIniciada()
{
    // The two translated sentences are joined by a carriage return.
    return tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!") + QLatin1Char('\r')
           + tr("Termine esse processo para poder alterar a gancheira!");
}

QString TF_PesagemDesossaDetalhe::msgEtiquetasLidas(int lidas)
{
    // Built from translated fragments around n rather than one string with a placeholder; with
    // lidas 3 both sentences carry the number 3.
    const QString n = QString::number(lidas);
    return tr("Existem ") + n + tr(" Etiquetas da Rastreabilidade lidas!") + QLatin1Char('\r')
           + tr("A quantidade mínima deve ser ") + n + QStringLiteral("!");
}

QString TF_PesagemDesossaDetalhe::msgInformarProduto()
{
    return tr("É Necessário informar o produto!");
}

QString TF_PesagemDesossaDetalhe::msgSemTaraBalancim()
{
    // Used by chkBalancimClick when vTaraBalancim is zero or less.
    return tr("Produto não possui tara balancim cadastrada!");
}
