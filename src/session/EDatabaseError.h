#pragma once

#include <QString>
#include <exception>
#include <string>

class QSqlError;

// A failure of the database layer. message() is the server's own text (for
// PostgreSQL the primary message as the server sent it, for example
// `duplicate key value violates unique constraint "x"`); serverText() is the
// whole report, which the error dialog hands to ORVEX.PKG_ERRO.MENSAGEM_ERRO
// and offers for copying. Failures of the layer itself (unknown field, wrong
// state) carry the layer's own text.
class EDatabaseError : public std::exception {
public:
    explicit EDatabaseError(const QString &message, const QString &sqlState = {},
                            const QString &serverText = {});

    // Built from a Qt SQL error: the server text when there is one, the
    // driver's text otherwise.
    static EDatabaseError fromSqlError(const QSqlError &error);

    const char *what() const noexcept override { return m_utf8.c_str(); }
    const QString &message() const { return m_message; }
    // SQLSTATE (five characters) when the server gave one.
    const QString &sqlState() const { return m_sqlState; }
    // Everything the server said: message, detail, hint, context lines.
    const QString &serverText() const { return m_serverText; }

    // The statement failed because the session's server connection went
    // away (server restarted, session ended by the administrator): nothing
    // of an open transaction remains on the server. Read from the SQLSTATE
    // (class 08, 57P01..57P03) or set by the layer, which knows the
    // connection.
    bool connectionLost() const { return m_connectionLost; }
    // Marks the error as a lost connection and gives it a readable text,
    // which also heads the server's report; the SQLSTATE stays.
    void markConnectionLost(const QString &message);

private:
    QString m_message;
    QString m_sqlState;
    QString m_serverText;
    std::string m_utf8;
    bool m_connectionLost = false;
};
