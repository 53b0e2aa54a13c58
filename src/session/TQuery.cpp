/*
 * Runs SQL on a named connection. The text is parsed for :NAME parameters, split into prepared
 * statements, bound and executed, and for Open every result row is copied into the dataset. impl()
 * reparses whenever the SQL revision changes, rebuilding the parameters and dropping prepared
 * work, so each entry point goes through it or through Prepare. On the PostgreSQL driver the text
 * goes through the dialect bridge: parameters get typed placeholders, multi-statement blocks run
 * in a transaction or savepoint, and blocks with control flow go to BlocoSessao. A registry of
 * live queries, guarded by a mutex, lets the static calls reach every query on an alias.
 */
#include "TQuery.h"

#include "BlocoSessao.h"
#include "DialectBridge.h"
#include "EDatabaseError.h"
#include "FieldNames.h"
#include "SqlParameters.h"
#include "StatementObserver.h"
#include "TUpdateSQL.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// One statement as the bridge produced it; query is created by runStatement on first run and, on
// PostgreSQL, created again whenever the parameter signature changes.
struct Statement {
    orvex::BridgedStatement::Kind kind = orvex::BridgedStatement::Sql;
    orvex::sql::ParsedSql parsed;
    QStringList intoParams;
    QString signature;      // types of the bound parameters it was prepared for
    QString sentText;
    std::unique_ptr<QSqlQuery> query;
};

// On the stand-in a parameter keeps Oracle's looseness: text and integers go
// untyped (the server infers them from their place), numbers with decimals
// and dates get their type, so "x + :P" and date arithmetic work.
QString castFor(TFieldType t)
{
    switch (t) {
    case ftFloat: return QStringLiteral("CAST(? AS numeric)");
    case ftDate: case ftDateTime: return QStringLiteral("CAST(? AS timestamp)");
    default: return QStringLiteral("?");
    }
}

// One character per type, taken from its enum position, so a float then a text parameter gives
// "31"; only equality of whole signatures matters.
QChar typeCode(TFieldType t) { return QChar(u'0' + int(t)); }

// Guards the registry: constructors and destructors add and remove under it, and the static alias
// calls walk it under it.
QMutex g_registryLock;
QSet<TQuery *> &registry()
{
    static QSet<TQuery *> queries;
    return queries;
}

} // namespace

struct TQuery::Impl {
    TParams params;
    // Starts at the largest value so the first impl() call always parses.
    quint64 parsedRevision = ~quint64(0);
    bool prepared = false;
    bool postgres = false;
    // Set when the bridge produced a block, which ExecSQL runs as one unit and Open refuses.
    bool block = false;
    const QSqlDriver *driver = nullptr;
    quint64 generation = 0;     // of the session it was prepared on
    std::vector<Statement> statements;
    // A block with control flow on the stand-in: one call of a function.
    std::unique_ptr<orvex::BlocoSessao> bloco;
    // Statement texts of the latest Open or ExecSQL, cleared at the start of each.
    QStringList sent;
};

TQuery::TQuery(const QString &databaseName)
    : d(std::make_unique<Impl>()), m_databaseName(databaseName)
{
    // An SQL edit closes an open result at once; reparsing waits for the next impl() call.
    SQL.setOnChange([this] {
        if (Active())
            Close();
    });
    QMutexLocker lock(&g_registryLock);
    registry().insert(this);
}

TQuery::~TQuery()
{
    {
        // Removed under the lock before teardown, so a concurrent CloseDataSets never reaches a
        // query being destroyed.
        QMutexLocker lock(&g_registryLock);
        registry().remove(this);
    }
    d->statements.clear();
}

// Aliases match without regard to case.
void TQuery::CloseDataSets(const QString &databaseName)
{
    QMutexLocker lock(&g_registryLock);
    for (TQuery *q : std::as_const(registry())) {
        if (q->m_databaseName.compare(databaseName, Qt::CaseInsensitive) == 0) {
            q->Close();
            q->UnPrepare();
        }
    }
}

