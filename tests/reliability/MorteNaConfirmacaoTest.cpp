// A station killed in the middle of a confirmation (kill -9 after any
// statement, a power cut as far as the server can tell) leaves whole
// weighings or none, and the next station confirms at once.
#include "Confiabilidade.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace confiabilidade;

namespace {

constexpr int kPrazo = 180000;   // one worker's whole run, ms

bool execucaoCompleta()
{
    return qEnvironmentVariable("ORVEX_RELIABILITY") == QLatin1String("full");
}

QStringList argumentos(const Tipo &t, const QStringList &mais = {})
{
    return QStringList{QStringLiteral("--kind"), QString::fromLatin1(t.nome), QStringLiteral("--order"),
                       QString::number(t.ordem)}
           + mais;
}

// The statements of each confirmation of the kind, counted on a worker
// that weighs `cargas` loads (a station's first confirmation makes a few
// lookups the later ones do not); its ids go to `confirmados`.
QList<int> contarInstrucoes(Banco &banco, const Tipo &t, QList<qint64> &confirmados, int cargas = 1)
{
    Execucao contagem(banco.db.name(),
                      argumentos(t, {QStringLiteral("--count"), QStringLiteral("--pieces"), QString::number(cargas)}));
    EXPECT_TRUE(contagem.aguardar(kPrazo));
    EXPECT_EQ(contagem.codigo(), 0) << contagem.relato().toStdString();
    EXPECT_EQ(contagem.ids().size(), cargas * t.linhasPorCarga) << contagem.relato().toStdString();
    EXPECT_EQ(contagem.instrucoes().size(), cargas);
    confirmados += contagem.ids();
    return contagem.instrucoes();
}

// A worker started after the kills weighs one load without waiting for the
// dead ones; then every id any worker printed is recorded, loads are whole
// (when the order had loads of this kind only) and the station's totals
// are the rows'.
void novaEstacaoConfirma(Banco &banco, const Tipo &t, QList<qint64> confirmados, bool soDesteTipo = true)
{
    Execucao nova(banco.db.name(), argumentos(t));
    ASSERT_TRUE(nova.aguardar(kPrazo));
    EXPECT_EQ(nova.codigo(), 0) << nova.relato().toStdString();
    EXPECT_EQ(nova.ids().size(), t.linhasPorCarga) << nova.relato().toStdString();
    confirmados += nova.ids();
    const QList<qint64> gravados = banco.ids(t.ordem);
    for (qint64 id : std::as_const(confirmados))
        EXPECT_TRUE(gravados.contains(id)) << "confirmed weighing " << id << " is not recorded";
    if (soDesteTipo) {
        EXPECT_EQ(gravados.size() % t.linhasPorCarga, 0) << "a load written in part";
    }
    EXPECT_EQ(banco.totalDaEstacao(t.ordem), banco.totalDasLinhas(t.ordem));
}

} // namespace

class MorteNaFronteira : public ::testing::TestWithParam<Tipo> {};

TEST_P(MorteNaFronteira, KilledAfterAnyStatementLeavesWholeWeighingsAndTheNextStationConfirms)
{
    const Tipo t = GetParam();
    Banco banco;
    QList<qint64> confirmados;
    const int instrucoes = contarInstrucoes(banco, t, confirmados).value(0);
    ASSERT_GT(instrucoes, 3);
    for (int k = 1; k <= instrucoes; ++k) {
        const qsizetype antes = banco.ids(t.ordem).size();
        Execucao morte(banco.db.name(), argumentos(t, {QStringLiteral("--kill-at"), QString::number(k)}));
        ASSERT_TRUE(morte.aguardar(kPrazo));
        EXPECT_TRUE(morte.morto()) << "statement " << k << ": " << morte.relato().toStdString();
        confirmados += morte.ids();
        const qsizetype escritas = banco.ids(t.ordem).size() - antes;
        ASSERT_TRUE(escritas == 0 || escritas == t.linhasPorCarga)
            << "killed after statement " << k << ": " << escritas << " rows of a load of " << t.linhasPorCarga;
        const QStringList faltas = banco.faltas();
        ASSERT_TRUE(faltas.isEmpty()) << "killed after statement " << k << " of " << instrucoes << ":\n"
                                      << faltas.join(QLatin1Char('\n')).toStdString();
    }
    novaEstacaoConfirma(banco, t, confirmados);
}

INSTANTIATE_TEST_SUITE_P(Confirmacao, MorteNaFronteira, ::testing::Values(kSimples, kQuarteio, kGancheira),
                         [](const auto &info) { return std::string(info.param.nome); });

// Kills at random statements of random confirmations of three-load runs.
TEST(MorteAoAcaso, HundredRandomKillsLeaveWholeWeighings)
{
    if (!execucaoCompleta())
        GTEST_SKIP() << "run by ./run reliability";
    Banco banco;
    QList<qint64> confirmados;
    const Tipo tipos[] = {kSimples, kQuarteio, kGancheira};
    QList<int> instrucoes[3];
    for (int i = 0; i < 3; ++i) {
        instrucoes[i] = contarInstrucoes(banco, tipos[i], confirmados, 2);
        ASSERT_EQ(instrucoes[i].size(), 2);
    }
    const quint32 semente = qEnvironmentVariableIsSet("ORVEX_RELIABILITY_SEED")
                                ? quint32(qEnvironmentVariableIntValue("ORVEX_RELIABILITY_SEED"))
                                : QRandomGenerator::global()->generate();
    QRandomGenerator acaso(semente);
    for (int tentativa = 1; tentativa <= 100; ++tentativa) {
        const int i = acaso.bounded(3);
        const int em = 1 + acaso.bounded(3);
        const int k = 1 + acaso.bounded(instrucoes[i][em == 1 ? 0 : 1]);
        const qsizetype antes = banco.ids(tipos[i].ordem).size();
        Execucao morte(banco.db.name(),
                       argumentos(tipos[i], {QStringLiteral("--pieces"), QStringLiteral("3"), QStringLiteral("--kill-in"),
                                             QString::number(em), QStringLiteral("--kill-at"), QString::number(k),
                                             QStringLiteral("--seed"), QString::number(tentativa)}));
        ASSERT_TRUE(morte.aguardar(kPrazo));
        EXPECT_TRUE(morte.morto()) << morte.relato().toStdString();
        confirmados += morte.ids();
        const qsizetype escritas = banco.ids(tipos[i].ordem).size() - antes;
        EXPECT_EQ(escritas % tipos[i].linhasPorCarga, 0) << "a load written in part";
        const QStringList faltas = banco.faltas();
        ASSERT_TRUE(faltas.isEmpty()) << "seed " << semente << ", trial " << tentativa << ": " << tipos[i].nome
                                      << " killed after statement " << k << " of confirmation " << em << ":\n"
                                      << faltas.join(QLatin1Char('\n')).toStdString();
    }
    for (const Tipo &t : tipos) {
        SCOPED_TRACE(t.nome);
        QList<qint64> daOrdem;
        const QList<qint64> gravados = banco.ids(t.ordem);
        for (qint64 id : std::as_const(confirmados))
            if (gravados.contains(id))
                daOrdem << id;
        novaEstacaoConfirma(banco, t, daOrdem, false);
    }
    // Every confirmed id is on one of the two orders.
    const QList<qint64> todos = banco.ids(1001) + banco.ids(1002);
    for (qint64 id : std::as_const(confirmados))
        EXPECT_TRUE(todos.contains(id)) << "confirmed weighing " << id << " is not recorded";
}
