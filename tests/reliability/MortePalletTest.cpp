// A station killed (kill -9) after any statement of a pallet registration or
// of a reversal: every pallet is recorded whole or not at all, the weight
// taken from grouped boxes is neither lost nor made up, a reversed weighing
// is gone with all of its rows or still there with all of them, a reversed
// box is back in stock with its balance or still weighed, and the next
// station goes on at once.
#include "Confiabilidade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QSqlError>
#include <QSqlQuery>

using namespace confiabilidade;

namespace {

constexpr int kPrazo = 180000;   // one worker's whole run, ms

struct TipoPallet {
    const char *nome;   // --kind
    int ordem;
    int linha;
    // The label of the k-th trial (a fresh pallet each; the grouped boxes
    // are one label); empty for the reversal.
    QString (*codigo)(int k);
    // The last box of the pallet is reversed after the read: the pallet is
    // left in part on purpose, its boxes are checked one by one instead.
    bool caixaEstornada = false;
};
inline void PrintTo(const TipoPallet &t, std::ostream *os) { *os << t.nome; }

QString palletComum(int k) { return QStringLiteral("P%1").arg(30000 + k); }
QString palletTendal(int k) { return QStringLiteral("P%1").arg(40000 + k); }
QString caixasAgrupadas(int) { return QStringLiteral("OP00000030100002002"); }
QString nenhum(int) { return {}; }

const TipoPallet kComum{"pallet", 3001, 3, palletComum};
const TipoPallet kTendal{"tendal", 1001, 1, palletTendal};
const TipoPallet kAgrupado{"grouped", 3001, 3, caixasAgrupadas};
const TipoPallet kEstorno{"reversal", 1001, 1, nenhum};
const TipoPallet kEstornoCaixa{"box-reversal", 1001, 1, palletTendal, true};

QStringList argumentos(const TipoPallet &t, int k, const QStringList &mais = {})
{
    QStringList a{QStringLiteral("--kind"), QString::fromLatin1(t.nome), QStringLiteral("--order"),
                  QString::number(t.ordem), QStringLiteral("--line"), QString::number(t.linha)};
    const QString codigo = t.codigo(k);
    if (!codigo.isEmpty())
        a << QStringLiteral("--code") << codigo;
    return a + mais;
}

QString texto(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        return {};
    }
    QStringList linhas;
    while (q.next())
        linhas << q.value(0).toString();
    return linhas.join(QLatin1Char('\n'));
}

// The trials' pallets recorded in part, dismantled without their weighings
// or recorded and left standing.
QString palletsPartidos(Banco &banco)
{
    return texto(banco.db.admin(), QStringLiteral(
        "select 'pallet ' || l.id_pallet || ': ' || count(p.id_pesagem_desossa) || ' of ' || count(*)"
        "       || ' boxes weighed, ' || case when pa.data_desmontagem is null then 'standing' else 'dismantled' end"
        "  from orvex_pcp.lote_entrada l"
        "  join orvex_pcp.pallet pa on pa.id_pallet = l.id_pallet"
        "  left join orvex_pec.pesagem_desossa p on p.id_lote_entrada = l.id_lote_entrada"
        " where l.id_pallet between 30001 and 40080"
        " group by l.id_pallet, pa.data_desmontagem "
        "having count(p.id_pesagem_desossa) not in (0, count(*))"
        "    or (count(p.id_pesagem_desossa) = 0) <> (pa.data_desmontagem is null)"));
}

// Boxes of the tendal pallets (lots 72000000 + n) out of stock without a
// weighing, weighed and still in stock, or whose stock balance is not their
// state's (their weight in stock, nothing once weighed).
QString caixasPartidas(Banco &banco)
{
    return texto(banco.db.admin(), QStringLiteral(
        "select 'box ' || l.id_lote_entrada || ': cancelled ' || coalesce(l.cancelado, 0)"
        "       || ', weighings ' || (select count(*) from orvex_pec.pesagem_desossa p"
        "                             where p.id_lote_entrada = l.id_lote_entrada)"
        "       || ', balance ' || s.saldo"
        "  from orvex_pcp.lote_entrada l"
        "  cross join lateral (select coalesce(sum(case c.operacao when 'E' then c.quantidade"
        "                                                         else -c.quantidade end), 0) saldo"
        "                        from orvex_ven.conta_corrente_produto c"
        "                       where c.id_lote_entrada = l.id_lote_entrada) s"
        " where l.id_lote_entrada between 72000000 and 72999999"   // tendal boxes (a pallet fed is dismantled)
        "   and ((coalesce(l.cancelado, 0) = 1)"
        "          <> exists (select 1 from orvex_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)"
        "        or s.saldo <> case when coalesce(l.cancelado, 0) = 1 then 0 else l.peso end)"
        " order by l.id_lote_entrada"));
}

