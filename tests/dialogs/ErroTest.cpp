/*
 * Tests the error window F_Erro. Each test builds a fixture session, opens a TRecordingModalSeam
 * that records every modal dialog and runs queued script steps on it, and calls InstalaF_Erro. It
 * then raises a server or local error and passes it to handleApplicationException or to a
 * ModuleForm button handler. The recorded message holds what the operator sees: kind, text and
 * buttons. F_Erro->sMensagemTecnica holds the raw report. The seam and InstalaF_Erro must exist
 * before the error is handled, because the dialog is recorded only while the seam is alive.
 */
#include "DialogsFixture.h"

#include "dialogs/EAbort.h"
#include "dialogs/U_Erro.h"
#include "framework/ModuleForm.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TField.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Runs a statement on Data_Base and hands back what it raised.
std::exception_ptr falhaDe(const QString &sql)
{
    // The error comes from opening the query, and the catch keeps whatever was thrown, whatever
    // its type.
    try {
        TQuery q;
        q.SQL.Add(sql);
        q.Open();
    } catch (...) {
        return std::current_exception();
    }
    // Reaching here means the statement succeeded, so the test is marked failed and an empty
    // exception_ptr is returned.
    ADD_FAILURE() << "no error: " << sql.toStdString();
    return {};
}

// A window of the module whose button handler fails.
class JanelaQueFalha : public ModuleForm
{
public:
    // The click rethrows the stored error inside guarded. The error therefore leaves through the
    // module's handler wrapper, which is the path a real button handler takes to the error window.
    explicit JanelaQueFalha(std::exception_ptr erro) : m_erro(erro)
    {
        botao = new QPushButton(this);
        connect(botao, &QPushButton::clicked, this, [this] { guarded([this] { std::rethrow_exception(m_erro); }); });
    }
    QPushButton *botao;

private:
    // exception_ptr shares the thrown object, so the same error can be rethrown on every click.
    std::exception_ptr m_erro;
};

} // namespace

// The server text carries "ORA-20001: Lote 15" (checked below), but the dialog shows only the
// message after it. The technical text keeps exactly the raw text, and the window is hidden again
// once the seam has answered it.
TEST(F_Erro, ErrorsEscapingAHandlerAreShownInTheServersWords)
{
    DialogsFixture f;
    TRecordingModalSeam seam;
    InstalaF_Erro();
    const std::exception_ptr erro =
        falhaDe(QStringLiteral("select pkg_erro.raise_application_error(-20001, 'Lote 15 já consumido') from dual"));

    JanelaQueFalha janela(erro);
    janela.botao->click();

    // Exactly one dialog: the error must be shown once and not also by another message box.
    ASSERT_EQ(seam.messages.size(), 1);
    const auto &shown = seam.messages[0];
    EXPECT_EQ(shown.kind, TModalShown::ErrorDialog);
    EXPECT_EQ(shown.objectName, QStringLiteral("F_Erro"));
    EXPECT_EQ(shown.text, QStringLiteral("Lote 15 já consumido"));
    EXPECT_EQ(shown.visibleButtons, QStringList{QStringLiteral("SpeedButton1")});
    EXPECT_EQ(shown.buttonTexts, QStringList{QStringLiteral("&OK")});
    // F_Erro is the global window set up by InstalaF_Erro; it is checked first so that a missing
    // window fails here instead of crashing on the next line.
    ASSERT_NE(F_Erro, nullptr);
    EXPECT_EQ(F_Erro->sMensagemTecnica, exceptionRawText(erro));
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(QStringLiteral("ORA-20001: Lote 15")));
    EXPECT_FALSE(F_Erro->isVisible());
}

// The script runs while the dialog is open. Triggering the action fills the clipboard with the
// exhibited-message header, the shown text, a blank line, the technical header, the raw text and a
// final newline. Return on the memo then closes the window.
TEST(F_Erro, CopyingTechnicalInformationPutsBothTextsOnTheClipboard)
{
    DialogsFixture f;
    TRecordingModalSeam seam;
    InstalaF_Erro();
    const std::exception_ptr erro =
        falhaDe(QStringLiteral("select pkg_erro.raise_application_error(-20002, 'Caixa sem etiqueta') from dual"));
    const QString bruta = exceptionRawText(erro);
    // Cleared first so that a clipboard text left from before cannot satisfy the comparison.
    QApplication::clipboard()->clear();

    seam.script << TRecordingModalSeam::run([](QDialog *d) {
        // Right click on the memo, "Copiar informações técnicas", then "Fechar" (Enter).
        d->findChild<QAction *>(QStringLiteral("CopiarInformacoesTecnicas1"))->trigger();
        d->findChild<QWidget *>(QStringLiteral("Memo1"))->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d->focusWidget(), &enter);
    });
    // The captured error is passed straight to the application handler, with no window in between.
    handleApplicationException(erro);

    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\nCaixa sem etiqueta\n\n"
                             "****** Mensagem Técnica ******\n")
                  + bruta + QStringLiteral("\n"));
    EXPECT_FALSE(F_Erro->isVisible()) << "Enter on the memo closes the window";
}

