/*
 * Works the module's widgets from a script of steps. parse splits a ';'-separated text into Steps
 * and checks each verb and its arguments. A HostScript built from those steps walks them one at a
 * time on timers once start is called, keeping its place in m_index. For each step, next either
 * waits or asks prepare to find the target now and build an action that runs later from the event
 * loop. When the target is not ready, next retries every 200 ms up to 50 times, then stops and
 * sets m_failed. Captions are matched by case-insensitive prefix with '&' markers removed, in
 * combo items, model cells and buttons.
 */
#include "HostScript.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kRetryMs = 200;
constexpr int kMaxAttempts = 50; // a control may take up to 10 s to appear
// Delay between queuing an action and looking for the next step's control.
constexpr int kStepGapMs = 50;

void say(const QString &text)
{
    std::fprintf(stderr, "orvex-host: drive: %s\n", qPrintable(text));
}

// '&' marks a keyboard shortcut in captions: "&Save" becomes "Save", so "sa" matches it.
QString semAtalho(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// An empty text matches every caption, since any string starts with "".
bool comecaCom(const QString &caption, const QString &text)
{
    return semAtalho(caption).startsWith(text, Qt::CaseInsensitive);
}

int acharNoCombo(QComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (comecaCom(combo->itemText(i), text))
            return i;
    return -1;
}

// The first cell, depth first (grouped grids hold their rows under group
// rows), whose text starts with `text`.
QModelIndex acharNoModelo(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    // Every column of a row is tried before its children, and only children hung under column 0
    // are searched.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int col = 0; col < model->columnCount(parent); ++col) {
            const QModelIndex index = model->index(row, col, parent);
            if (comecaCom(index.data().toString(), text))
                return index;
        }
        const QModelIndex filho = acharNoModelo(model, model->index(row, 0, parent), text);
        if (filho.isValid())
            return filho;
    }
    return {};
}

QModelIndex acharNaGrade(QAbstractItemView *view, const QString &text)
{
    return view->model() ? acharNoModelo(view->model(), QModelIndex(), text) : QModelIndex();
}

// An enabled, visible button of the group with this caption.
QAbstractButton *acharBotao(QWidget *group, const QString &text)
{
    // findChildren is recursive, so buttons nested in inner widgets count too; the first match in
    // child order wins.
    for (QAbstractButton *button : group->findChildren<QAbstractButton *>())
        if (button->isVisible() && button->isEnabled() && comecaCom(button->text(), text))
            return button;
    return nullptr;
}

} // namespace

bool HostScript::parse(const QString &script, QList<Step> *steps, QString *error)
{
    // Cleared first: on an error, steps holds only the parts parsed before the bad one.
    steps->clear();
    // Empty and blank parts are dropped, so "wait 5;; ;click ok" gives two steps. There is no
    // escape for ';', so no text can contain one.
    const QStringList parts = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const int space = part.indexOf(QLatin1Char(' '));
        Step step;
        // Only the verb is lower-cased: "Click" works, while names and texts keep their case.
        step.verb = (space < 0 ? part : part.left(space)).toLower();
        const QString rest = space < 0 ? QString() : part.mid(space + 1).trimmed();
        if (step.verb == QLatin1String("wait")) {
            bool ok = false;
            const int ms = rest.toInt(&ok);
            if (!ok || ms < 0) {
                *error = QStringLiteral("--drive: \"%1\": wait takes milliseconds").arg(part);
                return false;
            }
            step.text = rest;
        } else if (step.verb == QLatin1String("click")) {
            step.name = rest;
        } else if (step.verb == QLatin1String("key")) {
            const QKeySequence sequence = QKeySequence::fromString(rest, QKeySequence::PortableText);
            // Exactly one key combination is allowed: "Ctrl+S" passes, while "Ctrl+S, Ctrl+Q" has
            // count 2 and fails.
            if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
                *error = QStringLiteral("--drive: \"%1\": unknown key").arg(part);
                return false;
            }
            step.text = rest;
        } else if (step.verb == QLatin1String("choose") || step.verb == QLatin1String("type")) {
            // The control name is the first word and the text may hold spaces: "type codigo 12 34"
            // gives name codigo and text "12 34". type may have an empty text, which empties the
            // box.
            const int gap = rest.indexOf(QLatin1Char(' '));
            step.name = gap < 0 ? rest : rest.left(gap);
            step.text = gap < 0 ? QString() : rest.mid(gap + 1).trimmed();
            if (step.verb == QLatin1String("choose") && step.text.isEmpty()) {
                *error = QStringLiteral("--drive: \"%1\": choose takes a control and a caption").arg(part);
                return false;
            }
        } else {
            *error = QStringLiteral("--drive: \"%1\": unknown step (wait, click, key, choose, type)").arg(part);
            return false;
        }
        // Only wait and key need no control name.
        if (step.verb != QLatin1String("wait") && step.verb != QLatin1String("key") && step.name.isEmpty()) {
            *error = QStringLiteral("--drive: \"%1\": the control's name is missing").arg(part);
            return false;
        }
        steps->append(step);
    }
    return true;
}

HostScript::HostScript(QList<Step> steps, QObject *parent)
    : QObject(parent)
    , m_steps(std::move(steps))
{
}

void HostScript::start()
{
    // The first step is deferred to the event loop, so start can be called before the loop runs
    // and the windows exist.
    QTimer::singleShot(0, this, &HostScript::next);
}

