/*
 * Collects text fed by TComPort in m_buffer and cuts packets from it. First the start string is
 * found and whatever precedes it is dropped. Then the packet's end is chosen by the stop string,
 * by size, or by the whole chunk, and the loop repeats while data remains. m_iniciado records
 * whether the buffer currently begins at a start string.
 */
#include "TComDataPacket.h"

#include "TComPort.h"

TComDataPacket::TComDataPacket(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

TComDataPacket::~TComDataPacket()
{
    // Leaves the port's list so the port never feeds a deleted splitter.
    if (m_comPort)
        m_comPort->detach(this);
}

TComPort *TComDataPacket::ComPort() const
{
    return m_comPort.data();
}

void TComDataPacket::setComPort(TComPort *port)
{
    // Setting the same port again keeps the collected text.
    if (m_comPort == port)
        return;
    if (m_comPort)
        m_comPort->detach(this);
    m_comPort = port;
    if (port)
        port->attach(this);
    limpar();
}

void TComDataPacket::limpar()
{
    m_buffer.clear();
    m_iniciado = false;
}

void TComDataPacket::receber(const QString &texto)
{
    if (texto.isEmpty())
        return;
    m_buffer += texto;
    const Qt::CaseSensitivity cs = m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // A handler may change the splitter or detach it; stop when it does.
    const QPointer<TComDataPacket> self(this);

    for (;;) {
        if (!m_iniciado) {
            if (m_startString.isEmpty()) {
                m_iniciado = true;
            } else {
                const qsizetype p = m_buffer.indexOf(m_startString, 0, cs);
                if (p < 0) {
                    // Keep only what could be the beginning of a start string.
                    const qsizetype keep = m_startString.size() - 1;
                    if (m_buffer.size() > keep)
                        m_buffer.remove(0, m_buffer.size() - keep);
                    return;
                }
                m_buffer.remove(0, p);
                m_iniciado = true;
            }
        }
        if (m_buffer.isEmpty())
            return;

        // Worked case: with start "ST" and stop "\r", the buffer "xxST12\rST3" drops "xx", emits
        // "12" and leaves "ST3" waiting for its stop.
        const qsizetype inicioDados = m_startString.size();
        qsizetype fimDados = -1;   // end of the data (exclusive)
        qsizetype fimPacote = -1;  // end of the packet in the buffer (exclusive)
        if (!m_stopString.isEmpty()) {
            const qsizetype q = m_buffer.indexOf(m_stopString, inicioDados, cs);
            // A stop string found more than m_size characters after the start is ignored, so the
            // size rule cuts the packet instead.
            if (q >= 0 && (m_size <= 0 || q - inicioDados <= m_size)) {
                fimDados = q;
                fimPacote = q + m_stopString.size();
            }
        }
        if (fimPacote < 0 && m_size > 0 && m_buffer.size() - inicioDados >= m_size) {
            fimDados = inicioDados + m_size;
            fimPacote = fimDados;
        }
        if (fimPacote < 0 && m_stopString.isEmpty() && m_size <= 0 && m_buffer.size() > inicioDados) {
            fimDados = m_buffer.size();
            fimPacote = fimDados;
        }
        if (fimPacote < 0) {
            // Past MaxBufferSize only the newest characters are kept, and with a start string that
            // start must be found again.
            if (m_buffer.size() > MaxBufferSize) {
                m_buffer.remove(0, m_buffer.size() - MaxBufferSize);
                m_iniciado = m_startString.isEmpty();
            }
            return;
        }

        QString pacote;
        if (m_includeStrings)
            pacote = m_buffer.left(fimPacote);
        else
            pacote = m_buffer.mid(inicioDados, fimDados - inicioDados);
        m_buffer.remove(0, fimPacote);
        m_iniciado = false;
        emit Packet(pacote);
        // self becomes null if a handler deleted this splitter, so no member is touched after
        // that.
        if (!self || m_buffer.isEmpty())
            return;
    }
}
