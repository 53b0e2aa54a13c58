/*
 * Keeps records in a vector with an integer cursor, a state (inactive, browse, edit, insert) and
 * an edit buffer that fields read and write through fieldValue and setFieldValue. Edit copies the
 * current row into the buffer, and Insert or Append start a blank one. Post writes the buffer
 * back, and every navigation call posts a pending edit first. When m_logChanges is set, edited
 * rows keep their prior values in old and deleted rows move to m_deleted, until CancelUpdates or
 * CommitUpdates undoes or accepts them.
 */
#include "TDataSet.h"

#include "EDatabaseError.h"

TDataSet::TDataSet() = default;
TDataSet::~TDataSet() = default;

QString TDataSet::displayName() const
{
    return Name.isEmpty() ? QStringLiteral("Dataset") : Name;
}

void TDataSet::Close()
{
    // Rows, cached deletes and the edit buffer go, but the fields stay, so a later setRecords can
    // reuse them.
    m_state = dsInactive;
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_cursor = 0;
    m_eof = m_bof = true;
    m_modified = false;
}

void TDataSet::setFields(const QList<std::tuple<QString, TFieldType, int>> &defs)
{
    m_fields.clear();
    int i = 0;
    // A field's index is its position in defs, which is also its slot in each Record's values.
    for (const auto &[name, type, size] : defs)
        m_fields.push_back(std::make_unique<TField>(this, i++, name, type, size));
}

void TDataSet::setRecords(std::vector<Record> rows)
{
    m_rows = std::move(rows);
    m_deleted.clear();
    m_buffer.clear();
    m_modified = false;
    // The state must be browse before First, which raises on an inactive dataset and would
    // otherwise try to Post.
    m_state = dsBrowse;
    First();
}

void TDataSet::checkActive() const
{
    if (m_state == dsInactive)
        throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(displayName()));
}

void TDataSet::checkBrowse() const
{
    checkActive();
    if (m_state != dsBrowse)
        throw EDatabaseError(QStringLiteral("%1: Dataset in edit or insert mode").arg(displayName()));
}

TField *TDataSet::FindField(const QString &name) const
{
    // The first field in definition order wins when two names differ only by case.
    const QString wanted = name.trimmed();
    for (const auto &f : m_fields)
        if (f->FieldName().compare(wanted, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField &TDataSet::FieldByName(const QString &name) const
{
    TField *f = FindField(name);
    if (!f)
        throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(displayName(), name));
    return *f;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f->FieldName();
    return names;
}

QVariant TDataSet::fieldValue(int index) const
{
    // While editing, fields read the buffer, so unposted changes are visible; QVector::value gives
    // a null QVariant for an index past the end.
    if (m_state == dsEdit || m_state == dsInsert)
        return m_buffer.value(index);
    if (m_state == dsInactive || m_rows.empty())
        return {};
    return m_rows[m_cursor].values.value(index);
}

QVariant TDataSet::fieldOldValue(int index) const
{
    if (m_state == dsInsert || m_rows.empty())
        return {};
    const Record &r = m_rows[m_cursor];
    // An unmodified row has no old values, so its current ones serve; an inserted row's old is
    // empty and yields null.
    return r.status == usUnmodified ? r.values.value(index) : r.old.value(index);
}

void TDataSet::setFieldValue(int index, const QVariant &value)
{
    if (m_state != dsEdit && m_state != dsInsert)
        throw EDatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(displayName()));
    m_buffer[index] = value;
    // This is set on every write, even of an equal value; Post compares whole vectors to decide
    // whether a row changed.
    m_modified = true;
}

// ---------------------------------------------------------------- navigation

void TDataSet::First()
{
    checkActive();
    // A pending edit or insert is posted before any move, so navigation never drops changes.
    if (m_state != dsBrowse)
        Post();
    m_cursor = 0;
    m_bof = true;
    // On an empty dataset Bof and Eof are both true, and cursor 0 points at no row (RecNo reports
    // 0).
    m_eof = m_rows.empty();
}

void TDataSet::Last()
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    m_cursor = m_rows.empty() ? 0 : int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
}

