#pragma once

// Qt Core only, so the label text substitution and its fuzz target can use
// it without the dataset layer.

#include <QByteArray>
#include <QString>

// UTF-16LE text from hexadecimal digits ("41004200" is "AB").
QString HexParaTexto(const QByteArray &hex);
