/*
 * Runs the commands of a printer text in order and builds the labels, together with a list of what
 * cannot be drawn as the printer would draw it. A Leitura lives for one call of interpretar. Its
 * settings (Ajustes) carry from label to label, while the field being built (Campo) gathers
 * origin, font, data and a pending barcode or drawing until ^FS turns it into one element.
 * Graphics loaded by ~DG go into the interpreter's own memory, so later texts still find them.
 */
#include "InterpretadorZpl.h"

#include "Code128Zpl.h"
#include "TextoCampoZpl.h"

#include <optional>

namespace orvex::labels::zpl {

namespace {

// The printer's own range of positions.
constexpr int kPosicaoMaxima = 32000;

// Reads an optional sign and the leading digits and ignores what follows ("30abc" is 30). The
// magnitude stops growing at 2^40, so a long run of digits cannot overflow. No digit at all, as in
// "" or "-", gives no value.
std::optional<qint64> numero(const QByteArray &texto)
{
    const QByteArray t = texto.trimmed();
    qsizetype i = 0;
    const bool negativo = i < t.size() && t.at(i) == '-';
    if (negativo || (i < t.size() && t.at(i) == '+'))
        ++i;
    const qsizetype inicio = i;
    qint64 v = 0;
    for (; i < t.size() && t.at(i) >= '0' && t.at(i) <= '9'; ++i)
        v = qMin<qint64>(v * 10 + (t.at(i) - '0'), qint64(1) << 40);
    if (i == inicio)
        return std::nullopt;
    return negativo ? -v : v;
}

char letra(const QByteArray &texto, char padrao)
{
    const QByteArray t = texto.trimmed().toUpper();
    return t.isEmpty() ? padrao : t.at(0);
}

char orientacao(const QByteArray &texto, char padrao)
{
    const char o = letra(texto, padrao);
    return (o == 'N' || o == 'R' || o == 'I' || o == 'B') ? o : padrao;
}

} // namespace

// Printer settings: they hold from label to label.
struct InterpretadorZpl::Ajustes {
    // ci is the code page of ^CI; largura and comprimento come from ^PW and ^LL and stay 0 until
    // given; the font sizes are those of ^CF.
    int ci = 0;
    int largura = 0;
    int comprimento = 0;
    QPoint home;
    int moduloBarras = 2;
    int alturaBarras = 10;
    int alturaFonte = 9;
    int larguraFonte = 5;
};

// The field being built, from its origin to ^FS.
struct InterpretadorZpl::Campo {
    QPoint origem;
    bool tipografica = false;
    // posicao stays -1 until ^FO, ^FT or ^FD gives the field a place in the text. alturaFonte
    // stays empty until ^A0, and larguraFonte only counts once it is set.
    qsizetype posicao = -1;
    std::optional<int> alturaFonte;
    int larguraFonte = 0;
    char orientacaoFonte = 'N';
    std::optional<char> indicadorHex;
    std::optional<QByteArray> dados;
    std::optional<ElementoZpl> barras;      // ^BC waiting for its data
    char modoBarras = 'N';
    std::optional<ElementoZpl> desenho;     // ^GB or ^XG
};

class InterpretadorZpl::Leitura
{
public:
    explicit Leitura(MemoriaGraficos &graficos) : m_graficos(graficos) {}

