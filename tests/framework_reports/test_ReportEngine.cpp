/*
 * Drives the TReport engine over query results and checks both the pages it generates and the text
 * of the PDF it writes. The fixture opens a fixed query of four weighings ordered by species,
 * product and weight. montaResumo builds a grouped report on it: species and product groups, sum
 * and count variables that reset at their group, one detail line per row, a summary and a
 * page-number footer. Tests then print or generate reports and check the order of the PDF text,
 * page counts, and each page's draw items for position, overflow of long memos and embedded
 * images.
 */
#include "ReportsFixture.h"

#include "framework/report/TReport.h"
#include "session/TQuery.h"

#include <QFile>

namespace {

// Weighings of a small deboning order: species, product, weight.
const char *kPesagens =
    "SELECT * FROM (VALUES ('BOVINO', 'ACEM', 10.5), ('BOVINO', 'ACEM', 1234.25),"
    " ('BOVINO', 'PICANHA', 2.125), ('SUINO', 'LOMBO', 7.0)) AS T(ESPECIE, PRODUTO, PESO)"
    " ORDER BY ESPECIE, PRODUTO, PESO";

class ReportEngineTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs before q is opened, so whatever the fixture prepares is already in
        // place when the query runs.
        ReportsFixture::SetUp();
        q.SQL.Add(QString::fromLatin1(kPesagens));
        q.Open();
    }

    // Title, species and product groups with totals, one line per weight,
    // the general total and "page n of m".
    void montaResumo(TReport &r)
    {
        // The query's ORDER BY keeps equal species and products next to each other, so each group
        // runs over one contiguous block of rows.
        r.DataSet = &q;
        r.PageHeader.Height = 12;
        r.PageHeader.addLabel(QStringLiteral("lblTitulo"), QStringLiteral("Resumo de Pesagem Teste"),
                              QRectF(0, 0, 197, 8), 14, true);
        TReportGroup *especie = r.addGroup(QStringLiteral("Especie"), QStringLiteral("ESPECIE"));
        // Groups nest in the order they are added: especie is the outer group and produto the
        // inner one.
        TReportGroup *produto = r.addGroup(QStringLiteral("Produto"), QStringLiteral("PRODUTO"));
        especie->Header.Height = 6;
        especie->Header.addLabel(QStringLiteral("lblEspecie"), QStringLiteral("Espécie:"), QRectF(0, 0, 20, 5));
        especie->Header.addDBText(QStringLiteral("txtEspecie"), QStringLiteral("ESPECIE"), QRectF(22, 0, 40, 5));

        // The species sum resets at each species: BOVINO gives 10.5 + 1234.25 + 2.125 = 1246.875,
        // and SUINO gives 7.0.
        auto *pesoEspecie = r.addVariable(QStringLiteral("vPesoEspecie"), TReportVariable::Sum, QStringLiteral("PESO"));
        pesoEspecie->Reset = TReportVariable::OnGroup;
        pesoEspecie->ResetGroup = especie;
        // A Count with no field counts rows, so BOVINO gives 3 and SUINO gives 1.
        auto *pecasEspecie = r.addVariable(QStringLiteral("vPecasEspecie"), TReportVariable::Count);
        pecasEspecie->Reset = TReportVariable::OnGroup;
        pecasEspecie->ResetGroup = especie;
        auto *pesoProduto = r.addVariable(QStringLiteral("vPesoProduto"), TReportVariable::Sum, QStringLiteral("PESO"));
        pesoProduto->Reset = TReportVariable::OnGroup;
        pesoProduto->ResetGroup = produto;
        // With no reset this sums the whole dataset, giving 1253.875 for the summary.
        auto *pesoTotal = r.addVariable(QStringLiteral("vPesoTotal"), TReportVariable::Sum, QStringLiteral("PESO"));

        produto->Footer.Height = 6;
        produto->Footer.addLabel(QStringLiteral("lblTotalProduto"), QStringLiteral("Total do Produto:"),
                                 QRectF(0, 0, 40, 5));
        produto->Footer.addDBText(QStringLiteral("txtProduto"), QStringLiteral("PRODUTO"), QRectF(42, 0, 40, 5));
        // "0.000" has no thousands separator, so the ACEM total of 1244.75 prints as "1244.750".
        produto->Footer.add<TReportCalcText>(QStringLiteral("calcProduto"), pesoProduto, QRectF(100, 0, 40, 5))
            ->DisplayFormat = QStringLiteral("0.000");

        especie->Footer.Height = 6;
        especie->Footer.addLabel(QStringLiteral("lblTotalEspecie"), QStringLiteral("Total da Espécie:"),
                                 QRectF(0, 0, 40, 5));
        // "#,##0.00" turns 1246.875 into "1,246.88", with grouping and two decimals.
        especie->Footer.add<TReportCalcText>(QStringLiteral("calcEspecie"), pesoEspecie, QRectF(100, 0, 40, 5))
            ->DisplayFormat = QStringLiteral("#,##0.00");
        // The quoted part of the format is a literal suffix, so a count of 3 prints as "3 pç".
        especie->Footer.add<TReportCalcText>(QStringLiteral("calcPecas"), pecasEspecie, QRectF(142, 0, 20, 5))
            ->DisplayFormat = QStringLiteral("0 \"pç\"");

        r.Detail.Height = 5;
        r.Detail.addDBText(QStringLiteral("txtDetalheProduto"), QStringLiteral("PRODUTO"), QRectF(10, 0, 40, 5));
        r.Detail.addDBText(QStringLiteral("txtPeso"), QStringLiteral("PESO"), QRectF(100, 0, 40, 5),
                           QStringLiteral("0.000"));

        r.Summary.Height = 6;
        r.Summary.addLabel(QStringLiteral("lblTotalGeral"), QStringLiteral("Total Geral:"), QRectF(0, 0, 40, 5));
        r.Summary.add<TReportCalcText>(QStringLiteral("calcGeral"), pesoTotal, QRectF(100, 0, 40, 5))
            ->DisplayFormat = QStringLiteral("#,##0.000");

        r.PageFooter.Height = 8;
        // PageNoDesc prints "Página n de m", the text the page tests look for.
        r.PageFooter.add<TReportSystemVariable>(QStringLiteral("sysPagina"), TReportSystemVariable::PageNoDesc,
                                                QRectF(150, 2, 47, 5));
    }

    TQuery q;
};

