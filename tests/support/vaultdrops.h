#ifndef VAULTDROPS_H
#define VAULTDROPS_H

#include "coledata.h"
#include "mainwindow.h"
#include "vaultviews.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"

#include <QApplication>
#include <QDropEvent>
#include <QtTest>

// Drags the vault items over the widget and drops them at pos, as a copy; false when the
// widget refuses them there.
inline bool dragVaultItemsTo(QWidget *target, const QList<VEKItem *> &items, const QPoint &pos)
{
    COLEData data(false);
    if (!data.setItems(items))
        return false;
    data.setMode(COLEData::DragMode);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!enter.isAccepted() || !move.isAccepted() || move.dropAction() != Qt::CopyAction)
        return false;
    QDropEvent drop(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// Drags the vault items from a view of the window and drops them on the named row of the shown
// container (the root when empty), as a copy; false when the view refuses them there.
inline bool dropVaultItemsOn(MainWindow &window, const QStringList &itemPaths, const QString &shown, const QString &row)
{
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    window.showContainer(shown.isEmpty() ? root : qobject_cast<VEKItemContainer *>(root->findContainer(shown)));
    QAbstractItemView *view = activeVaultView(window);
    QAbstractItemModel *model = view->model();
    QModelIndex hit;
    for (int i = 0; i < model->rowCount(view->rootIndex()) && !hit.isValid(); ++i) {
        const QModelIndex index = model->index(i, 0, view->rootIndex());
        if (VEKItem *shownItem = VEKFileSystemModel::itemFromIndex(index); shownItem && shownItem->getName() == row)
            hit = index;
    }
    if (!hit.isValid() || !view->visualRect(hit).isValid())
        return false;
    const QPoint pos = view->visualRect(hit).center();

    QList<VEKItem *> items;
    for (const QString &path : itemPaths)
        items << root->findContainer(path);
    return dragVaultItemsTo(view->viewport(), items, pos);
}

#endif // VAULTDROPS_H
