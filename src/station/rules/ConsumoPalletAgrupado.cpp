/*
 * Decides how a requested weight is taken from boxes: refused when not positive or above the
 * total, one whole box when a box weighs exactly that (the first such), otherwise grouped by
 * adding boxes in order until the sum reaches the weight; resto gives the excess.
 */
#include "station/rules/ConsumoPalletAgrupado.h"

#include "station/rules/PesoOperacoes.h"

#include <QHash>
#include <QStringList>

ConsumoPalletAgrupado::ConsumoPalletAgrupado(const QList<Caixa> &caixas, const PesoDecimal &pesoTotal,
                                             const PesoDecimal &peso)
    : m_peso(peso)
{
    if (!positivo(peso)) {
        m_resultado = Resultado::PesoNaoPositivo;
        return;
    }
    if (maiorQue(peso, pesoTotal)) {
        m_resultado = Resultado::PesoAcimaDoTotal;
        return;
    }
    for (int i = 0; i < caixas.size(); ++i) {
        if (caixas[i].peso == peso) {
            m_resultado = Resultado::CaixaInteira;
            m_inteira = i;
            return;
        }
    }
    m_resultado = Resultado::Agrupado;
    QHash<qint64, PesoDecimal> porPallet;
    for (const Caixa &c : caixas) {
        m_soma = somaPeso(m_soma, c.peso);
        m_lotes << c.idLote;
        PesoDecimal &doPallet = porPallet[c.idPallet];
        doPallet = somaPeso(doPallet, c.peso);
        // Pallet id 0 is never listed; a pallet is listed once the boxes taken from it reach its
        // total.
        if (c.idPallet != 0 && maiorOuIgual(doPallet, c.pesoTotalPallet) && !m_pallets.contains(c.idPallet))
            m_pallets << c.idPallet;
        // Boxes of 10, 10 and 10 for 25: the sum stops at 30, every box's lot is kept, even a
        // repeated one, and resto is 5.
        if (maiorOuIgual(m_soma, peso))
            break;
    }
}

QString ConsumoPalletAgrupado::listaLotes() const
{
    QStringList ids;
    for (qint64 id : m_lotes)
        ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

PesoDecimal ConsumoPalletAgrupado::resto() const
{
    return m_resultado == Resultado::Agrupado ? diferencaPeso(m_soma, m_peso) : PesoDecimal();
}
