/*
 * Turns ZPL field data into text in two steps. decodificarHex rewrites
 * indicator-plus-two-hex-digit runs into raw bytes. decodificarTexto then reads those bytes in the
 * ^CI code page, using the 850 or Windows-1252 table above, or UTF-8 for 28.
 */
#include "TextoCampoZpl.h"

namespace orvex::labels::zpl {

namespace {

// Bytes 0x80 to 0xFF of code page 850.
constexpr char16_t kPagina850[128] = {
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
    u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'ø', u'£', u'Ø', u'×', u'ƒ',
    u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'®', u'¬', u'½', u'¼', u'¡', u'«', u'»',
    u'░', u'▒', u'▓', u'│', u'┤', u'Á', u'Â', u'À', u'©', u'╣', u'║', u'╗', u'╝', u'¢', u'¥', u'┐',
    u'└', u'┴', u'┬', u'├', u'─', u'┼', u'ã', u'Ã', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'¤',
    u'ð', u'Ð', u'Ê', u'Ë', u'È', u'ı', u'Í', u'Î', u'Ï', u'┘', u'┌', u'█', u'▄', u'¦', u'Ì', u'▀',
    u'Ó', u'ß', u'Ô', u'Ò', u'õ', u'Õ', u'µ', u'þ', u'Þ', u'Ú', u'Û', u'Ù', u'ý', u'Ý', u'¯', u'´',
    u'\u00AD', u'±', u'‗', u'¾', u'¶', u'§', u'÷', u'¸', u'°', u'¨', u'·', u'¹', u'³', u'²', u'■', u'\u00A0',
};

// Bytes 0x80 to 0x9F of Windows-1252 (the rest is Latin-1); the five
// bytes the code page leaves free read as U+FFFD.
constexpr char16_t kWindows1252[32] = {
    u'€', u'\uFFFD', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', u'\uFFFD', u'Ž', u'\uFFFD',
    u'\uFFFD', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', u'\uFFFD', u'ž', u'Ÿ',
};

// Gives the value 0 to 15 of one hex digit in either case, and -1 for any other character, which
// makes decodificarHex keep the indicator literally.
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

} // namespace

bool paginaCodigoConhecida(int ci)
{
    // Code pages 0 to 13 share the 850 table in decodificarTexto; 27 and 28 have their own
    // branches.
    return (ci >= 0 && ci <= 13) || ci == 27 || ci == 28;
}

QByteArray decodificarHex(const QByteArray &dados, char indicador)
{
    QByteArray saida;
    saida.reserve(dados.size());
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // i + 2 < size needs both digits inside the data, so an indicator in the last two bytes is
        // copied as is. With '_', "_4A" gives byte 0x4A ('J'), while "_4G" is copied unchanged
        // because 'G' is not a hex digit.
        if (dados.at(i) == indicador && i + 2 < dados.size()) {
            const int alto = valorHex(dados.at(i + 1));
            const int baixo = valorHex(dados.at(i + 2));
            if (alto >= 0 && baixo >= 0) {
                saida += char(alto << 4 | baixo);
                // Skips the two digits; with the loop's ++i the next read lands just past them.
                i += 2;
                continue;
            }
        }
        saida += dados.at(i);
    }
    return saida;
}

QString decodificarTexto(const QByteArray &bytes, int ci)
{
    // UTF-8 is decoded as a whole because one character can span several bytes, which the per-byte
    // loop below cannot handle.
    if (ci == 28)
        return QString::fromUtf8(bytes);
    QString texto;
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const quint8 b = quint8(c);
        // Bytes below 0x80 are the same in every page. Above that, 27 uses the Windows-1252 table
        // for 0x80 to 0x9F and the byte itself (Latin-1) from 0xA0. Any other ci, known or not,
        // indexes the 850 table by b - 0x80.
        if (b < 0x80)
            texto += QChar(b);
        else if (ci == 27)
            texto += b < 0xA0 ? QChar(kWindows1252[b - 0x80]) : QChar(b);
        else
            texto += QChar(kPagina850[b - 0x80]);
    }
    return texto;
}

} // namespace orvex::labels::zpl
