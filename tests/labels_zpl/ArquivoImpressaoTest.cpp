// The print file of the job's field layouts, and the ports the layout labels
// reach: "PRN" a device for the ZPL layouts, the default printer for the
// print file; "GENERIC" a raw job that says so when it does not go out.

#include "support/CupsPrivado.h"

#include "labels/ArquivoImpressaoEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "session/EDatabaseError.h"
#include "support/Simulador.h"
#include "support/VariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace Arquivo = orvex::labels::ArquivoImpressaoEtiqueta;

// A file that cannot be opened reads as an empty array, so a missing file and an empty one look
// the same to the checks.
QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; an existing file is truncated first.
bool gravar(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The temporary path of the workstation, a folder of the test's own.
class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    // The ORVEX folder under the test's temporary folder, where Arquivo::pasta() is expected to
    // point.
    QString orvex() const { return QDir(m_tmp.path()).filePath(QStringLiteral("ORVEX")); }
    QString caminho(const QString &nome) const { return m_tmp.filePath(nome); }

private:
    QTemporaryDir m_tmp;
    // Declared after m_tmp, so it is built once the folder exists and can take its path; TMPDIR is
    // set to that folder, which is how pasta() ends up inside it.
    VariavelAmbiente m_tmpdir{"TMPDIR", m_tmp.path()};
};

