// A printer port error in the languages the host can switch the module to.

#include <gtest/gtest.h>

#include "labels/EPortaImpressao.h"
#include "labels/PortaImpressao.h"
#include "session/TsiLangDispatcher.h"

#include <QTemporaryDir>

namespace {

struct CasoLingua {
    int lingua;
    const char *texto;   // %1 is the port
};

TEST(TextosPorta, OErroDaPortaSaiNaLinguaDoModulo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString porta = pasta.path();
    const CasoLingua casos[] = {
        {1, "Porta de impressão \"%1\": %1 é uma pasta"},
        {2, "Puerto de impresión \"%1\": %1 es una carpeta"},
        {3, "Printer port \"%1\": %1 is a folder"},
        {1, "Porta de impressão \"%1\": %1 é uma pasta"},
    };
    TsiLangDispatcher idioma;   // the module's switch; its translators go with it
    for (const CasoLingua &c : casos) {
        idioma.setActiveLanguage(c.lingua);
        try {
            PortaImpressao::escrever(porta, QByteArray("^XA^XZ\r\n"));
            ADD_FAILURE() << "a folder took the label";
        } catch (const EPortaImpressao &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.texto).arg(porta)) << c.lingua;
        }
    }
}

} // namespace
