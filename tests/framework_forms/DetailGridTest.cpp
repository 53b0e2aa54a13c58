// The record form: rights from the server, read-only mode, the close
// question, and saving and deleting as all-or-nothing transactions.

#include "FormsFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TF_DetailGrid5.h"
#include "session/EDatabaseError.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"
#include "session/TDatabase.h"
#include "session/TQuery.h"
#include "session/TUpdateSQL.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// A product record screen: the description edit writes its field when it
// loses the focus; the grid lists the records.
class TF_CadastroTeste : public TF_DetailGrid5
{
public:
    // FirstTabField is the edit, so CloseQuestionAnswers can expect it to hold the focus when the
    // form appears. The exit handler copies the edit's text into DESCRICAO only while the main
    // table is in edit or insert. That is how a typed description reaches the record before a save
    // or the close question. Leaving the edit while browsing changes nothing.
    TF_CadastroTeste()
    {
        setObjectName(QStringLiteral("F_CadastroTeste"));
        edtDescricao = new QLineEdit(this);
        edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
        ClientLayout()->addWidget(edtDescricao);
        grid = new TDBGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        ClientLayout()->addWidget(grid);
        BindGridMenu(grid);
        // ReadOnlyForAUserWithoutUpdateRight expects this added button to be disabled together
        // with B_Novo for a restricted user. It expects the button enabled again on the next new
        // record.
        b_imprime = AddToolButton(QStringLiteral("b_imprime"), 0);
        b_imprime->setText(QStringLiteral("&Imprime"));
        FirstTabField = edtDescricao;
        setOnExit(edtDescricao, [this] {
            if (MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert))
                MainTable->FieldByName(QStringLiteral("DESCRICAO")).setAsString(edtDescricao->text());
        });
    }
    QLineEdit *edtDescricao;
    TDBGrid *grid;
    QToolButton *b_imprime;

protected:
    // The base runs first. The plain QLineEdit is not bound to the dataset, so it is filled from
    // the current record here, and only when MainTable exists and is open.
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        if (MainTable && MainTable->Active())
            edtDescricao->setText(MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
};

// The records of the scratch table with their update statements.
struct Cadastro {
    // The update statements find the row by :OLD_ID, so an edited ID still reaches the stored row.
    // CachedUpdates keeps changes in the query until they are applied through upd. The query is
    // opened at once, ordered by ID, so at() can locate a record before any form is built.
    Cadastro()
    {
        upd.ModifySQL.Add(QStringLiteral("UPDATE ORVEX_PCP.TESTE_CADASTRO SET DESCRICAO = :DESCRICAO,"
                                         " OBSERVACAO = :OBSERVACAO WHERE ID = :OLD_ID"));
        upd.InsertSQL.Add(QStringLiteral("INSERT INTO ORVEX_PCP.TESTE_CADASTRO (ID, DESCRICAO, OBSERVACAO)"
                                         " VALUES (:ID, :DESCRICAO, :OBSERVACAO)"));
        upd.DeleteSQL.Add(QStringLiteral("DELETE ORVEX_PCP.TESTE_CADASTRO WHERE ID = :OLD_ID"));
        query.Name = QStringLiteral("Q_Cadastro");
        query.SQL.Add(QStringLiteral("SELECT ID, DESCRICAO, OBSERVACAO FROM ORVEX_PCP.TESTE_CADASTRO ORDER BY ID"));
        query.CachedUpdates = true;
        query.UpdateObject = &upd;
        query.Open();
    }
    // Moves the cursor to the record with that ID. The form then works on that row when
    // AlteraRegistro or ExcluiRegistro receives the query.
    void at(int id) { query.Locate(QStringLiteral("ID"), id); }
    TUpdateSQL upd;
    TQuery query;
};

// Errors that reach the module's exception handler during a test.
struct CapturedErrors {
    // While this object lives, every exception that reaches the module handler is stored as text,
    // in arrival order. The destructor clears the handler so that later tests do not write into a
    // destroyed list.
    CapturedErrors()
    {
        setApplicationExceptionHandler([this](std::exception_ptr e) { texts << exceptionText(e); });
    }
    ~CapturedErrors() { setApplicationExceptionHandler({}); }
    QStringList texts;
};