void TDataSet::Next()
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    m_bof = false;
    // On the last row the cursor stays put and Eof is set, so a First, while not Eof, Next loop
    // visits each row once; with 3 rows the cursor goes 0, 1, 2, then Eof.
    if (m_cursor + 1 < int(m_rows.size()))
        ++m_cursor;
    else
        m_eof = true;
}

void TDataSet::Prior()
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    m_eof = false;
    // At row 0 only Bof is set, mirroring Next.
    if (m_cursor > 0)
        --m_cursor;
    else
        m_bof = true;
}

void TDataSet::setRecNo(int recNo)
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    // recNo is 1-based; out-of-range values, including any on an empty dataset, leave cursor, Bof
    // and Eof as they were.
    if (recNo < 1 || recNo > int(m_rows.size()))
        return;
    m_cursor = recNo - 1;
    m_bof = m_eof = false;
}

QList<int> TDataSet::fieldIndexes(const QString &keyFields) const
{
    QList<int> idx;
    // Empty parts are skipped, so "A;;B" gives two fields; an unknown name raises through
    // FieldByName.
    for (const QString &n : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        idx << FieldByName(n).Index();
    return idx;
}

bool TDataSet::matches(const Record &r, const QList<int> &fields, const QVariantList &values,
                       TLocateOptions options) const
{
    for (int k = 0; k < fields.size(); ++k) {
        const QVariant &have = r.values.value(fields[k]);
        const QVariant &want = values.value(k);
        // A null matches only a null.
        if (have.isNull() || want.isNull()) {
            if (have.isNull() != want.isNull())
                return false;
            continue;
        }
        const TFieldType t = m_fields[fields[k]]->DataType();
        // String-like fields compare as text with the case and partial-key options; a partial key
        // matches a stored text that starts with it, so "PAL" matches "PALLET01".
        if (t == ftString || t == ftOther || t == ftUnknown) {
            const QString h = have.toString();
            const QString w = TValueConvert::toString(want, ftUnknown);
            const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            if ((options & loPartialKey) ? !h.startsWith(w, cs) : h.compare(w, cs) != 0)
                return false;
        } else if (t == ftDate || t == ftDateTime) {
            if (TValueConvert::toDateTime(have) != TValueConvert::toDateTime(want))
                return false;
        } else {
            // Other types compare as exact doubles; a wanted value that cannot be converted to a
            // number counts as no match instead of raising.
            double w;
            try {
                w = TValueConvert::toFloat(want);
            } catch (const EDatabaseError &) {
                return false;
            }
            if (TValueConvert::toFloat(have) != w)
                return false;
        }
    }
    return true;
}

bool TDataSet::Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options)
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    // Resolving the key fields first makes an unknown name raise even on an empty dataset.
    const QList<int> fields = fieldIndexes(keyFields);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        // The first match in row order wins; with no match the cursor, Bof and Eof keep their
        // values.
        if (matches(m_rows[i], fields, values, options)) {
            m_cursor = i;
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(const QString &keyField, const QVariant &value, TLocateOptions options)
{
    return Locate(keyField, QVariantList{value}, options);
}

QVariant TDataSet::Lookup(const QString &keyFields, const QVariantList &values, const QString &resultField)
{
    checkActive();
    // No pending edit is posted and the cursor does not move; matching is always whole-key and
    // case-sensitive against the posted values.
    const QList<int> fields = fieldIndexes(keyFields);
    const int result = FieldByName(resultField).Index();
    for (const Record &r : m_rows)
        if (matches(r, fields, values, 0))
            return r.values.value(result);
    return {};
}

// ---------------------------------------------------------------- editing

void TDataSet::Edit()
{
    checkActive();
    // Calling Edit again while editing or inserting keeps the current buffer.
    if (m_state == dsEdit || m_state == dsInsert)
        return;
    checkCanModify();
    // Edit on an empty dataset becomes Insert, so callers can fill fields either way.
    if (m_rows.empty()) {
        Insert();
        return;
    }
    m_buffer = m_rows[m_cursor].values;
    m_state = dsEdit;
    m_modified = false;
}

void TDataSet::Insert()
{
    checkActive();
    if (m_state != dsBrowse)
        Post();
    checkCanModify();
    m_buffer = QVector<QVariant>(FieldCount());
    // The new record goes in at the current row, pushing it down, or at 0 on an empty dataset.
    m_insertAt = m_rows.empty() ? 0 : m_cursor;
    m_state = dsInsert;
    m_modified = false;
}

void TDataSet::Append()
{
    Insert();
    // Append reuses Insert's checks and blank buffer, then moves the target past the last row.
    m_insertAt = int(m_rows.size());
}

void TDataSet::Post()
{
    checkActive();
    if (m_state == dsEdit) {
        Record &r = m_rows[m_cursor];
        // Only the first real change to an unmodified row saves old, so old holds the values from
        // before any edit; an inserted row stays usInserted.
        if (m_logChanges && r.status == usUnmodified && r.values != m_buffer) {
            r.old = r.values;
            r.status = usModified;
        }
        r.values = m_buffer;
    } else if (m_state == dsInsert) {
        Record r;
        r.values = m_buffer;
        r.status = m_logChanges ? usInserted : usUnmodified;
        m_rows.insert(m_rows.begin() + m_insertAt, std::move(r));
        m_cursor = m_insertAt;
    } else {
        // Post in browse state does nothing, and AfterPost does not run.
        return;
    }
    m_state = dsBrowse;
    m_buffer.clear();
    m_modified = false;
    m_bof = m_eof = false;
    // AfterPost runs once the state is browse again; if it throws, the record is already stored.
    if (AfterPost)
        AfterPost();
}

void TDataSet::Cancel()
{
    if (m_state == dsEdit || m_state == dsInsert) {
        m_state = dsBrowse;
        m_buffer.clear();
        m_modified = false;
        // The cursor stays where it was, which after an Insert is the row that was current before
        // it.
        m_eof = m_bof = m_rows.empty();
    }
}

void TDataSet::Delete()
{
    checkActive();
    // Deleting during an insert only drops the unposted record; during an edit the changes are
    // discarded and the current row is deleted.
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (m_state == dsEdit)
        Cancel();
    if (m_rows.empty())
        throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(displayName()));
    checkCanModify();
    Record r = std::move(m_rows[m_cursor]);
    m_rows.erase(m_rows.begin() + m_cursor);
    // A logged row inserted since the last commit just vanishes; others keep their pre-edit values
    // in old and wait in m_deleted.
    if (m_logChanges && r.status != usInserted) {
        if (r.status == usUnmodified)
            r.old = r.values;
        r.status = usDeleted;
        m_deleted.push_back(std::move(r));
    }
    // Deleting the last row steps the cursor back: deleting index 2 of 3 rows leaves cursor 1.
    if (m_cursor >= int(m_rows.size()))
        m_cursor = qMax(0, int(m_rows.size()) - 1);
    m_eof = m_rows.empty();
    m_bof = m_rows.empty();
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    // During an insert this reports usInserted even before Post.
    if (m_state == dsInsert)
        return usInserted;
    if (m_state == dsInactive || m_rows.empty())
        return usUnmodified;
    return m_rows[m_cursor].status;
}

