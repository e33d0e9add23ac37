#include "mainwindow.h"
#include "devicecontroller.h"
#include "propertiescontroller.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "processvalues.h"
#include "vekcheck.h"
#include "guiitemlocker.h"
#include "localfilesystemmodel.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "veklogger.h"
#include "veksearchmodel.h"
#include "vekvault.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>

using Hollin::FileUtils;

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

void MainWindow::connectNavigation()
{
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    connect(ui->listView, &QWidget::customContextMenuRequested, this, &MainWindow::showContextMenu);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, this, &MainWindow::showHeaderContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, this, &MainWindow::localShowContextMenu);
    connect(vaultModel, &VEKFileSystemModel::modelSorted, this, &MainWindow::onModelSorted);
    connectVaultSelection();
    // Until the user works in a pane, commands act on the vault side.
    activeModelPointer = vaultModel;
}

// ---- The shown container ----

void MainWindow::showContainer(VEKItemContainer *container)
{
    VEK_CHECK(container);
    try {
        restoreVaultModel();
        vaultModel->setContainer(container);
        VEKItemContainer *shown = vaultModel->container();
        GuiItemLocker lock(shown, false);

        const bool root = shown->className() == VEKItem::RootClass;
        const bool acceptsFiles = shown->canAddFile();
        const bool acceptsFolders = shown->canAddFolder();
        QString location = acceptsFiles ? QCoreApplication::translate("MainWindowClass", "My Protected Files")
                                    : QCoreApplication::translate("MainWindowClass", "My Vault");
        if (acceptsFiles && shown->className() == VEKItem::FolderClass)
            location += QStringLiteral(" - /") + shown->getFullPath();
        ui->lblVaultLocation->setText(location);

        ui->actionDecrypt_File->setEnabled(false);
        ui->actionAdd_Files->setEnabled(acceptsFiles);
        ui->actionNew_Folder->setEnabled(acceptsFolders);
        ui->actionBackupAllVault->setEnabled(acceptsFolders);
        ui->actionBackupVault->setVisible(vaultsOpen);
        ui->actionBackupAllVault->setVisible(vaultsOpen || pellmorDevice);
        ui->actionRestore_Vault->setVisible(vaultsOpen || pellmorDevice);
        ui->actionVaultProperty->setEnabled(acceptsFolders);
        ui->actionAddSyncPeer->setEnabled(false);
        ui->actionSelectAll->setEnabled(vaultsOpen);
        ui->actionOptions->setEnabled(vaultsOpen);
        if (pellmorDevice)
            ui->actionChange_Password->setEnabled(false);
        ui->actionLock->setEnabled(vaultsOpen || (pellmorDevice && deviceController->hasOpenVault()));

        // The model was just reset: nothing is selected to rename or delete.
        ui->actionRenameItem->setEnabled(false);
        ui->actionDeleteItem->setEnabled(false);
        ui->actionDeleteItem->setVisible(vaultsOpen);

        ui->actionMoveHome->setEnabled(!root);
        ui->actionMoveBack->setEnabled(historyPosition > 0);
        ui->actionMoveForward->setEnabled(historyPosition < navigationHistory.size());
        lock.release();
        updateClipboardActions();

        if (!root)
            updateVaultStats(shown);
        if (ui->actionDetails->isChecked())
            applyTextMode(true);
        ui->treeView->setFocus();
        updateSyncIcon();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::restoreVaultModel()
{
    if (ui->treeView->model() && ui->treeView->model()->objectName() == vaultModel->objectName())
        return;
    ui->treeView->setModel(vaultModel);
    ui->listView->setModel(vaultModel);
    connectVaultSelection();
    // Drags and drops join the views with the clipboard and the computer side again.
    setVaultDragDrop(true);
    showContainer(vaultModel->container());
}

void MainWindow::connectVaultSelection()
{
    // A new model brings new selection models.
    connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::vekSelectionChanged, Qt::UniqueConnection);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::vekSelectionChanged, Qt::UniqueConnection);
}

