#include "containerrefreshcontroller.h"

#include "mainwindow.h"
#include "viewscontroller.h"
#include "guiwait.h"
#include "runningcommands.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"

#include "biditext.h"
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
#include <QLocale>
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

ContainerRefreshController::ContainerRefreshController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

VEKVault *ContainerRefreshController::vaultWithId(const QUuid &id)
{
    GuiItemLocker lock(VEKFileSystem::getInstance(), false);
    return vaultWithId_imp(id);
}

// ---- Pool work ----

int ContainerRefreshController::runVaultTask(VEKVault *vault, int (*operation)(VEKVault *), const QString &what)
{
    const QUuid id = vault->getId();
    // One task per vault at a time: one asked for while another runs (the window works
    // during the wait) starts after it.
    while (!m_vaultSaves.value(id).isFinished()) {
        GuiWait before(what);
        if (before.forFuture(m_vaultSaves.value(id)) == GuiWait::Result::TimedOut)
            return MainWindow::VaultTaskTimedOut;
    }
    const QFuture<int> task = runOnVault(id, operation);
    m_vaultSaves.insert(id, task);
    GuiWait wait(what);
    if (wait.forFuture(task) == GuiWait::Result::TimedOut) {
        // It goes on by itself (it holds nothing of this frame); the lock waits for it, and the
        // vault's next task starts after it.
        m_window->runningCommands->adopt(what, task);
        return MainWindow::VaultTaskTimedOut;
    }
    if (m_vaultSaves.value(id) == task)
        m_vaultSaves.remove(id);
    return task.result();
}

bool ContainerRefreshController::waitForVaultListSave()
{
    if (m_vaultListSave.isFinished())
        return true;
    GuiWait wait(tr("Saving the list of vaults"));
    return wait.forFuture(m_vaultListSave) == GuiWait::Result::Finished;
}

int ContainerRefreshController::saveVaultListOnPool()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString listPath = m_window->settingsPath + QStringLiteral("/filesystem.dat");
    if (!waitForVaultListSave())
        return MainWindow::VaultTaskTimedOut;
    // The key is copied here: a password change replaces the session key on this thread while
    // a write that outlived its wait may not have begun.
    const QFuture<int> write = QtConcurrent::run(QThreadPool::globalInstance(), [root, listPath, key = sessionKey()] {
        try {
            return root->saveToFile(listPath, key);
        } catch (const VEKException &e) {
            return e.result();
        }
    });
    m_vaultListSave = write;
    GuiWait wait(tr("Saving the list of vaults"));
    if (wait.forFuture(write) == GuiWait::Result::Finished)
        return write.result();
    m_window->runningCommands->adopt(tr("Saving the list of vaults"), write);
    return MainWindow::VaultTaskTimedOut;
}

QString ContainerRefreshController::vaultTaskError(int result)
{
    return result == MainWindow::VaultTaskTimedOut ? tr("The drive did not answer in time; the work goes on in the background.")
                                       : VEKException::messageFor(result);
}

int ContainerRefreshController::loadVaultOnPool(VEKVault *vault)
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
    if (result == MainWindow::VaultTaskTimedOut) {
        // A load that ends later leaves nothing loaded that the window does not follow.
        auto *late = new QFutureWatcher<int>(m_window);
        connect(late, &QFutureWatcherBase::finished, this, [this, late, id] {
            late->deleteLater();
            VEKVault *loaded = vaultWithId(id);
            if (!loaded || !loaded->isLoaded())
                return;
            if (m_window->isLocked())
                m_window->unloadVault(loaded);
            else
                followLoadedVault(loaded);
        });
        late->setFuture(m_vaultSaves.value(id));
    }
    return result;
}

int ContainerRefreshController::saveVaultVersionOnPool(VEKVault *vault)
{
    return runVaultTask(vault, [](VEKVault *v) { return v->saveVaultVersion(); },
                        tr("Saving the vault “%1”").arg(vault->getName()));
}

int ContainerRefreshController::saveVaultOnPool(VEKVault *vault)
{
    return runVaultTask(vault, [](VEKVault *v) { return v->save(); },
                        tr("Saving the vault “%1”").arg(vault->getName()));
}

