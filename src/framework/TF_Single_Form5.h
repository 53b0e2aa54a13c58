#pragma once

#include "TF_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

// A resizable window with "&Sair" (button and Esc) and Enter moving from
// control to control (a data grid moves to its next column, a memo takes
// the line break).
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

protected:
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    virtual void B_SairClick();
    virtual void Sair1Click();
    void FormKeyPress(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
};
