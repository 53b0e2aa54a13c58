#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

class SharedSessionDriver;

// The module's database connection component. Queries name it by its alias
// (`Data_Base`), which is registered in Qt SQL's connection registry; behind
// the alias runs either a session handed over by the host (its connection
// name is the handle) or, rarely, a connection the component opened itself
// from its parameter list.
class TSessionDatabase : public QObject
{
    Q_OBJECT
public:
    explicit TSessionDatabase(const QString &databaseName, QObject *parent = nullptr);
    ~TSessionDatabase() override;

    const QString &DatabaseName() const { return m_databaseName; }
    QString DriverName = QStringLiteral("ORACLE");
    bool LoginPrompt = false;

    // Lines "NAME=value", names as the driver knows them ("SERVER NAME").
    QStringList Params;
    // Value of the first line named `name` (without regard to case); empty
    // when there is none.
    QString ParamValue(const QString &name) const;
    bool HasParam(const QString &name) const;

    // The host's session: the name of an open Qt SQL connection of this
    // process. An empty name detaches. A name that is not registered or not
    // open raises EDatabaseError and leaves the component detached.
    void setHandle(const QString &connectionName);
    const QString &Handle() const { return m_handle; }

    bool Connected() const;
    // Connects by itself from Params ("SERVER NAME" is "host[:port]/database",
    // "USER NAME", "PASSWORD") and runs AfterConnect; a failing AfterConnect
    // closes the connection again and raises.
    void Open();
    // Closes the open datasets on the alias, then detaches / disconnects.
    void Close();
    // After a lost connection: closes and opens again the connection object
    // the session runs on (the host's, with the host's own settings, or the
    // component's own), attaches it again and runs AfterConnect, because
    // the new server session has none of the old one's settings. Raises
    // EDatabaseError (marked as a lost connection) when the server cannot
    // be reached or the set-up fails; the next statement tries again.
    void Reconnect();

    // Qt SQL driver used when the component connects by itself; follows the
    // driver of the last session handed over.
    QString QtDriverName = QStringLiteral("QPSQL");

    std::function<void(TSessionDatabase &)> AfterConnect;
    // Closes the datasets that run on this alias (set by the dataset layer).
    std::function<void(const QString &alias)> CloseDataSets;

    QSqlDatabase connection() const;

private:
    void detachAll();

    QString m_databaseName;
    QString m_handle;
    QString m_ownConnection;
    QPointer<SharedSessionDriver> m_driver;
};
