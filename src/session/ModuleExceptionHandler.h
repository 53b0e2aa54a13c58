#pragma once

#include <exception>
#include <functional>

#include <QString>

// The module-wide handler of errors that escape an event handler of a
// screen. Screens run their handlers through runGuarded; the error dialog
// installs itself here when the host synchronises the module.
using TExceptionHandler = std::function<void(std::exception_ptr)>;

void setApplicationExceptionHandler(TExceptionHandler handler);
bool hasApplicationExceptionHandler();
// Shows the error through the installed handler (a warning on the console
// when there is none yet).
void handleApplicationException(std::exception_ptr error);

template <typename Fn>
void runGuarded(Fn &&fn)
{
    try {
        fn();
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
}

// Readable text of an error (the server's text for database errors).
QString exceptionText(std::exception_ptr error);
// Everything known of an error: for database errors the server's whole
// report (message, detail, hint, context with the routine's stack).
QString exceptionRawText(std::exception_ptr error);
