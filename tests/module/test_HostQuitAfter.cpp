// A timed run of the host (--quit-after) ends by itself whatever the module
// shows at start.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QProcess>

using orvex::test::StandIn;

namespace {

// A production stop left open at the demo workstation (an idle host, a
// log-off) puts the stop panel over the entry list at start; the panel
// asks the operator for a reason before it closes, but the host closing
// the module's windows is not the operator: the run still ends, and the
// stop stays open for the next start.
TEST(HostQuitAfter, EndsWithTheStopPanelShownAtStart)
{
    orvex::test::TestDatabase db;
    db.exec(QStringLiteral(
        "insert into orvex_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
        "values (950, 1, 101, 'ESTACAO-DEMO', sysdate() - interval '1 hour', 'OPERADOR2', 0)"));

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ORVEX_PG_SOCKET"), StandIn::socketDir());
    env.insert(QStringLiteral("ClientName"), QStringLiteral("ESTACAO-DEMO"));
    env.insert(QStringLiteral("ORVEX_PASSWORD"), StandIn::password(QStringLiteral("OPERADOR1")));
    env.remove(QStringLiteral("ORVEX_USER"));
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(ORVEX_BINARY_DIR "/bin/orvex-host"),
               {QStringLiteral("--user"), QStringLiteral("OPERADOR1"), QStringLiteral("--database"), db.name(),
                QStringLiteral("--quit-after"), QStringLiteral("1500")});
    const bool ended = host.waitForFinished(60000);
    const QString errors = QString::fromUtf8(host.readAllStandardError());
    if (!ended) {
        host.kill();
        host.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the host was still running a minute later\n" << errors.toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << errors.toStdString();

    // The panel did show: the operator now at the workstation took the stop over.
    EXPECT_EQ(db.value(QStringLiteral("select operador from orvex_pcp.controle_parada_producao "
                                      "where id_controle_parada_producao = 950")).toString(),
              QStringLiteral("OPERADOR1"));
    EXPECT_EQ(db.value(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao "
                                      "where id_controle_parada_producao = 950 and data_hora_final is null")).toInt(),
              1);
}

} // namespace
