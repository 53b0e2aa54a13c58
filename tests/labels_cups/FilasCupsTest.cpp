// Ports that go through the workstation's print server: a raw job reaches
// the label printer byte for byte on the queue the port text names, the
// page port prints readable lines, and a queue that cannot print says so.

#include "support/CupsPrivado.h"

#include "labels/EPortaImpressao.h"
#include "labels/PortaImpressao.h"
#include "labels/PortaImpressaoSaidas.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>

namespace {

class FilasCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        cups = CupsPrivado::instancia();
        ASSERT_TRUE(cups && cups->pronto()) << (cups ? cups->falha().toStdString() : "no print server");
    }
    CupsPrivado *cups = nullptr;
};

// A label as the station sends it: CR LF line ends and a Windows-1252 byte.
QByteArray etiqueta(const char *texto)
{
    return QByteArray("^XA\r\n^CI27\r\n^FO20,20^A0N,30,30^FD") + texto + "^FS\r\n^FDCOST\xC9LA^FS\r\n^XZ\r\n";
}

TEST_F(FilasCups, AsImpressorasEAPadraoSaoAsDoServidor)
{
    const QStringList nomes = QPrinterInfo::availablePrinterNames();
    for (const QString &fila : {CupsPrivado::kPadrao, CupsPrivado::kGeneric, CupsPrivado::kCaixas})
        EXPECT_TRUE(nomes.contains(fila)) << fila.toStdString() << " not in " << nomes.join(u' ').toStdString();
    EXPECT_EQ(nomes.size(), 3) << nomes.join(u' ').toStdString();
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), CupsPrivado::kPadrao);
}

struct CasoFila {
    const char *porta;
    const QString &fila;
};

TEST_F(FilasCups, CadaPortaEntregaOTrabalhoCruNaSuaFila)
{
    const CasoFila casos[] = {
        {"PRN", CupsPrivado::kPadrao},           // nothing mapped to PRN: the default printer
        {"GENERIC", CupsPrivado::kGeneric},      // the printer whose name contains it
        {"Zebra_Caixas", CupsPrivado::kCaixas},  // an installed printer by its name
        {"zebra_caixas", CupsPrivado::kCaixas},
    };
    QMap<QString, int> antes;
    for (const QString &fila : {CupsPrivado::kPadrao, CupsPrivado::kGeneric, CupsPrivado::kCaixas})
        antes[fila] = cups->recebidos(fila);

    for (const CasoFila &c : casos) {
        const QByteArray dados = etiqueta(c.porta);
        PortaImpressao::escrever(QString::fromLatin1(c.porta), dados);
        EXPECT_EQ(cups->proximoTrabalho(c.fila).toStdString(), dados.toStdString()) << c.porta;
        ++antes[c.fila];
    }
    // No queue printed anything else (a job sent twice, or to a wrong queue).
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        const QStringList arquivos = QDir(cups->trabalhos(it.key())).entryList({QStringLiteral("job-*.bin")}, QDir::Files);
        EXPECT_EQ(arquivos.size(), it.value()) << it.key().toStdString();
    }
}

// The text pdftotext reads from a printed page, line by line, without the
// layout's trailing blanks and empty lines.
QStringList linhasDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                 pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError())};
    QStringList linhas;
    for (QString linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        linha.remove(QLatin1Char('\f'));
        while (!linha.isEmpty() && linha.back().isSpace())
            linha.chop(1);
        if (!linha.isEmpty())
            linhas << linha.trimmed();
    }
    return linhas;
}

