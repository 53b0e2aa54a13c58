/*
 * Shows the records of a TBandedGridModel in a read-only tree view, lays a footer of column sums
 * under it, and wraps both in the TBandedGrid widget. A delegate asks CustomDrawCell for the
 * colours of each record cell, while group rows keep the default painting. Focus is synced both
 * ways: refresh() puts the view on the dataset's current record with m_syncing set, so the dataset
 * is not moved back, and a focus change by the user moves the dataset and emits
 * FocusedRecordChanged. The footer repaints on header resizes, horizontal scrolls and model
 * resets, so its cells stay under their columns.
 */
#include "TBandedGrid.h"

#include "framework/ModuleForm.h"
#include "session/TDataSet.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

class TCorDelegate : public QStyledItemDelegate
{
public:
    explicit TCorDelegate(TBandedGridView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int recNo = m_view->dataModel()->recNoOf(index);
        // recNo 0 marks a group row, which keeps the default look like every cell when no
        // CustomDrawCell is set.
        if (recNo == 0 || !m_view->CustomDrawCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const CorLinhaDesossa cor = m_view->CustomDrawCell(recNo, selected);
        QStyleOptionViewItem opt(option);
        // Clearing the Selected state after filling stops the base paint from drawing the
        // selection highlight over the custom background; CustomDrawCell already got `selected` to
        // choose a colour for it.
        if (cor.fundo) {
            painter->fillRect(opt.rect, *cor.fundo);
            opt.state &= ~QStyle::State_Selected;
        }
        if (cor.texto) {
            // Setting both roles keeps the chosen text colour whether or not the row is selected.
            opt.palette.setColor(QPalette::Text, *cor.texto);
            opt.palette.setColor(QPalette::HighlightedText, *cor.texto);
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    TBandedGridView *m_view;
};

} // namespace

TBandedGridView::TBandedGridView(QWidget *parent)
    : QTreeView(parent), m_model(new TBandedGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new TCorDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // A double click emits DblClick instead of toggling a group; the expand decoration appears
    // only while grouping (see setGroupField).
    setExpandsOnDoubleClick(false);
    setItemsExpandable(true);
    setRootIsDecorated(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

void TBandedGridView::setDataSet(TDataSet *dataSet)
{
    m_model->setDataSet(dataSet);
    refresh();
}

void TBandedGridView::setColumns(const QList<TBandedColumn> &columns)
{
    m_model->setColumns(columns);
    applyVisibility();
}

void TBandedGridView::applyVisibility()
{
    // Reapplies each column's visible flag to the view; it is called again after every call that
    // resets the model.
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnHidden(c, !m_model->columns()[c].visible);
}

void TBandedGridView::setColumnVisible(const QString &fieldName, bool visible)
{
    const int c = m_model->columnOf(fieldName);
    if (c < 0)
        return;
    // The flag is stored in the model too, so the next applyVisibility keeps the column hidden.
    m_model->column(c).visible = visible;
    setColumnHidden(c, !visible);
}

bool TBandedGridView::isColumnVisible(const QString &fieldName) const
{
    const int c = m_model->columnOf(fieldName);
    return c >= 0 && m_model->columns()[c].visible;
}

void TBandedGridView::setCaption(const QString &fieldName, const QString &caption)
{
    m_model->setCaption(fieldName, caption);
}

QString TBandedGridView::caption(const QString &fieldName) const
{
    const int c = m_model->columnOf(fieldName);
    return c < 0 ? QString() : m_model->columns()[c].caption;
}

void TBandedGridView::setDisplayFormat(const QString &fieldName, const QString &format)
{
    const int c = m_model->columnOf(fieldName);
    if (c >= 0)
        m_model->column(c).displayFormat = format;
    // Repaints even for an unknown field, since the format is only read when cells are painted.
    viewport()->update();
}

void TBandedGridView::setGroupField(const QString &fieldName)
{
    m_model->setGroupField(fieldName);
    setRootIsDecorated(!fieldName.isEmpty());
    applyVisibility();
    expandAll();
    // Group rows span every column, so "caption : value" is not cut off at the first column;
    // without grouping groupCount() is 0 and nothing is spanned.
    for (int g = 0; g < m_model->groupCount(); ++g)
        setFirstColumnSpanned(g, QModelIndex(), true);
}

void TBandedGridView::refresh()
{
    // While set, currentChanged does not move the dataset, since the focus here follows the
    // dataset and not the user.
    m_syncing = true;
    m_model->refresh();
    applyVisibility();
    expandAll();
    for (int g = 0; g < m_model->groupCount(); ++g)
        setFirstColumnSpanned(g, QModelIndex(), true);
    TDataSet *ds = m_model->dataSet();
    // No dataset or an inactive one gives recNo 0, an invalid index, and so no focus.
    const int recNo = ds && ds->Active() ? ds->RecNo() : 0;
    const QModelIndex idx = m_model->indexOfRecNo(recNo);
    if (idx.isValid())
        setCurrentIndex(idx);
    m_syncing = false;
    // Emitted once per refresh, even when no record got the focus.
    emit FocusedRecordChanged();
}

void TBandedGridView::setFocusedRecNo(int recNo)
{
    const QModelIndex idx = m_model->indexOfRecNo(recNo);
    if (idx.isValid())
        setCurrentIndex(idx);
}

int TBandedGridView::focusedRecNo() const
{
    return m_model->recNoOf(currentIndex());
}

void TBandedGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (m_syncing)
        return;
    const int recNo = m_model->recNoOf(current);
    TDataSet *ds = m_model->dataSet();
    // Skips group rows and moves between cells of the same record, so the dataset only moves when
    // the record really changes.
    if (recNo == 0 || !ds || !ds->Active() || recNo == m_model->recNoOf(previous))
        return;
    ModuleForm::guarded([&] {
        ds->setRecNo(recNo);
        // Emitted after setRecNo, so listeners read the newly focused record.
        emit FocusedRecordChanged();
    });
}

void TBandedGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // Only a record row emits DblClick; double clicks on group rows or empty space do not.
    if (m_model->recNoOf(indexAt(event->position().toPoint())) > 0)
        emit DblClick();
}

TBandedGrid::TBandedGrid(const QString &viewName, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new TBandedGridView(this);
    m_view->setObjectName(viewName);
    m_footer = new TBandedFooter(m_view, this);
    m_footer->setObjectName(viewName + QStringLiteral("Footer"));
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
}

void TBandedGrid::setFooterVisible(bool visible)
{
    m_footer->setVisible(visible);
}

TBandedFooter::TBandedFooter(TBandedGridView *view, QWidget *parent)
    : QWidget(parent), m_view(view)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    auto repaint = [this] { update(); };
    connect(view->header(), &QHeaderView::sectionResized, this, repaint);
    connect(view->header(), &QHeaderView::geometriesChanged, this, repaint);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(view->model(), &QAbstractItemModel::modelReset, this, repaint);
}

QSize TBandedFooter::sizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

void TBandedFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TBandedGridModel *model = m_view->dataModel();
    // Turns viewport x into footer x: the viewport's x in the shared parent minus the footer's own
    // x. sectionViewportPosition already includes the horizontal scroll.
    const int offset = m_view->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (m_view->isColumnHidden(c))
            continue;
        const QString text = model->footerText(model->columns()[c].fieldName);
        // Columns without a footer format get an empty text and no cell.
        if (text.isEmpty())
            continue;
        const int x = offset + m_view->header()->sectionViewportPosition(c);
        // Example: a section at x 50 and 80 wide gives a text rect from 52, 74 wide; the border is
        // drawn one pixel wider on each side.
        const QRect cell(x + 2, 2, m_view->header()->sectionSize(c) - 6, height() - 4);
        p.drawRect(cell.adjusted(-1, 0, 1, -1));
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    }
}
