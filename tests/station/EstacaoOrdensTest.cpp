// The station's orders on the demo plant: number, weighings, totals, the
// raw material read and the grouped-lot search.
#include "EstacaoAcoes.h"

#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducao.h"
#include "framework/TDBGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TRadioGroup.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

TEST(EstacaoOrdens, OrderWithoutWeighingsStartsAtOne)
{
    // Each case gives the line and order to open, then whether the order panel, the day panel and
    // the product's registered-quantity box are expected visible.
    struct Caso {
        int linha, ordem;
        bool op, dia, qtdeProduto;
    };
    for (const Caso c : {Caso{3, 3001, false, false, false}, Caso{2, 2001, true, false, true}}) {
        SCOPED_TRACE(c.ordem);
        StationFixture s;
        TF_PesagemDesossaDetalhe *e = s.abrir(c.ordem, c.linha);
        ASSERT_NE(e, nullptr);
        // With no weighings in Q_Principal, the piece number starts at 1 and Edit1 shows it, while
        // SpeedButton11 stays disabled.
        EXPECT_TRUE(e->Q_Principal.IsEmpty());
        EXPECT_EQ(e->numero_carcaca, 1);
        EXPECT_EQ(e->Edit1->text(), QStringLiteral("1"));
        EXPECT_FALSE(e->SpeedButton11->isEnabled());
        EXPECT_TRUE(e->pnlTotalProduto.painel->isVisible());
        EXPECT_EQ(e->pnlTotalOP.painel->isVisible(), c.op);
        EXPECT_EQ(e->pnlTotalDIA.painel->isVisible(), c.dia);
        EXPECT_EQ(e->pnlTotalProduto.txtQtdeRegistrada->isVisible(), c.qtdeProduto);
        EXPECT_EQ(e->pnlDadosEspecie->isVisible(), c.linha != 3);
        // The order box shows the current order's ID_TABELA_PCP (its programme), not its own
        // ID_ORDEM_PRODUCAO.
        EXPECT_EQ(e->txtOrdemProducao->text(), e->ordemAtual(QStringLiteral("ID_TABELA_PCP")).toString());
        // The tendal programme returns material: its labels are reprocessing labels.
        EXPECT_EQ(e->DBGrid1->model()->headerData(8, Qt::Horizontal).toString(),
                  c.linha == 2 ? TF_PesagemDesossaDetalhe::tituloEtiquetaReprocesso()
                               : TF_PesagemDesossaDetalhe::tituloEtiquetaRastreabilidade());
    }
}

