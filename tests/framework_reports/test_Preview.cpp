/*
 * Tests the print preview over a 130-row report: how it opens, page navigation by buttons, by the
 * page box and by keys, the zoom list, printing through the printer dialog, cancelling it, and
 * Esc. Each test opens the preview through the seam's script. The callback plays the operator and
 * then closes the window, so Execute returns.
 */
#include "ReportsFixture.h"

#include "framework/report/TF_Preview.h"
#include "framework/report/TReport.h"
#include "session/TQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

class PreviewTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first because the query needs the host connection.
        ReportsFixture::SetUp();
        // 130 detail bands of height 5 need several pages, which the opening test checks as at
        // least 3.
        linhas.SQL.Add(QStringLiteral("SELECT N, 'Linha ' || N TEXTO FROM generate_series(1, 130) N ORDER BY N"));
        linhas.Open();
        r.DataSet = &linhas;
        r.PageHeader.Height = 10;
        r.PageHeader.addLabel(QStringLiteral("lblTitulo"), QStringLiteral("Listagem de Linhas"), QRectF(0, 0, 100, 8));
        r.Detail.Height = 5;
        r.Detail.addDBText(QStringLiteral("txtTexto"), QStringLiteral("TEXTO"), QRectF(0, 0, 60, 5));
        // Each printed detail band increments `detalhes`, so the tests can tell how many times the
        // report was laid out.
        r.Detail.BeforePrint = [this] { ++detalhes; };
    }

    // Opens the preview through the seam; `actions` plays the operator.
    void preview(const std::function<void(TF_Preview &)> &actions)
    {
        TF_Preview f;
        // The scripted step runs once Execute shows the preview modally. A dialog that isn't a
        // TF_Preview fails the step, and the ASSERT returns only from the lambda.
        seam.script << TRecordingModalSeam::run([&](QDialog *d) {
            auto *p = qobject_cast<TF_Preview *>(d);
            ASSERT_NE(p, nullptr);
            actions(*p);
            p->close();
        });
        f.Execute(&r);
    }

    static void click(TF_Preview &p, const char *button)
    {
        // Clicks a button of the preview by its object name.
        p.findChild<QPushButton *>(QLatin1String(button))->click();
    }

    TQuery linhas;
    TReport r;
    int detalhes = 0;
};

TEST_F(PreviewTest, OpensAtTheFirstPageWithThePagesLaidOut)
{
    preview([&](TF_Preview &p) {
        EXPECT_TRUE(p.Executed);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(p.pageCount(), r.PageCount());
        EXPECT_GE(p.pageCount(), 3);
        EXPECT_EQ(p.currentPage(), 1);
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de %1").arg(p.pageCount()));
        EXPECT_EQ(p.QueltoComboBox1->currentText(), QStringLiteral("Largura da Página"));
    });
    // One BeforePrint per row means the pages were laid out once, not again when the preview was
    // shown.
    EXPECT_EQ(detalhes, 130);   // laid out once
    ASSERT_EQ(seam.dialogs.size(), 1);
    EXPECT_EQ(seam.dialogs[0].objectName, QStringLiteral("F_Preview"));
}

TEST_F(PreviewTest, PageButtonsAndThePageBox)
{
    preview([&](TF_Preview &p) {
        const int last = p.pageCount();
        struct Step {
            std::function<void()> act;
            int page;
        };
        // Each step pairs an action with the page expected after it. At the ends, next and
        // previous keep the page, so next on the last page stays on the last page.
        const QList<Step> steps = {
            {[&] { click(p, "B_ProximaPagina"); }, 2},
            {[&] { click(p, "B_UltimaPagina"); }, last},
            {[&] { click(p, "B_ProximaPagina"); }, last},
            {[&] { click(p, "B_PaginaAnterior"); }, last - 1},
            {[&] { click(p, "B_PrimeiraPagina"); }, 1},
            {[&] { click(p, "B_PaginaAnterior"); }, 1},
            // a number typed and Enter; beyond the last page goes to the last
            {[&] { p.NumEdit1->setFocus(); p.NumEdit1->setText(QStringLiteral("2"));
                   // Return in the page box jumps to the typed page.
                   QTest::keyClick(p.NumEdit1, Qt::Key_Return); }, 2},
            {[&] { p.NumEdit1->setText(QStringLiteral("99")); QTest::keyClick(p.NumEdit1, Qt::Key_Enter); }, last},
            {[&] { QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier); }, 1},
            {[&] { QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier); }, last},
            // leaving the page box goes to the page typed
            {[&] { p.NumEdit1->setText(QStringLiteral("2")); emit p.NumEdit1->editingFinished(); }, 2},
        };
        for (int i = 0; i < steps.size(); ++i) {
            steps[i].act();
            // Pending events are processed so the page box and status label have updated before
            // the checks.
            QApplication::processEvents();
            EXPECT_EQ(p.currentPage(), steps[i].page) << "step " << i;
            EXPECT_EQ(p.NumEdit1->text(), QString::number(steps[i].page)) << "step " << i;
            EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página %1 de %2").arg(steps[i].page).arg(last))
                << "step " << i;
        }
    });
}

