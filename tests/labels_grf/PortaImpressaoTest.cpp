// The graphic upload's port dialog: the one line it keeps in PORTGRF.INI,
// what it shows again, and what it refuses.

#include "GrfFixture.h"

#include "labels/TF_PortaImpressao.h"
#include "session/ModuleExceptionHandler.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QScopeGuard>
#include <QToolButton>

#include <memory>

namespace {

using Seam = TRecordingModalSeam;

// Shows the dialog through the seam, types the port and presses "&OK".
int confirmar(TF_PortaImpressao &dialogo, const QString &porta, bool &aberto)
{
    // The lambda acts on the dialog the seam shows. `aberto` records whether the dialog is still
    // visible after "&OK": an accepted port leaves it false and a refused one leaves it true.
    Seam::Step passo = Seam::run([&](QDialog *d) {
        auto *caixa = d->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        caixa->setEditText(porta);
        Seam::clickButton(d, QStringLiteral("b_OK"));
        aberto = d->isVisible();
    });
    return passo(&dialogo);
}

} // namespace

class PortaImpressao : public GrfFixture
{
};

TEST_F(PortaImpressao, TelaComAsOnzePortas)
{
    TF_PortaImpressao dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Porta Impressão"));
    EXPECT_EQ(dialogo.b_OK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialogo.b_OK->toolTip(), QStringLiteral("Confirma a Porta de Impressão"));
    EXPECT_EQ(dialogo.GroupBox1->title(), QStringLiteral("Porta"));
    EXPECT_EQ(dialogo.ComboBox1->parentWidget(), dialogo.GroupBox1);
    EXPECT_TRUE(dialogo.ComboBox1->isEditable());
    QStringList itens;
    for (int i = 0; i < dialogo.ComboBox1->count(); ++i)
        itens << dialogo.ComboBox1->itemText(i);
    // The whole list is compared, so both the order and the count of eleven items are checked.
    EXPECT_EQ(itens, QStringList({"PRN", "TSPRN", "GENERIC", "LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2",
                                  "COM3", "COM4"}));
}

TEST_F(PortaImpressao, OkGravaUmaLinhaSemFimDeLinha)
{
    struct Caso {
        const char *nome;
        const char *antes;      // PORTGRF.INI before (null: none)
        const char *porta;
        const char *depois;
    };
    // Each case gives the file before (null means no file), the typed port, and the exact bytes
    // expected after. In the second case a longer two-line file with CR LF shrinks to the single
    // new line, with nothing of the old text left.
    const Caso casos[] = {
        {"no file", nullptr, "LPT1", "[PORTA] LPT1"},
        {"longer line replaced whole", "[PORTA] \\\\SERVIDOR\\ZEBRA-EXPEDICAO\r\nlixo", "COM2", "[PORTA] COM2"},
        {"typed text kept as it is", nullptr, "127.0.0.1:9100", "[PORTA] 127.0.0.1:9100"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The file is removed first so that a case with no file does not start from the previous
        // case's output.
        QFile::remove(caminhoPortaGrf());
        if (c.antes) {
            QFile f(caminhoPortaGrf());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.antes);
        }
        TF_PortaImpressao dialogo;
        bool aberto = true;
        confirmar(dialogo, QString::fromUtf8(c.porta), aberto);
        EXPECT_FALSE(aberto);
        EXPECT_EQ(lerArquivo(caminhoPortaGrf()), QByteArray(c.depois));
        // Reading back through `portaGravada` returns the port exactly as typed, without the
        // "[PORTA] " prefix.
        EXPECT_EQ(TF_PortaImpressao::portaGravada(), QString::fromUtf8(c.porta));
    }
    // No message is shown in any of the three cases.
    EXPECT_TRUE(seam->messages.isEmpty());
    // Beside the configuration file, not in the process's folder.
    EXPECT_EQ(QFileInfo(caminhoPortaGrf()).absolutePath(), QDir(pasta()).absolutePath());
}

TEST_F(PortaImpressao, MostraAPortaGravada)
{
    struct Caso {
        const char *arquivo;
        const char *mostrada;
    };
    // The expected text is the first line's value after "[PORTA]" with its spaces trimmed. A file
    // whose line lacks that prefix shows an empty text.
    const Caso casos[] = {
        {"[PORTA] LPT2", "LPT2"},
        {"[PORTA]    COM3   \r\n[PORTA] LPT1", "COM3"},
        {"PORTA=X", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        QFile f(caminhoPortaGrf());
        // Truncate keeps a shorter case from leaving bytes of the longer one before it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.arquivo);
        f.close();
        TF_PortaImpressao dialogo;
        Seam::run([](QDialog *) {})(&dialogo);
        EXPECT_EQ(dialogo.ComboBox1->currentText(), QString::fromUtf8(c.mostrada));
    }
    // The last check has no file at all, and it expects an empty text.
    QFile::remove(caminhoPortaGrf());
    TF_PortaImpressao semArquivo;
    Seam::run([](QDialog *) {})(&semArquivo);
    EXPECT_EQ(semArquivo.ComboBox1->currentText(), QString());
}

TEST_F(PortaImpressao, PortaVaziaNaoGravaNada)
{
    // A port of only spaces is refused like an empty one, so the typed text is trimmed before it
    // is checked.
    for (const char *porta : {"", "   "}) {
        SCOPED_TRACE(porta);
        // Messages are cleared on each pass so the count of one covers only this pass.
        seam->messages.clear();
        TF_PortaImpressao dialogo;
        // `aberto` starts false so that the later check proves the dialog stayed open.
        bool aberto = false;
        confirmar(dialogo, QString::fromUtf8(porta), aberto);
        EXPECT_TRUE(aberto);
        ASSERT_EQ(seam->messages.size(), 1);
        EXPECT_EQ(seam->messages.first().kind, TModalShown::Error);
        EXPECT_EQ(seam->messages.first().text, QStringLiteral("A porta de impressão não foi selecionada!"));
        // The refusal writes nothing, not even an empty file.
        EXPECT_FALSE(QFile::exists(caminhoPortaGrf()));
    }
}

TEST_F(PortaImpressao, ErroDoArquivoChegaAoTratadorDoModulo)
{
    // A folder where the file should be: it can be neither removed nor written.
    ASSERT_TRUE(QDir().mkpath(caminhoPortaGrf() + QStringLiteral("/dentro")));
    QStringList erros;
    // The handler collects each exception's text. The scope guard resets it to null on any exit,
    // including a failed ASSERT.
    setApplicationExceptionHandler(
        [&](std::exception_ptr e) { erros << exceptionText(e); });
    const auto restaurar = qScopeGuard([] { setApplicationExceptionHandler(nullptr); });

    TF_PortaImpressao dialogo;
    bool aberto = false;
    confirmar(dialogo, QStringLiteral("LPT1"), aberto);
    EXPECT_TRUE(aberto);
    // Exactly one error reaches the module's handler, and its text names the file's path.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(caminhoPortaGrf())) << erros.first().toStdString();
    // The directory standing in the file's place is left as it was.
    EXPECT_TRUE(QFileInfo(caminhoPortaGrf()).isDir());
}
