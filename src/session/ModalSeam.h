#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every modal interaction of the module passes here, so a test can answer
// without a person and see what was shown. The default shows real dialogs.
class TModalSeam
{
public:
    virtual ~TModalSeam() = default;
    virtual QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int execDialog(QDialog *dialog) = 0;
};

// The seam in use; setModalSeam(nullptr) goes back to real dialogs.
TModalSeam &modalSeam();
void setModalSeam(TModalSeam *seam);

// For tests: records every message and dialog and answers from a queue
// (the first allowed button when the queue is empty; dialogs are rejected
// without being run unless a dialog handler is set).
class TRecordingModalSeam : public TModalSeam
{
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    struct Dialog {
        QString objectName;
        QString windowTitle;
    };

    TRecordingModalSeam();
    ~TRecordingModalSeam() override;

    QMessageBox::StandardButton messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons) override;
    int execDialog(QDialog *dialog) override;

    QList<Message> messages;
    QList<Dialog> dialogs;
    QList<QMessageBox::StandardButton> answers;
    // Runs in place of the dialog's event loop; its result is the dialog's.
    std::function<int(QDialog *)> onDialog;
};