bool TDataSet::UpdatesPending() const
{
    if (!m_deleted.empty())
        return true;
    for (const Record &r : m_rows)
        if (r.status != usUnmodified)
            return true;
    return false;
}

void TDataSet::CancelUpdates()
{
    Cancel();
    std::vector<Record> kept;
    // Inserted rows are dropped and modified rows get their old values back; restored deletes are
    // appended at the end, not at their former positions.
    for (Record &r : m_rows) {
        if (r.status == usInserted)
            continue;
        if (r.status == usModified)
            r.values = r.old;
        r.status = usUnmodified;
        r.old.clear();
        kept.push_back(std::move(r));
    }
    for (Record &r : m_deleted) {
        r.values = r.old;
        r.status = usUnmodified;
        r.old.clear();
        kept.push_back(std::move(r));
    }
    m_rows = std::move(kept);
    m_deleted.clear();
    if (m_cursor >= int(m_rows.size()))
        m_cursor = qMax(0, int(m_rows.size()) - 1);
    m_eof = m_bof = m_rows.empty();
}

void TDataSet::CommitUpdates()
{
    // Every row becomes unmodified and the cached deletes are forgotten; a pending edit is neither
    // posted nor cancelled.
    for (Record &r : m_rows) {
        r.status = usUnmodified;
        r.old.clear();
    }
    m_deleted.clear();
}
