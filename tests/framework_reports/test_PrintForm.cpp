/*
 * Exercises a report form built on TF_Print_Form5 through a small subclass whose preview and print
 * buttons both drive one TReport. The subclass counts every report run in the report's BeforePrint
 * hook, and a test can run its own code or raise an exception there. This lets the tests click
 * again while a run is in progress and check that BotaoClicado drops those clicks and is cleared
 * afterwards, even after a throw. Other cases check button captions, hints and visibility, Enter
 * moving focus, and the overwrite question asked by ExportarPDF, with dialogs, answers and
 * messages going through the fixture's seam.
 */
#include "ReportsFixture.h"

#include "framework/report/TF_Preview.h"
#include "framework/report/TF_Print_Form5.h"
#include "framework/report/TReport.h"

#include <QApplication>
#include <QFile>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

namespace {

// A report form as the plant's report screens make them: "&Visualiza"
// previews, "&Imprime" writes the report.
class FormRelatorio : public TF_Print_Form5
{
public:
    explicit FormRelatorio(const QString &pdf) : m_pdf(pdf)
    {
        relatorio.PageHeader.Height = 10;
        relatorio.PageHeader.addLabel(QStringLiteral("lblTitulo"), QStringLiteral("Relatório de Teste"),
                                      QRectF(0, 0, 100, 8));
        // BeforePrint fires once per report run, so execucoes counts runs whichever button started
        // them, and duranteRelatorio lets a test act while the report is still being built.
        relatorio.BeforePrint = [this] {
            ++execucoes;
            if (duranteRelatorio)
                duranteRelatorio();
        };
    }

    void B_VisualizaClick(QObject *Sender) override
    {
        // The base handler runs first; the guard test expects BotaoClicado to be true by the time
        // BeforePrint fires.
        TF_Print_Form5::B_VisualizaClick(Sender);
        Preview(Sender, &relatorio);
    }
    void B_ImprimeClick(QObject *Sender) override
    {
        TF_Print_Form5::B_ImprimeClick(Sender);
        // Only clicks that get past the base handler reach this line, so a dropped click leaves no
        // entry here.
        remetentes << Sender;
        // The throw comes before PrintToPdf, so a failing click writes no file, which the error
        // test checks.
        if (falhar)
            throw std::runtime_error("Impressora sem papel");
        relatorio.PrintToPdf(m_pdf);
    }

