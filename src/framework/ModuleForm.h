#pragma once

#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QPointer>

#include <functional>

class QAction;
class QKeyEvent;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// What every window of the module shares:
// - key preview: with KeyPreview on, FormKeyDown and FormKeyPress see a key
//   before the focused control does (accept the event to swallow it);
// - pop-up menu shortcuts: the shortcuts of the focused control's menu (or
//   of a parent's) win over those of the form's own menu; only enabled
//   items answer;
// - exit handlers of controls, run when the control loses the focus and by
//   ClearActiveControl, where their errors reach the caller;
// - the close query (FormCloseQuery, then FormClose) on every way of
//   closing: buttons, Esc, the window's close button, a modal result;
// - event handlers run through the module's exception handler.
class ModuleForm : public QDialog
{
    Q_OBJECT
public:
    explicit ModuleForm(QWidget *parent = nullptr);
    ~ModuleForm() override;

    bool KeyPreview = false;
    int Tag = 0;

    // The control that has (or last had) the focus in this window.
    QWidget *ActiveControl() const;
    // Takes the focus away from the active control; its exit handler runs
    // here and its error, if any, reaches the caller.
    void ClearActiveControl();
    // Focuses the next (or previous) tab stop after `from`, wrapping.
    bool SelectNext(QWidget *from, bool forward = true);
    static bool CanFocus(const QWidget *control);

    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }
    QMenu *PopupMenu() const { return m_popupMenu; }
    // Also shows the menu on a right click on the control.
    void setControlPopupMenu(QWidget *control, QMenu *menu);
    void setOnExit(QWidget *control, std::function<void()> handler);

    // Shows the form modally through the module's modal seam.
    int ShowModal();

    // Runs an event handler; an error goes to the module's exception handler.
    static void guarded(const std::function<void()> &handler);

protected:
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormCloseQuery(bool &CanClose) { Q_UNUSED(CanClose); }
    virtual void FormClose(TCloseAction &Action) { Q_UNUSED(Action); }
    virtual void FormKeyDown(QKeyEvent *event) { Q_UNUSED(event); }
    virtual void FormKeyPress(QKeyEvent *event) { Q_UNUSED(event); }

    // Enter: a data grid moves to its next column, a memo (when
    // `memosExempt`) keeps the key, anything else passes the focus on.
    // True when the key was used.
    bool EnterNavega(QWidget *control, QKeyEvent *event, bool memosExempt);
    static bool IsEnterKey(const QKeyEvent *event);
    // The control a key being handled was sent to (the active control).
    QWidget *KeyControl() const { return m_keyTarget ? m_keyTarget.data() : ActiveControl(); }

    // Off while a record form keeps its show handler aside (read-only mode).
    bool ShowHandlerAttached = true;

    // Creates a pop-up menu item connected to a handler.
    QAction *AddMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut,
                         std::function<void()> handler);

    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool closeQuery();
    bool handleKey(QWidget *target, QKeyEvent *event);
    bool menuShortcut(QMenu *menu, QKeyEvent *event);

    QPointer<QMenu> m_popupMenu;
    QHash<QWidget *, QPointer<QMenu>> m_controlMenus;
    QHash<QWidget *, std::function<void()>> m_exitHandlers;
    QWidget *m_exitSuppressed = nullptr;
    bool m_closeApproved = false;
    const QEvent *m_lastKeyEvent = nullptr;
    const QEvent *m_lastFocusOut = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
    QPointer<QWidget> m_keyTarget;
};
