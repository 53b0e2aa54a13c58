/*
 * Tests the message dialogs MostraMensagem, TF_Mensagem, MensagemPadrao,
 * TF_MensagensPesagemDesossa and TF_ImpressaoEtiquetasMensagem. Each test opens a seam before
 * showing anything. The seam records what each dialog shows (kind, caption, text, font size,
 * visible buttons) and runs a queued step on the open dialog to press a button or a key. The
 * assertions then read both that record and the state of the form after it closes.
 */
#include "DialogsFixture.h"

#include "dialogs/U_ImpressaoEtiquetasMensagem.h"
#include "dialogs/U_Mensagem.h"
#include "dialogs/U_MensagemPadrao.h"
#include "dialogs/U_MensagensPesagemDesossa.h"
#include "session/ModalSeam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <atomic>

using Seam = TRecordingModalSeam;

TEST(MostraMensagem, ShowsTheLinesFaceAndWaitsForOkEvenWithoutText)
{
    struct Caso {
        QString texto;
        int tamanho;
    };
    // The empty text must still show the lines panel and wait for OK. In the second case "\r" is
    // recorded as a line break, giving "Peso fora da faixa\nda caixa".
    for (const Caso &c : {Caso{QString(), 18}, Caso{QStringLiteral("Peso fora da faixa\rda caixa"), 24}}) {
        Seam seam;
        bool okPorF5 = false;
        seam.script << Seam::run([&](QDialog *d) {
            EXPECT_TRUE(d->isVisible()) << "the dialog waits on screen";
            EXPECT_TRUE(d->findChild<QWidget *>(QStringLiteral("pnlMsgLinhas"))->isVisible());
            EXPECT_FALSE(d->findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible());
            // F5 goes to the focus widget when there is one, otherwise to the dialog itself, so
            // the shortcut works wherever focus lies.
            QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(d->focusWidget() ? d->focusWidget() : d, &f5);
            // sendEvent is synchronous, so right after it the dialog must already be closed and
            // Accepted.
            okPorF5 = !d->isVisible() && d->result() == QDialog::Accepted;
        });
        MostraMensagem(c.texto, c.tamanho);

        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].kind, TModalShown::MessageDialog);
        EXPECT_EQ(seam.messages[0].text, QString(c.texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        EXPECT_EQ(seam.messages[0].fontSize, c.tamanho);
        EXPECT_EQ(seam.messages[0].visibleButtons, QStringList{QStringLiteral("btnOkMsg")});
        EXPECT_EQ(seam.messages[0].buttonTexts, QStringList{QStringLiteral("&Ok <F5>")});
        EXPECT_TRUE(okPorF5) << "F5 is OK";
    }
}

// Setting a Panel1 caption switches the form to its single-text face. Once the other two buttons
// are hidden, only SpeedButton1 is recorded.
TEST(TF_Mensagem, ACaptionOnPanel1ShowsOnlyTheTextFace)
{
    Seam seam;
    TF_Mensagem form;
    form.setPanel1Caption(QStringLiteral("Etiqueta já lida"));
    form.setPanel1FontSize(24);
    form.SpeedButton2->hide();
    form.SpeedButton3->hide();
    form.ShowModal();

    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Etiqueta já lida"));
    EXPECT_EQ(seam.messages[0].fontSize, 24);
    EXPECT_EQ(seam.messages[0].visibleButtons, QStringList{QStringLiteral("SpeedButton1")});
    // isVisibleTo(&form) keeps the check meaningful after the modal run has hidden the whole form.
    EXPECT_FALSE(form.pnlMsgLinhas->isVisibleTo(&form));
}

