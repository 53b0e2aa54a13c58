/*
 * Tests the accounting-inconsistency form end to end: grid titles, row order and the row-count
 * label, company and period fields, and reopening the query before showing the form. It also
 * covers a posting refused by the server and handled by the module's exception handler, printing
 * through the print dialog into a PDF, and English texts. Rows are inserted through the host
 * session, which the form shares through Database1, because each session sees only its own
 * inconsistencies.
 */
#include "ReportsFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/report/TDisplayFormat.h"
#include "dialogs/U_Erro.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TQuery.h"
#include "session/TDatabase.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// The sentence is 61 characters, so six copies plus the end marker make 380, well beyond the 250
// the grid shows. The marker appears only in the full text, which lets the print test tell the
// report's full description from the grid's truncated one.
const QString kLonga = QStringLiteral("Conta contábil de estoque sem vínculo com o centro de custo. ").repeated(6)
                       + QStringLiteral("FIMDADESCRICAO");

class InconsistenciaTest : public ReportsFixture
{
protected:
    // Three inconsistencies of company 1, inserted out of order by the host's
    // session (each session sees only its own).
    void gravaInconsistencias()
    {
        // Two rows share the same date and differ only in species, and the third row has an
        // earlier date. The expected order CHV-2, CHV-3, CHV-1 therefore checks the date first and
        // then the species, with AA before NF.
        hostExec(QStringLiteral(
                    "INSERT INTO ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO"
                    " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES"
                    " (1, '2024-03-05 10:00', 'CHV-1', 'NF', 'DOC-1', 'Histórico padrão inexistente'),"
                    " (1, '2024-03-04 09:00', 'CHV-2', 'ZZ', 'DOC-2', '%1'),"
                    " (1, '2024-03-05 10:00', 'CHV-3', 'AA', 'DOC-3', 'Lote sem conta')")
                    .arg(kLonga));
    }

