// "Impressão Segunda Via ": the label shown and the reason asked.
#include "RetornoFixture.h"

#include "dialogs/TSoundPlayer.h"
#include "retorno/TF_Impressao2Via.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using Dialogo = TF_Impressao2Via;

// Runs the second-copy dialog for one lot and keeps what its reason box and reason description
// held once it closed, so tests can check them after the dialog is gone.
class SegundaVia : public RetornoDialogos
{
protected:
    // Each call builds a fresh dialog on the stack, so edtMotivo and txtMotivo must be copied into
    // motivo and descricao before it is destroyed at the end of this method.
    int mostrarCopia(const QVariant &lote, std::function<void(Dialogo *)> acoes)
    {
        Dialogo d;
        // The lot is set before the dialog is shown, since the lot tests expect a lot that may not
        // be copied to be refused before the actions run.
        d.idLoteEntrada = lote;
        // The fixture's mostrar hands the actions a plain QDialog pointer; this lambda ignores it
        // and passes the typed dialog d instead.
        const int r = mostrar(d, [&](QDialog *) { acoes(&d); });
        motivo = d.edtMotivo->text();
        descricao = d.txtMotivo->text();
        return r;
    }
    // Empty until a dialog has closed; every mostrarCopia overwrites both.
    QString motivo, descricao;
};

// A lot that may not be copied: the message, and the dialog closes before
// any reason is asked.
TEST_F(SegundaVia, etiquetaExpedidaOuDePedidoFecha)
{
    for (int lote : {108, 411}) {   // shipped; allotted to a sales order item
        SCOPED_TRACE(lote);
        // The recording seam keeps messages and dialogs across runs, so both are cleared for each
        // lot; otherwise the second lot would count the first lot's message and dialog.
        s->seam.messages.clear();
        s->seam.dialogs.clear();
        // Starts true so the test passes only if the actions run and find the dialog already
        // hidden.
        bool aberto = true;
        const int resultado = mostrarCopia(lote, [&](Dialogo *d) { aberto = d->isVisible(); });
        EXPECT_EQ(resultado, QDialog::Rejected);
        EXPECT_FALSE(aberto);
        EXPECT_EQ(mensagens(), QStringList{Dialogo::msgEtiquetaInexistente()});
        EXPECT_EQ(s->seam.dialogs.size(), 1);   // only itself: no lookup of reasons
    }
}

TEST_F(SegundaVia, mostraAEtiquetaComSom)
{
    // Makes the numbers large enough to need thousands separators: 1234.5 net plus 0.75 tare is
    // shown as gross 1,235.250.
    s->db.exec(QStringLiteral("update orvex_pcp.lote_entrada set peso = 1234.5, tara_total = 0.75, quantidade = 1234,"
                              " id_parametro_lote = 1, usuario_criacao = 'OPERADOR2', data_producao = date '2026-03-09'"
                              " where id_lote_entrada = 101"));
    // Both spies watch the one TSoundPlayer instance; their counts are added, so either a played
    // sound or a beep passes, but two sounds do not.
    QSignalSpy tocou(&TSoundPlayer::instance(), &TSoundPlayer::played);
    QSignalSpy bipou(&TSoundPlayer::instance(), &TSoundPlayer::beeped);
    QStringList vistos;
    mostrarCopia(101, [&](Dialogo *d) {
        for (QLabel *l : {d->lblProduto, d->lblLote, d->lblQuantidade, d->lblPesoBruto, d->lblTara,
                          d->lblPesoLiquido, d->lblUsuario, d->lblDataProducao, d->lblNumeroSerie})
            vistos << l->text();
        // Escape closes the dialog once the labels are read, which lets mostrar return.
        tecla(d, Qt::Key_Escape);
    });
    // Weights have three decimals and a comma for thousands, the quantity has no decimals, and the
    // production date is day/month/year.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("01003 - PONTA DE AGULHA BOVINA"), QStringLiteral("1"),
                                   QStringLiteral("1,234"), QStringLiteral("1,235.250"), QStringLiteral("0.750"),
                                   QStringLiteral("1,234.500"), QStringLiteral("OPERADOR2"),
                                   QStringLiteral("09/03/2026"), QStringLiteral("00000101")}));
    EXPECT_EQ(tocou.count() + bipou.count(), 1);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
}

