#include "synccontroller.h"

#include "guiwait.h"
#include "mainwindow.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "veklogger.h"
#include "veksync.h"
#include "veksyncprogressdialog.h"
#include "vekvault.h"

#include <QFutureWatcher>

#include <climits>
#include <QtConcurrent>

SyncController::SyncController(MainWindow *window)
    : QObject(window), window(window), engine(std::make_unique<VEKSync>())
{
    qRegisterMetaType<VEKVault *>("VEKVault*");
}

SyncController::~SyncController()
{
    if (engine)
        engine->Cancel();
    // The scans use the engine: they end before it goes.
    for (Scan *scan : qAsConst(scans)) {
        scan->future.waitForFinished();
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
    // The stop path cancelled the engine; once its scans have ended a fresh one counts again.
    if (engine->isCancelled() && scans.isEmpty())
        engine = std::make_unique<VEKSync>();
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
    VEKSync *scanner = engine.get();
    scan->future = QtConcurrent::run(QThreadPool::globalInstance(), [scanner, vault] {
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
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, id] {
        watcher->deleteLater();
        scanEnded(id);
    });
    watcher->setFuture(future);
}

void SyncController::scanEnded(const QUuid &id)
{
    Scan *scan = scans.take(id);
    if (!scan)
        return;
    const bool again = scan->queued && !engine->isCancelled();
    delete scan;
    if (again) {
        if (VEKVault *vault = vaultWithId(id))
            scanVault(vault);
    }
}

void SyncController::stopScans()
{
    engine->Cancel();
    if (!scans.isEmpty()) {
        GuiWait wait(tr("Stopping the synchronization scans"));
        wait.until([this] {
            for (Scan *scan : qAsConst(scans)) {
                if (!scan->future.isFinished())
                    return false;
            }
            return true;
        });
    }
    for (Scan *scan : qAsConst(scans)) {
        scan->future.waitForFinished();
        delete scan;
    }
    scans.clear();
    // A cancelled engine answers every later scan at once: the next unlock gets a fresh one.
    engine = std::make_unique<VEKSync>();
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
    connect(&dialog, &VEKSyncProgressDialog::deletionsDone, run.get(), &VEKSync::deletionsAnswered,
            Qt::DirectConnection);
    connect(run.get(), &VEKSync::syncItemRemove, &dialog, &VEKSyncProgressDialog::syncRemoveItem, Qt::QueuedConnection);
    connect(run.get(), &VEKSync::syncProgress, &dialog, &VEKSyncProgressDialog::updateProgress, Qt::QueuedConnection);
    connect(run.get(), &VEKSync::syncFinished, &dialog, &VEKSyncProgressDialog::progressComplete, Qt::QueuedConnection);
    dialog.setVaultRemover([this](VEKVault *vault, const QString &path) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        VEKItemContainer *parent = VEKSync::findVaultContainerByPath(vault, path.left(slash + 1));
        return parent && window->removeChildItem(parent, path.mid(slash + 1));
    });
    QList<QUuid> ids;
    for (VEKVault *vault : qAsConst(vaults)) {
        connect(vault, &VEKVault::itemSyncProgress, &dialog, &VEKSyncProgressDialog::addSyncProgress);
        ids << vault->getId();
    }

    const QList<VEKVault *> list = vaults;
    const QString gettingList = tr("Getting a list of files to sync...");
    const QFuture<void> task = QtConcurrent::run(QThreadPool::globalInstance(), [run, list, gettingList] {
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
    {
        // The lock and quit stop the run and close the dialog; the command ends once its
        // work has.
        RunningCommand command(window->commands(), tr("Synchronizing"), [run, &dialog] {
            run->Cancel();
            dialog.reject();
        });
        dialog.exec();
        run->Cancel();
        GuiWait wait(tr("Stopping the synchronization"));
        wait.setDialog(&dialog);
        while (!task.isFinished() && wait.forFuture(task) == GuiWait::Result::TimedOut) {
        }
    }
    // The counts follow what the run did.
    for (const QUuid &id : qAsConst(ids)) {
        if (VEKVault *vault = vaultWithId(id))
            scanVault(vault);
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
