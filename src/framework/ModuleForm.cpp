/*
 * A QDialog base for module forms. It filters application events to run per-control exit handlers
 * on focus loss and to route key presses through one chain: FormKeyDown, then per-control menu
 * shortcuts, then the form's popup menu, then FormKeyPress. Close and done both pass through
 * closeQuery, which asks FormCloseQuery and FormClose and reports their exceptions through the
 * application handler. FormShow runs on non-spontaneous shows, with a close requested during it
 * deferred. FormActivate runs on each window activation. Handlers run inside guarded.
 */
#include "ModuleForm.h"

#include "TDBGrid.h"
#include "session/ModalSeam.h"
#include "session/ModuleExceptionHandler.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSet>
#include <QTextEdit>

namespace {
// Forms whose show handler is running.
QSet<const ModuleForm *> g_formsInShow;
}

ModuleForm::ModuleForm(QWidget *parent)
    : QDialog(parent)
{
    // Every instance filters every application event; eventFilter drops events outside this window
    // at once.
    qApp->installEventFilter(this);
}

ModuleForm::~ModuleForm()
{
    qApp->removeEventFilter(this);
    // The controls go after this object's members: nothing may reach them then.
    for (auto it = m_exitHandlers.cbegin(); it != m_exitHandlers.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
    for (auto it = m_controlMenus.cbegin(); it != m_controlMenus.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

void ModuleForm::guarded(const std::function<void()> &handler)
{
    runGuarded(handler);
}

QWidget *ModuleForm::ActiveControl() const
{
    QWidget *w = focusWidget();
    // The form itself having focus counts as no active control.
    return w && w != this ? w : nullptr;
}

void ModuleForm::ClearActiveControl()
{
    QWidget *control = ActiveControl();
    if (!control)
        return;
    // Marking the control keeps the focus-out filter from running its exit handler. The handler
    // then runs exactly once, right here, even when no FocusOut arrives because the window is not
    // active.
    m_exitSuppressed = control;
    control->clearFocus();
    if (focusWidget() == control)   // a window without the focus keeps its focus child
        setFocus(Qt::OtherFocusReason);
    m_exitSuppressed = nullptr;
    const auto handler = m_exitHandlers.value(control);
    if (handler)
        handler();
}

bool ModuleForm::CanFocus(const QWidget *control)
{
    // Tab focus is required, so a ClickFocus-only widget is not a target, while Tab and Strong
    // focus are.
    return control && control->isVisible() && control->isEnabled()
           && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool ModuleForm::SelectNext(QWidget *from, bool forward)
{
    if (!from)
        return false;
    QWidget *w = from;
    // The walk around the focus chain is capped at 10000 steps. It stops on a null link or on
    // returning to the start.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        // Widgets of other windows, the form itself and widgets with a focus proxy are skipped.
        if (w->window() == this && w != this && !w->focusProxy() && CanFocus(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void ModuleForm::setControlPopupMenu(QWidget *control, QMenu *menu)
{
    // Registering a control again only replaces its menu. The lambda reads the map at request
    // time, so the new menu pops up without a second connection.
    const bool known = m_controlMenus.contains(control);
    m_controlMenus.insert(control, menu);
    if (known)
        return;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint &pos) {
        if (QMenu *m = m_controlMenus.value(control))
            m->popup(control->mapToGlobal(pos));
    });
    connect(control, &QObject::destroyed, this, [this, control] { m_controlMenus.remove(control); });
}

void ModuleForm::setOnExit(QWidget *control, std::function<void()> handler)
{
    m_exitHandlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_exitHandlers.remove(control); });
}

int ModuleForm::ShowModal()
{
    return modalSeam().execDialog(this);
}

QAction *ModuleForm::AddMenuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut,
                                 std::function<void()> handler)
{
    auto *action = menu->addAction(QString());
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The form dispatches these keys itself (see handleKey).
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { guarded(handler); });
    return action;
}

bool ModuleForm::IsEnterKey(const QKeyEvent *event)
{
    // The keypad flag is ignored so the numeric-pad Enter counts. Any other modifier, such as
    // Shift+Enter, does not.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool ModuleForm::EnterNavega(QWidget *control, QKeyEvent *event, bool memosExempt)
{
    if (!control || !IsEnterKey(event))
        return false;
    // Enter inside a TDBGrid, or inside any child of one, moves to the grid's next column instead
    // of the next control.
    for (QWidget *w = control; w && w != this; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<TDBGrid *>(w)) {
            grid->SelectNextColumn();
            return true;
        }
    }
    // With memosExempt set, multi-line editors get false back and keep Enter for themselves.
    if (memosExempt && (qobject_cast<QTextEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)))
        return false;
    // Enter is consumed even when no next control was found.
    SelectNext(control);
    return true;
}

bool ModuleForm::closeQuery()
{
    bool canClose = true;
    // FormClose may change the action; caNone vetoes the close even after FormCloseQuery allowed
    // it.
    TCloseAction action = caHide;
    try {
        FormCloseQuery(canClose);
        if (canClose)
            FormClose(action);
    } catch (...) {
        // An exception in either hook is reported and refuses the close.
        handleApplicationException(std::current_exception());
        return false;
    }
    return canClose && action != caNone;
}

