#pragma once

#include "framework/ModuleForm.h"
#include "session/ModalSeam.h"

class QLabel;
class QPushButton;

// The station's large message: red bold text on the whole window, a sound,
// and F5 for OK. Two faces: a one-line text on Panel1 (with Sim/Ok/Não),
// or word-wrapped lines on pnlMsgLinhas.
class TF_Mensagem : public ModuleForm, public TModalFace
{
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget *parent = nullptr);

    // Text face; the message is Panel1's caption.
    QWidget *Panel1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;   // &Sim
    QPushButton *SpeedButton1 = nullptr;   // &Ok <F5>
    QPushButton *SpeedButton3 = nullptr;   // &Não
    // Lines face.
    QWidget *pnlMsgLinhas = nullptr;
    QLabel *lblPnlMsg = nullptr;
    QPushButton *btnOkMsg = nullptr;       // &Ok <F5>
    // The sound file played when the window shows.
    QString PlayerErro;

    QString Panel1Caption() const;
    void setPanel1Caption(const QString &caption);
    void setPanel1FontSize(int pontos);

    void SomErro();

    TModalShown shownFace() const override;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    QLabel *m_panel1Label = nullptr;
};

// Shows `texto` in lines of `tamanho` points and waits for OK.
void MostraMensagem(const QString &texto, int tamanho);
