/*
 * Classifies and cuts station barcodes without widgets or a database: tipoDe picks the kind from
 * the leading characters, fixed-position accessors slice rack, pallet and traceability labels
 * through QuadroFixoBalanca::Copy, and the box-number cut uses the layout items the caller passes.
 * The constructor trims once, so every accessor reads the trimmed code.
 */
#include "station/rules/CodigoBarras.h"

#include "station/rules/QuadroFixoBalanca.h"

namespace {

QString Copy(const QString &texto, qint64 indice, qint64 quantidade)
{
    return QuadroFixoBalanca::Copy(texto, indice, quantidade);
}

bool somenteDigitos(const QString &texto)
{
    // Only ASCII 0-9 count; empty text is not all digits, so a missing character fails.
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !texto.isEmpty();
}

// The first item of the layout for that column.
const ItemParametroCodigoBarras *item(const QList<ItemParametroCodigoBarras> &itens,
                                      const QString &coluna)
{
    // The column is trimmed and compared ignoring case; the pointer points into the caller's list.
    for (const ItemParametroCodigoBarras &i : itens)
        if (i.colunaRelacionada.trimmed().compare(coluna, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

} // namespace

CodigoBarras::CodigoBarras(const QString &codigo)
    : m_codigo(QuadroFixoBalanca::Trim(codigo))
{
}

TipoCodigoBarras CodigoBarras::tipoDe(const QString &codigo)
{
    if (codigo.isEmpty())
        return TipoCodigoBarras::Vazio;
    if (codigo.startsWith(QLatin1Char('G')))
        return TipoCodigoBarras::Gancheira;
    if (codigo.startsWith(QLatin1Char('P')))
        return TipoCodigoBarras::Pallet;
    // "OP" and "RP" are tested before the lone "R", so "RP..." is a grouped pallet, not
    // traceability; all tests are case-sensitive.
    if (codigo.startsWith(QLatin1String("OP")) || codigo.startsWith(QLatin1String("RP")))
        return TipoCodigoBarras::PalletAgrupadoPorLote;
    if (codigo.startsWith(QLatin1Char('R')))
        return TipoCodigoBarras::Rastreabilidade;
    return TipoCodigoBarras::Estoque;
}

QString CodigoBarras::idGancheira() const
{
    // From character 2, 15 characters: 2 to 16.
    return QuadroFixoBalanca::Trim(Copy(m_codigo, 2, 15));
}

QString CodigoBarras::idPallet() const
{
    return Copy(m_codigo, 2, m_codigo.size());
}

QString CodigoBarras::textoRegistroAbate() const
{
    return Copy(m_codigo, 2, 13);
}

QString CodigoBarras::caracterBanda() const
{
    return Copy(m_codigo, 15, 1);
}

QString CodigoBarras::caracterTipoPeca() const
{
    return Copy(m_codigo, 16, 1);
}

std::optional<qint64> CodigoBarras::idRegistroAbate() const
{
    const QString texto = textoRegistroAbate();
    // A short code gives a shorter text and no id: "R" plus 12 digits fails the length test.
    if (texto.size() != 13 || !somenteDigitos(texto))
        return std::nullopt;
    return texto.toLongLong();
}

QString CodigoBarras::bandaNormalizada() const
{
    const QString c = caracterBanda();
    if (c == QLatin1String("A"))
        return QStringLiteral("1");
    if (c == QLatin1String("B"))
        return QStringLiteral("2");
    return c;
}

int CodigoBarras::banda() const
{
    const QString c = bandaNormalizada();
    if (c == QLatin1String("1"))
        return 1;
    if (c == QLatin1String("2"))
        return 2;
    // Any other character, the empty one of a short code included, gives 0.
    return 0;
}

std::optional<int> CodigoBarras::tipoPeca() const
{
    const QString c = caracterTipoPeca();
    if (!somenteDigitos(c))
        return std::nullopt;
    return c.toInt();
}

bool CodigoBarras::tipoPecaValido() const
{
    const std::optional<int> t = tipoPeca();
    return t && *t >= 1 && *t <= 3;
}

qint64 CodigoBarras::tamanhoEsperado(const QList<ItemParametroCodigoBarras> &itens, bool comFabrica)
{
    qint64 total = 0;
    // Example: a 6-digit box item and a 3-digit factory item give 9 with comFabrica, 6 without; a
    // missing item adds nothing.
    if (const ItemParametroCodigoBarras *caixa = item(itens, COLUNA_NUMERO_CAIXA))
        total += caixa->qtdDigitos;
    if (comFabrica)
        if (const ItemParametroCodigoBarras *fabrica = item(itens, COLUNA_CODIGO_FABRICA))
            total += fabrica->qtdDigitos;
    return total;
}

CorteNumeroCaixa CodigoBarras::cortarNumeroCaixa(const QString &codigo,
                                                 const QList<ItemParametroCodigoBarras> &itens,
                                                 bool comFabrica)
{
    CorteNumeroCaixa r;
    r.tamanhoEsperado = tamanhoEsperado(itens, comFabrica);
    const ItemParametroCodigoBarras *caixa = item(itens, COLUNA_NUMERO_CAIXA);
    r.parametrizado = caixa != nullptr;
    if (caixa)
        r.numeroCaixa = Copy(QuadroFixoBalanca::Trim(codigo), caixa->posicao,
                             r.tamanhoEsperado);
    return r;
}

CorteNumeroCaixa CodigoBarras::cortarNumeroCaixa(const QList<ItemParametroCodigoBarras> &itens,
                                                 bool comFabrica) const
{
    return cortarNumeroCaixa(m_codigo, itens, comFabrica);
}
