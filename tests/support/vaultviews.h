#ifndef VAULTVIEWS_H
#define VAULTVIEWS_H

#include "localfilesystemmodel.h"
#include "mainwindow.h"
#include "veklistview.h"
#include "vekfilesystemmodel.h"
#include "vektreeview.h"

#include <QInputDialog>
#include <QStackedWidget>
#include <QTreeView>

// Selections in the main window's views as the user makes them.

inline QAbstractItemView *activeVaultView(MainWindow &window)
{
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("vekViewStackedWidget"));
    if (stack->currentIndex() == 1)
        return window.findChild<VEKListView *>(QStringLiteral("listView"));
    return window.findChild<VEKTreeView *>(QStringLiteral("treeView"));
}

// Selects the named rows of a view (vault items by name, local entries by file name); false
// when one is missing.
inline bool selectRows(QAbstractItemView *view, const QStringList &names)
{
    QAbstractItemModel *model = view->model();
    QItemSelection selection;
    int found = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        VEKItem *item = VEKFileSystemModel::itemFromIndex(index);
        const auto *local = qobject_cast<LocalFileSystemModel *>(model);
        const QString name = local ? local->getFileInfo(index).fileName() : item ? item->getName() : QString();
        if (names.contains(name)) {
            selection.select(index, index);
            ++found;
        }
    }
    if (found > 0)
        view->selectionModel()->setCurrentIndex(selection.indexes().first(), QItemSelectionModel::NoUpdate);
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit view->clicked(view->currentIndex());
    return found == names.size();
}

// Shows the container and selects the named items in the vault view in use.
inline bool selectVaultItems(MainWindow &window, VEKItemContainer *container, const QStringList &names)
{
    window.showContainer(container);
    return selectRows(activeVaultView(window), names);
}

// The computer side shows the folder, with the named entries selected in its list.
inline bool selectLocalEntries(MainWindow &window, const QString &folder, const QStringList &names)
{
    auto *list = window.findChild<QTreeView *>(QStringLiteral("fsTreeView"));
    qobject_cast<LocalFileSystemModel *>(list->model())->setRootPath(folder);
    list->setFocus();
    return selectRows(list, names);
}

// Answers the next name dialog with the text (accepted), or closes it when the text is null.
inline void answerNameDialog(QWidget *dialog, const QString &text)
{
    auto *input = static_cast<QInputDialog *>(dialog);
    if (text.isNull()) {
        input->reject();
        return;
    }
    input->setTextValue(text);
    input->accept();
}

#endif // VAULTVIEWS_H
