// Sending the graphic files: to a network printer (printer-sim), a line
// printer on a pseudo-terminal, and the ports that must fail file by file;
// the log on the server holds only the files that really left.

#include "GrfFixture.h"

#include "framework/TDataSetTableModel.h"
#include "framework/TDBGrid.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/TF_PortaImpressao.h"
#include "support/Simulador.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using Seam = TRecordingModalSeam;

// The three files of packages 1 and 2, in the order the send dialog lists and logs them; each
// failing-port case expects one log line per name, in this order.
const QStringList kTresArquivos{"LOGO.GRF", "SIF.GRF", "UE.GRF"};

// What one "&Enviar" left behind.
struct Envio {
    // Memo1 after the press, split into lines with empty lines dropped.
    QStringList log;
    QStringList linhas;   // NAME:ticked:status
    QStringList caixas;   // kind:text of the boxes it showed
};

// The master end of a pseudo-terminal standing for a parallel port.
class Pty {
public:
    // caminho() is set only when posix_openpt, grantpt and unlockpt all succeed, and the slave is
    // opened only when there is a path, so a failure shows up as an empty caminho(). Tests assert
    // on that before using the line.
    Pty()
    {
        m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_mestre >= 0 && ::grantpt(m_mestre) == 0 && ::unlockpt(m_mestre) == 0)
            m_caminho = QString::fromLocal8Bit(::ptsname(m_mestre));
        // Kept open so the line stays up between jobs.
        if (!m_caminho.isEmpty())
            m_escravo = ::open(m_caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    // Each end is closed only if it was opened, the slave before the master.
    ~Pty()
    {
        if (m_escravo >= 0)
            ::close(m_escravo);
        if (m_mestre >= 0)
            ::close(m_mestre);
    }
    const QString &caminho() const { return m_caminho; }
    // Reads from the master in 50 ms poll slices until at least `quantos` bytes have arrived or 3
    // s have passed. It can return fewer bytes, and then the caller's comparison fails instead of
    // hanging. One read can also go past `quantos`, because it takes up to 4096 bytes.
    QByteArray ler(qsizetype quantos)
    {
        QByteArray lido;
        QDeadlineTimer prazo(3000);
        while (lido.size() < quantos && !prazo.hasExpired()) {
            pollfd p{m_mestre, POLLIN, 0};
            // A poll timeout or error loops back, and the while condition checks the deadline
            // again.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
            // A read that returns zero or an error adds nothing, and the loop keeps polling until
            // the deadline.
            if (n > 0)
                lido.append(buffer, int(n));
        }
        return lido;
    }

private:
    int m_mestre = -1;
    int m_escravo = -1;
    QString m_caminho;
};

} // namespace

// Drives the real dialogs through the seam's script and turns what each press of "&Enviar"
// produced into strings the tests can compare.
class EnvioGrf : public GrfFixture
{
protected:
    // The package dialog on layouts 1 and 3 (packages 1 and 2: the three
    // files), "&Arquivos", then each of `envios` presses "&Enviar" once.
    QList<Envio> enviar(int envios)
    {
        // preencherChave deletes key 99 first, so layouts from an earlier case do not add to this
        // one.
        preencherChave(99, {1, 3});
        QList<Envio> feitos;
        // The script runs in the order dialogs appear during Mostrar: the click goes to the
        // package dialog ("&Arquivos"), and the lambda goes to the send dialog it opens. The
        // lambda captures by reference, which is sound because Mostrar blocks until the script is
        // done.
        seam->script << Seam::click(QStringLiteral("btnConfirmar")) << Seam::run([&](QDialog *d) {
            auto *envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(d);
            // If another dialog shows up instead, the lambda records nothing, so `feitos` stays
            // short and the size check after Mostrar fails as well.
            if (!envio) {
                ADD_FAILURE() << "no send dialog";
                return;
            }
            for (int i = 0; i < envios; ++i) {
                // The seam's messages build up across presses, so only those from index `antes`
                // onward belong to this press.
                const qsizetype antes = seam->messages.size();
                Seam::clickButton(d, QStringLiteral("btnConfirmar"));
                Envio e;
                e.log = envio->Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // The item list lives on the package dialog (the current
                // F_ImpressaoEtiquetaInternaGRF), not on the send dialog; linhas puts its cursor
                // back afterwards.
                e.linhas = linhas(F_ImpressaoEtiquetaInternaGRF->Q_GrfItem);
                for (qsizetype m = antes; m < seam->messages.size(); ++m)
                    e.caixas << QStringLiteral("%1:%2").arg(int(seam->messages.at(m).kind)).arg(seam->messages.at(m).text);
                feitos << e;
            }
        });
        // Mostrar returns only after the script has finished, so `feitos` is complete here.
        TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
        EXPECT_EQ(feitos.size(), envios);
        return feitos;
    }

