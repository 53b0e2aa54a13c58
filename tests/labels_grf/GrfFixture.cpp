/*
 * Implements the fixture's setup, teardown and its database and file helpers. SetUp points the
 * environment at a new temporary folder, a named workstation and a short printer time limit, loads
 * the module, opens a uniquely named host connection as OPERADOR1 and hands that connection to the
 * library data module, then creates the modal seam; TearDown undoes these steps in reverse. Every
 * environment change goes through definirAmbiente, which records the earlier value so that
 * TearDown can put it back. The query helpers run on the same host connection as Database1, so
 * they see the key lists and log rows the dialogs write.
 */
#include "GrfFixture.h"

#include "labels/ArquivosPorta.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "module/TModuleApplication.h"
#include "session/TQuery.h"
#include "session/TSessionDatabase.h"
#include "session/U_DataModule_Library.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

namespace {
// Gives each SetUp its own connection name, so a connection left over from an earlier test is
// never picked up again; fetchAndAddRelaxed returns the old value, so the first name is
// grf_host_0.
QAtomicInt g_hosts;
// Marks a variable that had no value before the test, so TearDown can tell "unset" apart from "set
// to an empty value".
const QByteArray kAusente("\0", 1);
} // namespace

void GrfFixture::SetUp()
{
    ASSERT_TRUE(m_pasta.isValid());
    // The configuration path lies inside the temporary folder, so PORTGRF.INI and any other
    // configuration files the test writes go away with the folder.
    definirAmbiente("ORVEX_CONFIG", QByteArray(m_pasta.filePath(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit()));
    definirAmbiente("ClientName", kEstacao);
    definirAmbiente("ORVEX_PRINTER_TIMEOUT_MS", QByteArray::number(kTempoLimiteMs));
    // Points CUPS_SERVER at a socket path inside the temporary folder that nothing creates.
    definirAmbiente("CUPS_SERVER", QByteArray(m_pasta.filePath(QStringLiteral("sem-cupsd.sock")).toLocal8Bit()));
    // An empty value unsets the variable, so no port mapping from the outer environment leaks into
    // a test; tests that need a mapping set it themselves later.
    for (const char *nome : {"PRN", "LPT1", "COM1"})
        definirAmbiente(QByteArray("ORVEX_PORT_") + nome, QByteArray());

    TModuleApplication::instance().load();
    db = new orvex::test::TestDatabase;
    m_host = QStringLiteral("grf_host_%1").arg(g_hosts.fetchAndAddRelaxed(1));
    const QString usuario = QStringLiteral("OPERADOR1");
    // If this assertion fails, googletest skips the test body but still runs TearDown, which has
    // to cope with seam still being null.
    QSqlDatabase h = db->connectAs(m_host, usuario, StandIn::password(usuario));
    ASSERT_TRUE(h.isOpen()) << h.lastError().text().toStdString();
    hostExec(QStringLiteral("select orvex.set_nls_parameters()"));
    // The dialogs and these helpers share one session through this handle.
    DataModule_Library->Database1->setHandle(m_host);
    seam = new TRecordingModalSeam;
}

void GrfFixture::TearDown()
{
    // Clears the global current-dialog pointer, so a dialog left registered by one test cannot
    // reach the next.
    F_ImpressaoEtiquetaInternaGRF = nullptr;
    delete seam;
    seam = nullptr;
    // DataModule_Library is checked for null first, because TearDown can run after a SetUp that
    // stopped early.
    if (DataModule_Library)
        DataModule_Library->Database1->Close();
    delete db;
    db = nullptr;
    // The saved values are replayed from last to first, so a variable changed twice ends at its
    // earliest value. For example, ORVEX_PORT_LPT1 is saved in SetUp and again by a test: the
    // test's entry is restored first, then SetUp's, which leaves the value it had before the test.
    for (auto it = m_anteriores.crbegin(); it != m_anteriores.crend(); ++it) {
        if (it->second == kAusente)
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    m_anteriores.clear();
}

void GrfFixture::definirAmbiente(const QByteArray &variavel, const QByteArray &valor)
{
    // The current value is recorded before any change, so every call can be undone, including
    // repeated calls on the same name.
    m_anteriores.append(
        {variavel, qEnvironmentVariableIsSet(variavel.constData()) ? qgetenv(variavel.constData()) : kAusente});
    // An empty value means "unset" rather than "set to empty".
    if (valor.isEmpty())
        qunsetenv(variavel.constData());
    else
        qputenv(variavel.constData(), valor);
}

QString GrfFixture::caminhoPortaGrf() const
{
    return ArquivosPorta::caminho(ArquivosPorta::kPortaGrf);
}

void GrfFixture::gravarPorta(const QString &porta)
{
    // Truncating replaces any earlier port. The line is written with no newline, in the same form
    // the port dialog produces (a test compares the two byte for byte).
    QFile f(caminhoPortaGrf());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[PORTA] " + porta.toUtf8());
}

QByteArray GrfFixture::lerArquivo(const QString &caminho) const
{
    QFile f(caminho);
    // A missing file reads as an empty array, so comparisons fail in the usual way instead of
    // aborting the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GrfFixture::hostExec(const QString &sql)
{
    // Passing false takes the already open connection by name without trying to open it again.
    QSqlQuery q(QSqlDatabase::database(m_host, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
}

QVariant GrfFixture::hostValue(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(m_host, false));
    // A query that runs but returns no row also counts as a failure, and the caller gets an
    // invalid QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

QList<int> GrfFixture::chave(int numero)
{
    QSqlQuery q(QSqlDatabase::database(m_host, false));
    QList<int> valores;
    if (!q.exec(QStringLiteral("select numero from orvex.clausula_in where chave = %1 order by numero").arg(numero))) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        return valores;
    }
    while (q.next())
        valores << q.value(0).toInt();
    return valores;
}

void GrfFixture::preencherChave(int numero, const QList<int> &valores)
{
    hostExec(QStringLiteral("delete from orvex.clausula_in where chave = %1").arg(numero));
    for (int v : valores)
        hostExec(QStringLiteral("insert into orvex.clausula_in (chave, numero) values (%1, %2)").arg(numero).arg(v));
}

QByteArray GrfFixture::arquivoGrf(int id)
{
    // ARQUIVO is read as text and turned back into UTF-8 bytes; the tests compare printed bytes
    // with this value.
    return hostValue(QStringLiteral("select arquivo from orvex_pcp.arquivos_grf where id_arquivos_grf = %1").arg(id))
        .toString()
        .toUtf8();
}

QStringList GrfFixture::registrosEnviados()
{
    QSqlQuery q(QSqlDatabase::database(m_host, false));
    QStringList linhas;
    if (!q.exec(QStringLiteral("select nome_arquivo, descricao_pacote, usuario_impressao, estacao_trabalho,"
                               "       porta_impressao"
                               "  from orvex_pcp.arquivos_grf_impressao"
                               " order by id_arquivos_grf_impressao"))) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        return linhas;
    }
    while (q.next()) {
        QStringList campos;
        // The five columns are joined with '|' in the same order registro uses in the send tests.
        for (int i = 0; i < 5; ++i)
            campos << q.value(i).toString();
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

QStringList GrfFixture::linhas(TQuery &itens)
{
    QStringList resultado;
    // The caller's record position is put back afterwards when RecNo was above zero, so reading
    // the list does not leave the dialog's cursor at the end.
    const int atual = itens.RecNo();
    for (itens.First(); !itens.Eof(); itens.Next())
        resultado << QStringLiteral("%1:%2:%3")
                         .arg(itens.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString())
                         .arg(itens.FieldByName(QStringLiteral("SELECIONADO")).AsInteger())
                         .arg(itens.FieldByName(QStringLiteral("STATUS")).AsString().trimmed());
    // STATUS is trimmed before this point, so padded values compare equal to the plain text the
    // tests expect.
    if (atual > 0)
        itens.setRecNo(atual);
    return resultado;
}

QStringList GrfFixture::textos(TModalShown::Kind tipo) const
{
    QStringList resultado;
    // Messages keep the order in which they were shown.
    for (const auto &m : seam->messages)
        if (m.kind == tipo)
            resultado << m.text;
    return resultado;
}
