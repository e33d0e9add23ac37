#include "columnfitter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <QVector>

#include <numeric>

ColumnFitter::ColumnFitter(QTreeView *view)
    : QObject(view)
    , m_view(view)
{
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    view->viewport()->installEventFilter(this);
    if (QAbstractItemModel *model = view->model()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::fitSoon);
    }
    fitSoon();
}

QVector<int> ColumnFitter::needs() const
{
    const QHeaderView *header = m_view->header();
    // The tree view keeps its override protected; the item view's is public.
    const QAbstractItemView *items = m_view;
    QVector<int> needed(header->count(), 0);
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            needed[column] = qMax(header->sectionSizeHint(column), items->sizeHintForColumn(column));
    }
    return needed;
}

int ColumnFitter::neededWidth() const
{
    const QVector<int> needed = needs();
    return std::accumulate(needed.cbegin(), needed.cend(), 0);
}

void ColumnFitter::fit()
{
    m_queued = false;
    QHeaderView *header = m_view->header();
    const int count = header->count();
    const QVector<int> needed = needs();
    const int total = std::accumulate(needed.cbegin(), needed.cend(), 0);
    if (total <= 0)
        return;
    // The room left over goes to the columns in proportion to what they need, so the name
    // column, usually the longest, gains the most.
    const int extra = qMax(0, m_view->viewport()->width() - total);
    int given = 0;
    int last = -1;
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int width = needed.at(column) + int(qint64(extra) * needed.at(column) / total);
        header->resizeSection(column, width);
        given += width;
        last = column;
    }
    // What rounding left goes to the last column, so the columns end at the list's edge.
    if (last >= 0 && extra > 0)
        header->resizeSection(last, header->sectionSize(last) + (total + extra - given));
}

bool ColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    // At once, and before a paint of rows that came meanwhile: the list is never shown with the
    // widths of another size or of other rows.
    if (watched == m_view->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || (event->type() == QEvent::Paint && m_queued)))
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnFitter::fitSoon()
{
    // Rows come in bursts and a resize brings a scroll bar and a second resize: fitted once.
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, &ColumnFitter::fit);
}
