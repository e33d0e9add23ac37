#include "mainwindow.h"
#include "guiwait.h"
#include "runningcommands.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"

#include "fileutils.h"
#include "guiitemlocker.h"
#include "localfilesystemmodel.h"
#include "processvalues.h"
#include "utils.h"
#include "vaultreloads.h"
#include "vekcheck.h"
#include "vekcipherprops.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "veksearchindex.h"
#include "vekvault.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QtConcurrent>

#include <utility>

using Hollin::FileUtils;

namespace {

// The vault of that id among the root's children; the caller holds the root's lock.
VEKVault *vaultWithId_imp(const QUuid &id)
{
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        if (child->isVault() && child->getId() == id)
            return static_cast<VEKVault *>(child);
    }
    return nullptr;
}

// Runs a vault operation on the pool. The vault is looked up by id there and the root stays
// read-locked meanwhile, so the vault cannot leave the tree under the operation.
QFuture<int> runOnVault(const QUuid &id, int (*operation)(VEKVault *))
{
    return QtConcurrent::run([id, operation] {
        try {
            VEKItemTryLocker rootLock(VEKFileSystem::getInstance(), false, VEKItem::LockTimeout);
            VEKVault *vault = vaultWithId_imp(id);
            return vault ? operation(vault) : int(VEKException::VaultNotFound);
        } catch (const VEKException &e) {
            return e.code();
        }
    });
}

} // namespace

VEKVault *MainWindow::vaultWithId(const QUuid &id)
{
    GuiItemLocker lock(VEKFileSystem::getInstance(), false);
    return vaultWithId_imp(id);
}

// ---- Pool work ----

int MainWindow::runVaultTask(VEKVault *vault, int (*operation)(VEKVault *), const QString &what)
{
    const QUuid id = vault->getId();
    // One task per vault at a time: one asked for while another runs (the window works
    // during the wait) starts after it.
    while (!vaultSaves.value(id).isFinished()) {
        GuiWait before(what);
        if (before.forFuture(vaultSaves.value(id)) == GuiWait::Result::TimedOut)
            return VaultTaskTimedOut;
    }
    const QFuture<int> task = runOnVault(id, operation);
    vaultSaves.insert(id, task);
    GuiWait wait(what);
    if (wait.forFuture(task) == GuiWait::Result::TimedOut) {
        // It goes on by itself (it holds nothing of this frame); the lock waits for it, and the
        // vault's next task starts after it.
        runningCommands->adopt(what, task);
        return VaultTaskTimedOut;
    }
    if (vaultSaves.value(id) == task)
        vaultSaves.remove(id);
    return task.result();
}

bool MainWindow::waitForVaultListSave()
{
    if (vaultListSave.isFinished())
        return true;
    GuiWait wait(tr("Saving the list of vaults"));
    return wait.forFuture(vaultListSave) == GuiWait::Result::Finished;
}

int MainWindow::saveVaultListOnPool()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
    if (!waitForVaultListSave())
        return VaultTaskTimedOut;
    // The key is copied here: a password change replaces the session key on this thread while
    // a write that outlived its wait may not have begun.
    const QFuture<int> write = QtConcurrent::run(QThreadPool::globalInstance(), [root, listPath, key = sessionKey()] {
        try {
            return root->saveToFile(listPath, key);
        } catch (const VEKException &e) {
            return e.result();
        }
    });
    vaultListSave = write;
    GuiWait wait(tr("Saving the list of vaults"));
    if (wait.forFuture(write) == GuiWait::Result::Finished)
        return write.result();
    runningCommands->adopt(tr("Saving the list of vaults"), write);
    return VaultTaskTimedOut;
}

QString MainWindow::vaultTaskError(int result)
{
    return result == VaultTaskTimedOut ? tr("The drive did not answer in time; the work goes on in the background.")
                                       : VEKException::messageFor(result);
}

int MainWindow::loadVaultOnPool(VEKVault *vault)
{
    // The folder tree that shows the vault next reads every folder's index: they are read
    // here too, on several pool threads, and not one after another on the GUI thread.
    const QUuid id = vault->getId();
    const int result = runVaultTask(vault, [](VEKVault *v) {
        const int loaded = v->load();
        if (loaded == 0)
            v->preloadFolders();
        return loaded;
    }, tr("Loading the vault “%1”").arg(vault->getName()));
    if (result == VaultTaskTimedOut) {
        // A load that ends later leaves nothing loaded that the window does not follow.
        auto *late = new QFutureWatcher<int>(this);
        connect(late, &QFutureWatcherBase::finished, this, [this, late, id] {
            late->deleteLater();
            VEKVault *loaded = vaultWithId(id);
            if (!loaded || !loaded->isLoaded())
                return;
            if (isLocked())
                unloadVault(loaded);
            else
                followLoadedVault(loaded);
        });
        late->setFuture(vaultSaves.value(id));
    }
    return result;
}

int MainWindow::saveVaultVersionOnPool(VEKVault *vault)
{
    return runVaultTask(vault, [](VEKVault *v) { return v->saveVaultVersion(); },
                        tr("Saving the vault “%1”").arg(vault->getName()));
}

