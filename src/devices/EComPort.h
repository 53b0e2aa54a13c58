#pragma once

#include <QString>
#include <exception>
#include <string>

// A failure of a serial port (open, settings, read, write). Callers that
// treat a missing or busy port as a normal case catch this one only.
class EComPort : public std::exception {
public:
    explicit EComPort(const QString &message) : m_message(message), m_utf8(message.toStdString()) {}
    const char *what() const noexcept override { return m_utf8.c_str(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    std::string m_utf8;
};
