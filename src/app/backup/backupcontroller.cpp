#include "backupcontroller.h"

#include "devicecontroller.h"
#include "mainwindow.h"

#include "backup.h"
#include "fileutils.h"
#include "guiwait.h"
#include "processvalues.h"
#include "restoteitemdialog.h"
#include "restorewizard.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekclock.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QDir>
#include <QProgressDialog>
#include <QtConcurrent>

#include <atomic>
#include <memory>
#include <mutex>

using Hollin::FileUtils;

BackupController::BackupController(MainWindow *window) : QObject(window), m_window(window) {}

QString BackupController::productTitle() const
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}

void BackupController::inform(const QString &text)
{
    m_window->showMessage(QMessageBox::Information, productTitle(), text, { MainWindow::okText() });
}

void BackupController::warn(const QString &text)
{
    m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(), text, { MainWindow::okText() });
}

void BackupController::backupAllVaults()
{
    m_window->startTimeOut();
    VEKLOG(VEKLogger::Debug) << "Starting bakup....";
    backupVault();
}

// The current vault, saved when it has changes in memory: the backup copies the index on
// disk. Null (the user told where there is something to say) when there is nothing to back up.
VEKVault *BackupController::vaultToBackUp()
{
    VEKItemContainer *container = m_window->currentContainer();
    VEKItem *found = nullptr;
    if (!container || getVault(container, found) != 0 || !qobject_cast<VEKVault *>(found)) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return nullptr;
    }
    QPointer<VEKVault> vault = static_cast<VEKVault *>(found);
    if (vault->getFileCount() <= 0) {
        inform(tr("There is nothing to backup as your vault does not contain any data."));
        return nullptr;
    }
    if (!QFileInfo::exists(vault->getPhysicalPath())) {
        inform(tr("Vault %1 does not exist.").arg(vault->getName()));
        return nullptr;
    }
    if (vault->isLoaded() && vault->isSaveNeeded()) {
        VEKVault *saving = vault;
        const auto saved = GuiWait::onPool(tr("Saving the vault “%1”").arg(vault->getName()),
                                           [saving] { return saving->save(); });
        if (!vault)
            return nullptr;
        if (!saved || *saved != 0) {
            warn(tr("The vault could not be saved, so it was not backed up: %1")
                     .arg(VEKException::messageFor(saved ? *saved : int(VEKException::ItemLocked))));
            return nullptr;
        }
    }
    return vault;
}

QProgressDialog *BackupController::showProgress(Backup *engine)
{
    auto *progress = new QProgressDialog(m_window, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint
                                                       | Qt::CustomizeWindowHint);
    m_progress = progress;
    progress->setAttribute(Qt::WA_DeleteOnClose, false);
    progress->resize(400, 110);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setWindowTitle(productTitle());
    progress->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    progress->setLabelText(tr("Backing up..."));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setRange(0, 100);
    progress->setValue(0);
    connect(progress, &QProgressDialog::canceled, engine, &Backup::cancel);
    progress->show();
    return progress;
}

// Bounded waits, one after the other while the copy moves; a copy that stops moving for too
// long is cancelled.
void BackupController::waitForCopy(const QFuture<int> &future, Backup *engine, const QString &name)
{
    RunningCommand command(m_window->commands(), tr("Backing up the vault “%1”").arg(name),
                           [engine] { engine->cancel(); });
    qint64 seen = -1;
    while (!future.isFinished()) {
        GuiWait wait(tr("Backing up the vault “%1”").arg(name), StallMs);
        wait.setDialog(m_progress);
        if (wait.forFuture(future) == GuiWait::Result::TimedOut && m_done == seen) {
            VEKLOG(VEKLogger::Error) << "the backup stopped moving; cancelled";
            engine->cancel();
        }
        seen = m_done;
    }
}

void BackupController::backupVault()
{
    // The idle lock waits while the backup runs.
    MainWindow::IdleGuard idle(m_window);
    m_done = 0;
    try {
        VEKVault *vault = vaultToBackUp();
        if (!vault)
            return;
        const QString folder = vault->getPhysicalPath();
        const QString perVault = backupPath + QLatin1Char('/') + vault->getId().toString();
        const QString target = perVault + QLatin1Char('/') + Backup::datedName(VEKClock::now());
        const QString name = vault->getName();
        const VEKKey key = vault->getKey();
        // Measured on the pool: a walk over thousands of files would stop the window.
        const auto measured = GuiWait::onPool(tr("Measuring the vault “%1”").arg(name),
                                              [folder] { return qint64(FileUtils::getDirSize(folder)); });
        if (!measured)
            return;
        m_total = *measured;
        const qint64 size = m_total;

        auto *engine = new Backup(this);
        const auto dropEngine = qScopeGuard([engine] { engine->deleteLater(); });
        connect(engine, &Backup::progress, this, &BackupController::backupVaultProgress);
        QProgressDialog *progress = showProgress(engine);
        const auto dropProgress = qScopeGuard([progress] { progress->deleteLater(); });

        // The copy holds the vault's save lock: no save changes the index while it is copied.
        VEKVault *copied = vault;
        auto busy = std::make_shared<std::atomic<bool>>(false);
        const QFuture<int> future = QtConcurrent::run(QThreadPool::globalInstance(), [=]() {
            VEKVault::SaveLock lock(*copied->saveMutex(), std::defer_lock);
            if (!lock.try_lock_for(VEKVault::saveLockTimeout)) {
                *busy = true;
                return int(Backup::CopyFailed);
            }
            return engine->folderToFolder(folder, target, name, size, key);
        });
        waitForCopy(future, engine, name);
        progress->setValue(100);
        progress->close();

        const int result = future.result();
        if (result == Backup::Ok) {
            if (retentionBackup) {
                const int keep = numberOfBackups;
                const auto failed = GuiWait::onPool(tr("Removing old backups"), [perVault, keep] {
                    Backup pruning;
                    return pruning.removeBackup(perVault, keep);
                });
                if (failed && *failed > 0)
                    VEKLOG(VEKLogger::Error) << "old backups left:" << *failed;
            }
            inform(tr("Backup completed successfully."));
        } else if (result == Backup::Cancelled) {
            inform(tr("The backup was cancelled. No backup was made."));
        } else if (*busy) {
            warn(tr("The vault is being saved; the backup was not made. Please try again."));
        } else {
            warn(tr("The backup could not be made: %1").arg(engine->errorText()));
        }
    } catch (const VEKException &e) {
        warn(e.message());
    }
}

