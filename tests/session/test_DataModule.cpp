/*
 * Tests the module's session layer. This covers the language dispatcher retitling open windows and
 * the toolkit translation loaded from a folder or refused when unreadable. It also covers
 * Database1 opening its own connection from KEY=value Params: default company, dates, role
 * password and login errors. ModuleSettings finding the role password in the environment or a
 * config file is tested too. ScopedEnv sets or unsets ORVEX_* variables for one test and restores
 * them afterwards. raised turns an EDatabaseError into its message so the tests can compare the
 * text.
 */
#include "SessionFixture.h"

#include "module/EntryListPlaceholder.h"
#include "session/EDatabaseError.h"
#include "session/ModuleSettings.h"
#include "session/TSessionDatabase.h"
#include "session/TsiLangDispatcher.h"
#include "session/U_DataModule_Library.h"
#include "session/U_RotinasLibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

using orvex::test::StandIn;

namespace {

// Only EDatabaseError is caught; any other exception leaves the test. The sentinel lets a missing
// throw fail a startsWith or equality check.
QString raised(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const EDatabaseError &e) {
        return e.message();
    }
    return QStringLiteral("<nothing raised>");
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv
{
public:
    // The old value and whether it existed are captured before any change. That lets the
    // destructor tell a variable that was set but empty from one that was unset.
    ScopedEnv(const char *name, const QByteArray &value, bool set = true)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

TEST(LanguageDispatcher, SwitchesEveryOpenWindow)
{
    TsiLangDispatcher &lang = *DataModule_Library->siLangDispatcher_Main;
    EntryListPlaceholder a, b;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Entrada Produção - Desossa"));
    // Language 3 is English, 2 Spanish and 1 Portuguese, as the titles and LangNames below show.
    lang.setActiveLanguage(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Production Entry - Deboning"));
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Production Entry - Deboning"));
    lang.setActiveLanguage(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Entrada Producción - Deshuese"));
    lang.setActiveLanguage(9); // outside 1..3
    QCoreApplication::processEvents();
    // An id outside the range falls back to 1, and the windows return to Portuguese.
    EXPECT_EQ(lang.ActiveLanguage(), 1);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Entrada Produção - Desossa"));
    EXPECT_TRUE(TsiLangDispatcher::translationFiles(3).contains(QStringLiteral(":/i18n/PesagemDesossa_en.qm")));
    // Language 1 loads no translation files.
    EXPECT_TRUE(TsiLangDispatcher::translationFiles(1).isEmpty());
    EXPECT_EQ(TsiLangDispatcher::LangNames(),
              QStringList({QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));
}

TEST(ToolkitTranslation, LoadedFromBesideTheHostWhenPresent)
{
    // The module-wide instance owns Data_Base; it steps aside while these are
    // made and is back for the other tests however this one ends.
    delete DataModule_Library;
    // Whatever happens to the global meanwhile, a fresh module instance is put back.
    const auto restore = qScopeGuard([] {
        delete DataModule_Library;
        DataModule_Library = new TDataModule_Library;
    });
    QTemporaryDir empty;
    {
        // A folder without the translation file gives no localizer, and no error.
        TDataModule_Library without(nullptr, empty.path());
        EXPECT_EQ(without.cxLocalizer, nullptr);
    }

    QTemporaryDir withFile;
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm");
    ASSERT_TRUE(QFile::exists(qm)) << "Qt's own Portuguese translation is not installed";
    // Qt's own pt_BR catalogue is placed under the module's file name, so a loaded translation
    // shows up in Qt strings.
    ASSERT_TRUE(QFile::copy(qm, withFile.filePath(TDataModule_Library::toolkitTranslationFile())));
    {
        TDataModule_Library with(nullptr, withFile.path());
        ASSERT_NE(with.cxLocalizer, nullptr);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }
    // The translation is removed when the module instance is destroyed.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    QTemporaryDir broken;
    QFile bad(broken.filePath(TDataModule_Library::toolkitTranslationFile()));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a translation");
    bad.close();
    // A file that is not a valid catalogue makes the constructor throw.
    EXPECT_TRUE(raised([&] { TDataModule_Library failing(nullptr, broken.path()); })
                    .startsWith(QStringLiteral("Não foi possível ler o arquivo de tradução")));
}

// The module opening a connection by itself (as the credential dialogs do).
class OwnConnectionTest : public ::testing::Test
{
protected:
    // Server name is the socket folder and database name. PASSWORD is the third entry, which the
    // wrong-login test replaces by index.
    QStringList paramsFor(const QString &user)
    {
        return {QStringLiteral("SERVER NAME=%1/%2").arg(StandIn::socketDir(), s.db.name()),
                QStringLiteral("USER NAME=") + user,
                QStringLiteral("PASSWORD=") + StandIn::password(user)};
    }
    SessionFixture s;
};

// With no DEFAULT COMPANY in Params, the session takes company 1.
TEST_F(OwnConnectionTest, DefaultCompanyMissingSetsCompanyOne)
{
    TSessionDatabase &db = *DataModule_Library->Database1;
    db.Close();
    db.Params = paramsFor(QStringLiteral("OPERADOR2"));
    db.Open();
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR2"));
    db.Close();
    EXPECT_FALSE(db.Connected());
}

TEST_F(OwnConnectionTest, DefaultCompanyAndNationalSettings)
{
    TSessionDatabase &db = *DataModule_Library->Database1;
    db.Close();
    db.Params = paramsFor(QStringLiteral("OPERADOR2")) << QStringLiteral("DEFAULT COMPANY=2");
    db.Open();
    EXPECT_EQ(EmpresaAtual(), QVariant(2));
    // Dates reach the server as the module writes them.
    InsereClausulaIn(1, QDate(2024, 3, 4));
    // The date is read back as a timestamp at midnight.
    EXPECT_EQ(BuscaValor(QStringLiteral("ORVEX.CLAUSULA_IN"), QStringLiteral("DATA"), QStringLiteral("CHAVE"), 1)
                  .toDateTime(),
              QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    db.Close();
}

TEST_F(OwnConnectionTest, DefaultCompanyNotANumberSetsCompanyOne)
{
    TSessionDatabase &db = *DataModule_Library->Database1;
    db.Close();
    // A DEFAULT COMPANY that does not parse as a number also falls back to company 1.
    db.Params = paramsFor(QStringLiteral("OPERADOR2")) << QStringLiteral("DEFAULT COMPANY=abc");
    db.Open();
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    db.Close();
}

TEST_F(OwnConnectionTest, TheStandInNeverAsksForTheRolePassword)
{
    // No password anywhere, then only in a file others may read (which
    // refuses it when it is read): on the stand-in it is never read.
    ScopedEnv noPassword("ORVEX_ROLE_PASSWORD", {}, false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pesagemdesossa.ini"));
    ScopedEnv config("ORVEX_CONFIG", file.toLocal8Bit());
    // Precondition: with neither source, rolePassword throws. Otherwise the rounds below would
    // prove nothing.
    ASSERT_TRUE(raised([] { ModuleSettings::rolePassword(); }).startsWith(QStringLiteral("A senha do papel ORVEX_USER")));
    TSessionDatabase &db = *DataModule_Library->Database1;
    // Round 0 has no password anywhere. Round 1 has only a file others may read. The connection
    // must open both times.
    for (int round = 0; round < 2; ++round) {
        db.Close();
        db.Params = paramsFor(QStringLiteral("OPERADOR2"));
        db.Open();
        EXPECT_TRUE(db.Connected()) << round;
        EXPECT_EQ(UsuarioBanco(), QStringLiteral("OPERADOR2"));
        db.Close();
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Database/RolePassword"), QStringLiteral("lido-por-outros"));
        }
        // Making the file readable by others after writing it is what the second round runs
        // against.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }
    // The same file is refused when read directly, so the connections above never read it.
    EXPECT_TRUE(raised([] { ModuleSettings::rolePassword(); }).contains(QStringLiteral("chmod 600")));
}

TEST_F(OwnConnectionTest, WrongLoginRaisesTheServerText)
{
    TSessionDatabase &db = *DataModule_Library->Database1;
    db.Close();
    db.Params = paramsFor(QStringLiteral("OPERADOR2"));
    // Replaces the PASSWORD entry from paramsFor.
    db.Params[2] = QStringLiteral("PASSWORD=wrong");
    // The server's own authentication message comes through in the exception.
    EXPECT_TRUE(raised([&] { db.Open(); }).contains(QStringLiteral("password authentication failed")));
    EXPECT_FALSE(db.Connected());
}

TEST(ModuleSettings, RolePasswordFromTheEnvironmentOrAnOwnerOnlyFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pesagemdesossa.ini"));
    ScopedEnv config("ORVEX_CONFIG", file.toLocal8Bit());
    {
        ScopedEnv env("ORVEX_ROLE_PASSWORD", "from-env");
        // Read from the environment while the file does not exist yet.
        EXPECT_EQ(ModuleSettings::rolePassword(), QStringLiteral("from-env"));
    }
    ScopedEnv noEnv("ORVEX_ROLE_PASSWORD", {}, false);
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/RolePassword"), QStringLiteral("from-file"));
    }
    // A file readable only by its owner is accepted.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ModuleSettings::rolePassword(), QStringLiteral("from-file"));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // Once others can read it, the file is refused, and the message names chmod 600.
    EXPECT_TRUE(raised([] { ModuleSettings::rolePassword(); }).contains(QStringLiteral("chmod 600")));
}

} // namespace