bool ContainerRefreshController::reportSave(const QString &vaultName, int result)
{
    if (result == 0)
        return true;
    VEKLOG(VEKLogger::Error) << "vault save failed" << result;
    m_window->okMessage(QMessageBox::Warning,
                tr("The vault %1 could not be saved; your changes are kept until it can be. The error is: %2")
                    .arg(vaultName, vaultTaskError(result)));
    return false;
}

void ContainerRefreshController::rebuildSearchIndexLater()
{
    if (!m_window->searchRebuild) {
        m_window->searchRebuild = new QFutureWatcher<void>(m_window);
        connect(m_window->searchRebuild, &QFutureWatcherBase::finished, this, [this] {
            if (m_window->searchRebuildQueued) {
                m_window->searchRebuildQueued = false;
                rebuildSearchIndexLater();
            }
        });
    }
    // One rebuild runs and one waits: every change before the waiting one starts is in it.
    if (m_window->searchRebuild->isRunning()) {
        m_window->searchRebuildQueued = true;
        return;
    }
    m_window->searchRebuild->setFuture(QtConcurrent::run([] {
        try {
            VEKSearchIndex::getInstance()->rebuildSearchIndex();
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "search index rebuild failed" << e.what();
        }
    }));
}

void ContainerRefreshController::waitForNavigationTasks()
{
    m_window->searchRebuildQueued = false;
    VEKSearchIndex::getInstance()->cancel();
    if (m_window->searchRebuild)
        m_window->searchRebuild->waitForFinished();
}

void ContainerRefreshController::followLoadedVault(VEKVault *vault)
{
    followVaultReloads(vault);
    m_window->connectVaultSignals(vault);
    if (m_window->syncController)
        m_window->syncController->followVault(vault);
    m_window->scanVault(vault);
}

// ---- Commit ----

