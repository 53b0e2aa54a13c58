#pragma once

#include "PesagemDesossaRegras.h"
#include "TBandedGridModel.h"

#include <QTreeView>
#include <QWidget>
#include <functional>

class QStyledItemDelegate;
class TBandedFooter;

// The view of a banded grid: read-only rows of a dataset, optionally
// grouped, with cell colours decided by CustomDrawCell, and the dataset
// following the focused record.
class TBandedGridView : public QTreeView
{
    Q_OBJECT
public:
    explicit TBandedGridView(QWidget *parent = nullptr);

    TBandedGridModel *dataModel() const { return m_model; }
    void setDataSet(TDataSet *dataSet);

    void setColumns(const QList<TBandedColumn> &columns);
    void setColumnVisible(const QString &fieldName, bool visible);
    bool isColumnVisible(const QString &fieldName) const;
    void setCaption(const QString &fieldName, const QString &caption);
    QString caption(const QString &fieldName) const;
    void setDisplayFormat(const QString &fieldName, const QString &format);

    // Groups by a field (empty: no grouping), every group expanded.
    void setGroupField(const QString &fieldName);

    // Reads the dataset again and focuses its current record.
    void refresh();

    // Focuses a record (1-based) and moves the dataset there.
    void setFocusedRecNo(int recNo);
    int focusedRecNo() const;

    // Colours of a cell of a record; unset: the grid's own.
    std::function<CorLinhaDesossa(int recNo, bool selected)> CustomDrawCell;

signals:
    void FocusedRecordChanged();
    void DblClick();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyVisibility();

    TBandedGridModel *m_model;
    bool m_syncing = false;
};

// The grid: the view with the footer of sums under it.
class TBandedGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TBandedGrid(const QString &viewName, QWidget *parent = nullptr);

    TBandedGridView *view() const { return m_view; }
    TBandedFooter *footer() const { return m_footer; }
    void setFooterVisible(bool visible);

private:
    TBandedGridView *m_view;
    TBandedFooter *m_footer;
};

// Sums of the columns that have a footer format, under their columns.
class TBandedFooter : public QWidget
{
    Q_OBJECT
public:
    explicit TBandedFooter(TBandedGridView *view, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBandedGridView *m_view;
};
