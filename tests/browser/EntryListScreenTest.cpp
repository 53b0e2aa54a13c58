// The entry list screen on the stand-in's demo plant, driven by control name.
#include "BrowserFixture.h"

#include "browser/TBandedGrid.h"
#include "framework/TDBLookupComboBox.h"
#include "browser/TF_PesagemDesossa.h"
#include "browser/U_ControleParadaProducao.h"
#include "dialogs/U_Erro.h"
#include "session/ModalSeam.h"
#include "session/TQuery.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using orvex::test::StandIn;

namespace {

// The screen as Ex_F_PesagemDesossa shows it, with every modal window
// answered by the test.
struct Tela {
    // As the tests use it, the seam records every message box and dialog the screen raises and
    // answers them from answers or onDialog.
    TRecordingModalSeam seam;
    std::unique_ptr<TF_PesagemDesossa> form;
    // loginLiberacao() returns an assignable hook; it is saved here so that a test that replaces
    // it cannot affect later tests.
    std::function<bool(QWidget *)> loginOriginal = TF_PesagemDesossa::loginLiberacao();

    ~Tela()
    {
        // The form is destroyed while the test's hook is still in place, and the saved hook is put
        // back afterwards.
        form.reset();
        TF_PesagemDesossa::loginLiberacao() = loginOriginal;
    }

    TF_PesagemDesossa *abrir()
    {
        // Showing the form and processing events lets the screen's show steps (search, layout,
        // messages) finish before the test reads anything.
        form = std::make_unique<TF_PesagemDesossa>();
        form->show();
        QCoreApplication::processEvents();
        return form.get();
    }

    QList<int> ordens() const
    {
        QList<int> result;
        TQuery *q = form->Q_PesagemDesossa;
        // An inactive query, as when no production location is found, gives an empty list.
        if (!q->Active())
            return result;
        // The current record is restored afterwards, so walking the rows does not move the grid's
        // selection.
        const int atual = q->RecNo();
        for (q->First(); !q->Eof(); q->Next())
            result << q->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger();
        if (atual > 0)
            q->setRecNo(atual);
        return result;
    }

    // Selects an order in the grid as the operator would.
    void seleciona(int ordem)
    {
        TQuery *q = form->Q_PesagemDesossa;
        // An ASSERT in a void helper only leaves the helper; the calling test keeps running.
        ASSERT_TRUE(q->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem)) << ordem;
        form->cxGrid1DBBandedTableView1->setFocusedRecNo(q->RecNo());
        ASSERT_EQ(q->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger(), ordem);
    }

    void escolheLinha(int linha)
    {
        TDBLookupComboBox *combo = form->DBLookupComboBox2;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toInt() == linha) {
                combo->setCurrentIndex(i);
                // setCurrentIndex does not emit activated, which Qt sends only for a user's
                // choice, so it is emitted here to run the screen's line change.
                emit combo->activated(i);
                return;
            }
        // Non-fatal, so the test goes on with the line it had.
        ADD_FAILURE() << "line " << linha << " not in the combo";
    }

    void clica(const char *nome)
    {
        auto *b = form->findChild<QToolButton *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        // Checked first because clicking a disabled button does nothing, which would let a test
        // pass without any action.
        ASSERT_TRUE(b->isEnabled()) << nome;
        b->click();
        QCoreApplication::processEvents();
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : seam.messages)
            t << m.text;
        return t;
    }
};

int contaLogs(BrowserFixture &s, int ordem)
{
    // Counted through the fixture's db, not through the screen's host connection.
    return s.db.value(QStringLiteral("select count(*) from orvex_pec.pesagem_desossa_log where id_ordem_producao = %1")
                          .arg(ordem))
        .toInt();
}