void ContainerRefreshController::commitContainerChange(VEKItemContainer *container)
{
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        if (container && container->className() == VEKItem::RootClass) {
            if (sessionKeySet()) {
                const QString listPath = m_window->settingsPath + QStringLiteral("/filesystem.dat");
                // Flushed to the drive, which can take long on a stick; drive events wait.
                if (saveVaultListOnPool() != 0)
                    m_window->okMessage(QMessageBox::Warning,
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
            m_window->updateViewModeActions();
            VEKFileSystemTreeModel::getInstance()->refresh();
            m_window->searchIndexBuilt = false;
            return;
        }

        // A refresh in the icon view lays out every icon; the list mode is cheaper meanwhile.
        const bool icons = m_window->ui->actionThumbnail->isChecked() && m_window->ui->listView->viewMode() == QListView::IconMode;
        if (icons)
            m_window->ui->listView->setViewMode(QListView::ListMode);
        VEKItem *vaultItem = nullptr;
        if (container && getVault(container, vaultItem) == 0 && vaultItem) {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            if (QFileInfo::exists(vault->getPhysicalPath())) {
                reportSave(vault->getName(), saveVaultOnPool(vault));
                m_window->scanVault(vault);
            }
        }
        VEKFileSystemTreeModel::getInstance()->refresh();
        if (icons)
            m_window->ui->listView->setViewMode(QListView::IconMode);
        rebuildSearchIndexLater();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void ContainerRefreshController::commitContainerChanges(const QList<QPointer<VEKItemContainer>> &containers)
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

void ContainerRefreshController::commitAndShow(VEKItemContainer *container)
{
    // The commit's wait lets the window work: the container may go meanwhile.
    const QPointer<VEKItemContainer> guard(container);
    commitContainerChange(container);
    if (guard)
        m_window->showContainer(guard);
}

void ContainerRefreshController::refreshFolder(const QString &path)
{
    try {
        // Not locked across the save: the lock or a command may need the folder meanwhile.
        if (VEKItemContainer *container = MainWindow::containerOf(VEKFileSystem::getInstance()->findContainer(path)))
            commitAndShow(container);
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void ContainerRefreshController::refreshLocalFileList(const QString &)
{
    m_window->localFileModel->setRootPath(m_window->localFileModel->rootPath());
}

// ---- The first vault after an unlock ----

void ContainerRefreshController::showAddFileScreen()
{
    // A failure already told is not tried and told a second time.
    const QList<QUuid> toldFailures = std::exchange(m_window->failedVaultLoads, {});
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        VEKItem *first = root->getItemCount() > 0 ? root->getItemAt(0) : nullptr;
        if (!first) {
            // Reached after a vault list that could not be read: the empty root, not an end.
            VEKLOG(VEKLogger::Warning) << "no vault to show";
            m_window->showContainer(root);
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

        VEKItemContainer *container = MainWindow::containerOf(root->findContainer(first->getName()));
        if (!container)
            return;
        m_window->pushHistory(container);
        if (m_window->ui->actionDetails->isChecked()) {
            m_window->vaultModel->setWrapNames(false);
            m_window->views()->showViewPage(0);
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
                m_window->okMessage(QMessageBox::Warning,
                            tr("This vault could not be loaded, it may be located on another computer or the "
                               "original vault file has been manually removed. The error is: %1")
                                .arg(vaultTaskError(result)), MainWindow::appTitle());
        }
        currentCipherType = vault->getCipherType();
        if (vault->isLoaded()) {
            m_window->showContainer(vault);
            // Expanding a vault of many folders in the folder tree takes a turn of its own.
            QTimer::singleShot(0, this, [this] {
                if (!m_window->isLocked())
                    m_window->selectCurrentDirViewItem();
            });
        }
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

// ---- Status bar ----

QString ContainerRefreshController::vaultStatisticsText(const QString &vaultName, int cipherId, qint64 storedSize, bool diskKnown,
                                        quint64 freeBytes, quint64 totalBytes)
{
    // Each line is one text, so that a language (right to left too) places the name and the
    // figures as its own word order wants them. The inserted parts are isolated and each line
    // starts in the language's direction: a Latin vault name first in an Arabic line does not
    // turn the line around. Figures are written as the language writes numbers.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = QCoreApplication::translate("MainWindowClass", "%1, Vault Protection: %2")
                             .arg(BidiText::isolate(vaultName), BidiText::isolate(VEKCipherProps(cipherId).getName()))
                         + QLatin1Char('\n');
    if (!diskKnown)
        return BidiText::lines(text);
    if (totalBytes == 0)
        return BidiText::lines(text + QCoreApplication::translate("MainWindowClass", " (%1% used)")
                                          .arg(BidiText::isolate(locale.toString(0.0, 'f', 2))));
    freeBytes = qMin(freeBytes, totalBytes);
    // The share of the whole disk in use, in single precision as it has always been shown; it
    // is the disk's, so a new, empty vault shows it too.
    Q_UNUSED(storedSize)
    const float used = float(totalBytes - freeBytes) / float(totalBytes);
    const QString share = locale.toString(double(used * 100.0f), 'f', used <= 0.001f ? 3 : 2);
    return BidiText::lines(text
                           + QCoreApplication::translate("MainWindowClass", "%1 free on disk out of %2 (%3% used)")
                                 .arg(BidiText::isolate(FileUtils::formatSize(freeBytes)),
                                      BidiText::isolate(FileUtils::formatSize(totalBytes)), BidiText::isolate(share)));
}

void ContainerRefreshController::updateVaultStats(VEKItem *item)
{
    VEKItemContainer *container = MainWindow::containerOf(item);
    VEK_CHECK(container);
    try {
        VEKItem *vaultItem = nullptr;
        if (getVault(container, vaultItem) != 0 || !vaultItem) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        auto *vault = static_cast<VEKVault *>(vaultItem);
        if (!vault->isLoaded() || m_window->isLocked()) {
            m_window->vaultIconLabel->hide();
            m_window->vaultStatisticsLabel->hide();
            return;
        }
        const QString folder = vault->getPhysicalPath();
        quint64 freeBytes = 0;
        quint64 totalBytes = 0;
        const bool known = m_diskSpace->freeBytes(folder, freeBytes) && m_diskSpace->totalBytes(folder, totalBytes);
        // The line shows the disk's figures only: the vault's stored size, which walks every
        // item of the vault, is not needed for it.
        m_window->vaultStatisticsLabel->setText(
            vaultStatisticsText(vault->getName(), vault->getCipherType(), 0, known, freeBytes, totalBytes));
        m_window->vaultIconLabel->show();
        m_window->vaultStatisticsLabel->show();
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}
