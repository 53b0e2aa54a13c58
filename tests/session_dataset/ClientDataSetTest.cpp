/*
 * Tests TClientDataSet as an in-memory dataset with no database connection. definePallet declares
 * four typed fields and calls CreateDataSet, which leaves the dataset active and empty, and addBox
 * appends and posts one record. The tests cover navigation, Locate, Lookup, edits and deletes,
 * EmptyDataSet, cutting text to the field size, conversion errors and Close/Open.
 */
#include "session/EDatabaseError.h"
#include "session/TClientDataSet.h"

#include <gtest/gtest.h>

namespace {

void definePallet(TClientDataSet &cds)
{
    cds.Name = "cdsPalletTendal";
    cds.AddFieldDef("ID_ETIQUETA", ftFloat);
    cds.AddFieldDef("CODBAR_ETIQUETA", ftString, 50);
    cds.AddFieldDef("BANDA", ftInteger);
    cds.AddFieldDef("PESO_LOTE_ENTRADA", ftFloat);
    cds.CreateDataSet();
}

void addBox(TClientDataSet &cds, double id, const QString &code, double peso)
{
    cds.Append();
    cds.FieldByName("ID_ETIQUETA").setAsFloat(id);
    cds.FieldByName("CODBAR_ETIQUETA").setAsString(code);
    // BANDA is never set, so it stays null.
    cds.FieldByName("PESO_LOTE_ENTRADA").setAsFloat(peso);
    cds.Post();
}

} // namespace

TEST(ClientDataSet, TypedFieldsAppendLocateIterateEmpty)
{
    TClientDataSet cds;
    definePallet(cds);
    EXPECT_TRUE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
    addBox(cds, 10, "R0000000000001", 12.5);
    addBox(cds, 11, "R0000000000002", 7.25);
    addBox(cds, 12, "R0000000000003", 3);
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_FALSE(cds.UpdatesPending());

    EXPECT_EQ(cds.FieldByName("id_etiqueta").DataType(), ftFloat);
    EXPECT_EQ(cds.FieldByName("banda").DataType(), ftInteger);
    EXPECT_TRUE(cds.FieldByName("banda").IsNull());

    double total = 0;
    QStringList codes;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        total += cds.FieldByName("PESO_LOTE_ENTRADA").AsFloat();
        codes << cds.FieldByName("CODBAR_ETIQUETA").AsString();
    }
    // 12.5 + 7.25 + 3 = 22.75.
    EXPECT_DOUBLE_EQ(total, 22.75);
    EXPECT_EQ(codes.size(), 3);

    ASSERT_TRUE(cds.Locate("ID_ETIQUETA", 11));
    cds.Edit();
    cds.FieldByName("BANDA").setAsString("2");   // converted to the field's type
    cds.Post();
    EXPECT_EQ(cds.FieldByName("BANDA").Value(), QVariant(qint64(2)));
    cds.Delete();
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_FALSE(cds.Locate("ID_ETIQUETA", 11));
    // The code of the third box finds its ID, 12.
    EXPECT_EQ(cds.Lookup("CODBAR_ETIQUETA", {"R0000000000003"}, "ID_ETIQUETA").toDouble(), 12.0);

    // The records are emptied while the field definitions and the active state are kept, so
    // appends still work.
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.Active());
    EXPECT_EQ(cds.RecordCount(), 0);
    EXPECT_TRUE(cds.Eof());
    addBox(cds, 13, "x", 1);
    EXPECT_EQ(cds.RecordCount(), 1);
}

TEST(ClientDataSet, TextLongerThanTheFieldIsCutAndBadNumbersRaise)
{
    TClientDataSet cds;
    definePallet(cds);
    cds.Append();
    cds.FieldByName("CODBAR_ETIQUETA").setAsString(QString(60, QLatin1Char('9')));
    // The 60 characters are cut to the size 50 given in AddFieldDef.
    EXPECT_EQ(cds.FieldByName("CODBAR_ETIQUETA").AsString().size(), 50);
    EXPECT_THROW(cds.FieldByName("PESO_LOTE_ENTRADA").setAsString("abc"), EDatabaseError);
    // Cancel drops the unposted append, so no record was added.
    cds.Cancel();
    EXPECT_EQ(cds.RecordCount(), 0);
    // An unknown field name throws rather than returning a null field.
    EXPECT_THROW(cds.FieldByName("NAO_EXISTE"), EDatabaseError);
    cds.Close();
    EXPECT_FALSE(cds.Active());
    cds.Open();
    EXPECT_TRUE(cds.Active());
}
