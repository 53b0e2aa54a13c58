#pragma once

#include "framework/TF_Single_Form5.h"

class QComboBox;
class QGroupBox;
class QToolButton;

// The port to which the printer graphics are sent ("Porta Impressão"). The
// choice is kept in the workstation's PORTGRF.INI as one line,
// "[PORTA] " + port, which the graphic package dialog reads back.
class TF_PortaImpressao : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget *parent = nullptr);

    // The port stored in PORTGRF.INI: its first line from the eighth
    // character, trimmed; empty when there is no file.
    static QString portaGravada();
    static bool existePortaGravada();

    QToolButton *b_OK = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;

    void b_OKClick();

protected:
    void FormShow() override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
