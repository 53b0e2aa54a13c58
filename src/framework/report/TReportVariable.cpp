/*
 * Accumulates one value per row. Each row is counted and its value is kept as the last one, even
 * when that value is null. Non-null values are converted to double and added to the sum, the
 * minimum, the maximum and the count of valued rows. Value then picks the result that Calc asks
 * for.
 */
#include "TReportVariable.h"

#include "session/TDataSet.h"

TReportVariable::TReportVariable(const QString &name, CalcType calc, const QString &dataField)
    : Name(name), Calc(calc), DataField(dataField)
{
}

void TReportVariable::reset()
{
    m_sum = m_min = m_max = 0;
    m_last = QVariant();
    m_rows = m_valued = 0;
}

void TReportVariable::accumulate(TDataSet &row)
{
    ++m_rows;
    QVariant v;
    if (Expression)
        v = Expression(row);
    else if (!DataField.isEmpty())
        v = row.FieldByName(DataField).Value();
    m_last = v;
    if (v.isNull())
        return;
    const double x = TValueConvert::toFloat(v);
    // The first valued row seeds both the minimum and the maximum, so the starting 0 never wins:
    // values 5 then 3 give a minimum of 3, not 0.
    if (m_valued == 0) {
        m_min = m_max = x;
    } else {
        m_min = qMin(m_min, x);
        m_max = qMax(m_max, x);
    }
    m_sum += x;
    ++m_valued;
}

QVariant TReportVariable::Value() const
{
    switch (Calc) {
    case Sum:
        return m_sum;
    case Count:
        // With neither a field nor an expression, Count gives all rows; otherwise it counts only
        // the rows whose value was not null.
        return DataField.isEmpty() && !Expression ? m_rows : m_valued;
    case Min:
        return m_valued ? QVariant(m_min) : QVariant();
    case Max:
        return m_valued ? QVariant(m_max) : QVariant();
    case Average:
        return m_valued ? QVariant(m_sum / m_valued) : QVariant();
    case Last:
        return m_last;
    }
    return {};
}
