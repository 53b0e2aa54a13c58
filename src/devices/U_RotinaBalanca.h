#pragma once
// Scale frame decoder: turns the text frames of an industrial scale into a
// weight and a stability flag. Standard library and Qt Core only.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstdint>
#include <optional>

// A weight as the scale sent it: an exact decimal, value = mantissa x 10^expoente.
//
// Scales send short decimal texts ("012345" with implied decimals, "1.250").
// A binary floating type cannot hold most of them exactly (12.345 is not a
// double), so two frames with the same text could compare unequal after a
// different path of arithmetic, and the repetition rule for stability would
// miss. Here a weight keeps every digit of its text: up to 18 significant
// digits, any decimal scale. The value is kept normalised (no trailing zeros in
// the mantissa, zero has expoente 0), so equality is plain member equality and
// "12.345", "12.3450" and "012345" with three implied decimals are the same weight.
// A text with more significant digits than that is not a weight a scale sends
// and is refused by fromText like any other unreadable text.
// The screens show and subtract weights as doubles through toDouble(), which is
// the nearest double to the exact value.
class PesoDecimal {
public:
    static constexpr int maxDigitos = 18;

    constexpr PesoDecimal() = default;
    // A whole number of kilograms (or of sequence units).
    constexpr PesoDecimal(std::int64_t inteiro) { *this = deMantissa(inteiro, 0); }

    // mantissa x 10^expoente; the mantissa is cut to 18 digits' range by the caller.
    static constexpr PesoDecimal deMantissa(std::int64_t mantissa, int expoente)
    {
        PesoDecimal p;
        if (mantissa != 0) {
            while (mantissa % 10 == 0) {
                mantissa /= 10;
                ++expoente;
            }
            p.m_mantissa = mantissa;
            p.m_expoente = expoente;
        }
        return p;
    }

    // Text to number with "." as the decimal separator: blanks around the text
    // are ignored, an optional sign, digits with at most one ".", an optional
    // exponent (E or e, optional sign, digits). Anything else, an empty text or
    // more than 18 significant digits gives no value.
    static std::optional<PesoDecimal> fromText(QStringView texto);

    // The value multiplied by 10^n (n may be negative); exact.
    PesoDecimal deslocado(int n) const;

    std::int64_t mantissa() const { return m_mantissa; }
    int expoente() const { return m_expoente; }
    bool isZero() const { return m_mantissa == 0; }

    double toDouble() const;
    // Plain decimal text ("12.345", "-0.5", "1250"); scientific form for
    // exponents far outside a scale's range.
    QString toString() const;

    friend constexpr bool operator==(const PesoDecimal &a, const PesoDecimal &b)
    {
        return a.m_mantissa == b.m_mantissa && a.m_expoente == b.m_expoente;
    }
    friend constexpr bool operator!=(const PesoDecimal &a, const PesoDecimal &b) { return !(a == b); }

private:
    std::int64_t m_mantissa = 0;
    int m_expoente = 0;
};

// The scale frame decoder of a weighing screen. The screen configures it once
// from the workstation's peripheral settings and hands it every frame; after
// each call it reads Peso() and PesoEstavel(). Three readings:
//  - positional: the weight at a fixed position and length, with implied
//    decimals; stability from a status character (UtilizaEstabilizacaoBalanca 1),
//    from the same weight repeated QuantidadeVerificacoesPeso more times (0), or
//    never (any other value); every reading stable when UtilizaProtocoloPrt1
//    (the scale answers read commands with final weights only);
//  - positional with a weighing sequence number before the weight
//    (FormaEnvioPeso 1): a new number is reported as one stable zero, so two
//    equal weighings in a row are still seen as two loads;
//  - bracketed text "[1.250]", "[U 1.250]" (ProtocoloCapturaPeso 2): a value is
//    taken only when it arrives in three consecutive frames.
// geraStringLeitura cuts fixed-length frames out of a raw serial stream.
//
// Positions count from 1. A window that reaches outside the frame keeps only
// the characters that exist. A frame that cannot be read leaves Peso() and
// PesoEstavel() as they were; StringProcessada() tells an accepted frame.
// No operation throws. Single-threaded: the screen's thread only.
class TBalanca {
public:
    TBalanca();

