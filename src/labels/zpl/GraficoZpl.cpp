/*
 * Decodes downloaded graphic data into packed rows of bits, and puts graphic names into the form
 * used as keys of the graphic memory. decodificarGrafico reads the compressed hexadecimal text one
 * character at a time and keeps a pending repeat count. It hands each nibble to an
 * EscritorNibbles, which fills a zeroed buffer row by row and reads back the previous row for ':'.
 * The caller's graphic is written only when the whole text was accepted.
 */
#include "GraficoZpl.h"

namespace orvex::labels::zpl {

namespace {

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Writes nibbles of the graphic row by row.
class EscritorNibbles
{
public:
    // Holds a reference to the graphic, whose dados must already be bytesPorLinha * linhas bytes
    // long; the cursor counts nibbles, two per byte.
    EscritorNibbles(GraficoZpl &g) : m_g(g), m_porLinha(g.bytesPorLinha * 2) {}

    bool cheio() const { return m_linha >= m_g.linhas; }
    int restanteDaLinha() const { return m_porLinha - m_coluna; }

    void escrever(int nibble)
    {
        if (cheio())
            return;
        const qsizetype indice = qsizetype(m_linha) * m_g.bytesPorLinha + m_coluna / 2;
        char &b = m_g.dados[indice];
        // An even column is the high nibble of its byte and an odd column the low one; the other
        // half of the byte is kept.
        b = char(m_coluna % 2 == 0 ? (quint8(b) & 0x0F) | (nibble << 4) : (quint8(b) & 0xF0) | nibble);
        if (++m_coluna == m_porLinha) {
            m_coluna = 0;
            ++m_linha;
        }
    }

    void preencherLinha(int nibble)
    {
        for (int n = restanteDaLinha(); n > 0 && !cheio(); --n)
            escrever(nibble);
    }

    // The rest of the row from the same place of the previous row (zeros
    // on the first row).
    void repetirLinhaAnterior()
    {
        if (cheio())
            return;
        if (m_linha == 0) {
            preencherLinha(0);
            return;
        }
        const qsizetype anterior = qsizetype(m_linha - 1) * m_g.bytesPorLinha;
        while (!cheio() && restanteDaLinha() > 0) {
            const quint8 b = quint8(m_g.dados.at(anterior + m_coluna / 2));
            escrever(m_coluna % 2 == 0 ? b >> 4 : b & 0x0F);
            // Writing a row's last nibble wraps the cursor to column 0 of the next row, where
            // restanteDaLinha is full again, so stopping here keeps the copy to one row.
            if (m_coluna == 0)
                break;
        }
    }

private:
    GraficoZpl &m_g;
    int m_porLinha;
    int m_linha = 0;
    int m_coluna = 0;
};

} // namespace

QString nomeGrafico(const QByteArray &nome)
{
    QString n = QString::fromLatin1(nome).trimmed().toUpper();
    if (!n.contains(QLatin1Char(':')))
        n.prepend(QStringLiteral("R:"));
    // Only the text after the first colon is checked for a dot: "logo" becomes "R:LOGO.GRF", and
    // "E:logo.png" keeps its extension as "E:LOGO.PNG".
    if (!n.section(QLatin1Char(':'), 1).contains(QLatin1Char('.')))
        n += QStringLiteral(".GRF");
    return n;
}

bool decodificarGrafico(const QByteArray &dados, int totalBytes, int bytesPorLinha, GraficoZpl &grafico)
{
    if (bytesPorLinha <= 0 || totalBytes <= 0 || bytesPorLinha * 8 > kLadoMaximoGrafico)
        return false;
    // Rows are rounded up: 1000 bytes in rows of 30 give 34 rows, and the last row's 20 extra
    // bytes stay zero unless the data fills them.
    const int linhas = int((qint64(totalBytes) + bytesPorLinha - 1) / bytesPorLinha);
    if (linhas > kLadoMaximoGrafico)
        return false;
    GraficoZpl g;
    g.bytesPorLinha = bytesPorLinha;
    g.linhas = linhas;
    g.dados = QByteArray(qsizetype(linhas) * bytesPorLinha, '\0');

    EscritorNibbles escritor(g);
    int repeticao = 0;
    for (const char c : dados) {
        if (escritor.cheio())
            break;
        if (c >= 'G' && c <= 'Y') {
            // Counts add up until a digit uses them: "hG5" writes 5 forty-one times (40 + 1).
            // Blanks in between do not reset the count.
            repeticao += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            repeticao += (c - 'g' + 1) * 20;
        } else if (const int v = valorHex(c); v >= 0) {
            // A digit with no count before it is written once.
            for (int n = qMax(repeticao, 1); n > 0 && !escritor.cheio(); --n)
                escritor.escrever(v);
            repeticao = 0;
        } else if (c == ',') {
            escritor.preencherLinha(0);
            repeticao = 0;
        } else if (c == '!') {
            escritor.preencherLinha(0xF);
            repeticao = 0;
        } else if (c == ':') {
            escritor.repetirLinhaAnterior();
            repeticao = 0;
        } else if (c != '\r' && c != '\n' && c != ' ' && c != '\t') {
            return false;
        }
    }
    grafico = g;
    return true;
}

} // namespace orvex::labels::zpl
