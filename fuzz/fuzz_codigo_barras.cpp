// Fuzz target for the cutting of barcodes read at the station: the layout
// items (column, position, digits, possibly absurd) and the code are both
// taken from the input. Checks, besides "never crashes":
//  - the kind follows the first characters;
//  - a box number is always a piece of the trimmed code, never longer than
//    the layout's digits, and empty without a box-number item;
//  - the traceability fields stay in their ranges (side 0-2, piece 1-3 when
//    valid, a record id of 13 digits).

#include "station/rules/CodigoBarras.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Entrada {
public:
    Entrada(const uint8_t *dados, size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    bool fim() const { return m_pos >= m_tamanho; }
    uint8_t byte() { return fim() ? 0 : m_dados[m_pos++]; }

    // Mostly the small positions and lengths of real layouts; now and then
    // any 32-bit value (negative and huge ones included).
    int numero()
    {
        const uint8_t b = byte();
        if (b & 0x80)
            return int(uint32_t(byte()) | uint32_t(byte()) << 8 | uint32_t(byte()) << 16 | uint32_t(byte()) << 24);
        return int(b) - 4;
    }

    QString resto()
    {
        const QByteArray r(reinterpret_cast<const char *>(m_dados + m_pos), qsizetype(m_tamanho - m_pos));
        m_pos = m_tamanho;
        return QString::fromUtf8(r);
    }

private:
    const uint8_t *m_dados;
    size_t m_tamanho;
    size_t m_pos = 0;
};

void falha(bool condicao)
{
    if (!condicao)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    Entrada in(dados, tamanho);
    QList<ItemParametroCodigoBarras> itens;
    const int quantos = in.byte() % 5;
    for (int i = 0; i < quantos; ++i) {
        ItemParametroCodigoBarras item;
        switch (in.byte() % 4) {
        case 0: item.colunaRelacionada = CodigoBarras::COLUNA_NUMERO_CAIXA; break;
        case 1: item.colunaRelacionada = CodigoBarras::COLUNA_CODIGO_FABRICA; break;
        case 2: item.colunaRelacionada = QStringLiteral(" numero_caixa "); break;
        default: item.colunaRelacionada = QStringLiteral("DATA_PRODUCAO"); break;
        }
        item.posicao = in.numero();
        item.qtdDigitos = in.numero();
        itens << item;
    }
    const bool comFabrica = in.byte() & 1;
    const QString lido = in.resto();

    const CodigoBarras codigo(lido);
    const QString &c = codigo.codigo();

    switch (codigo.tipo()) {
    case TipoCodigoBarras::Vazio: falha(c.isEmpty()); break;
    case TipoCodigoBarras::Gancheira: falha(c.startsWith(QLatin1Char('G'))); break;
    case TipoCodigoBarras::Pallet: falha(c.startsWith(QLatin1Char('P'))); break;
    case TipoCodigoBarras::PalletAgrupadoPorLote:
        falha(c.startsWith(QLatin1String("OP")) || c.startsWith(QLatin1String("RP")));
        break;
    case TipoCodigoBarras::Rastreabilidade:
        falha(c.startsWith(QLatin1Char('R')) && !c.startsWith(QLatin1String("RP")));
        break;
    case TipoCodigoBarras::Estoque:
        falha(!c.isEmpty() && !c.startsWith(QLatin1Char('G')) && !c.startsWith(QLatin1Char('P'))
              && !c.startsWith(QLatin1Char('R')) && !c.startsWith(QLatin1String("OP")));
        break;
    }

    const CorteNumeroCaixa corte = codigo.cortarNumeroCaixa(itens, comFabrica);
    falha(corte.tamanhoEsperado == CodigoBarras::tamanhoEsperado(itens, comFabrica));
    falha(c.contains(corte.numeroCaixa));
    falha(corte.numeroCaixa.size() <= c.size());
    falha(corte.numeroCaixa.isEmpty() || corte.numeroCaixa.size() <= corte.tamanhoEsperado);
    if (!corte.parametrizado)
        falha(corte.numeroCaixa.isEmpty());
    falha(corte.tamanhoCorreto() == (corte.numeroCaixa.size() == corte.tamanhoEsperado));

    falha(codigo.idGancheira().size() <= 15);
    falha(codigo.textoRegistroAbate().size() <= 13);
    if (const std::optional<qint64> id = codigo.idRegistroAbate())
        falha(*id >= 0 && codigo.textoRegistroAbate().size() == 13);
    const int banda = codigo.banda();
    falha(banda >= 0 && banda <= 2);
    falha(codigo.bandaValida() == (banda != 0));
    if (codigo.tipoPecaValido())
        falha(*codigo.tipoPeca() >= 1 && *codigo.tipoPeca() <= 3);
    falha(codigo.tamanhoRastreabilidade() == (c.size() == 16));
    return 0;
}
