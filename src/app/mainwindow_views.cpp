#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "localfilesystemmodel.h"
#include "vekexception.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

// ---- View modes ----

void MainWindow::setModeChecks(bool details, bool list, bool icons)
{
    ui->actionDetails->setChecked(details);
    ui->actionList->setChecked(list);
    ui->actionThumbnail->setChecked(icons);
}

bool MainWindow::rootShown() const
{
    const VEKItemContainer *shown = vaultModel->container();
    return !shown || shown->className() == VEKItem::RootClass;
}

void MainWindow::showViewPage(int page)
{
    if (ui->vekViewStackedWidget->currentIndex() == page)
        return;
    QAbstractItemView *from = activeVaultView();
    QAbstractItemView *to = page == 1 ? static_cast<QAbstractItemView *>(ui->listView)
                                      : static_cast<QAbstractItemView *>(ui->treeView);
    ui->vekViewStackedWidget->setCurrentIndex(page);
    // The item the user was on stays current, unless it is the shown container itself.
    const QModelIndex current = from->currentIndex();
    VEKItem *item = VEKFileSystemModel::itemFromIndex(current);
    if (item && item != vaultModel->container() && current.model() == to->model())
        to->setCurrentIndex(current.sibling(current.row(), 0));
}

void MainWindow::setListMode(bool icons)
{
    QListView *list = ui->listView;
    list->setSpacing(icons ? 10 : 0);
    list->setResizeMode(icons ? QListView::Adjust : QListView::Fixed);
    list->setMovement(icons ? QListView::Free : QListView::Snap);
    list->setIconSize(icons ? QSize(48, 48) : QSize(16, 16));
    list->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    // Wrapped names change the items' sizes.
    list->doItemsLayout();
}

void MainWindow::applyTextMode(bool details)
{
    setModeChecks(details, !details, false);
    vaultModel->setWrapNames(false);
    if (rootShown()) {
        // The root is shown as icons while the user's choice stays checked.
        applyThumbnailMode();
        setModeChecks(details, !details, false);
        return;
    }
    showViewPage(details ? 0 : 1);
    if (!details)
        setListMode(false);
}

void MainWindow::applyThumbnailMode()
{
    setModeChecks(false, false, true);
    vaultModel->setWrapNames(true);
    showViewPage(1);
    setListMode(true);
}

void MainWindow::reapplyViewMode()
{
    if (ui->actionDetails->isChecked() || ui->actionList->isChecked())
        applyTextMode(ui->actionDetails->isChecked());
}

void MainWindow::updateViewModeActions()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    applyThumbnailMode();
    if (details)
        setModeChecks(true, false, false);
    else if (list)
        setModeChecks(false, true, false);
    vaultStatisticsLabel->clear();
    vaultIconLabel->hide();
}

void MainWindow::on_actionDetails_triggered()
{
    IdleGuard idle(this);
    applyTextMode(true);
}

void MainWindow::on_actionList_triggered()
{
    IdleGuard idle(this);
    applyTextMode(false);
}

void MainWindow::on_actionThumbnail_triggered()
{
    IdleGuard idle(this);
    applyThumbnailMode();
}

// ---- Columns of the details view ----

void MainWindow::showContainerColumn(QAction *action, int column)
{
    ui->treeView->setColumnHidden(column, !action->isChecked());
    if (action->isChecked())
        ui->treeView->resizeColumnToContents(column);
}

void MainWindow::on_actionShowDateModified_triggered()
{
    showContainerColumn(ui->actionShowDateModified, 2);
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    showContainerColumn(ui->actionShowDateCreated, 3);
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    showContainerColumn(ui->actionShowOriginalSize, 4);
}

// ---- Context menus ----

void MainWindow::showHeaderContextMenu(const QPoint &position)
{
    QMenu::exec({ui->actionShowDateModified, ui->actionShowDateCreated, ui->actionShowOriginalSize},
                ui->treeView->header()->mapToGlobal(position), nullptr, this);
}

void MainWindow::showContextMenu(const QPoint &position)
{
    IdleGuard idle(this);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("vaultContextMenu"));
    menu.addActions({ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem});
    menu.addSeparator();
    menu.addActions({ui->actionBackupVault, ui->actionRestoreItem, ui->actionAdd_Files, ui->actionDecrypt_File});
    menu.addSeparator();
    menu.addAction(ui->actionNew_Folder);
    menu.addSeparator();
    menu.addAction(ui->actionRenameItem);
    menu.addSeparator();
    menu.addActions({ui->actionDeleteItem, ui->actionVaultProperty});
    ui->actionSyncStatus->setEnabled(false);
    // Hidden actions do not show in the menu.
    ui->actionRestoreItem->setVisible(false);
    menu.exec(activeVaultView()->viewport()->mapToGlobal(position));
}

void MainWindow::localShowContextMenu(const QPoint &position)
{
    IdleGuard idle(this);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("localContextMenu"));
    menu.addActions({ui->actionLocalRenameItem, ui->actionLocalDeleteItem});
    menu.exec(ui->fsTreeView->viewport()->mapToGlobal(position));
}

// ---- Select all, re-sort, exit ----

void MainWindow::on_actionSelectAll_triggered()
{
    QWidget *focus = QApplication::focusWidget();
    try {
        if (focus == ui->listView || focus == ui->treeView) {
            auto *view = static_cast<QAbstractItemView *>(focus);
            view->selectAll();
            setShortcutPane(Pane::Vault);
            ui->actionDeleteItem->setEnabled(true);
            ui->actionLocalDeleteItem->setEnabled(false);
            const bool copyable = canCopySelection();
            ui->actionCopyItem->setEnabled(copyable);
            ui->actionCutItem->setEnabled(copyable);
            ui->actionPasteItem->setEnabled(false);
            if (view->selectionModel()->selectedRows(0).size() > 1) {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
        } else if (focus == ui->fsTreeView) {
            ui->fsTreeView->selectAll();
            ui->actionCopyItem->setEnabled(false);
            ui->actionCutItem->setEnabled(false);
            const int rows = ui->fsTreeView->selectionModel()->selectedRows(0).size();
            const bool folderShown = !localFileModel->rootPath().isEmpty();
            setShortcutPane(Pane::Local);
            ui->actionLocalDeleteItem->setVisible(folderShown);
            ui->actionLocalRenameItem->setVisible(folderShown);
            ui->actionLocalDeleteItem->setEnabled(rows > 0);
            ui->actionLocalRenameItem->setEnabled(rows == 1);
            activeModelPointer = localFileModel;
        }
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::onModelSorted()
{
    VEKFileSystemTreeModel::getInstance()->refresh();
    selectCurrentDirViewItem();
}

void MainWindow::on_actionExit_triggered()
{
    // A refused close (a copy is running) leaves the program running.
    if (close())
        QCoreApplication::exit(0);
}
