// The station writes box numbers with the same masks as the server's
// FORMATAR_NUMERO_CAIXA: both ways give the same text.
#include "support/TestDatabase.h"
#include "station/rules/NumeroCaixa.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

// Each number and mask is formatted both by the server function and by formataNumeroCaixa, and the
// two texts must match. The masks cover empty and blank masks, zeros, #, the digit 9, separators,
// a letter, and numbers longer than their mask.
TEST(NumeroCaixaServidor, TheStationsMaskIsTheServers)
{
    orvex::test::TestDatabase db;
    QSqlQuery q(db.admin());
    struct Caso { qint64 numero; const char *mascara; };
    const Caso casos[] = {
        {601, ""}, {601, "   "}, {601, "00000000"}, {123456789, "00000000"}, {601, "##0000"}, {7, "#"},
        {42, "000"}, {1234, "000"}, {123, "0000-0000"}, {123456789, "0000-0000"}, {5, "9-99"}, {123, "A0000"},
        {1234, "0,000"}, {123, "0,000"}, {12, "#,##0"}, {1234567, "#,##0"}, {123, "00 00"}, {42, "000/000"},
        {5, "9099"},
    };
    for (const Caso &c : casos) {
        const QString mascara = QString::fromLatin1(c.mascara);
        // The casts give the untyped bound values the numeric and varchar types the server
        // function is called with.
        ASSERT_TRUE(q.prepare("SELECT pkg_lote_entrada.formatar_numero_caixa(CAST(? AS numeric), CAST(? AS varchar))"));
        q.addBindValue(c.numero);
        q.addBindValue(mascara);
        ASSERT_TRUE(q.exec() && q.next());
        EXPECT_EQ(formataNumeroCaixa(c.numero, mascara), q.value(0).toString())
            << c.numero << " with \"" << c.mascara << "\"";
    }
}
