#pragma once
// The boxes of a pallet as the stock-label checks see them, read for all of
// its box numbers at once while the pallet is recorded: the lots of each
// number (the rows the lot query of a box read returns), the hook racks,
// weighings, quartering and reception types of those lots. A box number or
// lot that is not the pallet's is asked of the server as before (the answer
// is empty: nothing is known of it here).
//
// It lives for one recording, inside its transaction. A box the station
// weighs meanwhile is forgotten, so its next read goes to the server.
// Answers that cannot change while the pallet is recorded (the code layout
// of a length, an order's inspection number, a product's sequence) are kept
// from their first ask.

#include "station/rules/CodigoBarras.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class TQueryLote;

class LotesPallet {
public:
    // Reads the pallet's box numbers of the company's stores (five statements).
    LotesPallet(double idPallet, const QVariant &codigoEmpresa);
    ~LotesPallet();
    LotesPallet(const LotesPallet &) = delete;
    LotesPallet &operator=(const LotesPallet &) = delete;

    // Opens `q` with the rows of the box number and true; false (nothing
    // done) when the number is none of the pallet's.
    bool abrirLote(TQueryLote &q, const QString &numeroCaixa);
    // The hook rack of the newest lot of the number that has one (a null
    // value when none has); nothing when the number is none of the pallet's.
    std::optional<QVariant> gancheira(const QString &numeroCaixa) const;
    // Whether the lot has a deboning weighing; nothing when not the pallet's.
    std::optional<bool> pesado(qint64 idLote) const;
    // The box's newest lot in stock with its quartering.
    struct Quarteio {
        bool encontrada = false;
        double idLote = 0;
        double idEndereco = 0;
        double idCarcaca = 0;
        int banda = 0;
        double sobra = 0;
    };
    std::optional<Quarteio> quarteio(const QString &numeroCaixa) const;
    // The reception type ("" when the lot has no traced origin).
    std::optional<QString> tipoRecepcao(qint64 idLote) const;
    // The box number and its lots are read from the server from now on.
    void esquecer(const QString &numeroCaixa);
    void esquecerLote(qint64 idLote);
    // Boxes of the pallet read (for the tests and benchmarks).
    int caixas() const { return int(m_linhas.size()); }

    // Kept from their first ask.
    QHash<int, QList<ItemParametroCodigoBarras>> layoutsPorTamanho;
    QHash<QString, QString> sifPorOrdem;        // "order|programme"
    QHash<QString, double> sequencialPorProduto; // product code
    QString produtoPesoBruto;                    // the product Q_PesoBruto holds

private:
    bool doPallet(qint64 idLote) const;

    std::unique_ptr<TQueryLote> m_lotes;
    QHash<QString, QList<int>> m_linhas;     // box number -> rows of m_lotes
    QHash<qint64, QString> m_numeroDoLote;   // lot -> its box number
    QHash<QString, QVariant> m_gancheiras;
    QSet<qint64> m_pesados;
    QHash<QString, Quarteio> m_quarteios;
    QHash<qint64, QString> m_tiposRecepcao;
};
