// Many label jobs at once to one printer, and jobs held up by the database
// while the screens go on working.

#include "TrabalhoEtiquetaFixture.h"

#include "dialogs/U_MensagemPadrao.h"
#include "session/StatementObserver.h"
#include "session/TQuery.h"

#include <QAtomicInt>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

using ConcorrenciaTrabalhosTest = TrabalhoEtiquetaFixture;

namespace {

// Job sessions registered right now (each job's alias and its connection).
int sessoesDeTrabalho()
{
    int n = 0;
    for (const QString &nome : QSqlDatabase::connectionNames())
        n += nome.contains(QLatin1String("#etiqueta")) && nome.endsWith(QLatin1String("#conexao"));
    return n;
}

} // namespace

// Sixteen jobs created at once, every fourth with a layout that does not
// exist: the labels come out whole, one per printer job, in the order the
// jobs were created, each from a server session of its own; at no statement
// of any job is another job's session open; the messages are shown on the
// user-interface thread.
TEST_F(ConcorrenciaTrabalhosTest, DezesseisTrabalhosUmaImpressora)
{
    QAtomicInt maximo = 0;
    orvex::StatementObserver::Scope observador([&maximo](const orvex::StatementEvent &) {
        const int n = sessoesDeTrabalho();
        int atual = maximo.loadRelaxed();
        while (n > atual && !maximo.testAndSetRelaxed(atual, n))
            atual = maximo.loadRelaxed();
    });
    QStringList esperadas;
    for (int i = 1; i <= 16; ++i) {
        const QString caixa = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        if (i % 4 == 0) {
            criar(etiqueta(caixa, 990 + i));
        } else {
            criar(etiqueta(caixa));
            esperadas << caixa;
        }
    }
    ASSERT_TRUE(aguardarTrabalhos());

    QStringList impressas;
    QSet<QString> sessoes;
    for (int n = 1; n <= esperadas.size(); ++n) {
        const QByteArray r = rotulo(n);
        const QStringList partes = QString::fromUtf8(r).split(QLatin1Char('|'));
        ASSERT_EQ(partes.size(), 2) << r.constData();
        EXPECT_TRUE(partes[0].startsWith(QLatin1String("^XA^FD"))) << r.constData();
        EXPECT_TRUE(partes[1].endsWith(QLatin1String("^FS^XZ\r\n"))) << r.constData();
        impressas << partes[0].mid(6);
        sessoes << partes[1].section(QLatin1Char('^'), 0, 0);
    }
    EXPECT_EQ(rotulosRecebidos(), esperadas.size());
    EXPECT_EQ(impressas, esperadas);
    EXPECT_EQ(sessoes.size(), esperadas.size());
    EXPECT_EQ(maximo.loadRelaxed(), 1);
    EXPECT_EQ(sessoesDeTrabalho(), 0);

    QStringList faltas;
    for (int i = 4; i <= 16; i += 4)
        faltas << QStringLiteral("Verifique a existência do Layout Informado(%1)!").arg(990 + i);
    EXPECT_EQ(mensagens(), faltas);
    EXPECT_EQ(seam->foraDaThreadPrincipal, 0);
}

// A job waits inside the use record of its layout (the layout row held by
// another session, its use date an earlier day): meanwhile the screens run
// statements on Data_Base and answer a message; once the row is let go every
// job ends and prints.
TEST_F(ConcorrenciaTrabalhosTest, TrabalhoPresoNoBancoNaoPrendeATela)
{
    s->db.exec(QStringLiteral("UPDATE ORVEX_VEN.LAYOUT_EXP SET DATA_UTILIZACAO = DATE '2020-01-01' "
                              "WHERE ID_LAYOUT_EXP = 9102"));
    QSqlDatabase outra = s->db.connectAs(QStringLiteral("sessao_que_prende"), QStringLiteral("OPERADOR2"),
                                         orvex::test::StandIn::password(QStringLiteral("OPERADOR2")));
    ASSERT_TRUE(outra.isOpen());
    QSqlQuery prende(outra);
    ASSERT_TRUE(prende.exec(QStringLiteral("BEGIN")));
    ASSERT_TRUE(prende.exec(QStringLiteral("SELECT 1 FROM ORVEX_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 9102 FOR UPDATE")));

    for (int i = 1; i <= 3; ++i)
        criar(etiqueta(QStringLiteral("D%1").arg(i)));
    ASSERT_TRUE(aguardar([this] {
        return s->db.value(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                          "AND wait_event_type = 'Lock'")).toInt() == 1;
    }));

    // The screens go on.
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT DESCRICAO FROM ORVEX_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = 1"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("DESOSSA BOVINOS"));
    MensagemPadrao(QStringLiteral("Tela livre"), 12, false);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Tela livre")});
    EXPECT_EQ(TGeraEtiquetaTesteira::ativos(), 3);

    ASSERT_TRUE(prende.exec(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(aguardarTrabalhos());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(rotulo(n).startsWith("^XA^FDD" + QByteArray::number(n) + '|')) << n;
    EXPECT_EQ(rotulosRecebidos(), 3);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Tela livre")});
}
