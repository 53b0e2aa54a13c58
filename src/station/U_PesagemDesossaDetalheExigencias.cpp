// The weighing station: what the destinations of the order demand of the
// raw material read (slaughter date, pH, maturation, origins, age).
#include "TF_PesagemDesossaDetalhe.h"

void TF_PesagemDesossaDetalhe::definirConsultasExigencias()
{
}

bool TF_PesagemDesossaDetalhe::validarExigenciasDestino(const QString &banda)
{
    Q_UNUSED(banda);
    return true;
}

bool TF_PesagemDesossaDetalhe::exigeDataAbateIgual()
{
    return true;
}

bool TF_PesagemDesossaDetalhe::verificarDataAbateOP()
{
    return true;
}

void TF_PesagemDesossaDetalhe::verificarDataAbateLeitura(double sequencial_produto, double id_registro_abate)
{
    Q_UNUSED(sequencial_produto);
    Q_UNUSED(id_registro_abate);
}

bool TF_PesagemDesossaDetalhe::verificarRecepcaoOP(double codigo_produto, double id_ordem_producao, double id_tabela_pcp)
{
    Q_UNUSED(codigo_produto);
    Q_UNUSED(id_ordem_producao);
    Q_UNUSED(id_tabela_pcp);
    return true;
}

bool TF_PesagemDesossaDetalhe::verificarProcedencia()
{
    return false;
}