TEST(EstacaoOrdens, TotalsOfAKilogramOrderByOrderProductAndDay)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // Planned pieces and weight, then registered, of the programme's orders.
    EXPECT_DOUBLE_EQ(total(e, "QTDE_A_PRODUZIR_OP"), 125);
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_OP"), 6100);
    EXPECT_DOUBLE_EQ(total(e, "QTDE_REGISTRADA_OP"), 9);
    // The registered weight of the programme's orders is 558.149 kg over 9 pieces; the unit field
    // reads PC even for this kilogram order.
    EXPECT_DOUBLE_EQ(total(e, "PESO_REGISTRADO_OP"), 558.149);
    EXPECT_EQ(e->Q_Total.FieldByName(QStringLiteral("UNIDADE_REGISTRADA_OP")).AsString(), QStringLiteral("PC"));
    // The order's product on this line.
    EXPECT_DOUBLE_EQ(total(e, "QTDE_A_PRODUZIR_PRODUTO"), 75);
    // The product's planned figures, 75 pieces and 4500 kg, are a part of the order totals, 125
    // pieces and 6100 kg.
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_PRODUTO"), 4500);
    EXPECT_DOUBLE_EQ(total(e, "QTDE_REGISTRADA_PRODUTO"), 2);
    EXPECT_DOUBLE_EQ(total(e, "PESO_REGISTRADO_PRODUTO"), 123.15);
    // Remaining weight is planned minus registered: 4500 − 123.15 = 4376.85. Both RESTANTES and
    // PESO_RESTANTE_PRODUTO carry it for a kilogram order.
    EXPECT_DOUBLE_EQ(total(e, "RESTANTES"), 4376.85);
    EXPECT_DOUBLE_EQ(total(e, "PESO_RESTANTE_PRODUTO"), 4376.85);
    // The day's programmed orders (order 1009 of programme 105 among them,
    // with the demo's seven weighings to reverse, 283.950 kg).
    EXPECT_DOUBLE_EQ(total(e, "QTDE_A_PRODUZIR_DIA"), 336.667);
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_DIA"), 13800);
    EXPECT_DOUBLE_EQ(total(e, "QTDE_REGISTRADA_DIA"), 16);
    EXPECT_DOUBLE_EQ(total(e, "PESO_REGISTRADO_DIA"), 842.099);
    // As shown.
    EXPECT_EQ(e->pnlTotalProduto.txtQtdeRegistrada->text(), QStringLiteral("0002"));
    EXPECT_EQ(e->pnlTotalProduto.txtPesoRegistrado->text(), QStringLiteral("123.15"));
    // Weights are shown with two decimals and a thousands separator: 4376.85 becomes "4,376.85",
    // and the day's 842.099 rounds to "842.10".
    EXPECT_EQ(e->pnlTotalProduto.txtPesoRestante->text(), QStringLiteral("4,376.85"));
    EXPECT_EQ(e->pnlTotalDIA.txtPesoRegistrado->text(), QStringLiteral("842.10"));
    // The order panel's unit label reads KG although UNIDADE_REGISTRADA_OP holds PC.
    EXPECT_EQ(e->pnlTotalOP.lblUnidadeRegistrado->text(), QStringLiteral("KG"));
    EXPECT_TRUE(e->pnlTotalDIA.painel->isVisible());
    // Two weighings are already recorded, so the next piece number is 3 and SpeedButton11 is
    // enabled.
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("3"));
    EXPECT_TRUE(e->SpeedButton11->isEnabled());
}

TEST(EstacaoOrdens, TotalsOfAPieceOrderAndAProductWithoutGrossWeight)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1002);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(total(e, "QTDE_A_PRODUZIR_PRODUTO"), 40);
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_PRODUTO"), 800);
    EXPECT_DOUBLE_EQ(total(e, "QTDE_REGISTRADA_PRODUTO"), 2);
    EXPECT_DOUBLE_EQ(total(e, "PESO_REGISTRADO_PRODUTO"), 40.15);
    // For the piece order the remainder is also weight: 800 − 40.15 = 759.85, while the registered
    // unit is UN.
    EXPECT_DOUBLE_EQ(total(e, "RESTANTES"), 759.85);
    EXPECT_EQ(e->Q_Total.FieldByName(QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")).AsString(), QStringLiteral("UN"));

    // A gross weight of 0 counts as none (1 kg a piece), like a missing one.
    s.db.exec(QStringLiteral("update orvex_ven.produto set peso_bruto = 0 where codigo_produto = 1003"));
    // AtualizaGrids reloads the totals after the direct table change. With a gross weight of 0,
    // product 1003's 40 pieces count at 1 kg each: 40 kg.
    e->AtualizaGrids();
    EXPECT_DOUBLE_EQ(total(e, "QTDE_A_PRODUZIR_PRODUTO"), 40);
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_PRODUTO"), 40);
    s.db.exec(QStringLiteral("update orvex_ven.produto set peso_bruto = 0 where codigo_produto = 1001"));
    // The order total is rebuilt from one planned weight per product, so zeroing product 1001's
    // gross weight changes only its own term.
    e->AtualizaGrids();
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_OP"), 3000 + 40 + 1500 + 800);
}

TEST(EstacaoOrdens, ChoosingAnotherOrderRefreshesNumberAndGrid)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    // The index is set and activated is emitted by hand, because QComboBox emits activated only on
    // a user choice, and it is activated that runs the station's refresh. processEvents then lets
    // its handlers finish.
    auto escolhe = [&](int ordem) {
        const int i = e->cmbOrdemProducao->findData(ordem);
        ASSERT_GE(i, 0) << ordem;
        e->cmbOrdemProducao->setCurrentIndex(i);
        emit e->cmbOrdemProducao->activated(i);
        QCoreApplication::processEvents();
    };
    // The totals count the product typed; the box is cleared for the new order.
    e->Edit3->setText(QStringLiteral("1001"));
    escolhe(1002);
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1002);
    EXPECT_DOUBLE_EQ(total(e, "PESO_A_PRODUZIR_PRODUTO"), 4500);
    EXPECT_EQ(e->Q_Principal.RecordCount(), 2);
    EXPECT_EQ(e->Q_Principal.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger(), 1002);
    // Order 1002 has two weighings in the grid, so the next number is again 3. It belongs to the
    // same programme, 101, as order 1001.
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("3"));
    EXPECT_TRUE(e->Edit3->text().isEmpty());
    EXPECT_EQ(e->txtOrdemProducao->text(), QStringLiteral("101"));

    // An order the entry list does not hold: the grids still follow it.
    s.lista->Q_PesagemDesossa->Close();
    escolhe(1004);
    EXPECT_EQ(e->Q_Principal.RecordCount(), 5);
    EXPECT_EQ(e->Q_Principal.FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger(), 1004);
    EXPECT_EQ(e->Edit1->text(), QStringLiteral("6"));
}

