#pragma once

#include "support/TestDatabase.h"
#include "session/ModalSeam.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <exception>

// A database of its own, a host session on it as the demo operator with the
// module's Data_Base attached, a recording modal seam, a recording error
// handler and a scratch folder for the files the reports write.
class ReportsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the host's session; fails the test on error.
    void hostExec(const QString &sql);

    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    orvex::test::TestDatabase db;
    QString hostConnection;
    TRecordingModalSeam seam;
    QStringList errors;

private:
    QTemporaryDir m_dir;
};

// Text of a PDF file as pdftotext reads it (pages `first` to `last`, every
// page when 0), its layout kept.
QString pdfText(const QString &file, int first = 0, int last = 0);
int pdfPages(const QString &file);
// True when the texts occur in this order in `text`; the failure says which
// one was not found.
::testing::AssertionResult containsInOrder(const QString &text, const QStringList &parts);
