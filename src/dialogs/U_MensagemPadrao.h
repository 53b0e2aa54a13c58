#pragma once

#include "framework/ModuleForm.h"
#include "session/ModalSeam.h"

class QLabel;
class QPushButton;

// The general message of the return screen and of the label jobs: red bold
// word-wrapped text, "Ok" as the default button, optionally the error sound.
class TF_MensagemPadrao : public ModuleForm, public TModalFace
{
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    QWidget *pnlMsg = nullptr;
    QLabel *lblMsg = nullptr;
    QPushButton *btnOk = nullptr;    // result OK
    QPushButton *btnSim = nullptr;   // result Yes
    QPushButton *btnNao = nullptr;   // result No
    QString PlayerErro;
    bool DisparaSomErro = false;

    TModalShown shownFace() const override;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};

// Shows `texto` (trimmed) in `tamanho` points with "Ok" only and waits;
// `tocarSom` plays the error sound first. May be called from any thread:
// the window always opens on the GUI thread and the caller waits for it.
void MensagemPadrao(const QString &texto, int tamanho, bool tocarSom);