// One typed reason: whether OK then closes the dialog, the single message expected, and the
// description the dialog shows for it.
struct CasoMotivo {
    const char *digitado;
    bool fecha;
    QString mensagem;     // empty: none
    const char *descricao;
};

// Names each parameterized case by the text typed, so a failure shows which input it was.
void PrintTo(const CasoMotivo &c, std::ostream *os) { *os << '"' << c.digitado << '"'; }

class Motivo : public SegundaVia, public ::testing::WithParamInterface<CasoMotivo> {};

// SpeedButton2 is the OK button; only a reason code that has a description may close the dialog.
TEST_P(Motivo, okSoComMotivoExistente)
{
    const CasoMotivo &c = GetParam();
    bool abertoDepoisDoOk = false;
    const int resultado = mostrarCopia(101, [&](Dialogo *d) {
        TRecordingModalSeam::type(d, QStringLiteral("edtMotivo"), QString::fromLatin1(c.digitado));
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
        abertoDepoisDoOk = d->isVisible();
    });
    EXPECT_EQ(resultado, c.fecha ? QDialog::Accepted : QDialog::Rejected) << c.digitado;
    EXPECT_EQ(abertoDepoisDoOk, !c.fecha) << c.digitado;
    EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.digitado;
    EXPECT_FALSE(houveErro()) << c.digitado;
    EXPECT_EQ(descricao, QString::fromLatin1(c.descricao)) << c.digitado;
    if (c.fecha) {
        // The box is compared only when the dialog accepted, and against the typed text with
        // surrounding spaces removed, so " 3 " must leave 3.
        EXPECT_EQ(motivo, QString::fromLatin1(c.digitado).trimmed());
    }
}

// Codes 2 and 3 have descriptions; 0 and an empty box count as no reason, while 99, letters and a
// fraction are refused as not found.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Motivo,
    ::testing::Values(CasoMotivo{"2", true, QString(), "ETIQUETA ILEGIVEL"},
                      CasoMotivo{" 3 ", true, QString(), "TROCA DE EMBALAGEM"},
                      CasoMotivo{"0", false, Dialogo::msgMotivoObrigatorio(), ""},
                      CasoMotivo{"", false, Dialogo::msgMotivoObrigatorio(), ""},
                      CasoMotivo{"99", false, Dialogo::msgMotivoNaoLocalizado(), ""},
                      CasoMotivo{"abc", false, Dialogo::msgMotivoNaoLocalizado(), ""},
                      CasoMotivo{"1.5", false, Dialogo::msgMotivoNaoLocalizado(), ""}));

// F3 in the reason box: the reasons' lookup, searched by description
// ("Contendo" on column 2), the code chosen goes into the box.
TEST_F(SegundaVia, motivoPelaPesquisa)
{
    int resultado = 0;
    bool focoNoMotivo = false;
    // The script plays one step per modal dialog in the order they open: first the copy dialog,
    // then the lookup that F3 opens from it.
    s->seam.script << TRecordingModalSeam::run([&](QDialog *d) {
        Dialogo *dialogo = qobject_cast<Dialogo *>(d);
        ASSERT_NE(dialogo, nullptr);
        dialogo->edtMotivo->setFocus();
        // Lets the focus change take effect before it is checked, so F3 reaches edtMotivo.
        QCoreApplication::processEvents();
        focoNoMotivo = QApplication::focusWidget() == dialogo->edtMotivo;
        tecla(d, Qt::Key_F3);
        // The OK click follows F3; for the dialog to accept, the code chosen in the lookup must
        // already be in the box.
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    s->seam.script << TRecordingModalSeam::run([](QDialog *pesquisa) {
        auto *palavra = pesquisa->findChild<QLineEdit *>(QStringLiteral("Word_Search"));
        ASSERT_NE(palavra, nullptr);
        palavra->setFocus();
        // Part of a description; Return takes the match, reason 2, "ETIQUETA ILEGIVEL".
        QTest::keyClicks(palavra, QStringLiteral("legiv"));
        QTest::keyClick(palavra, Qt::Key_Return);
    });
    Dialogo d;
    d.idLoteEntrada = 101;
    // Run through the seam directly instead of mostrar, so the two scripted steps above drive this
    // dialog and the lookup it opens.
    resultado = modalSeam().execDialog(&d);
    EXPECT_TRUE(focoNoMotivo);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(d.edtMotivo->text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtMotivo->text(), QStringLiteral("ETIQUETA ILEGIVEL"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
}

} // namespace
