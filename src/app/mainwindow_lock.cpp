#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "devicecontroller.h"
#include "lockcontroller.h"
#include "runtempfolder.h"
#include "searchcontroller.h"
#include "synccontroller.h"
#include "unlockcontroller.h"
#include "vekclocktimer.h"
#include "veklogger.h"
#include "vekfilewatcher.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

// The lock, the stop path, the idle lock, shut-down and the login page live in the controllers
// of lock/; the window's slots and members reach them here.

LockController *MainWindow::lockCommands()
{
    if (!lockController)
        lockController = new LockController(this);
    return lockController;
}

UnlockController *MainWindow::unlockCommands()
{
    if (!unlockController)
        unlockController = new UnlockController(this);
    return unlockController;
}

void MainWindow::watchWaits()
{
    lockCommands()->watchWaits();
}

void MainWindow::timeout_timer()
{
    lockCommands()->idleTimeout();
}

void MainWindow::on_actionLock_triggered()
{
    lockCommands()->lock();
}

bool MainWindow::stopWork(bool terminating)
{
    return lockCommands()->stopWork(terminating);
}

void MainWindow::unloadVaultsIfLocked()
{
    lockCommands()->unloadVaultsIfLocked();
}

void MainWindow::unloadVault(VEKVault *vault)
{
    lockCommands()->unloadVault(vault);
}

void MainWindow::resetVaultModels()
{
    lockCommands()->resetVaultModels();
}

void MainWindow::requestTermination()
{
    lockCommands()->requestTermination();
}

void MainWindow::loopEnded()
{
    lockCommands()->loopEnded();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!lockCommands()->acceptClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closeAccepted();
}

namespace {

// A lock kept for work that outlived every wait: it goes after main() has returned, once the
// application's end has waited for the pool, so no other instance takes the drive meanwhile.
std::unique_ptr<QLockFile> &lockKeptUntilExit()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

MainWindow::~MainWindow()
{
    VEKLOG(VEKLogger::Debug) << "Application shutdown";
    emit on_Cancel();
    const bool workEnded = lockCommands()->endAdoptedWork();
    // The scans hold vault items and registered commands: they end before either goes.
    syncController->stopScans();
    delete syncController;
    syncController = nullptr;
    // Before the vaults and the run's temporary folder go.
    COLEData::endTransfers();
    waitForNavigationTasks();
    if (searchController)
        searchController->waitForBuild();
    if (initAborted) {
        VEKLOG(VEKLogger::Debug) << "cleanup after abort";
    } else if (lockFile && !readOnlyDrive && QFileInfo::exists(settingFilePath)) {
        writeSettings();
    }
    lockCommands()->shutDown();

    // Another instance may take the drive only once every vault above is saved.
    if (workEnded)
        delete lockFile;
    else if (lockFile)
        lockKeptUntilExit().reset(lockFile);
    lockFile = nullptr;
    delete idleTimer;
    idleTimer = nullptr; // the lock commands watch input until they go
    delete fileWatcher;
    delete ui;
    // The run's temporary folder is wiped by its destructor with the other members.
}

MainWindow::IdleGuard::IdleGuard(MainWindow *window)
    : m_window(window)
{
    m_window->holdIdleTimer();
}

MainWindow::IdleGuard::~IdleGuard()
{
    m_window->releaseIdleTimer();
    m_window->startTimeOut();
}

void MainWindow::startTimeOut()
{
    lockCommands()->startTimeOut();
}

void MainWindow::userActivity()
{
    lockCommands()->userActivity();
}

void MainWindow::stopIdleTimer()
{
    lockCommands()->stopIdleTimer();
}

void MainWindow::holdIdleTimer()
{
    lockCommands()->holdIdleTimer();
}

void MainWindow::releaseIdleTimer()
{
    lockCommands()->releaseIdleTimer();
}

void MainWindow::setLockVisible(bool visible)
{
    ui->actionLock->setVisible(visible);
}

void MainWindow::prepareDialog(QDialog *dialog)
{
    lockCommands()->prepareDialog(dialog);
}

void MainWindow::prepareDialog(VEKDialog *dialog)
{
    lockCommands()->prepareDialog(dialog);
}

void MainWindow::prepareDialog(VEKFileDialog *dialog)
{
    lockCommands()->prepareDialog(dialog);
}

void MainWindow::prepareDialog(VEKInputDialog *dialog)
{
    lockCommands()->prepareDialog(dialog);
}

void MainWindow::prepareDialog(VEKMessageBox *box)
{
    lockCommands()->prepareDialog(box);
}

// ---- The login page ----

void MainWindow::on_ledPassword_textChanged(const QString &text)
{
    ui->btnLogin->setEnabled(!text.isEmpty());
}

void MainWindow::on_btnLogin_clicked()
{
    unlockCommands()->submit();
    if (pellmorDevice)
        deviceController->findLocalVaults();
}

void MainWindow::on_ledPassword_returnPressed()
{
    unlockCommands()->submit();
}

int MainWindow::doUnlock(const QString &password)
{
    return unlockCommands()->unlock(password);
}

bool MainWindow::readPasswordVekKeyMetaData(const QString &folder, const QString &password, QString *failure)
{
    return unlockCommands()->readKeyMetaData(folder, password, failure);
}

bool MainWindow::backUpKeyFiles(const QString &vaultFolder, bool withSettings)
{
    return unlockCommands()->backUpKeyFiles(vaultFolder, withSettings);
}

bool MainWindow::openVault(VEKVault *vault)
{
    return unlockCommands()->openVault(vault);
}

void MainWindow::connectVaultSignals(VEKVault *vault)
{
    unlockCommands()->connectVaultSignals(vault);
}

void MainWindow::loadVault()
{
    unlockCommands()->loadVault();
}

void MainWindow::rebuildToolsMenu()
{
    unlockCommands()->rebuildToolsMenu();
}

void MainWindow::showVaultUpgradedMessage()
{
    unlockCommands()->showVaultUpgradedMessage();
}

std::optional<VEKKey> MainWindow::deriveKey(const QString &password)
{
    return UnlockController::deriveKey(password);
}

QString MainWindow::notInTime()
{
    return UnlockController::notInTime();
}
