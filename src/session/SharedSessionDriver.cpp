/*
 * Lets a connection borrow another driver's live session. SharedSessionDriver keeps a guarded
 * pointer to the target and forwards each call to it; with no target attached it falls back to
 * QSqlDriver's defaults or fails. Queries get their results from the target's createResult, so
 * they run on the target's session; without a target they get DetachedResult, which fails every
 * statement. Detaching or closing only drops the link and marks this driver closed.
 * effectiveDriver looks through the wrapper to the real driver.
 */
#include "SharedSessionDriver.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

QString notAttachedText()
{
    return QCoreApplication::translate("SharedSessionDriver",
                                       "A conexão Data_Base não está ligada a uma sessão do banco de dados.");
}

// Result handed out while no session is attached: every statement fails with
// a readable error instead of reaching a driver that is not there.
class DetachedResult : public QSqlResult
{
public:
    explicit DetachedResult(const QSqlDriver *driver) : QSqlResult(driver) {}

protected:
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString &) override { return fail(); }
    bool prepare(const QString &) override { return fail(); }
    bool exec() override { return fail(); }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    // -1 is QSqlResult's value for an unknown count; columns read as null, and fetches find no
    // rows.
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }

private:
    // Each refused call leaves a ConnectionError carrying the readable text, so the caller's
    // lastError says why the statement failed.
    bool fail()
    {
        setLastError(QSqlError(notAttachedText(), QString(), QSqlError::ConnectionError));
        return false;
    }
};

} // namespace

SharedSessionDriver::SharedSessionDriver(QObject *parent) : QSqlDriver(parent) {}

SharedSessionDriver::~SharedSessionDriver() = default;

void SharedSessionDriver::attach(QSqlDriver *target)
{
    // Detaching first drops the destroyed connection to any previous target, so deleting that
    // target later cannot mark this driver closed.
    detach();
    m_target = target;
    // When the target is deleted, the QPointer clears itself; this slot only updates the open flag
    // that the base class keeps.
    if (target)
        connect(target, &QObject::destroyed, this, [this] { setOpen(false); });
    // Copies the target's state at this moment. Later opens or closes of the target are still seen
    // by isOpen, which asks the target each time.
    setOpen(target && target->isOpen());
    setOpenError(false);
}

void SharedSessionDriver::detach()
{
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target.clear();
    setOpen(false);
}

bool SharedSessionDriver::isOpen() const
{
    return m_target && m_target->isOpen();
}

bool SharedSessionDriver::hasFeature(DriverFeature f) const
{
    return m_target ? m_target->hasFeature(f) : false;
}

// Never opens anything. Attached to an open target, it reports open with no open error; detached,
// it fails and sets the open error.
bool SharedSessionDriver::open(const QString &, const QString &, const QString &, const QString &,
                               int, const QString &)
{
    // A shared session is opened by its owner, never through the borrower.
    setLastError(QSqlError(notAttachedText(), QString(), QSqlError::ConnectionError));
    setOpenError(!m_target);
    return isOpen();
}

void SharedSessionDriver::close()
{
    detach();
}

QSqlResult *SharedSessionDriver::createResult() const
{
    if (m_target)
        return m_target->createResult();
    return new DetachedResult(this);
}

// With no target, the last error stays as it was.
void SharedSessionDriver::copyError()
{
    if (m_target)
        setLastError(m_target->lastError());
}

bool SharedSessionDriver::beginTransaction()
{
    // Without a target, each transaction call fails without calling any driver.
    const bool ok = m_target && m_target->beginTransaction();
    copyError();
    return ok;
}

bool SharedSessionDriver::commitTransaction()
{
    const bool ok = m_target && m_target->commitTransaction();
    copyError();
    return ok;
}

bool SharedSessionDriver::rollbackTransaction()
{
    const bool ok = m_target && m_target->rollbackTransaction();
    copyError();
    return ok;
}

QStringList SharedSessionDriver::tables(QSql::TableType tableType) const
{
    return m_target ? m_target->tables(tableType) : QStringList();
}

QSqlIndex SharedSessionDriver::primaryIndex(const QString &tableName) const
{
    return m_target ? m_target->primaryIndex(tableName) : QSqlIndex();
}

QSqlRecord SharedSessionDriver::record(const QString &tableName) const
{
    return m_target ? m_target->record(tableName) : QSqlRecord();
}

// Metadata and formatting calls use QSqlDriver's own defaults while detached, so SQL text can
// still be built without a session.
QString SharedSessionDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    return m_target ? m_target->formatValue(field, trimStrings) : QSqlDriver::formatValue(field, trimStrings);
}

QString SharedSessionDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    return m_target ? m_target->escapeIdentifier(identifier, type) : QSqlDriver::escapeIdentifier(identifier, type);
}

QString SharedSessionDriver::sqlStatement(StatementType type, const QString &tableName,
                                          const QSqlRecord &rec, bool preparedStatement) const
{
    return m_target ? m_target->sqlStatement(type, tableName, rec, preparedStatement)
                    : QSqlDriver::sqlStatement(type, tableName, rec, preparedStatement);
}

QVariant SharedSessionDriver::handle() const
{
    return m_target ? m_target->handle() : QVariant();
}

bool SharedSessionDriver::isIdentifierEscaped(const QString &identifier, IdentifierType type) const
{
    return m_target ? m_target->isIdentifierEscaped(identifier, type)
                    : QSqlDriver::isIdentifierEscaped(identifier, type);
}

QString SharedSessionDriver::stripDelimiters(const QString &identifier, IdentifierType type) const
{
    return m_target ? m_target->stripDelimiters(identifier, type) : QSqlDriver::stripDelimiters(identifier, type);
}

int SharedSessionDriver::maximumIdentifierLength(IdentifierType type) const
{
    return m_target ? m_target->maximumIdentifierLength(type) : QSqlDriver::maximumIdentifierLength(type);
}

bool SharedSessionDriver::cancelQuery()
{
    return m_target && m_target->cancelQuery();
}

// A shared driver with no target yields null; any other driver, a null one included, is returned
// unchanged.
QSqlDriver *effectiveDriver(QSqlDriver *driver)
{
    if (auto *shared = qobject_cast<SharedSessionDriver *>(driver))
        return shared->target();
    return driver;
}
