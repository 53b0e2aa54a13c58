#pragma once

#include "TField.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// Records held in memory with a cursor over them: the common part of the
// query (TQuery) and the in-memory table (TClientDataSet). Fields are found
// by name without regard to case. Edits (Edit/Insert/Append, Post, Cancel,
// Delete) stay in memory; a query with cached updates sends them to the
// server with ApplyUpdates.
class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet &) = delete;
    TDataSet &operator=(const TDataSet &) = delete;

    // Name used in messages (the component name, "Q_Linha", "cdsPalletTendal").
    QString Name;

    bool Active() const { return m_state != dsInactive; }
    TDataSetState State() const { return m_state; }
    virtual void Open() = 0;
    virtual void Close();

    // Fields.
    int FieldCount() const { return int(m_fields.size()); }
    TField &Fields(int index) const { return *m_fields.at(index); }
    TField *FindField(const QString &name) const;
    // Raises EDatabaseError "<Name>: Field 'X' not found".
    TField &FieldByName(const QString &name) const;
    QStringList FieldNames() const;

    // Navigation.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_rows.empty(); }
    int RecordCount() const { return int(m_rows.size()); }
    // 1-based position of the current record, 0 when empty.
    int RecNo() const { return m_rows.empty() ? 0 : m_cursor + 1; }
    void setRecNo(int recNo);
    // Moves to the first record whose fields ("A;B") equal the values; true
    // when found, the cursor stays put otherwise.
    bool Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options = 0);
    bool Locate(const QString &keyField, const QVariant &value, TLocateOptions options = 0);
    // Value of resultField in the first matching record, without moving.
    QVariant Lookup(const QString &keyFields, const QVariantList &values, const QString &resultField);

    // Runs after a Post that stored a record (a screen refreshing what it
    // shows of the records); its error reaches the caller of Post.
    std::function<void()> AfterPost;

    // Editing.
    void Edit();
    void Insert();   // a new record before the current one
    void Append();   // a new record at the end
    void Post();
    void Cancel();
    void Delete();
    // True in edit or insert state once a field was written.
    bool Modified() const { return m_modified; }
    TUpdateStatus UpdateStatus() const;

    // Cached changes not applied/committed yet (edits, inserts, deletes).
    bool UpdatesPending() const;
    // Forget the changes: old values back, inserted records gone, deleted back.
    void CancelUpdates();
    // The changes are now the state of the records (after a successful apply).
    void CommitUpdates();

protected:
    struct Record {
        QVector<QVariant> values;
        QVector<QVariant> old;
        TUpdateStatus status = usUnmodified;
    };

    // For subclasses: replace the fields and the records.
    void setFields(const QList<std::tuple<QString, TFieldType, int>> &defs);
    void setRecords(std::vector<Record> rows);
    void setState(TDataSetState s) { m_state = s; }
    void checkActive() const;
    void checkBrowse() const;
    virtual void checkCanModify() const {}
    // Records that are cached deletes (hidden from navigation).
    const std::vector<Record> &deletedRecords() const { return m_deleted; }
    std::vector<Record> &rows() { return m_rows; }
    std::vector<Record> &deletedRows() { return m_deleted; }
    QString displayName() const;
    // False for in-memory tables: posts and deletes are final at once.
    bool m_logChanges = true;

private:
    friend class TField;
    QVariant fieldValue(int index) const;
    QVariant fieldOldValue(int index) const;
    void setFieldValue(int index, const QVariant &value);
    bool matches(const Record &r, const QList<int> &fields, const QVariantList &values,
                 TLocateOptions options) const;
    QList<int> fieldIndexes(const QString &keyFields) const;

    std::vector<std::unique_ptr<TField>> m_fields;
    std::vector<Record> m_rows;
    std::vector<Record> m_deleted;
    QVector<QVariant> m_buffer;
    int m_cursor = 0;
    int m_insertAt = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    TDataSetState m_state = dsInactive;
};
