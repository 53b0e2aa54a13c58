/*
 * Sends every message box, dialog and input prompt through one replaceable seam. modalSeam()
 * returns the installed seam, or else one backed by Qt that shows the window and waits. The
 * recording seam installs itself when constructed, logs each window it is handed and answers from
 * queued answers, scripted steps or defaults instead of a user. Steps built by run() show the
 * dialog, act on it, let events settle and read the result.
 */
#include "ModalSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>

namespace {

class TQtModalSeam : public TModalSeam
{
public:
    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        return QMessageBox::StandardButton(box.exec());
    }
    int execDialog(QDialog *dialog) override { return dialog->exec(); }
    bool inputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value,
                    QLineEdit::EchoMode echo) override
    {
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, caption, prompt, echo, value, &ok);
        if (ok)
            value = typed;
        return ok;
    }
};

// The installed seam; nullptr means the Qt-backed default is used.
TModalSeam *g_seam = nullptr;

TModalShown::Kind kindOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning: return TModalShown::Warning;
    case QMessageBox::Critical: return TModalShown::Error;
    case QMessageBox::Question: return TModalShown::Question;
    default: return TModalShown::Information;
    }
}

// Runs pending events, then deletes objects queued with deleteLater, so a step sees the dialog
// after its updates and closes have taken effect.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QMessageBox::StandardButton TModalSeam::information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return messageBox(parent, QMessageBox::Information, title, text, buttons);
}

QMessageBox::StandardButton TModalSeam::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons)
{
    return messageBox(parent, QMessageBox::Warning, title, text, buttons);
}

QMessageBox::StandardButton TModalSeam::error(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons)
{
    return messageBox(parent, QMessageBox::Critical, title, text, buttons);
}

QMessageBox::StandardButton TModalSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons)
{
    return messageBox(parent, QMessageBox::Question, title, text, buttons);
}

QString TModalSeam::inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                             const QString &defaultValue)
{
    QString value = defaultValue;
    // Cancel gives back defaultValue; OK gives the text that was typed.
    return inputQuery(parent, caption, prompt, value) ? value : defaultValue;
}

TModalSeam &modalSeam()
{
    static TQtModalSeam real;
    return g_seam ? *g_seam : real;
}

void setModalSeam(TModalSeam *seam)
{
    g_seam = seam;
}

TRecordingModalSeam::TRecordingModalSeam()
{
    setModalSeam(this);
}

TRecordingModalSeam::~TRecordingModalSeam()
{
    // Clears the pointer only if this recorder is still installed, so another seam installed later
    // stays in place.
    if (&modalSeam() == this)
        setModalSeam(nullptr);
}

QMessageBox::StandardButton TRecordingModalSeam::messageBox(QWidget *, QMessageBox::Icon icon,
                                                            const QString &title, const QString &text,
                                                            QMessageBox::StandardButtons buttons)
{
    Message m;
    m.kind = kindOf(icon);
    m.caption = title;
    m.text = text;
    m.icon = icon;
    m.title = title;
    m.buttons = buttons;
    QMessageBox::StandardButton first = QMessageBox::NoButton;
    // Logs each requested button by its numeric value, lowest bit first, so Ok | Cancel lists Ok
    // (0x400) before Cancel (0x400000); with no queued answer the lowest button is returned.
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = QMessageBox::StandardButton(1u << bit);
        if (!buttons.testFlag(button))
            continue;
        if (first == QMessageBox::NoButton)
            first = button;
        m.visibleButtons << QString::number(int(button));
    }
    messages.append(m);
    if (!answers.isEmpty())
        return answers.takeFirst();
    return first;
}

int TRecordingModalSeam::execDialog(QDialog *dialog)
{
    // A dialog that describes its own face is shown and settled before that face is read, so the
    // record matches what a user would see.
    if (const auto *face = dynamic_cast<const TModalFace *>(dialog)) {
        if (!dialog->isVisible())
            dialog->show();
        settle();
        Message m;
        // Copies the face into the TModalShown part of the record; icon, title and objectName are
        // filled in after it.
        static_cast<TModalShown &>(m) = face->shownFace();
        m.icon = m.kind == TModalShown::ErrorDialog ? QMessageBox::Critical : QMessageBox::NoIcon;
        m.title = m.caption;
        m.objectName = dialog->objectName();
        messages.append(m);
        // A queued step comes first; otherwise the first visible button is clicked, and with no
        // buttons the dialog is only shown and settled, ending Rejected if it stays open.
        if (!script.isEmpty())
            return script.takeFirst()(dialog);
        if (!m.visibleButtons.isEmpty())
            return click(m.visibleButtons.first())(dialog);
        return run([](QDialog *) {})(dialog);
    }

    // Any other dialog is only logged by name and title, and is not shown unless a step or
    // onDialog does it.
    dialogs.append({dialog->objectName(), dialog->windowTitle()});
    if (!script.isEmpty())
        return script.takeFirst()(dialog);
    if (onDialog) {
        const int result = onDialog(dialog);
        dialog->setResult(result);
        return result;
    }
    // With no step and no handler the dialog counts as rejected.
    return QDialog::Rejected;
}

bool TRecordingModalSeam::inputQuery(QWidget *, const QString &caption, const QString &prompt, QString &value,
                                     QLineEdit::EchoMode)
{
    Message m;
    m.kind = TModalShown::InputBox;
    m.caption = m.title = caption;
    m.text = prompt;
    m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    m.visibleButtons = {QString::number(int(QMessageBox::Ok)), QString::number(int(QMessageBox::Cancel))};
    messages.append(m);
    // With nothing queued the prompt is accepted and value keeps its default; a queued empty
    // optional stands for Cancel.
    if (inputAnswers.isEmpty())
        return true;
    const std::optional<QString> answer = inputAnswers.takeFirst();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

TRecordingModalSeam::Step TRecordingModalSeam::run(std::function<void(QDialog *)> actions)
{
    return [actions = std::move(actions)](QDialog *dialog) {
        // Rejected is set first, so a dialog that closes without accepting reports Rejected.
        dialog->setResult(QDialog::Rejected);
        if (!dialog->isVisible())
            dialog->show();
        settle();
        actions(dialog);
        settle();
        // A dialog the actions left open is hidden and counts as Rejected.
        if (dialog->isVisible()) {
            dialog->hide();
            return int(QDialog::Rejected);
        }
        return dialog->result();
    };
}

void TRecordingModalSeam::clickButton(QDialog *dialog, const QString &buttonName)
{
    // Only a button a user could press, visible within the dialog and enabled, is clicked; a
    // missing one is passed over.
    if (auto *button = dialog->findChild<QAbstractButton *>(buttonName);
        button && button->isVisibleTo(dialog) && button->isEnabled())
        button->click();
    settle();
}

void TRecordingModalSeam::type(QDialog *dialog, const QString &editName, const QString &text)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(editName)) {
        // Focus moves to the edit first, so a later key() step reaches it.
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(text);
    }
    settle();
}

TRecordingModalSeam::Step TRecordingModalSeam::click(const QString &buttonName)
{
    return run([buttonName](QDialog *dialog) { clickButton(dialog, buttonName); });
}

TRecordingModalSeam::Step TRecordingModalSeam::closeWindow()
{
    return run([](QDialog *dialog) { dialog->close(); });
}

TRecordingModalSeam::Step TRecordingModalSeam::key(int key, Qt::KeyboardModifiers modifiers)
{
    return run([key, modifiers](QDialog *dialog) {
        // Keys go to the focused widget, as a real key press would, or to the dialog when nothing
        // has focus.
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    });
}
