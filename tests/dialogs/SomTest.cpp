/*
 * Tests TSoundPlayer: how sound paths are taken from settings and environment, and that dialogs
 * shown with sound play the file or beep when it is missing. The singleton's beeped and played
 * signals are counted with QSignalSpy while a recording seam answers the dialogs. Environment
 * variables are changed around each check and restored afterwards.
 */
#include "dialogs/TSoundPlayer.h"
#include "dialogs/U_Mensagem.h"
#include "dialogs/U_MensagemPadrao.h"
#include "session/ModalSeam.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A short real PCM sound (8 kHz, 8 bits, mono).
void escreverWav(const QString &path)
{
    // 800 samples at 8000 Hz last 0.1 s; 0x80 is the midpoint of unsigned 8-bit PCM, so the sound
    // is silent.
    const QByteArray amostras(800, char(0x80));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts the 36 header bytes after it plus the data: 36 + 800 = 836.
    out << quint32(36 + amostras.size());
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk holds size 16, PCM format 1, one channel, 8000 Hz, 8000 bytes per second,
    // block align 1 and 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(amostras.size());
    out.writeRawData(amostras.constData(), amostras.size());
}

// Sets the error-sound variable for one scope and puts back the previous value on exit; an empty
// previous value is treated as unset.
struct AmbienteSom {
    explicit AmbienteSom(const QString &erro) : anterior(qgetenv("ORVEX_SOM_ERRO"))
    {
        qputenv("ORVEX_SOM_ERRO", erro.toLocal8Bit());
    }
    ~AmbienteSom()
    {
        if (anterior.isEmpty())
            qunsetenv("ORVEX_SOM_ERRO");
        else
            qputenv("ORVEX_SOM_ERRO", anterior);
    }
    QByteArray anterior;
};

} // namespace

TEST(TSoundPlayer, PathsComeFromTheSettingsWithThePlantsDefaults)
{
    const QByteArray anterior = qgetenv("ORVEX_SOM_OK");
    qunsetenv("ORVEX_SOM_OK");
    QTemporaryDir dir;
    // The config points to a file that does not exist in an empty directory, so the built-in
    // default applies until the variable overrides it.
    qputenv("ORVEX_CONFIG", dir.filePath(QStringLiteral("nenhum.ini")).toLocal8Bit());
    EXPECT_EQ(TSoundPlayer::arquivoSomOk(), QStringLiteral("c:\\work\\ok.wav"));
    qputenv("ORVEX_SOM_OK", "/sons/ok.wav");
    EXPECT_EQ(TSoundPlayer::arquivoSomOk(), QStringLiteral("/sons/ok.wav"));
    qunsetenv("ORVEX_CONFIG");
    if (anterior.isEmpty())
        qunsetenv("ORVEX_SOM_OK");
    else
        qputenv("ORVEX_SOM_OK", anterior);
}

TEST(TSoundPlayer, EachDialogBeepsWhenTheSoundFileIsMissingAndPlaysItWhenThere)
{
    QTemporaryDir dir;
    const QString existente = dir.filePath(QStringLiteral("Erro.wav"));
    escreverWav(existente);
    struct Caso {
        QString arquivo;
        bool toca;
    };
    // A missing file must give two beeps and no plays, and an existing file two plays. Of the
    // three dialogs, only MostraMensagem and MensagemPadrao with true make a sound.
    for (const Caso &c : {Caso{dir.filePath(QStringLiteral("nao-existe.wav")), false}, Caso{existente, true}}) {
        AmbienteSom som(c.arquivo);
        TRecordingModalSeam seam;
        QSignalSpy beeps(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
        QSignalSpy tocados(&TSoundPlayer::instance(), &TSoundPlayer::played);

        MostraMensagem(QStringLiteral("Leitor desconectado"), 18);
        MensagemPadrao(QStringLiteral("Etiqueta não impressa"), 16, true);
        MensagemPadrao(QStringLiteral("Sem som"), 16, false);

        EXPECT_EQ(seam.messages.size(), 3) << "every dialog still shows";
        EXPECT_EQ(beeps.count(), c.toca ? 0 : 2) << c.arquivo.toStdString();
        EXPECT_EQ(tocados.count(), c.toca ? 2 : 0) << c.arquivo.toStdString();
    }
}
