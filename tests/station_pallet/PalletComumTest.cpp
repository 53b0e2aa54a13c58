// "P" labels of an ordinary pallet (form "Leitor"), the form refusals, the
// family refusal and labels that are no pallet of the plant.
#include "EstacaoPallet.h"

#include "framework/TDBLookupComboBox.h"
#include "session/TDatabase.h"

#include <QLineEdit>

// Form "Leitor": the server records every box of P2 as a weighing inside the
// read and the pallet is dismantled; read again, it is not found.
TEST_F(EstacaoPallet, OrdinaryPalletIsRecordedInTheReadThenNotFound)
{
    ASSERT_TRUE(abrir(1002, L));
    ler(QStringLiteral("P2"));
    EXPECT_EQ(novas(), QStringLiteral("311:20.000|312:20.250")) << mensagens().join('|').toStdString();
    EXPECT_TRUE(desmontado(2));
    EXPECT_FALSE(TDatabase().InTransaction());
    EXPECT_FALSE(e->lendo_pallet);
    EXPECT_FALSE(e->ValidandoPallet);
    EXPECT_TRUE(e->pnlProgresso->isHidden());

    s->seam.messages.clear();
    ler(QStringLiteral("P2"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi encontrado o Pallet 2, verifique se o mesmo foi desmontado!")});
    EXPECT_EQ(fonte(), 16);
    EXPECT_EQ(novas().count(QLatin1Char('|')), 1);
}

// Refusals of a "P" code: told, nothing written, the pallet left as it was.
TEST_F(EstacaoPallet, PalletRefusalsWriteNothing)
{
    struct Caso {
        const char *nome;
        int forma;
        QStringList antes;
        const char *codigo;
        QString mensagem;
        int fonte;
        int pallet;           // not dismantled afterwards
    };
    const QString naoEncontrado = QStringLiteral("Pallet não Encontrado!");
    const Caso casos[] = {
        {"form Balança, stock version 1", B, {}, "P2",
         QStringLiteral("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20, 2},
        {"a forequarter outside the family", L, {}, "P3",
         QStringLiteral("O(s) Produto(s) 1002 não pertence à Família TRASEIRO"), 27, 3},
        {"a box of another inspection number", L,
         {"update orvex_pcp.lote_entrada set codigo_sif = '9999' where id_lote_entrada = 312"}, "P2", QString(), 25, 2},
        {"letters", L, {}, "PAB'C", QStringLiteral("Não foi encontrado o Pallet AB'C, verifique se o mesmo foi desmontado!"),
         16, 2},
        {"too long", L, {}, "P0000000000000002", QStringLiteral("Não foi encontrado o Pallet 0000000000000002, verifique "
                                                                 "se o mesmo foi desmontado!"), 16, 2},
        {"letters, tendal form", A, {}, "P2'--", naoEncontrado, 20, 2},
        {"an empty pallet", A, {}, "P5", naoEncontrado, 20, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        preparar(c.antes);
        ASSERT_TRUE(abrir(1002, c.forma));
        enviados.clear();
        ler(QString::fromLatin1(c.codigo));

        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(ultima(), c.mensagem) << mensagens().join('|').toStdString();
        }
        EXPECT_EQ(fonte(), c.fonte) << mensagens().join('|').toStdString();
        EXPECT_EQ(novas(), QString());
        EXPECT_FALSE(desmontado(c.pallet));
        EXPECT_FALSE(TDatabase().InTransaction());
        EXPECT_FALSE(e->lendo_pallet);
        EXPECT_FALSE(e->vLendoPalletTendal);
        // The order read for stays chosen.
        EXPECT_EQ(e->cmbOrdemProducao->KeyValue().toInt(), 1002);
        // What was read reaches no statement.
        const QString resto = QString::fromLatin1(c.codigo).mid(1);
        if (resto.size() < 3)
            continue;
        for (const QString &t : std::as_const(enviados)) {
            EXPECT_FALSE(t.contains(resto)) << t.toStdString();
        }
    }
}