void TQuery::ReleaseStatements(const QString &databaseName)
{
    QMutexLocker lock(&g_registryLock);
    for (TQuery *q : std::as_const(registry()))
        if (q->m_databaseName.compare(databaseName, Qt::CaseInsensitive) == 0)
            q->UnPrepare();
}

TQuery::Impl &TQuery::impl()
{
    // The parameter list is rebuilt with values of surviving names kept, and the statements built
    // for the old text are dropped.
    if (SQL.revision() != d->parsedRevision) {
        d->parsedRevision = SQL.revision();
        d->params.Rebuild(orvex::sql::parseParameters(SQL.Text()).names);
        d->statements.clear();
        d->bloco.reset();
        d->prepared = false;
        if (Active())
            Close();
    }
    return *d;
}

// The same name does nothing; otherwise the rows and statements of the old connection go before
// the alias switches.
void TQuery::setDatabaseName(const QString &name)
{
    if (name == m_databaseName)
        return;
    Close();
    UnPrepare();
    m_databaseName = name;
}

TParams &TQuery::Params() { return impl().params; }
int TQuery::ParamCount() { return impl().params.Count(); }
TParam &TQuery::ParamByName(const QString &name) { return impl().params.ParamByName(name); }
TParam *TQuery::FindParam(const QString &name) { return impl().params.FindParam(name); }

// False after an SQL edit even before impl() runs, because the stored revision no longer matches.
bool TQuery::Prepared() const { return d->prepared && d->parsedRevision == SQL.revision(); }

void TQuery::UnPrepare()
{
    d->statements.clear();
    d->bloco.reset();
    d->prepared = false;
}

void TQuery::Prepare()
{
    Impl &m = impl();
    TDatabase database = Database();
    // After a lost connection the statement runs on a new session.
    database.EnsureConnected();
    const QSqlDatabase db = database.connection();
    // Work is skipped only on the same driver and the same session generation; any other
    // generation means the old statements belonged to another session.
    if (m.prepared && m.driver == db.driver() && m.generation == database.Generation())
        return;
    m.statements.clear();
    m.bloco.reset();
    m.driver = db.driver();
    m.generation = database.Generation();
    m.postgres = isPostgresDriver(db.driver());
    QList<orvex::BridgedStatement> bridged;
    // Three paths: control-flow blocks go whole to BlocoSessao, other PostgreSQL text is split by
    // the bridge, and any other driver gets the text as one statement.
    if (m.postgres && orvex::DialectBridge::hasControlFlow(SQL.Text())) {
        m.bloco = std::make_unique<orvex::BlocoSessao>(SQL.Text());
        m.block = true;
    } else if (m.postgres) {
        const orvex::BridgedSql b = orvex::DialectBridge::toPostgres(SQL.Text());
        bridged = b.statements;
        m.block = b.block;
    } else {
        orvex::BridgedStatement s;
        s.sql = SQL.Text();
        bridged << s;
        m.block = false;
    }
    // Each bridged statement gets its own parameter parse; the server-side query objects are made
    // later, on first run.
    for (const orvex::BridgedStatement &b : std::as_const(bridged)) {
        Statement s;
        s.kind = b.kind;
        s.parsed = orvex::sql::parseParameters(b.sql);
        s.intoParams = b.intoParams;
        m.statements.push_back(std::move(s));
    }
    m.prepared = true;
}