    Resultado executar(const QByteArray &texto)
    {
        for (const ComandoZpl &c : lerComandos(texto))
            comando(c);
        // A text that ends without ^XZ still yields its last label.
        if (m_etiqueta)
            fecharEtiqueta();
        return std::move(m_resultado);
    }

private:
    void comando(const ComandoZpl &c)
    {
        const QByteArray nome = c.nome();
        if (nome == "~DG")
            return carregarGrafico(c);
        if (nome == "^XA") {
            // An ^XA inside an open label closes that label first. The new field starts at the
            // label home.
            if (m_etiqueta)
                fecharEtiqueta();
            m_etiqueta.emplace();
            m_campo = Campo();
            m_campo.origem = m_ajustes.home;
            return;
        }
        if (!m_etiqueta) {
            // Outside a label, commands only go to foraDeEtiqueta and get no mark, since there is
            // no label to draw on.
            if (nome != "^XZ" && nome != "^FX")
                listar(c, OcorrenciaZpl::Motivo::ComandoDesconhecido);
            return;
        }
        if (nome == "^XZ")
            return fecharEtiqueta();
        if (nome == "^FX" || nome == "^PQ" || nome == "^PR" || nome == "^MD")
            return;
        if (nome == "^FO" || nome == "^FT")
            return origem(c, nome == "^FT");
        if (nome == "^FD") {
            m_campo.dados = c.parametros;
            // ^FD gives the field a position only when no ^FO or ^FT has, so a field without an
            // origin can still be found by its data.
            if (m_campo.posicao < 0)
                m_campo.posicao = c.posicao;
            return;
        }
        if (nome == "^FS")
            return fecharCampo();
        if (nome == "^FH") {
            m_campo.indicadorHex = c.parametros.isEmpty() ? '_' : c.parametros.at(0);
            return;
        }
        if (nome == "^A0")
            return fonte(c);
        if (nome == "^CF")
            return fontePadrao(c);
        if (nome == "^CI")
            return paginaCodigo(c);
        if (nome == "^PW" || nome == "^LL")
            return tamanho(c, nome == "^PW" ? m_ajustes.largura : m_ajustes.comprimento);
        if (nome == "^LH") {
            const QList<QByteArray> p = separarParametros(c.parametros);
            m_ajustes.home = QPoint(inteiro(p.value(0), 0, 0, kPosicaoMaxima), inteiro(p.value(1), 0, 0, kPosicaoMaxima));
            return;
        }
        if (nome == "^GB")
            return caixa(c);
        if (nome == "^BY")
            return larguraBarras(c);
        if (nome == "^BC")
            return code128(c);
        if (nome == "^XG")
            return grafico(c);
        // The mark stands at the current field origin, which is the label home when no ^FO or ^FT
        // has come yet.
        listarEMarcar(c, OcorrenciaZpl::Motivo::ComandoDesconhecido);
    }

    static int inteiro(const QByteArray &texto, int padrao, int minimo, int maximo)
    {
        const std::optional<qint64> v = numero(texto);
        // A value that is not a number gives the default, and a number is clamped into [minimo,
        // maximo], so "^LH-5" gives 0.
        return v ? int(qBound(qint64(minimo), *v, qint64(maximo))) : padrao;
    }

    // A size of at most the largest label; a larger one is cut and listed.
    int medida(const ComandoZpl &c, const QByteArray &texto, int padrao, int minimo)
    {
        const std::optional<qint64> v = numero(texto);
        if (!v)
            return padrao;
        // Only an oversize is listed: "^PW5000" gives 4096 and an occurrence with detail "5000". A
        // value below minimo, a negative one included, is raised to minimo without a listing.
        if (*v > kLadoMaximoPontos) {
            listar(c, OcorrenciaZpl::Motivo::ForaDosLimites, QString::fromLatin1(texto.trimmed()));
            return kLadoMaximoPontos;
        }
        return int(qMax<qint64>(*v, minimo));
    }

    void listar(const ComandoZpl &c, OcorrenciaZpl::Motivo motivo, const QString &detalhe = QString())
    {
        OcorrenciaZpl o{c.nome(), c.posicao, motivo, detalhe};
        (m_etiqueta ? m_etiqueta->ocorrencias : m_resultado.foraDeEtiqueta).append(o);
    }

    void listarEMarcar(const ComandoZpl &c, OcorrenciaZpl::Motivo motivo, const QString &detalhe = QString())
    {
        // Used only while a label is open, since the mark goes into m_etiqueta.
        listar(c, motivo, detalhe);
        ElementoZpl marca;
        marca.tipo = ElementoZpl::Tipo::Marca;
        marca.origem = m_campo.origem;
        marca.posicao = c.posicao;
        m_etiqueta->elementos.append(marca);
    }

    void origem(const ComandoZpl &c, bool tipografica)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        // The home is added when the origin is read, so a later ^LH does not move a field already
        // placed.
        m_campo.origem = m_ajustes.home + QPoint(inteiro(p.value(0), 0, 0, kPosicaoMaxima),
                                                 inteiro(p.value(1), 0, 0, kPosicaoMaxima));
        m_campo.tipografica = tipografica;
        m_campo.posicao = c.posicao;
    }

    void fonte(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        m_campo.orientacaoFonte = orientacao(p.value(0), 'N');
        const int altura = inteiro(p.value(1), m_ajustes.alturaFonte, 1, kLadoMaximoPontos);
        m_campo.alturaFonte = altura;
        // The width is the one given. Without it, the width equals the given height (^A0N,30 is 30
        // by 30), or the ^CF width when no height was given either. A missing height falls back to
        // the ^CF height.
        m_campo.larguraFonte = inteiro(p.value(2), p.value(1).trimmed().isEmpty() ? m_ajustes.larguraFonte : altura,
                                       1, kLadoMaximoPontos);
    }