    TReport relatorio;
    int execucoes = 0;
    bool falhar = false;
    std::function<void()> duranteRelatorio;
    QList<QObject *> remetentes;

private:
    QString m_pdf;
};

class PrintFormTest : public ReportsFixture {};

TEST_F(PrintFormTest, ButtonsCaptionsAndHints)
{
    FormRelatorio f(filePath(QStringLiteral("x.pdf")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Relatorio"));
    struct Case {
        QPushButton *button;
        const char *caption;
        const char *hint;
        bool hidden;
    };
    const Case cases[] = {{f.B_Visualiza, "&Visualiza", "Exibir o relatório em vídeo", false},
                          {f.B_Imprime, "&Imprime", "Imprimir o relatório", false},
                          {f.B_Exportar, "E&xportar", "Exportar", true},
                          {f.B_Envia, "&Envia", "Enviar E-mail", true},
                          {f.B_Sair, "&Sair", "Fechar a janela", false}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
        // The caption is streamed so that a failing row names its button.
        EXPECT_EQ(c.button->isHidden(), c.hidden) << c.caption;
    }
}

TEST_F(PrintFormTest, ASecondClickWhileTheReportRunsIsIgnored)
{
    const QString pdf = filePath(QStringLiteral("uma.pdf"));
    FormRelatorio f(pdf);
    f.show();
    // The operator clicks again (both buttons) while the report is being built.
    f.duranteRelatorio = [&] {
        EXPECT_TRUE(f.BotaoClicado);
        QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
    };
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    EXPECT_EQ(f.execucoes, 1);
    EXPECT_EQ(f.remetentes, QList<QObject *>({f.B_Imprime}));
    // No dialog was opened, so the nested Visualiza click did not start a preview either.
    EXPECT_TRUE(seam.dialogs.isEmpty());
    EXPECT_FALSE(f.BotaoClicado);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Relatório de Teste")));

    // Once it finished, the next click runs again.
    f.duranteRelatorio = nullptr;
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    EXPECT_EQ(f.execucoes, 2);
}

TEST_F(PrintFormTest, ClicksWhileThePreviewIsOpenAreIgnored)
{
    FormRelatorio f(filePath(QStringLiteral("v.pdf")));
    f.show();
    // The scripted action runs while the preview is shown modally, so these clicks happen with the
    // preview still open.
    seam.script << TRecordingModalSeam::run([&](QDialog *d) {
        EXPECT_TRUE(qobject_cast<TF_Preview *>(d)->Executed);
        f.B_Imprime->click();
        f.B_Visualiza->click();
        d->close();
    });
    f.B_Visualiza->click();
    EXPECT_EQ(f.execucoes, 1);
    // The nested print click never reached the subclass body, so no sender was recorded; the one
    // run counted came from the preview.
    EXPECT_TRUE(f.remetentes.isEmpty());
    EXPECT_EQ(seam.dialogs.size(), 1);
    EXPECT_FALSE(f.BotaoClicado);
}

TEST_F(PrintFormTest, AnErrorReachesTheErrorDialogAndReleasesTheGuard)
{
    const QString pdf = filePath(QStringLiteral("erro.pdf"));
    FormRelatorio f(pdf);
    f.falhar = true;
    f.B_Imprime->click();
    // The fixture collects the exception's message as the text the error dialog would show.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Impressora sem papel")});
    EXPECT_FALSE(f.BotaoClicado);
    EXPECT_FALSE(QFile::exists(pdf));
    f.falhar = false;
    // The guard was released by the failed run, so this click prints and creates the file.
    f.B_Imprime->click();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintFormTest, EnterMovesToTheNextControl)
{
    FormRelatorio f(filePath(QStringLiteral("e.pdf")));
    auto *a = new QLineEdit(&f);
    auto *b = new QLineEdit(&f);
    a->setObjectName(QStringLiteral("edtA"));
    b->setObjectName(QStringLiteral("edtB"));
    f.findChild<QWidget *>(QStringLiteral("pnlCliente"))->setLayout(new QVBoxLayout);
    f.findChild<QWidget *>(QStringLiteral("pnlCliente"))->layout()->addWidget(a);
    f.findChild<QWidget *>(QStringLiteral("pnlCliente"))->layout()->addWidget(b);
    QWidget::setTabOrder(a, b);
    f.show();
    // The form must be the active window for QApplication::focusWidget to report the line edit.
    QApplication::setActiveWindow(&f);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    // Return must only move focus; the form staying visible shows it did not trigger a button that
    // closes it.
    EXPECT_TRUE(f.isVisible());
}

TEST_F(PrintFormTest, PdfExportAsksBeforeOverwriting)
{
    const QString pdf = filePath(QStringLiteral("exportado.pdf"));
    FormRelatorio f(pdf);

    // The file does not exist yet, so no overwrite question is asked and only the success message
    // appears.
    ASSERT_TRUE(f.ExportarPDF(&f.relatorio, pdf));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Relatório exportado com sucesso"));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Relatório de Teste")));

    // An existing file: "No" keeps it as it is.
    QFile::remove(pdf);
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("antigo");
    }
    seam.messages.clear();
    // The queued answer is consumed by the overwrite question; No makes ExportarPDF return false
    // and leave the file untouched.
    seam.answers << QMessageBox::No;
    EXPECT_FALSE(f.ExportarPDF(&f.relatorio, pdf));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("O Arquivo informado já existe. \rDeseja sobrescrever o arquivo existente?"));
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("antigo"));
    kept.close();

    seam.messages.clear();
    seam.answers << QMessageBox::Yes;
    EXPECT_TRUE(f.ExportarPDF(&f.relatorio, pdf));
    // Two messages: the overwrite question, then the success notice.
    EXPECT_EQ(seam.messages.size(), 2);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Relatório de Teste")));
}

} // namespace
