#pragma once

// The operator of one station: the station shown by the entry list, the
// product and the hook rack set as the kind asks, the weighing opened, and
// each load put on the scale until the confirmation it starts is over. The
// statements of every confirmation are watched: counted, traced, or the
// process killed at one of them.

#include "OpcoesTrabalhador.h"

#include <QList>
#include <QRandomGenerator>
#include <QSqlDatabase>

class QDialog;
class Simulador;
class TF_PesagemDesossaDetalhe;
class TRecordingModalSeam;

class Trabalhador
{
public:
    enum Codigo { Pronto = 0, FalhaPreparo = 2, NadaGravado = 3, GravouParte = 4, SemResposta = 5 };

    Trabalhador(const OpcoesTrabalhador &opcoes, TRecordingModalSeam &seam, Simulador &balanca, QSqlDatabase sessao);

    // Works the station the entry list shows; returns the dialog's result.
    int naEstacao(QDialog *dialogo);
    int codigo() const { return m_codigo; }
    bool viuEstacao() const { return m_e != nullptr; }
    void falhar(Codigo codigo, const QString &texto);

private:
    bool preparar();
    bool pesar(int carga);
    // A pallet label read (and for tendal and grouped, its weight confirmed).
    bool lerPallet(int carga);
    // A plain load, then the last weighing reversed.
    bool estornar(int carga);
    bool abrirPesagem();
    qint64 maiorId() const;
    QList<qint64> idsDesde(qint64 id) const;
    QSqlDatabase verificacao() const;
    bool aguardarVazia();
    void aoEnviar();
    QList<qint64> gravados(const QList<qint64> &ids) const;
    void mensagensDesde(int primeira) const;

    const OpcoesTrabalhador &m_opcoes;
    TRecordingModalSeam &m_seam;
    Simulador &m_balanca;
    QSqlDatabase m_sessao;
    TF_PesagemDesossaDetalhe *m_e = nullptr;
    QRandomGenerator m_acaso;
    Codigo m_codigo = Pronto;

    // The confirmation under way, and the statements watched (a
    // confirmation's; a pallet's read and confirmation; a reversal's).
    bool m_confirmando = false;
    bool m_vigiando = false;
    QList<qint64> m_ultimos;   // rows the last load committed
    int m_confirmacao = 0;
    int m_instrucoes = 0;
    QList<qint64> m_ids;
    int m_confirmadas = 0;
};
