/*
 * Encodes Code 128 data with the zint library into one row of module bits. Mode 'N' drops a
 * leading start pair (">:" keeps subset B, while ">;" and ">9" let zint choose its subsets), and
 * mode 'A' lets zint choose throughout. Any other mode comes back as the error text. Empty data
 * gives only the readable text, and a zint failure gives its error text.
 */
#include "Code128Zpl.h"

#include <zint.h>

#include <memory>
#include <new>

namespace orvex::labels::zpl {

namespace {

struct LiberarSimbolo {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

} // namespace

Code128Zpl codificarCode128(const QByteArray &dados, char modo)
{
    Code128Zpl r;
    if (modo != 'N' && modo != 'A') {
        r.erro = QString(QLatin1Char(modo));
        return r;
    }
    QByteArray conteudo = dados;
    int simbologia = modo == 'A' ? BARCODE_CODE128 : BARCODE_CODE128B;
    if (modo == 'N' && conteudo.size() >= 2 && conteudo.at(0) == '>') {
        const char inicio = conteudo.at(1);
        if (inicio == ':' || inicio == ';' || inicio == '9') {
            conteudo.remove(0, 2);
            // Subsets A and C: the library picks them where they fit.
            if (inicio != ':')
                simbologia = BARCODE_CODE128;
        }
    }
    r.legivel = QString::fromLatin1(conteudo);
    if (conteudo.isEmpty())
        return r;

    std::unique_ptr<zint_symbol, LiberarSimbolo> s(ZBarcode_Create());
    if (!s)
        throw std::bad_alloc();
    s->symbology = simbologia;
    s->input_mode = DATA_MODE;
    const int resultado =
        ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(conteudo.constData()), int(conteudo.size()));
    if (resultado >= ZINT_ERROR || s->rows < 1 || s->width < 1) {
        r.erro = QString::fromLatin1(s->errtxt);
        return r;
    }
    r.modulos.reserve(s->width);
    for (int x = 0; x < s->width; ++x)
        r.modulos.append((s->encoded_data[0][x >> 3] >> (x & 7)) & 1);
    return r;
}

} // namespace orvex::labels::zpl
