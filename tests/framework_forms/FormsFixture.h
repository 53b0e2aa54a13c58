#pragma once

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QVariant>

#include <memory>

class QWidget;

// A database of its own with the scratch table ORVEX_PCP.TESTE_CADASTRO,
// a host session on it as a demo operator, and the module's Data_Base
// attached to that session.
class FormsFixture : public ::testing::Test
{
public:
    // Shows a dialog (as its modal run would) and waits until it is active.
    static void showActive(QDialog *dialog);
    // Ends a dialog left open by a test's handler and gives its result.
    static int finish(QDialog *dialog);

protected:
    void SetUp() override;
    void TearDown() override;

    // Reconnects Data_Base as another operator.
    void connectAs(const QString &user);
    orvex::test::TestDatabase &db() { return *m_db; }
    QVariant adminValue(const QString &sql) { return m_db->value(sql); }

    // Widget of a window by its object name; fails the test when absent.
    template <typename T>
    static T *child(QWidget *window, const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

private:
    std::unique_ptr<orvex::test::TestDatabase> m_db;
    QString m_host;
};
