/*
 * Reads one fixed-format scale frame into a LeituraQuadroFixo, using static 1-based text helpers
 * that count places the way the settings do. ler finds the first start and stop characters and
 * picks a branch by the trimmed make name to cut out the stability character and the weight text.
 * It then trims the weight, compares the stability character with the configured one and converts
 * the weight text. The only state ler reads is m_cfg.
 */
#include "station/rules/QuadroFixoBalanca.h"

#include <algorithm>

namespace {

QChar caracterDoCodigo(int codigo)
{
    // Only the low 16 bits of the configured code are kept, so 65538 gives the same character as
    // 2.
    return QChar(char16_t(codigo & 0xFFFF));
}

QString somenteDigitos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(c);
    return r;
}

} // namespace

qsizetype QuadroFixoBalanca::Pos(QStringView sub, QStringView texto)
{
    // An empty needle would otherwise be found at index 0 and be reported as place 1.
    if (sub.isEmpty())
        return 0;
    return texto.indexOf(sub) + 1;
}

QString QuadroFixoBalanca::Copy(const QString &texto, qint64 indice, qint64 quantidade)
{
    const qint64 inicio = std::max<qint64>(indice, 1);
    if (quantidade < 1 || inicio > texto.size())
        return {};
    const qint64 resto = qint64(texto.size()) - (inicio - 1);
    return texto.mid(qsizetype(inicio - 1), qsizetype(std::min(quantidade, resto)));
}

QString QuadroFixoBalanca::Trim(const QString &texto)
{
    qsizetype i = 0;
    qsizetype f = texto.size();
    // Codes 0 to 32 include control codes such as 2, which QString::trimmed would keep.
    while (i < f && texto[i].unicode() <= 32)
        ++i;
    while (f > i && texto[f - 1].unicode() <= 32)
        --f;
    return texto.mid(i, f - i);
}

QString QuadroFixoBalanca::extrairEntreCaracteres(QChar inicio, QChar fim, const QString &texto)
{
    QString achado;
    qsizetype de = 0;
    // Each pair overwrites the one before, so "<a><b>" with '<' and '>' gives "b". The stop is
    // searched for after the start, so equal start and stop characters also work.
    for (;;) {
        const qsizetype pI = texto.indexOf(inicio, de);
        if (pI < 0)
            break;
        const qsizetype pF = texto.indexOf(fim, pI + 1);
        if (pF < 0)
            break;
        achado = texto.mid(pI + 1, pF - pI - 1);
        de = pF + 1;
    }
    return achado;
}

bool QuadroFixoBalanca::TestaReal(const QString &texto)
{
    return PesoDecimal::fromText(texto).has_value();
}

LeituraQuadroFixo QuadroFixoBalanca::ler(const QString &quadro) const
{
    LeituraQuadroFixo r;
    const QChar inicio = caracterDoCodigo(m_cfg.inicioString);
    const QChar fim = caracterDoCodigo(m_cfg.fimString);
    const QString balanca = m_cfg.balanca.trimmed();
    const bool digitron = balanca == QLatin1String("DIGITRON");

    QString linha = quadro;
    // These are first places, 0 when absent. A missing stop, or a stop before the first start,
    // fails the test below.
    const qsizetype pI = Pos(QStringView(&inicio, 1), linha);
    const qsizetype pF = Pos(QStringView(&fim, 1), linha);
    // The start character must be there, except for DIGITRON, whose frame may
    // begin without it.
    if (!(pF > pI && (pI > 0 || digitron)))
        return r;

    QString textoPeso;
    if (balanca == QLatin1String("TOLEDO")) {
        // With the start at place 1, the stability character is place 3 and the weight is the
        // first 6 characters from place 5.
        r.estab = Copy(linha, pI + 2, 1);
        linha = Copy(linha, pI + 4, pF - pI - 2);
        textoPeso = Copy(linha, 1, 6);
    } else if (balanca == QLatin1String("LIDER")) {
        linha = extrairEntreCaracteres(inicio, fim, linha);
        r.estab = linha.isEmpty() ? QString() : linha.right(1);
        // For "12,50S" the stability character is "S" and the weight is everything before its
        // first place, "12,50", which becomes "12.50".
        textoPeso = Copy(linha, 1, Pos(r.estab, linha) - 1);
        textoPeso.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (digitron) {
        // The stability place counts from the frame's first character, but the weight place counts
        // within the cut that begins at the start character (or at place 1 when there is none).
        r.estab = Copy(linha, m_cfg.posicoesEstab, 1);
        linha = Copy(linha, pI, pF - 1);
        // Only the digits are kept, so "-1.250" gives "1250", and the point comes from
        // numeroDecimais alone.
        textoPeso = somenteDigitos(Trim(Copy(linha, m_cfg.posicoesPeso, m_cfg.tamanhoString)));
    } else {
        return r;
    }

    r.textoPeso = Trim(textoPeso);
    // A frame without a stability character there is never a stable one.
    r.estavel = !r.estab.isEmpty() && r.estab == m_cfg.caracterEstab;
    const std::optional<PesoDecimal> numero = PesoDecimal::fromText(r.textoPeso);
    if (numero)
        r.bruto = numero->deslocado(-m_cfg.numeroDecimais);
    return r;
}
