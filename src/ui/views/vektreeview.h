#ifndef VEKTREEVIEW_H
#define VEKTREEVIEW_H

#include "mainwindowlink.h"

#include <QList>
#include <QTreeView>

class VEKItem;

// The tree and detail views of the main window: the vault folder tree ("dirView"), the detail
// page of the current vault container ("treeView") and the local file list ("fsTreeView").
// Whether a view shows vault items or local files follows from its model's object name: a
// model named "LocalFileSystemModel" holds local files, every other one vault items.
class VEKTreeView : public QTreeView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit VEKTreeView(QWidget *parent = nullptr);

    // The selected vault items of column 0, in the view's order; always empty over local files.
    QList<VEKItem *> selectedItems() const;

    // Also gives the search results their own background.
    void setModel(QAbstractItemModel *model) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // VEKTREEVIEW_H