QWidget *HostScript::findControl(const QString &name)
{
    // Search order is the modal window, the active one, then the top-level widgets from last to
    // first. A window may be listed twice, and the first visible match wins.
    QList<QWidget *> windows;
    if (QWidget *modal = QApplication::activeModalWidget())
        windows.append(modal);
    if (QWidget *active = QApplication::activeWindow())
        windows.append(active);
    const QList<QWidget *> all = QApplication::topLevelWidgets();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        windows.append(*it);
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == name)
            return window;
        for (QWidget *child : window->findChildren<QWidget *>(name))
            if (child->isVisible())
                return child;
    }
    return nullptr;
}

void HostScript::next()
{
    // Past the last step nothing is scheduled, so the chain of timers ends.
    if (m_index >= m_steps.size())
        return;
    const Step step = m_steps.at(m_index);
    if (step.verb == QLatin1String("wait")) {
        say(QStringLiteral("wait %1 ms").arg(step.text));
        ++m_index;
        // The index moves on before the timer, so the wait is not repeated.
        QTimer::singleShot(step.text.toInt(), this, &HostScript::next);
        return;
    }
    QString error;
    // An empty function means the target is not ready yet, and error says why.
    if (const std::function<void()> action = prepare(step, &error)) {
        say(QStringLiteral("%1 %2 %3").arg(step.verb, step.name, step.text).simplified());
        ++m_index;
        // The counter is reset so each step gets its own full 50 tries, about 10 s.
        m_attempts = 0;
        // The action runs from the event loop: a control that opens a modal
        // window returns only when the window closes, and the next steps
        // must run inside that window's loop.
        QTimer::singleShot(0, this, action);
        // The next step is looked for 50 ms later; if the window it needs has not opened, it falls
        // into the retry path.
        QTimer::singleShot(kStepGapMs, this, &HostScript::next);
        return;
    }
    // After the last failed try no timer is set, so the later steps never run.
    if (++m_attempts < kMaxAttempts) {
        QTimer::singleShot(kRetryMs, this, &HostScript::next);
        return;
    }
    say(QStringLiteral("stopped: ") + error);
    m_failed = true;
}

std::function<void()> HostScript::prepare(const Step &step, QString *error)
{
    if (step.verb == QLatin1String("key")) {
        // Keys go to the focused widget, else to the modal or active window.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        if (!target) {
            *error = QStringLiteral("no window to send %1 to").arg(step.text);
            return {};
        }
        const QKeyCombination key = QKeySequence::fromString(step.text, QKeySequence::PortableText)[0];
        // The widget may be destroyed before the action runs, and the press itself may close it,
        // hence the check before the release too.
        QPointer<QWidget> alvo(target);
        return [alvo, key] {
            if (!alvo)
                return;
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
            QApplication::sendEvent(alvo, &press);
            if (alvo)
                QApplication::sendEvent(alvo, &release);
        };
    }

    QWidget *control = findControl(step.name);
    if (!control) {
        *error = QStringLiteral("no visible control named %1").arg(step.name);
        return {};
    }
    if (!control->isEnabled()) {
        *error = QStringLiteral("%1 is disabled").arg(step.name);
        return {};
    }
    QPointer<QWidget> alvo(control);
    if (step.verb == QLatin1String("click")) {
        return [alvo] {
            if (!alvo)
                return;
            // Buttons use click(), which emits their signals directly. Other widgets get a
            // synthetic left press and release at their centre.
            if (auto *button = qobject_cast<QAbstractButton *>(alvo.data())) {
                button->click();
                return;
            }
            const QPointF centre = QRectF(alvo->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, centre, alvo->mapToGlobal(centre),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, alvo->mapToGlobal(centre),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(alvo, &press);
            if (alvo)
                QApplication::sendEvent(alvo, &release);
        };
    }
    if (step.verb == QLatin1String("type")) {
        // The type is checked now so a wrong control fails the step; the action casts again
        // because the widget may be gone by then.
        if (!qobject_cast<QLineEdit *>(control)) {
            *error = QStringLiteral("%1 is not an edit box").arg(step.name);
            return {};
        }
        const QString text = step.text;
        return [alvo, text] {
            auto *edit = qobject_cast<QLineEdit *>(alvo.data());
            if (!edit)
                return;
            edit->setFocus();
            edit->setText(text);
            // Leaves it as the operator does, with Tab: the focus moves on
            // inside the window, so the screen's exit handler runs.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &tab);
        };
    }
    // choose: the item is looked for now, chosen from the event loop
    const QString text = step.text;
    // The item must exist now, so the step retries until it appears; the action searches again
    // because the contents may change in between.
    bool existe = false;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        existe = acharNoCombo(combo, text) >= 0;
    else if (auto *view = qobject_cast<QAbstractItemView *>(control))
        existe = acharNaGrade(view, text).isValid();
    else
        existe = acharBotao(control, text) != nullptr;
    if (!existe) {
        *error = QStringLiteral("%1 has no item \"%2\" to choose").arg(step.name, text);
        return {};
    }
    return [alvo, text] {
        if (!alvo)
            return;
        if (auto *combo = qobject_cast<QComboBox *>(alvo.data())) {
            const int i = acharNoCombo(combo, text);
            if (i >= 0) {
                combo->setCurrentIndex(i);
                // setCurrentIndex emits only currentIndexChanged, so the user-choice signals are
                // emitted by hand for their handlers to run.
                emit combo->activated(i);
                emit combo->textActivated(combo->itemText(i));
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(alvo.data())) {
            const QModelIndex index = acharNaGrade(view, text);
            if (index.isValid()) {
                // In a grid the cell is only made current and scrolled into view; no activation
                // signal is sent.
                view->setCurrentIndex(index);
                view->scrollTo(index);
            }
        } else if (QAbstractButton *button = acharBotao(alvo, text)) {
            button->click();
        }
    };
}