TEST_F(PastaTemporaria, NomeDaCaixaNaoSaiDaPasta)
{
    struct Caso {
        const char *caixa;
        const char *nome;
    };
    // Slashes, backslashes, the characters : * ? " < > | and tab each become an underscore, so a
    // box name cannot reach outside the folder; the dots of ".." stay but, without separators, are
    // only part of the name. An empty name still gets the "etiqueta_" prefix.
    const Caso casos[] = {
        {"000123", "etiqueta_000123"},
        {"../../etc/passwd", "etiqueta_.._.._etc_passwd"},
        {"a\\b:c*d?e\"f<g>h|i\tj", "etiqueta_a_b_c_d_e_f_g_h_i_j"},
        {"", "etiqueta_"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Arquivo::nomeBase(QString::fromUtf8(c.caixa)), QString::fromUtf8(c.nome)) << c.caixa;

    EXPECT_EQ(Arquivo::pasta(), orvex());
    // The temporary folder starts empty, so the folder existing here shows these calls created it.
    EXPECT_TRUE(QFileInfo(orvex()).isDir());
}

// The plain name, then eleven names with the time; whatever is already there
// (a file, a link planted a moment before) is a clash and is left alone.
TEST_F(PastaTemporaria, NomeOcupadoTentaOnzeHorasEDepoisDesiste)
{
    const QDateTime inicio(QDate(2026, 3, 15), QTime(10, 20, 30));
    struct Caso {
        int ocupados;       // the plain name and the first ocupados-1 timed names
        bool link;          // the plain name is a dangling link
        const char *nome;   // the name created; nullptr: failure
    };
    // Timed names are "etiqueta_7" followed by the clock reading as ddMMyy_hh_mm_ss. With 1 taken
    // the first reading (offset 0) is used; with 11 taken, the plain name plus ten timed ones at
    // offsets 0 to 9, the reading at offset 10 is used; with 12 taken every attempt clashes and
    // criar throws.
    const Caso casos[] = {
        {0, false, "etiqueta_7"},
        {1, false, "etiqueta_7150326_10_20_30"},
        {1, true, "etiqueta_7150326_10_20_30"},
        {11, false, "etiqueta_7150326_10_20_40"},
        {12, false, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ocupados);
        QDir(orvex()).removeRecursively();
        QDir().mkpath(orvex());
        const QString alvoDoLink = caminho(QStringLiteral("alvo_do_link"));
        QStringList plantados;
        for (int i = 0; i < c.ocupados; ++i) {
            const QString nome = QDir(orvex()).filePath(
                QStringLiteral("etiqueta_7") + (i == 0 ? QString() : inicio.addSecs(i - 1).toString(QStringLiteral("ddMMyy_hh_mm_ss"))));
            if (i == 0 && c.link)
                ASSERT_EQ(::symlink(QFile::encodeName(alvoDoLink).constData(), QFile::encodeName(nome).constData()), 0);
            else
                ASSERT_TRUE(gravar(nome, "planted"));
            // The dangling link is not read back: reading through it would give nothing, not
            // "planted".
            if (i > 0 || !c.link)
                plantados << nome;
        }
        int segundos = 0;
        // Each call returns the next second after inicio and counts itself, so segundos ends as
        // the number of timed attempts made.
        const auto relogio = [&] { return inicio.addSecs(segundos++); };
        try {
            const QString criado = Arquivo::criar(QStringLiteral("7"), relogio);
            ASSERT_NE(c.nome, nullptr) << criado.toStdString();
            EXPECT_EQ(criado, QDir(orvex()).filePath(QString::fromLatin1(c.nome)));
            // The new file is created empty; content comes only from acrescentar.
            EXPECT_EQ(QFileInfo(criado).size(), 0);
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(c.nome, nullptr) << e.message().toStdString();
            // On failure the clock must have been read exactly kTentativasComHora times.
            EXPECT_EQ(segundos, Arquivo::kTentativasComHora);
        }
        // Nothing planted was overwritten and nothing was created through the link.
        EXPECT_FALSE(QFileInfo::exists(alvoDoLink));
        for (const QString &p : plantados)
            EXPECT_EQ(ler(p), QByteArray("planted")) << p.toStdString();
    }
}

// Written line by line in Windows-1252; sent joined, with one CR LF.
TEST_F(PastaTemporaria, ArquivoSaiJuntoComUmFimDeLinha)
{
    const QString arquivo = Arquivo::criar(QStringLiteral("55"));
    // É is written in Windows-1252, as one byte, and each line gets its own CR LF in the file.
    Arquivo::acrescentar(arquivo, {QStringLiteral("^XA"), QStringLiteral("^FDCOSTELA É^FS")});
    Arquivo::acrescentar(arquivo, {QStringLiteral("^XZ")});
    EXPECT_EQ(ler(arquivo), QByteArray("^XA\r\n^FDCOSTELA \xC9^FS\r\n^XZ\r\n"));
    // The sent form drops the per-line CR LF, joins the lines and ends with a single CR LF.
    const QByteArray esperado("^XA^FDCOSTELA \xC9^FS^XZ\r\n");

    const QString porta = caminho(QStringLiteral("porta.prn"));
    // A file path as the port: the joined bytes are written into that file.
    auto r = Arquivo::enviar(arquivo, porta);
    EXPECT_FALSE(r.falhou()) << r.mensagem.toStdString();
    EXPECT_EQ(ler(porta), esperado);

    const QString trabalhos = caminho(QStringLiteral("trabalhos"));
    QDir().mkpath(trabalhos);
    // The simulator listens on loopback and saves each job as job-<n>.bin in the given folder; its
    // address is used as the port.
    Simulador impressora(caminhoSimulador("printer-sim"), {QStringLiteral("--dir"), trabalhos});
    ASSERT_TRUE(impressora.iniciado()) << impressora.erros().toStdString();
    r = Arquivo::enviar(arquivo, impressora.endereco());
    EXPECT_FALSE(r.falhou()) << r.mensagem.toStdString();
    // Waits for the simulator's "job 1 saved" line before reading, so the read does not race the
    // write.
    impressora.aguardarSaida(QStringLiteral("job 1 saved"));
    EXPECT_EQ(ler(QDir(trabalhos).filePath(QStringLiteral("job-1.bin"))), esperado);

    // An empty file sends nothing and is no failure.
    const QString vazio = Arquivo::criar(QStringLiteral("56"));
    const QString outraPorta = caminho(QStringLiteral("nada.prn"));
    EXPECT_FALSE(Arquivo::enviar(vazio, outraPorta).falhou());
    // Not even an empty port file is made.
    EXPECT_FALSE(QFileInfo::exists(outraPorta));
}

TEST_F(PastaTemporaria, CadaFalhaDoEnvioTemSeuAviso)
{
    const QString arquivo = Arquivo::criar(QStringLiteral("9"));
    Arquivo::acrescentar(arquivo, {QStringLiteral("^XA^XZ")});
    const QString pastaComoPorta = caminho(QStringLiteral("uma_pasta"));
    QDir().mkpath(pastaComoPorta);
    struct Caso {
        const char *nome;
        QString arquivo;
        QString porta;
        Arquivo::Falha falha;
        QString mensagem;
    };
    // A missing print file fails with an empty message; a folder in its place is an access failure
    // naming the file; a folder as the port, or a loopback address with nothing listening on port
    // 1, is a port-opening failure naming the port.
    const Caso casos[] = {
        {"no file", caminho(QStringLiteral("nao_existe")), caminho(QStringLiteral("p.prn")), Arquivo::Falha::ArquivoAusente,
         QString()},
        {"a folder as the file", pastaComoPorta, caminho(QStringLiteral("p.prn")), Arquivo::Falha::Acesso,
         QStringLiteral("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(pastaComoPorta)},
        {"a folder as the port", arquivo, pastaComoPorta, Arquivo::Falha::AberturaPorta,
         QStringLiteral("Problemas ao abrir a porta %1 da impressora !").arg(pastaComoPorta)},
        {"a printer nobody listens to", arquivo, QStringLiteral("127.0.0.1:1"), Arquivo::Falha::AberturaPorta,
         QStringLiteral("Problemas ao abrir a porta 127.0.0.1:1 da impressora !")},
    };
    for (const Caso &c : casos) {
        const auto r = Arquivo::enviar(c.arquivo, c.porta);
        EXPECT_TRUE(r.falhou()) << c.nome;
        EXPECT_EQ(r.falha, c.falha) << c.nome;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
    }
    // The failed sends left no port file behind.
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("p.prn"))));
    // Envio and Fechamento give fixed texts without the port; Outra names the port it is given,
    // here "X".
    EXPECT_EQ(Arquivo::mensagem(Arquivo::Falha::Envio, arquivo, QStringLiteral("X")),
              QStringLiteral("Problemas ao enviar dados para a impressora !"));
    EXPECT_EQ(Arquivo::mensagem(Arquivo::Falha::Fechamento, arquivo, QStringLiteral("X")),
              QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
    EXPECT_EQ(Arquivo::mensagem(Arquivo::Falha::Outra, arquivo, QStringLiteral("X")),
              QStringLiteral("Problemas ao abrir conexão com a porta X da impressora !"));
}

// "PRN" of a ZPL layout is the device PRN (mapped itself, else as LPT1).
TEST_F(PastaTemporaria, PrnDoLayoutZplEODispositivo)
{
    const QString prn = caminho(QStringLiteral("dispositivo_prn"));
    const QString lpt1 = caminho(QStringLiteral("dispositivo_lpt1"));
    struct Caso {
        const char *nome;
        bool mapeiaPrn;
        const QString &dispositivo;
    };
    const Caso casos[] = {{"PRN mapped", true, prn}, {"only LPT1 mapped", false, lpt1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both device files are emptied each round, so a case cannot pass on the previous case's
        // bytes.
        ASSERT_TRUE(gravar(prn, {}) && gravar(lpt1, {}));
        // In the second case ORVEX_PORT_PRN names no path, so PRN falls back to the
        // ORVEX_PORT_LPT1 device.
        VariavelAmbiente varPrn("ORVEX_PORT_PRN", c.mapeiaPrn ? prn : QString());
        VariavelAmbiente varLpt("ORVEX_PORT_LPT1", lpt1);
        // The port is given in lower case and still reaches the PRN device; the text goes as UTF-8
        // with one CR LF added.
        enviarImpressora(QStringLiteral("^XA^FDAção^FS^XZ"), QStringLiteral("prn"));
        EXPECT_EQ(ler(c.dispositivo), QByteArray("^XA^FDA\xC3\xA7\xC3\xA3o^FS^XZ\r\n"));
    }
    // A device that is not there is not made: the port's message.
    VariavelAmbiente varPrn("ORVEX_PORT_PRN", caminho(QStringLiteral("sem_dispositivo")));
    try {
        enviarImpressora(QStringLiteral("x"), QStringLiteral("PRN"));
        ADD_FAILURE() << "a missing device took the label";
    } catch (const EDatabaseError &e) {
        // The message names the port as the caller wrote it, "PRN", not the device path.
        EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta PRN da impressora !"));
    }
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("sem_dispositivo"))));
}