    void fontePadrao(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        const char f = letra(p.value(0), '0');
        if (f != '0')
            listar(c, OcorrenciaZpl::Motivo::ValorInvalido, QString(QLatin1Char(f)));
        if (!p.value(1).trimmed().isEmpty()) {
            m_ajustes.alturaFonte = inteiro(p.value(1), m_ajustes.alturaFonte, 1, kLadoMaximoPontos);
            // The width defaults to the new height, which was stored just before, so ^CF0,40 gives
            // 40 by 40. Without a height, ^CF changes no size, and a font other than 0 is listed
            // but its sizes still apply.
            m_ajustes.larguraFonte = inteiro(p.value(2), m_ajustes.alturaFonte, 1, kLadoMaximoPontos);
        }
    }

    void paginaCodigo(const ComandoZpl &c)
    {
        const std::optional<qint64> v = numero(separarParametros(c.parametros).value(0));
        if (v && paginaCodigoConhecida(int(qBound(qint64(-1), *v, qint64(1000)))))
            m_ajustes.ci = int(*v);
        else
            listar(c, OcorrenciaZpl::Motivo::ValorInvalido, QString::fromLatin1(c.parametros.trimmed()));
    }

    void tamanho(const ComandoZpl &c, int &valor)
    {
        valor = medida(c, separarParametros(c.parametros).value(0), valor, 1);
    }

    void caixa(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        ElementoZpl e = elemento(ElementoZpl::Tipo::Caixa, c);
        e.espessura = medida(c, p.value(2), 1, 1);
        // Width and height default to the thickness and never go below it: ^GB300,,5 is a 300 by 5
        // bar, and ^GB,,3 is a 3 by 3 square.
        e.largura = qMax(medida(c, p.value(0), e.espessura, 1), e.espessura);
        e.altura = qMax(medida(c, p.value(1), e.espessura, 1), e.espessura);
        e.branca = letra(p.value(3), 'B') == 'W';
        e.arredondamento = inteiro(p.value(4), 0, 0, 8);
        // The box waits in the field until ^FS; a later ^GB or ^XG in the same field replaces it.
        m_campo.desenho = e;
    }

    void larguraBarras(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        m_ajustes.moduloBarras = inteiro(p.value(0), m_ajustes.moduloBarras, 1, 10);
        m_ajustes.alturaBarras = medida(c, p.value(2), m_ajustes.alturaBarras, 1);
    }

    void code128(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        ElementoZpl e = elemento(ElementoZpl::Tipo::CodigoBarras, c);
        e.orientacao = orientacao(p.value(0), 'N');
        e.alturaBarras = medida(c, p.value(1), m_ajustes.alturaBarras, 1);
        e.linhaLegivel = letra(p.value(2), 'Y') != 'N';
        e.legivelAcima = letra(p.value(3), 'N') == 'Y';
        // The module width is taken now, so a ^BY that comes after ^BC in the same field does not
        // change this barcode.
        e.larguraModulo = m_ajustes.moduloBarras;
        m_campo.barras = e;
        m_campo.modoBarras = letra(p.value(5), 'N');
    }

    void grafico(const ComandoZpl &c)
    {
        const QList<QByteArray> p = separarParametros(c.parametros);
        const QString nome = nomeGrafico(p.value(0));
        const auto achado = m_graficos.constFind(nome);
        if (achado == m_graficos.constEnd())
            return listarEMarcar(c, OcorrenciaZpl::Motivo::GraficoAusente, nome);
        ElementoZpl e = elemento(ElementoZpl::Tipo::Grafico, c);
        // The element holds its own copy of the graphic, so a later ~DG of the same name does not
        // change labels already read.
        e.grafico = *achado;
        e.ampliacaoX = inteiro(p.value(1), 1, 1, 10);
        e.ampliacaoY = inteiro(p.value(2), 1, 1, 10);
        m_campo.desenho = e;
    }

    void carregarGrafico(const ComandoZpl &c)
    {
        // ~DGd:o.x,t,w,data
        const QList<QByteArray> p = separarParametros(c.parametros, 4);
        const QByteArray dados = p.value(3).trimmed();
        if (dados.startsWith(":B64:") || dados.startsWith(":Z64:"))
            return listar(c, OcorrenciaZpl::Motivo::ValorInvalido, QString::fromLatin1(dados.left(5)));
        GraficoZpl g;
        // A size that is not a number becomes 0, which decodificarGrafico refuses; it also refuses
        // rows wider than 512 bytes.
        const int total = inteiro(p.value(1), 0, 0, kLadoMaximoPontos * kLadoMaximoPontos);
        const int porLinha = inteiro(p.value(2), 0, 0, kLadoMaximoPontos);
        if (!decodificarGrafico(dados, total, porLinha, g))
            return listar(c, OcorrenciaZpl::Motivo::ValorInvalido, nomeGrafico(p.value(0)));
        // A success replaces any graphic of the same name; a failure leaves the old one in place.
        m_graficos.insert(nomeGrafico(p.value(0)), g);
    }

