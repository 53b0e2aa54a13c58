/*
 * Prints order 1004 of company 1 through TF_PesagemDesossaImpressao and checks what lands in the
 * PDF. Each test sets the order and date with setOrdemProducao, the report type with setItemIndex
 * (0 gives the analytic title, 1 the synthetic one) and the break by quality with ckBoxQuebra. It
 * then prints either through B_Imprime, with the print dialog answered by the TRecordingModalSeam
 * callback, or straight to a file with GerarPDF. The file is read back with the pdftotext and
 * pdfimages command-line tools, and lines are compared after whitespace is collapsed.
 * RelatorioFixture gives each test its own database and host session.
 */
#include "RelatorioFixture.h"

#include "browser/U_PesagemDesossaImpressao.h"
#include "framework/report/TReportElement.h"
#include "session/ModalSeam.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The message the form shows when the order has no weighings to report; with it, no dialog is
// opened and no file is written.
const QString kNadaImprimir = QStringLiteral("Não há nada a ser impresso!!!");

// The -layout option keeps each report row on one text line, and "-" sends the text to standard
// output. On a timeout after 60 s or a non-zero exit, the helper records a non-fatal failure and
// returns an empty string, so every later text check fails as well.
QString pdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// On failure it returns -1, which no expected count matches. The listing has two header lines and
// then one line per image; empty lines are skipped so a trailing newline is not counted. For
// example, four non-empty lines give 2 images.
int pdfImages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    // Two header lines, then one line per image.
    return int(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

// Matching is done on the simplified line, so the column padding added by -layout collapses to
// single spaces; this is why the expected strings have one space between fields.
QStringList linesWith(const QString &text, const QString &part)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.simplified().contains(part))
            out << line.simplified();
    return out;
}

