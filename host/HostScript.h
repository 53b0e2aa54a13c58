#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Drives the module's windows as an operator would, by control name, for
// unattended runs (the demo, a support person reproducing a report). The
// script is a list of steps separated by ';':
//   wait MS            let the module work for MS milliseconds
//   click NAME         press the button (or the control) named NAME
//   key KEYS           a key, e.g. F1, Alt+F12, Ctrl+F2, to the active window
//   choose NAME TEXT   in the combo box, radio group or list named NAME,
//                      the item whose caption starts with TEXT
//   type NAME TEXT     TEXT into the edit box named NAME
// Each step looks for its control among the visible windows, newest first,
// and waits up to a few seconds for it to appear.
class HostScript : public QObject
{
    Q_OBJECT
public:
    struct Step {
        QString verb;
        QString name;
        QString text;
    };

    // Parses a script; on an unknown verb or a missing argument returns
    // false with `error` set.
    static bool parse(const QString &script, QList<Step> *steps, QString *error);

    explicit HostScript(QList<Step> steps, QObject *parent = nullptr);

    // Runs the steps one after another from the event loop.
    void start();
    bool failed() const { return m_failed; }

    // The visible control of this name in the module's windows, the active
    // (modal) window first; null when there is none.
    static QWidget *findControl(const QString &name);

private:
    void next();
    // What the step does, ready to run; empty (with `error`) while its
    // control or item is not there.
    std::function<void()> prepare(const Step &step, QString *error);

    QList<Step> m_steps;
    int m_index = 0;
    int m_attempts = 0;
    bool m_failed = false;
};
