#pragma once

// A value computed while a report runs: the sum, count, minimum, maximum or
// average of a field or an expression over the rows of the whole report, of
// a page, or of one group (reset whenever that group starts).

#include <QString>
#include <QVariant>
#include <functional>

class TDataSet;
class TReportGroup;

class TReportVariable {
public:
    enum CalcType { Sum, Count, Min, Max, Average, Last };
    enum ResetType { OnReport, OnPage, OnGroup };

    TReportVariable(const QString &name, CalcType calc, const QString &dataField = QString());

    QString Name;
    CalcType Calc;
    QString DataField;
    // The row's value instead of DataField (a computed column).
    std::function<QVariant(TDataSet &)> Expression;
    ResetType Reset = OnReport;
    TReportGroup *ResetGroup = nullptr;    // with Reset == OnGroup
    QString DisplayFormat;

    void reset();
    void accumulate(TDataSet &row);
    // Null until a row was counted (Count and Sum read 0).
    QVariant Value() const;
    int Rows() const { return m_rows; }

private:
    double m_sum = 0;
    double m_min = 0;
    double m_max = 0;
    QVariant m_last;
    int m_rows = 0;
    int m_valued = 0;
};