TEST_F(ReportEngineTest, PdfHasTitleRowsAndGroupTotalsInTheirFormats)
{
    TReport r(QStringLiteral("Resumo"));
    montaResumo(r);
    const QString pdf = filePath(QStringLiteral("resumo.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(containsInOrder(
        text, {"Resumo de Pesagem Teste",
               "Espécie:", "BOVINO",
               "ACEM", "10.500", "ACEM", "1234.250",
               "Total do Produto:", "ACEM", "1244.750",          // the footer sees its own group's last row
               "PICANHA", "2.125",
               "Total do Produto:", "PICANHA", "2.125",
               "Total da Espécie:", "1,246.88", "3 pç",          // 1246.875 rounded half up
               "Espécie:", "SUINO", "LOMBO", "7.000",
               "Total do Produto:", "LOMBO", "7.000",
               "Total da Espécie:", "7.00", "1 pç",
               "Total Geral:", "1,253.875",
               "Página 1 de 1"}));
    EXPECT_EQ(text.count(QStringLiteral("Total da Espécie:")), 2);
    // There are four matches because "Espécie:" also occurs inside each "Total da Espécie:": two
    // headers plus two footers.
    EXPECT_EQ(text.count(QStringLiteral("Espécie:")), 4);
}

TEST_F(ReportEngineTest, AnInnerGroupBreaksWithEveryOuterGroup)
{
    // As the deboning report's quality subtotal: an inner group on the
    // species, inside the product group, closes at every product.
    TReport r;
    r.DataSet = &q;
    r.addGroup(QStringLiteral("Especie"), QStringLiteral("ESPECIE"));
    TReportGroup *produto = r.addGroup(QStringLiteral("Produto"), QStringLiteral("PRODUTO"));
    // A second group on ESPECIE nested inside produto closes whenever produto closes, even though
    // the species has not changed.
    TReportGroup *interno = r.addGroup(QStringLiteral("Interno"), QStringLiteral("ESPECIE"));
    auto *pecas = r.addVariable(QStringLiteral("vPecas"), TReportVariable::Count);
    pecas->Reset = TReportVariable::OnGroup;
    pecas->ResetGroup = interno;
    QStringList footers;
    interno->Footer.Height = 5;
    // AfterPrint reads the current record, and the expected "ACEM=2" shows the footer still sees
    // its own group's last row; pecas resets for each inner group.
    interno->Footer.AfterPrint = [&] { footers << q.FieldByName(QStringLiteral("PRODUTO")).AsString() + QLatin1Char('=')
                                               + pecas->Value().toString(); };
    QStringList headers;
    produto->Header.Height = 5;
    produto->Header.BeforePrint = [&] { headers << q.FieldByName(QStringLiteral("PRODUTO")).AsString(); };
    r.Detail.Height = 5;
    r.Generate();
    EXPECT_EQ(footers, QStringList({"ACEM=2", "PICANHA=1", "LOMBO=1"}));
    EXPECT_EQ(headers, QStringList({"ACEM", "PICANHA", "LOMBO"}));
}

