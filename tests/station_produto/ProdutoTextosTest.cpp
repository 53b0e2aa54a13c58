// The product and lot messages in the host's other languages.
#include "support/StationFixture.h"

#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "station/rules/EntradaProduto.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScopeGuard>

TEST(ProdutoTextos, EveryMessageHasSpanishAndEnglish)
{
    StationFixture s;
    // The guard restores language 1 even when an assertion fails, so later tests that share
    // DataModule_Library are not left in another language.
    auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    // The texts are built again on each call, so they follow the language that is active at that
    // moment.
    auto mensagens = [] {
        return QStringList{EntradaProduto::produtoForaDaOP(QStringLiteral("1003"), QStringLiteral("101")),
                           EntradaProduto::semProdutoNaOP(QStringLiteral("101")),
                           EntradaProduto::produtoForaDaFamilia(QStringLiteral("TRASEIRO")),
                           EntradaProduto::loteForaDaFamilia(QStringLiteral("TRASEIRO")),
                           EntradaProduto::aguardandoPesagem()};
    };
    const QStringList pt = mensagens();
    EXPECT_EQ(pt[0], QStringLiteral("O Produto 1003 não está cadastrado como Matéria-Prima na OP 101! Verifique!"));
    for (int lingua : {2, 3}) {
        SCOPED_TRACE(lingua);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(lingua);
        // This lets the language change take effect before the texts are read.
        QCoreApplication::processEvents();
        const QStringList outra = mensagens();
        for (int i = 0; i < pt.size(); ++i) {
            EXPECT_NE(outra[i], pt[i]);
            // The product, the programme and the family stay in the text.
            for (const QString &valor : {QStringLiteral("1003"), QStringLiteral("101"), QStringLiteral("TRASEIRO")})
                EXPECT_EQ(outra[i].contains(valor), pt[i].contains(valor)) << outra[i].toStdString();
        }
    }
}
