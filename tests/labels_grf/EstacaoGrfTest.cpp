// "&Carregar GRF" at the weighing station: the layouts of the order go to
// key 99 the same way the show puts them in key 33, the package dialog is
// the station's and the current one while shown, and nothing is left after.

#include "support/StationFixture.h"

#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "station/TF_PesagemDesossaDetalhe.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

using Seam = TRecordingModalSeam;

QList<int> chave(StationFixture &s, int numero)
{
    const QString lista = s.hostValue(QStringLiteral("select coalesce(string_agg(numero::text, ',' order by numero), '')"
                                                     "  from orvex.clausula_in where chave = %1")
                                          .arg(numero))
                              .toString();
    QList<int> valores;
    for (const QString &v : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        valores << v.toInt();
    return valores;
}

} // namespace

TEST(EstacaoGrf, CarregarGrfUsaOsLayoutsDaOrdemNaChave99)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray configAntes = qgetenv("ORVEX_CONFIG");
    const bool tinhaConfig = qEnvironmentVariableIsSet("ORVEX_CONFIG");
    qputenv("ORVEX_CONFIG", pasta.filePath(QStringLiteral("pesagemdesossa.ini")).toLocal8Bit());
    const auto restaurar = qScopeGuard([&] {
        if (tinhaConfig)
            qputenv("ORVEX_CONFIG", configAntes);
        else
            qunsetenv("ORVEX_CONFIG");
    });

    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // At the show: the destination's layout (3) and the line's (2); the
    // weighed material has no layout yet.
    const QList<int> chave33 = chave(s, 33);
    EXPECT_EQ(chave33, QList<int>({2, 3}));

    // Since the show the order's material got layout 1, which needs the
    // same package as the line's layout 2.
    s.hostExec(QStringLiteral("update orvex_mat.material m set id_layout_exp = 1"
                              " where exists (select 1 from orvex_pec.pesagem_desossa pd"
                              "                 join orvex_pcp.lote_entrada l on l.id_lote_entrada = pd.id_lote_entrada"
                              "                 join orvex_ven.produto p on p.sequencial_produto = l.sequencial_produto"
                              "                where pd.id_ordem_producao = 1001"
                              "                  and p.codigo_material = m.codigo_material)"));

    QPointer<TF_ImpressaoEtiquetaInternaGRF> mostrado;
    QList<int> chave99;
    QList<int> layouts;
    QList<int> marcados;
    s.seam.script << Seam::run([&](QDialog *d) {
        mostrado = qobject_cast<TF_ImpressaoEtiquetaInternaGRF *>(d);
        ASSERT_NE(mostrado, nullptr);
        EXPECT_EQ(F_ImpressaoEtiquetaInternaGRF.data(), mostrado.data());
        EXPECT_EQ(mostrado->parent(), e);
        chave99 = chave(s, 99);
        for (mostrado->Q_Layout.First(); !mostrado->Q_Layout.Eof(); mostrado->Q_Layout.Next())
            layouts << mostrado->Q_Layout.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsInteger();
        for (mostrado->Q_Grf.First(); !mostrado->Q_Grf.Eof(); mostrado->Q_Grf.Next())
            if (mostrado->Q_Grf.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1)
                marcados << mostrado->Q_Grf.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsInteger();
        Seam::clickButton(d, QStringLiteral("B_Sair"));
    });
    const QStringList antes = s.mensagens();
    s.clica(QStringLiteral("B_CarregarGRF"));

    EXPECT_EQ(chave99, QList<int>({1, 2, 3}));
    EXPECT_EQ(layouts, QList<int>({1, 2, 3}));
    EXPECT_EQ(marcados, QList<int>({1, 2}));
    // Closed with "&Sair": key 99 emptied, the show's key 33 untouched, the
    // dialog freed and no longer current.
    EXPECT_TRUE(chave(s, 99).isEmpty());
    EXPECT_EQ(chave(s, 33), chave33);
    EXPECT_TRUE(mostrado.isNull());
    EXPECT_EQ(F_ImpressaoEtiquetaInternaGRF.data(), nullptr);
    EXPECT_EQ(s.mensagens(), antes);
}
