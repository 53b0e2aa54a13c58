#pragma once

#include "framework/ModuleForm.h"
#include "session/ModalSeam.h"

class QLabel;
class QPushButton;

// The message of the label dialogs: one line of large dark red text with
// Sim / Não / OK. `resultado` holds 6 (Sim), 7 (Não or Esc) or 1 (OK).
class TF_ImpressaoEtiquetasMensagem : public ModuleForm, public TModalFace
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;   // &Sim
    QPushButton *SpeedButton3 = nullptr;   // &Não
    QPushButton *SpeedButton1 = nullptr;   // &OK
    QAction *Nao1 = nullptr;               // hidden menu item, Esc
    QString PlayerErro;
    int resultado = 0;

    QString Panel1Caption() const;
    void setPanel1Caption(const QString &caption);

    TModalShown shownFace() const override;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void Sim();
    void Nao();
    QLabel *m_caption = nullptr;
};
