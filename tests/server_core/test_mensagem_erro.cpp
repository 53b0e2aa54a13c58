/*
 * Checks pkg_erro.mensagem_erro, the server function that turns a refused statement's error text
 * into a Portuguese message for the operator. Each test runs its statements on an operator's
 * connection to a database of its own, so the errors come back as the module would receive them,
 * then passes their text through the function. The cases cover refusals raised by this server, the
 * plant server's ORA- wording, a message kept for a named constraint, and texts that must come
 * back unchanged.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

using namespace orvex::test;

namespace {

// An operator's session on a database of its own, with a few rows to refuse.
class MensagemErro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Company 9001 and a warehouse that refers to it give the duplicate, missing-parent and
        // in-use cases rows to collide with.
        db.exec("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9001, 'EMPRESA TESTE')");
        // DEVOLUCAO 0 is accepted here; the check-constraint case sets 5 to be refused.
        db.exec("INSERT INTO ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, DEVOLUCAO, CODIGO_EMPRESA) "
                "VALUES (9001, 'CAMARA TESTE', 0, 9001)");
        // The rows are added through the test database first; the statements to refuse then run on
        // OPERADOR1's connection.
        op = db.connectAs("mensagem_op", "OPERADOR1", StandIn::password("OPERADOR1"));
        ASSERT_TRUE(op.isOpen()) << op.lastError().text().toStdString();
    }

    // The error as the module receives it from the driver, when it fails.
    QSqlError fail(const QString &sql)
    {
        QSqlQuery q(op);
        // A statement that succeeds fails the test, and its empty error is still returned, so the
        // message comparison fails as well.
        EXPECT_FALSE(q.exec(sql)) << "statement should have failed: " << sql.toStdString();
        return q.lastError();
    }

    QString mensagem(const QString &texto)
    {
        QSqlQuery q(op);
        // The text is bound instead of spliced into the SQL, so quotes and line breaks in an error
        // reach the function unchanged.
        q.prepare("SELECT pkg_erro.mensagem_erro(?) mensagem");
        q.addBindValue(texto);
        // A failure is recorded and an empty text returned, so the caller's comparison fails while
        // the test goes on.
        if (!q.exec() || !q.next()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return {};
        }
        return q.value(0).toString();
    }

    TestDatabase db;
    QSqlDatabase op;
};

// A statement or error text, and the exact message it must become.
struct Recusa {
    const char *statement;
    const char *expected;
};

} // namespace

TEST_F(MensagemErro, RefusalsOfTheServerBecomePortuguese)
{
    const Recusa cases[] = {
        {"INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9001, 'OUTRA')",
         "Registro duplicado: já existe um registro em Empresa com o mesmo Codigo Empresa (9001).\n"
         "Restrição: EMPRESA_PK"},
        {"INSERT INTO ORVEX_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) VALUES (9002, 'X', 9999)",
         "Registro não encontrado: Codigo Empresa (9999) informado em Almoxarifado não existe em Empresa.\n"
         "Restrição: ALMOXARIFADO_EMPRESA_FK"},
        {"DELETE FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 9001",
         "Registro em uso: o registro de Empresa (Codigo Empresa 9001) é usado em Almoxarifado "
         "e não pode ser excluído nem alterado.\nRestrição: ALMOXARIFADO_EMPRESA_FK"},
        {"INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (9002)",
         "Campo obrigatório: Razao Social deve ser informado em Empresa."},
        {"UPDATE ORVEX_MAT.ALMOXARIFADO SET DEVOLUCAO = 5 WHERE CODIGO_ALMOXARIFADO = 9001",
         "Valor inválido: Almoxarifado não aceita o valor informado em Devolucao.\n"
         "Restrição: ALMOXARIFADO_DEVOLUCAO_CK"},
        {"INSERT INTO ORVEX.CONFIG_ORVEX (VERSAO_CONTROLE_ESTOQUE) VALUES (1)",
         "Registro duplicado: já existe um registro em Config Orvex com os mesmos dados.\n"
         "Restrição: CONFIG_ORVEX_UNICA_UK"},
        // The ERP's own refusals: only their text, whatever context the server adds.
        {"SELECT pkg_erro.raise_application_error(-20001, 'Lote já cancelado.' || chr(13) || 'Verifique!')",
         "Lote já cancelado.\rVerifique!"},
        {"DO $$ BEGIN PERFORM pkg_erro.raise_application_error(-20150, 'Peso acima do limite'); END $$",
         "Peso acima do limite"},
    };
    for (const Recusa &c : cases) {
        SCOPED_TRACE(c.statement);
        const QSqlError e = fail(QString::fromUtf8(c.statement));
        // Whole driver text and the server's part alone give the same message.
        EXPECT_EQ(mensagem(e.text()), QString::fromUtf8(c.expected)) << e.text().toStdString();
        EXPECT_EQ(mensagem(e.databaseText()), QString::fromUtf8(c.expected));
    }
}

// A row in MENSAGEM_RESTRICAO for the constraint replaces the whole generic message, the Restrição
// line included.
TEST_F(MensagemErro, TextKeptForAConstraintWins)
{
    db.exec("INSERT INTO ORVEX.MENSAGEM_RESTRICAO (NOME_RESTRICAO, MENSAGEM) "
            "VALUES ('EMPRESA_PK', 'Já existe uma empresa com este código.')");
    const QSqlError e = fail("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9001, 'X')");
    EXPECT_EQ(mensagem(e.text()), QString::fromUtf8("Já existe uma empresa com este código."));
}

TEST_F(MensagemErro, PlantServerWordingIsUnderstoodToo)
{
    // These texts carry no key value, so the messages leave it out; a constraint with no known
    // table loses the table name, and an ORA-20xxx keeps only its own line, without the ORA-06512
    // trace.
    const Recusa cases[] = {
        {"ORA-00001: unique constraint (ORVEX_FIS.EMPRESA_PK) violated",
         "Registro duplicado: já existe um registro em Empresa com o mesmo Codigo Empresa.\nRestrição: EMPRESA_PK"},
        {"ORA-02291: integrity constraint (ORVEX_MAT.ALMOXARIFADO_EMPRESA_FK) violated - parent key not found",
         "Registro não encontrado: Codigo Empresa informado em Almoxarifado não existe em Empresa.\n"
         "Restrição: ALMOXARIFADO_EMPRESA_FK"},
        {"ORA-02292: integrity constraint (ORVEX_MAT.ALMOXARIFADO_EMPRESA_FK) violated - child record found",
         "Registro em uso: o registro de Empresa (Codigo Empresa) é usado em Almoxarifado "
         "e não pode ser excluído nem alterado.\nRestrição: ALMOXARIFADO_EMPRESA_FK"},
        {"ORA-01400: cannot insert NULL into (\"ORVEX_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")",
         "Campo obrigatório: Razao Social deve ser informado em Empresa."},
        {"ORA-02290: check constraint (ORVEX_MAT.ALMOXARIFADO_DEVOLUCAO_CK) violated",
         "Valor inválido: Almoxarifado não aceita o valor informado em Devolucao.\n"
         "Restrição: ALMOXARIFADO_DEVOLUCAO_CK"},
        {"ORA-00001: unique constraint (ORVEX_PCP.SEM_TABELA_UK) violated",
         "Registro duplicado: já existe um registro com os mesmos dados.\nRestrição: SEM_TABELA_UK"},
        {"ORA-20010: Etiqueta já lida!\nORA-06512: at \"ORVEX_PCP.PKG_LOTE_ENTRADA\", line 12",
         "Etiqueta já lida!"},
    };
    for (const Recusa &c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(mensagem(QString::fromUtf8(c.statement)), QString::fromUtf8(c.expected));
    }
}

TEST_F(MensagemErro, AnyOtherTextComesBackUnchanged)
{
    // A division by zero is an error the function does not translate, so both its forms must come
    // back as sent.
    const QSqlError divisao = fail("SELECT 1 / 0");
    const QString texts[] = {
        divisao.text(),
        divisao.databaseText(),
        QString(),
        QString::fromUtf8("Não foi possível abrir a porta COM3"),
        QString::fromUtf8("ORA-12541: TNS:no listener"),
        // only looks like a refusal
        QString::fromUtf8("duplicate key value"),
    };
    // Also covers an empty text and an ORA- code that is not among those translated.
    for (const QString &t : texts)
        EXPECT_EQ(mensagem(t), t) << t.toStdString();
}
