// The host's own session, in-process: what it keeps after the login.
#include "HostSession.h"
#include "QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

using orvex::test::StandIn;

TEST(HostSession, TheLoginPasswordIsNotKeptInTheSharedConnection)
{
    orvex::test::TestDatabase db;
    HostOptions options;
    options.socket = StandIn::socketDir();
    options.database = db.name();
    const QString user = QStringLiteral("OPERADOR1");
    HostSession session;
    QString message;

    // A wrong password must give Failure::Login and must not stop the same session object from
    // then logging in with the right one.
    ASSERT_EQ(session.connect(options, user, QStringLiteral("not-the-password"), &message),
              HostSession::Failure::Login)
        << message.toStdString();
    ASSERT_EQ(session.connect(options, user, StandIn::password(user), &message), HostSession::Failure::None)
        << message.toStdString();

    const QSqlDatabase shared = session.database();
    EXPECT_TRUE(shared.isOpen());
    EXPECT_EQ(shared.userName(), user);
    // Only the user name stays on the shared connection; its password field is empty.
    EXPECT_TRUE(shared.password().isEmpty()) << "any code of the process could read it";
    // Nor does a connection made from it carry it.
    EXPECT_TRUE(QSqlDatabase::cloneDatabase(shared, QStringLiteral("host_copy")).password().isEmpty());
    QSqlDatabase::removeDatabase(QStringLiteral("host_copy"));

    // Even without a stored password, the open connection still works and runs queries as the
    // login user.
    QSqlQuery q(shared);
    ASSERT_TRUE(q.exec(QStringLiteral("select user from dual")) && q.next()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(0).toString(), user);
}
