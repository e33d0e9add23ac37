#include "mainwindow.h"

#include "containerrefreshcontroller.h"
#include "navigationcontroller.h"
#include "propertiescontroller.h"
#include "vaultrefreshcontroller.h"
#include "viewscontroller.h"

#include "vekfilesystem.h"

#include <QCoreApplication>
#include <QMessageBox>

VEKItemContainer *MainWindow::containerOf(VEKItem *item)
{
    if (!item)
        return nullptr;
    switch (item->className()) {
    case VEKItem::FolderClass:
    case VEKItem::VaultClass:
    case VEKItem::RootClass:
    case VEKItem::ContainerClass:
        return static_cast<VEKItemContainer *>(item);
    default:
        return nullptr;
    }
}

void MainWindow::showEngineError(const std::exception &error)
{
    okMessage(QMessageBox::Warning, QString::fromUtf8(error.what()));
}

// ---- Navigation and history ----

void MainWindow::showContainer(VEKItemContainer *container) { navigation()->showContainer(container); }
VEKItemContainer *MainWindow::currentContainer() { return navigation()->currentContainer(); }
QList<VEKItem *> MainWindow::selectedItems() { return navigation()->selectedItems(); }
VEKVault *MainWindow::currentVault() { return navigation()->currentVault(); }
void MainWindow::selectCurrentDirViewItem() { navigation()->selectCurrentDirViewItem(); }
void MainWindow::restoreVaultModel() { navigation()->restoreVaultModel(); }
void MainWindow::connectVaultSelection() { navigation()->connectVaultSelection(); }
QAbstractItemView *MainWindow::activeVaultView() const { return navigation()->activeVaultView(); }
void MainWindow::pushHistory(VEKItemContainer *container) { navigation()->pushHistory(container); }
void MainWindow::clearHistory() { navigation()->clearHistory(); }

void MainWindow::on_actionMoveBack_triggered() { navigation()->moveBack(); }
void MainWindow::on_actionMoveForward_triggered() { navigation()->moveForward(); }
void MainWindow::on_actionMoveHome_triggered() { navigation()->moveHome(); }
void MainWindow::on_treeView_clicked(const QModelIndex &) { navigation()->vaultEntryClicked(); }
void MainWindow::on_listView_clicked(const QModelIndex &) { navigation()->vaultEntryClicked(); }
void MainWindow::on_treeView_doubleClicked(const QModelIndex &index) { navigation()->openVaultEntry(index); }
void MainWindow::on_listView_doubleClicked(const QModelIndex &index) { navigation()->openVaultEntry(index); }
void MainWindow::on_fsDirView_clicked(const QModelIndex &index) { navigation()->localFolderClicked(index); }
void MainWindow::on_fsTreeView_clicked(const QModelIndex &index) { navigation()->localEntryClicked(index); }
void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index) { navigation()->localEntryDoubleClicked(index); }
void MainWindow::on_actionBrowseComputer_triggered() { navigation()->browseComputer(); }
void MainWindow::on_actionBrowseDesktop_triggered() { navigation()->browseDesktop(); }
void MainWindow::on_actionBrowseMyDocuments_triggered() { navigation()->browseDocuments(); }

// ---- Views, columns and context menus ----

void MainWindow::updateViewModeActions() { views()->updateViewModeActions(); }
void MainWindow::on_actionDetails_triggered() { views()->showDetails(); }
void MainWindow::on_actionList_triggered() { views()->showList(); }
void MainWindow::on_actionThumbnail_triggered() { views()->showIcons(); }
void MainWindow::on_actionShowDateModified_triggered() { views()->toggleDateModified(); }
void MainWindow::on_actionShowDateCreated_triggered() { views()->toggleDateCreated(); }
void MainWindow::on_actionShowOriginalSize_triggered() { views()->toggleOriginalSize(); }
void MainWindow::showHeaderContextMenu(const QPoint &position) { views()->showHeaderContextMenu(position); }
void MainWindow::showContextMenu(const QPoint &position) { views()->showContextMenu(position); }
void MainWindow::localShowContextMenu(const QPoint &position) { views()->showLocalContextMenu(position); }
void MainWindow::on_actionSelectAll_triggered() { views()->selectAll(); }
void MainWindow::onModelSorted() { views()->modelSorted(); }

void MainWindow::on_actionExit_triggered()
{
    // A refused close (a copy is running) leaves the program running.
    if (close())
        QCoreApplication::exit(0);
}

// ---- Container refresh, vault tasks and statistics ----

void MainWindow::commitContainerChange(VEKItemContainer *container)
{
    containerRefresh()->commitContainerChange(container);
}

void MainWindow::commitContainerChanges(const QList<QPointer<VEKItemContainer>> &containers)
{
    containerRefresh()->commitContainerChanges(containers);
}

void MainWindow::commitAndShow(VEKItemContainer *container) { containerRefresh()->commitAndShow(container); }
void MainWindow::refreshFolder(const QString &path) { containerRefresh()->refreshFolder(path); }
void MainWindow::refreshLocalFileList(const QString &path) { containerRefresh()->refreshLocalFileList(path); }
void MainWindow::showAddFileScreen() { containerRefresh()->showAddFileScreen(); }
void MainWindow::updateVaultStats(VEKItem *item) { containerRefresh()->updateVaultStats(item); }

QString MainWindow::vaultStatisticsText(const QString &vaultName, int cipherId, qint64 storedSize, bool diskKnown,
                                        quint64 freeBytes, quint64 totalBytes)
{
    return ContainerRefreshController::vaultStatisticsText(vaultName, cipherId, storedSize, diskKnown, freeBytes,
                                                           totalBytes);
}

VEKVault *MainWindow::vaultWithId(const QUuid &id) { return containerRefresh()->vaultWithId(id); }
int MainWindow::loadVaultOnPool(VEKVault *vault) { return containerRefresh()->loadVaultOnPool(vault); }
int MainWindow::saveVaultOnPool(VEKVault *vault) { return containerRefresh()->saveVaultOnPool(vault); }
int MainWindow::saveVaultVersionOnPool(VEKVault *vault) { return containerRefresh()->saveVaultVersionOnPool(vault); }
int MainWindow::saveVaultListOnPool() { return containerRefresh()->saveVaultListOnPool(); }
bool MainWindow::waitForVaultListSave() { return containerRefresh()->waitForVaultListSave(); }
QString MainWindow::vaultTaskError(int result) { return ContainerRefreshController::vaultTaskError(result); }

bool MainWindow::reportSave(const QString &vaultName, int result)
{
    return containerRefresh()->reportSave(vaultName, result);
}

void MainWindow::followLoadedVault(VEKVault *vault) { containerRefresh()->followLoadedVault(vault); }
void MainWindow::waitForNavigationTasks() { containerRefresh()->waitForNavigationTasks(); }

// ---- Drives and vaults changed outside the window's commands ----

void MainWindow::holdDriveEvents(bool hold) { vaultRefresh()->holdDriveEvents(hold); }

void MainWindow::drivesChanged(const QStringList &arrived, const QStringList &removed)
{
    vaultRefresh()->drivesChanged(arrived, removed);
}

int MainWindow::refresh_vaults() { return vaultRefresh()->refreshVaults(); }
void MainWindow::vault_refresh(QString folderPath) { vaultRefresh()->vaultRefresh(folderPath); }
void MainWindow::vault_damaged(VEKVault *v) { propertiesController->vaultDamaged(v); }
