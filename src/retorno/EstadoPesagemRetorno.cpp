#include "EstadoPesagemRetorno.h"

#include "station/rules/PesoOperacoes.h"

EstadoPesagemRetorno::Efeito EstadoPesagemRetorno::leitura(const PesoDecimal &bruto, bool estavel, bool automatica)
{
    Efeito e;
    if (estavel) {
        if (!m_novaPesagem && menorOuIgual(bruto, m_pesoMinimo))
            m_novaPesagem = true;   // the scale was emptied
        if (!positivo(bruto))
            return e;               // the values are only shown
        if (!m_novaPesagem) {
            // The last load is still on the scale.
            e.confirmacaoHabilitada = m_protocoloPedido;
            return e;
        }
        e.confirmacaoHabilitada = true;
        e.confirmar = automatica;
        return e;
    }
    if (!m_novaPesagem && bruto.mantissa() < 0)
        m_novaPesagem = true;
    e.confirmacaoHabilitada = m_protocoloPedido;
    return e;
}
