#pragma once

#include "TField.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

// A named parameter of a statement (":NAME"). The type is the one of the
// last value bound; Clear() makes it null but keeps the type.
// After ExecSQL a parameter that receives a value (":X ::= PKG.F(...)" in a
// block, "RETURNING ... INTO :X") holds the value returned.
class TParam {
public:
    explicit TParam(const QString &name) : m_name(name) {}

    const QString &Name() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    void setDataType(TFieldType type) { m_type = type; }

    QVariant Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }
    bool Bound() const { return m_bound; }

    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDateTime AsDateTime() const;

    void setAsString(const QString &v);
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setAsDate(const QDate &v);
    void setAsDateTime(const QDateTime &v);
    // Any value; the type follows the variant (null keeps the type).
    void setValue(const QVariant &v);
    void Clear();

private:
    QString m_name;
    TFieldType m_type = ftUnknown;
    QVariant m_value;
    bool m_bound = false;
};

// The parameters of a statement, one per name, names without regard to case.
class TParams {
public:
    int Count() const { return m_items.size(); }
    TParam &operator[](int index) { return *m_items.at(index); }
    const TParam &operator[](int index) const { return *m_items.at(index); }
    TParam *FindParam(const QString &name) const;
    // Raises EDatabaseError "Parameter 'X' not found" for an unknown name.
    TParam &ParamByName(const QString &name) const;

    // New list of names; values of names kept from before are kept.
    void Rebuild(const QStringList &names);
    void Clear() { m_items.clear(); }

private:
    QList<std::shared_ptr<TParam>> m_items;
};
