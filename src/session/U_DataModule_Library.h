#pragma once

#include <QObject>
#include <QString>

class QTranslator;
class TSessionDatabase;
class TsiLangDispatcher;

// The module's session: its one connection `Database1` (alias `Data_Base`)
// and the interface language. Lives from the loading of the module until
// the host releases it.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    // `hostDirectory` is the folder of the host's executable (the
    // application's folder when empty), where the toolkit's translation is
    // looked for. Raises when that file exists but cannot be read.
    explicit TDataModule_Library(QObject *parent = nullptr, const QString &hostDirectory = QString());
    ~TDataModule_Library() override;

    TsiLangDispatcher *siLangDispatcher_Main = nullptr;
    TSessionDatabase *Database1 = nullptr;
    // Translation of the toolkit's own captions; null when there is no file.
    QTranslator *cxLocalizer = nullptr;

    // Qt's translation file of its own texts, beside the host's executable.
    static QString toolkitTranslationFile() { return QStringLiteral("qtbase_pt_BR.qm"); }

    // Prepares a connection the module opened itself: application role,
    // national settings, company of the session.
    void Database1AfterConnect(TSessionDatabase &database);
    void SetEmpresa(double codigo_empresa);

private:
    void DataModuleCreate(const QString &hostDirectory);
};

extern TDataModule_Library *DataModule_Library;
