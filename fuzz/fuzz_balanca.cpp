// Fuzz target for the scale frame decoder: settings and a stream of reads are
// both taken from the input, so every reading form and every odd setting meets
// every odd frame. Checks, besides "never crashes":
//  - a frame that was not accepted leaves Peso and PesoEstavel as they were;
//  - the accumulator returns either nothing or one frame of the expected size;
//  - a weight survives its own text (toString, then fromText).

#include "devices/U_RotinaBalanca.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Entrada {
public:
    Entrada(const uint8_t *dados, size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    bool fim() const { return m_pos >= m_tamanho; }

    uint8_t byte() { return fim() ? 0 : m_dados[m_pos++]; }

    // Mostly small values, where the rules are; now and then any 16-bit value.
    short curto()
    {
        const uint8_t b = byte();
        if (b & 0x80)
            return short(uint16_t(byte()) | uint16_t(byte()) << 8);
        return short(int(b) - 8);
    }

    QByteArray bytes(size_t n)
    {
        if (n > m_tamanho - m_pos)
            n = m_tamanho - m_pos;
        QByteArray r(reinterpret_cast<const char *>(m_dados + m_pos), qsizetype(n));
        m_pos += n;
        return r;
    }

private:
    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_pos = 0;
};

void configurar(TBalanca &b, Entrada &e)
{
    b.setPosicaoCaracterEstabilizacao(e.curto());
    const uint8_t c = e.byte();
    b.setCaracterPesoEstavel(c ? QString(QChar(c)) : QString());
    b.setPosicaoInicioPeso(e.curto());
    b.setTamanhoPeso(e.curto());
    b.setCasasDecimaisPeso(e.curto());
    b.setUtilizaEstabilizacaoBalanca(short(int(e.byte() % 4) - 1));
    b.setQuantidadeVerificacoesPeso(e.curto());
    const uint8_t modo = e.byte();
    b.setUtilizaProtocoloPrt1(modo & 1);
    b.setProtocoloCapturaPeso((modo & 2) ? 2 : 0);
    b.setFormaEnvioPeso((modo & 4) ? 1 : 0);
    b.setTamanhoBuffer((modo & 8) ? e.curto() : 0);
    b.setPosicaoInicioIndicadorPesagem(e.curto());
    b.setCaracterInicioString(e.byte());
}

void conferirPeso(const PesoDecimal &p)
{
    const std::optional<PesoDecimal> volta = PesoDecimal::fromText(p.toString());
    if (!volta || *volta != p)
        std::abort();
    (void)p.toDouble();
}

void processar(TBalanca &b, const QVariant &quadro)
{
    const PesoDecimal antes = b.Peso();
    const bool estavelAntes = b.PesoEstavel();
    b.processarString(quadro);
    if (!b.StringProcessada() && (b.Peso() != antes || b.PesoEstavel() != estavelAntes))
        std::abort();
    conferirPeso(b.Peso());
    conferirPeso(b.vSeqPesagemAnterior);
}

void acumular(TBalanca &b, const QString &leitura)
{
    const qsizetype n = b.TamanhoBuffer() > 0 ? b.TamanhoBuffer() : 25;
    QString quadro = b.geraStringLeitura(leitura);
    for (int voltas = 0; !quadro.isEmpty() && voltas < 64; ++voltas) {
        if (quadro.size() != n)
            std::abort();
        processar(b, quadro);
        quadro = b.geraStringLeitura(QString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    Entrada e(dados, tamanho);
    TBalanca b;
    configurar(b, e);
    while (!e.fim()) {
        const uint8_t op = e.byte();
        const QByteArray pedaco = e.bytes(op >> 2);
        switch (op & 3) {
        case 0:
            processar(b, QString::fromLatin1(pedaco));
            break;
        case 1:
            processar(b, pedaco);
            break;
        case 2:
            acumular(b, QString::fromLatin1(pedaco));
            break;
        default:
            // The screen may reconfigure a live decoder; the history stays.
            configurar(b, e);
            break;
        }
    }
    return 0;
}
