#pragma once

#include <QPointer>
#include <QSqlDriver>

// A driver that lends the module another connection's session: every query
// created through it runs on the target driver, i.e. on the very same server
// backend and transaction. Detaching, closing or deleting this driver never
// touches the target; when the target goes away the session simply ends.
class SharedSessionDriver : public QSqlDriver
{
    Q_OBJECT
public:
    explicit SharedSessionDriver(QObject *parent = nullptr);
    ~SharedSessionDriver() override;

    void attach(QSqlDriver *target);
    void detach();
    QSqlDriver *target() const { return m_target.data(); }

    bool isOpen() const override;
    bool hasFeature(DriverFeature f) const override;
    bool open(const QString &db, const QString &user, const QString &password,
              const QString &host, int port, const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType tableType) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString formatValue(const QSqlField &field, bool trimStrings) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QString sqlStatement(StatementType type, const QString &tableName, const QSqlRecord &rec,
                         bool preparedStatement) const override;
    QVariant handle() const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;
    int maximumIdentifierLength(IdentifierType type) const override;

public slots:
    bool cancelQuery() override;

private:
    void copyError();

    QPointer<QSqlDriver> m_target;
};

// The driver that really talks to the server behind a connection (looks
// through a shared session); null when there is none.
QSqlDriver *effectiveDriver(QSqlDriver *driver);
