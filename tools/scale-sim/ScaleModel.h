#pragma once

#include "FrameFormat.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

// The load on the platform over time: a script of steps, each held for a
// while, or a state set from the control input.
//   empty         nothing on the scale: 0, stable
//   moving[=W]    a load being put on or shaken: values around W, unstable
//   stable=W      a load at rest (a bare number means the same)
//   removed       the load taken off: falling to 0, unstable, then empty
class ScaleModel {
public:
    enum Estado { Vazia, Movendo, Estavel, Retirada };
    struct Passo {
        Estado estado = Vazia;
        double peso = 0;
        int ms = 1000;
    };

    // "empty@2,moving=12.3@1,stable=12.345@3,removed@1" (seconds, default 1).
    static bool lerRoteiro(const QString &texto, QList<Passo> &passos, QString &erro);
    static bool lerPasso(const QString &texto, Passo &passo, QString &erro);

    void definirRoteiro(const QList<Passo> &passos, bool repetir);
    // A state held until the next command.
    void definir(Estado estado, double peso);

    // The reading now; each call is one frame (moving values change per call).
    Leitura ler();
    QString descricao() const;

private:
    void entrar(int indice);
    void avancar();

    QList<Passo> m_passos;
    bool m_repetir = false;
    int m_indice = -1;
    Passo m_atual;
    double m_pesoRetirado = 0;
    QElapsedTimer m_relogio;
    qint64 m_sequencia = 0;
    qint64 m_quadro = 0;
};
