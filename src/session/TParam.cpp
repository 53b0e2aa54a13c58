/*
 * Holds each statement parameter's value with the type of its last binding and reads it back
 * through the shared TValueConvert rules. Dates are stored as date-times at midnight, and invalid
 * dates as null. TParams keeps a statement's list in step with its text, and Rebuild reuses the
 * objects of names that survive, so their values and types carry over.
 */
#include "TParam.h"

#include "EDatabaseError.h"

QString TParam::AsString() const { return TValueConvert::toString(m_value, m_type); }
double TParam::AsFloat() const { return TValueConvert::toFloat(m_value); }
int TParam::AsInteger() const { return int(TValueConvert::toInteger(m_value)); }
QDateTime TParam::AsDateTime() const { return TValueConvert::toDateTime(m_value); }

void TParam::setAsString(const QString &v) { m_type = ftString; m_value = v; m_bound = true; }
void TParam::setAsInteger(qint64 v) { m_type = ftInteger; m_value = v; m_bound = true; }
void TParam::setAsFloat(double v) { m_type = ftFloat; m_value = v; m_bound = true; }
void TParam::setAsDate(const QDate &v)
{
    m_type = ftDate;
    // An invalid date binds as null but still sets ftDate, so later typed binding keeps the date
    // type.
    m_value = v.isValid() ? QVariant(QDateTime(v, QTime(0, 0))) : QVariant();
    m_bound = true;
}
void TParam::setAsDateTime(const QDateTime &v)
{
    m_type = ftDateTime;
    m_value = v.isValid() ? QVariant(v) : QVariant();
    m_bound = true;
}

// A null, typed or untyped, keeps a type already set (after setAsFloat, setValue(QVariant()) stays
// ftFloat); a typed null on a parameter with no type gives it the variant's type.
void TParam::setValue(const QVariant &v)
{
    const TFieldType t = TValueConvert::typeOf(v);
    if (v.isNull()) {
        m_value = QVariant();
    } else if (t == ftDate) {
        m_value = QDateTime(v.toDate(), QTime(0, 0));
    } else {
        m_value = v;
    }
    if (t != ftUnknown && !(v.isNull() && m_type != ftUnknown))
        m_type = t;
    m_bound = true;
}

// Null but counted as bound, and the type is kept.
void TParam::Clear() { m_value = QVariant(); m_bound = true; }

// Linear search; the first name equal without regard to case wins.
TParam *TParams::FindParam(const QString &name) const
{
    for (const auto &p : m_items)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParam &TParams::ParamByName(const QString &name) const
{
    TParam *p = FindParam(name);
    if (!p)
        throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return *p;
}

// A name found in the old list reuses that object, and when several old entries differ only in
// case the last one is kept; new names start unbound and ftUnknown.
void TParams::Rebuild(const QStringList &names)
{
    QList<std::shared_ptr<TParam>> items;
    for (const QString &n : names) {
        std::shared_ptr<TParam> kept;
        for (const auto &p : std::as_const(m_items))
            if (p->Name().compare(n, Qt::CaseInsensitive) == 0)
                kept = p;
        items.append(kept ? kept : std::make_shared<TParam>(n));
    }
    m_items = items;
}
