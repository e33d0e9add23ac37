#include "synccontroller.h"

#include "guiwait.h"
#include "mainwindow.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekitemreaper.h"
#include "veklogger.h"
#include "veksync.h"
#include "veksyncprogressdialog.h"
#include "vekvault.h"

#include <QFutureWatcher>
#include <QMessageBox>

#include <climits>
#include <QtConcurrent>

SyncController::SyncController(MainWindow *window)
    : QObject(window), window(window)
{
    qRegisterMetaType<VEKVault *>("VEKVault*");
}

SyncController::~SyncController()
{
    // No wait here: a scan still going holds its own engine and keeps its vault from being
    // freed; it ends at its next look at the cancel.
    for (Scan *scan : qAsConst(scans)) {
        scan->engine->Cancel();
        delete scan;
    }
}

VEKVault *SyncController::vaultWithId(const QUuid &id) const
{
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        if (child->isVault() && child->getId() == id)
            return static_cast<VEKVault *>(child);
    }
    return nullptr;
}

void SyncController::followVault(VEKVault *vault)
{
    connect(vault, &VEKVault::itemSyncScan, this, &SyncController::updateSyncIcon, Qt::UniqueConnection);
}

void SyncController::scanVault(VEKVault *vault)
{
    if (!vault || !vault->isLoaded())
        return;
    const QUuid id = vault->getId();
    if (Scan *running = scans.value(id)) {
        running->queued = true;
        return;
    }
    startScan(vault);
}

void SyncController::startScan(VEKVault *vault)
{
    const QUuid id = vault->getId();
    auto *scan = new Scan;
    scan->engine = std::make_shared<VEKSync>();
    const std::shared_ptr<VEKSync> scanner = scan->engine;
    // Taken here, where the vault is in the tree: a delete meanwhile cannot free it under the
    // scan, which then finds it unloaded.
    const auto pin = std::make_shared<VEKItemPin>(vault);
    scan->future = QtConcurrent::run(QThreadPool::globalInstance(), [scanner, vault, pin] {
        try {
            return scanner->scanVault(vault);
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "sync scan failed" << e.result();
            return 1;
        }
    });
    const QFuture<int> future = scan->future;
    scan->command = std::make_unique<RunningCommand>(
        window->commands(), tr("Counting the changes to synchronize"), [scanner] { scanner->Cancel(); },
        [future] { return future.isFinished(); });
    scans.insert(id, scan);
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, id, future] {
        watcher->deleteLater();
        scanEnded(id, future);
    });
    watcher->setFuture(future);
}

void SyncController::scanEnded(const QUuid &id, const QFuture<int> &future)
{
    // A stop may have taken this scan already, and a later one of the vault taken its place.
    Scan *scan = scans.value(id);
    if (!scan || scan->future != future)
        return;
    scans.remove(id);
    const bool again = scan->queued;
    delete scan;
    if (again) {
        if (VEKVault *vault = vaultWithId(id))
            scanVault(vault);
    }
}

bool SyncController::waitForScans(const QList<QUuid> &ids, const QString &what)
{
    QList<QFuture<int>> futures;
    for (const QUuid &id : ids) {
        if (Scan *scan = scans.value(id)) {
            scan->queued = false;
            scan->engine->Cancel();
            futures << scan->future;
        }
    }
    if (futures.isEmpty())
        return true;
    // Bounded: a scan past the bound stays one of the running commands, which the stop path
    // waits for in its turn.
    GuiWait wait(what);
    const bool ended = wait.until([&futures] {
                           for (const QFuture<int> &future : qAsConst(futures)) {
                               if (!future.isFinished())
                                   return false;
                           }
                           return true;
                       })
        == GuiWait::Result::Finished;
    // The ended ones leave the running commands now, not when their notice comes.
    for (const QUuid &id : ids) {
        Scan *scan = scans.value(id);
        if (scan && futures.contains(scan->future) && scan->future.isFinished()) {
            scans.remove(id);
            delete scan;
        }
    }
    return ended;
}

bool SyncController::stopScans()
{
    return waitForScans(scans.keys(), tr("Stopping the synchronization scans"));
}

bool SyncController::stopVaultScans(const QUuid &id)
{
    return waitForScans({id}, tr("Stopping the synchronization scans"));
}