// Two real server errors are checked: a plpgsql exception raised two calls deep with DETAIL and
// HINT, and a primary-key violation. The shown text must be the server's translation. The
// technical text and the copied text must both keep every listed line, including the detail, the
// hint and both function names from the call stack.
TEST(F_Erro, TheServerGetsAndTheCopyKeepsTheWholeReport)
{
    DialogsFixture f;
    // The message starts with "ORA-20001: ", so, as with pkg_erro errors, the shown text is
    // expected to be only what follows it.
    f.db.exec(QStringLiteral(
        "create function public.baixa_lote_teste(p_lote int) returns void language plpgsql as $$ "
        "begin raise exception using message = 'ORA-20001: Lote ' || p_lote || ' já consumido', "
        "detail = 'Saldo do lote: 0 kg', hint = 'Leia outro lote', errcode = 'P0001'; end $$"));
    f.db.exec(QStringLiteral("create function public.pesa_caixa_teste(p_lote int) returns void language plpgsql as $$ "
                             "begin perform public.baixa_lote_teste(p_lote); end $$"));
    f.db.exec(QStringLiteral("create table public.caixa_teste (numero int constraint caixa_teste_pk primary key)"));
    // The grant lets the fixture's operator session, which runs the TQuery, insert into the table.
    f.db.exec(QStringLiteral("grant select, insert on public.caixa_teste to public"));
    // This row is the one the second case inserts again to cause the duplicate key.
    f.db.exec(QStringLiteral("insert into public.caixa_teste values (7)"));

    struct Caso {
        QString sql;
        QString exibida;      // the server's words for the whole report
        QStringList linhas;   // what only the whole report carries
    };
    const QList<Caso> casos{
        {QStringLiteral("select public.pesa_caixa_teste(15) from dual"), QStringLiteral("Lote 15 já consumido"),
         {QStringLiteral("ORA-20001: Lote 15 já consumido"), QStringLiteral("DETAIL:  Saldo do lote: 0 kg"),
          QStringLiteral("HINT:  Leia outro lote"), QStringLiteral("baixa_lote_teste"),
          QStringLiteral("pesa_caixa_teste")}},
        // The key's value is only in the detail line.
        {QStringLiteral("insert into public.caixa_teste values (7)"),
         QStringLiteral("Registro duplicado: já existe um registro em Caixa Teste com o mesmo Numero (7).\n"
                        "Restrição: CAIXA_TESTE_PK"),
         {QStringLiteral("duplicate key value"), QStringLiteral("DETAIL:  Key (numero)=(7) already exists.")}},
    };
    // Each case gets a fresh seam and a reinstalled F_Erro, so messages and sMensagemTecnica hold
    // only that case's error. The functions and the table are shared by both cases.
    for (const Caso &c : casos) {
        TRecordingModalSeam seam;
        InstalaF_Erro();
        std::exception_ptr erro;
        try {
            TQuery q;
            q.SQL.Add(c.sql);
            // ExecSQL is used rather than Open because the insert returns no rows.
            q.ExecSQL();
        } catch (...) {
            erro = std::current_exception();
        }
        ASSERT_TRUE(erro) << c.sql.toStdString();
        QString copia;
        // copia is captured by reference and is read after handleApplicationException returns,
        // once the dialog has gone.
        seam.script << TRecordingModalSeam::run([&](QDialog *d) {
            QApplication::clipboard()->clear();
            d->findChild<QAction *>(QStringLiteral("CopiarInformacoesTecnicas1"))->trigger();
            copia = QApplication::clipboard()->text();
        });
        handleApplicationException(erro);

        ASSERT_EQ(seam.messages.size(), 1) << c.sql.toStdString();
        EXPECT_EQ(seam.messages[0].text, c.exibida);
        for (const QString &linha : c.linhas) {
            // On failure the whole technical text is printed next to the missing line.
            EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(linha)) << linha.toStdString() << "\n"
                                                                  << F_Erro->sMensagemTecnica.toStdString();
            EXPECT_TRUE(copia.contains(linha)) << linha.toStdString();
        }
    }
}

