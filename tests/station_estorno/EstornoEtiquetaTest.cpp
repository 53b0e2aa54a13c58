// Alt+F10: a weighing reversed by its label through the reversal dialog.
#include "EstornoEstacao.h"

#include "devices/TComDataPacket.h"
#include "devices/TComPort.h"
#include "session/StatementObserver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using EstornoEtiqueta = EstornoEstacao;

// The Portuguese not-found text, compared verbatim with what the dialogs show.
const QString kNaoEncontrada = QStringLiteral("Etiqueta não Encontrada !");

// Codes the dialog refuses, with what it says; nothing is reversed.
struct CasoRecusa {
    // Used only in failure output to tell the cases apart.
    const char *nome;
    // The text fed to the dialog as a reading, taken as Latin-1.
    const char *codigo;
    // Expected message; a '\r' in it marks a line break.
    QString mensagem;
};

class RecusasDoDialogo : public EstornoEstacao, public ::testing::WithParamInterface<CasoRecusa> {};

// Every refused code leaves OK disabled, the reading cleared, all seven weighings in place and the
// record unconfirmed.
TEST_P(RecusasDoDialogo, okDesabilitadoENadaEstornado)
{
    const CasoRecusa &c = GetParam();
    ASSERT_TRUE(abrir());
    QStringList enviados;
    bool okHabilitado = true;
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        // The observer lives only inside this lambda, so only statements issued while the dialog
        // is open are collected.
        orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) { enviados << ev.text; });
        ler(d, QString::fromLatin1(c.codigo));
        // OK's state is taken right after the reading, before any click.
        okHabilitado = d->SpeedButton2->isEnabled();
        EXPECT_TRUE(d->DadosEntrada.isEmpty()) << c.nome;   // the code forgotten
        // OK is clicked while disabled and must reverse nothing; Cancel then closes the dialog.
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    // Alt+F10 opens the dialog, and the queued steps run while it is modal.
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_FALSE(okHabilitado) << c.nome;
    // The message dialog shows each line of the text on its own.
    QString esperada = c.mensagem;
    // E.g. the hook rack case becomes two lines joined by '\n'.
    esperada.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_TRUE(s->mensagens().contains(esperada)) << c.nome << ": " << s->mensagens().join(" | ").toStdString();
    // Each recorded message with the expected text must have been shown at font size 27.
    for (const auto &m : s->seam.messages)
        if (m.text == esperada)
            EXPECT_EQ(m.fontSize, 27) << c.nome;
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23,24,25,26,27")), 7) << c.nome;
    EXPECT_FALSE(e->Etiqueta.ConfimadoEstorno);
    // What was read reaches no statement as text.
    const QString codigo = QString::fromLatin1(c.codigo);
    // Each statement collected during the reading is checked for the raw code text.
    for (const QString &t : std::as_const(enviados))
        EXPECT_FALSE(t.contains(codigo)) << t.toStdString();
}

// Seven refusals: another order's box, a box never weighed, a box that belongs to a hook rack,
// three malformed or missing rack ids, and another order's carcass label.
INSTANTIATE_TEST_SUITE_P(
    Tabela, RecusasDoDialogo,
    ::testing::Values(
        CasoRecusa{"another order's box", "00000112", kNaoEncontrada},
        CasoRecusa{"box never weighed", "00000101", kNaoEncontrada},
        CasoRecusa{"a hook rack's box", "00000231",
                   QStringLiteral("A Etiqueta lida pertence à Gancheira 4.\rPara estornar informe a etiqueta da Gancheira!")},
        CasoRecusa{"hook rack id not a number", "G4X", kNaoEncontrada},
        CasoRecusa{"hook rack id too long", "G12345678901234567", kNaoEncontrada},
        CasoRecusa{"hook rack that is not there", "G99", kNaoEncontrada},
        CasoRecusa{"another order's carcass label", "R100000000000111", kNaoEncontrada}));

// One reading of box 00000120 removes both of its weighings (24 and 25) and their movements; lot
// 120 stays uncancelled with 20150 g in stock.
TEST_F(EstornoEtiqueta, caixaPesadaDuasVezesEstornadaEDepoisNaoEncontrada)
{
    ASSERT_TRUE(abrir());
    QString peso, produto;
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        // The title and the disabled OK are checked before anything is read.
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Informe o Número da Etiqueta...."));
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        ler(d, QStringLiteral("00000120"));
        peso = d->lblPesoLiquido->text();
        produto = d->lblProduto->text();
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    // The net weight is shown with three decimals, kilograms.
    EXPECT_EQ(peso, QStringLiteral("20.150"));
    EXPECT_EQ(produto, QStringLiteral("1003 - PONTA DE AGULHA BOVINA"));
    EXPECT_EQ(pesagens(QStringLiteral("24,25")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("24,25")), 0);
    EXPECT_EQ(cancelado(120), 0);
    // 20.150 kg times 1000 gives 20150 g, the box's stock back in full.
    EXPECT_EQ(saldoGramas(120), 20150);

    // Reversed already: the label is no longer found.
    s->seam.messages.clear();
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        ler(d, QStringLiteral("00000120"));
        EXPECT_FALSE(d->SpeedButton2->isEnabled());
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(s->mensagens().first(), kNaoEncontrada);
}

// A valid label enables OK, but Cancel leaves weighing 27 in place and the station's record empty.
TEST_F(EstornoEtiqueta, cancelarNaoEstorna)
{
    ASSERT_TRUE(abrir());
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        ler(d, QStringLiteral("R100000000000513"));
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(pesagens(QStringLiteral("27")), 1);
    EXPECT_EQ(e->Etiqueta.idPesagemDesossa, 0);
}

