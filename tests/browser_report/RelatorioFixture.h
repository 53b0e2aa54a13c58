#pragma once

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A database of its own, a host session on it as the demo operator at the
// demo workstation, and the module's Data_Base attached to that session.
class RelatorioFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the host's session; fails the test on error.
    void hostExec(const QString &sql);
    QVariant hostValue(const QString &sql);

    orvex::test::TestDatabase db;
    QString hostConnection;

private:
    QByteArray m_clientName;
    bool m_hadClientName = false;
};