void SyncController::syncVaults(QList<VEKVault *> &vaults)
{
    if (vaults.isEmpty())
        return;
    auto run = std::make_shared<VEKSync>();
    run->setWaitForAnswers(true);
    VEKSyncProgressDialog dialog(window, vaults.size());
    dialog.setObjectName(QStringLiteral("syncProgressDialog"));
    connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
    // Only this run stops: the window's own scans go on counting.
    connect(&dialog, &VEKSyncProgressDialog::on_Cancel, run.get(), &VEKSync::Cancel, Qt::DirectConnection);
    connect(&dialog, &VEKSyncProgressDialog::deletionSettled, run.get(), &VEKSync::deletionSettled,
            Qt::DirectConnection);
    connect(&dialog, &VEKSyncProgressDialog::deletionsDone, run.get(), &VEKSync::deletionsAnswered,
            Qt::DirectConnection);
    connect(run.get(), &VEKSync::syncItemRemove, &dialog, &VEKSyncProgressDialog::syncRemoveItem, Qt::QueuedConnection);
    connect(run.get(), &VEKSync::syncProgress, &dialog, &VEKSyncProgressDialog::updateProgress, Qt::QueuedConnection);
    connect(run.get(), &VEKSync::syncFinished, &dialog, &VEKSyncProgressDialog::vaultFinished, Qt::QueuedConnection);
    // Never waits: the dialog asks on while a save holds the folder, and tries again.
    dialog.setVaultRemover([this](VEKVault *vault, const QString &path) {
        using Removal = VEKSyncProgressDialog::Removal;
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        VEKItemContainer *parent = VEKSync::findVaultContainerByPath(vault, path.left(slash + 1));
        if (!parent)
            return Removal::Failed;
        try {
            return window->removeChildItem(parent, path.mid(slash + 1), 0) ? Removal::Removed : Removal::Failed;
        } catch (const VEKException &e) {
            if (e.code() == VEKException::ItemLocked)
                return Removal::Busy;
            throw;
        }
    });
    QList<QUuid> ids;
    QList<std::shared_ptr<VEKItemPin>> pins;
    for (VEKVault *vault : qAsConst(vaults)) {
        connect(vault, &VEKVault::itemSyncProgress, &dialog, &VEKSyncProgressDialog::addSyncProgress);
        ids << vault->getId();
        // A run that outlives its wait keeps its vaults from being freed under it.
        pins << std::make_shared<VEKItemPin>(vault);
    }

    const QList<VEKVault *> list = vaults;
    const QString gettingList = tr("Getting a list of files to sync...");
    const QFuture<void> task = QtConcurrent::run(QThreadPool::globalInstance(), [run, list, pins, gettingList] {
        for (VEKVault *vault : list) {
            try {
                run->scanVault(vault);
                vault->emitItemSyncProgress(gettingList);
                run->syncFolders(vault);
            } catch (const VEKException &e) {
                VEKLOG(VEKLogger::Error) << "synchronization failed" << e.result();
            }
        }
    });
    bool timedOut = false;
    {
        // The lock and quit stop the run and close the dialog; the command ends once its
        // work has, or once the wait for it ran out and the work became a command of its own.
        RunningCommand command(window->commands(), tr("Synchronizing"), [run, &dialog] {
            run->Cancel();
            dialog.reject();
        });
        dialog.exec();
        run->Cancel();
        GuiWait wait(tr("Stopping the synchronization"));
        if (wait.forFuture(task) == GuiWait::Result::TimedOut) {
            timedOut = true;
            window->commands().adopt(tr("Synchronizing"), task);
        }
    }
    if (timedOut && !window->isLocked())
        window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));

    // The counts follow what the run did, and the views show it.
    for (const QUuid &id : qAsConst(ids)) {
        VEKVault *vault = vaultWithId(id);
        if (!vault || !vault->isLoaded())
            continue;
        scanVault(vault);
        vault->requestRefresh(QStringLiteral("/"), true);
    }
    if (window->isLocked())
        return;
    try {
        if (VEKItemContainer *shown = window->currentContainer())
            window->commitAndShow(shown);
        window->selectCurrentDirViewItem();
    } catch (const VEKException &e) {
        window->showEngineError(e);
    }
}

void SyncController::updateSyncIcon()
{
    qint64 total = 0;
    try {
        const QList<VEKItem *> selected = window->selectedItems();
        if (!selected.isEmpty()) {
            for (VEKItem *item : selected) {
                if (item->isVault()) {
                    total += static_cast<VEKVault *>(item)->getSyncScanCount();
                    continue;
                }
                VEKItem *vault = nullptr;
                if (getVault(item, vault) == 0 && vault) {
                    total += static_cast<VEKVault *>(vault)->getSyncScanCount();
                    break;
                }
            }
        } else if (VEKItemContainer *shown = window->vaultModel ? window->vaultModel->container() : nullptr) {
            if (shown->className() == VEKItem::RootClass) {
                for (VEKItem *child : shown->getChildren()) {
                    if (child->isVault())
                        total += static_cast<VEKVault *>(child)->getSyncScanCount();
                }
            } else {
                VEKItem *vault = nullptr;
                if (getVault(shown, vault) == 0 && vault)
                    total += static_cast<VEKVault *>(vault)->getSyncScanCount();
            }
        }
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "sync icon:" << e.result();
    }
    window->showSyncCount(int(qMin<qint64>(total, INT_MAX)));
}
