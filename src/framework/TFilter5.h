#pragma once

#include "ModuleForm.h"

#include <QBoxLayout>

class QFrame;
class QToolButton;

// A small dialog with "&OK" and "&Cancela" on a white tool bar. Enter
// moves from control to control, memos included; Esc cancels.
class TFilter5 : public ModuleForm
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

protected:
    QFrame *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;   // &OK
    QToolButton *SpeedButton1 = nullptr;   // &Cancela

    QVBoxLayout *ClientLayout() const { return m_clientLayout; }
    QHBoxLayout *ToolBarLayout() const { return m_toolBarLayout; }

    // The active control loses the focus (its exit handler runs), then the
    // dialog closes with OK / Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    void FormKeyPress(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    QHBoxLayout *m_toolBarLayout = nullptr;
    QVBoxLayout *m_clientLayout = nullptr;
};
