#pragma once

#include "framework/TF_Single_Form5.h"
#include "session/ModalSeam.h"

#include <functional>

class QLabel;
class QPushButton;

// The station's refusal that is written to its log: a large red text and
// "Cancela&r". The station's flag Cancelou becomes true however the window
// is closed (Esc, the window's close button); only "Cancela&r" writes the
// log entry (GravaLog). "&Continuar" (a supervisor's release) is there but
// the station hides it.
class TF_MensagensPesagemDesossa : public TF_Single_Form5, public TModalFace
{
    Q_OBJECT
public:
    TF_MensagensPesagemDesossa(bool &Cancelou, std::function<void()> GravaLog, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPushButton *B_Continuar = nullptr;
    QPushButton *B_Cancelar = nullptr;

    void B_CancelarClick();
    void B_ContinuarClick();

    TModalShown shownFace() const override;

protected:
    void FormShow() override;
    void FormClose(TCloseAction &Action) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    bool &m_cancelou;
    std::function<void()> m_gravaLog;
    bool m_liberado = false;
};
