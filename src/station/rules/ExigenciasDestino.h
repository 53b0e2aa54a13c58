#pragma once
// What the destinations of a production order demand of the raw material read
// (slaughter date, pH, maturation, chronology, origins, Chile classification)
// and of a stock lot's expiry, judged on values the station has already read.
// Every refusal carries its message, the font size of the message dialog and
// whether the error sound is played. Nothing here touches the database.

#include "devices/U_RotinaBalanca.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Veredicto {
    bool aceito = true;
    QString mensagem;
    int tamanhoFonte = 0;
    bool som = false;

    static Veredicto aceite() { return {}; }
    static Veredicto recusa(const QString &mensagem, int tamanhoFonte, bool som)
    {
        return {false, mensagem, tamanhoFonte, som};
    }
};

// The combined requirements of the order's destinations (one row of maxima).
struct RequisitosDestino {
    bool dataAbate = false;
    bool ph = false;
    bool tempoMaturacao = false;
    bool classificadoAbate = false;
    PesoDecimal qtdeTempoMaturacao;   // hours
    int modeloRastreabilidade = 0;    // 3 "S", 2 "B", 1 "N", 0 none
    bool exigenciaCronologia = false;
    int mesMinimoCronologia = 0;
    int mesMaximoCronologia = 0;
    PesoDecimal minimoPh;
    PesoDecimal maximoPh;
    PesoDecimal minimoPhMaturado;
    PesoDecimal maximoPhMaturado;
};

// One chamber reading of the carcass (or the traced reception's data).
struct LeituraPH {
    QString camara;                   // "number-description"
    PesoDecimal horas;                // between the chamber's closing and opening
    bool maturacao = false;           // the chamber is a matured one
    QString classificacao;            // "EX", "NR", "NE"
    std::optional<PesoDecimal> ph;    // none when the pH was not typed
};

class ExigenciasDestino {
public:
    // Side "1" is "A", "2" is "B"; any other text is kept.
    static QString letraBanda(const QString &banda);

    // Whether the slaughter dates must be equal: always unless the production
    // parameter ties it to the destination; then the sales-order destinations
    // decide, else the domestic-market destination (none: equal).
    static bool exigeDataAbateIgual(bool dataAbateMercadoDestino, int ordemExportacao, bool dataAbateDestinos,
                                    std::optional<bool> dataAbateMercadoInterno);

    // The slaughter date of the order's raw material against the carcass's.
    // The entry's date is null when the order has none.
    static Veredicto verificarDataAbate(const RequisitosDestino &r, const QDate &dataEntrada, const QDate &dataRegistro);

    // pH and maturation of the carcass's chamber readings. The record's date
    // and slaughter sequence only go into the message of a carcass without
    // readings.
    static Veredicto verificarPHMaturacao(const RequisitosDestino &r, const std::vector<LeituraPH> &leituras,
                                          bool habilitadoUE, const QDate &dataAbateRegistro,
                                          const QString &sequenciaAbate);

    // The carcass's age band in months inside the destination's.
    static Veredicto verificarCronologia(const RequisitosDestino &r, int minimoMeses, int maximoMeses);

    // The side's Chile classification in a ";"-separated list of allowed ones.
    static bool classificacaoChilePermitida(const QString &classificacao, const QString &permitidas);

    // A lot expires after its expiry day; a lot without one counts from day zero.
    static bool vencido(const QDate &dataValidade, const QDate &diaServidor);

    // Messages of the checks the screen runs against the database.
    static Veredicto semQuarteio();
    static Veredicto loteDesclassificado(const QString &destino);
    static Veredicto procedenciasNaoParametrizadas();
    static Veredicto procedenciaNaoPermitida(const QString &siglaDestino, const QString &descricaoDestino,
                                             const QString &siglaProcedencia, const QString &descricaoProcedencia);
    static Veredicto classificacaoChileNaoPermitida(const QString &descricaoDestino, const QString &classificacao);
    static Veredicto carcacaDesclassificada(const QString &siglaMercado, const QStringList &motivos);
    // The expiry day as written ("DD/MM/YYYY"; empty brackets without one).
    static Veredicto loteVencido(const QDate &dataValidade, bool lendoPallet);

    // Hours a chamber load stayed closed, cut (not rounded) to hundredths, so
    // that a demand of whole or hundredth hours is met only when truly met.
    // No dates or an opening before the closing: none.
    static PesoDecimal horasEntre(const QDateTime &fechamento, const QDateTime &abertura);
    // The slaughter date read differs from the order's raw material.
    static Veredicto dataAbateLidaDiferente(const QDate &dataLida);
    // The carcass's slaughter lot is not raw material of an order for the product.
    static Veredicto loteAbateSemOrdem(const QString &numeroLote, const QString &sequencia,
                                       const QString &idTabelaPcp);
    // The product was not received in the order's physical receptions.
    static Veredicto produtoNaoRecepcionado(const QString &idOrdemProducao, const QString &idTabelaPcp,
                                            const QStringList &recepcoes);
    // The carcass's origin is not among the order's (none: a sentence says so).
    static Veredicto procedenciaNaoPermitidaOrdem(const QString &sigla, const QStringList &permitidas);
};
