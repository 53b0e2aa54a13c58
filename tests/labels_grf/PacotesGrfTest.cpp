// The graphic package dialog: which packages start ticked, the selection
// buttons, what "&Arquivos" refuses before any file is sent, and "&Sair".

#include "GrfFixture.h"

#include "framework/TDBGrid.h"
#include "framework/TDataSetTableModel.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include <QFile>
#include <QTabWidget>
#include <QToolButton>

namespace {

using Seam = TRecordingModalSeam;

// Package id -> SELECIONADO, in the dialog's order.
QList<QPair<int, int>> marcas(TQuery &pacotes)
{
    // Walks the whole dataset from its first record, leaving the cursor at the end.
    QList<QPair<int, int>> resultado;
    for (pacotes.First(); !pacotes.Eof(); pacotes.Next())
        resultado << qMakePair(pacotes.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsInteger(),
                               pacotes.FieldByName(QStringLiteral("SELECIONADO")).AsInteger());
    return resultado;
}

// The same walk for any integer field, in dataset order.
QList<int> ids(TQuery &q, const QString &campo)
{
    QList<int> resultado;
    for (q.First(); !q.Eof(); q.Next())
        resultado << q.FieldByName(campo).AsInteger();
    return resultado;
}

} // namespace

// Runs the package dialog through Mostrar and checks that it is registered as current only while
// it is shown.
class PacotesGrf : public GrfFixture
{
protected:
    // Shows the package dialog as the station does (current dialog while
    // shown) and plays `acoes` on it.
    void mostrar(const std::function<void(TF_ImpressaoEtiquetaInternaGRF &)> &acoes)
    {
        // The lambda captures `acoes` by reference; this is sound because Mostrar blocks until the
        // script has run.
        seam->script << Seam::run([&](QDialog *d) {
            auto *dialogo = qobject_cast<TF_ImpressaoEtiquetaInternaGRF *>(d);
            ASSERT_NE(dialogo, nullptr);
            // While shown, the global pointer names this dialog; after Mostrar returns it must be
            // null.
            EXPECT_EQ(F_ImpressaoEtiquetaInternaGRF.data(), dialogo);
            acoes(*dialogo);
        });
        TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
        EXPECT_EQ(F_ImpressaoEtiquetaInternaGRF.data(), nullptr);
    }
};

TEST_F(PacotesGrf, PacotesMarcadosPelosLayoutsEmUso)
{
    struct Caso {
        const char *nome;
        QList<int> layouts;                 // key 99
        QList<QPair<int, int>> marcas;      // package -> SELECIONADO
    };
    // Worked cases: layouts 1 and 2 both need package 1, so only package 1 is ticked; layouts 1, 2
    // and 3 tick packages 1 and 2; layouts 4 and 5 need none; package 3 is never ticked because no
    // layout needs it.
    const Caso casos[] = {
        {"no layout", {}, {{1, 0}, {2, 0}, {3, 0}}},
        {"layouts that need no package", {4, 5}, {{1, 0}, {2, 0}, {3, 0}}},
        {"two layouts sharing package 1", {1, 2}, {{1, 1}, {2, 0}, {3, 0}}},
        {"every package in use", {1, 2, 3}, {{1, 1}, {2, 1}, {3, 0}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preencherChave(99, c.layouts);
        mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
            EXPECT_EQ(marcas(d.Q_Grf), c.marcas);
            // Q_Layout lists the layouts of key 99 in ascending order, and is empty when the key
            // is empty.
            EXPECT_EQ(ids(d.Q_Layout, QStringLiteral("ID_LAYOUT_EXP")), c.layouts);
            EXPECT_EQ(d.PageControl1->currentWidget(), d.tabPacotes);
            EXPECT_TRUE(d.btnConfirmar->isEnabled());
            // Ticks stay in the dialog: nothing to apply, nothing written.
            EXPECT_EQ(d.DBGrid1->checkField(), QStringLiteral("SELECIONADO"));
        });
    }
    // None of the cases shows a message box.
    EXPECT_TRUE(seam->messages.isEmpty());
}

