/*
 * Turns database failures into exceptions that carry a readable message, the SQLSTATE and the
 * server's whole report. fromSqlError takes the primary message out of the server text and keeps
 * the rest of it, without the trailing SQLSTATE. markConnectionLost later replaces the message and
 * puts it in front of that report.
 */
#include "EDatabaseError.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {

// "ERROR:  text\nDETAIL:  ...\n(23505)" as libpq reports it: the primary
// message is the text after the severity up to the first detail line.
QString primaryMessage(const QString &serverText)
{
    static const QRegularExpression severity(QStringLiteral("^[^\\s:]+:  "));
    // The message ends at the first line that starts another field ("DETAIL:  ", a LINE, QUERY or
    // CONTEXT line) or at the closing SQLSTATE, so "ERROR:  x\nDETAIL:  y" gives "x".
    static const QRegularExpression tail(
        QStringLiteral("\\n(?:[^\\s:]+:  |LINE \\d+:|QUERY:|CONTEXT:|\\(\\w{5}\\)$)"));
    QString text = serverText;
    text.remove(severity);
    const QRegularExpressionMatch m = tail.match(text);
    if (m.hasMatch())
        text.truncate(m.capturedStart());
    return text.trimmed();
}

QString stripSqlState(QString text)
{
    static const QRegularExpression code(QStringLiteral("\\(\\w{5}\\)\\s*$"));
    text.remove(code);
    return text.trimmed();
}

} // namespace

EDatabaseError::EDatabaseError(const QString &message, const QString &sqlState,
                               const QString &serverText)
    : m_message(message), m_sqlState(sqlState),
      m_serverText(serverText.isEmpty() ? message : serverText),
      m_utf8(message.toStdString())
{
    m_connectionLost = sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01")
                       || sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

void EDatabaseError::markConnectionLost(const QString &message)
{
    m_connectionLost = true;
    // The whole report keeps what the driver said, after the readable text.
    if (!m_serverText.startsWith(message))
        m_serverText = message + QLatin1Char('\n') + m_serverText;
    m_message = message;
    m_utf8 = message.toStdString();
}

EDatabaseError EDatabaseError::fromSqlError(const QSqlError &error)
{
    const QString server = error.databaseText();
    if (server.trimmed().isEmpty()) {
        const QString text = error.driverText().isEmpty() ? error.text() : error.driverText();
        // Without server text the constructor copies the message into serverText.
        return EDatabaseError(text.trimmed(), error.nativeErrorCode());
    }
    return EDatabaseError(primaryMessage(server), error.nativeErrorCode(), stripSqlState(server));
}