TEST(EstacaoOrdens, GridOfWeighingsNewestFirstWithFormats)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Q_Principal.RecordCount(), 2);
    auto *modelo = e->DBGrid1->model();
    // Column 2 holds the zero-padded piece number, newest first: row 0 is "0002", row 1 "0001".
    EXPECT_EQ(modelo->index(0, 2).data().toString(), QStringLiteral("0002"));
    EXPECT_EQ(modelo->index(1, 2).data().toString(), QStringLiteral("0001"));
    // The weight column is formatted with a decimal point.
    EXPECT_TRUE(modelo->index(0, 3).data().toString().contains(QLatin1Char('.')));
    EXPECT_EQ(modelo->headerData(8, Qt::Horizontal).toString(), TF_PesagemDesossaDetalhe::tituloEtiquetaRastreabilidade());
    EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Produto"));
    // Column 9 is kept hidden in the grid.
    EXPECT_TRUE(e->DBGrid1->isColumnHidden(9));
}

TEST(EstacaoOrdens, GroupedLotSearchOnlyForANumericProduct)
{
    // The contra file's own line, in the form that reads grouped lots: the
    // label found is read there and stays in the label box.
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(3001, 3);
    ASSERT_NE(e, nullptr);
    e->cxRadioGroup1->Buttons(TF_PesagemDesossaDetalhe::feLeitorBalanca)->click();
    e->btnOp->show();
    QStringList etiquetas;
    // The dialog seam records every label the search query lists, then accepts only if the
    // expected label can be located. Accepting is what makes the form copy it into Edit6.
    s.seam.onDialog = [&](QDialog *) {
        TQuery *q = F_PesquisaGlobal5->Query;
        for (q->First(); !q->Eof(); q->Next())
            etiquetas << q->FieldByName(QStringLiteral("Etiqueta")).AsString();
        return int(q->Locate(QStringLiteral("Etiqueta"), QStringLiteral("OP00000030100002002")) ? QDialog::Accepted
                                                                                               : QDialog::Rejected);
    };
    s.seam.messages.clear();
    // Each text is not a plain number: a quote, letters, an SQL fragment. None of the three clicks
    // may open the search or show any message.
    for (const QString &texto : {QStringLiteral("20'02"), QStringLiteral("ABC"), QStringLiteral("2002 OR 1=1")}) {
        e->Edit3->setText(texto);
        s.clica(QStringLiteral("btnOp"));
    }
    EXPECT_TRUE(s.seam.dialogs.isEmpty());
    EXPECT_TRUE(s.mensagens().isEmpty());

    e->Edit3->clear();
    // An empty product box gives only the msgSemProduto message.
    s.clica(QStringLiteral("btnOp"));
    EXPECT_EQ(s.mensagens(), QStringList{TF_PesagemDesossaDetalhe::msgSemProduto()});

    e->Edit3->setText(QStringLiteral("2002"));
    s.clica(QStringLiteral("btnOp"));
    // Only the numeric "2002" opens the search, exactly once across all the clicks above.
    ASSERT_EQ(s.seam.dialogs.size(), 1);
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("OP00000030100002002")));
    EXPECT_EQ(e->Edit6->text(), QStringLiteral("OP00000030100002002"));
}