class ImpressorasInstaladas : public PastaTemporaria {
protected:
    void SetUp() override
    {
        PastaTemporaria::SetUp();
        // instancia() may return null, which the message guards against; when the server is not
        // ready the test stops in SetUp.
        cups = CupsPrivado::instancia();
        ASSERT_TRUE(cups && cups->pronto()) << (cups ? cups->falha().toStdString() : "no print server");
    }
    CupsPrivado *cups = nullptr;
};

// The print file's "PRN" and "TSPRN" print on the default printer's page,
// even with a device mapped to PRN.
TEST_F(ImpressorasInstaladas, PrnDoArquivoEAImpressoraPadrao)
{
    const QString dispositivo = caminho(QStringLiteral("dispositivo_prn"));
    // An empty file mapped as PRN, to show the print file does not go there.
    ASSERT_TRUE(gravar(dispositivo, {}));
    VariavelAmbiente varPrn("ORVEX_PORT_PRN", dispositivo);
    const QString arquivo = Arquivo::criar(QStringLiteral("1"));
    Arquivo::acrescentar(arquivo, {QStringLiteral("LOTE L1"), QStringLiteral(" DIA 15")});
    for (const char *porta : {"PRN", "TSPRN"}) {
        const auto r = Arquivo::enviar(arquivo, QString::fromLatin1(porta));
        EXPECT_FALSE(r.falhou()) << porta << r.mensagem.toStdString();
        // proximoTrabalho returns the next job of the default queue; the print file arrives there
        // as a PDF.
        EXPECT_TRUE(cups->proximoTrabalho(CupsPrivado::kPadrao).startsWith("%PDF")) << porta;
    }
    EXPECT_TRUE(ler(dispositivo).isEmpty());
}