    ElementoZpl elemento(ElementoZpl::Tipo tipo, const ComandoZpl &c) const
    {
        ElementoZpl e;
        e.tipo = tipo;
        e.origem = m_campo.origem;
        e.tipografica = m_campo.tipografica;
        e.posicao = m_campo.posicao >= 0 ? m_campo.posicao : c.posicao;
        return e;
    }

    void fecharCampo()
    {
        // The field is taken out and reset first, so the next field, and any mark listed below,
        // start from the label home.
        Campo campo = std::move(m_campo);
        m_campo = Campo();
        m_campo.origem = m_ajustes.home;

        QByteArray bytes = campo.dados.value_or(QByteArray());
        if (campo.indicadorHex)
            bytes = decodificarHex(bytes, *campo.indicadorHex);

        // The order of precedence is a barcode with data, then a box or graphic, then text. A ^BC
        // without ^FD draws nothing itself, and the field's box or graphic, if it has one, is
        // drawn instead.
        if (campo.barras && campo.dados) {
            ElementoZpl e = *campo.barras;
            // The symbol carries single bytes: text in another code page is
            // first read as text, then written in Latin-1.
            const QByteArray latin1 = decodificarTexto(bytes, m_ajustes.ci).toLatin1();
            const Code128Zpl simbolo = codificarCode128(latin1, campo.modoBarras);
            if (!simbolo.erro.isEmpty()) {
                // The mark goes at the barcode's origin. m_campo.origem is set for listarEMarcar
                // and put back to the home afterwards, and the ^BC command is rebuilt with the
                // field's position.
                m_campo.origem = e.origem;
                ComandoZpl bc{'^', "BC", {}, e.posicao};
                listarEMarcar(bc, OcorrenciaZpl::Motivo::ValorInvalido, simbolo.erro);
                m_campo.origem = m_ajustes.home;
                return;
            }
            e.modulos = simbolo.modulos;
            e.legivel = simbolo.legivel;
            if (!e.modulos.isEmpty())
                m_etiqueta->elementos.append(e);
        } else if (campo.desenho) {
            m_etiqueta->elementos.append(*campo.desenho);
        } else if (campo.dados) {
            ElementoZpl e;
            e.tipo = ElementoZpl::Tipo::Texto;
            e.origem = campo.origem;
            e.tipografica = campo.tipografica;
            e.posicao = campo.posicao;
            e.orientacao = campo.orientacaoFonte;
            e.alturaFonte = campo.alturaFonte.value_or(m_ajustes.alturaFonte);
            // Height and width go as a pair: both from the field's ^A0, or both from the ^CF
            // settings.
            e.larguraFonte = campo.alturaFonte ? campo.larguraFonte : m_ajustes.larguraFonte;
            e.texto = decodificarTexto(bytes, m_ajustes.ci);
            m_etiqueta->elementos.append(e);
        }
    }

    void fecharEtiqueta()
    {
        // A field left without ^FS is closed with its label. A field holding only a ^BC with no
        // data adds nothing.
        if (m_campo.dados || m_campo.desenho)
            fecharCampo();
        // The size is the settings' value at ^XZ, so the last ^PW or ^LL given counts, and it
        // carries on to the next label.
        m_etiqueta->larguraPontos = m_ajustes.largura;
        m_etiqueta->comprimentoPontos = m_ajustes.comprimento;
        m_resultado.etiquetas.append(std::move(*m_etiqueta));
        m_etiqueta.reset();
    }

    MemoriaGraficos &m_graficos;
    Ajustes m_ajustes;
    Campo m_campo;
    std::optional<EtiquetaZpl> m_etiqueta;
    Resultado m_resultado;
};

InterpretadorZpl::InterpretadorZpl(MemoriaGraficos graficos) : m_graficos(std::move(graficos))
{
}

InterpretadorZpl::Resultado InterpretadorZpl::interpretar(const QByteArray &texto)
{
    // The Leitura writes into m_graficos by reference, so graphics loaded here stay for the next
    // call, while settings start anew.
    return Leitura(m_graficos).executar(texto);
}

QStringList InterpretadorZpl::graficosReferidos(const QByteArray &texto)
{
    QStringList nomes;
    for (const ComandoZpl &c : lerComandos(texto)) {
        if (c.nome() != "^XG")
            continue;
        const QString nome = nomeGrafico(separarParametros(c.parametros).value(0));
        if (!nomes.contains(nome))
            nomes << nome;
    }
    return nomes;
}

} // namespace orvex::labels::zpl
