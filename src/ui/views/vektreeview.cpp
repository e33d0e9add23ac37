#include "vektreeview.h"

#include "datadirectiondelegate.h"

#include "dropsupport.h"
#include "localfilesystemmodel.h"
#include "mainwindowbase.h"
#include "uiresources.h"
#include "vekexception.h"
#include "veklogger.h"
#include "viewdrops.h"
#include "viewhelpers.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>

VEKTreeView::VEKTreeView(QWidget *parent)
    : QTreeView(parent)
{
    ensureUiResources();
    setAcceptDrops(true);
    // Drags start in mouseMoveEvent; the window turns them off while search hits are shown.
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(new DataDirectionDelegate(this));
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

void VEKTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // With the left button held the base class never sees the move: no rubber band, no drag
    // selection; far enough from the press it becomes a drag.
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    if (dragEnabled() && dragDistanceReached(event, m_pressPos))
        startDrag();
}

bool VEKTreeView::showsLocalFiles() const
{
    return model() && model()->objectName() == QLatin1String("LocalFileSystemModel");
}

void VEKTreeView::startDrag()
{
    VEKLOG(VEKLogger::Debug) << "startDrag";
    if (!showsLocalFiles()) {
        winDrag();
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return;
    const auto *local = static_cast<const LocalFileSystemModel *>(model());
    QList<QUrl> urls;
    for (const QModelIndex &index : selected) {
        if (index.column() != 0 || index.row() < 0)
            continue;
        const QFileInfo info = local->getFileInfo(index);
        if (info.exists() && !info.fileName().isEmpty())
            urls << QUrl::fromLocalFile(info.absoluteFilePath());
    }
    dragLocalFiles(this, urls, true);
}

void VEKTreeView::winDrag()
{
    VEKLOG(VEKLogger::Debug) << "winDrag";
    const QList<VEKItem *> items = selectedItems();
    if (!items.isEmpty())
        dragVaultItems(this, items, m_mainWindow);
}

void VEKTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
    acceptVaultDrag(event);
}

QString VEKTreeView::localDropTarget(const QModelIndex &index) const
{
    const auto *local = static_cast<const LocalFileSystemModel *>(model());
    QString target = local->rootPath();
    if (index.isValid()) {
        const QFileInfo info = local->getFileInfo(index);
        target = info.exists() && !info.isFile() ? info.absoluteFilePath() : info.absolutePath();
    }
    return !target.isEmpty() && QFileInfo::exists(target) ? QFileInfo(target).absoluteFilePath() : QString();
}

void VEKTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    QTreeView::dragMoveEvent(event);
    const DragContent content = startDragOver(this, event, true);
    if (content.isEmpty())
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!showsLocalFiles()) {
        offerVaultDrop(event, content, index, false, objectName() == QLatin1String("dirView"));
        return;
    }
    const QString target = localDropTarget(index);
    // A folder never goes into itself or below itself.
    if (target.isEmpty() || isInsideAny(target, content.localPaths)) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->keyboardModifiers();
    VEKLOG(VEKLogger::Debug) << "keyboardModifiers = " << QString::number(int(modifiers), 16);
    event->setDropAction(modifiers & (Qt::ShiftModifier | Qt::AltModifier) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void VEKTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void VEKTreeView::endDragOver()
{
    // The base class's drop would hand the data to the model; its drag-leave only ends the
    // drag-over state (auto scroll, drop indicator).
    QDragLeaveEvent leave;
    QTreeView::dragLeaveEvent(&leave);
}

void VEKTreeView::dropEvent(QDropEvent *event)
{
    VEKLOG(VEKLogger::Debug) << "dropEvent";
    endDragOver();
    // Drops arrive only where the viewport takes them; an event sent directly is held to that too.
    if (!viewport()->acceptDrops()) {
        event->ignore();
        return;
    }
    if (!m_mainWindow || refuseReadOnlyDrop(this, m_mainWindow))
        return;
    const DragContent content = DragContent::of(event->mimeData());
    if (content.isEmpty()) {
        event->ignore();
        return;
    }
    BusyCursorScope busy(this);
    const Qt::KeyboardModifiers modifiers = event->keyboardModifiers();
    VEKLOG(VEKLogger::Debug) << "keyboardModifiers = " << QString::number(int(modifiers), 16);
    m_moveAction = modifiers & (Qt::ShiftModifier | Qt::AltModifier);
    const QModelIndex index = indexAt(event->pos());
    try {
        if (showsLocalFiles()) {
            dropOnLocalList(event, content, localDropTarget(index));
            return;
        }
        const QString target = dropOnVaultView(m_mainWindow, content, index, false,
                                               objectName() == QLatin1String("dirView"), m_moveAction);
        if (target.isEmpty())
            return;
        // One listing of the local folder, whatever the number of files added from it.
        if (!content.localPaths.isEmpty())
            m_mainWindow->refreshLocalFileList(target);
        endDropAsCopy(event);
    } catch (const VEKException &error) {
        showDropError(m_mainWindow, error);
    }
}

void VEKTreeView::dropOnLocalList(QDropEvent *event, const DragContent &content, const QString &target)
{
    if (target.isEmpty() || isInsideAny(target, content.localPaths))
        return;
    if (!content.itemPaths.isEmpty()) {
        // Extracting only: the items stay in the vault, whatever the modifiers say.
        m_mainWindow->decryptItems(resolveItems(content.itemPaths), target);
        endDropAsCopy(event);
        return;
    }
    const QString origin = QFileInfo(content.localPaths.first()).absolutePath();
    if (withoutTrailingSlash(origin) == withoutTrailingSlash(target)) {
        VEKLOG(VEKLogger::Debug) << "drop in the same folder as it originates from";
        return;
    }
    const bool copied = m_mainWindow->copyLocalItems(content.localPaths, target, m_moveAction);
    m_mainWindow->unloadVaultsIfLocked();
    // After a failed or cancelled copy the drag source must delete nothing.
    if (copied)
        event->acceptProposedAction();
    else
        endDropAsCopy(event);
    m_mainWindow->refreshLocalFileList(target);
    m_mainWindow->selectCurrentDirViewItem();
}