class Relatorio : public RelatorioFixture
{
protected:
    // The temporary directory holds the PDFs of one test and is removed with the fixture. The
    // order's date is read from the database, so no test depends on the day it runs.
    void SetUp() override
    {
        RelatorioFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        dataOrdem = hostValue(QStringLiteral("select data from orvex_pcp.ordem_producao where id_ordem_producao = 1004"))
                        .toDate();
        ASSERT_TRUE(dataOrdem.isValid());
    }
    QString pdf(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QDate dataOrdem;
};

// "&Imprime" with the printer dialog answered by a PDF file: the analytic
// report of the demo's closed order, by species, product and quality.
TEST_F(Relatorio, AnalyticReportOfADemoOrderPrintedToPdf)
{
    TRecordingModalSeam seam;
    const QString file = pdf(QStringLiteral("analitico.pdf"));
    // The callback stands in for the modal run of the print dialog: it sends the printer's output
    // to the PDF file and returns Accepted, as if the operator had confirmed. Any other dialog
    // records a failure and is rejected.
    seam.onDialog = [&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    };
    TF_PesagemDesossaImpressao f;
    f.setOrdemProducao(1, 1004, dataOrdem);
    // A new form starts on the analytic report (index 0) with the break by quality on.
    EXPECT_EQ(f.ItemIndex(), 0);
    EXPECT_TRUE(f.ckBoxQuebra->isChecked());
    f.B_Imprime->click();
    // The streamed text is built only when the assertion fails, that is, when a first message
    // exists to be shown.
    ASSERT_TRUE(seam.messages.isEmpty()) << seam.messages.first().text.toStdString();
    ASSERT_TRUE(QFile::exists(file));
    // The report query is closed again once printing ends.
    EXPECT_FALSE(f.Q_Relatorio.Active());

    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Resumo de Pesagem para Desossa - Analítico")));
    // value(0) yields an empty string when no such line exists, so the check fails instead of
    // reading past the list.
    EXPECT_EQ(linesWith(text, QStringLiteral("Ordem de Produção:")).value(0).contains(QStringLiteral("1004")), true);
    EXPECT_TRUE(text.contains(dataOrdem.toString(QStringLiteral("dd/MM/yyyy"))));

    // Groups in order: bovine, buffalo, then the weighing without species.
    QStringList especies;
    // Only lines that start with the label are kept; this leaves out total lines such as "Total da
    // Espécie:" that contain it further along.
    for (const QString &line : linesWith(text, QStringLiteral("Espécie:")))
        if (line.startsWith(QStringLiteral("Espécie:")))
            especies << line;
    ASSERT_EQ(especies.size(), 3) << text.toStdString();
    EXPECT_EQ(especies[0], QStringLiteral("Espécie: BOVINO"));
    EXPECT_EQ(especies[1], QStringLiteral("Espécie: BUBALINO"));
    EXPECT_EQ(especies[2], QStringLiteral("Espécie:"));
    // The same product heads a group under each of the three species.
    EXPECT_EQ(linesWith(text, QStringLiteral("Produto: 5002 TRASEIRO COM PONTA DE AGULHA")).size(), 3);

    // Every weight with three decimals; the two bovine PADRAO weighings
    // differ in their hook tare, so their weights are listed twice.
    EXPECT_EQ(linesWith(text, QStringLiteral("78.400 - 81.150 -")).size(), 2);
    EXPECT_EQ(linesWith(text, QStringLiteral("79.999 -")).size(), 1);
    EXPECT_EQ(linesWith(text, QStringLiteral("75.300 -")).size(), 1);
    EXPECT_EQ(linesWith(text, QStringLiteral("80.000 -")).size(), 1);

    const QStringList subtotais = linesWith(text, QStringLiteral("Subtotal"));
    ASSERT_EQ(subtotais.size(), 4);
    // The two PADRAO weights add up to the subtotal: 78.400 + 81.150 = 159.550 kg.
    EXPECT_EQ(subtotais[0], QStringLiteral("Qualidade: PADRAO Subtotal 2.00 Peças 159.550 kg"));
    EXPECT_EQ(subtotais[1], QStringLiteral("Qualidade: Subtotal 1.00 Peças 79.999 kg"));
    EXPECT_EQ(subtotais[2], QStringLiteral("Qualidade: PREMIUM Subtotal 1.00 Peças 75.300 kg"));

    // Product and species totals with two decimals, the general total with three.
    const QStringList produtos = linesWith(text, QStringLiteral("Total do Produto:"));
    ASSERT_EQ(produtos.size(), 3);
    // The product total is 159.550 + 79.999 = 239.549 kg, printed with two decimals as 239.55.
    EXPECT_EQ(produtos[0], QStringLiteral("Total do Produto: Tara Média 4.300 kg 3.00 Peças 239.55 kg"));
    EXPECT_EQ(produtos[1], QStringLiteral("Total do Produto: Tara Média 4.800 kg 1.00 Peças 75.30 kg"));
    const QStringList especiesTotal = linesWith(text, QStringLiteral("Total da Espécie:"));
    ASSERT_EQ(especiesTotal.size(), 3);
    EXPECT_EQ(especiesTotal[0], QStringLiteral("Total da Espécie: 3.00 Peças 239.55 kg"));
    EXPECT_EQ(especiesTotal[1], QStringLiteral("Total da Espécie: 1.00 Peças 75.30 kg"));
    EXPECT_EQ(especiesTotal[2], QStringLiteral("Total da Espécie: 1.00 Peças 80.00 kg"));
    // 239.549 + 75.300 + 80.000 = 394.849 kg; the general total keeps all three decimals.
    EXPECT_EQ(linesWith(text, QStringLiteral("Total Geral")).value(0),
              QStringLiteral("Total Geral 5.00 Peças 394.849 kg"));

    EXPECT_TRUE(text.contains(QStringLiteral("Orvex - Sistemas Corporativos")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 de 1")));
    // The only image in the file is the logo.
    EXPECT_EQ(pdfImages(file), 1);   // the company's logo
}

// Both reports with and without the break by quality.
TEST_F(Relatorio, BreakingByQualityOffMergesQualities)
{
    // Each case gives the report type, the break by quality, text that must appear in the PDF and
    // text that must not. With the break off, the weights of different qualities run on one line,
    // and no quality label or subtotal is printed.
    struct Case {
        int tipo;
        bool quebra;
        QStringList presentes;
        QStringList ausentes;
    } cases[] = {
        {0, false,
         {QStringLiteral("78.400 - 81.150 - 79.999 -"), QStringLiteral("Total Geral 5.00 Peças 394.849 kg")},
         {QStringLiteral("Qualidade:"), QStringLiteral("PADRAO"), QStringLiteral("Subtotal")}},
        {0, true, {QStringLiteral("Qualidade: PADRAO"), QStringLiteral("Qualidade: PREMIUM")},
         {QStringLiteral("78.400 - 81.150 - 79.999 -")}},
        {1, false,
         {QStringLiteral("Resumo de Pesagem para Desossa - Sintético"), QStringLiteral("Total Produto: 3 Peças 239.549 kg"),
          QStringLiteral("Total Espécie: 1 Peças 75.300 kg"), QStringLiteral("Total Geral: 5 Peças 394.849 kg")},
         {QStringLiteral("Qualidade:")}},
        {1, true,
         {QStringLiteral("Qualidade: PADRAO 2 Peças 159.550 kg"), QStringLiteral("Qualidade: 1 Peças 79.999 kg"),
          QStringLiteral("Total Espécie: 3 Peças 239.549 kg"), QStringLiteral("Total Geral: 5 Peças 394.849 kg")},
         {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        TRecordingModalSeam seam;
        // Every case builds a new form and writes a file of its own, caso0 to caso3, so no state
        // carries over from one case to the next.
        TF_PesagemDesossaImpressao f;
        f.setOrdemProducao(1, 1004, dataOrdem);
        f.setItemIndex(c.tipo);
        f.ckBoxQuebra->setChecked(c.quebra);
        const QString file = pdf(QStringLiteral("caso%1.pdf").arg(n++));
        ASSERT_TRUE(f.GerarPDF(file));
        const QString text = pdfText(file);
        // The whole text is rebuilt with each line simplified, so one contains call covers every
        // line while matches still cannot cross a line break.
        QString simples;
        for (const QString &line : text.split(QLatin1Char('\n')))
            simples += line.simplified() + QLatin1Char('\n');
        for (const QString &s : c.presentes)
            EXPECT_TRUE(simples.contains(s)) << c.tipo << c.quebra << " missing " << s.toStdString() << "\n"
                                             << simples.toStdString();
        for (const QString &s : c.ausentes)
            EXPECT_FALSE(simples.contains(s)) << c.tipo << c.quebra << " unexpected " << s.toStdString();
    }
}

TEST_F(Relatorio, OrderOfAnotherDateIsNothingToPrint)
{
    for (int tipo : {0, 1}) {
        TRecordingModalSeam seam;
        TF_PesagemDesossaImpressao f;
        // The day before the order's date finds no weighings, for both report types.
        f.setOrdemProducao(1, 1004, dataOrdem.addDays(-1));
        f.setItemIndex(tipo);
        f.B_Visualiza->click();
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, kNadaImprimir);
        EXPECT_TRUE(seam.dialogs.isEmpty());
        // GerarPDF reports false and leaves no file behind when there is nothing to print.
        EXPECT_FALSE(f.GerarPDF(pdf(QStringLiteral("vazio.pdf"))));
        EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("vazio.pdf"))));

        // The right date goes to the preview.
        f.setOrdemProducao(1, 1004, dataOrdem);
        // The same form with the right date reaches the preview, recorded as the F_Preview dialog.
        // The message count rises to two, so one more message is recorded during this run.
        f.B_Visualiza->click();
        ASSERT_EQ(seam.dialogs.size(), 1);
        EXPECT_EQ(seam.dialogs[0].objectName, QStringLiteral("F_Preview"));
        EXPECT_EQ(seam.messages.size(), 2);
    }
}

// The logo is read once per form: a second print keeps it even when the
// company's logo has gone meanwhile.
TEST_F(Relatorio, LogoLoadedOnlyOnce)
{
    TRecordingModalSeam seam;
    TF_PesagemDesossaImpressao f;
    f.setOrdemProducao(1, 1004, dataOrdem);
    ASSERT_TRUE(f.GerarPDF(pdf(QStringLiteral("um.pdf"))));
    EXPECT_EQ(pdfImages(pdf(QStringLiteral("um.pdf"))), 1);
    // The logo is removed from the company after the form's first print.
    hostExec(QStringLiteral("update orvex_fis.empresa set logotipo = null where codigo_empresa = 1"));
    ASSERT_TRUE(f.GerarPDF(pdf(QStringLiteral("dois.pdf"))));
    EXPECT_EQ(pdfImages(pdf(QStringLiteral("dois.pdf"))), 1);

    // A second form reads the company afresh, finds no logo, and its PDF has no image.
    TF_PesagemDesossaImpressao g;
    g.setOrdemProducao(1, 1004, dataOrdem);
    ASSERT_TRUE(g.GerarPDF(pdf(QStringLiteral("tres.pdf"))));
    EXPECT_EQ(pdfImages(pdf(QStringLiteral("tres.pdf"))), 0);
    EXPECT_TRUE(seam.messages.isEmpty());
}

} // namespace
