#include "localdirtreeview.h"

#include "viewhelpers.h"

#include <QHeaderView>
#include <QMouseEvent>

LocalDirTreeView::LocalDirTreeView(QWidget *parent)
    : QTreeView(parent)
{
    // Dragging folders out and dropping onto them come with the drag-and-drop feature.
    setAcceptDrops(false);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    // Every press shows the current folder, on empty space too.
    afterViewPress(this, event, QModelIndex(), false, m_pressPos);
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    afterViewKey(this, event);
}
