#pragma once
// The product and lot boxes of the station without the screen: what a box
// holds as a number, numbers read back as box texts, the minimum weight of a
// product and the messages of the product and lot entry.

#include "devices/U_RotinaBalanca.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace EntradaProduto {

// The box read as a number: a whole number, blanks around it ignored.
// Letters, blanks or fractions give nothing (no product or lot has them).
std::optional<qlonglong> numeroDaCaixa(const QString &texto);
// A number read from the database as the box shows it ("1001", not "1001.0").
QString textoDoNumero(const QVariant &valor);
// peso x percentual / 100, exact (rounded to 18 significant digits, halves to
// even, only past that).
PesoDecimal percentual(const PesoDecimal &peso, const PesoDecimal &percentual);

// Messages (font size 20, the lot's in an error box).
QString produtoForaDaOP(const QString &codigo, const QString &programa);
QString semProdutoNaOP(const QString &programa);
QString produtoForaDaFamilia(const QString &familia);
QString loteForaDaFamilia(const QString &familia);
QString aguardandoPesagem();
QString tituloErro();

} // namespace EntradaProduto
