#include "ModalSeam.h"

#include <QDialog>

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
};

TModalSeam *g_seam = nullptr;

} // namespace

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
    if (&modalSeam() == this)
        setModalSeam(nullptr);
}

QMessageBox::StandardButton TRecordingModalSeam::messageBox(QWidget *, QMessageBox::Icon icon,
                                                            const QString &title, const QString &text,
                                                            QMessageBox::StandardButtons buttons)
{
    messages.append({icon, title, text, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = QMessageBox::StandardButton(1u << bit);
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

int TRecordingModalSeam::execDialog(QDialog *dialog)
{
    dialogs.append({dialog->objectName(), dialog->windowTitle()});
    if (onDialog) {
        const int result = onDialog(dialog);
        dialog->setResult(result);
        return result;
    }
    return QDialog::Rejected;
}
