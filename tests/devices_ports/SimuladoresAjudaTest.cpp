// Every device simulator built from tools/ answers --help with its usage and
// a success code, so scripts and people can ask it what it takes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

TEST(Simuladores, HelpPrintsTheUsageAndSucceeds)
{
    const QStringList pastas = QDir(QStringLiteral(ORVEX_SOURCE_DIR "/tools")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int programas = 0;
    for (const QString &nome : pastas) {
        if (QDir(QStringLiteral(ORVEX_SOURCE_DIR "/tools/") + nome).entryList({QStringLiteral("*.cpp")}).isEmpty())
            continue;
        ++programas;
        const QString programa = QStringLiteral(ORVEX_BINARY_DIR "/bin/") + nome;
        ASSERT_TRUE(QFileInfo(programa).isExecutable()) << programa.toStdString();
        QProcess p;
        p.start(programa, {QStringLiteral("--help")});
        ASSERT_TRUE(p.waitForFinished(10000)) << nome.toStdString();
        const QString saida = QString::fromLocal8Bit(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << nome.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << nome.toStdString();
        EXPECT_TRUE(saida.startsWith(QStringLiteral("Usage: "))) << nome.toStdString() << ": " << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("--help"))) << nome.toStdString();
    }
    EXPECT_GE(programas, 2);   // the scale and the barcode reader at least
}

} // namespace
