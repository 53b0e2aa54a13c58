#include "devices/U_RotinaBalanca.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Exponents a weight text may carry; far beyond any scale, small enough that
// shifting by a 16-bit count of decimals never overflows.
constexpr std::int64_t kExpoenteMaximo = 1000000;

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString semCrLf(const QString &texto)
{
    QString r = texto;
    r.remove(QLatin1Char('\r'));
    r.remove(QLatin1Char('\n'));
    return r;
}

void removerPrimeiro(QString &texto, QChar c)
{
    const qsizetype i = texto.indexOf(c);
    if (i >= 0)
        texto.remove(i, 1);
}

QString somenteDigitos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (ehDigito(c))
            r.append(c);
    return r;
}

// The characters at the 1-based positions inicio .. inicio + quantidade - 1
// that exist in the text.
QString janela(const QString &texto, qint64 inicio, qint64 quantidade)
{
    if (quantidade <= 0)
        return {};
    const qint64 primeiro = std::max<qint64>(inicio, 1);
    const qint64 ultimo = std::min<qint64>(inicio + quantidade - 1, texto.size());
    if (ultimo < primeiro)
        return {};
    return texto.mid(primeiro - 1, ultimo - primeiro + 1);
}

// A weight field as the scale sends it: only digits, blanks and separators.
// The first "," and the first "." are thousand or decimal marks and are
// dropped (the implied decimals place the point); one more "." may stand as a
// decimal point; a sign, a letter or any further separator makes the field
// unreadable.
std::optional<PesoDecimal> campoNumerico(QString campo)
{
    removerPrimeiro(campo, QLatin1Char(','));
    removerPrimeiro(campo, QLatin1Char('.'));
    QString conferencia = campo;
    removerPrimeiro(conferencia, QLatin1Char('.'));
    conferencia.remove(QLatin1Char(' '));
    if (somenteDigitos(campo) != conferencia)
        return std::nullopt;
    return PesoDecimal::fromText(campo);
}

QString textoDoQuadro(const QVariant &v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

void contarRepeticao(std::int32_t &contador, bool repetiu)
{
    if (!repetiu)
        contador = 0;
    else if (contador < std::numeric_limits<std::int32_t>::max())
        ++contador;
}

} // namespace

// ---------------------------------------------------------------- PesoDecimal

std::optional<PesoDecimal> PesoDecimal::fromText(QStringView texto)
{
    qsizetype i = 0;
    qsizetype fim = texto.size();
    while (i < fim && texto[i] == QLatin1Char(' '))
        ++i;
    while (fim > i && texto[fim - 1] == QLatin1Char(' '))
        --fim;
    if (i == fim)
        return std::nullopt;

    bool negativo = false;
    if (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-')) {
        negativo = texto[i] == QLatin1Char('-');
        ++i;
    }

    // The digits read are mantissa x 10^zerosPendentes, leading zeros dropped;
    // each digit after the point lowers the exponent by one.
    std::int64_t mantissa = 0;
    int significativos = 0;
    std::int64_t expoente = 0;
    qsizetype zerosPendentes = 0; // zeros after the last non-zero digit
    bool algumDigito = false;
    bool ponto = false;
    for (; i < fim; ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('.')) {
            if (ponto)
                return std::nullopt;
            ponto = true;
            continue;
        }
        if (!ehDigito(c))
            break;
        algumDigito = true;
        if (ponto)
            --expoente;
        const int d = c.unicode() - '0';
        if (d == 0) {
            if (significativos > 0)
                ++zerosPendentes;
            continue;
        }
        // A non-zero digit: the pending zeros become significant.
        if (significativos + zerosPendentes + 1 > maxDigitos)
            return std::nullopt;
        for (; zerosPendentes > 0; --zerosPendentes) {
            mantissa *= 10;
            ++significativos;
        }
        mantissa = mantissa * 10 + d;
        ++significativos;
    }
    if (!algumDigito)
        return std::nullopt;

    if (i < fim) {
        if (texto[i] != QLatin1Char('e') && texto[i] != QLatin1Char('E'))
            return std::nullopt;
        ++i;
        bool expNegativo = false;
        if (i < fim && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
            expNegativo = texto[i] == QLatin1Char('-');
            ++i;
        }
        if (i == fim)
            return std::nullopt;
        std::int64_t e = 0;
        for (; i < fim; ++i) {
            if (!ehDigito(texto[i]))
                return std::nullopt;
            e = e * 10 + (texto[i].unicode() - '0');
            if (e > kExpoenteMaximo)
                return std::nullopt;
        }
        expoente += expNegativo ? -e : e;
    }

    // The mantissa ends before the trailing zeros; they count as powers of ten.
    expoente += zerosPendentes;
    if (mantissa == 0)
        return PesoDecimal();
    if (expoente > kExpoenteMaximo || expoente < -kExpoenteMaximo)
        return std::nullopt;
    return deMantissa(negativo ? -mantissa : mantissa, int(expoente));
}