TEST(EntryListScreen, ShowListsTodaysOrdersOfTheDefaultLine)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    // On failure, all shown texts are printed joined with '|'.
    EXPECT_TRUE(t.seam.messages.isEmpty()) << t.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(F_PesagemDesossa.data(), f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Entrada Produção"));
    EXPECT_EQ(f->DBLookupComboBox2->currentText(), QStringLiteral("DESOSSA BOVINOS"));
    EXPECT_EQ(f->Q_Linha->FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger(), 1);
    EXPECT_EQ(f->QueltoDateTimeEdit1->date(), QDate::currentDate());
    // Terminal control is on in the demo: 1003 belongs to ESTACAO-02.
    EXPECT_EQ(t.ordens(), QList<int>({1001, 1002, 1004, 1005, 1006, 1007, 1009}));
    // Taken from the ClientName variable that the fixture sets.
    EXPECT_EQ(f->NomeTerminal, QStringLiteral("ESTACAO-DEMO"));
    EXPECT_TRUE(f->parametro_balanca);
    EXPECT_FALSE(f->AliasTerminal.isEmpty());
    EXPECT_TRUE(f->txtTerminal->isVisible());
    EXPECT_EQ(f->txtTerminal->text(), f->AliasTerminal);
    EXPECT_FALSE(f->UsandoLocalProducao);
    EXPECT_EQ(f->LocalProducao, 0);
    EXPECT_TRUE(f->btnIniciar->isEnabled());
    // Stop control is on: "Parar" shown and the stop form manages line 1.
    EXPECT_TRUE(f->pnlParar->isVisible());
    EXPECT_DOUBLE_EQ(f->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 1);
    // Yield control on: no manual close, the programme situation shown.
    EXPECT_FALSE(f->B_Encerra->isVisible());
    EXPECT_EQ(f->lblLegendaProgramada->text(), QStringLiteral("Programado"));
    TBandedGridView *v = f->cxGrid1DBBandedTableView1;
    for (const char *campo : {"ID_TABELA_PCP", "DESCRICAO_LOCAL", "DESCRICAO_TABELA_PCP", "CODIGO_PRODUTO",
                              "DESCRICAO_PRODUTO", "QUANTIDADE", "PESADAS", "CODIGO_UNIDADE_MEDIDA", "DATA_ABATE",
                              "PLACA", "SITUACAO_TABELA_PCP"})
        EXPECT_TRUE(v->isColumnVisible(QString::fromLatin1(campo))) << campo;
    for (const char *campo : {"SITUACAO", "DESC_QUEBRA", "SITUACAO_OP"})
        EXPECT_FALSE(v->isColumnVisible(QString::fromLatin1(campo))) << campo;
    EXPECT_EQ(v->dataModel()->groupCount(), 0);
    EXPECT_FALSE(f->B_EncerrarOP->isVisible());
    EXPECT_FALSE(f->pnlFiltraSituacao->isVisible());
    EXPECT_FALSE(f->cmbProcessos->isVisible());
    EXPECT_EQ(f->Panel2->height(), 52);
    // Footer sums ("0") and cell formats ("##,###,##0"); order 1009 holds the
    // demo's 283.950 kg of weighings to reverse.
    EXPECT_EQ(v->dataModel()->footerText(QStringLiteral("PESADAS")), QStringLiteral("414"));
    EXPECT_EQ(v->dataModel()->footerText(QStringLiteral("QUANTIDADE")), QStringLiteral("8580"));
    t.seleciona(1001);
    // With the format "##,###,##0", a quantity of 3000 shows as "3,000".
    EXPECT_EQ(v->dataModel()->displayText(f->Q_PesagemDesossa->RecNo(), QStringLiteral("QUANTIDADE")),
              QStringLiteral("3,000"));
    EXPECT_EQ(f->DBMemo1->toPlainText(), QStringLiteral("TRASEIROS DO ABATE DE ONTEM - LOTE 1"));
    EXPECT_FALSE(f->findChild<QToolButton *>(QStringLiteral("b_imprime"))->isEnabled());   // printing is for closed orders
    t.seleciona(1004);
    EXPECT_TRUE(f->findChild<QToolButton *>(QStringLiteral("b_imprime"))->isEnabled());
    // Toolbar from the left.
    const auto barra = f->findChild<QWidget *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(barra, nullptr);
    QStringList ordem;
    for (QObject *o : barra->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isVisible() && !w->objectName().isEmpty())
            ordem << w->objectName();
    std::sort(ordem.begin(), ordem.end(), [&](const QString &a, const QString &b) {
        return barra->findChild<QWidget *>(a)->x() < barra->findChild<QWidget *>(b)->x();
    });
    EXPECT_EQ(ordem, QStringList({QStringLiteral("pnlIniciar"), QStringLiteral("pnlParar"),
                                  QStringLiteral("ToolSeparator1"), QStringLiteral("B_Sair"),
                                  QStringLiteral("ToolSeparator2"), QStringLiteral("B_Localiza"),
                                  QStringLiteral("b_imprime")}));
}