int MainWindow::saveVaultOnPool(VEKVault *vault)
{
    return runVaultTask(vault, [](VEKVault *v) { return v->save(); },
                        tr("Saving the vault “%1”").arg(vault->getName()));
}

bool MainWindow::reportSave(const QString &vaultName, int result)
{
    if (result == 0)
        return true;
    VEKLOG(VEKLogger::Error) << "vault save failed" << result;
    okMessage(QMessageBox::Warning,
                tr("The vault %1 could not be saved; your changes are kept until it can be. The error is: %2")
                    .arg(vaultName, vaultTaskError(result)));
    return false;
}

void MainWindow::rebuildSearchIndexLater()
{
    if (!searchRebuild) {
        searchRebuild = new QFutureWatcher<void>(this);
        connect(searchRebuild, &QFutureWatcherBase::finished, this, [this] {
            if (searchRebuildQueued) {
                searchRebuildQueued = false;
                rebuildSearchIndexLater();
            }
        });
    }
    // One rebuild runs and one waits: every change before the waiting one starts is in it.
    if (searchRebuild->isRunning()) {
        searchRebuildQueued = true;
        return;
    }
    searchRebuild->setFuture(QtConcurrent::run([] {
        try {
            VEKSearchIndex::getInstance()->rebuildSearchIndex();
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "search index rebuild failed" << e.what();
        }
    }));
}

void MainWindow::waitForNavigationTasks()
{
    searchRebuildQueued = false;
    VEKSearchIndex::getInstance()->cancel();
    if (searchRebuild)
        searchRebuild->waitForFinished();
}

void MainWindow::followLoadedVault(VEKVault *vault)
{
    followVaultReloads(vault);
    connectVaultSignals(vault);
    if (syncController)
        syncController->followVault(vault);
    scanVault(vault);
}

// ---- Commit ----