QAbstractItemView *MainWindow::activeVaultView() const
{
    if (ui->vekViewStackedWidget->currentIndex() == 1)
        return ui->listView;
    return ui->treeView;
}

QList<VEKItem *> MainWindow::selectedItems()
{
    if (ui->vekViewStackedWidget->currentIndex() == 1)
        return ui->listView->selectedItems();
    return ui->treeView->selectedItems();
}

VEKItemContainer *MainWindow::currentContainer()
{
    const QList<VEKItem *> selected = selectedItems();
    if (selected.isEmpty())
        return vaultModel->container();
    if (selected.size() == 1) {
        if (VEKItemContainer *container = containerOf(selected.first()))
            return container;
    }
    return selected.first()->getParent();
}

VEKVault *MainWindow::currentVault()
{
    return currentVaultId.isNull() ? nullptr : vaultWithId(currentVaultId);
}

// ---- History ----

void MainWindow::pushHistory(VEKItemContainer *container)
{
    const QString path = container->getFullPath();
    if (navigationHistory.isEmpty() || navigationHistory.last() != path)
        navigationHistory.append(path);
    historyPosition = navigationHistory.size();
}

void MainWindow::clearHistory()
{
    navigationHistory.clear();
    historyPosition = 0;
    ui->actionMoveBack->setEnabled(false);
    ui->actionMoveForward->setEnabled(false);
}

