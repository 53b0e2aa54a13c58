#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"

#include <QSqlQuery>

class Transactions : public DataBaseFixture {
protected:
    int countFromAnotherSession()
    {
        return db().value("SELECT count(*) FROM orvex_pcp.teste_caixa").toInt();
    }
    void insert(int id)
    {
        TQuery q;
        q.SQL.Add("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA) VALUES (:ID)");
        q.ParamByName("ID").setAsInteger(id);
        q.ExecSQL();
    }
};

TEST_F(Transactions, CommitAndRollback)
{
    TDatabase data;
    EXPECT_FALSE(data.InTransaction());
    data.StartTransaction();
    EXPECT_TRUE(data.InTransaction());
    EXPECT_THROW(data.StartTransaction(), EDatabaseError);
    insert(1);
    EXPECT_EQ(countFromAnotherSession(), 0);
    data.Commit();
    EXPECT_FALSE(data.InTransaction());
    EXPECT_EQ(countFromAnotherSession(), 1);

    data.StartTransaction();
    insert(2);
    data.Rollback();
    EXPECT_FALSE(data.InTransaction());
    EXPECT_EQ(countFromAnotherSession(), 1);
    // Nothing running: both are harmless.
    data.Commit();
    data.Rollback();
}

TEST_F(Transactions, StateIsReadFromTheSessionItself)
{
    // The host begins and ends transactions on the shared session by itself.
    QSqlQuery host(QSqlDatabase::database(kDataBase));
    ASSERT_TRUE(host.exec("BEGIN"));
    TDatabase data;
    EXPECT_TRUE(data.InTransaction());
    insert(1);
    ASSERT_TRUE(host.exec("COMMIT"));
    EXPECT_FALSE(data.InTransaction());
    // A failed statement leaves the transaction to be rolled back.
    data.StartTransaction();
    EXPECT_THROW(insert(1), EDatabaseError);
    EXPECT_TRUE(data.InTransaction());
    data.Rollback();
    EXPECT_FALSE(data.InTransaction());
    EXPECT_FALSE(TDatabase("Nao_Existe").InTransaction());
    EXPECT_THROW(TDatabase("Nao_Existe").StartTransaction(), EDatabaseError);
}

TEST_F(Transactions, BlockIsAllOrNothing)
{
    const char *failing =
        "BEGIN\n"
        "  INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA) VALUES (:A);\n"
        "  INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA) VALUES (:A);\n"
        "  COMMIT;\n"
        "END;";
    TQuery b;
    b.SQL.Add(failing);
    b.ParamByName("A").setAsInteger(5);
    // Outside a transaction: nothing of the block remains.
    EXPECT_THROW(b.ExecSQL(), EDatabaseError);
    EXPECT_FALSE(TDatabase().InTransaction());
    EXPECT_EQ(countFromAnotherSession(), 0);

    // Inside one: the block is undone, the work before it stays.
    TDatabase data;
    data.StartTransaction();
    insert(1);
    EXPECT_THROW(b.ExecSQL(), EDatabaseError);
    EXPECT_TRUE(data.InTransaction());
    insert(2);
    data.Commit();
    EXPECT_EQ(countFromAnotherSession(), 2);

    // A block's COMMIT ends the running transaction, as on the plant's server.
    data.StartTransaction();
    insert(3);
    TQuery ok;
    ok.SQL.Add("BEGIN INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA) VALUES (:A); COMMIT; END;");
    ok.ParamByName("A").setAsInteger(4);
    ok.ExecSQL();
    EXPECT_FALSE(data.InTransaction());
    EXPECT_EQ(countFromAnotherSession(), 4);
}