TEST(EntryListScreen, DateLaterThanTheServersDayIsRefused)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    const QList<int> antes = t.ordens();
    const QString msg = QStringLiteral("Data ordem não pode ser maior que a atual !");

    // Changing the date searches: refused, the list stays as it was.
    f->QueltoDateTimeEdit1->setDate(QDate::currentDate().addDays(1));
    ASSERT_EQ(t.textos(), QStringList({msg}));
    EXPECT_EQ(t.seam.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(t.ordens(), antes);

    // Leaving the date edit.
    f->QueltoDateTimeEdit1->setFocus();
    // Leaving the edit checks the date again, which adds a second message.
    f->ClearActiveControl();
    EXPECT_EQ(t.textos(), QStringList({msg, msg}));

    // Searching: the check runs once even with the date edit focused.
    f->QueltoDateTimeEdit1->setFocus();
    t.clica("B_Localiza");
    // Only one more message, not two: the search and the focused edit share a single check, and
    // focus returns to the date edit.
    EXPECT_EQ(t.textos(), QStringList({msg, msg, msg}));
    EXPECT_EQ(f->focusWidget(), f->QueltoDateTimeEdit1);

    // The server's day decides, not the workstation's.
    s.hostExec(QStringLiteral("set orvex.clock_offset = '1 day'"));
    t.clica("B_Localiza");
    EXPECT_EQ(t.seam.messages.size(), 3);
    EXPECT_TRUE(t.ordens().isEmpty());   // nothing programmed tomorrow
}

TEST(EntryListScreen, MissingProductionLocationSkipsTheLaterShowSteps)
{
    BrowserFixture s(QStringLiteral("OPERADOR2"));
    s.db.exec(QStringLiteral("update orvex_pcp.parametros set producao_por_local = 1"));
    // With yield control off, a complete show would display B_Encerra and the "Pendente" legend,
    // so the hidden button and the designed legend below prove that the later steps were skipped.
    s.db.exec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = 0"));
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    ASSERT_EQ(t.seam.messages.size(), 1);
    EXPECT_EQ(t.seam.messages[0].text,
              QStringLiteral("Nenhum \"Local de Produção\" cadastrado para o usuário OPERADOR2.\r Informe o Local de "
                             "Produção nos Parâmetros para continuar !"));
    EXPECT_TRUE(f->UsandoLocalProducao);
    // -1 marks a location that was looked up and not found, whereas 0 means locations are not in
    // use.
    EXPECT_EQ(f->LocalProducao, -1);
    EXPECT_FALSE(f->Q_PesagemDesossa->Active());
    EXPECT_FALSE(f->btnIniciar->isEnabled());
    // Steps after the date did not run: no close button, no stop panel,
    // no stop management, the legend as designed.
    EXPECT_FALSE(f->B_Encerra->isVisible());
    EXPECT_FALSE(f->pnlParar->isVisible());
    EXPECT_DOUBLE_EQ(f->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 0);
    EXPECT_EQ(f->lblLegendaProgramada->text(), QStringLiteral("Programada"));

    // A user with a location sees the rows of that location.
    BrowserFixture s1;
    // Each fixture has a database of its own, so the setting must be changed again for the default
    // user, who has location 1.
    s1.db.exec(QStringLiteral("update orvex_pcp.parametros set producao_por_local = 1"));
    Tela t1;
    TF_PesagemDesossa *f1 = t1.abrir();
    EXPECT_TRUE(t1.seam.messages.isEmpty());
    EXPECT_EQ(f1->LocalProducao, 1);
    t1.seleciona(1001);
    EXPECT_EQ(f1->Q_PesagemDesossa->FieldByName(QStringLiteral("DESCRICAO_LOCAL")).AsString(),
              QStringLiteral("1 - SALA DE DESOSSA"));
}