void ModuleForm::closeEvent(QCloseEvent *event)
{
    if (g_formsInShow.contains(this)) {
        // Asked to close while its show handler still runs (the handler
        // itself, or the host closing the module's windows while a window
        // opened from here waited): hidden now, the modal display that
        // follows the show would wait on a window nobody sees. The close
        // runs as soon as the display is up.
        event->ignore();
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    // The flag lets the done() reached from QDialog::closeEvent skip asking closeQuery a second
    // time.
    m_closeApproved = true;
    QDialog::closeEvent(event);
    m_closeApproved = false;
    event->accept();
}

void ModuleForm::done(int result)
{
    // Any done(), for example from a button, is vetoed when closeQuery refuses, and the dialog
    // stays open.
    if (!m_closeApproved && !closeQuery())
        return;
    QDialog::done(result);
}

void ModuleForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring from minimized, do not rerun FormShow.
    if (!event->spontaneous() && ShowHandlerAttached) {
        g_formsInShow.insert(this);
        auto showing = qScopeGuard([this] { g_formsInShow.remove(this); });
        guarded([this] { FormShow(); });
    }
}

bool ModuleForm::event(QEvent *event)
{
    const bool result = QDialog::event(event);
    // FormActivate runs after the base handling, on every activation, not only the first.
    if (event->type() == QEvent::WindowActivate)
        guarded([this] { FormActivate(); });
    return result;
}

void ModuleForm::keyPressEvent(QKeyEvent *event)
{
    // No default button and no Esc-to-reject: the forms' own keys decide.
    if (IsEnterKey(event) || (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ModuleForm::menuShortcut(QMenu *menu, QKeyEvent *event)
{
    if (!menu)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    int key = event->key();
    // Keypad Enter is mapped to Return so a Return shortcut matches both keys.
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key)));
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isEnabled() || action->shortcut().isEmpty())
            continue;
        // Only an exact match counts, and the first enabled action in menu order wins.
        if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            action->trigger();
            return true;
        }
    }
    return false;
}

bool ModuleForm::handleKey(QWidget *target, QKeyEvent *event)
{
    // When the event targets the form itself, the focused control stands in as the key target.
    m_keyTarget = target == this ? ActiveControl() : target;
    auto reset = qScopeGuard([this] { m_keyTarget = nullptr; });
    if (KeyPreview) {
        // Key events arrive accepted, so the flag is cleared first; a handler claims the key only
        // by accepting it.
        event->setAccepted(false);
        guarded([&] { FormKeyDown(event); });
        if (event->isAccepted())
            return true;
    }
    // Menus are searched from the target outward through its parents up to the form, so the
    // innermost control's shortcut wins.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (menuShortcut(m_controlMenus.value(w), event))
            return true;
        if (w == this)
            break;
    }
    if (menuShortcut(m_popupMenu, event))
        return true;
    if (KeyPreview) {
        event->setAccepted(false);
        guarded([&] { FormKeyPress(event); });
        if (event->isAccepted())
            return true;
    }
    return false;
}

bool ModuleForm::eventFilter(QObject *watched, QEvent *event)
{
    // A window opened and closed by an exit handler (a message) shifts the
    // application's filters, so the same focus change can come back here at
    // once; any other event in between means a new one.
    if (event != m_lastFocusOut)
        m_lastFocusOut = nullptr;
    const QEvent::Type type = event->type();
    // Only key presses, key releases, shortcut overrides and focus loss matter here; everything
    // else passes untouched.
    if (type != QEvent::KeyPress && type != QEvent::FocusOut && type != QEvent::KeyRelease
        && type != QEvent::ShortcutOverride)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // Events of other windows are ignored, since every form sees every application event.
    if (!target || (target != this && !isAncestorOf(target)))
        return false;

    if (type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        m_lastKeyEvent = nullptr;   // a new key begins
        return false;
    }

    if (type == QEvent::FocusOut) {
        if (event == m_lastFocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus to another window or to a popup does not count as leaving a control, so no
        // exit handler runs then.
        if (target != m_exitSuppressed && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason) {
            const auto handler = m_exitHandlers.value(target);
            if (handler)
                guarded(handler);
        }
        m_lastFocusOut = event;
        return false;
    }

    // A key that a child did not take travels up to its parents through
    // here again; it was seen already.
    if (event == m_lastKeyEvent && m_lastKeyTarget
        && (target == m_lastKeyTarget || target->isAncestorOf(m_lastKeyTarget)))
        return false;
    m_lastKeyEvent = event;
    m_lastKeyTarget = target;

    auto *key = static_cast<QKeyEvent *>(event);
    // When the key is not handled, its original accepted state is restored so the widget receives
    // it as it came.
    const bool accepted = key->isAccepted();
    if (handleKey(target, key)) {
        key->accept();
        // Returning true stops delivery, so the focused widget never sees a key the form handled.
        return true;
    }
    key->setAccepted(accepted);
    return false;
}
