// Fuzz target for filling a label layout's program with a row: any program,
// any column names and values, and any hexadecimal text. Checks, besides
// "never crashes":
//  - a program without "<<" comes back unchanged, whatever the row;
//  - a row without columns leaves every program unchanged;
//  - the decoder gives one character per four digits read, and reads back
//    the hexadecimal form of any UTF-16 text.

#include "labels/SubstituicaoZPL.h"
#include "session/HexParaTexto.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using orvex::labels::ColunaEtiqueta;
using orvex::labels::substituirCampos;

void falha(bool condicao)
{
    if (!condicao)
        std::abort();
}

QByteArray hexadecimal(const QString &texto)
{
    QByteArray hex;
    for (QChar c : texto) {
        const ushort u = c.unicode();
        hex += QByteArray::number(u & 0xFF, 16).rightJustified(2, '0');
        hex += QByteArray::number(u >> 8, 16).rightJustified(2, '0');
    }
    return hex.toUpper();
}

} // namespace

// Input: the program, then for each column "name\0value\0" (a value starting
// with \x01 is null); parts separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray entrada(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> partes = entrada.split('\0');
    const QString modelo = QString::fromUtf8(partes.value(0));

    QList<ColunaEtiqueta> colunas;
    for (qsizetype i = 1; i + 1 < partes.size(); i += 2) {
        const QByteArray &valor = partes.at(i + 1);
        const bool nulo = valor.startsWith('\x01');
        colunas.append({QString::fromUtf8(partes.at(i)), nulo ? QString() : QString::fromUtf8(valor), nulo});
    }

    const QString cheio = substituirCampos(modelo, colunas);
    if (!modelo.contains(QLatin1String("<<")))
        falha(cheio == modelo);
    falha(substituirCampos(modelo, {}) == modelo);

    // The decoder on the raw bytes and on every value.
    const QString decodificado = HexParaTexto(entrada);
    falha(decodificado.size() <= entrada.size() / 4);
    for (const ColunaEtiqueta &c : colunas) {
        (void)HexParaTexto(c.valor.toLatin1());
        falha(HexParaTexto(hexadecimal(c.valor)) == c.valor);
        falha(HexParaTexto(hexadecimal(c.valor).toLower()) == c.valor);
    }
    falha(HexParaTexto(hexadecimal(modelo)) == modelo);
    return 0;
}
