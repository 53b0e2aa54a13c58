/*
 * Gives each forms test a new test database holding the scratch tables, opens a host session on it
 * as OPERADOR1, and points the module's Database1 at that session by its connection name.
 * connectAs can be called again mid-test to switch the operator. TearDown closes Database1 before
 * the database is dropped. showActive and finish are the helpers that test handlers use to display
 * a form and to end one their actions left open.
 */
#include "FormsFixture.h"

#include "module/TModuleApplication.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using orvex::test::StandIn;

namespace {
// The counter gives each connectAs a connection name not used before in the process, even when
// several tests run one after another.
QAtomicInt g_sessions;
}

void FormsFixture::SetUp()
{
    TModuleApplication::instance().load();
    ASSERT_NE(DataModule_Library, nullptr);
    m_db = std::make_unique<orvex::test::TestDatabase>();
    // Four rows are seeded, and the doubled quotes store apostrophes. The lookup tests search for
    // these apostrophes. The grant lets the operator session, not only the owner, read and write
    // both tables.
    m_db->exec(QStringLiteral(
        "CREATE TABLE orvex_pcp.teste_cadastro ("
        " id numeric(10) PRIMARY KEY, descricao varchar(40) NOT NULL, observacao varchar(200));"
        "CREATE TABLE orvex_pcp.teste_cadastro_log (id numeric(10), acao varchar(10));"
        "GRANT SELECT, INSERT, UPDATE, DELETE ON orvex_pcp.teste_cadastro, orvex_pcp.teste_cadastro_log TO PUBLIC;"
        "INSERT INTO orvex_pcp.teste_cadastro VALUES"
        " (1, 'PALETA', NULL), (2, 'CORTE D''AGUA', NULL), (3, 'ACEM', 'CORTE DIANTEIRO'),"
        " (4, 'D''AGUA E SAL', NULL)"));
    connectAs(QStringLiteral("OPERADOR1"));
}

void FormsFixture::connectAs(const QString &user)
{
    // Database1 is closed before it is switched to the new host connection.
    DataModule_Library->Database1->Close();
    m_host = QStringLiteral("forms_host_%1").arg(g_sessions.fetchAndAddRelaxed(1));
    QSqlDatabase host = m_db->connectAs(m_host, user, StandIn::password(user));
    ASSERT_TRUE(host.isOpen()) << host.lastError().text().toStdString();
    QSqlQuery q(host);
    // The session setup runs on the host connection before Database1 takes it over, so every form
    // query sees those settings.
    ASSERT_TRUE(q.exec(QStringLiteral("select orvex.set_nls_parameters()"))) << q.lastError().text().toStdString();
    DataModule_Library->Database1->setHandle(m_host);
}

void FormsFixture::TearDown()
{
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    m_db.reset();
}

void FormsFixture::showActive(QDialog *dialog)
{
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
}

int FormsFixture::finish(QDialog *dialog)
{
    // A dialog still visible was not closed by the test's actions, so it is hidden and reported as
    // Rejected. Otherwise the result it was closed with is returned.
    if (dialog->isVisible()) {
        dialog->hide();
        return QDialog::Rejected;
    }
    return dialog->result();
}