TEST_F(PacotesGrf, TelaETitulos)
{
    preencherChave(99, {2});
    mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
        const QPair<QToolButton *, QStringList> botoes[] = {
            {d.btnConfirmar, {"&Arquivos", "Envia .GRF para a Impressora"}},
            {d.btnPorta, {"&Porta", "Porta Impressora"}},
            {d.b_SelecionarTodos, {"Selecionar Todos", "Selecionar Todos"}},
            {d.b_DesmarcarTodos, {"Desmarcar Todos", "Desmarcar Todos"}},
            {d.b_InverterSelecao, {"Inverter Seleção", "Inverter Seleção"}},
        };
        for (const auto &[b, textos] : botoes) {
            EXPECT_EQ(b->text(), textos.at(0));
            EXPECT_EQ(b->toolTip(), textos.at(1));
        }
        // Tool buttons from the left: Arquivos, Porta, Sair.
        auto *sair = d.findChild<QToolButton *>(QStringLiteral("B_Sair"));
        ASSERT_NE(sair, nullptr);
        // Compares x positions, so the check holds whatever the spacing between the buttons.
        EXPECT_LT(d.btnConfirmar->x(), d.btnPorta->x());
        EXPECT_LT(d.btnPorta->x(), sair->x());
        EXPECT_EQ(d.PageControl1->tabText(0), QStringLiteral("Pacotes"));
        EXPECT_EQ(d.PageControl1->tabText(1), QStringLiteral("Layouts Utilizados"));
        TDataSetTableModel *pacotes = d.DBGrid1->dataModel();
        EXPECT_EQ(pacotes->headerData(pacotes->columnOf(QStringLiteral("ID_PACOTE_GRF")), Qt::Horizontal),
                  QStringLiteral("Código Pacote"));
        EXPECT_EQ(pacotes->headerData(pacotes->columnOf(QStringLiteral("DESCRICAO")), Qt::Horizontal),
                  QStringLiteral("Descrição Pacote"));
        TDataSetTableModel *layouts = d.DBGrid2->dataModel();
        // The layout grid's titles are checked by column position, not by field name.
        EXPECT_EQ(layouts->headerData(0, Qt::Horizontal), QStringLiteral("Código"));
        EXPECT_EQ(layouts->headerData(1, Qt::Horizontal), QStringLiteral("Descrição"));
        EXPECT_TRUE(d.DBGrid2->ReadOnly());
    });
}

TEST_F(PacotesGrf, SemPacotesNaoHaArquivos)
{
    hostExec(QStringLiteral("delete from orvex_pcp.pacote_grf"));
    mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
        EXPECT_TRUE(d.Q_Grf.IsEmpty());
        // With no packages the list is empty, and "&Arquivos" starts disabled.
        EXPECT_FALSE(d.btnConfirmar->isEnabled());
    });
}

TEST_F(PacotesGrf, BotoesDeSelecao)
{
    preencherChave(99, {3});   // package 2 starts ticked
    mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
        struct Passo {
            QToolButton *botao;
            QList<int> marcas;
        };
        // Traced from the start {0,1,0}: invert gives {1,0,1}, select all gives {1,1,1}, invert
        // gives {0,0,0}, select all gives {1,1,1}, clear gives {0,0,0}.
        const Passo passos[] = {
            {d.b_InverterSelecao, {1, 0, 1}},
            {d.b_SelecionarTodos, {1, 1, 1}},
            {d.b_InverterSelecao, {0, 0, 0}},
            {d.b_SelecionarTodos, {1, 1, 1}},
            {d.b_DesmarcarTodos, {0, 0, 0}},
        };
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.botao->objectName().toStdString());
            p.botao->click();
            QList<int> valores;
            for (const auto &m : marcas(d.Q_Grf))
                valores << m.second;
            EXPECT_EQ(valores, p.marcas);
            // Each button leaves the dataset in browse state, so no edit is left pending.
            EXPECT_EQ(d.Q_Grf.State(), dsBrowse);
            // The grid shows what the list holds.
            TDataSetTableModel *grade = d.DBGrid1->dataModel();
            // Column 0 is the check column; its CheckStateRole must follow SELECIONADO for all
            // three rows.
            for (int linha = 0; linha < 3; ++linha)
                EXPECT_EQ(grade->data(grade->index(linha, 0), Qt::CheckStateRole).toInt(),
                          p.marcas.at(linha) == 1 ? int(Qt::Checked) : int(Qt::Unchecked));
        }
    });
    // The package table still has three rows: the ticks live only in the dialog.
    EXPECT_EQ(hostValue(QStringLiteral("select count(*) from orvex_pcp.pacote_grf")).toInt(), 3);
}

