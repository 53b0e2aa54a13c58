// Completing a typed return label to 16 characters.
#include "retorno/CodigoRetorno.h"

#include <gtest/gtest.h>

namespace {

TEST(CodigoRetorno, completaOuDeixaComoDigitado)
{
    struct Caso {
        const char *digitado;
        int qtdDigitos;   // QTD_DIGITOS of the box number for codes of that length (0: none)
        const char *esperado;
    };
    const Caso casos[] = {
        {"123", 0, "R000000000000123"},
        {"123", 8, "R000000000000123"},
        {"A123", 0, "A000000000000123"},
        {"R45", 0, "R000000000000045"},
        {" 123 ", 0, "R000000000000123"},
        {"r12", 0, "R000000000000r12"},
        {"R", 0, "R000000000000000"},
        {"123", 3, "123"},                  // the length of a box number: as typed
        {"00000101", 8, "00000101"},
        {"PA", 0, "PA"},
        {"X000000000000456", 0, "X000000000000456"},
        {"A0000000000001234", 0, "A0000000000001234"},
        {"", 0, ""},
    };
    for (const Caso &c : casos) {
        const QString resultado = CodigoRetorno::completar(QString::fromLatin1(c.digitado), c.qtdDigitos);
        EXPECT_EQ(resultado, QString::fromLatin1(c.esperado)) << c.digitado << " / " << c.qtdDigitos;
        if (resultado != QString::fromLatin1(c.digitado).trimmed()) {
            EXPECT_EQ(resultado.size(), 16) << c.digitado;
        }
    }
}

} // namespace