// Reads the stored value through the test database rather than through the form's query. It
// therefore shows only what a save actually committed.
QString descricao(FormsFixture *, orvex::test::TestDatabase &db, int id)
{
    return db.value(QStringLiteral("SELECT descricao FROM orvex_pcp.teste_cadastro WHERE id = %1").arg(id)).toString();
}

} // namespace

class RecordForm : public FormsFixture
{
protected:
    QString descricaoNoBanco(int id) { return descricao(this, db(), id); }
};

// Each pass uses the same steps. The first pass inserts a restriction row for OPERADOR1, the user
// SetUp connects as. The second pass deletes all restriction rows, so the same form runs without
// any limit.
TEST_F(RecordForm, ReadOnlyForAUserWithoutUpdateRight)
{
    for (const bool restrito : {true, false}) {
        SCOPED_TRACE(restrito ? "NO_UPDATE = 1" : "no restriction");
        db().exec(restrito ? QStringLiteral("INSERT INTO orvex.usuario_restricao VALUES ('OPERADOR1', 0, 1, 0)")
                           : QStringLiteral("DELETE FROM orvex.usuario_restricao"));
        Cadastro c;
        c.at(3);
        TF_CadastroTeste form;
        form.grid->setDataSet(&c.query);
        // The one prepared answer is No, for the close question. That question is expected only in
        // the unrestricted pass.
        TRecordingModalSeam seam;
        seam.answers = {QMessageBox::No};
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            const bool ativo = !restrito;
            EXPECT_EQ(child<QToolButton>(d, "B_Novo")->isEnabled(), ativo);
            EXPECT_EQ(child<QToolButton>(d, "B_Grava")->isEnabled(), ativo);
            EXPECT_EQ(child<QToolButton>(d, "b_imprime")->isEnabled(), ativo);
            EXPECT_TRUE(child<QToolButton>(d, "B_Sair")->isEnabled());
            for (const char *item : {"Novo1", "Grava1", "Adiciona1", "Modifica1", "Exclui1"})
                EXPECT_EQ(child<QAction>(d, item)->isEnabled(), ativo) << item;
            EXPECT_TRUE(child<QAction>(d, "Sair1")->isEnabled());
            EXPECT_EQ(form.grid->ReadOnly(), restrito);

            // Ctrl+S does nothing for the restricted user.
            form.edtDescricao->setFocus();
            form.edtDescricao->setText(QStringLiteral("ACEM ALTERADO"));
            if (restrito)
                QTest::keyClick(form.edtDescricao, Qt::Key_S, Qt::ControlModifier);
            QTest::mouseClick(child<QToolButton>(d, "B_Sair"), Qt::LeftButton);
            return finish(d);
        };
        form.AlteraRegistro(&c.query);
        EXPECT_EQ(form.NO_Update, restrito);
        EXPECT_EQ(seam.messages.size(), restrito ? 0 : 1) << "the close question is asked only of who may save";
        EXPECT_EQ(descricaoNoBanco(3), QStringLiteral("ACEM"));
        // Whichever path closed the form, the query must be back in browse with nothing left in
        // edit.
        EXPECT_EQ(c.query.State(), dsBrowse);

        // The next new record gives everything back.
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            EXPECT_TRUE(child<QToolButton>(d, "B_Novo")->isEnabled());
            EXPECT_TRUE(child<QToolButton>(d, "b_imprime")->isEnabled());
            EXPECT_TRUE(child<QAction>(d, "Grava1")->isEnabled());
            EXPECT_FALSE(form.grid->ReadOnly());
            return finish(d);
        };
        // The restriction row is still present in the first pass, yet the new-record form must
        // enable everything again.
        form.NovoRegistro(&c.query);
        EXPECT_EQ(form.SavedObjectsCount(), 0);
    }
}