// Contra file of programme 301: what is in stock plus what the trials
// weighed of it. Merging boxes into lots must keep it.
QString massaAgrupada(Banco &banco)
{
    return texto(banco.db.admin(), QStringLiteral(
        "select to_char((select coalesce(sum(l.peso), 0) from orvex_pcp.lote_entrada l"
        "                 where l.sequencial_produto = 11 and l.id_tabela_pcp = 301"
        "                   and l.cancelado = 0 and l.expedido = 0)"
        "             + (select coalesce(sum(p.peso), 0) from orvex_pec.pesagem_desossa p"
        "                  join orvex_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada"
        "                 where l.sequencial_produto = 11 and l.id_tabela_pcp = 301"
        "                   and p.id_pesagem_desossa >= %1), 'FM999999990.000')")
                                            .arg(banco.idInicial));
}

} // namespace

class MortePallet : public ::testing::TestWithParam<TipoPallet> {};

TEST_P(MortePallet, KilledAfterAnyStatementLeavesWholePalletsAndTheNextStationGoesOn)
{
    const TipoPallet t = GetParam();
    Banco banco;
    banco.executarArquivo(QStringLiteral("preparo_pallets.sql"));
    const QString massa = massaAgrupada(banco);

    int trial = 1;
    Execucao contagem(banco.db.name(), argumentos(t, trial++, {QStringLiteral("--count")}));
    ASSERT_TRUE(contagem.aguardar(kPrazo));
    ASSERT_EQ(contagem.codigo(), 0) << contagem.relato().toStdString();
    const int instrucoes = contagem.instrucoes().value(0);
    ASSERT_GT(instrucoes, 3);

    for (int k = 1; k <= instrucoes; ++k) {
        Execucao morte(banco.db.name(), argumentos(t, trial++, {QStringLiteral("--kill-at"), QString::number(k)}));
        ASSERT_TRUE(morte.aguardar(kPrazo));
        EXPECT_TRUE(morte.morto()) << "statement " << k << ": " << morte.relato().toStdString();
        const QStringList faltas = banco.faltas();
        ASSERT_TRUE(faltas.isEmpty()) << "killed after statement " << k << " of " << instrucoes << ":\n"
                                      << faltas.join(QLatin1Char('\n')).toStdString();
        if (t.caixaEstornada)
            ASSERT_EQ(caixasPartidas(banco), QString()) << "killed after statement " << k << " of " << instrucoes;
        else
            ASSERT_EQ(palletsPartidos(banco), QString()) << "killed after statement " << k << " of " << instrucoes;
        ASSERT_EQ(massaAgrupada(banco), massa) << "killed after statement " << k << " of " << instrucoes;
    }

    Execucao nova(banco.db.name(), argumentos(t, trial++));
    ASSERT_TRUE(nova.aguardar(kPrazo));
    EXPECT_EQ(nova.codigo(), 0) << nova.relato().toStdString();
    EXPECT_TRUE(banco.faltas().isEmpty());
    EXPECT_EQ(t.caixaEstornada ? caixasPartidas(banco) : palletsPartidos(banco), QString());
    EXPECT_EQ(massaAgrupada(banco), massa);
}

INSTANTIATE_TEST_SUITE_P(Pallet, MortePallet, ::testing::Values(kComum, kTendal, kAgrupado, kEstorno, kEstornoCaixa),
                         [](const auto &info) {
                             std::string nome(info.param.nome);
                             std::replace(nome.begin(), nome.end(), '-', '_');
                             return nome;
                         });
