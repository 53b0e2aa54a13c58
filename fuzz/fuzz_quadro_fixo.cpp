// Fuzz target for the fixed-frame reading of the station: the scale row (make,
// start and stop characters, positions, stability character, decimals), the
// tare and the minimum load come from the input, then a stream of frames goes
// through the parser and the stable-weight sampler. Checks, besides "never
// crashes":
//  - a frame without both characters in order (start first; DIGITRON may lack
//    the start) or of an unknown make gives no weight;
//  - a weight is exactly its own text with the decimals applied;
//  - "stable" means the configured character was read;
//  - a load is offered only armed, with a positive net, on the second of two
//    consecutive stable readings of the same gross weight of 1 kg or more;
//  - net + tare gives the gross back, and the texts of the panel read back.

#include "station/rules/AmostradorLeituraFixa.h"
#include "station/rules/PesoOperacoes.h"
#include "station/rules/QuadroFixoBalanca.h"
#include "station/rules/TaraTotal.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

namespace {

class Entrada {
public:
    Entrada(const uint8_t *dados, size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    bool fim() const { return m_pos >= m_tamanho; }
    uint8_t byte() { return fim() ? 0 : m_dados[m_pos++]; }

    // Mostly small values, where the rules are; now and then any 32-bit value.
    int inteiro()
    {
        const uint8_t b = byte();
        if (b & 0x80)
            return int(uint32_t(byte()) | uint32_t(byte()) << 8 | uint32_t(byte()) << 16 | uint32_t(byte()) << 24);
        return int(b) - 8;
    }

    QString texto(size_t n)
    {
        if (n > m_tamanho - m_pos)
            n = m_tamanho - m_pos;
        QString r = QString::fromLatin1(reinterpret_cast<const char *>(m_dados + m_pos), qsizetype(n));
        m_pos += n;
        return r;
    }

    PesoDecimal peso()
    {
        const int64_t mantissa = int64_t(inteiro()) * ((byte() & 1) ? 1000003 : 1);
        return PesoDecimal::deMantissa(mantissa, (byte() % 16) - 8);
    }

private:
    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_pos = 0;
};

const char *const kMarcas[] = {"TOLEDO", "LIDER", "DIGITRON", "OUTRA", " TOLEDO ", "toledo"};

void falha()
{
    std::abort();
}

ConfiguracaoQuadroFixo configurar(Entrada &e)
{
    ConfiguracaoQuadroFixo c;
    c.balanca = QString::fromLatin1(kMarcas[e.byte() % 6]);
    const uint8_t modo = e.byte();
    // Usually the usual STX/ETX/CR characters, so frames meet them often.
    c.inicioString = (modo & 1) ? e.inteiro() : 2;
    c.fimString = (modo & 2) ? e.inteiro() : ((modo & 4) ? 3 : 13);
    c.posicoesEstab = e.inteiro();
    c.posicoesPeso = e.inteiro();
    c.tamanhoString = e.inteiro();
    const uint8_t estab = e.byte();
    c.caracterEstab = estab ? QString(QChar(estab)) : QString();
    c.numeroDecimais = (modo & 8) ? e.inteiro() : 3;
    return c;
}

void conferirLeitura(const ConfiguracaoQuadroFixo &c, const QString &quadro, const LeituraQuadroFixo &l)
{
    if (l.estavel && (l.estab.isEmpty() || l.estab != c.caracterEstab))
        falha();
    if (!l.bruto)
        return;
    const QString marca = c.balanca.trimmed();
    if (marca != QLatin1String("TOLEDO") && marca != QLatin1String("LIDER") && marca != QLatin1String("DIGITRON"))
        falha();
    const QChar inicio(char16_t(c.inicioString & 0xFFFF));
    const QChar fim(char16_t(c.fimString & 0xFFFF));
    const qsizetype pI = quadro.indexOf(inicio) + 1;
    const qsizetype pF = quadro.indexOf(fim) + 1;
    if (pF <= pI || (pI == 0 && marca != QLatin1String("DIGITRON")))
        falha();
    const std::optional<PesoDecimal> n = PesoDecimal::fromText(l.textoPeso);
    if (!n || n->deslocado(-c.numeroDecimais) != *l.bruto)
        falha();
}

int digitos(const PesoDecimal &a)
{
    return int(QString::number(a.mantissa()).remove(QLatin1Char('-')).size());
}

// Both weights within 17 digits of one another: every sum of them is exact.
bool somaExata(const PesoDecimal &a, const PesoDecimal &b)
{
    const int64_t alto = std::max<int64_t>(a.expoente() + int64_t(digitos(a)), b.expoente() + int64_t(digitos(b)));
    const int64_t baixo = std::min<int64_t>(a.expoente(), b.expoente());
    return alto - baixo <= 17;
}

void conferirAritmetica(const PesoDecimal &bruto, const PesoDecimal &tara)
{
    const PesoDecimal liquido = diferencaPeso(bruto, tara);
    if (comparaPeso(liquido, PesoDecimal()) != comparaPeso(bruto, tara))
        falha();
    if (somaExata(bruto, tara) && somaPeso(liquido, tara) != bruto)
        falha();
    if (bruto.expoente() < 30) {
        const std::optional<PesoDecimal> lido = pesoDoTexto(formataPeso(bruto));
        if (!lido || *lido != arredondaPeso(bruto, 3, Arredondamento::MeioParaCima))
            falha();
    }
}

struct Anterior {
    bool valido = false;
    bool estavel = false;
    PesoDecimal bruto;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    Entrada e(dados, tamanho);
    const ConfiguracaoQuadroFixo c = configurar(e);
    const QuadroFixoBalanca parser(c);
    TaraTotal tara;
    tara.carretilha = e.peso();
    tara.gancheira = e.peso();
    const PesoDecimal pesoMinimo = e.peso();
    if (TaraTotal::doRotulo(tara.rotulo()) != absPeso(arredondaPeso(tara.total(), 3, Arredondamento::MeioParaCima))
        && tara.total().expoente() < 30 && tara.total().mantissa() >= 0)
        falha();

    AmostradorLeituraFixa amostrador;
    bool novaPesagem = false;
    Anterior anterior;
    while (!e.fim()) {
        const uint8_t op = e.byte();
        const bool pesando = !(op & 1);
        if ((op & 3) == 3) {
            amostrador.reiniciar();
            anterior = {};
            continue;
        }
        const QString quadro = e.texto(op >> 2);
        const LeituraQuadroFixo l = parser.ler(quadro);
        conferirLeitura(c, quadro, l);
        if (l.bruto)
            conferirAritmetica(*l.bruto, tara.total());

        const bool armado = novaPesagem;
        const DecisaoLeituraFixa d = amostrador.avaliar(l, pesando, tara.total(), pesoMinimo, novaPesagem);
        if (d.ignorado) {
            if (d.novaPesagem != novaPesagem || d.oferecer || d.pesoGravar)
                falha();
            continue;
        }
        if (amostrador.contador() < 0 || amostrador.contador() > 1)
            falha();
        if (d.oferecer) {
            if (!armado || !d.pesoGravar || !positivo(*d.pesoGravar) || !l.estavel
                || menorQue(*l.bruto, PesoDecimal(1)) || !anterior.valido || !anterior.estavel
                || anterior.bruto != *l.bruto)
                falha();
        }
        anterior = {true, l.estavel, *l.bruto};
        // The station records an offered load now and then: the flag drops.
        novaPesagem = d.oferecer && (op & 4) ? false : d.novaPesagem;
        if (d.oferecer && (op & 8)) {
            amostrador.zerar();
            anterior = {};
        }
    }
    return 0;
}
