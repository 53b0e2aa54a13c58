// The list of products allowed at the station, run on a database of its own
// for the programmes 101 (hindquarter, family TRASEIRO) and 301
// (industrialised, family INDUSTRIALIZADOS) of the demo plant.
#include "support/StationFixture.h"

#include "session/TQuery.h"
#include "station/ProdutoStatements.h"

#include <gtest/gtest.h>

#include <QSet>

using ProdutoStatements::Configuracao;
using ProdutoStatements::Entrada;

namespace {

// The values given to versaoControleEstoque.
enum : int { V1 = 1, V2 = 2 };

// Each case is one station entry, turned into an Entrada by entradaDo. configuracao is the branch
// the statements must choose, and produtos is the set of product codes the list must return.
struct Caso {
    const char *nome;
    int programa;
    int sequencialOrdem;    // product of the current order
    QVariant familia;
    int versao;
    bool rendimento;
    bool exigeMateriaPrima;
    bool reclassifica;
    bool substituicao;
    Configuracao configuracao;
    QSet<int> produtos;
};

QSet<int> codigos(const QString &sql, const QString &coluna)
{
    // A set is used so that row order and duplicate rows do not affect the comparison.
    QSet<int> c;
    TQuery q;
    q.SQL.Add(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c.insert(q.FieldByName(coluna).AsInteger());
    return c;
}

Entrada entradaDo(const Caso &c)
{
    Entrada e;
    e.versaoControleEstoque = c.versao;
    e.utilizaRendimento = c.rendimento;
    e.exigeMateriaPrimaOP = c.exigeMateriaPrima;
    e.reclassifica = c.reclassifica;
    e.permiteSubstituicao = c.substituicao;
    // As the datasets give them: numbers, or texts of numbers.
    e.idTabelaPcp = QString::number(c.programa);
    e.sequencialProduto = double(c.sequencialOrdem);
    e.idFamilia = c.familia;
    return e;
}

} // namespace

TEST(ProdutoStatements, EachConfigurationListsItsProducts)
{
    StationFixture s;
    // The barbecue kit made of contra file only (a reclassification of 301);
    // the hamburger (chuck replaceable by shoulder) and the minced meat (contra
    // file not replaceable, though a substitute is listed) as items of 301.
    s.db.exec(QStringLiteral(
        "UPDATE ORVEX_VEN.COMPOSICAO SET SEQUENCIAL_PRODUTO_COMPONENTE = 11 WHERE SEQUENCIAL_PRODUTO = 40;"
        "INSERT INTO ORVEX_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, QUANTIDADE)"
        " VALUES (90, 301, 20, 100), (91, 301, 21, 100);"
        "INSERT INTO ORVEX_PCP.FICHA_TECNICA_ITEM_SUB (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL) VALUES (2, 2003);"));

    const QVariant semFamilia;
    // As the cases show, the branch is chosen like this. Version 2 gives VersaoDois. Version 1
    // with yield control and a non-null, non-zero family gives Familia, which is limited to the
    // order's product when exigeMateriaPrima is set. Version 1 without yield control, or with a
    // null or zero family, gives MateriaPrimaOP.
    const Caso casos[] = {
        // 101: orders 1001 (1001), 1002 (1003), 1003 (1001), 1004 (5002, composed of two parts)
        {"v2 orders of 101", 101, 1, 1, V2, true, true, false, false, Configuracao::VersaoDois, {1001, 1003, 5002}},
        {"family of 101", 101, 1, 1, V1, true, false, false, false, Configuracao::Familia, {1001, 1003, 5002}},
        {"family limited to order 1001", 101, 1, 1, V1, true, true, false, false, Configuracao::Familia, {1001}},
        {"family limited to order 1002", 101, 3, 1, V1, true, true, false, false, Configuracao::Familia, {1003}},
        {"order product; the two-part 5002 is no reclassification", 101, 1, 1, V1, false, true, true, false, Configuracao::MateriaPrimaOP, {1001}},
        {"order product, entry without family", 101, 1, semFamilia, V1, true, true, false, false, Configuracao::MateriaPrimaOP, {1001}},
        {"order product, family 0", 101, 1, 0, V1, true, true, false, false, Configuracao::MateriaPrimaOP, {1001}},
        // 301: orders 3001 (2002), 3002 (2004), 3003 (2005); family 2002, 2004, 2005
        {"v2 orders of 301", 301, 11, 4, V2, true, true, false, false, Configuracao::VersaoDois, {2002, 2004, 2005}},
        {"v2 with the kit reclassified", 301, 11, 4, V2, true, true, true, false, Configuracao::VersaoDois, {2002, 2004, 2005, 5001}},
        {"family of 301", 301, 11, 4, V1, true, false, false, false, Configuracao::Familia, {2002, 2004, 2005}},
        {"family limited to order 3001", 301, 11, 4, V1, true, true, false, false, Configuracao::Familia, {2002}},
        {"family, reclassified kit", 301, 11, 4, V1, true, true, true, false, Configuracao::Familia, {2002, 5001}},
        {"family with the shoulder for the chuck", 301, 13, 4, V1, true, true, false, true, Configuracao::Familia, {2004, 2005}},
        {"substitute of an item production may not change", 301, 11, 4, V1, true, true, false, true, Configuracao::Familia, {2002}},
        {"order product with substitute of the family", 301, 13, 4, V1, false, true, false, true, Configuracao::MateriaPrimaOP, {2004, 2005}},
        {"substitute outside the family", 301, 13, 2, V1, false, true, false, true, Configuracao::MateriaPrimaOP, {2004}},
        {"substitute, entry without family", 301, 13, semFamilia, V1, false, true, false, true, Configuracao::MateriaPrimaOP, {2004}},
        {"substitution off", 301, 13, 4, V1, false, true, false, false, Configuracao::MateriaPrimaOP, {2004}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Entrada e = entradaDo(c);
        EXPECT_EQ(ProdutoStatements::configuracao(e), c.configuracao);
        // Both forms of the statement must return the same products: the plain form with
        // codigo_produto, and the search-dialog form with its "Código" column.
        EXPECT_EQ(codigos(ProdutoStatements::sqlBuscaProduto(e, false), QStringLiteral("codigo_produto")), c.produtos);
        EXPECT_EQ(codigos(ProdutoStatements::sqlBuscaProduto(e, true), QStringLiteral("Código")), c.produtos);
    }
}

TEST(ProdutoStatements, NothingDecidesNoList)
{
    StationFixture s;
    // Both entries ask for no raw material of the order. One has no yield control and the other
    // has no family, and each must give SemLista with an empty statement.
    for (const auto &[rendimento, familia] : {std::pair{false, QVariant(1)}, std::pair{true, QVariant()}}) {
        Entrada e;
        e.versaoControleEstoque = 1;
        e.utilizaRendimento = rendimento;
        e.exigeMateriaPrimaOP = false;
        e.idTabelaPcp = 101;
        e.sequencialProduto = 1;
        e.idFamilia = familia;
        EXPECT_EQ(ProdutoStatements::configuracao(e), Configuracao::SemLista);
        EXPECT_TRUE(ProdutoStatements::sqlBuscaProduto(e, false).isEmpty());
    }
    // The station then takes any product of the plant.
    const int produtos = s.db.value(QStringLiteral("SELECT COUNT(*) FROM ORVEX_VEN.PRODUTO")).toInt();
    // The fallback list must cover every row of the product table. Its search form has exactly the
    // two columns the dialog shows.
    EXPECT_EQ(codigos(ProdutoStatements::todosProdutos(false), QStringLiteral("codigo_produto")).size(), produtos);
    TQuery q;
    q.SQL.Add(ProdutoStatements::todosProdutos(true));
    q.Open();
    EXPECT_EQ(q.FieldNames(), (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
}

TEST(ProdutoStatements, ProductColumnsTheStationReads)
{
    StationFixture s;
    Entrada e;
    // Only the version and the program are set. Every other field of Entrada keeps its default.
    e.versaoControleEstoque = 2;
    e.idTabelaPcp = 101;
    TQuery q;
    q.SQL.Add(ProdutoStatements::sqlBuscaProduto(e, false));
    q.Open();
    ASSERT_TRUE(q.Locate(QStringLiteral("CODIGO_PRODUTO"), 1001));
    EXPECT_EQ(q.FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("TRASEIRO BOVINO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("forma_movimentacao")).AsString(), QStringLiteral("L"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("sequencial_produto")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("tara_carretilha")).AsFloat(), 3.3);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("tara_gancheira")).AsFloat(), 1.5);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("tara_balancim")).AsFloat(), 0.8);
    EXPECT_EQ(q.FieldByName(QStringLiteral("apuracao_quantidade_expedida")).AsInteger(), 0);
    // Pinning the count means any column added to or dropped from the statement fails this test.
    EXPECT_EQ(q.FieldCount(), 8);
}

TEST(ProdutoStatements, ReclassificationTakesComposedProductsOfOneComponent)
{
    StationFixture s;
    // 5002 (hindquarter with flank) is made of the hindquarter and the flank,
    // both with orders in 101; the order worked is 1001 (hindquarter).
    Entrada e;
    e.versaoControleEstoque = 1;
    e.exigeMateriaPrimaOP = true;
    e.reclassifica = true;
    e.idTabelaPcp = 101;
    e.sequencialProduto = 1;
    struct Passo {
        const char *nome;
        const char *sql;
        QSet<int> produtos;
    };
    // The steps share one database and are not reset between them, so each change builds on the
    // one before. With two components, only 1001 is listed. After one component is deleted, 5002
    // joins the list. Once it is marked for a packing list, it drops out again.
    const Passo passos[] = {
        {"two components", "SELECT 1", {1001}},
        {"one component", "DELETE FROM ORVEX_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = 41 AND SEQUENCIAL_PRODUTO_COMPONENTE = 3",
         {1001, 5002}},
        {"one component on a packing list", "UPDATE ORVEX_VEN.COMPOSICAO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 41",
         {1001}},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        s.db.exec(QString::fromLatin1(p.sql));
        EXPECT_EQ(codigos(ProdutoStatements::sqlBuscaProduto(e, false), QStringLiteral("codigo_produto")), p.produtos);
    }
}
