#pragma once
// Exact arithmetic on weights for the station's rules: sums of tares, net
// weights, thresholds and the texts of the weight panel. A weight never passes
// through a double here.
//
// Results keep every digit while they fit PesoDecimal's 18 significant digits
// (any weight a scale or a tare box gives); beyond that they are rounded to 18
// significant digits, halves to even. Comparisons are always exact.

#include "devices/U_RotinaBalanca.h"

#include <QString>
#include <QStringView>

#include <cstdint>

// -1, 0 or 1 as a is below, equal to or above b.
int comparaPeso(const PesoDecimal &a, const PesoDecimal &b);

inline bool menorQue(const PesoDecimal &a, const PesoDecimal &b) { return comparaPeso(a, b) < 0; }
inline bool menorOuIgual(const PesoDecimal &a, const PesoDecimal &b) { return comparaPeso(a, b) <= 0; }
inline bool maiorQue(const PesoDecimal &a, const PesoDecimal &b) { return comparaPeso(a, b) > 0; }
inline bool maiorOuIgual(const PesoDecimal &a, const PesoDecimal &b) { return comparaPeso(a, b) >= 0; }
inline bool positivo(const PesoDecimal &a) { return a.mantissa() > 0; }

PesoDecimal somaPeso(const PesoDecimal &a, const PesoDecimal &b);
PesoDecimal diferencaPeso(const PesoDecimal &a, const PesoDecimal &b);
PesoDecimal multiplicaPeso(const PesoDecimal &a, std::int64_t vezes);
PesoDecimal absPeso(const PesoDecimal &a);
PesoDecimal negativoPeso(const PesoDecimal &a);

// How a weight is cut to a number of decimals: halves away from zero as the
// weight panel shows them, or halves to the even digit.
enum class Arredondamento { MeioParaCima, MeioParaPar };

PesoDecimal arredondaPeso(const PesoDecimal &a, int casas, Arredondamento modo);

// a × b / c to the gram (three decimals), halves to the even gram, computed
// exactly: a share of a weight (a box's part of a pallet, a piece of a load).
// c must be positive.
PesoDecimal proporcaoEmGramas(const PesoDecimal &a, const PesoDecimal &b, const PesoDecimal &c);

// The weight as the panel writes it: at least `digitosInteiros` digits before
// the point (zeros on the left), exactly `casas` after it, halves away from
// zero, "." as the decimal separator, "-" for a negative value that does not
// round to zero. formataPeso(p, 1, 3) is "0.000", formataPeso(p, 4, 3) is
// "0000.000".
QString formataPeso(const PesoDecimal &a, int digitosInteiros = 1, int casas = 3);

// A weight typed in a box or read back from a label ("-3.600", "3,6"):
// blanks around it ignored, "," taken as the decimal point. Nothing when the
// text is no number.
std::optional<PesoDecimal> pesoDoTexto(QStringView texto);
