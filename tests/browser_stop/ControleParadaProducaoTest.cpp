/*
 * Exercises TF_ControleParadaProducao, the panel that records production stops at a workstation,
 * against the fixture's database. gerenciarParada(EntradaProducao, 1) starts it: it takes the idle
 * interval from orvex_pcp.parametros, and it shows any stop still open for ESTACAO-DEMO.
 * TimerOcioso opens a stop row in orvex_pcp.controle_parada_producao once no operator input has
 * come within that interval, and ativaParadaProducao opens one on demand when an active programme
 * is found. An operator closing the panel must first pick a category and a reason block; a close
 * from the host does not ask for them. Modal runs go through TRecordingModalSeam, whose onDialog
 * callback acts as the operator while the panel is shown, and the rows are read back on the host
 * connection.
 */
#include "ParadaFixture.h"

#include "browser/U_ControleParadaProducao.h"
#include "browser/U_ControleParadaProducaoBlocos.h"
#include "session/ModalSeam.h"
#include "session/U_RotinasLibrary.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// The object name under which the seam records the stop panel's own modal run.
const QString kParadaForm = QStringLiteral("F_ControleParadaProducao");
const QString kSemOP = QStringLiteral("ATENÇÃO! Não existe Ordem de Produção Ativa.");
const QString kMotivoObrigatorio = QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!");

// Counts the recorded dialogs with that object name; each match adds one to the count.
int dialogsNamed(const TRecordingModalSeam &seam, const QString &name)
{
    int n = 0;
    for (const auto &d : seam.dialogs)
        n += d.objectName == name;
    return n;
}

// Compares the whole message text, so a message that only contains the text does not count.
bool hasMessage(const TRecordingModalSeam &seam, const QString &text)
{
    for (const auto &m : seam.messages)
        if (m.text == text)
            return true;
    return false;
}

// A window of the module where the operator types and clicks.
struct Bancada {
    // A real, exposed window with a line edit, so the keys and clicks sent by QTest arrive the way
    // an operator's would.
    QWidget janela;
    QLineEdit *edit;
    Bancada()
    {
        janela.setObjectName(QStringLiteral("bancada"));
        auto *l = new QVBoxLayout(&janela);
        edit = new QLineEdit(&janela);
        // With no context menu, the right-button case opens no popup on the edit.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        l->addWidget(edit);
        janela.resize(200, 60);
        janela.show();
        // The check uses EXPECT rather than ASSERT because a constructor cannot leave the test
        // early.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
};

class ControleParada : public ParadaFixture
{
protected:
    void setIdleMinutes(const QString &value)
    {
        // The value is put into the statement as raw SQL, so "null" and decimal minutes reach the
        // column unquoted.
        db.exec(QStringLiteral("update orvex_pcp.parametros set tempo_ocioso_ctrl_paradas = %1 where codigo_empresa = 1")
                    .arg(value));
    }
    int openStops()
    {
        // Counts this workstation's stops that have no end time yet, whoever the operator is.
        return hostValue(QStringLiteral("select count(*) from orvex_pcp.controle_parada_producao "
                                        "where estacao_trabalho = 'ESTACAO-DEMO' and data_hora_final is null"))
            .toInt();
    }
    // Times come from the database clock, the same clock that fills data_hora_inicio, so the
    // comparisons do not depend on the test machine's clock.
    QDateTime serverNow() { return hostValue(QStringLiteral("select sysdate()")).toDateTime(); }
};

TEST_F(ControleParada, IdleIntervalFromTheParameters)
{
    struct Case {
        const char *minutes;
        int ms;
    } cases[] = {{"null", 30000}, {"0", 30000}, {"-2", 30000}, {"5", 300000}, {"0.05", 3000}};
    for (const Case &c : cases) {
        setIdleMinutes(QLatin1String(c.minutes));
        TRecordingModalSeam seam;
        TF_ControleParadaProducao f;
        f.gerenciarParada(EntradaProducao, 1);
        EXPECT_EQ(f.intervaloOcioso(), c.ms) << c.minutes;
        EXPECT_EQ(f.nomeTerminal, QStringLiteral("ESTACAO-DEMO"));
        // The timer may still be stopped at this point, but if it runs, its interval must already
        // be the computed one.
        EXPECT_FALSE(f.TimerOcioso->isActive() && f.TimerOcioso->interval() != c.ms);
        // The demo's only stop is closed: nothing to show at start.
        EXPECT_EQ(dialogsNamed(seam, kParadaForm), 0);
    }
}

TEST_F(ControleParada, IdleTimeOpensAStopDatedFromTheStartOfTheInactivity)
{
    setIdleMinutes(QStringLiteral("0.05"));   // 3 s
    TRecordingModalSeam seam;
    Bancada bancada;
    TF_ControleParadaProducao f;
    f.gerenciarParada(EntradaProducao, 1);
    ASSERT_EQ(f.intervaloOcioso(), 3000);

    // The key press right after this reading is the last input, so the quiet time starts close to
    // antes.
    const QDateTime antes = serverNow();
    QTest::keyClick(bancada.edit, Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogsNamed(seam, kParadaForm) > 0; }, 60000));
    const QDateTime depois = serverNow();

    ASSERT_EQ(openStops(), 1);
    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "select data_hora_inicio, id_linha_producao, id_tabela_pcp, operador, origem_parada, "
        "id_categoria_parada_motivo from orvex_pcp.controle_parada_producao "
        "where estacao_trabalho = 'ESTACAO-DEMO' and data_hora_final is null")));
    ASSERT_TRUE(q.next());
    const QDateTime inicio = q.value(0).toDateTime();
    // The stop starts where the quiet time started, not when the timer ran
    // out: between the last key press and three seconds before the stop
    // was seen (one second of rounding either way).
    EXPECT_GE(inicio, antes.addSecs(-1));
    // The stop is seen at least three seconds after the quiet time began; with one second of
    // rounding, the start must be no later than depois minus 2 s.
    EXPECT_LE(inicio, depois.addSecs(-3 + 1));
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 101);   // the programme of the latest weighing today
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("OPERADOR1"));
    // A stop opened by the idle timer has origin 0 and no category or reason yet.
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_FALSE(hasMessage(seam, kSemOP));
}

