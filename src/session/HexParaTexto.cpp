/*
 * Decodes pairs of hex digits into bytes, then reads each two bytes as one UTF-16 code unit, low
 * byte first.
 */
#include "HexParaTexto.h"

QString HexParaTexto(const QByteArray &hex)
{
    const qsizetype n = hex.size() / 2;
    QByteArray bytes(n, '\0');
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = digit(hex.at(2 * i));
        const int lo = digit(hex.at(2 * i + 1));
        // A non-hex digit stops decoding; the bytes from there on stay zero and decode as U+0000
        // characters.
        if (hi < 0 || lo < 0)
            break;
        bytes[i] = char(hi * 16 + lo);
    }
    QString text;
    text.reserve(n / 2);
    // An odd last byte is dropped: "E900" and "E90041" both give the single character U+00E9.
    for (qsizetype i = 0; i + 1 < n; i += 2)
        text.append(QChar(ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    return text;
}