TEST_F(EstornoEtiqueta, etiquetaDigitadaNoManual)
{
    ASSERT_TRUE(abrir());
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        // Manual mode: the code is typed into edtEtiqueta instead of coming from the reader.
        d->chkManual->setChecked(true);
        d->activateWindow();
        d->edtEtiqueta->setFocus();
        QCoreApplication::processEvents();
        d->edtEtiqueta->setText(QStringLiteral("R100000000000513"));
        // Leaving the box with the code typed identifies it.
        d->ClearActiveControl();
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(pesagens(QStringLiteral("27")), 0);
    // Reversing the quartered forequarter's weighing also marks quartering 9001 as reversed.
    EXPECT_TRUE(valor(QStringLiteral("select data_estorno is not null from orvex_pcp.quarteio where id_quarteio = 9001"))
                    .toBool());
}

// The G4 rack label shows the summed totals of boxes 21 to 23 and reverses each box in a statement
// block of its own.
TEST_F(EstornoEtiqueta, gancheiraMostraTotaisEEstornaCadaCaixaEmSeuBloco)
{
    ASSERT_TRUE(abrir());
    QStringList blocos;
    QString liquido, bruto, numero, quantidade;
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        ler(d, QStringLiteral("G4"));
        liquido = d->lblPesoLiquido->text();
        bruto = d->lblPesoBruto->text();
        numero = d->lblNumeroSerie->text();
        quantidade = d->lblQuantidade->text();
        orvex::StatementObserver::Scope observador([&](const orvex::StatementEvent &ev) {
            // Matches the delete of one weighing by id in any case and spacing; \b stops longer
            // column names from matching.
            static const QRegularExpression passo3(
                QStringLiteral("DELETE\\s+FROM\\s+ORVEX_PEC\\.PESAGEM_DESOSSA\\s+WHERE\\s+ID_PESAGEM_DESOSSA\\b"),
                QRegularExpression::CaseInsensitiveOption);
            // Only statements of the reversal query count; each match is one box's block.
            if (ev.dataset == QLatin1String("Q_EstornoEtiqueta") && passo3.match(ev.text).hasMatch())
                blocos << ev.text;
        });
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(liquido, QStringLiteral("181.250"));
    EXPECT_EQ(bruto, QStringLiteral("183.800"));
    // The box count is zero-padded to four digits: 3 boxes gives "0003".
    EXPECT_EQ(quantidade, QStringLiteral("0003"));
    EXPECT_EQ(numero, QStringLiteral("04.000.000-000"));
    EXPECT_EQ(pesagens(QStringLiteral("21,22,23")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("21,22,23")), 0);
    for (int lote : {231, 232, 233})
        EXPECT_EQ(cancelado(lote), 0) << lote;
    // The confirmation flag is expected to be false again after the rack reversal.
    EXPECT_FALSE(e->Etiqueta.ConfimadoEstorno);
    EXPECT_EQ(pesagens(QStringLiteral("24,25,26,27")), 4);
    // One block per box.
    EXPECT_EQ(blocos.size(), 3) << blocos.join("\n").toStdString();
}

// A trigger refuses deleting weighing 22. Box 21, reversed before it, stays reversed; 22 and 23
// keep their weighings, two movements each (4), and lots 232 and 233 stay cancelled.
TEST_F(EstornoEtiqueta, recusaNaSegundaCaixaDeixaAPrimeiraEstornada)
{
    ASSERT_TRUE(abrir());
    // A PL/pgSQL function that raises an Oracle-style error for the trigger below.
    s->db.exec(QStringLiteral(
        "create function public.recusa_estorno_teste() returns trigger language plpgsql as $$ begin "
        "raise exception 'ORA-20999: estorno recusado'; end $$"));
    // Fires only for weighing 22, before its row is deleted.
    s->db.exec(QStringLiteral("create trigger recusa_estorno before delete on orvex_pec.pesagem_desossa "
                              "for each row when (old.id_pesagem_desossa = 22) execute function public.recusa_estorno_teste()"));
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        ler(d, QStringLiteral("G4"));
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton1"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    bool erro = false;
    // The refusal must show at least one error dialog.
    for (const auto &m : s->seam.messages)
        erro = erro || m.kind == TModalShown::ErrorDialog;
    EXPECT_TRUE(erro);
    EXPECT_EQ(pesagens(QStringLiteral("21")), 0);
    EXPECT_EQ(movimentos(QStringLiteral("21")), 0);
    EXPECT_EQ(cancelado(231), 0);
    EXPECT_EQ(pesagens(QStringLiteral("22,23")), 2);
    EXPECT_EQ(movimentos(QStringLiteral("22,23")), 4);
    EXPECT_EQ(cancelado(232), 1);
    EXPECT_EQ(cancelado(233), 1);
}

// Box 21 is reversed before the rack reaches box 22; from there nothing more is reversed and a
// rack-not-found message is shown.
TEST_F(EstornoEtiqueta, caixaDaGancheiraForaDaOrdemParaOEstorno)
{
    ASSERT_TRUE(abrir());
    // Box 232 weighed on another order: the rack stops there.
    s->db.exec(QStringLiteral("update orvex_pec.pesagem_desossa set id_ordem_producao = 1001, numero = 99 "
                              "where id_pesagem_desossa = 22"));
    noDialogo([&](TF_PesagemDesossaDetalheEstorno *d) {
        ler(d, QStringLiteral("G4"));
        TRecordingModalSeam::clickButton(d, QStringLiteral("SpeedButton2"));
    });
    s->tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_TRUE(s->mensagens().contains(QStringLiteral("Etiqueta de Gancheira não encontrada nessa Pesagem !")));
    EXPECT_EQ(pesagens(QStringLiteral("21")), 0);
    EXPECT_EQ(pesagens(QStringLiteral("22,23")), 2);
}

} // namespace
