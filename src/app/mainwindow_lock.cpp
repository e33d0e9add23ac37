#include "mainwindow.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "utils.h"
#include "vekclocktimer.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksearchindex.h"
#include "vekvault.h"

#include <QDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

MainWindow::RunningBatch::RunningBatch(MainWindow *window, std::function<void()> cancel,
                                       std::function<bool()> finished)
    : m_window(window)
    , m_cancel(std::move(cancel))
    , m_finished(std::move(finished))
{
    m_window->runningBatches.append(this);
    m_window->copyInProgress = true;
    m_window->holdDriveEvents(true);
}

MainWindow::RunningBatch::~RunningBatch()
{
    m_window->runningBatches.removeOne(this);
    const bool last = m_window->runningBatches.isEmpty();
    if (last)
        m_window->copyInProgress = false;
    // A command that went on after a lock may have looked a vault up, and so loaded it, again.
    if (last)
        m_window->unloadVaultsIfLocked();
    m_window->holdDriveEvents(false);
}

MainWindow::BusyWait::BusyWait(MainWindow *window)
    : m_window(window)
{
    ++m_window->busyWaits;
    m_window->holdDriveEvents(true);
}

MainWindow::BusyWait::~BusyWait()
{
    m_window->holdDriveEvents(false);
    if (--m_window->busyWaits == 0 && m_window->lockPending) {
        m_window->lockPending = false;
        QTimer::singleShot(0, m_window, &MainWindow::on_actionLock_triggered);
    }
}

void MainWindow::timeout_timer()
{
    if (idleTimer && idleTimer->interval() != 0)
        on_actionLock_triggered();
}

void MainWindow::on_actionLock_triggered()
{
    // A lock while the window waits for a vault to load follows once the wait is over.
    if (busyWaits > 0) {
        lockPending = true;
        return;
    }
    VEKLOG(VEKLogger::Info) << "locking";
    vaultsOpen = false;
    vaultOpenedFromTree = false;
    ui->qSearchLed->setText(QString());
    emit appLocked();
    for (QDialog *dialog : findChildren<QDialog *>())
        dialog->reject();
    ui->centralStackedWidget->setCurrentIndex(0);
    statusBar()->clearMessage();
    ui->qSearchLed->setEnabled(false);
    fileWatcher->removeAllWatchedFiles();
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);

    // Nothing decrypted for another program outlives the lock, and no item is named from the
    // clipboard afterwards.
    COLEData::endTransfers();
    cancelBatchesAndWait();
    cancelSearchBuildAndWait();
    unloadOpenVaults();
    clearHistory();

    setLockVisible(false);
    vaultIconLabel->hide();
    vaultStatisticsLabel->clear();
    vaultStatisticsLabel->hide();
    ui->passwordHint->setVisible(!storedPasswordHint.isEmpty());
    ui->ledPassword->setFocus();
    QtConcurrent::run(QThreadPool::globalInstance(), VEKSearchIndex::getInstance(),
                      &VEKSearchIndex::truncateSearchIndex);
}

void MainWindow::cancelBatchesAndWait()
{
    if (runningBatches.isEmpty())
        return;
    // The login page already shows: nothing typed there may unlock before the lock is over.
    holdDriveEvents(true);
    const bool enabled = isEnabled();
    setEnabled(false);
    const auto release = qScopeGuard([this, enabled] {
        setEnabled(enabled);
        holdDriveEvents(false);
    });
    for (RunningBatch *batch : qAsConst(runningBatches))
        batch->m_cancel();
    const auto running = [this] {
        for (RunningBatch *batch : qAsConst(runningBatches)) {
            if (!batch->m_finished())
                return true;
        }
        return false;
    };
    while (running())
        Utils::waitFor(10);
}

void MainWindow::unloadOpenVaults()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QStringList names = [root] {
        QStringList list;
        for (VEKItem *child : root->getChildren())
            list << child->getName();
        return list;
    }();
    for (const QString &name : names) {
        if (VEKVault *vault = root->getVaultByName(name); vault && vault->isLoaded())
            unloadVault(vault);
    }
    resetVaultModels();
    showContainer(root);
}

void MainWindow::unloadVaultsIfLocked()
{
    if (isLocked())
        unloadOpenVaults();
}

void MainWindow::unloadVault(VEKVault *vault)
{
    // Scans hold the vault's items; they end first.
    if (syncController)
        syncController->stopScans();
    const QString name = vault->getName();
    const QUuid id = vault->getId();
    try {
        // Changes not yet saved are saved first; a vault whose save fails stays loaded, so
        // nothing of it is lost, and the failure is shown.
        if (vault->isSaveNeeded()) {
            int saved = 0;
            {
                BusyWait wait(this);
                saved = saveVaultOnPool(vault);
            }
            vault = vaultWithId(id);
            if (!vault || !reportSave(name, saved))
                return;
        }
        resetVaultModels();
        vault->unload();
        disconnect(vault, nullptr, this, nullptr);
    } catch (const VEKException &e) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), QStringLiteral("%1: %2").arg(name, e.message()));
    }
}

void MainWindow::resetVaultModels()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    vaultModel->setContainer(root);
    VEKFileSystemTreeModel::getInstance()->refresh();
}
