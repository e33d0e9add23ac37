#ifndef VEKTREEVIEW_H
#define VEKTREEVIEW_H

#include "mainwindowlink.h"

#include <QList>
#include <QTreeView>

class VEKItem;
struct DragContent;

// The tree and detail views of the main window: the vault folder tree ("dirView"), the detail
// page of the current vault container ("treeView") and the local file list ("fsTreeView").
// Whether a view shows vault items or local files follows from its model's object name: a
// model named "LocalFileSystemModel" holds local files, every other one vault items.
//
// Drops: local files are added to a vault container or copied between local folders; vault
// items are moved or copied inside the vaults, or extracted onto the local list.
class VEKTreeView : public QTreeView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit VEKTreeView(QWidget *parent = nullptr);

    // The selected vault items of column 0, in the view's order; always empty over local files.
    QList<VEKItem *> selectedItems() const;

    // Also gives the search results their own background.
    void setModel(QAbstractItemModel *model) override;

    // Drags the vault items of the selection out.
    void winDrag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Drags the selection: local files as URLs, vault items through winDrag. The item view's
    // own drag start never runs: left-button moves do not reach it.
    using QTreeView::startDrag;
    virtual void startDrag();

private:
    bool showsLocalFiles() const;
    // The local folder a drag points at, or a null string.
    QString localDropTarget(const QModelIndex &index) const;
    void endDragOver();
    void dropOnLocalList(QDropEvent *event, const DragContent &content, const QString &target);
};

#endif // VEKTREEVIEW_H
