#pragma once
// Fixed-format frames of the scale makes TOLEDO, LIDER and DIGITRON, read with
// the workstation's scale row (start and stop characters, positions, the
// stability character and the implied decimals). One frame in, one reading out:
// the gross weight, the stability character and whether the frame is usable.
// No state, no widget; a frame that cannot be read is a reading without weight,
// never an exception.
//
// Positions count from 1, as the settings are written; a text position 0 means
// "not found".

#include "devices/U_RotinaBalanca.h"

#include <QString>
#include <QStringView>

#include <optional>

// The scale row of the workstation as the fixed reading uses it.
struct ConfiguracaoQuadroFixo {
    QString balanca;           // make: "TOLEDO", "LIDER", "DIGITRON"
    int inicioString = 0;      // character code of the frame's start
    int fimString = 0;         // character code of the frame's stop
    int posicoesEstab = 0;     // DIGITRON: position of the stability character
    int posicoesPeso = 0;      // DIGITRON: first position of the weight
    int tamanhoString = 0;     // DIGITRON: length of the weight
    QString caracterEstab;     // the character a stable frame carries
    int numeroDecimais = 2;    // implied decimals of the weight digits
};

struct LeituraQuadroFixo {
    // Gross weight in kg; empty when the frame is unusable, of an unknown make,
    // or its weight text is no number. Such a frame is to be ignored whole.
    std::optional<PesoDecimal> bruto;
    // The stability character taken from the frame (empty when the frame has none there).
    QString estab;
    // The stability character is the configured one.
    bool estavel = false;
    // The weight text as cut from the frame, trimmed.
    QString textoPeso;

    bool temPeso() const { return bruto.has_value(); }
};

class QuadroFixoBalanca {
public:
    QuadroFixoBalanca() = default;
    explicit QuadroFixoBalanca(const ConfiguracaoQuadroFixo &configuracao) : m_cfg(configuracao) {}

    const ConfiguracaoQuadroFixo &configuracao() const { return m_cfg; }
    void setConfiguracao(const ConfiguracaoQuadroFixo &c) { m_cfg = c; }

    LeituraQuadroFixo ler(const QString &linha) const;

    // Text helpers with the positions of the settings:
    // 1-based place of the first `sub` in `texto`, 0 when absent or `sub` is empty.
    static qsizetype Pos(QStringView sub, QStringView texto);
    // Up to `quantidade` characters from place `indice`; a place below 1 counts
    // as 1, a count below 1 or a place past the end gives "".
    static QString Copy(const QString &texto, qint64 indice, qint64 quantidade);
    // Without the characters up to blank (code 32 or less) at both ends.
    static QString Trim(const QString &texto);
    // The last text found between a start and the first stop after it, taking
    // start/stop pairs from left to right; "" when there is none.
    static QString extrairEntreCaracteres(QChar inicio, QChar fim, const QString &texto);
    // The text converts to a number ("." as the decimal point).
    static bool TestaReal(const QString &texto);

private:
    ConfiguracaoQuadroFixo m_cfg;
};
