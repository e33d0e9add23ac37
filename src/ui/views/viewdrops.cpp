#include "viewdrops.h"

#include "coledata.h"
#include "dropsupport.h"
#include "mainwindowbase.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "veklogger.h"
#include "vekmessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressDialog>
#include <QUrl>

namespace {

QString okText()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

} // namespace

DragContent DragContent::of(const QMimeData *mime)
{
    DragContent content;
    content.itemPaths = ownItemPaths(mime);
    if (content.itemPaths.isEmpty())
        content.localPaths = localPathsOf(mime);
    return content;
}

bool dragDistanceReached(const QMouseEvent *event, const QPoint &pressPos)
{
    return (event->pos() - pressPos).manhattanLength() >= QApplication::startDragDistance();
}

void acceptVaultDrag(QDragEnterEvent *event)
{
    if (DragContent::of(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void setDragPixmap(QDrag *drag, bool several)
{
    const QPixmap pixmap(several ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() - 20, 0));
}

void dragLocalFiles(QAbstractItemView *view, const QList<QUrl> &urls, bool withPixmap)
{
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    auto *drag = new QDrag(view);
    drag->setMimeData(mime);
    if (withPixmap)
        setDragPixmap(drag, urls.size() > 1);
    view->setCursor(Qt::ArrowCursor);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    drag->deleteLater();
}

void dragVaultItems(QAbstractItemView *view, const QList<VEKItem *> &items, MainWindowBase *window)
{
    auto *data = new COLEData(false);
    QString refused;
    try {
        if (!data->setItems(items, &refused)) {
            delete data;
            if (window)
                window->showMessage(MainWindowBase::WarningIcon, messageTitle(window),
                                    COLEData::refusedNameText(refused), { okText() });
            return;
        }
    } catch (const VEKException &error) {
        delete data;
        if (window)
            showDropError(window, error);
        return;
    }
    data->setMode(COLEData::DragMode);
    data->setMainWindow(window);
    auto *drag = new QDrag(view);
    drag->setMimeData(data);
    setDragPixmap(drag, items.size() > 1);
    // Our own views end every drop of vault items as a copy; only another program can
    // answer with a move.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
        data->finishMove();
    drag->deleteLater();
}

DragContent startDragOver(QAbstractItemView *view, QDragMoveEvent *event, bool makeCurrent)
{
    const DragContent content = DragContent::of(event->mimeData());
    if (content.isEmpty()) {
        event->ignore();
        return content;
    }
    const QModelIndex index = view->indexAt(event->pos());
    if (index.isValid()) {
        QItemSelectionModel *selection = view->selectionModel();
        if (makeCurrent)
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        const bool rows = view->selectionBehavior() == QAbstractItemView::SelectRows;
        selection->select(index, QItemSelectionModel::ClearAndSelect
                                     | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
        view->viewport()->update();
    }
    return content;
}

void offerVaultDrop(QDragMoveEvent *event, const DragContent &content, const QModelIndex &index, bool listRule,
                    bool emptySpaceRefuses)
{
    try {
        const QString target = vaultDropTarget(index, listRule, emptySpaceRefuses);
        if (target.isEmpty() || !itemsMayDropOn(target, content.itemPaths)) {
            event->ignore();
            return;
        }
    } catch (const VEKException &) {
        event->ignore(); // busy: no answer now, the next move asks again
        return;
    }
    event->setDropAction(event->keyboardModifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

QString dropOnVaultView(MainWindowBase *window, const DragContent &content, const QModelIndex &index,
                        bool listRule, bool emptySpaceRefuses, bool move)
{
    const QString target = vaultDropTarget(index, listRule, emptySpaceRefuses);
    if (target.isEmpty())
        return target;
    if (!content.itemPaths.isEmpty())
        window->dropVaultItems(content.itemPaths, target, move);
    else
        window->dropLocalFiles(content.localPaths, target, move);
    return target;
}

QString vaultDropTarget(const QModelIndex &index, bool listRule, bool emptySpaceRefuses)
{
    VEKItem *target = nullptr;
    VEKItemContainer *shown = VEKFileSystemModel::getInstance()->container();
    if (!index.isValid()) {
        if (!emptySpaceRefuses)
            target = shown;
    } else {
        VEKItem *item = VEKFileSystemModel::itemFromIndex(index);
        const bool standsForShown =
            listRule ? !item || !item->canAddFile() : !item || item->className() == VEKItem::FileClass;
        target = standsForShown ? shown : item;
    }
    if (!target || !target->canAddFile())
        return QString();
    return target->getPath();
}

bool itemsMayDropOn(const QString &targetPath, const QStringList &itemPaths)
{
    for (const QString &path : itemPaths) {
        if (targetPath == path || targetPath.startsWith(path + QLatin1Char('/')))
            return false;
        if (path.section(QLatin1Char('/'), 0, -2) == targetPath)
            return false;
    }
    return true;
}

bool refuseReadOnlyDrop(QWidget *view, MainWindowBase *window)
{
    if (!window->isPellmorDevice())
        return false;
    window->showMessage(MainWindowBase::WarningIcon, view->windowTitle(),
                        QCoreApplication::translate("MainWindowClass", "This vault is in read-only mode."), { okText() });
    return true;
}

void showDropError(MainWindowBase *window, const VEKException &error)
{
    window->showMessage(MainWindowBase::WarningIcon, messageTitle(window), error.message(), { okText() });
}

QString withoutTrailingSlash(const QString &path)
{
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.left(path.size() - 1) : path;
}

QList<VEKItem *> resolveItems(const QStringList &itemPaths)
{
    QList<VEKItem *> items;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (const QString &path : itemPaths) {
        if (VEKItem *item = root->findContainer(path))
            items << item;
    }
    return items;
}

void endDropAsCopy(QDropEvent *event)
{
    event->acceptProposedAction();
    event->setDropAction(Qt::CopyAction);
    event->ignore();
}

BusyCursorScope::BusyCursorScope(QWidget *view)
    : m_view(view)
{
    m_view->setCursor(Qt::BusyCursor);
}

BusyCursorScope::~BusyCursorScope()
{
    m_view->setCursor(Qt::ArrowCursor);
}