namespace {

// Binds and runs one statement; re-prepares when the parameter types changed.
void runStatement(Statement &s, const QSqlDatabase &db, TParams &params, bool postgres,
                  QStringList &sent, bool forwardOnly, const QString &dataset)
{
    // One type code per placeholder occurrence, in order; binding text where a float was before
    // turns "3" into "1" and makes PostgreSQL rebuild the statement with new casts.
    QString signature;
    for (const QString &name : std::as_const(s.parsed.occurrences)) {
        TParam *p = params.FindParam(name);
        signature += typeCode(p ? p->DataType() : ftUnknown);
    }
    if (!s.query || (postgres && signature != s.signature)) {
        s.query = std::make_unique<QSqlQuery>(db);
        s.query->setForwardOnly(forwardOnly);
        s.signature = signature;
        QString text;
        if (postgres && !s.parsed.occurrences.isEmpty()) {
            // Rebuild with typed placeholders, "?" by "?" (literals kept).
            int k = 0;
            qsizetype copied = 0;
            const QString &src = s.parsed.text;
            orvex::sql::forEachCodeRun(src, [&](qsizetype b, qsizetype e) {
                text += QStringView(src).mid(copied, b - copied);
                for (qsizetype i = b; i < e; ++i) {
                    if (src.at(i) == QLatin1Char('?') && k < s.parsed.occurrences.size()) {
                        TParam *p = params.FindParam(s.parsed.occurrences[k++]);
                        text += castFor(p ? p->DataType() : ftUnknown);
                    } else {
                        text += src.at(i);
                    }
                }
                copied = e;
            });
            text += QStringView(src).mid(copied);
        } else {
            text = s.parsed.text;
        }
        s.sentText = text;
        // Statements with no parameters are not prepared here; they run below through exec with
        // their text.
        if (!s.parsed.occurrences.isEmpty() && !s.query->prepare(text)) {
            const QSqlError error = s.query->lastError();
            // The failed query is dropped, so the next run tries preparing again.
            s.query.reset();
            throw TDatabase(db.connectionName()).failure(error);
        }
    }
    sent << s.sentText;
    const orvex::StatementObserver::Callback &observer = orvex::StatementObserver::current();
    QElapsedTimer clock;
    if (observer)
        clock.start();
    bool ok;
    if (s.parsed.occurrences.isEmpty()) {
        ok = s.query->exec(s.sentText);
    } else {
        for (int i = 0; i < s.parsed.occurrences.size(); ++i) {
            const QString &name = s.parsed.occurrences[i];
            TParam *p = params.FindParam(name);
            QVariant v = p ? p->Value() : QVariant();
            const TFieldType t = p ? p->DataType() : ftUnknown;
            // On PostgreSQL, dates go as year-month-day text for the timestamp cast. An empty
            // string binds as a null string. A null with no type binds as a null string, so the
            // server has a type to infer from.
            if (postgres) {
                if ((t == ftDate || t == ftDateTime) && !v.isNull())
                    v = TValueConvert::toDateTime(v).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
                else if (t == ftString && !v.isNull() && v.toString().isEmpty())
                    v = QVariant(QMetaType::fromType<QString>());   // '' is null, as on the plant's server
                else if (t == ftUnknown && v.isNull())
                    v = QVariant(QMetaType::fromType<QString>());
            }
            // Output binding is used only off PostgreSQL; there, values come back as returned rows
            // read by readInto.
            const bool output = !postgres
                && s.parsed.outputs.contains(name, Qt::CaseInsensitive);
            s.query->bindValue(i, v, output ? QSql::InOut : QSql::In);
        }
        ok = s.query->exec();
    }
    // The observer hears of failed runs too, since it is called before the error is raised.
    if (observer)
        observer(orvex::StatementEvent{dataset, s.sentText, clock.nsecsElapsed(), ok});
    if (!ok)
        throw TDatabase(db.connectionName()).failure(s.query->lastError());
    // Copies InOut results back into the parameters, which then take the type of the returned
    // variant.
    if (!postgres) {
        for (int i = 0; i < s.parsed.occurrences.size(); ++i) {
            const QString &name = s.parsed.occurrences[i];
            if (s.parsed.outputs.contains(name, Qt::CaseInsensitive))
                if (TParam *p = params.FindParam(name))
                    p->setValue(s.query->boundValue(i));
        }
    }
}

// The first returned row goes to the statement's output parameters.
void readInto(Statement &s, TParams &params)
{
    // With no row every into-parameter becomes null; a null keeps the parameter's type unless it
    // had none. An into-name missing from the list raises through ParamByName.
    if (s.intoParams.isEmpty())
        return;
    const bool row = s.query->next();
    for (int i = 0; i < s.intoParams.size(); ++i) {
        TParam &p = params.ParamByName(s.intoParams[i]);
        const QVariant v = row ? s.query->value(i) : QVariant();
        if (!v.isNull() || p.DataType() == ftUnknown)
            p.setDataType(TValueConvert::typeOf(v));
        p.setValue(v);
    }
}

} // namespace

