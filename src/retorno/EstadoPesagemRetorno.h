#pragma once
// What a scale reading does to the return weighing: the weighing may be
// confirmed only after the scale was emptied since the last confirmation
// (Nova_Pesagem) and with a stable positive weight; with the on-request
// protocol the operator's F5 asks the scale, so the confirmation stays
// enabled; "Pesagem Automática" confirms at the first such weight.

#include "devices/U_RotinaBalanca.h"

#include <optional>

class EstadoPesagemRetorno
{
public:
    // The state of the confirmation button (and its lamp, lit when enabled)
    // after a reading; nothing when the reading leaves it as it was.
    struct Efeito {
        std::optional<bool> confirmacaoHabilitada;
        bool confirmar = false;   // click the confirmation now
    };

    // protocoloPedido: protocoloBalancaPrix = 1 (the scale answers F5).
    explicit EstadoPesagemRetorno(bool protocoloPedido = false) : m_protocoloPedido(protocoloPedido) {}

    bool protocoloPedido() const { return m_protocoloPedido; }
    void setProtocoloPedido(bool v) { m_protocoloPedido = v; }

    // Nova_Pesagem: the scale was emptied since the last confirmation.
    bool novaPesagem() const { return m_novaPesagem; }
    void setNovaPesagem(bool v) { m_novaPesagem = v; }

    // PesoMinimoNovaPesagem: a stable gross at or below it empties the scale.
    const PesoDecimal &pesoMinimoNovaPesagem() const { return m_pesoMinimo; }
    void setPesoMinimoNovaPesagem(const PesoDecimal &p) { m_pesoMinimo = p; }

    // One decoded reading: gross weight, its stability, whether "Pesagem
    // Automática" is ticked.
    Efeito leitura(const PesoDecimal &bruto, bool estavel, bool automatica);

private:
    bool m_protocoloPedido;
    bool m_novaPesagem = true;
    PesoDecimal m_pesoMinimo;
};
