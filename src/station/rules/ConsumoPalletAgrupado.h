#pragma once
// The weight taken from boxes grouped by lot ("OP"/"RP" labels): which boxes
// it consumes. A box that weighs exactly the weight taken is taken whole and
// nothing is merged. Otherwise the boxes are walked in their order, summing
// their weights, until the sum reaches the weight taken: those boxes' lots
// are merged into one lot of the weight taken and, when something is left,
// one lot with the rest. A pallet whose boxes are all walked is used up.
//
// 10/10/10 (two on pallet 6, one on 7): 10 takes the first box whole; 20
// takes the first two (pallet 6 used up, no rest); 25 takes all three (both
// pallets used up, 5 left); above 30 or not above 0 is refused.

#include "devices/U_RotinaBalanca.h"

#include <QList>
#include <QString>

class ConsumoPalletAgrupado {
public:
    struct Caixa {
        qint64 idLote = 0;
        PesoDecimal peso;
        qint64 idPallet = 0;        // 0: on no pallet
        PesoDecimal pesoTotalPallet;
    };
    enum class Resultado {
        PesoNaoPositivo,   // the weight taken is not above zero
        PesoAcimaDoTotal,  // more than the boxes hold
        CaixaInteira,      // one box of exactly that weight
        Agrupado,          // boxes merged into a new lot (and maybe a rest)
    };

    ConsumoPalletAgrupado(const QList<Caixa> &caixas, const PesoDecimal &pesoTotal, const PesoDecimal &peso);

    Resultado resultado() const { return m_resultado; }
    // The box taken whole (CaixaInteira), its index in the list.
    int caixaInteira() const { return m_inteira; }
    // The lots consumed (Agrupado), in the boxes' order.
    const QList<qint64> &lotes() const { return m_lotes; }
    // The lot ids as the merge takes them: "501,502,503" (digits only).
    QString listaLotes() const;
    // Pallets used up by the walk, in the order they were used up.
    const QList<qint64> &palletsEsgotados() const { return m_pallets; }
    // Sum of the consumed boxes and what is left of it after the weight taken.
    const PesoDecimal &somaConsumida() const { return m_soma; }
    PesoDecimal resto() const;

private:
    Resultado m_resultado = Resultado::PesoNaoPositivo;
    int m_inteira = -1;
    QList<qint64> m_lotes;
    QList<qint64> m_pallets;
    PesoDecimal m_soma;
    PesoDecimal m_peso;
};
