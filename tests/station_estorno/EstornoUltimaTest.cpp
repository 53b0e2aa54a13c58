// F10: the last weighing of the order reversed, with its lot put back.
#include "EstornoEstacao.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Reverses the order's last weighing with F10 or SpeedButton11, answering the questions from a
// queue.
class EstornoUltima : public EstornoEstacao {
protected:
    // The order's weighings after `ultima` are gone, so it is the last one.
    void ultimaPesagem(int ultima)
    {
        // Movements go first because their subquery reads the weighings the next statement
        // deletes; the other order would find nothing to remove.
        s->db.exec(QStringLiteral("delete from orvex_ven.conta_corrente_produto where id_pesagem_desossa in "
                                  "(select id_pesagem_desossa from orvex_pec.pesagem_desossa "
                                  " where id_ordem_producao = 1009 and id_pesagem_desossa > %1)").arg(ultima));
        s->db.exec(QStringLiteral("delete from orvex_pec.pesagem_desossa where id_ordem_producao = 1009 "
                                  "and id_pesagem_desossa > %1").arg(ultima));
    }
    // Queues one Yes per question expected.
    void responderSim(int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            s->seam.answers << QMessageBox::Yes;
    }
};

// With a weighing open, answering No to the reversal question still closes the open weighing and
// reverses nothing.
TEST_F(EstornoUltima, naoAindaEncerraAPesagemAberta)
{
    ASSERT_TRUE(abrir());
    // The weighing is opened through SpeedButton10, enabled by hand.
    e->setCaptionF1(TF_PesagemDesossaDetalhe::captionAbrir());
    e->SpeedButton10->setEnabled(true);
    e->SpeedButton10Click();   // the weighing opened
    ASSERT_TRUE(e->F1Encerrar());
    ASSERT_TRUE(e->Pesando);
    s->seam.answers << QMessageBox::No;
    s->tecla(Qt::Key_F10);
    // Only the reversal question is shown.
    EXPECT_EQ(s->mensagens(), QStringList{QStringLiteral("Deseja estornar a ultima pesagem?")});
    EXPECT_FALSE(e->F1Encerrar());
    EXPECT_FALSE(e->Pesando);
    EXPECT_FALSE(e->b_Liga->isChecked());
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23,24,25,26,27")), 7);
}

TEST_F(EstornoUltima, loteCanceladoPelaPesagemVoltaAoEstoque)
{
    // The kit 4091 was weighed without quartering: the weighing's own exit
    // goes with it, and the kit comes back once, not twice.
    ultimaPesagem(26);
    ASSERT_TRUE(abrir());
    responderSim();
    e->SpeedButton11->click();
    EXPECT_EQ(pesagens(QStringLiteral("26")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("26")), 0);
    EXPECT_EQ(cancelado(4091), 0);
    // 10000 g: the kit's stock restored once.
    EXPECT_EQ(saldoGramas(4091), 10000);
    EXPECT_EQ(valor(QStringLiteral("select data_cancelamento is null and usuario_cancelamento is null "
                                   "from orvex_pcp.lote_entrada where id_lote_entrada = 4091")).toBool(), true);
    EXPECT_EQ(e->Etiqueta.idLoteEntrada, 0);   // the record emptied
    // The next weighing takes the number freed.
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("6"));
}

TEST_F(EstornoUltima, kitDeComposicaoVoltaComSaldoDeUmaCaixa)
{
    // Weighed through the composition: its exit is tied to no weighing.
    ultimaPesagem(26);
    // Unlinks weighing 26 from its exit and the exit from the weighing, so the lot's balance
    // starts at zero.
    s->db.exec(QStringLiteral("update orvex_pec.pesagem_desossa set sq_conta_corrente_saida = null "
                              "where id_pesagem_desossa = 26"));
    s->db.exec(QStringLiteral("update orvex_ven.conta_corrente_produto set id_pesagem_desossa = null "
                              "where id_lote_entrada = 4091 and operacao = 'S'"));
    // Guards the setup: entries and exits of lot 4091 cancel out.
    ASSERT_EQ(saldoGramas(4091), 0);
    ASSERT_TRUE(abrir());
    responderSim();
    e->SpeedButton11->click();
    EXPECT_EQ(pesagens(QStringLiteral("26")), 0);
    EXPECT_EQ(cancelado(4091), 0);
    EXPECT_EQ(saldoGramas(4091), 10000);
}

