/*
 * Tests HostScript, which parses a script of `;`-separated steps (wait, click, key, choose, type)
 * and then works the named widgets one step at a time. The first test checks which scripts parse,
 * how many steps they give, and how a choose step splits into a control name and a text. The
 * second builds a window whose button opens a modal dialog, runs a script against both, and checks
 * what the dialog recorded. A script is used in this order: parse into a step list, construct
 * HostScript from it, call start(), then pump the event loop until failed() or a timeout.
 */
#include "HostScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TEST(HostScript, ParsesStepsAndRefusesWhatItCannotDo)
{
    // Each case pairs a script with whether parse must succeed; the step count is checked only
    // when it does.
    struct Case {
        const char *script;
        bool ok;
        int steps;
    };
    // Spaces around `;` are optional, as the five-step script shows. The failures are a
    // non-numeric wait, an unknown key name, click with no name, choose with a name but no value,
    // and an unknown verb.
    const Case cases[] = {
        {"", true, 0},
        {"wait 1500; click b_detalhe ; key Alt+F12;choose cxRadioGroup1 Balança;type Edit3 1001", true, 5},
        {"choose cmbOrdemProducao 1001 - Picanha", true, 1},
        {"wait soon", false, 0},
        {"key NoSuchKey", false, 0},
        {"click", false, 0},
        {"choose cxRadioGroup1", false, 0},
        {"drop table x", false, 0},
    };
    for (const Case &c : cases) {
        QList<HostScript::Step> steps;
        QString error;
        // A refused script must leave an error that starts with "--drive:".
        EXPECT_EQ(HostScript::parse(QString::fromUtf8(c.script), &steps, &error), c.ok) << c.script;
        if (c.ok)
            EXPECT_EQ(steps.size(), c.steps) << c.script;
        else
            EXPECT_TRUE(error.startsWith(QStringLiteral("--drive:"))) << c.script;
    }
    QList<HostScript::Step> steps;
    QString error;
    // Everything after the control name is kept as one text, inner spaces and " - " included, so
    // the combo item is matched whole.
    ASSERT_TRUE(HostScript::parse(QStringLiteral("choose cmbOrdemProducao 1001 - Picanha"), &steps, &error));
    EXPECT_EQ(steps[0].name, QStringLiteral("cmbOrdemProducao"));
    EXPECT_EQ(steps[0].text, QStringLiteral("1001 - Picanha"));
}

// A small window of the usual controls, worked by name through a modal
// dialog the script opens, as the demo opens the station from the list.
TEST(HostScript, WorksControlsByNameAlsoInAModalWindowItOpens)
{
    QDialog lista;
    lista.setObjectName(QStringLiteral("Lista"));
    auto *layout = new QVBoxLayout(&lista);
    auto *grade = new QTableView(&lista);
    grade->setObjectName(QStringLiteral("grade"));
    // Column 0 holds 1001, 1002 and 1003, so "choose grade 1002" must make row 1 current, as
    // checked below.
    QStandardItemModel modelo(3, 2);
    for (int r = 0; r < 3; ++r) {
        modelo.setItem(r, 0, new QStandardItem(QString::number(1001 + r)));
        modelo.setItem(r, 1, new QStandardItem(QStringLiteral("ordem %1").arg(r)));
    }
    grade->setModel(&modelo);
    auto *abrir = new QPushButton(QStringLiteral("&Detalhe"), &lista);
    abrir->setObjectName(QStringLiteral("b_detalhe"));
    layout->addWidget(grade);
    layout->addWidget(abrir);

    // What the operator left in the station, read as it closes.
    bool manualMarcado = false;
    QString produtoDigitado;
    int escolhido = -1;
    bool teclaF1 = false;
    // exec() runs a nested modal loop that does not return until B_Sair accepts, so the script's
    // later steps must be carried out from inside that loop.
    QObject::connect(abrir, &QPushButton::clicked, [&] {
        QDialog estacao(&lista);
        estacao.setObjectName(QStringLiteral("Estacao"));
        auto *l = new QVBoxLayout(&estacao);
        auto *combo = new QComboBox(&estacao);
        combo->setObjectName(QStringLiteral("cmbOrdemProducao"));
        combo->addItems({QStringLiteral("1001 - Picanha"), QStringLiteral("1002 - Alcatra")});
        // activated is emitted only for a user-style choice, not for a programmatic index change,
        // so escolhido becoming 1 shows the script really activated the second item.
        QObject::connect(combo, &QComboBox::activated, [&](int i) { escolhido = i; });
        auto *grupo = new QWidget(&estacao);
        // The group is a plain widget, so "choose cxRadioGroup1 Manual" has to find the radio
        // button among its children by text.
        grupo->setObjectName(QStringLiteral("cxRadioGroup1"));
        auto *gl = new QVBoxLayout(grupo);
        auto *balanca = new QRadioButton(QStringLiteral("&Balança"), grupo);
        auto *manual = new QRadioButton(QStringLiteral("Manual"), grupo);
        gl->addWidget(balanca);
        gl->addWidget(manual);
        auto *produto = new QLineEdit(&estacao);
        produto->setObjectName(QStringLiteral("Edit3"));
        l->addWidget(combo);
        l->addWidget(grupo);
        l->addWidget(produto);
        auto *f1 = new QPushButton(QStringLiteral("F1-&Abrir"), &estacao);
        f1->setObjectName(QStringLiteral("SpeedButton10"));
        f1->setShortcut(QKeySequence(Qt::Key_F1));
        QObject::connect(f1, &QPushButton::clicked, [&] { teclaF1 = true; });
        l->addWidget(f1);
        auto *sair = new QPushButton(QStringLiteral("Sair"), &estacao);
        sair->setObjectName(QStringLiteral("B_Sair"));
        // The widgets die with the dialog once exec() returns, so their state is copied out here,
        // before accept().
        QObject::connect(sair, &QPushButton::clicked, &estacao, [&, manual, produto] {
            manualMarcado = manual->isChecked();
            produtoDigitado = produto->text();
            estacao.accept();
        });
        l->addWidget(sair);
        estacao.exec();
    });

    QList<HostScript::Step> steps;
    QString error;
    // The last step names a control that never exists, so the script ends by failing; every
    // earlier step must already have run by then.
    ASSERT_TRUE(HostScript::parse(QStringLiteral("choose grade 1002; click b_detalhe; choose cmbOrdemProducao 1002;"
                                                 "choose cxRadioGroup1 Manual; type Edit3 3001; click SpeedButton10;"
                                                 "click B_Sair; click NaoExiste"),
                                  &steps, &error));
    HostScript script(steps);
    lista.show();
    script.start();
    QElapsedTimer relogio;
    relogio.start();
    // failed() is the only normal way out; the 30 s bound keeps the test from hanging if the
    // script never fails.
    while (!script.failed() && relogio.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(grade->currentIndex().row(), 1);
    EXPECT_EQ(escolhido, 1);
    EXPECT_TRUE(manualMarcado);
    EXPECT_EQ(produtoDigitado, QStringLiteral("3001"));
    EXPECT_TRUE(teclaF1);
    // The last step names a control that never comes: the script says so.
    EXPECT_TRUE(script.failed());
}

} // namespace