// MensagemPadrao called from a worker thread must open its dialog on the GUI thread and block the
// worker until btnOk is clicked. The recorded text has its surrounding spaces trimmed.
TEST(MensagemPadrao, FromAnotherThreadOpensOnTheGuiThreadAndWaits)
{
    Seam seam;
    // The flag is atomic because it is written on the worker thread and read by the GUI loop.
    std::atomic<bool> terminou = false;
    QThread *gui = QThread::currentThread();
    QThread *visto = nullptr;
    seam.script << Seam::run([&](QDialog *d) {
        visto = QThread::currentThread();
        // While the dialog is open the worker must still be blocked.
        EXPECT_FALSE(terminou.load()) << "the job waits for the operator";
        TRecordingModalSeam::clickButton(d, QStringLiteral("btnOk"));
    });
    // The third argument is false, as in the silent call in SomTest.
    std::unique_ptr<QThread> job(QThread::create([] {
        MensagemPadrao(QStringLiteral("  Impressora da linha 2 sem papel  "), 16, false);
    }));
    // With no context object the lambda runs on the worker thread as it finishes.
    QObject::connect(job.get(), &QThread::finished, [&] { terminou = true; });
    job->start();
    // The GUI thread keeps processing events so the worker's request to open the dialog can be
    // delivered. job->wait() comes only after the flag is set, because the worker stays blocked
    // until this dialog is answered.
    while (!terminou)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    job->wait();

    EXPECT_EQ(visto, gui);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Mensagem"));
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Impressora da linha 2 sem papel"));
    EXPECT_EQ(seam.messages[0].fontSize, 16);
    EXPECT_EQ(seam.messages[0].visibleButtons, QStringList{QStringLiteral("btnOk")});
}

// Every way of closing sets Cancelou and returns Rejected. Only the Cancelar button calls the log
// callback, and only once.
TEST(TF_MensagensPesagemDesossa, AnyCloseCancelsButOnlyCancelarWritesTheLog)
{
    struct Caso {
        const char *como;
        std::function<void(QDialog *)> acao;
        int logs;
    };
    const QList<Caso> casos{
        {"Cancela&r", [](QDialog *d) { Seam::clickButton(d, QStringLiteral("B_Cancelar")); }, 1},
        {"window close button", [](QDialog *d) { d->close(); }, 0},
        {"Esc",
         [](QDialog *d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(d->focusWidget() ? d->focusWidget() : d, &esc);
         },
         0},
    };
    for (const Caso &c : casos) {
        Seam seam;
        bool Cancelou = false;
        int logs = 0;
        // Cancelou is passed by reference, and the callback counts the log writes.
        TF_MensagensPesagemDesossa form(Cancelou, [&] { ++logs; });
        form.Label1->setText(QStringLiteral("Peso acima do limite"));
        form.B_Continuar->hide();
        bool fechou = false;
        seam.script << Seam::run([&](QDialog *d) {
            c.acao(d);
            // Lets any queued close finish before visibility is read.
            QCoreApplication::processEvents();
            fechou = !d->isVisible();
        });
        EXPECT_EQ(form.ShowModal(), int(QDialog::Rejected)) << c.como;

        EXPECT_TRUE(fechou) << c.como << ": the dialog closes itself";
        EXPECT_TRUE(Cancelou) << c.como;
        EXPECT_EQ(logs, c.logs) << c.como;
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].visibleButtons, QStringList{QStringLiteral("B_Cancelar")});
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Mensagem"));
    }
}

// form.resultado must be 6 for Sim, 7 for Não and for Esc, and 1 for OK, and the form must be
// hidden after each.
TEST(TF_ImpressaoEtiquetasMensagem, ResultadoFollowsTheButtonOrKey)
{
    struct Caso {
        const char *como;
        Seam::Step passo;
        int resultado;
    };
    const QList<Caso> casos{
        {"&Sim", Seam::click(QStringLiteral("SpeedButton2")), 6},
        {"&Não", Seam::click(QStringLiteral("SpeedButton3")), 7},
        {"Esc", Seam::key(Qt::Key_Escape), 7},
        {"&OK", Seam::click(QStringLiteral("SpeedButton1")), 1},
    };
    for (const Caso &c : casos) {
        Seam seam;
        TF_ImpressaoEtiquetasMensagem form;
        form.setPanel1Caption(QStringLiteral("Reimprimir a etiqueta?"));
        seam.script << c.passo;
        form.ShowModal();
        EXPECT_EQ(form.resultado, c.resultado) << c.como;
        EXPECT_FALSE(form.isVisible()) << c.como;
    }
}
