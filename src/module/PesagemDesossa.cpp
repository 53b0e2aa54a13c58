// Exports of the module, called by the ERP host.
#include "PesagemDesossa.h"

#include "module/TModuleApplication.h"
#include "session/ModuleExceptionHandler.h"

#include <QByteArray>

namespace {

// One buffer for the whole process. LibLastError hands out its data pointer, and guarded clears or
// overwrites that buffer on each call.
QByteArray &lastError()
{
    static QByteArray text;
    return text;
}

// Runs an export's work, returning 0 with an empty error text, or 1 with the text of any exception
// that escapes.
template <typename Fn>
int guarded(Fn &&fn)
{
    lastError().clear();
    try {
        fn();
        return 0;
    } catch (...) {
        lastError() = exceptionText(std::current_exception()).toUtf8();
        return 1;
    }
}

} // namespace

extern "C" {

int DBSync(void *, const char *handle, void *)
{
    return guarded([&] {
        // A null handle is passed on as an empty connection name.
        TModuleApplication::instance().DBSync(handle ? QString::fromUtf8(handle) : QString());
    });
}

int Ex_F_PesagemDesossa(void *, bool modal)
{
    return guarded([&] { TModuleApplication::instance().Ex_F_PesagemDesossa(modal); });
}

void LibExit(void)
{
    guarded([] { TModuleApplication::instance().LibExit(); });
}

const char *LibLastError(void)
{
    return lastError().constData();
}

}