    // Builds the same "kind:text" form as enviar(). The text is decoded as UTF-8 because the
    // messages contain accented characters.
    static QString caixa(TModalShown::Kind tipo, const char *texto)
    {
        return QStringLiteral("%1:%2").arg(int(tipo)).arg(QString::fromUtf8(texto));
    }

    // Builds the expected log row in registrosEnviados's form, "file|package|user|station|port".
    // The station is kEstacao, which SetUp puts into ClientName.
    QString registro(const char *arquivo, const char *pacote, const QString &porta)
    {
        return QStringList{QString::fromLatin1(arquivo), QString::fromLatin1(pacote), usuario(),
                           QString::fromLatin1(kEstacao), porta}
            .join(QLatin1Char('|'));
    }
    // Asks the host session for its own user, trimmed, so that it matches the stored
    // usuario_impressao.
    QString usuario() { return hostValue(QStringLiteral("select trim(user)")).toString(); }
};

// The simulator stores each job in pasta(); the checks below show that the second connection (with
// --reset 2) leaves no job behind.
TEST_F(EnvioGrf, UmArquivoFalhaNaImpressoraDeRedeESoEleVaiDeNovo)
{
    Simulador impressora(caminhoSimulador("printer-sim"),
                         {QStringLiteral("--dir"), pasta(), QStringLiteral("--reset"), QStringLiteral("2")});
    ASSERT_TRUE(impressora.iniciado()) << impressora.erros().toStdString();
    const QString porta = impressora.endereco();
    // The simulator's address becomes the chosen port in PORTGRF.INI.
    gravarPorta(porta);

    // Both presses happen in the same send dialog, so the second one sees the ticks the first one
    // left.
    const QList<Envio> envios = enviar(2);
    ASSERT_EQ(envios.size(), 2);

    const Envio &primeiro = envios.at(0);
    ASSERT_EQ(primeiro.log.size(), 3);
    EXPECT_EQ(primeiro.log.at(0), QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!"));
    EXPECT_TRUE(primeiro.log.at(1).startsWith(QStringLiteral("FALHA: "))) << primeiro.log.at(1).toStdString();
    EXPECT_TRUE(primeiro.log.at(1).endsWith(QStringLiteral(". Arquivo SIF.GRF"))) << primeiro.log.at(1).toStdString();
    // The failure text must come from the network error, not the "Acesso Negado" that the
    // local-port cases produce.
    EXPECT_FALSE(primeiro.log.at(1).contains(QStringLiteral("Acesso Negado")));
    EXPECT_EQ(primeiro.log.at(2), QStringLiteral("SUCESSO: Arquivo UE.GRF OK!"));
    // Files sent are unticked (0) and the failed file stays ticked (1); this is why the second
    // press sends only SIF.GRF.
    EXPECT_EQ(primeiro.linhas, QStringList({"LOGO.GRF:0:Enviado com sucesso!", "SIF.GRF:1:Falhou",
                                            "UE.GRF:0:Enviado com sucesso!"}));
    EXPECT_EQ(primeiro.caixas,
              QStringList{caixa(TModalShown::Warning,
                                "Procedimento de Envio concluído com falhas, verifique e tente novamente!")});

    // The second press sends what is still ticked: only SIF.GRF.
    const Envio &segundo = envios.at(1);
    EXPECT_EQ(segundo.log, QStringList{QStringLiteral("SUCESSO: Arquivo SIF.GRF OK!")});
    EXPECT_EQ(segundo.linhas, QStringList({"LOGO.GRF:0:Enviado com sucesso!", "SIF.GRF:0:Enviado com sucesso!",
                                           "UE.GRF:0:Enviado com sucesso!"}));
    EXPECT_EQ(segundo.caixas, QStringList{caixa(TModalShown::Information, "Procedimento de Envio concluído!")});

    // Each printed job is the file's data as stored, with nothing added.
    EXPECT_EQ(lerArquivo(pasta() + QStringLiteral("/job-1.bin")), arquivoGrf(1));
    // Jobs are numbered per connection: job 2 was the reset SIF.GRF attempt and stored nothing,
    // job 3 is UE.GRF and job 4 is the SIF.GRF resend; there is no fifth.
    EXPECT_FALSE(QFile::exists(pasta() + QStringLiteral("/job-2.bin")));
    EXPECT_EQ(lerArquivo(pasta() + QStringLiteral("/job-3.bin")), arquivoGrf(3));
    EXPECT_EQ(lerArquivo(pasta() + QStringLiteral("/job-4.bin")), arquivoGrf(2));
    EXPECT_FALSE(QFile::exists(pasta() + QStringLiteral("/job-5.bin")));

    // One log row per file that left, in the order they left.
    EXPECT_EQ(registrosEnviados(), QStringList({registro("LOGO.GRF", "LOGOTIPOS DA EMPRESA", porta),
                                                registro("UE.GRF", "SELOS DE EXPORTACAO", porta),
                                                registro("SIF.GRF", "LOGOTIPOS DA EMPRESA", porta)}));
    // The three logged rows must have ids of 1000 or more and a print date within the last day.
    EXPECT_EQ(hostValue(QStringLiteral("select count(*) from orvex_pcp.arquivos_grf_impressao"
                                       " where id_arquivos_grf_impressao >= 1000"
                                       "   and data_impressao > orvex_compat.sysdate() - 1"))
                  .toInt(),
              3);
}

TEST_F(EnvioGrf, PortasQueNaoRecebemFalhamArquivoPorArquivo)
{
    struct Caso {
        const char *nome;
        QString porta;
        QString falha;          // log line before ". Arquivo X" / whole line pattern
        int caixasDeErro;       // "Porta inválida!" boxes
    };
    // GENERIC is rejected as a port name, with one error box per file. The other two cases reach
    // the open step and fail with "Acesso Negado": a file path in a folder that does not exist,
    // and LPT1 mapped to a device path that is never created.
    const Caso casos[] = {
        {"GENERIC", QStringLiteral("GENERIC"), QStringLiteral("FALHA: Porta inválida! (GENERIC). Arquivo %1"), 3},
        {"file in a missing folder", pasta() + QStringLiteral("/nao/existe/zebra.prn"),
         QStringLiteral("FALHA: Acesso Negado. Arquivo %1"), 0},
        {"line printer not connected", QStringLiteral("LPT1"), QStringLiteral("FALHA: Acesso Negado. Arquivo %1"), 0},
    };
    // LPT1 is mapped to a path in the temporary folder that nothing creates. definirAmbiente saves
    // the earlier value so TearDown restores it.
    definirAmbiente("ORVEX_PORT_LPT1", QByteArray(QString(pasta() + QStringLiteral("/sem-lp0")).toLocal8Bit()));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing the messages keeps each case's boxes apart, even though enviar slices from its
        // own starting index.
        seam->messages.clear();
        gravarPorta(c.porta);
        const QList<Envio> envios = enviar(1);
        ASSERT_EQ(envios.size(), 1);
        QStringList esperado;
        for (const QString &arquivo : kTresArquivos)
            esperado << c.falha.arg(arquivo);
        EXPECT_EQ(envios.first().log, esperado);
        EXPECT_EQ(envios.first().linhas, QStringList({"LOGO.GRF:1:Falhou", "SIF.GRF:1:Falhou", "UE.GRF:1:Falhou"}));
        QStringList caixas;
        // Only the GENERIC case expects error boxes, so their text always names GENERIC.
        for (int i = 0; i < c.caixasDeErro; ++i)
            caixas << caixa(TModalShown::Error, "Porta inválida! (GENERIC)");
        caixas << caixa(TModalShown::Warning,
                        "Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        EXPECT_EQ(envios.first().caixas, caixas);
    }
    // After all three cases there is still no log row: a failed file writes none.
    EXPECT_TRUE(registrosEnviados().isEmpty());
}

TEST_F(EnvioGrf, PortaEscolhidaNoDialogoLevaOsArquivosAoLPT1)
{
    Pty linha;
    ASSERT_FALSE(linha.caminho().isEmpty());
    // LPT1 is mapped to the pseudo-terminal's slave path, which the test reads through the master.
    definirAmbiente("ORVEX_PORT_LPT1", linha.caminho().toLocal8Bit());
    preencherChave(99, {3});   // package 2: UE.GRF

    QByteArray arquivoPorta;
    // The first Mostrar only chooses the port: "&Porta" opens the port dialog, and the lambda
    // types LPT1 into its combo box and presses OK. The check right after shows that the dialog
    // wrote PORTGRF.INI in the form gravarPorta uses.
    seam->script << Seam::click(QStringLiteral("btnPorta"))   // package dialog: "&Porta"
                 << Seam::run([](QDialog *porta) {
                        porta->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("LPT1"));
                        Seam::clickButton(porta, QStringLiteral("b_OK"));
                    });
    TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
    EXPECT_EQ(lerArquivo(caminhoPortaGrf()), QByteArray("[PORTA] LPT1"));

    // enviar refills key 99 with layouts 1 and 3, so all three files go out even though only
    // package 2 was set up above.
    const QList<Envio> envios = enviar(1);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios.first().log, QStringList({"SUCESSO: Arquivo LOGO.GRF OK!", "SUCESSO: Arquivo SIF.GRF OK!",
                                               "SUCESSO: Arquivo UE.GRF OK!"}));
    const QByteArray esperado = arquivoGrf(1) + arquivoGrf(2) + arquivoGrf(3);
    // The line receives the three files back to back, in list order (LOGO, SIF, UE), with nothing
    // between them.
    EXPECT_EQ(linha.ler(esperado.size()), esperado);
    EXPECT_EQ(registrosEnviados(), QStringList({registro("LOGO.GRF", "LOGOTIPOS DA EMPRESA", "LPT1"),
                                                registro("SIF.GRF", "LOGOTIPOS DA EMPRESA", "LPT1"),
                                                registro("UE.GRF", "SELOS DE EXPORTACAO", "LPT1")}));
}

