#pragma once
// The hook-rack tare: what the hook-rack box puts in edtTaraGancheira, what F8
// chooses, and the range of the pieces on a rack.

#include "devices/U_RotinaBalanca.h"

#include <QVariant>

#include <optional>

// The information F8 shows with the tare it chose.
enum class MensagemTaraGancheira {
    Nenhuma,
    FixadaPeloProduto,    // the product's hook-rack tare
    FixadaPelosParametros // the company's fixed tare
};

struct EscolhaTaraGancheira {
    PesoDecimal tara;
    MensagemTaraGancheira mensagem = MensagemTaraGancheira::Nenhuma;
};

class TaraGancheira {
public:
    // Ticking the box copies the product's remembered trolley tare
    // (vTaraCarretilha); unticking sets 0.
    static PesoDecimal aoMarcar(bool marcado, const PesoDecimal &taraCarretilhaProduto);

    // F8: the product's hook-rack tare when above 0; else, with fixed tares and
    // a click on the button, the company's parameter; else 0. This is the
    // tare F8 leaves in the box (the box's own tick rule does not overwrite it).
    static EscolhaTaraGancheira escolherF8(const std::optional<PesoDecimal> &taraProduto, bool taraFixa,
                                           bool cliqueBotao, const PesoDecimal &taraParametro);

    // Upper bound of SpinGancheira from pecas_maxima_gancheira: never below 1
    // (a missing, zero or unreadable setting allows one piece).
    static int maximoPecas(const QVariant &pecasMaximaGancheira);
};