TEST_F(PacotesGrf, ArquivosRecusadosAntesDoEnvio)
{
    struct Caso {
        const char *nome;
        bool comPorta;
        QList<int> layouts;   // decides the ticked packages
        TModalShown::Kind tipo;
        const char *mensagem;
        QList<int> chave1;
    };
    // The expected key-1 contents show that key 1 is cleared even when the press is refused, and
    // refilled only past the port check. With no port it is empty although package 1 is ticked;
    // with only package 3 ticked it holds {3}.
    const Caso casos[] = {
        {"no port chosen", false, {1}, TModalShown::Error, "A porta de impressão não foi selecionada!", {}},
        {"nothing ticked", true, {}, TModalShown::Warning, "É Necessário selecionar ao menos um pacote com arquivo!",
         {}},
        {"only a package without files", true, {}, TModalShown::Warning,
         "É Necessário selecionar ao menos um pacote com arquivo!", {3}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removing PORTGRF.INI leaves the "no port chosen" case without a port; the other cases
        // write LPT1 again.
        QFile::remove(caminhoPortaGrf());
        if (c.comPorta)
            gravarPorta(QStringLiteral("LPT1"));
        // Key 1 starts with a stale value in every case, so clearing it is visible.
        preencherChave(1, {2});   // left over by an earlier send
        preencherChave(99, c.layouts);
        seam->messages.clear();
        seam->dialogs.clear();
        mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
            // Unticks everything and ticks only package 3, which has no files.
            if (!c.chave1.isEmpty()) {
                d.b_DesmarcarTodos->click();
                d.Q_Grf.Locate(QStringLiteral("ID_PACOTE_GRF"), c.chave1.first());
                d.Q_Grf.Edit();
                d.Q_Grf.FieldByName(QStringLiteral("SELECIONADO")).setValue(1);
                d.Q_Grf.Post();
            }
            d.btnConfirmar->click();
        });
        // Each refusal shows exactly one box.
        ASSERT_EQ(seam->messages.size(), 1);
        EXPECT_EQ(seam->messages.first().kind, c.tipo);
        EXPECT_EQ(seam->messages.first().text, QString::fromUtf8(c.mensagem));
        // Only the package dialog itself was shown: no send dialog.
        ASSERT_EQ(seam->dialogs.size(), 1);
        EXPECT_EQ(seam->dialogs.first().objectName, QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
        EXPECT_EQ(chave(1), c.chave1);
    }
}

TEST_F(PacotesGrf, ArquivosAbreOEnvioComOsArquivosDosPacotesMarcados)
{
    // The port is written with padding; the send dialog receives it trimmed, as COM2.
    gravarPorta(QStringLiteral("  COM2 "));
    preencherChave(99, {1, 3});
    QStringList arquivos;
    QString porta;
    QString dono;
    // The first step presses "&Arquivos" on the package dialog; the second inspects the send
    // dialog without pressing "&Enviar".
    seam->script << Seam::run([&](QDialog *d) { d->findChild<QToolButton *>(QStringLiteral("btnConfirmar"))->click(); })
                 << Seam::run([&](QDialog *d) {
                        auto *envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(d);
                        ASSERT_NE(envio, nullptr);
                        porta = envio->sPorta;
                        // The send dialog's parent is expected to be the package dialog.
                        dono = envio->parent() ? envio->parent()->objectName() : QString();
                        arquivos = linhas(F_ImpressaoEtiquetaInternaGRF->Q_GrfItem);
                        EXPECT_EQ(envio->DBGrid1->DataSet(), &F_ImpressaoEtiquetaInternaGRF->Q_GrfItem);
                    });
    TF_ImpressaoEtiquetaInternaGRF::Mostrar(nullptr);
    EXPECT_EQ(porta, QStringLiteral("COM2"));
    EXPECT_EQ(dono, QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    // Before any send, every file is ticked and has an empty status.
    EXPECT_EQ(arquivos, QStringList({"LOGO.GRF:1:", "SIF.GRF:1:", "UE.GRF:1:"}));
    // Key 1 holds the ticked packages 1 and 2.
    EXPECT_EQ(chave(1), QList<int>({1, 2}));
    EXPECT_TRUE(seam->messages.isEmpty());
}

TEST_F(PacotesGrf, SairEsvaziaAChave99)
{
    preencherChave(99, {1, 2});
    // Key 33 is filled so the test can check that "&Sair" empties only key 99.
    preencherChave(33, {2});
    mostrar([&](TF_ImpressaoEtiquetaInternaGRF &d) {
        Seam::clickButton(&d, QStringLiteral("B_Sair"));
        // After "&Sair" the dialog is hidden while the script is still running.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(chave(99).isEmpty());
    EXPECT_EQ(chave(33), QList<int>({2}));
}