// Cancel keeps the form open and the record in edit with the typed text. No closes it and drops
// the change. Yes saves ACEM ESPECIAL. Each case starts from a new Cadastro query.
TEST_F(RecordForm, CloseQuestionAnswers)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool staysOpen;
        const char *saved;
    };
    const Case cases[] = {
        {QMessageBox::Cancel, true, "ACEM"},
        {QMessageBox::No, false, "ACEM"},
        {QMessageBox::Yes, false, "ACEM ESPECIAL"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(int(k.answer));
        Cadastro c;
        c.at(3);
        TF_CadastroTeste form;
        TRecordingModalSeam seam;
        seam.answers = {k.answer};
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            EXPECT_EQ(QApplication::focusWidget(), form.edtDescricao) << "FirstTabField has the focus";
            // selectAll makes the typed keys replace ACEM. Under Cancel the field already holds
            // the new text, so closing through Sair1 ran the edit's exit handler before the
            // question was asked.
            form.edtDescricao->selectAll();
            QTest::keyClicks(form.edtDescricao, QStringLiteral("ACEM ESPECIAL"));
            QTest::keyClick(form.edtDescricao, Qt::Key_Escape);   // Sair1
            EXPECT_EQ(d->isVisible(), k.staysOpen);
            if (k.staysOpen) {
                EXPECT_EQ(form.edtDescricao->text(), QStringLiteral("ACEM ESPECIAL"));
                EXPECT_EQ(c.query.State(), dsEdit);
                EXPECT_EQ(c.query.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("ACEM ESPECIAL"));
            }
            return finish(d);
        };
        form.AlteraRegistro(&c.query);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(seam.messages[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(descricaoNoBanco(3), QString::fromLatin1(k.saved));
        // No answer may leave a database transaction open.
        EXPECT_FALSE(TDatabase().InTransaction());
    }
}

// OnCommit runs inside the save's transaction with excluindo false, and it writes a log row. When
// it throws, both the record change and the log row are rolled back. The error goes to the module
// handler, not to a message box, and the form stays open in edit with the focus on the
// description.
TEST_F(RecordForm, SaveIsAllOrNothingWithOnCommit)
{
    for (const bool recusa : {false, true}) {
        SCOPED_TRACE(recusa ? "OnCommit refuses" : "OnCommit succeeds");
        // Both pieces of state are reset each pass, because the successful pass changes row 1 and
        // adds a log row.
        db().exec(QStringLiteral("DELETE FROM orvex_pcp.teste_cadastro_log"));
        db().exec(QStringLiteral("UPDATE orvex_pcp.teste_cadastro SET descricao = 'PALETA' WHERE id = 1"));
        Cadastro c;
        c.at(1);
        TF_CadastroTeste form;
        form.OnCommit = [&](bool excluindo) {
            EXPECT_FALSE(excluindo);
            EXPECT_TRUE(TDatabase().InTransaction());
            TQuery log;
            log.SQL.Add(QStringLiteral("INSERT INTO ORVEX_PCP.TESTE_CADASTRO_LOG (ID, ACAO) VALUES (:ID, 'GRAVA')"));
            log.ParamByName(QStringLiteral("ID")).setAsInteger(1);
            log.ExecSQL();
            if (recusa)
                throw EDatabaseError(QStringLiteral("Registro recusado"));
        };
        CapturedErrors errors;
        TRecordingModalSeam seam;
        seam.answers = {QMessageBox::No};
        seam.onDialog = [&](QDialog *d) {
            showActive(d);
            form.edtDescricao->setText(QStringLiteral("PALETA SEM OSSO"));
            QTest::mouseClick(child<QToolButton>(d, "B_Grava"), Qt::LeftButton);
            EXPECT_EQ(d->isVisible(), recusa);
            if (recusa) {
                EXPECT_EQ(errors.texts, QStringList{QStringLiteral("Registro recusado")});
                EXPECT_EQ(c.query.State(), dsEdit) << "the record is back in edit";
                EXPECT_EQ(c.query.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                          QStringLiteral("PALETA SEM OSSO"));
                EXPECT_EQ(QApplication::focusWidget(), form.edtDescricao);
                // Leaving without saving drops the change.
                QTest::mouseClick(child<QToolButton>(d, "B_Sair"), Qt::LeftButton);
                EXPECT_FALSE(d->isVisible());
                // The single message is the close question after B_Sair, answered No. The refused
                // save added none, since its error went to CapturedErrors.
                EXPECT_EQ(seam.messages.size(), 1);
            }
            return finish(d);
        };
        form.AlteraRegistro(&c.query);
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_EQ(descricaoNoBanco(1), recusa ? QStringLiteral("PALETA") : QStringLiteral("PALETA SEM OSSO"));
        EXPECT_EQ(adminValue(QStringLiteral("SELECT count(*) FROM orvex_pcp.teste_cadastro_log")).toInt(),
                  recusa ? 0 : 1);
        // After both a refused and a successful save, the cached query holds no pending update.
        EXPECT_FALSE(c.query.UpdatesPending());
    }
}

// With pergunta, the answer comes from the question shown to the operator. Without it, the
// caller's retorno decides and no message appears. commitRan records OnCommit's excluindo flag, so
// it is true only when OnCommit ran for a delete.
TEST_F(RecordForm, DeleteAsksAndHonoursTheAnswer)
{
    struct Case {
        bool pergunta;
        QMessageBox::StandardButton retorno;   // the answer, or the caller's value
        bool deleted;
    };
    const Case cases[] = {
        {true, QMessageBox::Yes, true},
        {true, QMessageBox::No, false},
        {false, QMessageBox::No, false},
        {false, QMessageBox::Yes, true},
    };
    // The target ID moves on only after a real deletion, because that row no longer exists. Rows 1
    // and 2 are deleted in turn.
    int id = 1;
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::Message() << "Pergunta " << k.pergunta << " Retorno " << int(k.retorno));
        Cadastro c;
        c.at(id);
        TF_CadastroTeste form;
        bool commitRan = false;
        form.OnCommit = [&](bool excluindo) { commitRan = excluindo; };
        TRecordingModalSeam seam;
        // NoButton is passed whenever the question is asked, so the result must come from the
        // prepared answer and not from the caller.
        QMessageBox::StandardButton retorno = k.pergunta ? QMessageBox::NoButton : k.retorno;
        if (k.pergunta)
            seam.answers = {k.retorno};
        EXPECT_EQ(form.ExcluiRegistro(&c.query, k.pergunta, retorno), k.deleted);
        EXPECT_EQ(seam.messages.size(), k.pergunta ? 1 : 0);
        if (k.pergunta)
            EXPECT_EQ(seam.messages[0].text, QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(commitRan, k.deleted);
        EXPECT_EQ(adminValue(QStringLiteral("SELECT count(*) FROM orvex_pcp.teste_cadastro WHERE id = %1").arg(id)).toInt(),
                  k.deleted ? 0 : 1);
        if (k.deleted)
            ++id;
    }
}

// OnCommit refuses the delete. ExcluiRegistro passes the error to the caller, rolls back the
// transaction, and keeps the row both in the table and in the query, which still lists all four
// seeded records.
TEST_F(RecordForm, FailedDeleteRollsBackAndKeepsTheRecord)
{
    Cadastro c;
    c.at(2);
    TF_CadastroTeste form;
    form.OnCommit = [](bool) { throw EDatabaseError(QStringLiteral("Exclusão recusada")); };
    QMessageBox::StandardButton retorno = QMessageBox::Yes;
    EXPECT_THROW(form.ExcluiRegistro(&c.query, false, retorno), EDatabaseError);
    EXPECT_FALSE(TDatabase().InTransaction());
    EXPECT_EQ(descricaoNoBanco(2), QStringLiteral("CORTE D'AGUA"));
    EXPECT_FALSE(c.query.UpdatesPending());
    EXPECT_EQ(c.query.RecordCount(), 4) << "the record is back in the list";
}
