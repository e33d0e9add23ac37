#include "veklistview.h"

#include "uiresources.h"
#include "viewhelpers.h"

#include <QMouseEvent>

VEKListView::VEKListView(QWidget *parent)
    : QListView(parent)
{
    ensureUiResources();
    // Drops arrive with the drag-and-drop feature; until then the view takes none.
    viewport()->setAcceptDrops(false);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setWrapping(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QList<VEKItem *> VEKListView::selectedItems() const
{
    return itemsOfIndexes(selectedIndexes());
}

void VEKListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    const QString name = model ? model->objectName() : QString();
    const bool plain = name == QLatin1String("VEKFileSystemModel") || name == QLatin1String("VEKFileSystemTreeModel")
        || name == QLatin1String("LocalFileSystemModel");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, plain ? QColor(Qt::white) : QColor(245, 244, 237));
    setPalette(palette);
}

void VEKListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mbLeftClicked(event->pos());
    const QModelIndex hit = indexAt(event->localPos().toPoint());
    QListView::mousePressEvent(event);
    afterViewPress(this, event, hit, true, m_pressPos);
}

void VEKListView::keyPressEvent(QKeyEvent *event)
{
    QListView::keyPressEvent(event);
    afterViewKey(this, event);
}

void VEKListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    paintViewWatermark(this);
}