// Each kind of input keeps the workstation busy; mouse moves do not.
TEST_F(ControleParada, OperatorInputResetsTheIdleTimer)
{
    setIdleMinutes(QStringLiteral("0.05"));   // 3 s
    struct Case {
        const char *name;
        std::function<void(Bancada &)> input;
    } cases[] = {
        {"key press", [](Bancada &b) { QTest::keyClick(b.edit, Qt::Key_B); }},
        {"left button", [](Bancada &b) { QTest::mouseClick(b.edit, Qt::LeftButton); }},
        {"right button", [](Bancada &b) { QTest::mousePress(b.edit, Qt::RightButton); QTest::mouseRelease(b.edit, Qt::RightButton); }},
        {"activity message", [](Bancada &b) { NotificaAtividade(&b.janela); }},
    };
    for (const Case &c : cases) {
        // Open stops are cleared before each case, so openStops counts only the stop this case
        // opens.
        hostExec(QStringLiteral("delete from orvex_pcp.controle_parada_producao where data_hora_final is null"));
        TRecordingModalSeam seam;
        Bancada bancada;
        TF_ControleParadaProducao f;
        f.gerenciarParada(EntradaProducao, 1);
        // Input every 400 ms for longer than the idle time.
        for (int i = 0; i < 12; ++i) {
            c.input(bancada);
            QTest::qWait(400);
        }
        EXPECT_EQ(dialogsNamed(seam, kParadaForm), 0) << c.name;
        EXPECT_EQ(openStops(), 0) << c.name;
        // Mouse moves alone are no input: the stop still comes.
        int x = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // x cycles through 20 positions, so every poll moves the pointer to a new point
                // and produces a real mouse move while the wait goes on.
                QTest::mouseMove(bancada.edit, QPoint(5 + (x++ % 20), 5));
                return dialogsNamed(seam, kParadaForm) > 0;
            },
            60000))
            << c.name;
        EXPECT_EQ(openStops(), 1) << c.name;
    }
}

TEST_F(ControleParada, PararOpensAStopOnlyWithAnActiveProgramme)
{
    struct Case {
        // The line and programme handed to the panel, whether a stop is expected, and which
        // programme the stop row should carry.
        double linha;
        double tabela;
        bool abre;
        int tabelaGravada;
    } cases[] = {
        {4, 0, false, 0},     // no weighing of the workstation on that line today
        {1, 102, false, 0},   // a programme the workstation has not weighed for
        {1, 0, true, 101},    // today's latest weighing
        {1, 101, true, 101},  // the programme the operator works on
    };
    for (const Case &c : cases) {
        hostExec(QStringLiteral("delete from orvex_pcp.controle_parada_producao where data_hora_final is null"));
        TRecordingModalSeam seam;
        TF_ControleParadaProducao f;
        f.gerenciarParada(EntradaProducao, 1);
        // The line is set before the programme; a programme of 0 makes the panel take the one of
        // the workstation's latest weighing of the day on that line.
        f.atualizaLinhaProducao(c.linha);
        f.setIdTabelaPCP(c.tabela);
        const QDateTime antes = serverNow();
        f.ativaParadaProducao();
        const QDateTime depois = serverNow();
        // When no programme qualifies, the panel shows the no-active-order warning and neither
        // shows the panel nor writes a row.
        EXPECT_EQ(hasMessage(seam, kSemOP), !c.abre) << c.linha << " " << c.tabela;
        EXPECT_EQ(dialogsNamed(seam, kParadaForm), c.abre ? 1 : 0);
        EXPECT_EQ(openStops(), c.abre ? 1 : 0);
        if (c.abre) {
            EXPECT_EQ(hostValue(QStringLiteral("select id_tabela_pcp from orvex_pcp.controle_parada_producao "
                                               "where data_hora_final is null")).toInt(),
                      c.tabelaGravada);
            const QDateTime inicio = hostValue(QStringLiteral(
                "select data_hora_inicio from orvex_pcp.controle_parada_producao where data_hora_final is null"))
                                         .toDateTime();
            EXPECT_GE(inicio, antes.addSecs(-1));
            // The stop is dated when it is opened, inside the two server readings, with one second
            // of rounding either way.
            EXPECT_LE(inicio, depois.addSecs(1));
        }
    }
}