TEST(EstacaoOrdens, RawMaterialReadSelectsItsOnlyStartedOrder)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    leCaixa(e, QStringLiteral("00000101"));   // flank box: only order 1002 consumes it
    // The box read is consumed by one started order only, so that order (1002, programme 101) is
    // selected, its product 1003 is put in Edit3, and v_erro stays false.
    e->localizarOPMateriaPrima();
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1002);
    EXPECT_EQ(e->cmbOrdemProducao->KeyValue().toInt(), 1002);
    EXPECT_EQ(e->txtOrdemProducao->text(), QStringLiteral("101"));
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("1003"));
    EXPECT_FALSE(e->v_erro);

    // While a pallet is validated the order stays; the product still follows.
    e->Edit3->clear();
    e->ValidandoPallet = true;
    leCaixa(e, QStringLiteral("00000101"));
    // The current order is moved back to 1001 before the call. With ValidandoPallet set it must
    // stay there even though the box belongs to 1002.
    s.estacao->Q_OrdemProducao.Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 1001);
    e->localizarOPMateriaPrima();
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1001);
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("1003"));
}

TEST(EstacaoOrdens, RawMaterialOfTwoStartedOrdersIsRefused)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    s.seam.messages.clear();
    // The label box, CodBarra and the box lookup all carry the same code, so the refusal's
    // clearing of each can be checked.
    e->Edit6->setText(QStringLiteral("00000201"));
    e->CodBarra = QStringLiteral("00000201");
    leCaixa(e, QStringLiteral("00000201"));   // hindquarter: orders 1001 and 1003
    e->localizarOPMateriaPrima();
    ASSERT_EQ(s.seam.messages.size(), 1);
    // The refusal is shown in a 20-point font and lists each order found, one per line.
    EXPECT_EQ(s.seam.messages[0].fontSize, 20);
    // The dialog shows the carriage return as a line break.
    EXPECT_EQ(QString(s.seam.messages[0].text).replace(QLatin1Char('\n'), QLatin1Char('\r')),
              TF_PesagemDesossaDetalhe::msgMaisDeUmaOP()
                  + QStringLiteral("O.P: 101 - DESOSSA TRASEIRO - TURNO 1, Matéria-Prima: TRASEIRO BOVINO,\r"
                                   "O.P: 101 - DESOSSA TRASEIRO - TURNO 1, Matéria-Prima: TRASEIRO BOVINO"));
    // After the refusal v_erro is set, the label box is emptied and left enabled for a new read,
    // CodBarra is cleared, and the current order stays 1001.
    EXPECT_TRUE(e->v_erro);
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_TRUE(e->Edit6->isEnabled());
    EXPECT_TRUE(e->CodBarra.isEmpty());
    EXPECT_EQ(e->ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1001);

    // After a reader error the same read says nothing more.
    e->erroUSB = true;
    // With erroUSB set, the same lookup shows no second message; the count stays at 1.
    e->localizarOPMateriaPrima();
    EXPECT_EQ(s.seam.messages.size(), 1);
}
