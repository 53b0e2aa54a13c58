#pragma once
// A barcode read at the station, recognised by its first characters and cut
// into its fields:
//   "G"            hook-rack label, characters 2-16 (trimmed) are the rack id;
//   "P"            pallet label, characters 2 to the end are the pallet id;
//   "OP", "RP"     pallet of products grouped by lot;
//   "R" (not "RP") carcass traceability label: "R", slaughter record (2-14),
//                  side (15, "A"/"B" read as "1"/"2"), piece type (16);
//   anything else  stock label, cut by the barcode layout of its length.
// No widget, no database: the screen passes in the layout items it read for
// the code's length and gets the box number and its expected length back.
// Positions count from 1; a field reaching past the code is cut short, never
// an error.

#include <QList>
#include <QString>

#include <optional>

enum class TipoCodigoBarras {
    Vazio,
    Gancheira,
    Pallet,
    PalletAgrupadoPorLote,
    Rastreabilidade,
    Estoque,
};

// One item of the barcode layout (a row of the layout for one code length).
struct ItemParametroCodigoBarras {
    QString colunaRelacionada; // "NUMERO_CAIXA", "CODIGO_FABRICA", ...
    int posicao = 0;           // 1-based first character
    int qtdDigitos = 0;        // number of characters
};

// The box number cut out of a stock label.
struct CorteNumeroCaixa {
    QString numeroCaixa;
    // Digits of the box number (plus the factory code when the company prints it).
    qint64 tamanhoEsperado = 0;
    // The layout has a box-number item for this length.
    bool parametrizado = false;

    // Without a layout both are empty/0: the length passes and no lot is found.
    bool tamanhoCorreto() const { return numeroCaixa.size() == tamanhoEsperado; }
};

class CodigoBarras {
public:
    static inline const QString COLUNA_NUMERO_CAIXA = QStringLiteral("NUMERO_CAIXA");
    static inline const QString COLUNA_CODIGO_FABRICA = QStringLiteral("CODIGO_FABRICA");
    // Length of a complete traceability label.
    static constexpr int TAMANHO_RASTREABILIDADE = 16;

    CodigoBarras() = default;
    // The code is kept trimmed.
    explicit CodigoBarras(const QString &codigo);

    const QString &codigo() const { return m_codigo; }
    int tamanho() const { return int(m_codigo.size()); }
    TipoCodigoBarras tipo() const { return tipoDe(m_codigo); }
    static TipoCodigoBarras tipoDe(const QString &codigo);

    // Hook rack: characters 2-16, trimmed.
    QString idGancheira() const;
    // Pallet: characters 2 to the end.
    QString idPallet() const;

    // Traceability label fields, as they stand in the code (short when the
    // code is short).
    QString textoRegistroAbate() const;   // characters 2-14
    QString caracterBanda() const;        // character 15 as read
    QString caracterTipoPeca() const;     // character 16
    // The slaughter record id, only when characters 2-14 are 13 digits.
    std::optional<qint64> idRegistroAbate() const;
    // Character 15 with "A" read as "1" and "B" as "2"; other characters as read.
    QString bandaNormalizada() const;
    // The side, 1 or 2 ("A"/"B" included); 0 for anything else.
    int banda() const;
    // The side reads as 1 or 2. With stock control version 1 an "R" code goes
    // to the carcass-label reader only then; any other character (a letter
    // other than A/B included) sends it to the stock-label reader.
    bool bandaValida() const { return banda() != 0; }
    // Character 16 as a number when it is a digit.
    std::optional<int> tipoPeca() const;
    // The piece type is 1, 2 or 3.
    bool tipoPecaValido() const;
    // The code has the 16 characters of a traceability label.
    bool tamanhoRastreabilidade() const { return tamanho() == TAMANHO_RASTREABILIDADE; }

    // Stock label: the box number at the `NUMERO_CAIXA` item, over its digits
    // plus those of the `CODIGO_FABRICA` item when `comFabrica` (the company
    // prints its factory code in box numbers). `itens` are the layout items of
    // the code's length; without a box-number item the number is empty.
    CorteNumeroCaixa cortarNumeroCaixa(const QList<ItemParametroCodigoBarras> &itens,
                                       bool comFabrica) const;
    static CorteNumeroCaixa cortarNumeroCaixa(const QString &codigo,
                                              const QList<ItemParametroCodigoBarras> &itens,
                                              bool comFabrica);
    // Expected length of the box number for these items.
    static qint64 tamanhoEsperado(const QList<ItemParametroCodigoBarras> &itens, bool comFabrica);

private:
    QString m_codigo;
};