TEST(EntryListScreen, StopControlOffHidesParar)
{
    BrowserFixture s;
    s.db.exec(QStringLiteral("update orvex_pcp.parametros set utiliza_controle_paradas = 0"));
    // Counted before the form opens, so that any row written while the form is open would show as
    // a difference.
    const int paradas = s.db.value(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao")).toInt();
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    EXPECT_FALSE(f->pnlParar->isVisible());
    EXPECT_DOUBLE_EQ(f->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 0);
    t.seleciona(1001);
    // The slot is called directly because its panel is hidden; even when it runs, nothing is
    // recorded.
    f->btnPararClick();
    // Changing the line does not hand the stop form a line either.
    t.escolheLinha(4);
    EXPECT_DOUBLE_EQ(f->F_ControleParadaProducao->vIdLinhaProducaoAtiva, 0);
    EXPECT_EQ(s.db.value(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao")).toInt(), paradas);
    EXPECT_TRUE(t.seam.messages.isEmpty());
}

TEST(EntryListScreen, ClosingAnOrderAlreadyClosedWritesNothing)
{
    BrowserFixture s;
    s.db.exec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = 0"));
    Tela t;
    int logins = 0;
    // The hook counts each call and approves; the comma expression increments first and then
    // returns true.
    TF_PesagemDesossa::loginLiberacao() = [&](QWidget *) { return ++logins, true; };
    TF_PesagemDesossa *f = t.abrir();
    EXPECT_TRUE(f->B_Encerra->isVisible());
    EXPECT_EQ(f->lblLegendaProgramada->text(), QStringLiteral("Pendente"));
    // isVisibleTo checks visibility relative to the form, whatever the form's own visibility.
    EXPECT_FALSE(f->lblLegendaIniciada->isVisibleTo(f));
    EXPECT_FALSE(f->cxGrid1DBBandedTableView1->isColumnVisible(QStringLiteral("SITUACAO_TABELA_PCP")));
    t.seleciona(1004);
    t.clica("B_Encerra");
    // The release login is asked before the order's situation is checked, so it runs once even
    // though nothing is written.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(t.textos(), QStringList({QStringLiteral("Ordem Já Encerrada ou Finalizada Automaticamente!")}));
    EXPECT_EQ(contaLogs(s, 1004), 0);
}

TEST(EntryListScreen, ClosingTwiceInOneSessionWithTheReleaseLogin)
{
    BrowserFixture s;
    s.db.exec(QStringLiteral("update orvex.config_orvex set utiliza_rendimento = 0"));
    Tela t;
    // The supervisor approves with the real release login.
    t.seam.onDialog = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("SUPERVISOR"));
        d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(StandIn::password(QStringLiteral("SUPERVISOR")));
        d->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
        return d->result();
    };
    TF_PesagemDesossa *f = t.abrir();
    t.seleciona(1001);
    t.clica("B_Encerra");
    t.seleciona(1002);
    t.clica("B_Encerra");
    EXPECT_TRUE(t.seam.messages.isEmpty()) << t.textos().join(QLatin1Char('|')).toStdString();
    // Both closures are logged under the operator of the session, not the supervisor who approved
    // them, each with the previous situation "P".
    for (int ordem : {1001, 1002}) {
        EXPECT_EQ(s.db.value(QStringLiteral("select situacao from orvex_pcp.ordem_producao where id_ordem_producao = %1")
                                 .arg(ordem))
                      .toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(contaLogs(s, ordem), 1);
        EXPECT_EQ(s.db.value(QStringLiteral("select descricao || '|' || username || '|' || liberacao || '|' || "
                                            "id_pesagem_desossa from orvex_pec.pesagem_desossa_log "
                                            "where id_ordem_producao = %1")
                                 .arg(ordem))
                      .toString(),
                  QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |OPERADOR1|0|0"));
    }
    // A refused login writes nothing.
    t.seam.onDialog = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("SUPERVISOR"));
        d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("errada"));
        d->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
        return d->result();
    };
    t.seleciona(1005);
    t.clica("B_Encerra");
    EXPECT_EQ(contaLogs(s, 1005), 0);
    // Two approved logins plus the refused one.
    EXPECT_EQ(t.seam.dialogs.size(), 3);
    // The refusal adds no message box of its own.
    EXPECT_TRUE(t.seam.messages.isEmpty());
}

