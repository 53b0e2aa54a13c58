// The invariant of whole weighings finds each way a weighing can be left
// half-written: a quartered load weighed by a worker, then one of its rows
// taken away (or the way back) inside a transaction that is rolled back.
#include "Confiabilidade.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

using namespace confiabilidade;

TEST(Invariante, FindsEachKindOfHalfWrittenWeighing)
{
    Banco banco;
    // A quartered load writes one row, so exactly one id is expected.
    Execucao trabalhador(banco.db.name(), {QStringLiteral("--kind"), QString::fromLatin1(kQuarteio.nome)});
    ASSERT_TRUE(trabalhador.aguardar(120000));
    ASSERT_EQ(trabalhador.ids().size(), 1) << trabalhador.relato().toStdString();
    // The invariant must be clean before anything is broken, so every fault found later comes from
    // the case's own statement.
    ASSERT_TRUE(banco.faltas().isEmpty()) << banco.faltas().join(QLatin1Char('\n')).toStdString();
    const QString id = QString::number(trabalhador.ids().first());
    // The lot is embedded as a subquery text, which is filled into each case's statement.
    const QString lote = QStringLiteral("(select id_lote_entrada from orvex_pec.pesagem_desossa where id_pesagem_desossa = %1)").arg(id);

    struct Caso {
        QString quebra;
        const char *falta;
    };
    // Deleting the weighing appears twice because it must raise two different faults, each checked
    // in its own case.
    const Caso casos[] = {
        {QStringLiteral("delete from orvex_ven.conta_corrente_produto where id_pesagem_desossa = %1 and operacao = 'E'").arg(id),
         "weighing without its stock entry"},
        {QStringLiteral("delete from orvex_ven.conta_corrente_produto where id_pesagem_desossa = %1 and operacao = 'S'").arg(id),
         "weighing of a station quartering without its out movement"},
        {QStringLiteral("update orvex_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = %1").arg(lote),
         "weighing whose lot is still in stock"},
        {QStringLiteral("delete from orvex_pcp.quarteio where id_lote_entrada = %1").arg(lote),
         "weighing of a quartering lot without its quartering"},
        {QStringLiteral("update orvex_pec.pesagem_desossa set id_registro_abate = 1000000000002 where id_pesagem_desossa = %1").arg(id),
         "weighing without its side record"},
        {QStringLiteral("delete from orvex_pec.pesagem_desossa where id_pesagem_desossa = %1").arg(id),
         "stock movement of a weighing that is not there"},
        {QStringLiteral("delete from orvex_pec.pesagem_desossa where id_pesagem_desossa = %1").arg(id),
         "station quartering not consumed by exactly one weighing"},
        {QStringLiteral("update orvex_pcp.quarteio set id_lote_entrada = null where id_lote_entrada = %1").arg(lote),
         "station quartering without its lot"},
    };
    QSqlQuery q(banco.db.admin());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.falta);
        // The invariant is read between begin and rollback so it sees the break; the rollback
        // restores the weighing for the next case.
        ASSERT_TRUE(q.exec(QStringLiteral("begin")));
        ASSERT_TRUE(q.exec(c.quebra)) << q.lastError().text().toStdString();
        const QStringList faltas = banco.faltas();
        ASSERT_TRUE(q.exec(QStringLiteral("rollback")));
        // Matching against the joined text accepts the expected fault among any others the break
        // causes.
        EXPECT_TRUE(faltas.join(QLatin1Char('\n')).contains(QLatin1String(c.falta)))
            << faltas.join(QLatin1Char('\n')).toStdString();
    }
    // After every rollback, the database must be whole again.
    EXPECT_TRUE(banco.faltas().isEmpty());
}
