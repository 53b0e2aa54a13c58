/*
 * Tests TQuery with CachedUpdates on and a TUpdateSQL attached. Edits, appends and deletes change
 * only the in-memory records until ApplyUpdates sends them through the attached statements, and
 * CommitUpdates then clears the pending list. SetUp seeds two rows, fills the three statements and
 * opens q. rows() renders the table as "id=descricao/peso" so that server state can be compared as
 * one string.
 */
#include "DataBaseFixture.h"

#include "session/EDatabaseError.h"
#include "session/TQuery.h"
#include "session/TUpdateSQL.h"

// A record form's query: edits stay in memory until applied.
class CachedUpdates : public DataBaseFixture {
protected:
    void SetUp() override
    {
        DataBaseFixture::SetUp();
        db().exec("INSERT INTO orvex_pcp.teste_caixa (id_caixa, descricao, peso) VALUES"
                  " (1, 'Picanha', 1.25), (2, 'Alcatra', 10.5)");
        upd.ModifySQL.Add("UPDATE ORVEX_PCP.TESTE_CAIXA SET DESCRICAO = :DESCRICAO, PESO = :PESO");
        upd.ModifySQL.Add(" WHERE ID_CAIXA = :OLD_ID_CAIXA");
        upd.InsertSQL.Add("INSERT INTO ORVEX_PCP.TESTE_CAIXA (ID_CAIXA, DESCRICAO, PESO)");
        upd.InsertSQL.Add("VALUES (:ID_CAIXA, :DESCRICAO, :PESO)");
        upd.DeleteSQL.Add("DELETE ORVEX_PCP.TESTE_CAIXA WHERE ID_CAIXA = :OLD_ID_CAIXA");
        q.SQL.Add("SELECT ID_CAIXA, DESCRICAO, PESO FROM ORVEX_PCP.TESTE_CAIXA ORDER BY ID_CAIXA");
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        q.Open();
    }
    void TearDown() override
    {
        // The query is closed and unprepared while the connection still exists, because the base
        // TearDown destroys the database.
        q.Close();
        q.UnPrepare();
        DataBaseFixture::TearDown();
    }
    QString rows()
    {
        // coalesce makes a null peso show as '-', because concatenating a null would make that
        // row's whole entry null.
        return db().value("SELECT string_agg(id_caixa || '=' || descricao || '/' || coalesce(peso::text, '-'), ' '"
                          " ORDER BY id_caixa) FROM orvex_pcp.teste_caixa").toString();
    }

    // upd is declared before q, so q, which holds a pointer to upd, is destroyed first.
    TUpdateSQL upd;
    TQuery q;
};

TEST_F(CachedUpdates, StatesAndApplyOfEditInsertDelete)
{
    EXPECT_EQ(q.State(), dsBrowse);
    q.Edit();
    EXPECT_EQ(q.State(), dsEdit);
    q.FieldByName("descricao").setAsString("Picanha Maturada");
    EXPECT_TRUE(q.Modified());
    q.Post();
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(q.UpdateStatus(), usModified);
    // OldValue keeps the value as read from the server, even after Post.
    EXPECT_EQ(q.FieldByName("descricao").OldValue().toString(), "Picanha");

    q.Append();
    EXPECT_EQ(q.State(), dsInsert);
    q.FieldByName("ID_CAIXA").setAsFloat(7);
    q.FieldByName("DESCRICAO").setAsString("Cupim");
    q.FieldByName("PESO").setAsFloat(3.5);
    q.Post();
    ASSERT_TRUE(q.Locate("ID_CAIXA", 2));
    q.Delete();
    // Two seeded rows, plus one appended, minus one deleted, gives 2.
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_TRUE(q.UpdatesPending());

    // Nothing reached the server yet.
    EXPECT_EQ(rows(), "1=Picanha/1.25 2=Alcatra/10.5");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // Row 1 was updated, row 7 inserted and row 2 deleted, in a single ApplyUpdates.
    EXPECT_EQ(rows(), "1=Picanha Maturada/1.25 7=Cupim/3.5");
}

TEST_F(CachedUpdates, CancelUpdatesRestoresTheRecordsAsRead)
{
    q.Edit();
    q.FieldByName("peso").setAsFloat(99);
    q.Post();
    q.Append();
    q.FieldByName("id_caixa").setAsFloat(8);
    q.Post();
    q.First();
    q.Delete();
    // All three pending changes are dropped, and the records return to what Open read.
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 2);
    ASSERT_TRUE(q.Locate("id_caixa", 1));
    EXPECT_DOUBLE_EQ(q.FieldByName("peso").AsFloat(), 1.25);
    EXPECT_FALSE(q.Locate("id_caixa", 8));

    // Cancel of a pending edit gives the values back.
    q.Edit();
    q.FieldByName("descricao").setAsString("x");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Picanha");
    EXPECT_EQ(q.State(), dsBrowse);
}

TEST_F(CachedUpdates, FailedApplyKeepsTheChangesPendingAndCarriesTheServerText)
{
    q.Append();
    q.FieldByName("id_caixa").setAsFloat(1);   // taken
    q.FieldByName("descricao").setAsString("Duplicada");
    q.Post();
    // The rollback undoes any statements that did run, and the changes stay cached, so the table
    // keeps only the seeded rows.
    TDatabase data;
    data.StartTransaction();
    try {
        q.ApplyUpdates();
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        data.Rollback();
        EXPECT_TRUE(e.message().startsWith("duplicate key value violates unique constraint"));
    }
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_FALSE(data.InTransaction());
    EXPECT_EQ(rows(), "1=Picanha/1.25 2=Alcatra/10.5");
}

TEST_F(CachedUpdates, WritingNeedsEditStateAndCachedUpdates)
{
    // In dsBrowse a field write throws instead of starting an edit.
    EXPECT_THROW(q.FieldByName("descricao").setAsString("x"), EDatabaseError);
    TQuery readOnly;
    readOnly.SQL.Add("SELECT 1 AS A FROM DUAL");
    readOnly.Open();
    EXPECT_THROW(readOnly.Edit(), EDatabaseError);
}