TEST(EntryListScreen, FinalizarOnAProgrammeChangedElsewhereWarnsAndRefreshes)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    t.escolheLinha(3);
    ASSERT_EQ(t.ordens(), QList<int>({3001}));   // process 1; "Programada" not ticked
    t.seleciona(3001);
    // Another program suspends the programme meanwhile.
    s.db.exec(QStringLiteral("select pkg_historico_horas_tabela_pcp.ativa_desativa(301, 'PARADA', 'S')"));
    // answers supplies the replies to the message boxes, in the order they appear.
    t.seam.answers = {QMessageBox::Yes};
    t.clica("B_EncerrarOP");
    // The confirmation comes first, then the warning raised when the programme's situation no
    // longer matches.
    ASSERT_EQ(t.seam.messages.size(), 2);
    EXPECT_EQ(t.seam.messages[0].text, QStringLiteral("Deseja desativar a Entrada da Produção da O.P. 301 ? "));
    EXPECT_EQ(t.seam.messages[1].icon, QMessageBox::Warning);
    EXPECT_EQ(t.seam.messages[1].text,
              QStringLiteral("Atenção!A OP 301 pode ter sido alterada por outro programa e não está com a situação "
                             "correta! Para prosseguir é necessário atualizar a tela."));
    // Selected again because the refresh reloads the rows.
    t.seleciona(3001);
    EXPECT_EQ(f->Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO_OP")).AsString(), QStringLiteral("Desativada"));
    // No deactivation row was written, so the finish was refused.
    EXPECT_EQ(s.db.value(QStringLiteral("select count(*) from orvex_pcp.historico_horas_tabela_pcp "
                                        "where id_tabela_pcp = 301 and situacao = 'D'"))
                  .toInt(),
              0);
}

TEST(EntryListScreen, FinalizarEndsTheProgrammesEntry)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    t.escolheLinha(3);
    t.seleciona(3001);
    // Answering No to the confirmation leaves the programme active.
    t.seam.answers = {QMessageBox::No};
    t.clica("B_EncerrarOP");
    EXPECT_EQ(f->Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO_OP")).AsString(), QStringLiteral("Ativa"));
    t.seam.answers = {QMessageBox::Yes};
    t.clica("B_EncerrarOP");
    // Two confirmations in all, the first answered No and the second Yes, and no warning.
    EXPECT_EQ(t.seam.messages.size(), 2);
    EXPECT_EQ(s.db.value(QStringLiteral("select motivo from orvex_pcp.historico_horas_tabela_pcp "
                                        "where id_tabela_pcp = 301 and situacao = 'D'"))
                  .toString(),
              QStringLiteral("Produção Finalizada"));
    t.seleciona(3001);
    EXPECT_EQ(f->Q_PesagemDesossa->FieldByName(QStringLiteral("SITUACAO_OP")).AsString(), QStringLiteral("Desativada"));
    // Finishing it again: not started any more.
    t.seam.answers = {QMessageBox::Yes};
    t.clica("B_EncerrarOP");
    // Once deactivated, the programme no longer counts as started, so a second finish is refused
    // with a different message.
    EXPECT_EQ(t.seam.messages.last().text,
              QStringLiteral("Atenção! A O. P. 301 não esta iniciada. Por favor, verifique!"));
}