// "GENERIC": the text alone, as UTF-8, to the printer whose name holds the
// word; a queue that refuses it makes the port's message, not silence.
TEST_F(ImpressorasInstaladas, GenericEUmTrabalhoCruQueAvisaQuandoNaoSai)
{
    enviarImpressora(QStringLiteral("^XA^FDAção^FS^XZ"), QStringLiteral("generic"));
    // The raw job carries the text as UTF-8 with no CR LF added, unlike a device port.
    EXPECT_EQ(cups->proximoTrabalho(CupsPrivado::kGeneric), QByteArray("^XA^FDA\xC3\xA7\xC3\xA3o^FS^XZ"));

    const QString arquivo = Arquivo::criar(QStringLiteral("2"));
    Arquivo::acrescentar(arquivo, {QStringLiteral("^XA"), QStringLiteral("^FDÉ^FS^XZ")});
    EXPECT_FALSE(Arquivo::enviar(arquivo, QStringLiteral("GENERIC")).falhou());
    // The print file's lines are joined, arrive as UTF-8 rather than the file's Windows-1252, and
    // get no line end.
    EXPECT_EQ(cups->proximoTrabalho(CupsPrivado::kGeneric), QByteArray("^XA^FD\xC3\x89^FS^XZ"));

    // cupsreject makes the queue refuse jobs; the scope guard runs cupsaccept when the test ends,
    // even after a failed ASSERT, so later tests find the queue accepting.
    ASSERT_EQ(cups->administrar(QStringLiteral("/usr/sbin/cupsreject"), {CupsPrivado::kGeneric}), QString());
    const auto aceitar = qScopeGuard(
        [&] { cups->administrar(QStringLiteral("/usr/sbin/cupsaccept"), {CupsPrivado::kGeneric}); });
    try {
        // A refused queue must throw instead of returning as if printed.
        enviarImpressora(QStringLiteral("^XA^XZ"), QStringLiteral("GENERIC"));
        ADD_FAILURE() << "a refused raw job passed for printed";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !"));
    }
    // Through Arquivo::enviar the same refusal is a Falha::Outra result, and the message keeps the
    // port's spelling "Generic".
    const auto r = Arquivo::enviar(arquivo, QStringLiteral("Generic"));
    EXPECT_EQ(r.falha, Arquivo::Falha::Outra);
    EXPECT_EQ(r.mensagem, QStringLiteral("Problemas ao abrir conexão com a porta Generic da impressora !"));
}

} // namespace