TEST_F(EnvioGrf, NadaMarcadoNaoEnviaNada)
{
    // The port is a file in the temporary folder, so its absence at the end shows that nothing was
    // written.
    gravarPorta(pasta() + QStringLiteral("/zebra.prn"));
    preencherChave(99, {3});
    QStringList log;
    seam->script << Seam::click(QStringLiteral("btnConfirmar")) << Seam::run([&](QDialog *d) {
        auto *envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(d);
        ASSERT_NE(envio, nullptr);
        // Memo1 is filled beforehand, so the empty result shows the press cleared it even though
        // nothing was sent.
        envio->Memo1->setPlainText(QStringLiteral("envio anterior"));
        // The operator unticks the only file in the grid.
        TDBGrid *grade = envio->DBGrid1;
        const int coluna = grade->dataModel()->columnOf(QStringLiteral("SELECIONADO"));
        // A click at the centre of the check-column cell in row 0 toggles the tick. Key 99 holds
        // only layout 3, so the grid's single row is UE.GRF.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualRect(grade->model()->index(0, coluna)).center());
        Seam::clickButton(d, QStringLiteral("btnConfirmar"));
        log << envio->Memo1->toPlainText();
    });
    TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
    // A single entry: the memo's text after the press, which is empty.
    EXPECT_EQ(log, QStringList{QString()});
    EXPECT_EQ(textos(TModalShown::Warning), QStringList{QStringLiteral("É Necessário selecionar ao menos um arquivo!")});
    EXPECT_FALSE(QFile::exists(pasta() + QStringLiteral("/zebra.prn")));
    EXPECT_TRUE(registrosEnviados().isEmpty());
}