PesoDecimal PesoDecimal::deslocado(int n) const
{
    if (m_mantissa == 0)
        return {};
    const std::int64_t e = std::clamp<std::int64_t>(std::int64_t(m_expoente) + n, INT_MIN, INT_MAX);
    return deMantissa(m_mantissa, int(e));
}

double PesoDecimal::toDouble() const
{
    if (m_mantissa == 0)
        return 0.0;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%lldE%d", static_cast<long long>(m_mantissa), m_expoente);
    return std::strtod(texto, nullptr);
}

QString PesoDecimal::toString() const
{
    if (m_mantissa == 0)
        return QStringLiteral("0");
    const bool negativo = m_mantissa < 0;
    QString digitos = QString::number(m_mantissa);
    if (negativo)
        digitos.remove(0, 1);
    QString r;
    if (m_expoente >= 0 && m_expoente <= 30) {
        r = digitos + QString(m_expoente, QLatin1Char('0'));
    } else if (m_expoente < 0 && m_expoente >= -40) {
        const int casas = -m_expoente;
        if (digitos.size() <= casas)
            digitos.prepend(QString(casas - digitos.size() + 1, QLatin1Char('0')));
        r = digitos.left(digitos.size() - casas) + QLatin1Char('.') + digitos.right(casas);
    } else {
        r = digitos + QLatin1Char('E') + QString::number(m_expoente);
    }
    return negativo ? QLatin1Char('-') + r : r;
}

// ---------------------------------------------------------------- TBalanca

TBalanca::TBalanca() = default;

QString TBalanca::lerCaracterEstabilizacao(const QString &frame) const
{
    const QString limpo = semCrLf(frame);
    if (FPosicaoCaracterEstabilizacao < 1 || FPosicaoCaracterEstabilizacao > limpo.size())
        return {};
    return limpo.mid(FPosicaoCaracterEstabilizacao - 1, 1);
}

// Power of ten of the implied decimals: dividing by the factor is a shift of
// the decimal point, which keeps the weight exact.
int TBalanca::fatorDecimais() const
{
    return FCasasDecimaisPeso;
}

PesoDecimal TBalanca::extrairPeso(const QString &frame, const PesoDecimal &pesoMantido) const
{
    const QString campo = janela(semCrLf(frame), FPosicaoInicioPeso, FTamanhoPeso);
    const std::optional<PesoDecimal> valor = campoNumerico(campo);
    if (!valor)
        return pesoMantido;
    return valor->deslocado(-fatorDecimais());
}

PesoDecimal TBalanca::extrairSequenciaPesagem(const QString &frame)
{
    const QString limpo = semCrLf(frame);
    const qint64 inicio = FPosicaoInicioIndicadorPesagem;

    // The number runs from its start up to and including the first blank.
    qint64 tamanho = 0;
    const qint64 buscaDesde = std::max<qint64>(inicio, 1);
    if (buscaDesde <= limpo.size()) {
        const qsizetype branco = limpo.indexOf(QLatin1Char(' '), buscaDesde - 1);
        if (branco >= 0)
            tamanho = qint64(branco) + 1 - inicio + 1;
    }
    // A blank too far away for a 16-bit position is no usable end of number.
    if (tamanho > SHRT_MAX || inicio + tamanho > SHRT_MAX)
        tamanho = 0;

    FTamanhoIndicadorPesagem = short(tamanho);
    FPosicaoInicioPeso = short(inicio + tamanho);

    const std::optional<PesoDecimal> valor = campoNumerico(janela(limpo, inicio, tamanho));
    return valor ? *valor : vSeqPesagemAnterior;
}

PesoDecimal TBalanca::extrairPesoProtocolo2(const QString &frame, const PesoDecimal &pesoMantido)
{
    QString texto = semCrLf(frame);
    removerPrimeiro(texto, QLatin1Char('['));
    removerPrimeiro(texto, QLatin1Char(']'));
    // The decimal separator of the module is "." already.

    FPesoEstavel = !texto.isEmpty() && (texto[0] == QLatin1Char('-') || ehDigito(texto[0]));
    if (texto.startsWith(QLatin1Char('U'))) // a weight in motion
        texto.remove(0, 1);

    const std::optional<PesoDecimal> valor = PesoDecimal::fromText(texto);
    if (!valor)
        return pesoMantido;

    contarRepeticao(QuantidadeVezesPesoVerificado, *valor == FPesoAnterior);
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return *valor;
}

