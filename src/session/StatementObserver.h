#pragma once
// Watches every statement the dataset layer sends to the server: the
// benchmarks count statements per label read, and a trace of a station's
// round trips can be taken without touching the screens. One observer for
// the whole module; none by default (then nothing is measured).

#include <QString>

#include <functional>

namespace orvex {

struct StatementEvent {
    QString dataset;       // the dataset's name ("" for an unnamed one)
    QString text;          // the text as sent (placeholders, not values)
    qint64 nanoseconds = 0; // from sending to the server's answer
    bool ok = true;        // false when the server refused it
};

class StatementObserver {
public:
    using Callback = std::function<void(const StatementEvent &)>;

    // The callback in force, or empty.
    static const Callback &current();
    // Puts `callback` in force; returns the one it replaces.
    static Callback install(Callback callback);

    // Installs a callback for a scope and puts back the previous one however
    // the scope ends.
    class Scope {
    public:
        explicit Scope(Callback callback) : m_previous(install(std::move(callback))) {}
        ~Scope() { install(std::move(m_previous)); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Callback m_previous;
    };
};

} // namespace orvex
