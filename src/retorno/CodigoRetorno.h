#pragma once
// Codes typed for a return label. Box labels are 16 characters; a shorter
// code whose length is not a box number's configured length is completed:
// "123" -> "R000000000000123", "A123" -> "A000000000000123".

#include <QString>

namespace CodigoRetorno {

inline constexpr int TAMANHO_ETIQUETA = 16;

// True when a typed code (trimmed) may need completing: not empty, not
// "PA", shorter than 16 characters. Only then are the barcode layouts asked.
bool completavel(const QString &codigo);

// The trimmed code completed to 16 characters when it is completable and
// its length differs from `qtdDigitosNumeroCaixa` (the QTD_DIGITOS of the
// box number for codes of that length, 0 when there is none); otherwise the
// trimmed code as typed. A code beginning with "R" or "A" keeps that letter
// and gets the zeros after it; any other gets "R" and the zeros before it.
QString completar(const QString &codigo, int qtdDigitosNumeroCaixa);

} // namespace CodigoRetorno