void TBalanca::lerPosicional(const QString &frame, const PesoDecimal &pesoMantido)
{
    FPeso = extrairPeso(frame, pesoMantido);
    contarRepeticao(QuantidadeVezesPesoVerificado, FPeso == FPesoAnterior);

    bool estavel;
    if (FFormaEnvioPeso == 1) {
        estavel = true;
    } else if (FUtilizaEstabilizacaoBalanca == 1) {
        // An empty stability character matches no frame.
        const QString lido = lerCaracterEstabilizacao(frame);
        estavel = !lido.isEmpty() && lido == FCaracterPesoEstavel;
    } else {
        estavel = FUtilizaEstabilizacaoBalanca == 0
                  && QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    }
    // A repetition count of zero never gives a stable weight.
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        estavel = false;
    if (FUtilizaProtocoloPrt1)
        estavel = true;

    FPesoEstavel = estavel;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
}

void TBalanca::lerColchetes(const QString &frame, const PesoDecimal &pesoMantido, bool estavelMantido)
{
    // Two frames run together or a stray status letter: rejected whole.
    QString copia = frame;
    removerPrimeiro(copia, QLatin1Char('['));
    removerPrimeiro(copia, QLatin1Char(']'));
    if (copia.contains(QLatin1Char('[')) || copia.contains(QLatin1Char(']')))
        return;
    removerPrimeiro(copia, QLatin1Char('.'));
    if (copia.contains(QLatin1Char('.')))
        return;
    if (copia.indexOf(QLatin1Char('U'), 1) >= 0)
        return;
    removerPrimeiro(copia, QLatin1Char('U'));
    if (copia.contains(QLatin1Char('U')))
        return;
    FStringProcessada = true;

    FPeso = extrairPesoProtocolo2(frame, pesoMantido);

    // A value is taken when it arrives in three consecutive frames; until then
    // the held weight and its stability stay.
    contarRepeticao(QuantidadeChecagemPeso, FPeso == FPesoAnteriorChecagem);
    FPesoAnteriorChecagem = FPeso;
    if (QuantidadeChecagemPeso >= 2) {
        FPesoEstavelAnterior = FPesoEstavel;
        FStringProcessada = true;
    } else {
        FPeso = pesoMantido;
        FPesoEstavel = estavelMantido;
        FPesoEstavelAnterior = estavelMantido;
        FStringProcessada = false;
    }
}

void TBalanca::processarString(const QVariant &stringBalanca) noexcept
{
    // The weight held before this frame: what every rejected or unreadable
    // frame leaves in place.
    const PesoDecimal pesoMantido = FPeso;
    const bool estavelMantido = FPesoEstavel;
    try {
        FStringProcessada = false;
        QString frame = textoDoQuadro(stringBalanca);

        if (FTamanhoBuffer > 0) {
            if (frame.size() < FTamanhoBuffer)
                return;
            frame.truncate(FTamanhoBuffer);
        }

        if (FFormaEnvioPeso == 1) {
            const PesoDecimal seq = extrairSequenciaPesagem(frame);
            if (seq != vSeqPesagemAnterior) {
                // A new weighing: one stable zero, so the screen sees the scale
                // return to zero even between two equal weights.
                FPesoAnterior = FPeso;
                FPesoEstavel = true;
                FPeso = PesoDecimal();
                QuantidadeVezesPesoVerificado = 0;
                FStringProcessada = true;
                vSeqPesagemAnterior = seq;
                return;
            }
        }

        if (FProtocoloCapturaPeso == 2) {
            lerColchetes(frame, pesoMantido, estavelMantido);
            return;
        }

        lerPosicional(frame, pesoMantido);
        FStringProcessada = true;
    } catch (...) {
        FPeso = pesoMantido;
        FPesoEstavel = estavelMantido;
        FStringProcessada = false;
    }
}

QString TBalanca::geraStringLeitura(const QString &str) noexcept
{
    try {
        const qsizetype n = FTamanhoBuffer > 0 ? FTamanhoBuffer : 25;
        FStringSerial.append(str);
        if (FStringSerial.size() < n)
            return {};

        qsizetype p = 0; // 1-based position of the start character
        for (qsizetype i = 0; i < FStringSerial.size(); ++i) {
            if (std::int32_t(FStringSerial[i].unicode()) == FCaracterInicioString) {
                p = i + 1;
                break;
            }
        }

        QString quadro;
        if (p > 0) {
            QString candidato = FStringSerial.mid(p, n);
            if (candidato.size() == n) {
                quadro = std::move(candidato);
                FStringSerial.remove(0, p + n);
            } else {
                // Drop the garbage; the start character waits for the rest.
                FStringSerial.remove(0, p - 1);
            }
        }

        // Keep the newest characters only; never less than one frame's worth,
        // so a long frame still being received is not cut.
        const qsizetype limite = std::max<qsizetype>(200, n);
        if (FStringSerial.size() > limite)
            FStringSerial.remove(0, FStringSerial.size() - limite);
        return quadro;
    } catch (...) {
        FStringSerial.clear();
        return {};
    }
}
