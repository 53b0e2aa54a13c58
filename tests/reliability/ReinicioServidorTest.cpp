// The server restarted, by fast and by immediate shutdowns, while stations
// weigh: a station that loses its session says so and does not crash, no
// confirmed weighing is lost, and the next station confirms.
//
// Needs a cluster of its own that may be restarted, with synchronous
// commits: ./run reliability makes one and names the command that restarts
// it in ORVEX_RELIABILITY_RESTART (the shutdown mode follows).
#include "Confiabilidade.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QThread>

#include <memory>
#include <vector>

using namespace confiabilidade;

namespace {

bool reiniciar(const QString &comando, const QString &modo)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments({QStringLiteral("-c"), comando + QLatin1Char(' ') + modo});
    p.start();
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(ReinicioServidor, StationsWeighingThroughRestartsLoseNoConfirmedWeighing)
{
    const QString comando = qEnvironmentVariable("ORVEX_RELIABILITY_RESTART");
    if (qEnvironmentVariable("ORVEX_RELIABILITY") != QLatin1String("full") || comando.isEmpty())
        GTEST_SKIP() << "run by ./run reliability, on a cluster of its own";
    Banco banco;
    const QStringList base{QStringLiteral("--kind"), QString::fromLatin1(kQuarteio.nome), QStringLiteral("--order"),
                           QString::number(kQuarteio.ordem), QStringLiteral("--pieces"), QStringLiteral("40")};
    int semente = 0;
    auto nova = [&] {
        return std::make_unique<Execucao>(banco.db.name(), base + QStringList{QStringLiteral("--seed"), QString::number(++semente)});
    };
    std::vector<std::unique_ptr<Execucao>> estacoes;
    estacoes.push_back(nova());
    estacoes.push_back(nova());
    QList<qint64> confirmados;
    int interrompidas = 0;
    // A station that ended is looked at and replaced by a new one.
    auto colher = [&](bool substituir) {
        for (auto &e : estacoes) {
            if (!e || !e->aguardar(substituir ? 0 : 180000))
                continue;
            confirmados += e->ids();
            EXPECT_FALSE(e->morto()) << "a station crashed: " << e->relato().toStdString();
            if (e->codigo() != 0) {
                // Its session lost: the station could not be opened, or a
                // confirmation ended with the message the operator saw.
                ++interrompidas;
                EXPECT_TRUE(e->codigo() == 2 || e->codigo() == 3) << e->relato().toStdString();
                if (e->codigo() == 3) {
                    EXPECT_TRUE(e->relato().contains(QLatin1String("message: "))) << "no message shown: "
                                                                                  << e->relato().toStdString();
                }
            }
            e = substituir ? nova() : nullptr;
        }
    };
    const QString modos[] = {QStringLiteral("fast"), QStringLiteral("immediate")};
    for (int r = 0; r < 6; ++r) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 4000) {
            colher(true);
            QThread::msleep(100);
        }
        ASSERT_TRUE(reiniciar(comando, modos[r % 2])) << "the server did not restart";
    }
    colher(false);
    // The sessions of this test died with the server: open them again.
    banco.db.admin().close();
    QSqlDatabase::database(QStringLiteral("orvex_test_cluster_admin"), false).close();

    const QList<qint64> gravados = banco.ids(kQuarteio.ordem);
    for (qint64 id : std::as_const(confirmados))
        EXPECT_TRUE(gravados.contains(id)) << "confirmed weighing " << id << " lost";
    const QStringList faltas = banco.faltas();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    RecordProperty("confirmed", int(confirmados.size()));
    RecordProperty("interrupted", interrompidas);

    Execucao depois(banco.db.name(), base.mid(0, 4));
    ASSERT_TRUE(depois.aguardar(180000));
    EXPECT_EQ(depois.codigo(), 0) << depois.relato().toStdString();
    EXPECT_EQ(depois.ids().size(), 1);
}