// An error whose text holds "CTB_ONLINE" shows no error message. When the server has queued
// inconsistency rows, the report TF_ProcessarContabilizacaoInconsistencia opens with them;
// otherwise nothing appears. Afterwards the queue table and the pending setting must both be
// empty.
TEST(F_Erro, AccountingErrorsShowTheInconsistenciesInsteadWhereverTheMarkerStands)
{
    struct Caso {
        QString mensagem;
        int linhasEnfileiradas;
    };
    const QList<Caso> casos{
        {QStringLiteral("Contabilização recusada pela conta 3.1.1"), 2},   // "ORA-20900: CTB_ONLINE - ..."
        {QStringLiteral("no meio do texto"), 0},
    };
    for (const Caso &c : casos) {
        // A new fixture is built for each case so that rows queued in the first case cannot reach
        // the second.
        DialogsFixture f;
        TRecordingModalSeam seam;
        InstalaF_Erro();
        // In the first case this records two rows on the host session, with documents "NF 100" and
        // "NF 101".
        for (int i = 0; i < c.linhasEnfileiradas; ++i)
            f.hostExec(QStringLiteral("select pkg_inconsistencia_contabil.registra_inconsistencia("
                                      "1, null, 'NF %1', 'NF', '%1', 'Conta sem rateio')")
                           .arg(100 + i));

        // -1 means the report was never opened, which is what the case without rows expects.
        int linhasVistas = -1;
        // onDialog answers each form dialog and reads how many rows the report's query holds.
        seam.onDialog = [&](QDialog *d) {
            auto *relatorio = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia *>(d);
            EXPECT_NE(relatorio, nullptr);
            if (relatorio)
                linhasVistas = relatorio->Q_Inconsistencia.RecordCount();
            return int(QDialog::Accepted);
        };

        // The marker at the start of the server's text, and in the middle of a text.
        const std::exception_ptr erro =
            c.linhasEnfileiradas
                ? falhaDe(QStringLiteral("select pkg_inconsistencia_contabil.erro_contabilizacao('%1') from dual")
                              .arg(c.mensagem))
                : std::make_exception_ptr(EDatabaseError(QStringLiteral("Falha: CTB_ONLINE ") + c.mensagem));
        handleApplicationException(erro);

        EXPECT_TRUE(seam.messages.isEmpty()) << c.mensagem.toStdString();
        // The report shows the rows recorded by the server, and only when there are some.
        EXPECT_EQ(seam.dialogs.size(), c.linhasEnfileiradas ? 1 : 0);
        EXPECT_EQ(linhasVistas, c.linhasEnfileiradas ? c.linhasEnfileiradas : -1);
        // This is checked on the host session: the server rows are gone from the table.
        EXPECT_EQ(f.hostValue(QStringLiteral("SELECT COUNT(*) FROM ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO")).toInt(),
                  0);
        // current_setting with missing_ok true gives null for a setting never set, and COALESCE
        // turns both unset and empty into an empty string.
        EXPECT_EQ(f.hostValue(QStringLiteral(
                                  "SELECT COALESCE(current_setting('pkg_inconsistencia_contabil.v_pendentes', true), '')"))
                      .toString(),
                  QString())
            << "the queue is cleared";
    }
}

// With Database1 closed there is no session to translate the message. The raw EDatabaseError text
// is shown as it is and starts the technical text, followed by a newline.
TEST(F_Erro, ShowsTheRawTextWhenTheServerCannotTranslateIt)
{
    DialogsFixture f;
    TRecordingModalSeam seam;
    InstalaF_Erro();
    DataModule_Library->Database1->Close();   // no session behind Data_Base

    handleApplicationException(std::make_exception_ptr(EDatabaseError(QStringLiteral("Balança sem resposta"))));

    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].kind, TModalShown::ErrorDialog);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Balança sem resposta"));
    EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(QStringLiteral("Balança sem resposta\n")));
}

// EAbort goes through handleApplicationException without any message or dialog.
TEST(F_Erro, SilentAbortsShowNothing)
{
    DialogsFixture f;
    TRecordingModalSeam seam;
    InstalaF_Erro();
    handleApplicationException(std::make_exception_ptr(EAbort()));
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_TRUE(seam.dialogs.isEmpty());
}
