/*
 * Holds the module's one error handler and turns caught exceptions into text.
 * handleApplicationException sends an error to the installed handler and falls back to a console
 * warning. exceptionText and exceptionRawText rethrow the pointer so that the error's type picks
 * the text.
 */
#include "ModuleExceptionHandler.h"

#include "EDatabaseError.h"

#include <QCoreApplication>
#include <QString>
#include <QtDebug>

namespace {
TExceptionHandler &handlerSlot()
{
    static TExceptionHandler handler;
    return handler;
}
} // namespace

void setApplicationExceptionHandler(TExceptionHandler handler)
{
    handlerSlot() = std::move(handler);
}

bool hasApplicationExceptionHandler()
{
    return bool(handlerSlot());
}

// A null pointer skips the rethrow and yields an empty string.
QString exceptionText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const EDatabaseError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ModuleExceptionHandler", "Erro desconhecido.");
    }
    return {};
}

QString exceptionRawText(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const EDatabaseError &e) {
        return e.serverText();
    } catch (...) {
        return exceptionText(std::current_exception());
    }
    return {};
}

void handleApplicationException(std::exception_ptr error)
{
    if (handlerSlot()) {
        // A failing handler must not take the host down with it.
        try {
            handlerSlot()(error);
            return;
        } catch (...) {
        }
    }
    // Reached when no handler is installed or when the handler itself threw.
    qWarning().noquote() << exceptionText(error);
}