void MainWindow::commitContainerChange(VEKItemContainer *container)
{
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        if (container && container->className() == VEKItem::RootClass) {
            if (sessionKeySet()) {
                const QString listPath = settingsPath + QStringLiteral("/filesystem.dat");
                // Flushed to the drive, which can take long on a stick; drive events wait.
                if (saveVaultListOnPool() != 0)
                    okMessage(QMessageBox::Warning,
                                tr("The list of vaults could not be saved to %1.")
                                    .arg(QDir::toNativeSeparators(listPath)));
            } else {
                // Encrypted with the random start-up key, the list could never be read again.
                VEKLOG(VEKLogger::Info) << "vault list not written: the drive is not unlocked";
            }

            // By id: the saves let the window work, and the root may change meanwhile.
            QList<QPair<QUuid, QString>> changed;
            {
                GuiItemLocker lock(root, false);
                for (VEKItem *child : root->getChildren()) {
                    if (!child->isVault())
                        continue;
                    auto *vault = static_cast<VEKVault *>(child);
                    if (vault->isLoaded() && vault->isSaveNeeded() && QFileInfo::exists(vault->getPhysicalPath()))
                        changed.append({vault->getId(), vault->getName()});
                }
            }
            for (const auto &entry : qAsConst(changed)) {
                if (VEKVault *vault = vaultWithId(entry.first))
                    reportSave(entry.second, saveVaultOnPool(vault));
            }
            updateViewModeActions();
            VEKFileSystemTreeModel::getInstance()->refresh();
            searchIndexBuilt = false;
            return;
        }

        // A refresh in the icon view lays out every icon; the list mode is cheaper meanwhile.
        const bool icons = ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode;
        if (icons)
            ui->listView->setViewMode(QListView::ListMode);
        VEKItem *vaultItem = nullptr;
        if (container && getVault(container, vaultItem) == 0 && vaultItem) {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            if (QFileInfo::exists(vault->getPhysicalPath())) {
                reportSave(vault->getName(), saveVaultOnPool(vault));
                scanVault(vault);
            }
        }
        VEKFileSystemTreeModel::getInstance()->refresh();
        if (icons)
            ui->listView->setViewMode(QListView::IconMode);
        rebuildSearchIndexLater();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::commitContainerChanges(const QList<QPointer<VEKItemContainer>> &containers)
{
    // By id, the null id for the root: a commit lets the window work, and a container may go
    // meanwhile.
    QSet<QUuid> committed;
    for (const QPointer<VEKItemContainer> &container : containers) {
        if (!container)
            continue;
        VEKItem *vault = nullptr;
        if (container->className() != VEKItem::RootClass && (getVault(container, vault) != 0 || !vault)) {
            commitContainerChange(container);
            continue;
        }
        const QUuid id = vault ? vault->getId() : QUuid();
        if (committed.contains(id))
            continue;
        committed.insert(id);
        commitContainerChange(container);
    }
}

void MainWindow::commitAndShow(VEKItemContainer *container)
{
    // The commit's wait lets the window work: the container may go meanwhile.
    const QPointer<VEKItemContainer> guard(container);
    commitContainerChange(container);
    if (guard)
        showContainer(guard);
}

void MainWindow::refreshFolder(const QString &path)
{
    try {
        // Not locked across the save: the lock or a command may need the folder meanwhile.
        if (VEKItemContainer *container = containerOf(VEKFileSystem::getInstance()->findContainer(path)))
            commitAndShow(container);
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

void MainWindow::refreshLocalFileList(const QString &)
{
    localFileModel->setRootPath(localFileModel->rootPath());
}

// ---- The first vault after an unlock ----

void MainWindow::showAddFileScreen()
{
    // A failure already told is not tried and told a second time.
    const QList<QUuid> toldFailures = std::exchange(failedVaultLoads, {});
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        VEKItem *first = root->getItemCount() > 0 ? root->getItemAt(0) : nullptr;
        if (!first) {
            // Reached after a vault list that could not be read: the empty root, not an end.
            VEKLOG(VEKLogger::Warning) << "no vault to show";
            showContainer(root);
            return;
        }
        if (first->isVault() && first->getName().isEmpty()) {
            auto *vault = static_cast<VEKVault *>(first);
            const QUuid id = vault->getId();
            Utils::setVaultFolderIcon(vault->getPhysicalPath());
            vault->readVaultVersion();
            const int result = loadVaultOnPool(vault);
            vault = vaultWithId(id);
            if (!vault)
                return;
            if (result == 0) {
                vault->startHeartbeat();
                VEKLOG(VEKLogger::Info) << "Index file read succesful";
                followLoadedVault(vault);
            }
            first = vault;
        }
        if (first->getName().isEmpty())
            return;

        VEKItemContainer *container = containerOf(root->findContainer(first->getName()));
        if (!container)
            return;
        pushHistory(container);
        if (ui->actionDetails->isChecked()) {
            vaultModel->setWrapNames(false);
            showViewPage(0);
        }
        if (!container->isVault())
            return;
        auto *vault = static_cast<VEKVault *>(container);
        if (!vault->isLoaded() && !toldFailures.contains(vault->getId())) {
            const QUuid id = vault->getId();
            const int result = loadVaultOnPool(vault);
            vault = vaultWithId(id);
            if (!vault)
                return;
            if (result == 0)
                followLoadedVault(vault);
            else
                okMessage(QMessageBox::Warning,
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(vaultTaskError(result)), appTitle());
        }
        currentCipherType = vault->getCipherType();
        if (vault->isLoaded()) {
            showContainer(vault);
            // Expanding a vault of many folders in the folder tree takes a turn of its own.
            QTimer::singleShot(0, this, [this] {
                if (!isLocked())
                    selectCurrentDirViewItem();
            });
        }
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}

// ---- Status bar ----

QString MainWindow::vaultStatisticsText(const QString &vaultName, int cipherId, qint64 storedSize, bool diskKnown,
                                        quint64 freeBytes, quint64 totalBytes)
{
    QString text = vaultName + QCoreApplication::translate("MainWindowClass", ", Vault Protection: %1").arg(VEKCipherProps(cipherId).getName())
                   + QLatin1Char('\n');
    if (!diskKnown)
        return text;
    if (totalBytes == 0)
        return text + QCoreApplication::translate("MainWindowClass", " (%1% used)").arg(0.0, 0, 'f', 2);
    freeBytes = qMin(freeBytes, totalBytes);
    text += FileUtils::formatSize(freeBytes) + QLatin1Char(' ') + QCoreApplication::translate("MainWindowClass", "free on disk out of")
            + QLatin1Char(' ') + FileUtils::formatSize(totalBytes);
    // The share of the whole disk in use, in single precision as it has always been shown; it
    // is the disk's, so a new, empty vault shows it too.
    Q_UNUSED(storedSize)
    const float used = float(totalBytes - freeBytes) / float(totalBytes);
    const QString share = QString::number(double(used * 100.0f), 'f', used <= 0.001f ? 3 : 2);
    return text + QCoreApplication::translate("MainWindowClass", " (%1% used)").arg(share);
}

void MainWindow::updateVaultStats(VEKItem *item)
{
    VEKItemContainer *container = containerOf(item);
    VEK_CHECK(container);
    try {
        VEKItem *vaultItem = nullptr;
        if (getVault(container, vaultItem) != 0 || !vaultItem) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        auto *vault = static_cast<VEKVault *>(vaultItem);
        if (!vault->isLoaded() || isLocked()) {
            vaultIconLabel->hide();
            vaultStatisticsLabel->hide();
            return;
        }
        const QString folder = vault->getPhysicalPath();
        quint64 freeBytes = 0;
        quint64 totalBytes = 0;
        const bool known = diskSpace->freeBytes(folder, freeBytes) && diskSpace->totalBytes(folder, totalBytes);
        // The line shows the disk's figures only: the vault's stored size, which walks every
        // item of the vault, is not needed for it.
        vaultStatisticsLabel->setText(
            vaultStatisticsText(vault->getName(), vault->getCipherType(), 0, known, freeBytes, totalBytes));
        vaultIconLabel->show();
        vaultStatisticsLabel->show();
    } catch (const VEKException &e) {
        showEngineError(e);
    }
}