TEST_F(EstornoUltima, loteDuasVezesPesadoPerdeAsDuasPesagensEMovimentos)
{
    ultimaPesagem(25);
    // Two entries and one exit before the reversal.
    ASSERT_EQ(movimentos(QStringLiteral("24,25")), 3);   // two products in, the box out once
    ASSERT_TRUE(abrir());
    responderSim();
    e->SpeedButton11->click();
    EXPECT_EQ(pesagens(QStringLiteral("24,25")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("24,25")), 0);
    EXPECT_EQ(cancelado(120), 0);
    EXPECT_EQ(saldoGramas(120), 20150);
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23")), 3);
}

TEST_F(EstornoUltima, caixaDeGancheiraLevaAGancheiraInteira)
{
    ultimaPesagem(23);
    ASSERT_TRUE(abrir());
    // Two questions: the last weighing, then the whole rack.
    responderSim(2);
    e->SpeedButton11->click();
    ASSERT_EQ(s->mensagens().size(), 2);
    EXPECT_EQ(s->mensagens().at(1), QStringLiteral("Esta etiqueta está na gancheira 4. Serão estornadas todas as "
                                                   "etiquetas desta gancheira.\rDeseja continuar?"));
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23")), 0);
    // Every box's movements, not only the last weighing's.
    EXPECT_EQ(movimentos(QStringLiteral("21,22,23")), 0);
    for (int lote : {231, 232, 233})
        EXPECT_EQ(cancelado(lote), 0) << lote;
    // Each rack lot's stock comes back in full, in grams.
    EXPECT_EQ(saldoGramas(231), 60300);
    EXPECT_EQ(saldoGramas(232), 59900);
    EXPECT_EQ(saldoGramas(233), 61050);
}

TEST_F(EstornoUltima, naoAGancheiraDeixaTudo)
{
    ultimaPesagem(23);
    ASSERT_TRUE(abrir());
    // Yes to the last weighing, No to the rack: all three boxes stay with their six movements, two
    // per box.
    s->seam.answers << QMessageBox::Yes << QMessageBox::No;
    e->SpeedButton11->click();
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23")), 3);
    EXPECT_EQ(movimentos(QStringLiteral("21,22,23")), 6);
}

// No weighing is removed, so 27, the quartered forequarter, is the last.
TEST_F(EstornoUltima, quarteioDaEstacaoEstornado)
{
    // The forequarter quartered at the station (stock control version 1, its
    // product quartered automatically): the quartering is reversed.
    ASSERT_TRUE(abrir());
    responderSim();
    e->SpeedButton11->click();
    EXPECT_EQ(pesagens(QStringLiteral("27")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("27")), 0);
    EXPECT_TRUE(valor(QStringLiteral("select data_estorno is not null and usuario_estorno is not null "
                                     "from orvex_pcp.quarteio where id_quarteio = 9001")).toBool());
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("1002"));
    // Only weighing 27 goes; the other six stay.
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23,24,25,26")), 6);
}

// A trigger refuses cancelling-flag updates on lot 120; the whole reversal is undone: both
// weighings, their three movements and the lot's cancelled flag stay, yet the station's record is
// emptied.
TEST_F(EstornoUltima, recusaDoServidorNaoDeixaNada)
{
    ultimaPesagem(25);
    s->db.exec(QStringLiteral(
        "create function public.recusa_estorno_teste() returns trigger language plpgsql as $$ begin "
        "raise exception 'ORA-20999: estorno recusado'; end $$"));
    // Fires only for lot 120, before an update of cancelado.
    s->db.exec(QStringLiteral("create trigger recusa_estorno before update of cancelado on orvex_pcp.lote_entrada "
                              "for each row when (old.id_lote_entrada = 120) execute function public.recusa_estorno_teste()"));
    ASSERT_TRUE(abrir());
    responderSim();
    e->SpeedButton11->click();
    bool erro = false;
    for (const auto &m : s->seam.messages)
        erro = erro || m.kind == TModalShown::ErrorDialog;
    EXPECT_TRUE(erro);
    EXPECT_EQ(pesagens(QStringLiteral("24,25")), 2);
    EXPECT_EQ(movimentos(QStringLiteral("24,25")), 3);
    EXPECT_EQ(cancelado(120), 1);
    EXPECT_EQ(e->Etiqueta.idLoteEntrada, 0);
}

} // namespace
