// The label box and the reader's port: the box is read when the operator
// leaves it inside the station, not when a window comes in front; F3 in it
// asks for the order; the reader's set-up is kept in PORT.INI and the reader
// reads on.
#include "LeituraDespachoEstacao.h"

#include "devices/TComPort.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using despacho::Estacao;
using despacho::Leitor;

namespace {

// Clears localiza_materia_prima_desossa on every row of parametros; the first and third tests run
// it before the station opens.
const QString kSemLocalizar = QStringLiteral("update orvex_pcp.parametros set localiza_materia_prima_desossa = 0");

} // namespace

TEST(LeituraDespacho, TheLabelBoxIsReadWhenLeftInsideTheStationNotWhenAWindowComesInFront)
{
    // The keyboard reader sets ClientName to ESTACAO-02, the workstation the insert below lets
    // weigh order 1002.
    Estacao t(Leitor::Teclado);
    // Order 1002 consumes the box's product (1003); this workstation may weigh it.
    t.preparar({kSemLocalizar,
                "insert into orvex_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)"
                " select 1002, id_parametro_balanca from orvex_pcp.parametro_balanca where estacao = 'ESTACAO-02'"});
    // abrir selects feLeitor if it is not already selected, and forgets the messages of the
    // opening, so any message counted below comes from the read.
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, TF_PesagemDesossaDetalhe::feLeitor);
    ASSERT_TRUE(e);
    // Same step as Estacao::ler: F12 is sent only while CheckBox2 is unchecked, so that the label
    // box ends up with the focus.
    if (!e->CheckBox2->isChecked())
        t.s.tecla(Qt::Key_F12);
    ASSERT_TRUE(e->Edit6->hasFocus());
    // Typed without a Tab, so the box is still holding the code and has not been left.
    QTest::keyClicks(e->Edit6, QStringLiteral("00000104"));

    // Another window takes the focus: nothing is read.
    QDialog outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    // Lets the focus-out events from the window change run, so a read, if one were tied to losing
    // focus, would already show here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.s.seam.messages.isEmpty());
    EXPECT_FALSE(e->Q_LoteEntrada.Active());
    // The typed code stays in the box, so leaving it later can still read it.
    EXPECT_EQ(e->Edit6->text(), QStringLiteral("00000104"));
    outra.hide();

    // Back at the station, leaving the box reads the code.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    // The focus is put back on Edit6 explicitly, so the Tab below leaves the label box itself.
    e->Edit6->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(e->Edit6, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // Exactly one message; on failure every message text is printed, joined by " | ".
    ASSERT_EQ(t.s.seam.messages.size(), 1) << t.s.mensagens().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(t.s.seam.messages.first().text.contains(QStringLiteral("vencida")));
    // Box 00000104 is lot 104, the expired box, so the single message is the expiry refusal.
    EXPECT_EQ(e->Q_LoteEntrada.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsLargeInt(), 104);
}

TEST(LeituraDespacho, F3InTheLabelBoxAsksForTheOrderOnlyWhenItsButtonShows)
{
    Estacao t(Leitor::Teclado);
    TF_PesagemDesossaDetalhe *e = t.abrir(1001, TF_PesagemDesossaDetalhe::feLeitor);
    ASSERT_TRUE(e);
    if (!e->CheckBox2->isChecked())
        t.s.tecla(Qt::Key_F12);
    ASSERT_TRUE(e->Edit6->hasFocus());
    int op = 0;
    int especie = 0;
    // These counters record clicks on the order button and on the species button, so each F3 can
    // be traced to one of them.
    QObject::connect(e->btnOp, &QToolButton::clicked, [&] { ++op; });
    QObject::connect(e->SpeedButton8, &QToolButton::clicked, [&] { ++especie; });

    e->btnOp->show();
    QTest::keyClick(e->Edit6, Qt::Key_F3);
    EXPECT_EQ(op, 1);
    EXPECT_EQ(especie, 0) << "the label box's F3 is not the species' too";

    e->btnOp->hide();
    // The focus is set again so that the second F3 also reaches the label box.
    e->Edit6->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(e->Edit6, Qt::Key_F3);
    EXPECT_EQ(op, 1);
    EXPECT_EQ(especie, 1) << "without the button F3 is the species' key";
}

TEST(LeituraDespacho, TheReaderSetUpIsKeptInPortIniAndTheReaderReadsOn)
{
    QTemporaryDir pasta;
    // TMPDIR points at a fresh folder, so PORT.INI starts without the key checked below.
    despacho::Variavel tmp("TMPDIR", pasta.path());
    Estacao t(Leitor::Serial);
    t.preparar({kSemLocalizar});
    TF_PesagemDesossaDetalhe *e = t.abrir(1002, TF_PesagemDesossaDetalhe::feLeitorBalanca);
    ASSERT_TRUE(e);
    const QString ini = QDir(e->PastaTemp).filePath(QStringLiteral("PORT.INI"));
    ASSERT_TRUE(e->ComPortLeitor->Connected());
    const QString chave = QStringLiteral("ComPortLeitor/Port");
    // The key is absent before the click, so the value read afterwards was written by
    // B_ConfLeitor.
    ASSERT_FALSE(QSettings(ini, QSettings::IniFormat).contains(chave));

    t.s.clica(QStringLiteral("B_ConfLeitor"));

    ASSERT_EQ(t.s.seam.dialogs.size(), 1);
    // The saved port is the one the reader is using, and the reader is still connected.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(chave).toString(), e->ComPortLeitor->Port());
    EXPECT_TRUE(e->ComPortLeitor->Connected());
    t.ler(QStringLiteral("00000104"));
    ASSERT_EQ(t.s.seam.messages.size(), 1) << t.s.mensagens().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(t.s.seam.messages.first().text.contains(QStringLiteral("vencida")));
}