    short PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(short v) { FPosicaoCaracterEstabilizacao = v; }

    const QString &CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString &v) { FCaracterPesoEstavel = v; }

    short PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(short v) { FPosicaoInicioPeso = v; }

    short TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(short v) { FTamanhoPeso = v; }

    short CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(short v) { FCasasDecimaisPeso = v; }

    short UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(short v) { FUtilizaEstabilizacaoBalanca = v; }

    short QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(short v) { FQuantidadeVerificacoesPeso = v; }

    const PesoDecimal &Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }

    bool StringProcessada() const { return FStringProcessada; }
    void setStringProcessada(bool v) { FStringProcessada = v; }

    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool v) { FUtilizaProtocoloPrt1 = v; }

    short ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(short v) { FProtocoloCapturaPeso = v; }

    std::int32_t CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(std::int32_t v) { FCaracterInicioString = v; }

    // Kept for the screen; the decoder itself never reads it.
    const QDateTime &UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime &v) { FUltimaLeituraBalanca = v; }

    // Expected frame length; zero or less means "not fixed".
    short TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(short v) { FTamanhoBuffer = v; }

    short FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(short v) { FFormaEnvioPeso = v; }

    short PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(short v) { FPosicaoInicioIndicadorPesagem = v; }

    // Recomputed from every frame of the sequence-number form.
    short TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(short v) { FTamanhoIndicadorPesagem = v; }

    // Decodes one frame (text, or bytes read as 8-bit text).
    void processarString(const QVariant &stringBalanca) noexcept;

    // Appends raw received text and returns the next complete frame (the
    // TamanhoBuffer characters after the start character, 25 when the size is
    // not fixed), or an empty text while none is complete.
    QString geraStringLeitura(const QString &str) noexcept;

    // Consecutive frames that repeated the previous weight.
    std::int32_t QuantidadeVezesPesoVerificado = 0;
    // Consecutive equal values seen by the bracketed reading's confirmation.
    std::int32_t QuantidadeChecagemPeso = 0;
    // Last weighing sequence number seen.
    PesoDecimal vSeqPesagemAnterior;

private:
    QString lerCaracterEstabilizacao(const QString &frame) const;
    int fatorDecimais() const;
    PesoDecimal extrairPeso(const QString &frame, const PesoDecimal &pesoMantido) const;
    PesoDecimal extrairSequenciaPesagem(const QString &frame);
    PesoDecimal extrairPesoProtocolo2(const QString &frame, const PesoDecimal &pesoMantido);

    void lerPosicional(const QString &frame, const PesoDecimal &pesoMantido);
    void lerColchetes(const QString &frame, const PesoDecimal &pesoMantido, bool estavelMantido);

    short FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    short FPosicaoInicioPeso = 0;
    short FTamanhoPeso = 0;
    short FCasasDecimaisPeso = 0;
    short FUtilizaEstabilizacaoBalanca = 0;
    short FQuantidadeVerificacoesPeso = 0;
    PesoDecimal FPesoAnterior;
    PesoDecimal FPesoAnteriorChecagem;
    PesoDecimal FPeso;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    bool FUtilizaProtocoloPrt1 = false;
    short FProtocoloCapturaPeso = 0;
    QString FStringSerial;
    std::int32_t FCaracterInicioString = 0;
    QDateTime FUltimaLeituraBalanca;
    short FTamanhoBuffer = 0;
    short FFormaEnvioPeso = 0;
    short FPosicaoInicioIndicadorPesagem = 0;
    short FTamanhoIndicadorPesagem = 0;
};
