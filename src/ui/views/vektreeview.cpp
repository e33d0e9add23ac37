#include "vektreeview.h"

#include "uiresources.h"
#include "viewhelpers.h"

#include <QHeaderView>
#include <QMouseEvent>

VEKTreeView::VEKTreeView(QWidget *parent)
    : QTreeView(parent)
{
    ensureUiResources();
    // Drops arrive with the drag-and-drop feature; until then the views take none.
    setAcceptDrops(false);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
}

QList<VEKItem *> VEKTreeView::selectedItems() const
{
    if (!model() || model()->objectName() == QLatin1String("LocalFileSystemModel"))
        return {};
    return itemsOfIndexes(selectedIndexes());
}

void VEKTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    const bool search = model && model->objectName() == QLatin1String("VEKSearchModel");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, search ? QColor(245, 244, 237) : QColor(Qt::white));
    setPalette(palette);
    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
}

void VEKTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex hit = indexAt(event->localPos().toPoint());
    QTreeView::mousePressEvent(event);
    afterViewPress(this, event, hit, true, m_pressPos);
}

void VEKTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    afterViewKey(this, event);
}

void VEKTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    paintViewWatermark(this);
}
