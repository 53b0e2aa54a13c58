// Labels written to devices and files: parallel and serial names on real
// pseudo-terminals, plain files, and paths that cannot take a label.

#include "AmbienteImpressao.h"

#include "labels/EPortaImpressao.h"
#include "labels/PortaImpressao.h"

#include <QDir>
#include <QFile>

#include <termios.h>

namespace {

// A label as the station sends it: CR LF line ends and a Windows-1252 byte.
const QByteArray kEtiqueta("^XA\r\n^CI27\r\n^FO20,20^A0N,30,30^FDCOST\xC9LA^FS\r\n^XZ\r\n");

class PortaArquivo : public AmbienteImpressao {};

TEST_F(PortaArquivo, LptComEPrnMapeadosRecebemOsBytesSemTraducao)
{
    for (const char *nome : {"LPT1", "COM1", "PRN"}) {
        LinhaPty linha;
        ASSERT_TRUE(linha.aberta()) << nome;
        mapear(QString::fromLatin1(nome), linha.caminho());

        PortaImpressao::escrever(QString::fromLatin1(nome), kEtiqueta);

        EXPECT_EQ(linha.ler(kEtiqueta.size() + 1, 200), kEtiqueta) << nome;  // no CR added before LF
        termios depois{};
        ASSERT_EQ(::tcgetattr(linha.escravo(), &depois), 0);
        EXPECT_TRUE(depois.c_oflag & OPOST) << nome << ": the line's settings are put back";
    }
}

TEST_F(PortaArquivo, ArquivoRecriadoComOsBytesExatos)
{
    const QString caminho = AmbienteImpressao::caminho(QStringLiteral("etiqueta.prn"));
    QFile anterior(caminho);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write(QByteArray(4096, 'x'));
    anterior.close();

    PortaImpressao::escrever(caminho, kEtiqueta);

    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kEtiqueta);
}

struct CasoFalha {
    const char *porta;        // "%1" is the test's folder
    const char *mapeadaPara;  // LPT2's device, when set
    const char *causa;
};

TEST_F(PortaArquivo, PortasQueNaoRecebemEtiquetaFalhamNaAbertura)
{
    const QString pasta = AmbienteImpressao::pasta();
    const CasoFalha casos[] = {
        {"%1", nullptr, "é uma pasta"},
        {"%1/sem-pasta/etiqueta.prn", nullptr, "caminho não encontrado"},
        {"LPT2", "%1/lp-ausente", "caminho não encontrado"},
    };
    for (const CasoFalha &c : casos) {
        const QString porta = QString::fromUtf8(c.porta).replace(QLatin1String("%1"), pasta);
        if (c.mapeadaPara)
            mapear(QStringLiteral("LPT2"), QString::fromUtf8(c.mapeadaPara).arg(pasta));
        try {
            PortaImpressao::escrever(porta, kEtiqueta);
            ADD_FAILURE() << porta.toStdString() << " took the label";
        } catch (const EPortaImpressao &e) {
            EXPECT_EQ(e.porta(), porta);
            EXPECT_TRUE(e.message().contains(porta)) << e.what();
            EXPECT_TRUE(e.causa().contains(QString::fromUtf8(c.causa))) << e.what();
            EXPECT_EQ(e.etapa(), EPortaImpressao::Etapa::Abertura) << e.what();
            EXPECT_TRUE(e.arquivoOuDispositivo()) << e.what();
        }
    }
    // A missing device is not created as a file in its place.
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/lp-ausente")));
}

} // namespace
