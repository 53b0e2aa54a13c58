#pragma once

// The weighing station reading labels: on its own database, with the demo
// workstation's TOLEDO on a pseudo-terminal, its serial barcode reader played
// by reader-sim on COM2, or the keyboard reader of ESTACAO-02; the error
// sound is a real file, so every sound is a TSoundPlayer signal.

#include "support/PortaPty.h"
#include "support/Simulador.h"
#include "support/StationFixture.h"

#include "station/TF_PesagemDesossaDetalhe.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace despacho {

using Variavel = VariavelAmbiente;

// Serial: the demo workstation's reader on COM2. Teclado: ESTACAO-02, typed
// into the label box. Lista: the demo workstation, the code passed as the
// hook-rack list passes a typed label (any input form).
enum class Leitor { Serial, Teclado, Lista };

class Estacao {
public:
    explicit Estacao(Leitor leitor);

    // Statements run on the test's database before the station opens.
    void preparar(const QStringList &sql);
    // The station on the order, messages of its opening forgotten.
    TF_PesagemDesossaDetalhe *abrir(int ordem, int forma);
    // A code read: sent by the reader on its line, typed into the label box
    // (F12 first) and left with Tab, or passed by the list. Returns when the
    // station read it.
    void ler(const QString &codigo);
    // The stock-label and carcass-label readers are in the build (they
    // refuse a code of no layout) — asked once, the station left as it was.
    bool leitorEstoque();
    bool leitorRastreabilidade();

    TF_PesagemDesossaDetalhe *e() const { return s.estacao.get(); }
    int sons() const { return int(tocados->count()); }
    // Box numbers on the label box each time B_Confirma was clicked.
    QStringList confirmados;

    StationFixture s;

private:
    bool sondar(void (TF_PesagemDesossaDetalhe::*leitor)());
    Leitor m_leitor;
    QTemporaryDir m_pasta;
    std::unique_ptr<Variavel> m_som;
    std::unique_ptr<BalancaMuda> m_balanca;
    std::unique_ptr<Simulador> m_simulador;
    std::unique_ptr<Variavel> m_com2;
    std::unique_ptr<QSignalSpy> tocados;
};

} // namespace despacho
