#include "mainwindow.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "devicecontroller.h"
#include "guiwait.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "searchcontroller.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

void MainWindow::watchWaits()
{
    // Drive events wait while the window waits; what was asked meanwhile follows its end.
    GuiWait::addObserver(this, [this](bool waiting) {
        if (waiting) {
            holdDriveEvents(true);
            return;
        }
        scheduleSettle();
        holdDriveEvents(false);
    });
    connect(runningCommands, &RunningCommands::commandEnded, this, &MainWindow::scheduleSettle);
    connect(runningCommands, &RunningCommands::commandDeferred, this, &MainWindow::scheduleSettle);
    followCommandsOnStack();
}

bool MainWindow::putOffWhileBusy(StopRequest request)
{
    if (!runningCommands->busy())
        return false;
    VEKLOG(VEKLogger::Info) << "stop put off until the running work has ended";
    pendingStop = std::max(pendingStop, request);
    runningCommands->cancelAll();
    rejectOpenDialogs();
    return true;
}

void MainWindow::scheduleSettle()
{
    if (settleScheduled)
        return;
    settleScheduled = true;
    QTimer::singleShot(0, this, [this] {
        settleScheduled = false;
        settle();
    });
}

void MainWindow::settle()
{
    // The end of that wait or command comes back here.
    if (runningCommands->busy())
        return;
    const StopRequest request = std::exchange(pendingStop, StopRequest::None);
    if (request == StopRequest::Quit)
        close();
    else if (request == StopRequest::Lock)
        on_actionLock_triggered();
    const QList<std::function<void()>> deferred = runningCommands->takeDeferred();
    if (request != StopRequest::None || isLocked() || windowClosing || terminationRequested)
        return;
    for (const std::function<void()> &command : deferred)
        command();
}

void MainWindow::timeout_timer()
{
    if (idleTimer && idleTimer->interval() != 0)
        on_actionLock_triggered();
}

void MainWindow::on_actionLock_triggered()
{
    // A lock while the window waits or a command runs: the command is cancelled and the lock
    // follows once it has ended.
    if (putOffWhileBusy(StopRequest::Lock))
        return;
    if (pellmorDevice) {
        deviceController->lock();
        return;
    }
    VEKLOG(VEKLogger::Info) << "locking";
    emit appLocked();
    for (QDialog *dialog : findChildren<QDialog *>())
        dialog->reject();
    if (!stopWork(false))
        return;
    vaultsOpen = false;
    vaultOpenedFromTree = false;
    ui->qSearchLed->setText(QString());
    ui->centralStackedWidget->setCurrentIndex(0);
    statusBar()->clearMessage();
    ui->qSearchLed->setEnabled(false);
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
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

bool MainWindow::stopWork(bool terminating)
{
    runningCommands->cancelAll();
    const auto stopped = [this, terminating](const QString &text) {
        VEKLOG(VEKLogger::Warning) << "the running work did not stop";
        if (!terminating)
            showMessage(QMessageBox::Warning, windowTitle(), text, {okText()});
        return false;
    };
    const QStringList running = runningCommands->running();
    if (runningCommands->waitForBackground(tr("Stopping the running commands..."), StopBound)
        == GuiWait::Result::TimedOut) {
        return stopped(tr("%1 did not stop in time. The vaults stay open; lock again once it has ended.")
                           .arg(running.join(QStringLiteral(", "))));
    }
    if (!storeOpenedFiles(terminating) && !terminating)
        return false;
    fileWatcher->removeAllWatchedFiles();
    // Nothing decrypted for another program outlives the stop, and no item is named from the
    // clipboard afterwards.
    COLEData::endTransfers();
    if (!search()->cancelBuildAndWait())
        return stopped(tr("The search index build did not stop in time. The vaults stay open; lock again "
                          "once it has ended."));
    unloadOpenVaults();
    return true;
}

bool MainWindow::storeOpenedFiles(bool terminating)
{
    fileWatcher->storeChanges();
    GuiWait wait(tr("Storing the opened files in their vaults..."), StopBound);
    if (wait.until([this] { return !fileWatcher->storesPending(); }) == GuiWait::Result::TimedOut) {
        VEKLOG(VEKLogger::Warning) << "storing the opened files did not end in time";
        if (!terminating)
            showMessage(QMessageBox::Warning, windowTitle(),
                        tr("The opened files are still being stored in their vaults. The vaults stay open; lock "
                           "again once it has ended."),
                        {okText()});
        return false;
    }
    const QStringList unstored = fileWatcher->unstoredCopies();
    if (unstored.isEmpty())
        return true;
    VEKLOG(VEKLogger::Warning) << "opened files with changes not stored:" << unstored.size();
    if (!terminating) {
        QStringList names;
        for (const QString &path : unstored)
            names << QFileInfo(path).fileName();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The changes to %1 could not be stored in the vault. The vaults stay open so that they "
                       "are not lost: save the file again, or keep a copy of it elsewhere.")
                        .arg(names.join(QStringLiteral(", "))),
                    {okText()});
    }
    return false;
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
            const int saved = saveVaultOnPool(vault);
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
