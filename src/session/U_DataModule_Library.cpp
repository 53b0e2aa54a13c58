/*
 * Builds the module's session object: a language dispatcher and the Data_Base connection
 * component, with its parameter list, its AfterConnect set-up and the hook that closes datasets on
 * the alias. Construction also installs Qt's own translation from the host folder when that file
 * exists. Database1AfterConnect prepares each session the component connects. It checks or sets
 * the application role depending on the server, sets national parameters, then selects the company
 * named by the DEFAULT COMPANY parameter. The destructor clears the global DataModule_Library only
 * when it points at this object.
 */
#include "U_DataModule_Library.h"

#include "EDatabaseError.h"
#include "ModuleSettings.h"
#include "SharedSessionDriver.h"
#include "TQuery.h"
#include "TSessionDatabase.h"
#include "TsiLangDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTranslator>

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject *parent, const QString &hostDirectory) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main = new TsiLangDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));

    Database1 = new TSessionDatabase(QStringLiteral("Data_Base"), this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->DriverName = QStringLiteral("ORACLE");
    Database1->LoginPrompt = false;
    // DEFAULT COMPANY is the line Database1AfterConnect reads to choose the session's company.
    Database1->Params = QStringList{
        QStringLiteral("NET PROTOCOL=TNS"),          QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),       QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),         QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),      QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),           QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("ENABLE BCD=FALSE"),          QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),       QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
    // Database1 is a child of this object, so the captured pointer lives at least as long as the
    // component that calls it.
    Database1->AfterConnect = [this](TSessionDatabase &db) { Database1AfterConnect(db); };
    Database1->CloseDataSets = [](const QString &alias) { TQuery::CloseDataSets(alias); };

    // An empty folder falls back to the application's folder. An exception from DataModuleCreate
    // escapes the constructor.
    DataModuleCreate(hostDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : hostDirectory);
}

TDataModule_Library::~TDataModule_Library()
{
    // The translator is uninstalled before being deleted, so the application never holds a deleted
    // translator; delete on null does nothing.
    if (cxLocalizer)
        QCoreApplication::removeTranslator(cxLocalizer);
    delete cxLocalizer;
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

void TDataModule_Library::DataModuleCreate(const QString &hostDirectory)
{
    const QString path = QDir(hostDirectory).filePath(toolkitTranslationFile());
    // A missing file is not an error: cxLocalizer stays null and Qt's texts stay untranslated.
    if (!QFileInfo::exists(path))
        return;
    auto *translator = new QTranslator;
    if (!translator->load(path)) {
        delete translator;
        throw EDatabaseError(QCoreApplication::translate("TDataModule_Library",
                                                         "Não foi possível ler o arquivo de tradução %1.")
                                 .arg(path));
    }
    cxLocalizer = translator;
    QCoreApplication::installTranslator(cxLocalizer);
}

void TDataModule_Library::Database1AfterConnect(TSessionDatabase &database)
{
    TQuery q(database.DatabaseName());
    // The branch depends on the server behind the alias. On PostgreSQL it only checks that the
    // session user holds the role; on any other server it enables the role with a password.
    QSqlDriver *driver = effectiveDriver(database.connection().driver());
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL) {
        // The stand-in grants the application role to its users instead of
        // enabling it by password; the session must hold it.
        q.SQL.Add(QStringLiteral("select case when pg_has_role(session_user, 'ORVEX_USER', 'USAGE') "
                                 "then 1 else 0 end TEM_PAPEL from dual"));
        q.Open();
        // The query returns 1 only when the role is held. Otherwise this throws, which makes Open
        // detach again or makes Reconnect report a lost connection.
        if (q.FieldByName(QStringLiteral("TEM_PAPEL")).AsInteger() != 1)
            throw EDatabaseError(QCoreApplication::translate("TDataModule_Library",
                                                             "O usuário não tem o papel ORVEX_USER."));
        q.Close();
    } else {
        // Read only here: the stand-in never needs it.
        const QString password = ModuleSettings::rolePassword();
        // The password is placed inside a double-quoted identifier, where a quote would end it, so
        // a password containing one is refused before the statement is built.
        if (password.contains(QLatin1Char('"')))
            throw EDatabaseError(QCoreApplication::translate("TDataModule_Library",
                                                             "A senha do papel ORVEX_USER não pode conter aspas."));
        q.SQL.Add(QStringLiteral("SET ROLE ORVEX_USER IDENTIFIED BY \"") + password + QLatin1Char('"'));
        q.ExecSQL();
    }

    // The same query is reused, so its lines are cleared before each new statement.
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN ORVEX.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();

    bool ok = false;
    // For example, "DEFAULT COMPANY=1" gives 1.0. A missing or non-numeric value also falls back
    // to 1.
    double empresa = database.ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    // Unlike Database1AfterConnect, this query is built without a database name, so it runs on
    // TQuery's default database.
    TQuery q;
    q.SQL.Add(QStringLiteral("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.ExecSQL();
}