TEST(EntryListScreen, IndustrialLineGroupsByProgrammeAndFiltersBySituation)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    t.escolheLinha(3);
    TBandedGridView *v = f->cxGrid1DBBandedTableView1;
    EXPECT_TRUE(f->cmbProcessos->isVisible());
    EXPECT_EQ(f->cmbProcessos->currentText(), QStringLiteral("CORTE"));
    EXPECT_EQ(f->Panel2->height(), 78);
    EXPECT_TRUE(f->pnlFiltraSituacao->isVisible());
    EXPECT_TRUE(f->B_EncerrarOP->isVisible());
    EXPECT_EQ(v->dataModel()->groupField(), QStringLiteral("DESC_QUEBRA"));
    EXPECT_FALSE(v->isColumnVisible(QStringLiteral("ID_TABELA_PCP")));
    EXPECT_FALSE(v->isColumnVisible(QStringLiteral("DESCRICAO_TABELA_PCP")));
    EXPECT_TRUE(v->isColumnVisible(QStringLiteral("SITUACAO_OP")));
    EXPECT_FALSE(v->isColumnVisible(QStringLiteral("SITUACAO_TABELA_PCP")));
    EXPECT_FALSE(v->isColumnVisible(QStringLiteral("DATA_ABATE")));
    EXPECT_FALSE(v->isColumnVisible(QStringLiteral("QUANTIDADE")));   // line 3 hides the programmed quantity
    // Ticking "Programada" adds the programmed order 3004 to the started 3001, in a second
    // programme group.
    f->chkProgramada->click();
    EXPECT_EQ(t.ordens(), QList<int>({3001, 3004}));
    EXPECT_EQ(v->dataModel()->groupCount(), 2);
    EXPECT_EQ(v->dataModel()->groupText(0), QStringLiteral("O. P. : 301 - HAMBURGUER E CARNE MOIDA"));
    // With every situation box unticked no row matches, and Iniciar is disabled for lack of a
    // selected row.
    for (QCheckBox *box : {f->chkProgramada, f->chkIniciado, f->chkEncerrada})
        if (box->isChecked())
            box->click();
    EXPECT_TRUE(t.ordens().isEmpty());
    EXPECT_FALSE(f->btnIniciar->isEnabled());
    // Back on line 1: no grouping, no situation filter.
    t.escolheLinha(1);
    EXPECT_EQ(v->dataModel()->groupCount(), 0);
    EXPECT_FALSE(f->pnlFiltraSituacao->isVisible());
    EXPECT_EQ(f->Panel2->height(), 52);
}

TEST(EntryListScreen, IniciarOpensTheStationOnlyForAStartedProgramme)
{
    BrowserFixture s;
    Tela t;
    TF_PesagemDesossa *f = t.abrir();
    QString lido;
    // Records the list's current order, read through the global form while the station dialog is
    // open, and the station's label, joined with '/'.
    t.seam.onDialog = [&](QDialog *d) {
        // The station reads its order from the list while it is open.
        lido = F_PesagemDesossa->Q_PesagemDesossa->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsString();
        d->show();
        lido += QLatin1Char('/') + d->findChild<QLabel *>(QStringLiteral("txtOrdemProducao"))->text();
        return int(QDialog::Accepted);
    };
    t.seleciona(1005);   // programme 102 is only programmed
    t.clica("btnIniciar");
    EXPECT_EQ(t.textos(), QStringList({TF_PesagemDesossa::msgOrdemNaoIniciada()}));
    EXPECT_EQ(t.seam.messages[0].icon, QMessageBox::Warning);
    // The refusal comes before any dialog opens.
    EXPECT_TRUE(t.seam.dialogs.isEmpty());
    t.seleciona(1001);
    t.clica("btnIniciar");
    ASSERT_EQ(t.seam.dialogs.size(), 1);
    EXPECT_EQ(t.seam.dialogs[0].objectName, QStringLiteral("F_PesagemDesossaDetalhe"));
    EXPECT_EQ(t.seam.dialogs[0].windowTitle, QStringLiteral("Detalhes Entrada Produção"));
    EXPECT_EQ(lido, QStringLiteral("1001/101"));
    // Seven rows after the dialog closes show that the list searched again.
    EXPECT_EQ(t.ordens().size(), 7);   // searched again
}

