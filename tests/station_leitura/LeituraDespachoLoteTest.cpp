// The lot layer both label readers share, on the demo stock: which box
// numbers find a live lot and what it carries, and the box number cut from a
// code by the layout of its length and the company's factory code.
#include "LeituraDespachoEstacao.h"

#include <gtest/gtest.h>

using despacho::Estacao;
using despacho::Leitor;

TEST(LeituraDespacho, ABoxNumberFindsOnlyALiveLotOfTheCompany)
{
    Estacao t(Leitor::Serial);
    t.preparar({QStringLiteral("update orvex_pcp.lote_entrada set codigo_almoxarifado = 90 where numero_caixa = '00000102'"),
                QStringLiteral("update orvex_pcp.lote_entrada set quantidade = 3 where numero_caixa = '00000202'")});
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, TF_PesagemDesossaDetalhe::feLeitorBalanca);
    ASSERT_TRUE(e);
    struct Caso {
        const char *caixa;
        qint64 lote;           // 0: none
        const char *coluna;    // a column of the lot and its value
        QVariant valor;
    };
    const Caso casos[] = {
        {"00000101", 101, "CODIGO_PRODUTO", 1003},
        {"00000102", 0, nullptr, {}},      // a store of another company
        {"00000107", 0, nullptr, {}},      // cancelled
        {"00000108", 0, nullptr, {}},      // shipped
        {"", 0, nullptr, {}},
        // pieces count only where the product counts them
        {"00000116", 116, "QUANTIDADE", 6},
        {"00000202", 202, "QUANTIDADE", 1},
        {"00000331", 331, "DESMONTAR_AUTOMATICO", 1},
        {"00000404", 404, "PRODUTO_COMPOSTO", 1},
        {"00000106", 106, "BLOQUEADO", 1},
        {"R100000000000211", 10211, "ID_QUARTEIO", 10211},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caixa);
        e->abrirLoteEntrada(QString::fromLatin1(c.caixa));
        ASSERT_EQ(e->loteEncontrado(), c.lote != 0);
        if (!c.lote)
            continue;
        EXPECT_EQ(e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt(), c.lote);
        EXPECT_EQ(e->Q_LoteEntrada.FieldByName(QString::fromLatin1(c.coluna)).AsLargeInt(), c.valor.toLongLong());
    }
}

TEST(LeituraDespacho, TheBoxNumberIsCutByTheLayoutOfItsLengthAndTheFactoryCode)
{
    Estacao t(Leitor::Serial);
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, TF_PesagemDesossaDetalhe::feLeitorBalanca);
    ASSERT_TRUE(e);
    const QString caixa29 = QStringLiteral("00100302015014122600000101001");
    struct Caso {
        int imprimeEmpresa;
        QString codigo;
        bool comFabrica;
        QString numero;
        qint64 esperado;
    };
    const Caso casos[] = {
        {0, QStringLiteral("00000101"), true, QStringLiteral("00000101"), 8},
        {0, QStringLiteral("00000101001"), true, QStringLiteral("00000101"), 8},
        {1, QStringLiteral("00000101001"), true, QStringLiteral("00000101001"), 11},
        {1, QStringLiteral("00000101001"), false, QStringLiteral("00000101"), 8},
        {1, caixa29, true, QStringLiteral("00000101001"), 11},
        {0, caixa29, true, QStringLiteral("00000101"), 8},
        {1, QStringLiteral("1234567"), true, QString(), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo.toStdString() + " imprime " + std::to_string(c.imprimeEmpresa));
        t.s.hostExec(QStringLiteral("update orvex_pcp.parametro_numero_etiqueta set imprime_empresa = %1 "
                                    "where codigo_empresa = 1")
                         .arg(c.imprimeEmpresa));
        e->Q_ParametroNumeroEtiqueta.Close();
        e->Q_ParametroNumeroEtiqueta.Open();
        const CorteNumeroCaixa corte = e->cortarNumeroCaixa(c.codigo, c.comFabrica);
        EXPECT_EQ(corte.numeroCaixa, c.numero);
        EXPECT_EQ(corte.tamanhoEsperado, c.esperado);
    }
}