TEST_F(ReportEngineTest, HiddenBandsPrintNothingButTheirRowsStillCount)
{
    TReport r;
    montaResumo(r);
    // Detail rows with PESO of 5 or less are hidden, which hides only 2.125; the variables still
    // add that row, so the species total stays 1,246.88.
    r.Detail.BeforePrint = [&] { r.Detail.Visible = q.FieldByName(QStringLiteral("PESO")).AsFloat() > 5; };
    r.group(QStringLiteral("Produto"))->Footer.BeforePrint = [&] {
        r.group(QStringLiteral("Produto"))->Footer.Visible = false;
    };
    const QString pdf = filePath(QStringLiteral("oculto.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    const QString text = pdfText(pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("2.125")));
    EXPECT_FALSE(text.contains(QStringLiteral("Total do Produto:")));
    EXPECT_TRUE(containsInOrder(text, {"1234.250", "Total da Espécie:", "1,246.88", "7.000", "1,253.875"}));
}

TEST_F(ReportEngineTest, PagesBreakWithHeaderFooterAndPageCountOnEach)
{
    TQuery linhas;
    // 130 five-millimetre rows cannot fit on one page, which forces page breaks.
    linhas.SQL.Add(QStringLiteral("SELECT N, 'Linha ' || N TEXTO FROM generate_series(1, 130) N ORDER BY N"));
    linhas.Open();
    TReport r;
    r.DataSet = &linhas;
    r.PageHeader.Height = 10;
    r.PageHeader.addLabel(QStringLiteral("lblTitulo"), QStringLiteral("Listagem de Linhas"), QRectF(0, 0, 100, 8));
    r.Detail.Height = 5;
    r.Detail.addDBText(QStringLiteral("txtTexto"), QStringLiteral("TEXTO"), QRectF(0, 0, 60, 5));
    r.Summary.Height = 5;
    r.Summary.addLabel(QStringLiteral("lblFim"), QStringLiteral("Fim da listagem"), QRectF(0, 0, 60, 5));
    r.PageFooter.Height = 8;
    r.PageFooter.addLabel(QStringLiteral("lblRodape"), QStringLiteral("Orvex - Sistemas Corporativos"),
                          QRectF(0, 2, 80, 5));
    r.PageFooter.add<TReportSystemVariable>(QStringLiteral("sysPagina"), TReportSystemVariable::PageNoDesc,
                                            QRectF(150, 2, 47, 5));
    const QString pdf = filePath(QStringLiteral("linhas.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    // PageCount after printing gives the m that each page footer shows in "de m".
    const int pages = r.PageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pdfPages(pdf), pages);
    int rows = 0;
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(pdf, p, p);
        EXPECT_TRUE(containsInOrder(text, {QStringLiteral("Listagem de Linhas"),
                                           QStringLiteral("Orvex - Sistemas Corporativos"),
                                           QStringLiteral("Página %1 de %2").arg(p).arg(pages)}));
        // Adding the "Linha " matches on every page and getting 130 shows each row printed exactly
        // once across the breaks.
        rows += int(text.count(QStringLiteral("Linha ")));
    }
    EXPECT_EQ(rows, 130);
    EXPECT_TRUE(pdfText(pdf, pages, pages).contains(QStringLiteral("Fim da listagem")));
    // The trailing newline keeps "Linha 1" from matching the start of "Linha 10" through "Linha
    // 19".
    EXPECT_TRUE(containsInOrder(pdfText(pdf, 1, 1), {"Linha 1\n", "Linha 2\n"}));
}

TEST_F(ReportEngineTest, AGrowingMemoPushesTheNextRowDown)
{
    TQuery textos;
    textos.SQL.Add(QStringLiteral("SELECT * FROM (VALUES (1, repeat('palavra ', 80) || 'FIMDOTEXTO'), (2, 'curto'))"
                                  " AS T(N, TEXTO) ORDER BY N"));
    textos.Open();
    TReport r;
    r.DataSet = &textos;
    r.Detail.Height = 5;
    r.Detail.addDBText(QStringLiteral("txtN"), QStringLiteral("N"), QRectF(0, 0, 10, 5));
    // The memo wraps its text inside the 60 mm width and grows the band past its 5 mm Height.
    r.Detail.add<TReportDBMemo>(QStringLiteral("dbmTexto"), QStringLiteral("TEXTO"), QRectF(12, 0, 60, 5));
    r.Generate();
    ASSERT_EQ(r.PageCount(), 1);
    QList<double> rowTops;
    // The two N values give the top of each row, so the gap between them is the height of the
    // first, grown band.
    for (const TReportDrawItem &item : r.Page(0).items)
        if (item.text == QLatin1String("1") || item.text == QLatin1String("2"))
            rowTops << item.rect.top();
    ASSERT_EQ(rowTops.size(), 2);
    EXPECT_GT(rowTops[1] - rowTops[0], 20.0);   // 80 words in 60 mm: many lines

    const QString pdf = filePath(QStringLiteral("memo.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    EXPECT_TRUE(containsInOrder(pdfText(pdf), {"palavra", "FIMDOTEXTO", "curto"}));
}

TEST_F(ReportEngineTest, ATextLongerThanAPageGoesOnToTheNextPages)
{
    TQuery textos;
    // A single row holding 1500 words makes one memo taller than a page.
    textos.SQL.Add(QStringLiteral("SELECT 1 N, string_agg('termo' || G, ' ' ORDER BY G) TEXTO"
                                  "  FROM generate_series(1, 1500) G"));
    textos.Open();
    TReport r;
    r.DataSet = &textos;
    r.PageHeader.Height = 10;
    r.PageHeader.addLabel(QStringLiteral("lblTitulo"), QStringLiteral("Texto Longo"), QRectF(0, 0, 100, 8));
    r.PageFooter.Height = 8;
    r.PageFooter.add<TReportSystemVariable>(QStringLiteral("sysPagina"), TReportSystemVariable::PageNoDesc,
                                            QRectF(150, 2, 47, 5));
    r.Detail.Height = 5;
    r.Detail.addDBText(QStringLiteral("txtN"), QStringLiteral("N"), QRectF(0, 0, 10, 5));
    r.Detail.add<TReportDBMemo>(QStringLiteral("dbmTexto"), QStringLiteral("TEXTO"), QRectF(12, 0, 80, 5));
    const QString pdf = filePath(QStringLiteral("longo.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    ASSERT_GE(r.PageCount(), 2);
    // The lowest point body content may reach is the paper height minus the bottom margin and the
    // page-footer band.
    const double bottom = r.paperSize().height() - r.Margins.bottom() - r.PageFooter.Height;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const TReportDrawItem &item : r.Page(p).items)
            EXPECT_LE(item.rect.bottom(), r.paperSize().height() - r.Margins.bottom() + 0.01);
    for (int p = 0; p < r.PageCount(); ++p)
        for (const TReportDrawItem &item : r.Page(p).items)
            if (item.text.startsWith(QLatin1String("termo")))
                EXPECT_LE(item.rect.bottom(), bottom + 0.01) << "page " << p + 1;
    // Every word once, in order, the page header and footer on each page.
    const QString text = pdfText(pdf);
    QStringList words;
    for (int i = 1; i <= 1500; ++i)
        words << QStringLiteral("termo%1 ").arg(i).trimmed();
    EXPECT_TRUE(containsInOrder(text, words));
    // Exactly 1500 matches shows that no word was repeated or dropped at a page break.
    EXPECT_EQ(text.count(QStringLiteral("termo")), 1500);
    // The title appears once per page, so page headers were printed on the overflow pages too.
    EXPECT_EQ(text.count(QStringLiteral("Texto Longo")), r.PageCount());
    EXPECT_TRUE(pdfText(pdf, 2, 2).contains(QStringLiteral("Página 2 de %1").arg(r.PageCount())));
}

TEST_F(ReportEngineTest, AnImageAndTheDatePrinted)
{
    TReport r;
    // A fixed print time makes the footer text predictable; the check below expects it as
    // day/month/year hours:minutes.
    r.PrintDateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The image occupies 40 × 20 mm, and the 22 mm header height leaves room for it.
    auto *img = r.PageHeader.add<TReportImage>(QStringLiteral("imgLogotipo"), QRectF(0, 0, 40, 20));
    img->Picture = logo;
    r.PageHeader.Height = 22;
    r.PageFooter.Height = 6;
    r.PageFooter.add<TReportSystemVariable>(QStringLiteral("sysData"), TReportSystemVariable::PrintDateTime,
                                            QRectF(0, 0, 60, 5));
    const QString pdf = filePath(QStringLiteral("logo.pdf"));
    ASSERT_TRUE(r.PrintToPdf(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("05/03/2024 14:30")));
    ASSERT_EQ(r.PageCount(), 1);
    int images = 0;
    for (const TReportDrawItem &item : r.Page(0).items)
        images += item.kind == TReportDrawItem::Image;
    EXPECT_EQ(images, 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "/Subtype /Image" in the raw PDF bytes shows that the picture was embedded as an image
    // object.
    EXPECT_TRUE(f.readAll().contains("/Subtype /Image"));
}

} // namespace
