// The weight of a confirmation: the weight limits of a scale weighing, the
// split over the pieces of a hook rack, and the loads that write nothing.
#include "EstacaoConfirma.h"

#include "framework/TRadioGroup.h"
#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace confirma;

namespace {

// Product 1001 weighs 10 on average: with the demo's 80 % and +20 % a
// scale weighing is taken from 8.000 to 12.000.
const char *kMedia10 = "UPDATE ORVEX_VEN.PRODUTO SET PESO_BRUTO = 10 WHERE CODIGO_PRODUTO = 1001";

// The form "Balança" with the weighing open and a stable load read.
void pesagemBalanca(Estacao &x, const char *peso, int pecas = 1)
{
    TF_PesagemDesossaDetalhe *e = x.e;
    e->cxRadioGroup1->setItemIndex(TF_PesagemDesossaDetalhe::feBalanca);
    e->SpeedButton10->setEnabled(true);
    e->setCaptionF1(TF_PesagemDesossaDetalhe::captionEncerrar());
    e->Pesando = true;
    e->B_Confirma->setEnabled(true);
    e->pesoGravarExato = *PesoDecimal::fromText(QString::fromLatin1(peso));
    e->Peso_Gravar = e->pesoGravarExato.toDouble();
    if (pecas > 1) {
        e->cbGancheira->setChecked(true);
        e->SpinGancheira->setValue(pecas);
    }
}

struct CasoLimite {
    const char *peso;
    int pecas;
    const char *recusa;   // null: taken
    const char *piece;    // w
};

TEST(ConfirmaLimites, scaleWeighingsOutsideTheLimitsAreRefusedAndLoggedOnCancelar)
{
    const CasoLimite casos[] = {
        {"8.000", 1, nullptr, "8"},
        {"12.000", 1, nullptr, "12"},
        {"7.990", 1, "Peso Inválido !!! 7.99 abaixo do peso mínimo 8.00", "7.99"},
        {"12.010", 1, "Peso Inválido !!! 12.01 acima do peso máximo 12.00", "12.01"},
        // A hook rack of more than one piece is taken whatever it weighs.
        {"40.000", 2, nullptr, "20"},
    };
    for (const CasoLimite &c : casos) {
        SCOPED_TRACE(c.peso);
        Estacao x({kMedia10});
        ASSERT_NE(x.e, nullptr);
        pesagemBalanca(x, c.peso, c.pecas);
        const int logsAntes = x.logs();
        x.confirmar();

        EXPECT_EQ(x.e->pesoPeca, *PesoDecimal::fromText(QString::fromLatin1(c.piece)));
        EXPECT_EQ(x.e->pecasConfirmacao, c.pecas);
        EXPECT_EQ(x.e->PesoMinimo, 8.0);
        EXPECT_EQ(x.e->PesoMaximo, 12.0);
        if (!c.recusa) {
            EXPECT_TRUE(x.e->PermiteGravar) << "handed to the register";
            EXPECT_FALSE(x.s.mensagens().join(U("|")).contains(U("Peso Inválido")));
            EXPECT_EQ(x.logs(), logsAntes);
            continue;
        }
        ASSERT_FALSE(x.s.seam.messages.isEmpty());
        const auto &m = x.s.seam.messages.front();
        EXPECT_EQ(m.text, U(c.recusa));
        EXPECT_EQ(m.fontSize, 16);
        EXPECT_EQ(m.caption, U("Mensagem"));
        EXPECT_EQ(m.visibleButtons, QStringList{QStringLiteral("B_Cancelar")}) << "no release offered";
        EXPECT_FALSE(x.e->PermiteGravar);
        EXPECT_TRUE(x.e->v_erro);
        EXPECT_EQ(x.e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir()) << "F1 closed the weighing";
        EXPECT_EQ(x.pesagens(), x.pesagensAntes);
        // Cancela&r logs the weight with the id reserved for the attempt.
        ASSERT_EQ(x.logs(), logsAntes + 1);
        const QString id = QString::number(qint64(x.e->idPesagemReservado));
        EXPECT_NE(x.e->idPesagemReservado, 0);
        EXPECT_EQ(x.ultimoLog(), U("PESO INVÁLIDO - ID_PESAGEM: %1 NÚMERO: 3 PESO: %2 |1|1001").arg(id, U(c.piece)));
        // The error sound, then the confirmation sound of the nothing-written path.
        EXPECT_EQ(x.sons(), 2);
        EXPECT_EQ(x.e->Peso_Gravar, 0.0);
    }
}

TEST(ConfirmaLimites, closingTheDialogOtherwiseWritesNoLog)
{
    Estacao x({kMedia10});
    ASSERT_NE(x.e, nullptr);
    pesagemBalanca(x, "7.990");
    x.s.seam.script << TRecordingModalSeam::closeWindow();
    const int logsAntes = x.logs();
    x.confirmar();
    ASSERT_EQ(x.s.seam.messages.size(), 1);
    EXPECT_TRUE(x.e->Cancelou);
    EXPECT_FALSE(x.e->PermiteGravar);
    EXPECT_EQ(x.logs(), logsAntes);
    EXPECT_EQ(x.pesagens(), x.pesagensAntes);
}

// A load that is not written: the confirmation sound plays, the next number
// shows and the station is ready for the next load.
TEST(ConfirmaNadaGravado, zeroWeightsSplitsWithoutALastPieceAndLoadsAlreadyTaken)
{
    struct Caso {
        const char *nome;
        const char *peso;
        int pecas;
        bool novaPesagem;
        bool balanca;   // else the form "Manual", whose weight box is taken
    };
    const Caso casos[] = {
        {"zero", "0.000", 1, true, false},
        // 0.003 on four pieces leaves nothing for the last one.
        {"ultimaPecaSemPeso", "0.003", 4, true, true},
        {"cargaJaGravada", "10.000", 1, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Estacao x({kMedia10});
        ASSERT_NE(x.e, nullptr);
        if (c.balanca)
            pesagemBalanca(x, c.peso, c.pecas);
        else
            x.e->Edit2->setText(QString::fromLatin1(c.peso));
        x.e->Nova_Pesagem = c.novaPesagem;
        x.e->Edit1->clear();
        x.confirmar();
        EXPECT_TRUE(x.s.mensagens().isEmpty()) << x.s.mensagens().join(U(" | ")).toStdString();
        EXPECT_EQ(x.pesagens(), x.pesagensAntes);
        EXPECT_EQ(x.e->Edit1->text(), QStringLiteral("3"));
        EXPECT_EQ(x.e->numero_carcaca, 3.0);
        EXPECT_EQ(x.sons(), 1) << "the confirmation sound";
        EXPECT_EQ(x.e->Peso_Gravar, 0.0);
        EXPECT_TRUE(x.e->pesoGravarExato.isZero());
    }
}

TEST(ConfirmaManual, takesTheWeightBoxAndThePiecesOfTheQuantityBox)
{
    Estacao x;
    ASSERT_NE(x.e, nullptr);
    ASSERT_EQ(x.e->cxRadioGroup1->ItemIndex(), TF_PesagemDesossaDetalhe::feManual);
    // No label read here, so no destination label; the line's goes to a file.
    x.s.hostExec(U("UPDATE ORVEX_PEC.DESTINO_ABATE SET IMPRIME_ETIQUETA = 0"));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(U("etiquetas.prn"));
    QComboBox *porta = x.e->F_PesagemQuarteioImpressora->ComboBox1;
    // The station keeps its port over a close: the test's file never stays.
    struct Devolve {
        QComboBox *c;
        QString antes;
        ~Devolve() { c->setEditText(antes); }
    } devolve{porta, porta->currentText()};
    porta->setEditText(arquivo);
    x.e->Edit2->setText(QStringLiteral("10.000"));
    x.e->pnlQtdManual->show();
    x.e->nEdtQtdManual->setValue(3);
    x.confirmar();
    EXPECT_EQ(x.e->pecasConfirmacao, 3);
    EXPECT_EQ(x.e->pesoPeca, *PesoDecimal::fromText(QStringLiteral("3.333")));
    EXPECT_TRUE(x.e->PermiteGravar) << "a manual weighing knows no limits";
    EXPECT_TRUE(x.s.mensagens().isEmpty()) << x.s.mensagens().join(U(" | ")).toStdString();
    EXPECT_EQ(x.s.hostValue(U("SELECT string_agg(to_char(PESO, 'FM990.000'), ',' ORDER BY ID_PESAGEM_DESOSSA)"
                              "  FROM (SELECT * FROM ORVEX_PEC.PESAGEM_DESOSSA ORDER BY ID_PESAGEM_DESOSSA DESC LIMIT 3) p"))
                  .toString(),
              U("3.333,3.333,3.334"));
    QFile etiquetas(arquivo);
    ASSERT_TRUE(etiquetas.open(QIODevice::ReadOnly));
    EXPECT_FALSE(etiquetas.readAll().isEmpty()) << "the line label of the weighing";
}

} // namespace

namespace {

// After a load: "Manual" and "Leitor" are ready for the next one, "Leitor e
// Balança" closes its weighing (one load per opening).
TEST(ConfirmaPosConfirmacao, readyForTheNextLoadOrTheWeighingClosed)
{
    struct Caso {
        int forma;
        bool pronta;   // B_Confirma and Nova_Pesagem back
    };
    for (const Caso &c : {Caso{TF_PesagemDesossaDetalhe::feManual, true}, Caso{TF_PesagemDesossaDetalhe::feLeitor, true},
                          Caso{TF_PesagemDesossaDetalhe::feLeitorBalanca, false}}) {
        SCOPED_TRACE(c.forma);
        Estacao x;
        ASSERT_NE(x.e, nullptr);
        TF_PesagemDesossaDetalhe *e = x.e;
        e->cxRadioGroup1->setItemIndex(c.forma);
        e->SpeedButton10->setEnabled(true);
        e->setCaptionF1(TF_PesagemDesossaDetalhe::captionEncerrar());
        e->Pesando = true;
        e->B_Confirma->setEnabled(false);
        e->Nova_Pesagem = false;
        e->LeuEtiquetaRastreabilidade = true;
        e->CodBarra = QStringLiteral("R100000000000211");
        e->pesoGravarExato = PesoDecimal(10);
        e->Peso_Gravar = 10;
        e->posConfirmacao();
        EXPECT_EQ(x.sons(), 1) << "the confirmation sound";
        EXPECT_EQ(e->Peso_Gravar, 0.0);
        EXPECT_TRUE(e->pesoGravarExato.isZero());
        EXPECT_FALSE(e->LeuEtiquetaRastreabilidade);
        EXPECT_EQ(e->vUltimoCodigoBarraConfirmado, QStringLiteral("R100000000000211"));
        EXPECT_EQ(e->B_Confirma->isEnabled(), c.pronta);
        EXPECT_EQ(e->Nova_Pesagem, c.pronta);
        if (!c.pronta) {
            EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
            EXPECT_FALSE(e->Pesando);
            EXPECT_FALSE(e->SpeedButton10->isEnabled());
        }
    }
}

} // namespace