// An already active query does nothing; otherwise Prepare may reparse and reconnect first.
void TQuery::Open()
{
    if (Active())
        return;
    Prepare();
    Impl &m = *d;
    // Only a single plain statement can open a cursor; blocks and multi-statement text raise
    // before anything runs.
    if (m.block || m.statements.size() != 1 || m.statements[0].kind != orvex::BridgedStatement::Sql)
        throw EDatabaseError(QStringLiteral("%1: Error creating cursor handle").arg(displayName()));
    const QSqlDatabase db = Database().connection();
    Statement &s = m.statements[0];
    m.sent.clear();
    runStatement(s, db, m.params, m.postgres, m.sent, true, Name);
    QSqlQuery &q = *s.query;
    // Text that is not a SELECT has already run by this point and only then raises.
    if (!q.isSelect()) {
        q.finish();
        throw EDatabaseError(QStringLiteral("%1: Error creating cursor handle").arg(displayName()));
    }
    const QSqlRecord rec = q.record();
    QStringList serverNames;
    for (int i = 0; i < rec.count(); ++i)
        serverNames << rec.fieldName(i);
    const QStringList names = orvex::sql::resultFieldNames(serverNames, SQL.Text(), m.postgres);
    QList<std::tuple<QString, TFieldType, int>> defs;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        // Column types come from driver metadata, mapped through typeOf on an empty variant of
        // that type; a non-positive length becomes 0, which means no truncation on write.
        TFieldType t = TValueConvert::typeOf(QVariant(f.metaType()));
        defs.append({names[i], t, f.length() > 0 ? f.length() : 0});
    }
    setFields(defs);
    std::vector<Record> rows;
    const int n = rec.count();
    // Every row is fetched now, so the server cursor is finished before setRecords.
    while (q.next()) {
        Record r;
        r.values.resize(n);
        for (int i = 0; i < n; ++i)
            r.values[i] = q.value(i);
        rows.push_back(std::move(r));
    }
    q.finish();
    setRecords(std::move(rows));
}

void TQuery::Close()
{
    TDataSet::Close();
}

