#pragma once

#include "ModuleForm.h"

#include <QBoxLayout>

class QFrame;
class QToolButton;

// The frame of the module's windows: fixed border, centred, and the white
// tool bar across the top. Screens put their buttons on ToolBar1 and their
// content under the tool bar (ClientLayout).
class TF_Global_Form5 : public ModuleForm
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

protected:
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QWidget *Panel_TopToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;

    QHBoxLayout *ToolBarLayout() const { return m_toolBarLayout; }
    QVBoxLayout *ClientLayout() const { return m_clientLayout; }
    // A tool-bar button at the end of the tool bar (or at `index`).
    QToolButton *AddToolButton(const QString &name, int index = -1);
    void AddToolSeparator(int index = -1);

    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    QString m_placeholderTitle;
    QHBoxLayout *m_toolBarLayout = nullptr;
    QVBoxLayout *m_clientLayout = nullptr;
};

// A white panel holding a row of tool-bar buttons (shared by the frames).
QFrame *makeToolBarPanel(QWidget *owner, QWidget **panelTop, QWidget **toolBar,
                         QHBoxLayout **toolBarLayout, QFrame **bevel);
QToolButton *makeToolButton(QWidget *toolBar, QHBoxLayout *layout, const QString &name, int index);