void BackupController::backupVaultProgress(qint64 value)
{
    m_done += value;
    if (!m_progress)
        return;
    // An empty vault folder counts as done.
    const qint64 percent = m_total <= 0 ? 100 : qMin<qint64>(quint64(m_done) * 100 / quint64(m_total), 100);
    m_progress->setValue(int(percent));
}

void BackupController::restoreVault()
{
    const QFileInfoList folders =
        QDir(backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    if (folders.isEmpty()) {
        inform(tr("You don't have any backup file in backup location"));
        return;
    }
    MainWindow::IdleGuard idle(m_window);
    QPointer<RestoreWizard> wizard = new RestoreWizard(m_window, m_window->isPellmorDevice());
    wizard->setCopyInProgress(m_window->copyInProgress);
    wizard->setVaultListPath(m_window->settingsPath + QStringLiteral("/filesystem.dat"));
    wizard->setRunner([this](const QString &what, RestoreWizard::Work work) {
        return m_window->commands().runBounded(what, std::move(work));
    });
    // Told once the wizard has settled who takes the work on: work that ended meanwhile counts
    // as on time and nothing is said.
    wizard->setTimeoutNotice([this] { warn(MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut)); });
    // Work past its wait acts once the window has settled, never inside another wait or a stop:
    // the tree step always (it puts back what the disk holds, after a lock too), the report
    // only when the window did not lock or close meanwhile.
    wizard->setLateHandler([window = QPointer<MainWindow>(m_window)](const std::function<void()> &treeStep,
                                                                     const QString &told) {
        if (!window)
            return;
        window->commands().defer(
            window,
            [window, treeStep] {
                treeStep();
                // The views let go of a vault that left the tree; a locked window shows only the
                // list of vaults.
                if (!window)
                    return;
                if (window->isLocked())
                    window->showContainer(VEKFileSystem::getInstance());
                else
                    window->fileSystemChanged(VEKFileSystem::getInstance());
            },
            RunningCommands::AfterStop);
        if (!told.isEmpty())
            window->commands().defer(window, [window, told] {
                if (window)
                    window->okMessage(QMessageBox::Warning, told);
            });
    });
    wizard->setAdopter([commands = QPointer<RunningCommands>(&m_window->commands())](const QString &what,
                                                                                      const QFuture<int> &task) {
        if (commands)
            commands->adopt(what, task);
    });
    wizard->setScanStopper([this](const QUuid &vaultId) { return m_window->stopVaultScans(vaultId); });
    if (m_window->isPellmorDevice())
        wizard->setCloudSecret([this](QWidget *parent) {
            return m_window->deviceController->signInForSecret(parent).value_or(QString());
        });
    wizard->fillVaultList();
    connect(wizard, &RestoreWizard::fileSystemChanged, m_window, &MainWindow::fileSystemChanged);
    connect(wizard, &RestoreWizard::updateRestore, m_window, &MainWindow::updateRestore);
    // The idle lock waits while a restore copies, not while the wizard sits open.
    connect(wizard, &RestoreWizard::restoreStarted, m_window, &MainWindow::stopIdleTimer);
    connect(wizard, &RestoreWizard::restoreEnded, m_window, &MainWindow::startTimeOut);

    // While the wizard is open, its restore is a running copy: the lock cancels it and waits
    // until it has rolled back.
    RunningCommand command(m_window->commands(), tr("Restoring a vault"),
                           [wizard] { if (wizard) wizard->stop(); });
    m_window->setVaultDragDrop(false);
    m_window->startTimeOut();
    if (wizard->exec() == 0)
        VEKLOG(VEKLogger::Debug) << "Finished restore wizard";
    m_window->setVaultDragDrop(true);
}

void BackupController::restoreItem()
{
    VEKItem *item = m_window->currentItem();
    auto *file = qobject_cast<VEKFile *>(item);
    VEKItem *vault = nullptr;
    if (!file || getVault(file, vault) != 0) {
        m_window->startTimeOut();
        return;
    }
    MainWindow::IdleGuard idle(m_window);
    QPointer<RestoteItemDialog> dialog = new RestoteItemDialog(m_window);
    dialog->fillRevisions(qobject_cast<VEKVault *>(vault), file);
    RunningCommand command(m_window->commands(), tr("Restoring an earlier version"),
                           [dialog] { if (dialog) dialog->stop(); });
    dialog->exec();
}

void BackupController::updateRestore()
{
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        const int written = m_window->saveVaultListOnPool();
        if (written != 0)
            warn(written == MainWindow::VaultTaskTimedOut ? m_window->vaultTaskError(written)
                                                          : tr("The list of vaults cannot be written."));
        VEKItem *first = root->getItemAt(0);
        auto *container = first ? qobject_cast<VEKItemContainer *>(root->findContainer(first->getName())) : nullptr;
        if (!container)
            return;
        m_window->pushHistory(container);
        m_window->showContainer(container);
        m_window->selectCurrentDirViewItem();
    } catch (const VEKException &e) {
        warn(e.message());
    }
}
