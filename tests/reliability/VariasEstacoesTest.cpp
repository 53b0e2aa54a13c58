// Several stations weighing one order of a quartered product at once:
// every load confirmed is recorded once, with its own id, weighing number
// and box number.
#include "Confiabilidade.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

using namespace confiabilidade;

namespace {

// Starts `estacoes` workers at once on the quartered order, each seeded with its own number from 1
// up so their loads differ, then waits for each in turn for up to prazoMs. Each quartered load
// writes one row, so four stations of 50 loads must report 200 ids, with no repeats, match the
// recorded ids exactly and give "200|200|200" for distinct numbers, distinct boxes and rows.
void estacoesNaMesmaOrdem(int estacoes, int cargas, int prazoMs)
{
    Banco banco;
    std::vector<std::unique_ptr<Execucao>> execucoes;
    for (int i = 1; i <= estacoes; ++i)
        execucoes.push_back(std::make_unique<Execucao>(
            banco.db.name(), QStringList{QStringLiteral("--kind"), QString::fromLatin1(kQuarteio.nome), QStringLiteral("--order"),
                                         QString::number(kQuarteio.ordem), QStringLiteral("--pieces"), QString::number(cargas),
                                         QStringLiteral("--seed"), QString::number(i)}));
    QList<qint64> confirmados;
    for (auto &e : execucoes) {
        // The first station still running ends this helper, because ASSERT returns from it before
        // the remaining stations are looked at.
        ASSERT_TRUE(e->aguardar(prazoMs)) << "a station still weighing";
        EXPECT_EQ(e->codigo(), 0) << e->relato().toStdString();
        EXPECT_TRUE(e->pronto()) << e->relato().toStdString();
        confirmados += e->ids();
    }
    const int total = estacoes * cargas;
    EXPECT_EQ(confirmados.size(), total);
    // A set drops repeats, so a set smaller than the list means two stations reported the same id.
    EXPECT_EQ(QSet<qint64>(confirmados.begin(), confirmados.end()).size(), confirmados.size()) << "an id confirmed twice";
    // QList equality compares element by element, so the confirmed ids are put in ascending order
    // before they are compared with the recorded ones.
    std::sort(confirmados.begin(), confirmados.end());
    EXPECT_EQ(banco.ids(kQuarteio.ordem), confirmados) << "the recorded weighings are not the confirmed ones";

    // One number and one box per weighing.
    EXPECT_EQ(banco.db.value(QStringLiteral(
                  "select count(distinct p.numero) || '|' || count(distinct l.numero_caixa) || '|' || count(*)"
                  "  from orvex_pec.pesagem_desossa p"
                  "  join orvex_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada"
                  " where p.id_ordem_producao = %1 and p.id_pesagem_desossa >= %2")
                                    .arg(kQuarteio.ordem)
                                    .arg(banco.idInicial))
                  .toString(),
              QStringLiteral("%1|%1|%1").arg(total));
    const QStringList faltas = banco.faltas();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(banco.totalDaEstacao(kQuarteio.ordem), banco.totalDasLinhas(kQuarteio.ordem));
}

} // namespace

TEST(VariasEstacoes, FourStationsWeighFiftyLoadsEachOnOneOrder)
{
    // Ten minutes is the wait for each station in turn, not for the whole run.
    estacoesNaMesmaOrdem(4, 50, 600000);
}

TEST(VariasEstacoes, EightStationsWeighAThousandLoadsEachOnOneOrder)
{
    // The thousand-load run happens only when ORVEX_RELIABILITY is "full"; its 4 * 3600 * 1000 =
    // 14,400,000 ms wait still fits in an int.
    if (qEnvironmentVariable("ORVEX_RELIABILITY") != QLatin1String("full"))
        GTEST_SKIP() << "run by ./run reliability";
    estacoesNaMesmaOrdem(8, 1000, 4 * 3600 * 1000);
}
