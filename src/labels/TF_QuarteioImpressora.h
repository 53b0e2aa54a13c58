#pragma once

// The return screen's printer port ("Impressora"), of the same look as the
// station's: the screen keeps its port text in its own memory
// (PORTIMPRESSORA.INI); no label is sent through it.

#include "framework/TF_Single_Form5.h"

class QComboBox;
class QGroupBox;

class TF_QuarteioImpressora : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_QuarteioImpressora(QWidget *owner = nullptr);

    QGroupBox *gbPortaImpressora = nullptr;   // "Porta Impressora"
    QComboBox *cmbPortaImpressora = nullptr;

    // The box's text, trimmed.
    QString porta() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
