#ifndef VIEWDROPS_H
#define VIEWDROPS_H

#include <QList>
#include <QModelIndex>
#include <QStringList>

class MainWindowBase;
class QAbstractItemView;
class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QMouseEvent;
class QUrl;
class QWidget;
class VEKException;
class VEKItem;

// Drags from and drops onto the item views of the main window.

// What a drag carries: vault items of our own process (these take precedence), else local
// files. Both empty for anything else.
struct DragContent
{
    QStringList itemPaths;
    QStringList localPaths;

    static DragContent of(const QMimeData *mime);
    bool isEmpty() const { return itemPaths.isEmpty() && localPaths.isEmpty(); }
};

// The left button moved far enough from where it went down to start a drag.
bool dragDistanceReached(const QMouseEvent *event, const QPoint &pressPos);

// Drag enter on the vault views: our own vault items and local files are taken, anything else
// (web links, text, another program's item format) shows no drop cursor.
void acceptVaultDrag(QDragEnterEvent *event);

// ":/res/files_24.png" for several items, ":/res/file_24.png" for one, the pointer near the
// upper right corner.
void setDragPixmap(QDrag *drag, bool several);

// Drags local files out of a view, copy or move.
void dragLocalFiles(QAbstractItemView *view, const QList<QUrl> &urls, bool withPixmap);

// Drags vault items out of a view. Another program gets decrypted copies; when it answers
// with a move, the items leave the vault once it took them. A name the item format cannot
// carry refuses the drag with a message.
void dragVaultItems(QAbstractItemView *view, const QList<VEKItem *> &items, MainWindowBase *window);

// Drag over, common start: what the drag carries (the event ignored when nothing of use) and
// the row under the pointer shown as the target, made current too when asked.
DragContent startDragOver(QAbstractItemView *view, QDragMoveEvent *event, bool makeCurrent);

// Drag over a vault view: accepted where the content may land (see vaultDropTarget); Shift
// offers a move.
void offerVaultDrop(QDragMoveEvent *event, const DragContent &content, const QModelIndex &index, bool listRule,
                    bool emptySpaceRefuses);

// Drop on a vault view: vault items are moved or copied into the target container, local files
// added. The target's path, or a null string when there was none.
QString dropOnVaultView(MainWindowBase *window, const DragContent &content, const QModelIndex &index,
                        bool listRule, bool emptySpaceRefuses, bool move);

// The path of the vault container a drag points at, or a null string when there is none that
// takes files. Over an item: the item; a file (or, by the icon page's rule, anything that
// cannot take files) stands for the container the vault views show. Empty space means the
// shown container, unless emptySpaceRefuses (the folder tree).
QString vaultDropTarget(const QModelIndex &index, bool listRule, bool emptySpaceRefuses);

// Dragged vault items that may land in the target: none is the target, holds it, or already
// lies in it.
bool itemsMayDropOn(const QString &targetPath, const QStringList &itemPaths);

// The read-only device takes no drop: says so and returns true.
bool refuseReadOnlyDrop(QWidget *view, MainWindowBase *window);

// An engine failure during a drag or drop, told in a warning box.
void showDropError(MainWindowBase *window, const VEKException &error);

// The path without one trailing "/" (the root stays "/").
QString withoutTrailingSlash(const QString &path);

// The vault items of the paths that still resolve, in order.
QList<VEKItem *> resolveItems(const QStringList &itemPaths);

// The busy cursor on a view for a scope; the arrow again on every way out.
class BusyCursorScope
{
public:
    explicit BusyCursorScope(QWidget *view);
    ~BusyCursorScope();

private:
    BusyCursorScope(const BusyCursorScope &) = delete;
    BusyCursorScope &operator=(const BusyCursorScope &) = delete;

    QWidget *m_view;
};

// Ends the drop so that the drag source deletes nothing itself: the move, if any, was ours.
void endDropAsCopy(QDropEvent *event);

#endif // VIEWDROPS_H
