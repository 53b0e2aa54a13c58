#pragma once

#include <exception>

// The silent abort of an event: the operator was already told (or nothing
// needs telling); the error dialog lets it pass without a word.
class EAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort()
{
    throw EAbort();
}
