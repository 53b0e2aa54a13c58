/*
 * chegou decodes a frame at once when no wait is set, nothing was decoded yet, the clock went back
 * or the wait has passed; otherwise it becomes the pending frame. liberar records the time and
 * drops any pending frame.
 */
#include "station/rules/CadenciaLeitura.h"

std::optional<QString> CadenciaLeitura::liberar(const QString &quadro, qint64 instante)
{
    m_pendente.reset();
    m_ultimo = instante;
    return quadro;
}

std::optional<QString> CadenciaLeitura::chegou(const QString &quadro, qint64 instante)
{
    // A clock that went back (another clock handed in) starts the pace again.
    if (m_tempoEspera <= 0 || !m_ultimo || instante < *m_ultimo || instante - *m_ultimo >= m_tempoEspera)
        return liberar(quadro, instante);
    m_pendente = quadro;
    return std::nullopt;
}

std::optional<QString> CadenciaLeitura::vencido(qint64 instante)
{
    if (!m_pendente)
        return std::nullopt;
    // With a 200 ms wait and the last frame at 1000, a pending frame is released at 1200 or later.
    if (m_ultimo && instante >= *m_ultimo && instante - *m_ultimo < m_tempoEspera)
        return std::nullopt;
    const QString quadro = *m_pendente;
    return liberar(quadro, instante);
}

qint64 CadenciaLeitura::proximoInstante() const
{
    return m_ultimo ? *m_ultimo + m_tempoEspera : 0;
}

void CadenciaLeitura::limpar()
{
    m_pendente.reset();
    m_ultimo.reset();
}