TEST_F(PreviewTest, KeysOfThePageBoxScrollThroughThePages)
{
    preview([&](TF_Preview &p) {
        QGraphicsView *view = p.ppViewer1->findChild<QGraphicsView *>();
        ASSERT_NE(view, nullptr);
        QScrollBar *bar = view->verticalScrollBar();
        const int start = bar->value();
        // Down and Up in the page box scroll the view by one single step and back again.
        QTest::keyClick(p.NumEdit1, Qt::Key_Down);
        EXPECT_EQ(bar->value(), start + bar->singleStep());
        QTest::keyClick(p.NumEdit1, Qt::Key_Up);
        EXPECT_EQ(bar->value(), start);
        // At 150 % a page is taller than the window: Page Down scrolls on and, at the bottom of a page, reaches the next.
        emit p.QueltoComboBox1->activated(TF_Preview::Z150);
        // The scene's height divided by the page count gives one page's height in view pixels. It
        // must exceed the viewport, so Page Down needs more than one press to reach page 2.
        ASSERT_GT(view->mapFromScene(view->sceneRect()).boundingRect().height() / p.pageCount(),
                  view->viewport()->height());
        int presses = 0;
        // The loop is capped at 200 presses, so a scroll that never reaches page 2 fails instead
        // of looping forever.
        while (p.currentPage() == 1 && presses < 200) {
            QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
            ++presses;
        }
        EXPECT_EQ(p.currentPage(), 2);
        EXPECT_GT(presses, 1);
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("2"));
        presses = 0;
        while (p.currentPage() == 2 && presses < 200) {
            QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
            ++presses;
        }
        EXPECT_EQ(p.currentPage(), 1);
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.currentPage(), p.pageCount());
    });
}

TEST_F(PreviewTest, ZoomList)
{
    preview([&](TF_Preview &p) {
        QComboBox *zoom = p.QueltoComboBox1;
        ASSERT_EQ(zoom->count(), 9);
        const QStringList items = {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                                   "50%", "75%", "100%", "150%"};
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(zoom->itemText(i), items[i]);
        struct Case {
            int item;
            QPrintPreviewWidget::ZoomMode mode;
            double factor;   // checked for the custom zooms
        };
        // Items are visited out of list order, so each change comes from a different mode. Tamanho
        // Normal and 100% both give factor 1.0, and the list ends on page width, its opening mode.
        const Case cases[] = {{1, QPrintPreviewWidget::FitInView, 0},   {5, QPrintPreviewWidget::CustomZoom, 0.5},
                              {2, QPrintPreviewWidget::CustomZoom, 1.0}, {3, QPrintPreviewWidget::CustomZoom, 0.1},
                              {8, QPrintPreviewWidget::CustomZoom, 1.5}, {7, QPrintPreviewWidget::CustomZoom, 1.0},
                              {0, QPrintPreviewWidget::FitToWidth, 0}};
        for (const Case &c : cases) {
            zoom->setFocus();
            zoom->setCurrentIndex(c.item);
            emit zoom->activated(c.item);
            EXPECT_EQ(p.ppViewer1->zoomMode(), c.mode) << c.item;
            if (c.mode == QPrintPreviewWidget::CustomZoom)
                EXPECT_DOUBLE_EQ(p.ppViewer1->zoomFactor(), c.factor) << c.item;
            // After every zoom change the focus must go back to the page box.
            EXPECT_EQ(QApplication::focusWidget(), p.NumEdit1) << c.item;
        }
    });
}

TEST_F(PreviewTest, PrintsThroughThePrinterDialog)
{
    const QString pdf = filePath(QStringLiteral("impresso.pdf"));
    seam.onDialog = [&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        // The dialog must allow a page range, with the report's page count as its maximum page.
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_EQ(dialog->maxPage(), r.PageCount());
        dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
    preview([&](TF_Preview &p) { click(p, "B_Imprime"); });
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), r.PageCount());
    // The "\n" after "Linha 1" stops it matching "Linha 10" or "Linha 100".
    EXPECT_TRUE(containsInOrder(pdfText(pdf), {"Listagem de Linhas", "Linha 1\n", "Linha 130\n"}));
}

TEST_F(PreviewTest, CancellingThePrinterDialogPrintsNothing)
{
    const QString pdf = filePath(QStringLiteral("cancelado.pdf"));
    seam.onDialog = [&](QDialog *d) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(d))
            dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Rejected);
    };
    // Ctrl+P in the page box opens the printer dialog. The dialog is rejected, so no file is
    // written.
    preview([&](TF_Preview &p) { QTest::keyClick(p.NumEdit1, Qt::Key_P, Qt::ControlModifier); });
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(seam.dialogs.size(), 2);   // the preview, then the printer dialog
    EXPECT_EQ(seam.dialogs[1].objectName, QStringLiteral("PrintDialog1"));
}

TEST_F(PreviewTest, EscCloses)
{
    int result = -1;
    TF_Preview f;
    // Esc is scripted as the key sent while the preview is modal. After Execute returns, the form
    // must no longer be visible.
    seam.script << TRecordingModalSeam::key(Qt::Key_Escape);
    f.Execute(&r);
    result = f.isVisible();
    EXPECT_EQ(result, 0);
}

} // namespace
