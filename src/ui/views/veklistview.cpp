#include "veklistview.h"

#include "dropsupport.h"
#include "mainwindowbase.h"
#include "uiresources.h"
#include "vekexception.h"
#include "vekfilesystemmodel.h"
#include "viewdrops.h"
#include "viewhelpers.h"

#include <QDragMoveEvent>
#include <QMouseEvent>

VEKListView::VEKListView(QWidget *parent)
    : QListView(parent)
{
    ensureUiResources();
    viewport()->setAcceptDrops(true);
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

void VEKListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    if (dragEnabled() && dragDistanceReached(event, m_pressPos))
        startDrag();
}

void VEKListView::startDrag()
{
    winDrag();
    setCursor(Qt::ArrowCursor);
}

void VEKListView::winDrag()
{
    const QList<VEKItem *> items = selectedItems();
    if (!items.isEmpty())
        dragVaultItems(this, items, m_mainWindow);
}

void VEKListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
    acceptVaultDrag(event);
}

void VEKListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
    const DragContent content = startDragOver(this, event, true);
    if (!content.isEmpty())
        offerVaultDrop(event, content, indexAt(event->pos()), true, false);
}

void VEKListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QListView::dragLeaveEvent(event);
}

void VEKListView::dropEvent(QDropEvent *event)
{
    QDragLeaveEvent leave;
    QListView::dragLeaveEvent(&leave);
    // Drops arrive only where the viewport takes them; an event sent directly is held to that too.
    if (!m_mainWindow || !viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    if (refuseReadOnlyDrop(this, m_mainWindow)) {
        if (VEKItemContainer *shown = VEKFileSystemModel::getInstance()->container())
            m_mainWindow->showContainer(shown);
        return;
    }
    const DragContent content = DragContent::of(event->mimeData());
    if (content.isEmpty()) {
        event->ignore();
        return;
    }
    // Only Shift moves on the icon page.
    m_moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    try {
        const QString target =
            dropOnVaultView(m_mainWindow, content, indexAt(event->pos()), true, false, m_moveAction);
        if (target.isEmpty())
            return;
        endDropAsCopy(event);
    } catch (const VEKException &error) {
        showDropError(m_mainWindow, error);
    }
}
