// Network label printers: printer-sim on loopback plays the printer, a good
// one and the faults that must never pass for a printed label.

#include "AmbienteImpressao.h"
#include "support/Simulador.h"

#include "labels/EPortaImpressao.h"
#include "labels/PortaImpressao.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <memory>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing job file
// compares unequal to any non-empty label instead of stopping the test.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PortaRede : public AmbienteImpressao {
protected:
    // Hands printer-sim the fixture folder through --dir, the same folder where the tests expect
    // the job-N.bin files; extras append the fault options of each case.
    QStringList argumentos(const QStringList &extras) const
    {
        return QStringList{QStringLiteral("--dir"), pasta()} + extras;
    }
};

TEST_F(PortaRede, CadaTrabalhoChegaInteiroEmOrdem)
{
    Simulador impressora(caminhoSimulador("printer-sim"), argumentos({}));
    ASSERT_TRUE(impressora.iniciado()) << impressora.erros().toStdString();

    const QByteArray etiqueta("^XA\r\n^FO20,20^A0N,30,30^FDPALETA 1^FS\r\n^XZ\r\n");
    // Digits are appended one at a time until the array holds 240000 bytes, and CR LF then makes
    // 240002.
    QByteArray grafico("~DGR:LOGO.GRF,120000,50,");
    for (int i = 0; grafico.size() < 240000; ++i)
        grafico.append("0123456789ABCDEF"[i % 16]);   // larger than the socket buffers
    grafico.append("\r\n");

    PortaImpressao::escrever(impressora.endereco(), etiqueta);
    PortaImpressao::escrever(impressora.endereco(), grafico);

    // Each job file must hold exactly the bytes sent, in the order sent, so a truncated or
    // reordered write fails the byte comparison.
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("job-1.bin"))), etiqueta);
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("job-2.bin"))), grafico);
}

// One fault to provoke: the printer-sim options, whether to use a closed port instead of a
// simulator, the text the cause must contain and the step the exception must report.
struct CasoFalha {
    const char *nome;
    QStringList opcoes;           // printer-sim's; empty name list: nothing listens
    bool semImpressora;
    const char *causa;
    EPortaImpressao::Etapa etapa;
};

TEST_F(PortaRede, RecusaQuedaESilencioSaoErrosComPortaECausa)
{
    // Only the refusal is reported at opening; the other three faults are reported at closing, and
    // the two silent cases share one cause text.
    const CasoFalha casos[] = {
        {"refused", {}, true, "conexão recusada", EPortaImpressao::Etapa::Abertura},
        {"reset", {QStringLiteral("--reset"), QStringLiteral("1")}, false, "conexão interrompida pela impressora",
         EPortaImpressao::Etapa::Fechamento},
        {"never read", {QStringLiteral("--never-read")}, false, "não confirmou o fim do trabalho",
         EPortaImpressao::Etapa::Fechamento},
        {"never accept", {QStringLiteral("--never-accept")}, false, "não confirmou o fim do trabalho",
         EPortaImpressao::Etapa::Fechamento},
    };
    for (const CasoFalha &c : casos) {
        QString porta;
        std::unique_ptr<Simulador> impressora;
        if (c.semImpressora) {
            // Listening only borrows a free loopback port number; the server is destroyed when
            // this block ends, before escrever runs.
            QTcpServer livre;   // a port nobody listens on once it is closed
            ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
            porta = QStringLiteral("127.0.0.1:%1").arg(livre.serverPort());
        } else {
            impressora = std::make_unique<Simulador>(caminhoSimulador("printer-sim"), argumentos(c.opcoes));
            ASSERT_TRUE(impressora->iniciado()) << c.nome;
            porta = impressora->endereco();
        }
        try {
            PortaImpressao::escrever(porta, QByteArray("^XA^FDCAIXA^FS^XZ\r\n"));
            ADD_FAILURE() << c.nome << ": reported printed";
        } catch (const EPortaImpressao &e) {
            EXPECT_EQ(e.porta(), porta) << c.nome;
            // Besides the porta field, the message text itself must carry the port, and
            // arquivoOuDispositivo must be false for a network port.
            EXPECT_TRUE(e.message().contains(porta)) << c.nome << ": " << e.what();
            EXPECT_TRUE(e.causa().contains(QString::fromUtf8(c.causa))) << c.nome << ": " << e.what();
            EXPECT_EQ(e.etapa(), c.etapa) << c.nome << ": " << e.what();
            EXPECT_FALSE(e.arquivoOuDispositivo()) << c.nome;
        }
        // No case may leave a job-1.bin behind, so a failed send is never saved as a job.
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("job-1.bin")))) << c.nome;
    }
}

TEST_F(PortaRede, SoOTrabalhoDerrubadoSePerde)
{
    // With --reset 2 only the second connection is dropped: the first and third labels must be
    // saved whole, the dropped one leaves no job-2.bin, and the third still becomes job-3.
    Simulador impressora(caminhoSimulador("printer-sim"), argumentos({QStringLiteral("--reset"), QStringLiteral("2")}));
    ASSERT_TRUE(impressora.iniciado());
    const QByteArray etiquetas[] = {"^XA^FD1^FS^XZ\r\n", "^XA^FD2^FS^XZ\r\n", "^XA^FD3^FS^XZ\r\n"};

    PortaImpressao::escrever(impressora.endereco(), etiquetas[0]);
    EXPECT_THROW(PortaImpressao::escrever(impressora.endereco(), etiquetas[1]), EPortaImpressao);
    PortaImpressao::escrever(impressora.endereco(), etiquetas[2]);

    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("job-1.bin"))), etiquetas[0]);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("job-2.bin"))));
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("job-3.bin"))), etiquetas[2]);
}

} // namespace