void TQuery::ExecSQL()
{
    Prepare();
    Impl &m = *d;
    const QSqlDatabase db = Database().connection();
    m.sent.clear();
    // A non-block run leaves the count of its last statement; block runs and BlocoSessao runs
    // leave -1.
    m_rowsAffected = -1;
    if (m.bloco) {
        m.bloco->executar(m_databaseName, m.params, m.sent, Name);
        return;
    }
    if (!m.block) {
        // Outside a block, kinds other than Sql are skipped.
        for (Statement &s : m.statements) {
            if (s.kind != orvex::BridgedStatement::Sql)
                continue;
            // Not forward-only: the driver then takes the whole answer at
            // once, so the session is idle (in its transaction) afterwards
            // and the transaction state read from the server is right.
            runStatement(s, db, m.params, m.postgres, m.sent, false, Name);
            m_rowsAffected = s.query->numRowsAffected();
            readInto(s, m.params);
            s.query->finish();
        }
        return;
    }

    // A block runs as one unit, as the plant's server runs it: it all
    // happens or nothing of it remains. Outside a transaction it is a
    // transaction of its own; inside one it is a savepoint.
    QSqlQuery control(db);
    auto run = [&](const QString &sql) {
        if (!control.exec(sql))
            throw Database().failure(control.lastError());
    };
    // A single fixed savepoint name is reused, released or rolled back before ExecSQL returns.
    const QString savepoint = QStringLiteral("orvex_bloco");
    bool ownTransaction = false;
    bool inSavepoint = false;
    // Inside the caller's transaction the block becomes a savepoint, so a failure undoes only the
    // block.
    if (Database().InTransaction()) {
        run(QStringLiteral("SAVEPOINT ") + savepoint);
        inSavepoint = true;
    } else {
        run(QStringLiteral("BEGIN"));
        ownTransaction = true;
    }
    try {
        for (size_t i = 0; i < m.statements.size(); ++i) {
            Statement &s = m.statements[i];
            const bool more = i + 1 < m.statements.size();
            switch (s.kind) {
            case orvex::BridgedStatement::Skip:
                break;
            // A COMMIT or ROLLBACK in the block ends the outer transaction or savepoint too; if
            // statements follow, a new transaction opens so the rest still runs as one unit and
            // the final COMMIT closes it.
            case orvex::BridgedStatement::Commit:
            case orvex::BridgedStatement::Rollback:
                run(s.kind == orvex::BridgedStatement::Commit ? QStringLiteral("COMMIT")
                                                               : QStringLiteral("ROLLBACK"));
                m.sent << (s.kind == orvex::BridgedStatement::Commit ? QStringLiteral("COMMIT")
                                                                     : QStringLiteral("ROLLBACK"));
                inSavepoint = false;
                ownTransaction = false;
                if (more) {
                    run(QStringLiteral("BEGIN"));
                    ownTransaction = true;
                }
                break;
            case orvex::BridgedStatement::Sql:
                runStatement(s, db, m.params, m.postgres, m.sent, false, Name);
                readInto(s, m.params);
                s.query->finish();
                break;
            }
        }
    } catch (...) {
        // Errors while undoing are ignored so the original exception is rethrown; a savepoint is
        // rolled back and then released, which leaves the caller's transaction open.
        QSqlQuery undo(db);
        if (ownTransaction)
            undo.exec(QStringLiteral("ROLLBACK"));
        else if (inSavepoint)
            undo.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint),
                undo.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        throw;
    }
    if (ownTransaction)
        run(QStringLiteral("COMMIT"));
    else if (inSavepoint)
        run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
}

QStringList TQuery::SentStatements() const { return d->sent; }

// Edits are allowed only with CachedUpdates set; otherwise any attempt raises.
void TQuery::checkCanModify() const
{
    if (!CachedUpdates)
        throw EDatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(displayName()));
}

// Posts a pending edit first, and returns quietly when nothing is pending, even without an
// UpdateObject. Deletions are sent first, then inserts and modifications in row order.
void TQuery::ApplyUpdates()
{
    checkActive();
    if (State() != dsBrowse)
        Post();
    if (!UpdatesPending())
        return;
    if (!UpdateObject)
        throw EDatabaseError(QStringLiteral("%1: No update object to apply the cached updates").arg(displayName()));
    TUpdateRecord base;
    for (int i = 0; i < FieldCount(); ++i) {
        base.names << Fields(i).FieldName();
        base.types << Fields(i).DataType();
    }
    for (const Record &r : deletedRows()) {
        TUpdateRecord u = base;
        u.values = r.old;
        u.old = r.old;
        UpdateObject->Apply(ukDelete, u);
    }
    for (const Record &r : rows()) {
        if (r.status == usUnmodified)
            continue;
        TUpdateRecord u = base;
        u.values = r.values;
        // An inserted row has no prior values, so its old vector is all nulls of the same length.
        u.old = r.status == usInserted ? QVector<QVariant>(r.values.size()) : r.old;
        UpdateObject->Apply(r.status == usInserted ? ukInsert : ukModify, u);
    }
}