void MainWindow::on_actionMoveBack_triggered()
{
    IdleGuard idle(this);
    if (historyPosition == 0)
        return;
    try {
        --historyPosition;
        VEKItemContainer *entered =
            containerOf(VEKFileSystem::getInstance()->findContainer(navigationHistory.at(historyPosition)));
        if (!entered) {
            ui->actionMoveBack->setEnabled(historyPosition > 0);
            ui->actionMoveForward->setEnabled(true);
            return;
        }
        restoreVaultModel();
        // Back shows the parent of the container that was entered.
        VEKItemContainer *parent = entered->getParent();
        if (parent)
            showContainer(parent);
        if (!parent || parent->getFullPath().isEmpty())
            updateViewModeActions();
        else
            reapplyViewMode();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::on_actionMoveForward_triggered()
{
    IdleGuard idle(this);
    if (historyPosition >= navigationHistory.size())
        return;
    try {
        VEKItemContainer *entered =
            containerOf(VEKFileSystem::getInstance()->findContainer(navigationHistory.at(historyPosition)));
        if (!entered)
            return;
        ++historyPosition;
        restoreVaultModel();
        showContainer(entered);
        reapplyViewMode();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::on_actionMoveHome_triggered()
{
    IdleGuard idle(this);
    updateViewModeActions();
    showContainer(VEKFileSystem::getInstance());
    selectCurrentDirViewItem();
}

// ---- Vault folder tree ----

QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path)
{
    if (!VEKFileSystemTreeModel::containerFromIndex(index))
        return QModelIndex();
    // The names the tree read under the items' locks: no lock is waited for here.
    QStringList names;
    for (QModelIndex node = index; node.isValid(); node = node.parent())
        names.prepend(node.data().toString());
    const QString itemPath = names.join(QLatin1Char('/'));
    if (itemPath == path)
        return index;
    if (!path.startsWith(itemPath, Qt::CaseInsensitive))
        return QModelIndex();
    const QAbstractItemModel *tree = index.model();
    const int rows = tree->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex found = findDirViewItem(tree->index(row, 0, index), path);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void MainWindow::selectCurrentDirViewItem()
{
    VEKItemContainer *shown = vaultModel->container();
    if (!shown)
        return;
    try {
        // Only read: a write lock here would wait behind every reader on the pool.
        GuiItemLocker lock(shown, false);
        const QString path = shown->getPath_imp();
        QAbstractItemModel *tree = ui->dirView->model();
        const int rows = tree->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QModelIndex found = findDirViewItem(tree->index(row, 0), path);
            if (found.isValid()) {
                ui->dirView->expand(found);
                ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
                ui->dirView->setCurrentIndex(found);
                return;
            }
        }
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "MainWindow::selectCurrentDirViewItem" << e.what();
    }
}

// ---- The selection rule of the vault views ----

void MainWindow::on_treeView_clicked(const QModelIndex &)
{
    IdleGuard idle(this);
    updateVaultSelectionActions();
}

void MainWindow::on_listView_clicked(const QModelIndex &)
{
    IdleGuard idle(this);
    updateVaultSelectionActions();
}

void MainWindow::vekSelectionChanged()
{
    if (clearingVaultSelection)
        return;
    IdleGuard idle(this);
    updateVaultSelectionActions();
}

void MainWindow::setShortcutPane(Pane pane)
{
    if (pane == Pane::Vault) {
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);
    } else {
        // The vault pair stays in the menu; disabled, it leaves F2 and Delete to this pair.
        ui->actionRenameItem->setEnabled(false);
        ui->actionDeleteItem->setEnabled(false);
        addAction(ui->actionLocalRenameItem);
        addAction(ui->actionLocalDeleteItem);
    }
}

void MainWindow::updateVaultSelectionActions()
{
    ui->actionDecrypt_File->setEnabled(false);
    ui->actionRenameItem->setEnabled(false);
    ui->actionDeleteItem->setEnabled(false);
    ui->fsTreeView->clearSelection();
    setShortcutPane(Pane::Vault);

    VEKItemContainer *shown = vaultModel->container();
    const QList<VEKItem *> selected = selectedItems();
    try {
        // On the special device the password belongs to one vault: the one selected at the root.
        if (pellmorDevice)
            ui->actionChange_Password->setEnabled(false);
        if (selected.isEmpty()) {
            const bool acceptsFiles = shown && shown->canAddFile();
            ui->actionNew_Folder->setEnabled(shown && shown->canAddFolder());
            ui->actionBackupVault->setEnabled(shown && shown->canAddFolder());
            ui->actionBackupAllVault->setEnabled(shown && shown->canAddFolder());
            ui->actionAdd_Files->setEnabled(acceptsFiles);
            ui->actionVaultProperty->setEnabled(acceptsFiles);
            ui->actionAddSyncPeer->setEnabled(false);
            vaultIconLabel->setVisible(acceptsFiles);
            vaultStatisticsLabel->setVisible(acceptsFiles);
        } else if (selected.size() == 1) {
            VEKItem *item = selected.first();
            GuiItemLocker lock(item, false);
            const int itemClass = item->className();
            ui->actionDecrypt_File->setEnabled(itemClass == VEKItem::FileClass || itemClass == VEKItem::FolderClass);
            ui->actionDeleteItem->setEnabled(item->isOpen());
            ui->actionNew_Folder->setEnabled(item->canAddFolder());
            ui->actionAdd_Files->setEnabled(item->canAddFile());
            ui->actionBackupVault->setEnabled(true);
            ui->actionBackupAllVault->setEnabled(true);
            ui->actionVaultProperty->setEnabled(item->canAddFile());
            if (pellmorDevice)
                ui->actionChange_Password->setEnabled(itemClass == VEKItem::VaultClass);
            if (shown && !shown->getFullPath().isEmpty()) {
                // Inside a vault new items go into the shown container.
                ui->actionNew_Folder->setEnabled(shown->canAddFolder());
                ui->actionAdd_Files->setEnabled(shown->canAddFile());
                ui->actionVaultProperty->setEnabled(shown->canAddFile());
                if (pellmorDevice)
                    ui->actionChange_Password->setEnabled(false);
            }
            if (itemClass == VEKItem::VaultClass) {
                auto *vault = static_cast<VEKVault *>(item);
                currentVaultId = vault->getId();
                vaultKey = vault->getKey();
                ui->actionRenameItem->setEnabled(vault->isLoaded());
                ui->actionVaultProperty->setEnabled(true);
                ui->actionAddSyncPeer->setEnabled(false);
                vaultIconLabel->setVisible(true);
                vaultStatisticsLabel->setVisible(true);
                lock.release();
                updateVaultStats(vault);
                ui->actionDeleteItem->setVisible(false);
            } else {
                ui->actionRenameItem->setEnabled(!item->isRoot());
            }
        } else {
            ui->actionNew_Folder->setEnabled(false);
            ui->actionBackupVault->setEnabled(false);
            ui->actionBackupAllVault->setEnabled(false);
            ui->actionAdd_Files->setEnabled(false);
            ui->actionVaultProperty->setEnabled(false);
            ui->actionDeleteItem->setEnabled(allItemsOpen(selected));
            const bool searchShown = activeVaultView()->model() != vaultModel;
            ui->actionDecrypt_File->setEnabled(searchShown ? canCopyItems(selected)
                                                           : shown && shown->className() != VEKItem::RootClass);
        }
    } catch (const VEKException &e) {
        showEngineError(e);
    }
    activeModelPointer = vaultModel;
    updateClipboardActions();
    updateSyncIcon();
}

void MainWindow::clearVaultSelection()
{
    // Without the vault rule, which would make the vault side the pane in use.
    clearingVaultSelection = true;
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    clearingVaultSelection = false;
    ui->actionDecrypt_File->setEnabled(false);
    ui->actionRenameItem->setEnabled(false);
    ui->actionDeleteItem->setEnabled(false);
}

// ---- Opening an entry of the vault views ----

void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    VEKItem *item = VEKFileSystemModel::itemFromIndex(index);
    if (!item)
        return;
    IdleGuard idle(this);
    try {
        switch (item->className()) {
        case VEKItem::FileClass:
            openFileInEditor(static_cast<VEKFile *>(item));
            break;
        case VEKItem::FolderClass:
        case VEKItem::VaultClass:
            if (!enterContainer(static_cast<VEKItemContainer *>(item)))
                return;
            break;
        default:
            pushHistory(static_cast<VEKItemContainer *>(item));
            restoreVaultModel();
            showContainer(static_cast<VEKItemContainer *>(item));
            selectCurrentDirViewItem();
            break;
        }
    } catch (const std::exception &e) {
        showEngineError(e);
        return;
    }
    activeModelPointer = vaultModel;
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

bool MainWindow::enterContainer(VEKItemContainer *container)
{
    const bool isVault = container->className() == VEKItem::VaultClass;
    if (isVault) {
        vaultOpenedFromTree = true;
        if (!QFileInfo(static_cast<VEKVault *>(container)->getPhysicalPath()).isDir()) {
            okMessage(QMessageBox::Warning,
                        tr("This vault could not be loaded, it may be located on another computer or the original "
                           "vault file has been manually removed."));
            return false;
        }
        auto *shownVault = static_cast<VEKVault *>(container);
        if (!pellmorDevice && !shownVault->isLoaded() && !QFileInfo::exists(shownVault->indexFilePath())
            && !propertiesController->offerRepair(shownVault))
            return false;
    }

    pushHistory(container);
    if (isVault) {
        auto *vault = static_cast<VEKVault *>(container);
        const QUuid id = vault->getId();
        if (pellmorDevice && !vault->isLoaded() && !deviceController->unlockForOpening(vault))
            return false;
        vault = vaultWithId(id);
        if (!vault)
            return false;
        if (!vault->isLoaded()) {
            // The load takes the name index.dat holds; the vault list's name stays.
            const QString listedName = vault->getName();
            const int result = loadVaultOnPool(vault);
            vault = vaultWithId(id);
            if (!vault)
                return false;
            if (result == 0) {
                vault->setName(listedName);
                followLoadedVault(vault);
                reportSave(listedName, saveVaultOnPool(vault));
            } else {
                okMessage(QMessageBox::Warning,
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(VEKException::messageFor(result)));
            }
        }
        container = vault;
        currentCipherType = vault->getCipherType();
        vaultKey = vault->getKey();
    }

    if (!isVault || static_cast<VEKVault *>(container)->isLoaded()) {
        showContainer(container);
        reapplyViewMode();
        selectCurrentDirViewItem();
    }
    restoreVaultModel();
    searchIndexBuilt = false;
    return true;
}

// ---- The computer side ----

void MainWindow::setLocalRoot(const QString &path)
{
    localFileModel->setRootPath(path);
}

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    IdleGuard idle(this);
    clearVaultSelection();
    ui->actionNew_Folder->setEnabled(false);
    const QFileInfo folder = localDirModel->fileInfo(index);
    if (folder.exists()) {
        setLocalRoot(folder.absoluteFilePath());
        ui->actionNew_Folder->setEnabled(FileUtils::isDirWritable(folder.absoluteFilePath()));
    } else {
        setLocalRoot(QString());
    }
    activeModelPointer = localFileModel;
    ui->fsTreeView->setFocus();
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    IdleGuard idle(this);
    updateLocalSelectionActions();
}

void MainWindow::updateLocalSelectionActions()
{
    for (QAction *action : {ui->actionDecrypt_File, ui->actionRenameItem, ui->actionDeleteItem, ui->actionNew_Folder,
                            ui->actionAdd_Files, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem,
                            ui->actionMoveItem})
        action->setEnabled(false);

    int rows = 0;
    if (ui->fsTreeView->hasFocus())
        rows = ui->fsTreeView->selectionModel()->selectedRows(0).size();

    const bool folderShown = !localFileModel->rootPath().isEmpty();
    ui->actionLocalDeleteItem->setVisible(folderShown);
    ui->actionLocalRenameItem->setVisible(folderShown);

    if (rows > 0) {
        setShortcutPane(Pane::Local);
        ui->actionLocalRenameItem->setEnabled(rows == 1);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else {
        ui->actionNew_Folder->setEnabled(folderShown && FileUtils::isDirWritable(localFileModel->rootPath()));
    }
    activeModelPointer = localFileModel;
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return;
    IdleGuard idle(this);
    openLocalEntry(index);
    activeModelPointer = localFileModel;
}

void MainWindow::openLocalEntry(const QModelIndex &index)
{
    const QFileInfo entry = localFileModel->getFileInfo(index);
    if (!entry.exists())
        return;
    if (entry.isFile()) {
        if (!openInProgram(entry.absoluteFilePath(), true))
            okMessage(QMessageBox::Information,
                        tr("The application can not open it because it can not find any editors for this type "
                           "of file."));
        return;
    }
    setLocalRoot(entry.absoluteFilePath());
    selectLocalDirViewItem();
}

void MainWindow::selectLocalDirViewItem()
{
    QString path = localFileModel->rootPath();
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QModelIndex folder = path.isEmpty() ? QModelIndex() : localDirModel->index(path);
    if (folder.isValid()) {
        ui->fsDirView->scrollTo(folder, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(folder);
    }
    clearVaultSelection();
}

void MainWindow::showLocalFolder(const QString &path)
{
    IdleGuard idle(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setLocalRoot(path);
    ui->fsTreeView->setFocus();
    if (!path.isEmpty())
        selectLocalDirViewItem();
    clearVaultSelection();
    QApplication::restoreOverrideCursor();
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    showLocalFolder(QString());
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        showLocalFolder(desktop);
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        showLocalFolder(documents);
}

void MainWindow::showEngineError(const std::exception &error)
{
    okMessage(QMessageBox::Warning, QString::fromUtf8(error.what()));
}
