#pragma once

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// What a modal window put in front of the operator.
struct TModalShown {
    enum Kind { Information, Warning, Error, Question, MessageDialog, ErrorDialog, InputBox };
    Kind kind = Information;
    QString caption;
    QString text;
    // Size of the message's font in points (0 when the toolkit's default).
    int fontSize = 0;
    // Object names and captions of the buttons the operator could press.
    QStringList visibleButtons;
    QStringList buttonTexts;
};

// Implemented by the module's own message dialogs (error dialog, message
// dialogs) so the seam can tell what they show.
class TModalFace
{
public:
    virtual ~TModalFace() = default;
    virtual TModalShown shownFace() const = 0;
};

// Every modal interaction of the module passes here, so a test can answer
// without a person and see what was shown. The default shows real dialogs.
class TModalSeam
{
public:
    virtual ~TModalSeam() = default;
    virtual QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons) = 0;
    // Shows a dialog modally and returns its result code. The module's
    // message dialogs (TModalFace) pass here too.
    virtual int execDialog(QDialog *dialog) = 0;
    // Asks for one line of text; false when the person cancels (`value`
    // then stays as it was).
    virtual bool inputQuery(QWidget *parent, const QString &caption, const QString &prompt,
                            QString &value, QLineEdit::EchoMode echo = QLineEdit::Normal) = 0;

    QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    QMessageBox::StandardButton error(QWidget *parent, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes
                                                                                | QMessageBox::No);
    // The typed text, or `defaultValue` when the person cancels.
    QString inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                     const QString &defaultValue = QString());
};

// The seam in use; setModalSeam(nullptr) goes back to real dialogs.
TModalSeam &modalSeam();
void setModalSeam(TModalSeam *seam);

// For tests: records every message and dialog and answers from a script.
// - Message boxes take their answer from `answers` (the first allowed
//   button when it is empty).
// - The module's message dialogs are shown (offscreen), recorded in
//   `messages` as they look, then answered by the next `script` step, or by
//   a click on their first visible button.
// - Other dialogs are recorded in `dialogs` and answered by the next
//   `script` step, else by `onDialog`, else rejected without being run.
// - Input boxes take the next of `inputAnswers` (nullopt: Cancel); when it
//   is empty they answer OK with the value unchanged.
class TRecordingModalSeam : public TModalSeam
{
public:
    struct Message : TModalShown {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QMessageBox::StandardButtons buttons;
        QString objectName;
    };
    struct Dialog {
        QString objectName;
        QString windowTitle;
    };
    // Plays the person's part on a dialog that is on screen; returns the
    // dialog's result.
    using Step = std::function<int(QDialog *)>;

    TRecordingModalSeam();
    ~TRecordingModalSeam() override;

    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons) override;
    int execDialog(QDialog *dialog) override;
    bool inputQuery(QWidget *parent, const QString &caption, const QString &prompt, QString &value,
                    QLineEdit::EchoMode echo = QLineEdit::Normal) override;

    QList<Message> messages;
    QList<Dialog> dialogs;
    QList<QMessageBox::StandardButton> answers;
    QList<Step> script;
    QList<std::optional<QString>> inputAnswers;
    // Runs in place of the dialog's event loop; its result is the dialog's.
    std::function<int(QDialog *)> onDialog;

    // Steps. Each shows the dialog if it is not on screen yet, does its
    // part, lets the events run and returns the result when the dialog
    // closed (a dialog left open is hidden and counts as rejected).
    static Step run(std::function<void(QDialog *)> actions);
    static Step click(const QString &buttonName);
    static Step closeWindow();   // the window's own close command
    static Step key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types into the named line edit (replacing its text).
    static void type(QDialog *dialog, const QString &editName, const QString &text);
    static void clickButton(QDialog *dialog, const QString &buttonName);
};