// A stop left open by a log-off comes back at the next start, with its own
// start time and the operator now at the workstation, and only closes with
// a category and a reason.
TEST_F(ControleParada, OpenStopLeftByALogOffIsShownAtStartAndClosedWithItsReason)
{
    // A stop begun two hours ago by OPERADOR2 and never closed stands for the one a log-off left
    // behind.
    hostExec(QStringLiteral(
        "insert into orvex_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
        "values (900, 1, 101, 'ESTACAO-DEMO', sysdate() - interval '2 hour', 'OPERADOR2', 0)"));
    const QDateTime inicio = hostValue(QStringLiteral(
        "select data_hora_inicio from orvex_pcp.controle_parada_producao where id_controle_parada_producao = 900"))
                                 .toDateTime();

    TRecordingModalSeam seam;
    TF_ControleParadaProducao f;
    QString cronometro, desde, linha, operador;
    int avisosAntesDoMotivo = 0;
    bool fechouSemMotivo = true;
    // While the panel runs modally, this callback plays the operator: it shows the panel, waits
    // until the four categories are loaded, and reads the header fields and the running clock.
    seam.onDialog = [&](QDialog *d) {
        EXPECT_EQ(d, &f);
        d->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.lstCategorias->quantidade() == 4; }, 10000));
        desde = f.txtDataHoraInicio->text();
        linha = f.txtLinhaProducao->text();
        operador = f.txtOperador->text();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.lblCronometro->text() != QStringLiteral("00:00:00"); }, 10000));
        cronometro = f.lblCronometro->text();

        // No category, then a category without a reason: the form stays.
        f.btnVoltar->click();
        EXPECT_TRUE(f.isVisible());
        auto *manutencao = f.findChild<QPushButton *>(QStringLiteral("blocoCategoria_1"));
        EXPECT_NE(manutencao, nullptr);
        if (manutencao)
            QTest::mouseClick(manutencao, Qt::LeftButton);
        // Clicking the first category fills the reason list with its six reasons; a second Voltar,
        // still without a reason, gives the second warning.
        EXPECT_EQ(f.lstMotivos->quantidade(), 6);
        f.btnVoltar->click();
        fechouSemMotivo = !f.isVisible();
        avisosAntesDoMotivo = int(std::count_if(seam.messages.begin(), seam.messages.end(),
                                                [](const auto &m) { return m.text == kMotivoObrigatorio; }));

        auto *ajuste = f.findChild<QPushButton *>(QStringLiteral("blocoMotivo_13"));
        EXPECT_NE(ajuste, nullptr);
        if (ajuste) {
            QTest::mouseClick(ajuste, Qt::LeftButton);
            // The test waits until the reason block takes the marked colour before it asks to
            // close.
            EXPECT_TRUE(QTest::qWaitFor([&] { return TListaBlocos::corDe(ajuste) == TListaBlocos::corMarcado(); }, 5000));
        }
        f.btnVoltar->click();
        return d->result();
    };
    f.gerenciarParada(EntradaProducao, 1);

    EXPECT_EQ(dialogsNamed(seam, kParadaForm), 1);
    // The panel keeps the stored start time rather than the time it was opened, and its clock
    // shows the two hours since then.
    EXPECT_EQ(f.dataInicial, inicio);
    EXPECT_EQ(desde, inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    EXPECT_EQ(linha, QStringLiteral("DESOSSA BOVINOS"));
    EXPECT_EQ(operador, QStringLiteral("OPERADOR1"));
    EXPECT_TRUE(cronometro.startsWith(QStringLiteral("02:00:"))) << cronometro.toStdString();
    EXPECT_EQ(avisosAntesDoMotivo, 2);
    EXPECT_FALSE(fechouSemMotivo);
    EXPECT_FALSE(f.isVisible());
    // Once the panel closes, its clock timer is stopped.
    EXPECT_FALSE(f.cronoTimer->isActive());

    QSqlQuery q(QSqlDatabase::database(hostConnection, false));
    ASSERT_TRUE(q.exec(QStringLiteral("select operador, data_hora_final, id_categoria_parada_motivo, data_hora_inicio "
                                      "from orvex_pcp.controle_parada_producao where id_controle_parada_producao = 900")));
    ASSERT_TRUE(q.next());
    // Closing rewrites the operator to the one now logged in, sets the end time and stores the
    // chosen reason 13, and leaves the start time untouched.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("OPERADOR1"));
    EXPECT_FALSE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toInt(), 13);
    EXPECT_EQ(q.value(3).toDateTime(), inicio);
    EXPECT_EQ(openStops(), 0);
}

