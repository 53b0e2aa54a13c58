// What the operator sees: the error window and the message window rendered
// as images. With ORVEX_SCREENSHOT_DIR set (for instance under xvfb-run) the
// images are also written there as erro.png and mensagem.png.
#include "DialogsFixture.h"

#include "dialogs/U_Erro.h"
#include "dialogs/U_Mensagem.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

// Share of the pixels that are clearly red.
double parteVermelha(const QImage &image)
{
    // Counts the pixels with red above 150 and green and blue below 80, divided by the total
    // number of pixels.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    return double(red) / (image.width() * image.height());
}

void guardar(const QImage &image, const QString &name)
{
    // The image is written only when the variable is set, and a failed save fails the test.
    const QString dir = qEnvironmentVariable("ORVEX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(dir).filePath(name)));
    }
}

} // namespace

// Each dialog is grabbed while open, then its button is clicked so the modal run ends. The error
// window must be exactly 479x208 with more than 2% red pixels, and the message window 760x222 with
// more than 1%.
TEST(Telas, ErrorAndMessageWindowsAsTheOperatorSeesThem)
{
    DialogsFixture f;
    TRecordingModalSeam seam;
    InstalaF_Erro();

    QImage erro;
    seam.script << TRecordingModalSeam::run([&](QDialog *d) {
        erro = d->grab().toImage();
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    // The error is caught here and passed to handleApplicationException. The step queued above
    // then runs on F_Erro.
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral("select pkg_erro.raise_application_error(-20010, "
                                 "'A ordem de produção 4711 já está encerrada. Escolha outra ordem para esta pesagem.') "
                                 "from dual"));
        q.Open();
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
    ASSERT_EQ(erro.size(), QSize(479, 208));
    EXPECT_GT(parteVermelha(erro), 0.02) << "the red band";
    guardar(erro, QStringLiteral("erro.png"));

    QImage mensagem;
    seam.script << TRecordingModalSeam::run([&](QDialog *d) {
        mensagem = d->grab().toImage();
        TRecordingModalSeam::clickButton(d, QStringLiteral("btnOkMsg"));
    });
    // "\r" splits the text into two lines.
    MostraMensagem(QStringLiteral("Peso acima do limite da caixa!\rRetire o excesso e pese novamente."), 20);
    ASSERT_EQ(mensagem.size(), QSize(760, 222));
    EXPECT_GT(parteVermelha(mensagem), 0.01) << "large red text";
    guardar(mensagem, QStringLiteral("mensagem.png"));
}
