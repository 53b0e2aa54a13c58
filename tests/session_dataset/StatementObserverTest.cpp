#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/StatementObserver.h"
#include "session/TQuery.h"

#include <vector>

using orvex::StatementEvent;
using orvex::StatementObserver;

// Every statement the datasets send reaches the observer once, named after
// its dataset, with the text as sent and whether the server took it.
class StatementObserverOnStandIn : public DataBaseFixture {};

TEST_F(StatementObserverOnStandIn, SeesEachStatementOnceNamedAndTimed)
{
    std::vector<StatementEvent> vistos;
    {
        StatementObserver::Scope scope([&](const StatementEvent &e) { vistos.push_back(e); });

        TQuery q;
        q.Name = QStringLiteral("Q_Produto");
        q.SQL.Add("SELECT codigo_produto FROM orvex_ven.produto WHERE codigo_produto = :codigo");
        q.ParamByName("codigo").setAsFloat(1);
        q.Open();
        q.Close();
        q.Open();

        TQuery errado;
        errado.Name = QStringLiteral("Q_Errado");
        errado.SQL.Add("SELECT coluna_que_nao_existe FROM orvex_ven.produto");
        EXPECT_THROW(errado.Open(), EDatabaseError);
    }
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].dataset, "Q_Produto");
    EXPECT_TRUE(vistos[0].text.contains("orvex_ven.produto")) << vistos[0].text.toStdString();
    EXPECT_FALSE(vistos[0].text.contains("codigo_produto = 1")) << "values stay bound";
    EXPECT_TRUE(vistos[0].ok);
    EXPECT_GT(vistos[0].nanoseconds, 0);
    EXPECT_EQ(vistos[2].dataset, "Q_Errado");
    EXPECT_FALSE(vistos[2].ok);

    // The scope put back "no observer": nothing more is counted.
    TQuery depois;
    depois.SQL.Add("SELECT 1 FROM DUAL");
    depois.Open();
    EXPECT_EQ(vistos.size(), 3u);
    EXPECT_FALSE(StatementObserver::current());
}
