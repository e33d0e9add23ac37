#include "localdirtreeview.h"

#include "mainwindowbase.h"
#include "vekexception.h"
#include "viewdrops.h"
#include "viewhelpers.h"

#include <QDragMoveEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>

LocalDirTreeView::LocalDirTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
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

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (dragDistanceReached(event, m_pressPos))
        startDrag();
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    afterViewKey(this, event);
}

void LocalDirTreeView::startDrag()
{
    const auto *files = qobject_cast<const QFileSystemModel *>(model());
    if (!files || !selectionModel())
        return;
    BusyCursorScope busy(this);
    const QFileInfo info = files->fileInfo(selectionModel()->currentIndex());
    if (info.exists() && !info.fileName().isEmpty())
        dragLocalFiles(this, { QUrl::fromLocalFile(info.absoluteFilePath()) }, false);
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    m_writable.clear();
    if (DragContent::of(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

QString LocalDirTreeView::writableTarget(const QModelIndex &index)
{
    const auto *files = qobject_cast<const QFileSystemModel *>(model());
    if (!files || !index.isValid())
        return QString();
    const QFileInfo info = files->fileInfo(index);
    return info.exists() && m_writable.isWritable(info) ? info.absoluteFilePath() : QString();
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    // The row under the pointer shows as the target; the current folder stays.
    const DragContent content = startDragOver(this, event, false);
    if (content.isEmpty())
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        event->ignore();
        return;
    }
    const QString target = writableTarget(index);
    if (target.isEmpty() || isInsideAny(target, content.localPaths)) {
        event->ignore();
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
    m_writable.clear();
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    QDragLeaveEvent leave;
    QTreeView::dragLeaveEvent(&leave);
    struct ArrowAtEnd
    {
        QWidget *view;
        ~ArrowAtEnd() { view->setCursor(Qt::ArrowCursor); }
    } arrow{ this };

    const DragContent content = DragContent::of(event->mimeData());
    const QString target = content.isEmpty() ? QString() : writableTarget(indexAt(event->pos()));
    m_writable.clear();
    if (target.isEmpty() || !m_mainWindow || isInsideAny(target, content.localPaths))
        return;
    m_moveAction = event->keyboardModifiers() & Qt::ShiftModifier;
    try {
        if (!content.itemPaths.isEmpty()) {
            dropItems(content.itemPaths, target);
            // The tree removed what it moved itself; the drag source must remove nothing.
            endDropAsCopy(event);
        } else {
            const bool copied = m_mainWindow->copyLocalItems(content.localPaths, target, m_moveAction);
            m_mainWindow->unloadVaultsIfLocked();
            m_mainWindow->selectCurrentDirViewItem();
            // After a failed or cancelled copy the drag source must delete nothing.
            if (copied)
                event->acceptProposedAction();
            else
                endDropAsCopy(event);
        }
    } catch (const VEKException &error) {
        showDropError(m_mainWindow, error);
    }
    // The one listing of the target after the drop, whichever way it went.
    m_mainWindow->refreshLocalFileList(target);
}

void LocalDirTreeView::dropItems(const QStringList &itemPaths, const QString &target)
{
    const QList<VEKItem *> items = resolveItems(itemPaths);
    VaultItemRefs refs;
    for (VEKItem *item : items)
        refs << VaultItemRef::of(item);
    QStringList extracted;
    m_mainWindow->decryptItems(items, target, &extracted);
    if (!m_moveAction || extracted.isEmpty() || m_mainWindow->isLocked())
        return;
    if (refuseReadOnlyDrop(this, m_mainWindow))
        return;
    // Asked after the extraction, and only what came out whole leaves the vault.
    if (!m_mainWindow->confirmFileDelete() || m_mainWindow->isLocked())
        return;
    VaultItemRefs complete;
    for (const VaultItemRef &ref : qAsConst(refs)) {
        if (extracted.contains(ref.path))
            complete << ref;
    }
    m_mainWindow->removeVaultItems(complete);
}
