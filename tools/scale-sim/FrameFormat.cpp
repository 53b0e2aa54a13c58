/*
 * Turns one scale reading into the bytes of a frame, using a template with brace fields and
 * backslash escapes. porNome copies a built-in template and its status characters into a
 * FrameFormat, and nomes lists the names it accepts. desescapar resolves escapes. gerar first
 * unescapes the template, then replaces each field with the reading's status, weight, tare zeros
 * or sequence number. The weight is scaled to an integer once, so the W and D fields show the same
 * rounded value.
 */
#include "FrameFormat.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// One built-in format: its name, the template, the stable and moving status characters, and
// whether frames are limited to stable loads. Only "sequence" sets that last flag.
struct Nomeado {
    const char *nome;
    const char *modelo;
    char estavel;
    char movendo;
    bool soEstavel;
};

// STX SWA SWB SWC weight(6) tare(6) CR: the status character is SWB, with the
// motion bit (0x08) set while the load moves.
const Nomeado kFormatos[] = {
    {"toledo", R"(\x020{S}0{W6}{T6}\r)", '0', '8', false},
    {"lider", R"(\x02{W6}{S}\x03)", 'E', 'I', false},
    {"digitron", R"(\x02{S} {W6}\r)", 'E', 'I', false},
    {"status", R"(\x02{S}{W6}\x03)", 'E', 'I', false},
    {"repeat", R"(\x02{W6}\x03)", 'E', 'I', false},
    {"sequence", R"({N} {W6}\r\n)", 'E', 'I', true},
    {"bracket", R"([{U}{D0}]\r\n)", 'E', 'I', false},
};

} // namespace

bool FrameFormat::porNome(const QString &nome, FrameFormat &formato)
{
    for (const auto &f : kFormatos) {
        // Names match without regard to case. On no match, formato is left as it was and false is
        // returned. decimais is never set here.
        if (nome.compare(QLatin1String(f.nome), Qt::CaseInsensitive) == 0) {
            formato.modelo = QString::fromLatin1(f.modelo);
            formato.estavel = QLatin1Char(f.estavel);
            formato.movendo = QLatin1Char(f.movendo);
            formato.soEstavel = f.soEstavel;
            return true;
        }
    }
    return false;
}

QString FrameFormat::nomes()
{
    QStringList n;
    for (const auto &f : kFormatos)
        n << QLatin1String(f.nome);
    return n.join(QLatin1String(", "));
}

QString FrameFormat::desescapar(const QString &texto)
{
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A backslash at the very end of the text is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= texto.size()) {
            r += c;
            continue;
        }
        // n is the character after the backslash. The letters r, n and t map to CR, LF and tab,
        // and any other character, a backslash included, stands for itself.
        const QChar n = texto.at(++i);
        if (n == QLatin1Char('r'))
            r += QLatin1Char('\r');
        else if (n == QLatin1Char('n'))
            r += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            r += QLatin1Char('\t');
        else if (n == QLatin1Char('x') && i + 2 < texto.size()) {
            bool ok = false;
            // Exactly two hex digits must follow x; both are skipped when they parse. If they are
            // not hex, a literal "\x" is kept and the two characters are read again as plain text.
            const int code = texto.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                r += QChar(code);
                i += 2;
            } else {
                r += QLatin1String("\\x");
            }
        } else
            r += n;
    }
    return r;
}

QByteArray FrameFormat::gerar(const Leitura &l) const
{
    // A field is one of the letters S, W, D, T, N or U with an optional width; any other braces
    // stay literal text. An empty width reads as 0.
    static const QRegularExpression campo(QStringLiteral(R"(\{([SWDTNU])(\d*)\})"));
    const QString base = desescapar(modelo);
    const double fator = std::pow(10.0, decimais);
    // For example, 12.345 kg with 3 decimals gives 12345. Then {W6} writes "012345" and {D8}
    // writes "  12.345". W writes the magnitude without a sign, and values wider than the width
    // are not cut.
    const qint64 inteiro = qint64(std::llround(l.peso * fator));

    QString saida;
    qsizetype pos = 0;
    auto it = campo.globalMatch(base);
    while (it.hasNext()) {
        const auto m = it.next();
        // Text between fields is copied unchanged, and the text after the last field is added once
        // the loop ends.
        saida += base.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        const QChar tipo = m.captured(1).at(0);
        const int largura = m.captured(2).toInt();
        switch (tipo.toLatin1()) {
        case 'S': saida += l.estavel ? estavel : movendo; break;
        case 'W': saida += QString::number(qAbs(inteiro)).rightJustified(largura, QLatin1Char('0')); break;
        case 'D': saida += QString::number(double(inteiro) / fator, 'f', decimais).rightJustified(largura, QLatin1Char(' ')); break;
        case 'T': saida += QString(largura, QLatin1Char('0')); break;
        case 'N': saida += QString::number(l.sequencia); break;
        case 'U': if (!l.estavel) saida += QLatin1String("U "); break;
        }
    }
    saida += base.mid(pos);
    return saida.toLatin1();
}
