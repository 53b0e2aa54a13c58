#pragma once
// The pace of the generic reading: at most one frame decoded per TempoEspera
// milliseconds, and always the newest one. Frames that arrive faster wait as a
// single pending frame, each replacing the one before, so a burst never piles
// up and an old weight is never taken after a newer one arrived. Nothing
// sleeps: the caller gives the time (a monotonic clock in ms) and, while a
// frame is pending, asks again at proximoInstante() (a single-shot timer).
//
//   if (auto q = cadencia.chegou(str, relogio.elapsed())) ler(*q);
//   else if (cadencia.temPendente()) timer.start(cadencia.proximoInstante() - relogio.elapsed());
//   // on the timer: if (auto q = cadencia.vencido(relogio.elapsed())) ler(*q);

#include <QString>

#include <optional>

class CadenciaLeitura {
public:
    explicit CadenciaLeitura(qint64 tempoEsperaMs = 0) : m_tempoEspera(tempoEsperaMs) {}

    // Zero or less: every frame is decoded as it comes.
    void setTempoEspera(qint64 ms) { m_tempoEspera = ms; }
    qint64 tempoEspera() const { return m_tempoEspera; }

    // A frame arrived at `instante`: the frame to decode now, or nothing when
    // it has to wait (it is then the pending frame).
    std::optional<QString> chegou(const QString &quadro, qint64 instante);
    // The pending frame, once its time has come; nothing otherwise.
    std::optional<QString> vencido(qint64 instante);

    bool temPendente() const { return m_pendente.has_value(); }
    // When the pending frame may be decoded.
    qint64 proximoInstante() const;
    // Forget the pending frame and the last time (weighing closed, other scale).
    void limpar();

private:
    std::optional<QString> liberar(const QString &quadro, qint64 instante);

    qint64 m_tempoEspera = 0;
    std::optional<qint64> m_ultimo;
    std::optional<QString> m_pendente;
};
