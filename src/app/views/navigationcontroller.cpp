#include "navigationcontroller.h"

#include "mainwindow.h"
#include "devicecontroller.h"
#include "propertiescontroller.h"
#include "viewscontroller.h"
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

NavigationController::NavigationController(MainWindow *window)
    : QObject(window)
    , m_window(window)
    , ui(window->ui)
{
}

void NavigationController::connectNavigation()
{
    connect(ui->treeView, &QWidget::customContextMenuRequested, m_window, &MainWindow::showContextMenu);
    connect(ui->listView, &QWidget::customContextMenuRequested, m_window, &MainWindow::showContextMenu);
    connect(ui->treeView->header(), &QWidget::customContextMenuRequested, m_window, &MainWindow::showHeaderContextMenu);
    connect(ui->fsTreeView, &QWidget::customContextMenuRequested, m_window, &MainWindow::localShowContextMenu);
    connect(m_window->vaultModel, &VEKFileSystemModel::modelSorted, m_window, &MainWindow::onModelSorted);
    connectVaultSelection();
    // Until the user works in a pane, commands act on the vault side.
    m_window->activeModelPointer = m_window->vaultModel;
}

// ---- The shown container ----

void NavigationController::showContainer(VEKItemContainer *container)
{
    VEK_CHECK(container);
    // A folder whose index cannot be read is not shown as an empty one: its parent is, and the
    // vault reports the damage at its next beat.
    if (container->className() == VEKItem::FolderClass && !container->isLoaded()) {
        bool unreadable = false;
        try {
            GuiItemLocker lock(container, false);
            container->ensureLoaded();
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "cannot show an unreadable folder:" << e.message();
            unreadable = e.code() != VEKException::ItemLocked;
        }
        VEKItemContainer *parent = container->getParent();
        if (unreadable && parent) {
            if (m_window->vaultModel->container() != container)
                m_window->okMessage(QMessageBox::Warning,
                                    tr("The folder %1 cannot be read: its index file is damaged. Its files stay on "
                                       "the drive, and repairing the vault brings them back.")
                                        .arg(container->getName()));
            showContainer(parent);
            return;
        }
    }
    try {
        restoreVaultModel();
        m_window->vaultModel->setContainer(container);
        VEKItemContainer *shown = m_window->vaultModel->container();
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
        // A drive that takes no writes gets no new folder in its vaults (the computer side's
        // own rule still offers it there).
        ui->actionNew_Folder->setEnabled(acceptsFolders && !m_window->readOnlyDrive);
        ui->actionBackupAllVault->setEnabled(acceptsFolders);
        // The context menu's backup of the shown vault, as the Tools menu's.
        ui->actionBackupVault->setEnabled(acceptsFolders);
        ui->actionBackupVault->setVisible(m_window->vaultsOpen);
        ui->actionBackupAllVault->setVisible(m_window->vaultsOpen || m_window->pellmorDevice);
        ui->actionRestore_Vault->setVisible(m_window->vaultsOpen || m_window->pellmorDevice);
        // The wizard restores into open vaults only (a read-only drive keeps it off).
        ui->actionRestore_Vault->setEnabled(m_window->vaultsOpen || m_window->pellmorDevice);
        ui->actionVaultProperty->setEnabled(acceptsFolders);
        ui->actionAddSyncPeer->setEnabled(false);
        ui->actionSelectAll->setEnabled(m_window->vaultsOpen);
        ui->actionOptions->setEnabled(m_window->vaultsOpen);
        if (m_window->pellmorDevice)
            ui->actionChange_Password->setEnabled(false);
        ui->actionLock->setEnabled(m_window->vaultsOpen || (m_window->pellmorDevice && m_window->deviceController->hasOpenVault()));

        // The model was just reset: nothing is selected to rename or delete.
        ui->actionRenameItem->setEnabled(false);
        ui->actionDeleteItem->setEnabled(false);
        ui->actionDeleteItem->setVisible(m_window->vaultsOpen);

        ui->actionMoveHome->setEnabled(!root);
        ui->actionMoveBack->setEnabled(m_historyPosition > 0);
        ui->actionMoveForward->setEnabled(m_historyPosition < m_history.size());
        lock.release();
        m_window->updateClipboardActions();

        if (!root)
            m_window->updateVaultStats(shown);
        if (ui->actionDetails->isChecked())
            m_window->views()->applyTextMode(true);
        ui->treeView->setFocus();
        m_window->updateSyncIcon();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void NavigationController::restoreVaultModel()
{
    if (ui->treeView->model() && ui->treeView->model()->objectName() == m_window->vaultModel->objectName())
        return;
    ui->treeView->setModel(m_window->vaultModel);
    ui->listView->setModel(m_window->vaultModel);
    connectVaultSelection();
    // Drags and drops join the views with the clipboard and the computer side again.
    m_window->setVaultDragDrop(true);
    showContainer(m_window->vaultModel->container());
}

void NavigationController::connectVaultSelection()
{
    // A new model brings new selection models.
    connect(ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NavigationController::vaultSelectionChanged, Qt::UniqueConnection);
    connect(ui->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NavigationController::vaultSelectionChanged, Qt::UniqueConnection);
}

QAbstractItemView *NavigationController::activeVaultView() const
{
    if (ui->vekViewStackedWidget->currentIndex() == 1)
        return ui->listView;
    return ui->treeView;
}

QList<VEKItem *> NavigationController::selectedItems()
{
    if (ui->vekViewStackedWidget->currentIndex() == 1)
        return ui->listView->selectedItems();
    return ui->treeView->selectedItems();
}

VEKItemContainer *NavigationController::currentContainer()
{
    const QList<VEKItem *> selected = selectedItems();
    if (selected.isEmpty())
        return m_window->vaultModel->container();
    if (selected.size() == 1) {
        if (VEKItemContainer *container = MainWindow::containerOf(selected.first()))
            return container;
    }
    return selected.first()->getParent();
}

VEKVault *NavigationController::currentVault()
{
    return m_currentVaultId.isNull() ? nullptr : m_window->vaultWithId(m_currentVaultId);
}

// ---- History ----

void NavigationController::pushHistory(VEKItemContainer *container)
{
    const QString path = container->getFullPath();
    if (m_history.isEmpty() || m_history.last() != path)
        m_history.append(path);
    m_historyPosition = m_history.size();
}

void NavigationController::addToHistory(const QString &path)
{
    if (!m_history.contains(path)) {
        m_history.append(path);
        m_historyPosition = m_history.size();
    }
}

void NavigationController::clearHistory()
{
    m_history.clear();
    m_historyPosition = 0;
    ui->actionMoveBack->setEnabled(false);
    ui->actionMoveForward->setEnabled(false);
}

void NavigationController::moveBack()
{
    MainWindow::IdleGuard idle(m_window);
    if (m_historyPosition == 0)
        return;
    try {
        --m_historyPosition;
        VEKItemContainer *entered =
            MainWindow::containerOf(VEKFileSystem::getInstance()->findContainer(m_history.at(m_historyPosition)));
        if (!entered) {
            ui->actionMoveBack->setEnabled(m_historyPosition > 0);
            ui->actionMoveForward->setEnabled(true);
            return;
        }
        restoreVaultModel();
        // Back shows the parent of the container that was entered.
        VEKItemContainer *parent = entered->getParent();
        if (parent)
            showContainer(parent);
        if (!parent || parent->getFullPath().isEmpty())
            m_window->updateViewModeActions();
        else
            m_window->views()->reapplyViewMode();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void NavigationController::moveForward()
{
    MainWindow::IdleGuard idle(m_window);
    if (m_historyPosition >= m_history.size())
        return;
    try {
        VEKItemContainer *entered =
            MainWindow::containerOf(VEKFileSystem::getInstance()->findContainer(m_history.at(m_historyPosition)));
        if (!entered)
            return;
        ++m_historyPosition;
        restoreVaultModel();
        showContainer(entered);
        m_window->views()->reapplyViewMode();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void NavigationController::moveHome()
{
    MainWindow::IdleGuard idle(m_window);
    m_window->updateViewModeActions();
    showContainer(VEKFileSystem::getInstance());
    selectCurrentDirViewItem();
}

// ---- Vault folder tree ----

QModelIndex NavigationController::findDirViewItem(const QModelIndex &index, const QString &path)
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

void NavigationController::selectCurrentDirViewItem()
{
    VEKItemContainer *shown = m_window->vaultModel->container();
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
        VEKLOG(VEKLogger::Error) << "NavigationController::selectCurrentDirViewItem" << e.what();
    }
}

// ---- The selection rule of the vault views ----

void NavigationController::vaultEntryClicked()
{
    MainWindow::IdleGuard idle(m_window);
    updateVaultSelectionActions();
}

void NavigationController::vaultSelectionChanged()
{
    if (m_clearingVaultSelection)
        return;
    MainWindow::IdleGuard idle(m_window);
    updateVaultSelectionActions();
}

void NavigationController::setShortcutPane(Pane pane)
{
    if (pane == Pane::Vault) {
        m_window->removeAction(ui->actionLocalRenameItem);
        m_window->removeAction(ui->actionLocalDeleteItem);
    } else {
        // The vault pair stays in the menu; disabled, it leaves F2 and Delete to this pair.
        ui->actionRenameItem->setEnabled(false);
        ui->actionDeleteItem->setEnabled(false);
        m_window->addAction(ui->actionLocalRenameItem);
        m_window->addAction(ui->actionLocalDeleteItem);
    }
}

void NavigationController::updateVaultSelectionActions()
{
    ui->actionDecrypt_File->setEnabled(false);
    ui->actionRenameItem->setEnabled(false);
    ui->actionDeleteItem->setEnabled(false);
    ui->fsTreeView->clearSelection();
    setShortcutPane(Pane::Vault);

    VEKItemContainer *shown = m_window->vaultModel->container();
    const QList<VEKItem *> selected = selectedItems();
    try {
        // On the special device the password belongs to one vault: the one selected at the root.
        if (m_window->pellmorDevice)
            ui->actionChange_Password->setEnabled(false);
        if (selected.isEmpty()) {
            const bool acceptsFiles = shown && shown->canAddFile();
            ui->actionNew_Folder->setEnabled(shown && shown->canAddFolder());
            ui->actionBackupVault->setEnabled(shown && shown->canAddFolder());
            ui->actionBackupAllVault->setEnabled(shown && shown->canAddFolder());
            ui->actionAdd_Files->setEnabled(acceptsFiles);
            ui->actionVaultProperty->setEnabled(acceptsFiles);
            ui->actionAddSyncPeer->setEnabled(false);
            m_window->vaultIconLabel->setVisible(acceptsFiles);
            m_window->vaultStatisticsLabel->setVisible(acceptsFiles);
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
            if (m_window->pellmorDevice)
                ui->actionChange_Password->setEnabled(itemClass == VEKItem::VaultClass);
            if (shown && !shown->getFullPath().isEmpty()) {
                // Inside a vault new items go into the shown container.
                ui->actionNew_Folder->setEnabled(shown->canAddFolder());
                ui->actionAdd_Files->setEnabled(shown->canAddFile());
                ui->actionVaultProperty->setEnabled(shown->canAddFile());
                if (m_window->pellmorDevice)
                    ui->actionChange_Password->setEnabled(false);
            }
            if (itemClass == VEKItem::VaultClass) {
                auto *vault = static_cast<VEKVault *>(item);
                m_currentVaultId = vault->getId();
                m_vaultKey = vault->getKey();
                ui->actionRenameItem->setEnabled(vault->isLoaded());
                ui->actionVaultProperty->setEnabled(true);
                ui->actionAddSyncPeer->setEnabled(false);
                m_window->vaultIconLabel->setVisible(true);
                m_window->vaultStatisticsLabel->setVisible(true);
                lock.release();
                m_window->updateVaultStats(vault);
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
            ui->actionDeleteItem->setEnabled(m_window->allItemsOpen(selected));
            const bool searchShown = activeVaultView()->model() != m_window->vaultModel;
            ui->actionDecrypt_File->setEnabled(searchShown ? m_window->canCopyItems(selected)
                                                           : shown && shown->className() != VEKItem::RootClass);
        }
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
    if (m_window->readOnlyDrive)
        ui->actionNew_Folder->setEnabled(false);
    m_window->activeModelPointer = m_window->vaultModel;
    m_window->updateClipboardActions();
    m_window->updateSyncIcon();
}

void NavigationController::clearVaultSelection()
{
    // Without the vault rule, which would make the vault side the pane in use.
    m_clearingVaultSelection = true;
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
    m_clearingVaultSelection = false;
    ui->actionDecrypt_File->setEnabled(false);
    ui->actionRenameItem->setEnabled(false);
    ui->actionDeleteItem->setEnabled(false);
}

// ---- Opening an entry of the vault views ----

void NavigationController::openVaultEntry(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    VEKItem *item = VEKFileSystemModel::itemFromIndex(index);
    if (!item)
        return;
    MainWindow::IdleGuard idle(m_window);
    try {
        switch (item->className()) {
        case VEKItem::FileClass:
            m_window->openFileInEditor(static_cast<VEKFile *>(item));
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
        m_window->showEngineError(e);
        return;
    }
    m_window->activeModelPointer = m_window->vaultModel;
}

bool NavigationController::enterContainer(VEKItemContainer *container)
{
    const bool isVault = container->className() == VEKItem::VaultClass;
    if (isVault) {
        m_window->vaultOpenedFromTree = true;
        if (!QFileInfo(static_cast<VEKVault *>(container)->getPhysicalPath()).isDir()) {
            m_window->okMessage(QMessageBox::Warning,
                        tr("This vault could not be loaded, it may be located on another computer or the original "
                           "vault file has been manually removed."));
            return false;
        }
        auto *shownVault = static_cast<VEKVault *>(container);
        if (!m_window->pellmorDevice && !shownVault->isLoaded() && !QFileInfo::exists(shownVault->indexFilePath())
            && !m_window->propertiesController->offerRepair(shownVault))
            return false;
    }

    pushHistory(container);
    if (isVault) {
        auto *vault = static_cast<VEKVault *>(container);
        const QUuid id = vault->getId();
        if (m_window->pellmorDevice && !vault->isLoaded() && !m_window->deviceController->unlockForOpening(vault))
            return false;
        vault = m_window->vaultWithId(id);
        if (!vault)
            return false;
        if (!vault->isLoaded()) {
            // The load takes the name index.dat holds; the vault list's name stays.
            const QString listedName = vault->getName();
            const int result = m_window->loadVaultOnPool(vault);
            vault = m_window->vaultWithId(id);
            if (!vault)
                return false;
            if (result == 0) {
                vault->setName(listedName);
                m_window->followLoadedVault(vault);
                m_window->reportSave(listedName, m_window->saveVaultOnPool(vault));
            } else {
                m_window->okMessage(QMessageBox::Warning,
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(VEKException::messageFor(result)));
            }
        }
        container = vault;
        currentCipherType = vault->getCipherType();
        m_vaultKey = vault->getKey();
    }

    if (!isVault || static_cast<VEKVault *>(container)->isLoaded()) {
        showContainer(container);
        m_window->views()->reapplyViewMode();
        selectCurrentDirViewItem();
    }
    restoreVaultModel();
    m_window->searchIndexBuilt = false;
    return true;
}

// ---- The computer side ----

void NavigationController::setLocalRoot(const QString &path)
{
    m_window->localFileModel->setRootPath(path);
}

void NavigationController::localFolderClicked(const QModelIndex &index)
{
    MainWindow::IdleGuard idle(m_window);
    clearVaultSelection();
    ui->actionNew_Folder->setEnabled(false);
    const QFileInfo folder = m_window->localDirModel->fileInfo(index);
    if (folder.exists()) {
        setLocalRoot(folder.absoluteFilePath());
        ui->actionNew_Folder->setEnabled(FileUtils::isDirWritable(folder.absoluteFilePath()));
    } else {
        setLocalRoot(QString());
    }
    m_window->activeModelPointer = m_window->localFileModel;
    ui->fsTreeView->setFocus();
}

void NavigationController::localEntryClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MainWindow::IdleGuard idle(m_window);
    updateLocalSelectionActions();
}

void NavigationController::updateLocalSelectionActions()
{
    for (QAction *action : {ui->actionDecrypt_File, ui->actionRenameItem, ui->actionDeleteItem, ui->actionNew_Folder,
                            ui->actionAdd_Files, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem,
                            ui->actionMoveItem})
        action->setEnabled(false);

    int rows = 0;
    if (ui->fsTreeView->hasFocus())
        rows = ui->fsTreeView->selectionModel()->selectedRows(0).size();

    const bool folderShown = !m_window->localFileModel->rootPath().isEmpty();
    ui->actionLocalDeleteItem->setVisible(folderShown);
    ui->actionLocalRenameItem->setVisible(folderShown);

    if (rows > 0) {
        setShortcutPane(Pane::Local);
        ui->actionLocalRenameItem->setEnabled(rows == 1);
        ui->actionLocalDeleteItem->setEnabled(true);
    } else {
        ui->actionNew_Folder->setEnabled(folderShown && FileUtils::isDirWritable(m_window->localFileModel->rootPath()));
    }
    m_window->activeModelPointer = m_window->localFileModel;
}

void NavigationController::localEntryDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return;
    MainWindow::IdleGuard idle(m_window);
    openLocalEntry(index);
    m_window->activeModelPointer = m_window->localFileModel;
}

void NavigationController::openLocalEntry(const QModelIndex &index)
{
    const QFileInfo entry = m_window->localFileModel->getFileInfo(index);
    if (!entry.exists())
        return;
    if (entry.isFile()) {
        if (!m_window->openInProgram(entry.absoluteFilePath(), true))
            m_window->okMessage(QMessageBox::Information,
                        tr("The application can not open it because it can not find any editors for this type "
                           "of file."));
        return;
    }
    setLocalRoot(entry.absoluteFilePath());
    selectLocalDirViewItem();
}

void NavigationController::selectLocalDirViewItem()
{
    QString path = m_window->localFileModel->rootPath();
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QModelIndex folder = path.isEmpty() ? QModelIndex() : m_window->localDirModel->index(path);
    if (folder.isValid()) {
        ui->fsDirView->scrollTo(folder, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(folder);
    }
    clearVaultSelection();
}

void NavigationController::showLocalFolder(const QString &path)
{
    MainWindow::IdleGuard idle(m_window);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setLocalRoot(path);
    ui->fsTreeView->setFocus();
    if (!path.isEmpty())
        selectLocalDirViewItem();
    clearVaultSelection();
    QApplication::restoreOverrideCursor();
}

void NavigationController::browseComputer()
{
    showLocalFolder(QString());
}

void NavigationController::browseDesktop()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        showLocalFolder(desktop);
}

void NavigationController::browseDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        showLocalFolder(documents);
}
