/*
 * Keeps the module's single statement callback in a static; install swaps in a new one and returns
 * the old one, which Scope puts back.
 */
#include "StatementObserver.h"

namespace orvex {

namespace {
StatementObserver::Callback &slot()
{
    static StatementObserver::Callback callback;
    return callback;
}
} // namespace

const StatementObserver::Callback &StatementObserver::current()
{
    return slot();
}

StatementObserver::Callback StatementObserver::install(Callback callback)
{
    Callback previous = std::move(slot());
    slot() = std::move(callback);
    return previous;
}

} // namespace orvex