// The operator's ways out of the panel ask for the reason; a close from the
// host (it is closing the module's windows, for instance at the end of a
// timed run) closes the panel without asking and leaves the stop open for
// the next start, as a log-off does.
TEST_F(ControleParada, OnlyTheOperatorIsAskedForTheReason)
{
    struct Case {
        const char *name;
        std::function<void(TF_ControleParadaProducao &)> fechar;
        bool pergunta;
    } cases[] = {
        {"Voltar", [](TF_ControleParadaProducao &f) { f.btnVoltar->click(); }, true},
        {"Esc", [](TF_ControleParadaProducao &f) { QTest::keyClick(f.lstCategorias, Qt::Key_Escape); }, true},
        {"host", [](TF_ControleParadaProducao &f) { f.close(); }, false},
    };
    for (const Case &c : cases) {
        hostExec(QStringLiteral("delete from orvex_pcp.controle_parada_producao where data_hora_final is null"));
        hostExec(QStringLiteral(
            "insert into orvex_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
            "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
            "values (902, 1, 101, 'ESTACAO-DEMO', sysdate() - interval '1 hour', 'OPERADOR2', 0)"));
        TRecordingModalSeam seam;
        TF_ControleParadaProducao f;
        bool aberto = false;
        seam.onDialog = [&](QDialog *d) {
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            // The panel is activated so that the Escape key sent to the category list reaches it.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.lstCategorias->quantidade() == 4; }, 10000));
            c.fechar(f);
            // Visibility is read right after the close attempt: it stays true only when the reason
            // warning blocked the close.
            aberto = f.isVisible();
            d->hide();
            return d->result();
        };
        f.gerenciarParada(EntradaProducao, 1);
        EXPECT_EQ(hasMessage(seam, kMotivoObrigatorio), c.pergunta) << c.name;
        EXPECT_EQ(aberto, c.pergunta) << c.name;
        // In every case the stop is still open afterwards, and the start of the panel has already
        // moved it to OPERADOR1.
        EXPECT_EQ(openStops(), 1) << c.name;
        EXPECT_EQ(hostValue(QStringLiteral("select operador from orvex_pcp.controle_parada_producao "
                                           "where id_controle_parada_producao = 902")).toString(),
                  QStringLiteral("OPERADOR1")) << c.name;
        if (!c.pergunta) {
            // A host close also stops both timers, so nothing fires on the closed panel
            // afterwards.
            EXPECT_FALSE(f.cronoTimer->isActive()) << c.name;
            EXPECT_FALSE(f.TimerOcioso->isActive()) << c.name;
        }
    }
}

// Without a reason the stop stays open after a log-off answered No, and
// the next start offers it again.
TEST_F(ControleParada, LogoffAnsweredNoKeepsTheStopOpen)
{
    hostExec(QStringLiteral(
        "insert into orvex_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
        "values (901, 1, 101, 'ESTACAO-DEMO', sysdate() - interval '5 minute', 'OPERADOR2', 0)"));
    TRecordingModalSeam seam;
    // The seam answers No to the next question, the log-off confirmation.
    seam.answers << QMessageBox::No;
    TF_ControleParadaProducao f;
    seam.onDialog = [&](QDialog *d) {
        d->show();
        // The log-off is refused, so the panel stays visible and the stop is not closed.
        f.btnLogoff->click();
        EXPECT_TRUE(f.isVisible());
        d->hide();
        return int(QDialog::Rejected);
    };
    f.gerenciarParada(EntradaProducao, 1);
    ASSERT_FALSE(seam.messages.isEmpty());
    EXPECT_EQ(seam.messages.first().text, QStringLiteral("Confirma o Logoff da Aplicação?"));
    EXPECT_EQ(openStops(), 1);

    TRecordingModalSeam again;
    TF_ControleParadaProducao g;
    // A new panel with a fresh seam finds the same open stop and shows it again.
    g.gerenciarParada(EntradaProducao, 1);
    EXPECT_EQ(dialogsNamed(again, kParadaForm), 1);
}

} // namespace
