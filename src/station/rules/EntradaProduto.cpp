/*
 * Reads box texts as numbers and writes database numbers back as box texts. Also scales a weight
 * by a percentage and builds translated entry messages. Each function stands alone, with no shared
 * state.
 */
#include "EntradaProduto.h"

#include <QCoreApplication>

#include <cmath>

namespace EntradaProduto {

namespace {

// Every message in this file is looked up under the one "EntradaProduto" translation context.
QString tr(const char *texto)
{
    return QCoreApplication::translate("EntradaProduto", texto);
}

} // namespace

std::optional<qlonglong> numeroDaCaixa(const QString &texto)
{
    bool ok = false;
    // Blanks around the text are trimmed first. A fraction or letters make toLongLong fail, so
    // "12.5" and "12a" give nothing.
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString textoDoNumero(const QVariant &valor)
{
    const QString texto = valor.toString().trimmed();
    bool ok = false;
    // Whole-number text is normalised, so "007" comes back as "7".
    const qlonglong inteiro = texto.toLongLong(&ok);
    if (ok)
        return QString::number(inteiro);
    // Text such as "1001.0" comes back as "1001". The 1e15 bound keeps the cast to qlonglong in
    // range. Non-whole text such as "10.5" is returned trimmed as it was read.
    const double real = texto.toDouble(&ok);
    if (ok && std::isfinite(real) && real == std::trunc(real) && std::fabs(real) < 1e15)
        return QString::number(qlonglong(real));
    return texto;
}

PesoDecimal percentual(const PesoDecimal &peso, const PesoDecimal &pct)
{
    // The mantissas are multiplied in 128 bits so the product cannot overflow, and dividing by 100
    // takes 2 from the exponent. For example, 2.500 at 12 gives 2500 × 12 = 30000 with exponent
    // -5, which is 0.30000.
    __int128 m = __int128(peso.mantissa()) * pct.mantissa();
    int expoente = peso.expoente() + pct.expoente() - 2;
    // Past 18 significant digits the last ones go, halves to even.
    const __int128 limite = __int128(1000000000000000000LL);
    // Each pass drops one digit and raises the exponent. A dropped digit of 5 rounds toward the
    // even neighbour, above 5 it rounds away from zero, and below 5 it is cut.
    while (m >= limite || m <= -limite) {
        const __int128 q = m / 10;
        const __int128 r = m % 10;
        const __int128 r2 = (r < 0 ? -r : r) * 2;
        __int128 novo = q;
        if (r2 > 10 || (r2 == 10 && q % 2 != 0))
            novo += m < 0 ? -1 : 1;
        m = novo;
        ++expoente;
    }
    return PesoDecimal::deMantissa(std::int64_t(m), expoente);
}

QString produtoForaDaOP(const QString &codigo, const QString &programa)
{
    return tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!").arg(codigo, programa);
}

QString semProdutoNaOP(const QString &programa)
{
    return tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!").arg(programa);
}

QString produtoForaDaFamilia(const QString &familia)
{
    return tr("Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!").arg(familia);
}

QString loteForaDaFamilia(const QString &familia)
{
    return tr("Este Lote não pertence à Família %1!").arg(familia);
}

QString aguardandoPesagem()
{
    return tr("Aguardando Pesagem");
}

QString tituloErro()
{
    return tr(".:: Erro ::.");
}

} // namespace EntradaProduto