// The port is set but never used, because "&Enviar" is not pressed here.
TEST_F(EnvioGrf, TelaDeEnvio)
{
    gravarPorta(QStringLiteral("LPT1"));
    preencherChave(99, {3});
    seam->script << Seam::click(QStringLiteral("btnConfirmar")) << Seam::run([&](QDialog *d) {
        auto *envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(d);
        ASSERT_NE(envio, nullptr);
        EXPECT_EQ(envio->windowTitle(), QStringLiteral("Selecionar Arquivos"));
        EXPECT_EQ(envio->btnConfirmar->text(), QStringLiteral("&Enviar"));
        EXPECT_EQ(envio->btnConfirmar->toolTip(), QStringLiteral("Envia .GRF para a Impressora"));
        TDBGrid *grade = envio->DBGrid1;
        QStringList titulos;
        // Goes through the visual positions and maps each one to its logical column, so the titles
        // come out in on-screen order.
        for (int visual = 0; visual < grade->model()->columnCount(); ++visual) {
            const int coluna = grade->horizontalHeader()->logicalIndex(visual);
            titulos << grade->model()->headerData(coluna, Qt::Horizontal).toString();
        }
        // The untitled first column is the check column, bound to SELECIONADO.
        EXPECT_EQ(titulos, QStringList({"", "Arquivo GRF", "ID", "Pacote", "Status"}));
        EXPECT_EQ(grade->checkField(), QStringLiteral("SELECIONADO"));
    });
    TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
}

TEST_F(EnvioGrf, PrnRecebeOsDadosComoEstaoNaoUmaPagina)
{
    // PRN mapped to a device, as a workstation whose PRN is a label printer
    // line: the files reach it byte for byte.
    Pty linha;
    ASSERT_FALSE(linha.caminho().isEmpty());
    // PRN is mapped to the pseudo-terminal, and PORTGRF.INI names PRN, so the files should arrive
    // on the line.
    definirAmbiente("ORVEX_PORT_PRN", linha.caminho().toLocal8Bit());
    gravarPorta(QStringLiteral("PRN"));
    const QList<Envio> envios = enviar(1);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios.first().caixas, QStringList{caixa(TModalShown::Information, "Procedimento de Envio concluído!")});
    const QByteArray esperado = arquivoGrf(1) + arquivoGrf(2) + arquivoGrf(3);
    // The bytes must match the concatenated files exactly: nothing added around or between them.
    EXPECT_EQ(linha.ler(esperado.size()), esperado);
    // One log row per file, with port PRN.
    EXPECT_EQ(registrosEnviados().size(), 3);
}