TEST_F(FilasCups, TsprnImprimeAsLinhasNumaPaginaDaImpressoraPadrao)
{
    const QByteArray texto("LOTE L123 DIA 15/12/2026\r\nCOSTELA \xC9 MINGA\r\n^XA^FD1234,50^FS^XZ\r\n");
    PortaImpressao::escrever(QStringLiteral("TSPRN"), texto);

    const QByteArray pagina = cups->proximoTrabalho(CupsPrivado::kPadrao);
    ASSERT_TRUE(pagina.startsWith("%PDF")) << pagina.left(64).toStdString();
    const QString pdf = QDir(cups->pasta()).filePath(QStringLiteral("pagina.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pagina);
    f.close();

    EXPECT_EQ(linhasDoPdf(pdf), (QStringList{QStringLiteral("LOTE L123 DIA 15/12/2026"), QStringLiteral("COSTELA É MINGA"),
                                             QStringLiteral("^XA^FD1234,50^FS^XZ")}));
}

struct CasoFalha {
    const char *nome;
    const char *porta;
    const QString &fila;
    const char *programa;   // puts the queue in the state; `desfazer` puts it back
    const char *desfazer;
    const char *causa;
};

TEST_F(FilasCups, FilaParadaOuRecusandoNomeiaPortaECausaENadaFicaNaFila)
{
    const CasoFalha casos[] = {
        {"stopped", "Zebra_Caixas", CupsPrivado::kCaixas, "/usr/sbin/cupsdisable", "/usr/sbin/cupsenable", "está parada"},
        {"rejecting", "Zebra_Caixas", CupsPrivado::kCaixas, "/usr/sbin/cupsreject", "/usr/sbin/cupsaccept",
         "recusou o trabalho"},
        {"stopped default", "PRN", CupsPrivado::kPadrao, "/usr/sbin/cupsdisable", "/usr/sbin/cupsenable", "está parada"},
        {"stopped page", "TSPRN", CupsPrivado::kPadrao, "/usr/sbin/cupsdisable", "/usr/sbin/cupsenable", "está parada"},
    };
    for (const CasoFalha &c : casos) {
        ASSERT_EQ(cups->administrar(QString::fromLatin1(c.programa), {c.fila}), QString()) << c.nome;
        auto volta = qScopeGuard([&] { cups->administrar(QString::fromLatin1(c.desfazer), {c.fila}); });
        const QString porta = QString::fromLatin1(c.porta);
        try {
            PortaImpressao::escrever(porta, etiqueta(c.nome));
            ADD_FAILURE() << c.nome << ": reported printed";
        } catch (const EPortaImpressao &e) {
            EXPECT_EQ(e.porta(), porta) << c.nome;
            EXPECT_TRUE(e.message().contains(porta)) << c.nome << ": " << e.what();
            EXPECT_TRUE(e.causa().contains(c.fila)) << c.nome << ": " << e.what();
            EXPECT_TRUE(e.causa().contains(QString::fromUtf8(c.causa))) << c.nome << ": " << e.what();
            EXPECT_FALSE(e.arquivoOuDispositivo()) << c.nome;
        }
    }

    // Back in service, the next label is each printer's next job: nothing was
    // left waiting in a queue to come out later.
    for (const QString &fila : {CupsPrivado::kCaixas, CupsPrivado::kPadrao}) {
        const QByteArray depois = etiqueta("depois");
        PortaImpressao::escrever(fila, depois);
        EXPECT_EQ(cups->proximoTrabalho(fila).toStdString(), depois.toStdString()) << fila.toStdString();
    }
}

TEST_F(FilasCups, FilaQueOServidorNaoConheceNomeiaPortaEImpressora)
{
    // Removed after the workstation read its list of printers.
    try {
        PortaImpressao::escreverTrabalhoRaw(QStringLiteral("Zebra_Removida"), QStringLiteral("Zebra_Removida"),
                                            etiqueta("removida"), PortaImpressao::tempoLimiteMs());
        ADD_FAILURE() << "a missing queue reported printed";
    } catch (const EPortaImpressao &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Porta de impressão \"Zebra_Removida\": a impressora Zebra_Removida não"
                                              " está instalada"));
        EXPECT_EQ(e.etapa(), EPortaImpressao::Etapa::Abertura);
    }
}

} // namespace
