#pragma once

// The reversal at the demo workstation: the station on order 1009, whose
// seven weighings of the demo plant are there to be reversed (hook rack G4:
// 21-23, box 00000120 weighed twice: 24-25, kit 4091: 26, the quartered
// forequarter R100000000000513: 27). The scale (COM1) is a pseudo-terminal
// whose other end the test holds; the reader (COM2) is reader-sim when a test
// asks for it. Environment and fixture are put back however a test ends.

#include "support/Simulador.h"
#include "support/StationFixture.h"

#include "station/TF_PesagemDesossaDetalhe.h"
#include "station/TF_PesagemDesossaDetalheEstorno.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A serial port name mapped to a device while it lives.
class PortaDeTeste {
public:
    PortaDeTeste(const char *nome, const QString &dispositivo);
    ~PortaDeTeste();
    PortaDeTeste(const PortaDeTeste &) = delete;
    PortaDeTeste &operator=(const PortaDeTeste &) = delete;

private:
    QByteArray m_variavel;
    std::optional<QByteArray> m_anterior;
};

// The scale's pseudo-terminal: what the test writes reaches the station's COM1.
class BalancaPseudo {
public:
    BalancaPseudo();
    ~BalancaPseudo();
    BalancaPseudo(const BalancaPseudo &) = delete;
    BalancaPseudo &operator=(const BalancaPseudo &) = delete;
    void enviar(const QByteArray &bytes);

private:
    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<PortaDeTeste> m_porta;
};

template <typename F>
bool aguardar(F condicao, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class EstornoEstacao : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The station on order 1009, messages of its opening forgotten.
    TF_PesagemDesossaDetalhe *abrir();
    // reader-sim on COM2 (before the station opens).
    void iniciarLeitor();

    QVariant valor(const QString &sql) { return s->db.value(sql); }
    int pesagens(const QString &ids)
    {
        return valor(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa where id_pesagem_desossa in (%1)")
                         .arg(ids)).toInt();
    }
    // Stock movements tied to those weighings.
    int movimentos(const QString &ids)
    {
        return valor(QStringLiteral("select count(*) from orvex_ven.conta_corrente_produto where id_pesagem_desossa in (%1)")
                         .arg(ids)).toInt();
    }
    // E - S of a lot, in grams.
    qint64 saldoGramas(int lote)
    {
        return valor(QStringLiteral("select coalesce(round(sum(case operacao when 'E' then quantidade else -quantidade end)"
                                    " * 1000), 0) from orvex_ven.conta_corrente_produto where id_lote_entrada = %1")
                         .arg(lote)).toLongLong();
    }
    int cancelado(int lote)
    {
        return valor(QStringLiteral("select cancelado from orvex_pcp.lote_entrada where id_lote_entrada = %1").arg(lote))
            .toInt();
    }
    // The reversal dialog's step: `acoes` with the dialog on screen.
    void noDialogo(std::function<void(TF_PesagemDesossaDetalheEstorno *)> acoes);
    // A code as the reader sends it (CR LF at the end).
    static void ler(TF_PesagemDesossaDetalheEstorno *d, const QString &codigo);

    std::unique_ptr<BalancaPseudo> balanca;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<PortaDeTeste> com2;
    std::unique_ptr<StationFixture> s;
    TF_PesagemDesossaDetalhe *e = nullptr;
};
