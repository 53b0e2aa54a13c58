#pragma once

#include <QByteArray>
#include <QString>

// How a scale writes one reading, as a template:
//   {S}   status character (stable or moving character)
//   {Wn}  weight as n digits with implied decimals, zero-padded
//   {Dn}  weight with a decimal point, right-aligned in n columns (D0: no padding)
//   {Tn}  tare as n zero digits
//   {N}   weighing sequence number
//   {U}   "U " while the weight moves, nothing when stable
// Escapes: \xNN, \r, \n, \t, \\ .
struct Leitura {
    double peso = 0;
    bool estavel = true;
    qint64 sequencia = 0;
};

class FrameFormat {
public:
    // Named formats: toledo, lider, digitron, status, repeat, sequence, bracket.
    static bool porNome(const QString &nome, FrameFormat &formato);
    static QString nomes();

    QString modelo;
    int decimais = 3;
    QChar estavel = QLatin1Char('E');
    QChar movendo = QLatin1Char('I');
    // Frames are sent only for a stable load above zero (sequence form).
    bool soEstavel = false;

    QByteArray gerar(const Leitura &leitura) const;
    // "\x02" and the like into the characters they stand for.
    static QString desescapar(const QString &texto);
};
