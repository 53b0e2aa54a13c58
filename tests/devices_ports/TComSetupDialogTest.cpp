// The serial port set-up dialog, answered through the modal seam.

#include "devices/TComPort.h"
#include "devices/TComSetupDialog.h"
#include "session/ModalSeam.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Finds a combo by object name; findChild returns nullptr when none matches, so a renamed combo
// makes the test crash at the call.
QComboBox *comboDe(QDialog *d, const char *nome)
{
    return d->findChild<QComboBox *>(QLatin1String(nome));
}

TEST(TComSetupDialog, MostraOsAjustesDaPortaEGravaOsEscolhidos)
{
    TRecordingModalSeam seam;
    TComPort porta(QStringLiteral("ComPortLeitor"));
    porta.setPort(QStringLiteral("COM2"));
    porta.setBaudRate(4800);
    porta.setDataBits(7);
    porta.setParity(prEven);

    // Runs while the dialog is modal: it first checks that each combo shows the port's current
    // values, then picks new ones, choosing data-backed combos by findData on the enum's int
    // value.
    seam.onDialog = [](QDialog *d) {
        EXPECT_EQ(comboDe(d, "cmbPorta")->currentText(), QStringLiteral("COM2"));
        EXPECT_EQ(comboDe(d, "cmbBaudRate")->currentText(), QStringLiteral("4800"));
        EXPECT_EQ(comboDe(d, "cmbDataBits")->currentText(), QStringLiteral("7"));
        EXPECT_EQ(comboDe(d, "cmbParity")->currentData().toInt(), int(prEven));
        comboDe(d, "cmbPorta")->setCurrentText(QStringLiteral("com7"));
        comboDe(d, "cmbBaudRate")->setCurrentText(QStringLiteral("38400"));
        comboDe(d, "cmbDataBits")->setCurrentIndex(comboDe(d, "cmbDataBits")->findData(8));
        comboDe(d, "cmbStopBits")->setCurrentIndex(comboDe(d, "cmbStopBits")->findData(int(sbTwoStopBits)));
        comboDe(d, "cmbParity")->setCurrentIndex(comboDe(d, "cmbParity")->findData(int(prNone)));
        comboDe(d, "cmbFlowControl")->setCurrentIndex(comboDe(d, "cmbFlowControl")->findData(int(fcHardware)));
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(mostrarConfiguracaoPorta(porta));
    ASSERT_EQ(seam.dialogs.size(), 1);
    EXPECT_EQ(seam.dialogs[0].objectName, QStringLiteral("TComSetupDialog"));
    // The lower-case "com7" typed into the combo is saved as COM7.
    EXPECT_EQ(porta.Port(), QStringLiteral("COM7"));
    EXPECT_EQ(porta.BaudRate(), 38400);
    EXPECT_EQ(porta.DataBits(), 8);
    EXPECT_EQ(porta.StopBits(), sbTwoStopBits);
    EXPECT_EQ(porta.Parity(), prNone);
    EXPECT_EQ(porta.FlowControl(), fcHardware);

    // Cancelled: nothing changes.
    seam.onDialog = [](QDialog *d) {
        comboDe(d, "cmbPorta")->setCurrentText(QStringLiteral("COM9"));
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(mostrarConfiguracaoPorta(porta));
    EXPECT_EQ(porta.Port(), QStringLiteral("COM7"));
}

} // namespace