    // Hidden columns are skipped, so the titles are only those the operator sees.
    static QStringList visibleTitles(TDBGrid *grid)
    {
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
};

TEST_F(InconsistenciaTest, GridListsTheRowsByDateThenSpeciesWithTheRowCount)
{
    gravaInconsistencias();
    TF_ProcessarContabilizacaoInconsistencia f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(f.B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(f.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
    ASSERT_TRUE(f.Q_Inconsistencia.Active());

    TDBGrid *grid = f.Grid_Inconsistencia;
    EXPECT_EQ(visibleTitles(grid),
              QStringList({"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    TDataSetTableModel *model = grid->dataModel();
    ASSERT_EQ(model->rowCount(), 3);
    // Columns are looked up by field name because the model also holds hidden columns, so visible
    // positions would not match model columns.
    const int chave = model->columnOf(QStringLiteral("CHAVE"));
    const int descricao = model->columnOf(QStringLiteral("DESCRICAO"));
    QStringList chaves;
    for (int row = 0; row < 3; ++row)
        chaves << model->index(row, chave).data().toString();
    EXPECT_EQ(chaves, QStringList({"CHV-2", "CHV-3", "CHV-1"}));
    // The grid shows the first 250 characters of the description.
    EXPECT_EQ(model->index(0, descricao).data().toString(), kLonga.left(250));
    EXPECT_EQ(f.lblTotal->text(), QStringLiteral("Total:3"));
}

// No rows are inserted here. The company name and the period are filled even when the table is
// empty, with the period running from one day to the same day.
TEST_F(InconsistenciaTest, CompanyAndPeriodOfTheDayOfTheError)
{
    TF_ProcessarContabilizacaoInconsistencia f;
    EXPECT_EQ(f.sEmpresaContabil, QStringLiteral("FRIGORIFICO ORVEX DEMONSTRACAO LTDA"));
    // The expected day is built from GetDataServidor with the same mask the form is expected to
    // use.
    const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetDataServidor());
    EXPECT_EQ(f.sPeriodoContabil, hoje + QStringLiteral(" a ") + hoje);
}

TEST_F(InconsistenciaTest, WithoutInconsistenciesTheQueryIsEmpty)
{
    TF_ProcessarContabilizacaoInconsistencia f;
    EXPECT_TRUE(f.Q_Inconsistencia.Active());
    EXPECT_TRUE(f.Q_Inconsistencia.IsEmpty());
    EXPECT_EQ(f.lblTotal->text(), QStringLiteral("Total:0"));
}

// Rows written after the form was created must appear once the query is closed and opened again.
TEST_F(InconsistenciaTest, ReopenedAfterTheRowsWereRecordedAndShown)
{
    // As the error dialog does: create, reopen the query, show.
    TF_ProcessarContabilizacaoInconsistencia f;
    gravaInconsistencias();
    f.Q_Inconsistencia.Close();
    f.Q_Inconsistencia.Open();
    // The scripted step runs while ShowModal is inside the seam, so the grid and the label are
    // checked as the operator would see them.
    seam.script << TRecordingModalSeam::run([&](QDialog *) {
        EXPECT_EQ(f.Grid_Inconsistencia->dataModel()->rowCount(), 3);
        EXPECT_EQ(f.lblTotal->text(), QStringLiteral("Total:3"));
    });
    f.ShowModal();
    ASSERT_EQ(seam.dialogs.size(), 1);
    EXPECT_EQ(seam.dialogs[0].windowTitle, QStringLiteral("Inconsistências Contábeis"));
}

TEST_F(InconsistenciaTest, RefusedPostingShowsItsOwnInconsistenciesAfterTheRollback)
{
    // Another station's refused posting, recorded and not cleared yet.
    QSqlDatabase outra = db.connectAs(QStringLiteral("inconsistencia_outra"), QStringLiteral("OPERADOR2"),
                                      orvex::test::StandIn::password(QStringLiteral("OPERADOR2")));
    ASSERT_TRUE(outra.isOpen()) << outra.lastError().text().toStdString();
    // The other connection registers one row and writes it with grava_inconsistencia. The
    // statements' results are not checked.
    QSqlQuery(outra).exec(QStringLiteral(
        "SELECT pkg_inconsistencia_contabil.registra_inconsistencia(1, NULL, 'OUTRA', 'NF', 'D-9', 'Outra estação')"));
    QSqlQuery(outra).exec(QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()"));

    // This station posts on line inside its transaction; the server queues
    // three inconsistencies and refuses the posting, which is rolled back.
    TDatabase base;
    // The three registrations run inside this transaction, and erro_contabilizacao makes the
    // server refuse the posting, which shows up as an exception from Open.
    base.StartTransaction();
    std::exception_ptr recusa;
    try {
        // Keys are registered out of order. The keys the dialog shows are sorted before they are
        // compared, so this test does not check the display order.
        for (const char *chave : {"CHV-B", "CHV-A", "CHV-C"}) {
            TQuery q;
            q.SQL.Add(QStringLiteral("BEGIN ORVEX_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia("
                                     "1, NULL, :CHAVE, 'NF', :CHAVE, 'Conta sem rateio'); END;"));
            q.ParamByName(QStringLiteral("CHAVE")).setValue(QString::fromLatin1(chave));
            q.ExecSQL();
        }
        TQuery q;
        q.SQL.Add(QStringLiteral("select pkg_inconsistencia_contabil.erro_contabilizacao('Lote 55') from dual"));
        q.Open();
    } catch (...) {
        recusa = std::current_exception();
    }
    // Rollback comes before the handler runs. The test expects the queued rows to still be shown
    // after that rollback.
    base.Rollback();
    // Without an exception there is no refusal to hand to the handler, so the test stops.
    ASSERT_TRUE(recusa);

    // The module's handler records the queue and shows this station's rows only.
    InstalaF_Erro();
    QStringList chaves;
    // The keys are read while the dialog is modal, and then the dialog is accepted. Any other
    // dialog type counts as a failure.
    seam.onDialog = [&](QDialog *d) {
        auto *janela = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia *>(d);
        EXPECT_NE(janela, nullptr);
        if (janela)
            for (janela->Q_Inconsistencia.First(); !janela->Q_Inconsistencia.Eof(); janela->Q_Inconsistencia.Next())
                chaves << janela->Q_Inconsistencia.FieldByName(QStringLiteral("CHAVE")).AsString();
        return int(QDialog::Accepted);
    };
    handleApplicationException(recusa);
    chaves.sort();
    EXPECT_EQ(chaves, QStringList({"CHV-A", "CHV-B", "CHV-C"}));

    // Cleared afterwards, the other station's row stays.
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO")) && q.next());
    // After the handler has run, this station's inconsistencies are gone from the host session.
    EXPECT_EQ(q.value(0).toInt(), 0);
    // The other station's connection still sees exactly one row, its own OUTRA key.
    QSqlQuery r(outra);
    ASSERT_TRUE(r.exec(QStringLiteral("SELECT CHAVE FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO")) && r.next());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("OUTRA"));
    EXPECT_FALSE(r.next());
}

TEST_F(InconsistenciaTest, ImprimeSendsTheReportToThePrinter)
{
    gravaInconsistencias();
    TF_ProcessarContabilizacaoInconsistencia f;
    const QString pdf = filePath(QStringLiteral("inconsistencias.pdf"));
    // The print dialog is answered by sending its printer to a PDF file in the scratch folder.
    // Every other dialog is rejected.
    seam.onDialog = [&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
    f.B_Imprime->click();
    // Any error caught by the fixture's handler during printing is printed with the failure.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(f.Relatorio.PageSize.id(), QPageSize::A4);
    EXPECT_EQ(f.Relatorio.Orientation, QPageLayout::Portrait);

    QString text = pdfText(pdf);
    // The expected order is header, company, period, column titles, then the rows earliest date
    // first, then the footer.
    EXPECT_TRUE(containsInOrder(
        text, {"Relação Inconsistências Contabilização", "Empresa:", "FRIGORIFICO ORVEX DEMONSTRACAO LTDA",
               "Período:", f.sPeriodoContabil, "Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição",
               "04/03/2024", "CHV-2", "ZZ", "DOC-2", "CHV-3", "CHV-1", "Orvex - Sistemas Corporativos - RB",
               "Emissão:", "Pag.:"}));
    // The full description, not only what the grid shows.
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Whitespace is collapsed first because the layout text breaks the long description across
    // lines. The end marker proves that the whole description was printed.
    EXPECT_TRUE(text.contains(QStringLiteral("FIMDADESCRICAO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                                                            QDateTime::currentDateTime())));
    EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 1")));
}

TEST_F(InconsistenciaTest, EnglishTexts)
{
    TsiLangDispatcher *lang = DataModule_Library->siLangDispatcher_Main;
    // Language 3 is the one this test expects to give English texts. Language 1 is set again at
    // the end.
    lang->setActiveLanguage(3);
    {
        gravaInconsistencias();
        TF_ProcessarContabilizacaoInconsistencia f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Accounting Inconsistencies"));
        EXPECT_EQ(f.B_Imprime->toolTip(), QStringLiteral("Print the report"));
        EXPECT_EQ(visibleTitles(f.Grid_Inconsistencia),
                  QStringList({"Company", "Date", "Key", "Type", "Document", "Description"}));
        const QString pdf = filePath(QStringLiteral("en.pdf"));
        // This test prints straight to a PDF without any dialog.
        ASSERT_TRUE(f.Relatorio.PrintToPdf(pdf));
        EXPECT_TRUE(containsInOrder(pdfText(pdf), {"Accounting Posting Inconsistencies", "Company:", "Period:",
                                                   "Issued:", "Page:"}));
    }
    lang->setActiveLanguage(1);
}

} // namespace