TEST(EntryListScreen, AFailingSearchAfterTheStationReachesTheErrorDialog)
{
    BrowserFixture s;
    Tela t;
    // Installed before the form opens; the failure below is expected as a message of kind
    // ErrorDialog.
    InstalaF_Erro();
    t.abrir();
    t.seam.onDialog = [&](QDialog *) {
        // While the station is open the server's day becomes unreadable,
        // so the search after it fails.
        s.hostExec(QStringLiteral("select set_config('orvex.clock_offset', 'sem prazo', false)"));
        return int(QDialog::Accepted);
    };
    t.seleciona(1001);
    t.clica("btnIniciar");

    ASSERT_EQ(t.seam.dialogs.size(), 1);
    ASSERT_EQ(t.seam.messages.size(), 1);
    EXPECT_EQ(t.seam.messages[0].kind, TModalShown::ErrorDialog);
    EXPECT_TRUE(t.seam.messages[0].text.contains(QStringLiteral("sem prazo"))) << t.seam.messages[0].text.toStdString();
    // The error reaches the dialog, and the list stays open as the global form.
    EXPECT_EQ(F_PesagemDesossa, t.form.get()) << "the list is still there";

    // Once the server answers again the list searches as before.
    s.hostExec(QStringLiteral("select set_config('orvex.clock_offset', '', false)"));
    t.clica("B_Localiza");
    EXPECT_EQ(t.seam.messages.size(), 1);
    EXPECT_EQ(t.ordens().size(), 7);
}

// Each case adds one condition to the ones before it. The same "Iniciada" table gives green with
// yield 1 but black with 0, and the unknown situation "X" gets no colour even with yield 0.
TEST(EntryListRowColours, FirstMatchingRule)
{
    const QColor azul(10, 36, 106), cinza(128, 128, 128), verde(0, 128, 0);
    struct Caso {
        bool selecionada;
        const char *situacao;
        QVariant rendimento;
        const char *tabela;
        std::optional<QColor> texto, fundo;
    } casos[] = {
        {true, "A", 1, "Iniciada", QColor(Qt::white), azul},
        {false, "A", 1, "Iniciada", cinza, std::nullopt},
        {false, "P", 0, "Iniciada", QColor(Qt::black), std::nullopt},
        {false, "P", 1, "Programada", QColor(Qt::black), std::nullopt},
        {false, "P", 1, "Iniciada", verde, std::nullopt},
        {false, "P", QVariant(), "Iniciada", verde, std::nullopt},   // no setting counts as not 0
        {false, "P", 1, "Concluída", std::nullopt, std::nullopt},
        {false, "X", 0, "Iniciada", std::nullopt, std::nullopt},
    };
    for (const Caso &c : casos) {
        // fromUtf8 is needed because "Concluída" holds a non-ASCII character that fromLatin1 would
        // misread.
        const CorLinhaDesossa cor = corLinhaDesossa(c.selecionada, QString::fromLatin1(c.situacao), c.rendimento,
                                                    QString::fromUtf8(c.tabela));
        EXPECT_EQ(cor.texto, c.texto) << c.situacao << ' ' << c.tabela;
        EXPECT_EQ(cor.fundo, c.fundo) << c.situacao << ' ' << c.tabela;
    }
}

} // namespace
