// The station's keys on the demo plant: F1, F2, Ctrl+F2, Ctrl+Shift+E, Alt+F12.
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

TEST(EstacaoTeclas, F2WhileOpenResetsF1ButKeepsWeighing)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    abrePesagem(s);
    // Opening with F1 leaves b_Liga checked.
    EXPECT_TRUE(e->b_Liga->isChecked());

    // F2 puts F1's caption back to "open" and unchecks b_Liga, but Pesando stays true and focus
    // goes to the product box Edit3.
    s.tecla(Qt::Key_F2);
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    EXPECT_FALSE(e->b_Liga->isChecked());
    EXPECT_TRUE(e->Pesando);
    EXPECT_EQ(QApplication::focusWidget(), e->Edit3);

    // With yield control the lot box takes Ctrl+F2.
    s.tecla(Qt::Key_F1);
    // Edit4, the lot box, is enabled only when utiliza_rendimento is on, as in the demo default.
    ASSERT_TRUE(e->Edit4->isEnabled());
    // Unlike F2, Ctrl+F2 only moves focus to Edit4 and keeps the "close" caption.
    s.tecla(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), e->Edit4);
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionEncerrar());
}

TEST(EstacaoTeclas, CtrlF2WithoutLotBoxActsAsF2)
{
    StationFixture s;
    // Yield control is turned off before opening, so Edit4 starts disabled and Ctrl+F2 has no box
    // to go to.
    s.db.exec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = 0"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->utiliza_rendimento, 0);
    EXPECT_FALSE(e->Edit4->isEnabled());
    abrePesagem(s);

    // Ctrl+F2 then does exactly what F2 does: "open" caption, b_Liga unchecked, Pesando kept,
    // focus on Edit3.
    s.tecla(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    EXPECT_FALSE(e->b_Liga->isChecked());
    EXPECT_TRUE(e->Pesando);
    EXPECT_EQ(QApplication::focusWidget(), e->Edit3);
}

TEST(EstacaoTeclas, ClosedEntryRefusesF1AndLeavesOnlySair)
{
    StationFixture s;
    // Production control is turned off before opening. Order 1004's entry has SITUACAO 'A', which
    // the station treats as closed.
    s.db.exec(QStringLiteral("update orvex_pcp.parametros set utiliza_controle_producao = 0"));
    TF_PesagemDesossaDetalhe *e = s.abrir(1004);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(TF_PesagemDesossaDetalhe::entrada(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A"));
    s.seam.messages.clear();

    // Keys are dead on a closed entry.
    for (int key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F12})
        s.tecla(key);
    // None of F1, F2, F12 or Ctrl+Shift+E shows a message, and F12 leaves CheckBox2 unchecked.
    s.tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(s.mensagens().isEmpty());
    EXPECT_FALSE(e->CheckBox2->isChecked());

    // "Balança" enables F1 and presses it.
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    // Choosing "Balança" presses F1, which on a closed entry gives one warning and leaves Pesando
    // false.
    ASSERT_EQ(s.mensagens(), QStringList{TF_PesagemDesossaDetalhe::msgPesagemEncerrada()});
    EXPECT_EQ(s.seam.messages[0].icon, QMessageBox::Warning);
    EXPECT_FALSE(e->Pesando);
    QStringList habilitados;
    // Every button is scanned: B_Sair must be the only one both enabled and visible, and the
    // product box becomes read-only.
    for (QAbstractButton *b : e->findChildren<QAbstractButton *>())
        if (b->isEnabled() && b->isVisible())
            habilitados << b->objectName();
    EXPECT_EQ(habilitados, QStringList{QStringLiteral("B_Sair")});
    EXPECT_TRUE(e->Edit3->isReadOnly());

    // The F1 button is gone with the rest; its key still does nothing.
    s.clica(QStringLiteral("SpeedButton10"));
    s.tecla(Qt::Key_F1);
    // Neither clicking SpeedButton10 nor pressing F1 adds a message; the count stays at 1.
    EXPECT_EQ(s.mensagens().size(), 1);
}

TEST(EstacaoTeclas, CtrlShiftEAsksForACodeOnlyInReaderForms)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    escolheForma(s, TF_PesagemDesossaDetalhe::feBalanca);
    s.seam.messages.clear();
    s.tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // In the "Balança" form the key opens no input box.
    EXPECT_TRUE(s.seam.messages.isEmpty());

    escolheForma(s, TF_PesagemDesossaDetalhe::feLeitor);
    s.seam.messages.clear();
    // The queued answer is only spaces. The checks are that exactly one input box is shown, and
    // its caption and prompt.
    s.seam.inputAnswers = {std::optional<QString>(QStringLiteral("   "))};
    s.tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(s.seam.messages.size(), 1);
    EXPECT_EQ(s.seam.messages[0].kind, TModalShown::InputBox);
    EXPECT_EQ(s.seam.messages[0].caption, QStringLiteral("Entrada da Desossa - Código de Barras"));
    EXPECT_EQ(s.seam.messages[0].text, QStringLiteral("Código de Barras:"));
}

TEST(EstacaoParada, AltF12ClosesTheWeighingAndStopsTheProgramme)
{
    StationFixture s;
    TF_PesagemDesossaDetalhe *e = s.abrir(1001);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->pnlParar->isVisible());
    abrePesagem(s);
    // The stop table is counted before Alt+F12 so exactly one new row can be checked.
    const int antes = s.db.value(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao")).toInt();

    // Alt+F12 closes the open weighing (caption "open", Pesando false, b_Liga unchecked) and
    // passes programme 101 to the stop control. The stop control records one row whose
    // id_tabela_pcp is 101.
    s.tecla(Qt::Key_F12, Qt::AltModifier);
    EXPECT_EQ(e->SpeedButton10->text(), TF_PesagemDesossaDetalhe::captionAbrir());
    EXPECT_FALSE(e->Pesando);
    EXPECT_FALSE(e->b_Liga->isChecked());
    EXPECT_DOUBLE_EQ(s.lista->F_ControleParadaProducao->vIdTabelaPCP, 101);
    EXPECT_EQ(s.db.value(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao")).toInt(), antes + 1);
    EXPECT_EQ(s.db.value(QStringLiteral("select id_tabela_pcp from orvex_pcp.controle_parada_producao"
                                        " order by id_controle_parada_producao desc limit 1"))
                  .toInt(),
              101);
    // F12 alone toggles the label box instead.
    s.tecla(Qt::Key_F12);
    EXPECT_TRUE(e->CheckBox2->isChecked());
}
