#include "lockcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "devicecontroller.h"
#include "guiwait.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "searchcontroller.h"
#include "synccontroller.h"
#include "useractivity.h"
#include "vekclocktimer.h"
#include "vekdialog.h"
#include "vekexception.h"
#include "vekfiledialog.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "vekinputdialog.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksearchindex.h"
#include "vekvault.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QtConcurrent>

LockController::LockController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

LockController::~LockController()
{
    qApp->removeEventFilter(this);
}

bool LockController::eventFilter(QObject *watched, QEvent *event)
{
    // Boxes of their own (the synchronisation's questions, a worker's progress) are the user's
    // activity too, and so is the wheel. A timer that a command stopped stays stopped: the
    // command restarts it when it ends.
    if ((isUserActivity(event) || event->type() == QEvent::Wheel) && watched->isWidgetType())
        userActivity();
    return QObject::eventFilter(watched, event);
}

void LockController::userActivity()
{
    if (idleTimerRunning())
        startTimeOut();
}

bool LockController::idleTimerRunning() const
{
    const VEKClockTimer *idle = m_window->idleTimer;
    return idle && idle->isActive();
}

void LockController::watchWaits()
{
    MainWindow &w = *m_window;
    GuiWait::addObserver(this, [this, &w](bool waiting) {
        if (waiting) {
            w.holdDriveEvents(true);
            return;
        }
        scheduleSettle();
        w.holdDriveEvents(false);
    });
    connect(w.runningCommands, &RunningCommands::commandEnded, this, &LockController::scheduleSettle);
    connect(w.runningCommands, &RunningCommands::commandDeferred, this, &LockController::scheduleSettle);
    w.followCommandsOnStack();
}

bool LockController::putOffWhileBusy(StopRequest request)
{
    if (!m_window->runningCommands->busy())
        return false;
    VEKLOG(VEKLogger::Info) << "stop put off until the running work has ended";
    m_pendingStop = std::max(m_pendingStop, request);
    m_window->runningCommands->cancelAll();
    rejectOpenDialogs();
    return true;
}

void LockController::scheduleSettle()
{
    if (m_settleScheduled)
        return;
    m_settleScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_settleScheduled = false;
        settle();
    });
}

void LockController::settle()
{
    MainWindow &w = *m_window;
    // The end of that wait or command comes back here.
    if (m_shuttingDown || w.runningCommands->busy())
        return;
    const StopRequest request = std::exchange(m_pendingStop, StopRequest::None);
    // A close refused now is asked again once the work that refused it has ended.
    if (request == StopRequest::Quit && !w.close())
        m_pendingStop = StopRequest::Quit;
    else if (request == StopRequest::Lock)
        lock();
    const QList<RunningCommands::Deferred> deferred = w.runningCommands->takeDeferred();
    const bool stopped = request != StopRequest::None || w.isLocked() || w.windowClosing || w.terminationRequested;
    for (const RunningCommands::Deferred &entry : deferred) {
        if (!stopped || entry.policy == RunningCommands::AfterStop)
            entry.command();
    }
}

void LockController::idleTimeout()
{
    if (m_window->idleTimer && m_window->idleTimer->interval() != 0) {
        m_idleLock = true;
        lock();
    }
}

void LockController::lock()
{
    MainWindow &w = *m_window;
    // A lock while the window waits or a command runs: the command is cancelled and the lock
    // follows once it has ended.
    if (putOffWhileBusy(StopRequest::Lock))
        return;
    const QScopedValueRollback<bool> unattended(m_unattended, std::exchange(m_idleLock, false));
    if (w.pellmorDevice) {
        w.deviceController->lock();
        return;
    }
    VEKLOG(VEKLogger::Info) << "locking";
    emit w.appLocked();
    for (QDialog *dialog : w.findChildren<QDialog *>())
        dialog->reject();
    if (!stopWork(false))
        return;
    showLoginPage();
    QtConcurrent::run(QThreadPool::globalInstance(), VEKSearchIndex::getInstance(),
                      &VEKSearchIndex::truncateSearchIndex);
}

void LockController::showLoginPage()
{
    MainWindow &w = *m_window;
    Ui::MainWindowClass *ui = w.ui;
    w.vaultsOpen = false;
    w.vaultOpenedFromTree = false;
    ui->qSearchLed->setText(QString());
    ui->centralStackedWidget->setCurrentIndex(0);
    w.statusBar()->clearMessage();
    ui->qSearchLed->setEnabled(false);
    ui->actionDetails->setEnabled(false);
    ui->actionList->setEnabled(false);
    ui->actionThumbnail->setEnabled(false);
    w.clearHistory();
    // The commands follow the closed vaults: nothing of the vault page stays in reach.
    w.showContainer(VEKFileSystem::getInstance());

    w.setLockVisible(false);
    w.vaultIconLabel->hide();
    w.vaultStatisticsLabel->clear();
    w.vaultStatisticsLabel->hide();
    ui->passwordHint->setVisible(!w.storedPasswordHint.isEmpty());
    ui->ledPassword->setFocus();
}

bool LockController::stopWork(bool terminating)
{
    MainWindow &w = *m_window;
    w.runningCommands->cancelAll();
    const auto stopped = [&w, terminating](const QString &text) {
        VEKLOG(VEKLogger::Warning) << "the running work did not stop";
        if (!terminating)
            w.showMessage(QMessageBox::Warning, w.windowTitle(), text, {MainWindow::okText()});
        return false;
    };
    const QStringList running = w.runningCommands->running();
    if (w.runningCommands->waitForBackground(tr("Stopping the running commands..."), MainWindow::StopBound)
        == GuiWait::Result::TimedOut) {
        return stopped(tr("%1 did not stop in time. The vaults stay open; lock again once it has ended.")
                           .arg(running.join(QStringLiteral(", "))));
    }
    if (!storeOpenedFiles(terminating) && !terminating)
        return false;
    w.fileWatcher->removeAllWatchedFiles();
    // Nothing decrypted for another program outlives the stop, and no item is named from the
    // clipboard afterwards.
    COLEData::endTransfers();
    if (!w.search()->cancelBuildAndWait())
        return stopped(tr("The search index build did not stop in time. The vaults stay open; lock again "
                          "once it has ended."));
    unloadOpenVaults();
    return true;
}

bool LockController::storeOpenedFiles(bool terminating)
{
    MainWindow &w = *m_window;
    VEKFileWatcher *watcher = w.fileWatcher;
    // What the stores find is told below, in one place: no box of theirs opens meanwhile.
    const QSignalBlocker quiet(watcher);
    watcher->storeChanges();
    const auto stillStoring = [&](const char *what) {
        VEKLOG(VEKLogger::Warning) << what << "did not end in time";
        if (!terminating)
            w.showMessage(QMessageBox::Warning, w.windowTitle(),
                          tr("The opened files are still being stored in their vaults. The vaults stay open; "
                             "lock again once it has ended."),
                          {MainWindow::okText()});
        return false;
    };
    GuiWait wait(tr("Storing the opened files in their vaults..."), MainWindow::StopBound);
    if (wait.until([watcher] { return !watcher->storesPending(); }) == GuiWait::Result::TimedOut)
        return stillStoring("storing the opened files");
    if (!settleOrphanedCopies(terminating || m_unattended))
        return stillStoring("putting the opened files back");
    const QStringList unstored = watcher->unstoredCopies();
    if (unstored.isEmpty())
        return true;
    VEKLOG(VEKLogger::Warning) << "opened files with changes not stored:" << unstored.size();
    if (!terminating) {
        QStringList names;
        for (const QString &path : unstored)
            names << QFileInfo(path).fileName();
        w.showMessage(QMessageBox::Warning, w.windowTitle(),
                      tr("The changes to %1 could not be stored in the vault. The vaults stay open so that "
                         "they are not lost: save the file again, or keep a copy of it elsewhere.")
                          .arg(names.join(QStringLiteral(", "))),
                      {MainWindow::okText()});
    }
    return false;
}

bool LockController::settleOrphanedCopies(bool unattended)
{
    MainWindow &w = *m_window;
    VEKFileWatcher *watcher = w.fileWatcher;
    const QStringList orphans = watcher->orphanedCopies();
    if (orphans.isEmpty())
        return true;
    VEKLOG(VEKLogger::Info) << "opened files whose item left its vault:" << orphans.size();
    {
        // The questions count as a command: a lock, an idle lock or a SIGTERM meanwhile closes
        // them, the files go back, and the request follows.
        bool answered = !unattended;
        RunningCommand asking(*w.runningCommands, tr("Asking about opened files"), [this, &answered] {
            answered = false;
            rejectOpenDialogs();
        });
        for (const QString &copy : orphans) {
            const QString folder = putBackFolder(copy);
            if (folder.isEmpty()) {
                // No vault open to take it: dropped only at the user's word; otherwise it stays
                // unstored and the stop says so.
                if (answered
                    && w.showMessage(QMessageBox::Question, w.windowTitle(),
                                     tr("%1 was changed after it left its vault, and no vault is open to take "
                                        "it. Discard the changes?")
                                         .arg(QFileInfo(copy).fileName()),
                                     {tr(" Discard "), tr(" Keep ")})
                           == 0)
                    watcher->discard(copy);
                continue;
            }
            bool put = true;
            if (answered) {
                const int answer = w.showMessage(
                    QMessageBox::Question, w.windowTitle(),
                    tr("%1 was changed after it left its vault. Put it back into %2 as a new file, or discard "
                       "the changes?")
                        .arg(QFileInfo(copy).fileName(), folder),
                    {tr(" Put Back "), tr(" Discard ")});
                // A box closed without an answer loses nothing.
                put = answer != 1;
            }
            if (put)
                watcher->putBack(copy, folder);
            else
                watcher->discard(copy);
        }
    }
    GuiWait wait(tr("Putting the opened files back into their vaults..."), MainWindow::StopBound);
    return wait.until([watcher] { return !watcher->storesPending(); }) == GuiWait::Result::Finished;
}

QString LockController::putBackFolder(const QString &copyPath) const
{
    VEKFileWatcher *watcher = m_window->fileWatcher;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        VEKVault *vault = m_window->vaultWithId(watcher->vaultIdOf(copyPath));
        if (vault && vault->isLoaded()) {
            const QString folders = watcher->itemPathOf(copyPath).section(QLatin1Char('/'), 1, -2);
            if (!folders.isEmpty()) {
                VEKItem *folder = root->findContainer(vault->getName() + QLatin1Char('/') + folders);
                VEKItem *folderVault = nullptr;
                if (folder && folder->className() != VEKItem::FileClass && getVault(folder, folderVault) == 0
                    && folderVault == vault)
                    return folder->getPath();
            }
            return vault->getName();
        }
        for (VEKItem *child : root->getChildren()) {
            if (child->isVault() && static_cast<VEKVault *>(child)->isLoaded())
                return child->getName();
        }
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "no folder found to put an opened file back into" << e.code();
    }
    return QString();
}

void LockController::unloadOpenVaults()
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
    m_window->showContainer(root);
}

void LockController::unloadVaultsIfLocked()
{
    if (m_window->isLocked())
        unloadOpenVaults();
}

void LockController::unloadVault(VEKVault *vault)
{
    MainWindow &w = *m_window;
    // Scans hold the vault's items; they end first.
    if (w.syncController)
        w.syncController->stopScans();
    const QString name = vault->getName();
    const QUuid id = vault->getId();
    try {
        // Changes not yet saved are saved first; a vault whose save fails stays loaded, so
        // nothing of it is lost, and the failure is shown.
        if (vault->isSaveNeeded()) {
            const int saved = w.saveVaultOnPool(vault);
            vault = w.vaultWithId(id);
            if (!vault || !w.reportSave(name, saved))
                return;
        }
        resetVaultModels();
        vault->unload();
        disconnect(vault, nullptr, &w, nullptr);
    } catch (const VEKException &e) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), QStringLiteral("%1: %2").arg(name, e.message()));
    }
}

void LockController::resetVaultModels()
{
    m_window->vaultModel->setContainer(VEKFileSystem::getInstance());
    VEKFileSystemTreeModel::getInstance()->refresh();
}

void LockController::requestTermination()
{
    VEKLOG(VEKLogger::Info) << "termination requested";
    m_window->terminationRequested = true;
    // Every nested event loop ends first, so the close below is the last word. A command
    // running is cancelled and the close follows once it has ended.
    rejectOpenDialogs();
    if (putOffWhileBusy(StopRequest::Quit))
        return;
    m_window->close();
}

void LockController::rejectOpenDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    for (QDialog *dialog : m_window->findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->reject();
    }
}

bool LockController::acceptClose()
{
    MainWindow &w = *m_window;
    VEKLOG(VEKLogger::Debug) << "Copy in progress: " << (w.copyInProgress ? "true" : "false");
    // A SIGTERM meanwhile has put the quit off until the work has ended.
    if (w.copyInProgress || w.runningCommands->busy())
        return false;
    // Quit stops as the lock does; only a SIGTERM closes when that failed.
    if (!w.windowClosing && !stopWork(w.terminationRequested) && !w.terminationRequested)
        return false;
    w.windowClosing = true;
    return true;
}

void LockController::loopEnded()
{
    MainWindow &w = *m_window;
    if (w.windowClosing)
        return;
    VEKLOG(VEKLogger::Info) << "the program's loop ended without the window's close; it stops as on SIGTERM";
    w.terminationRequested = true;
    // The loop is over: nothing that was put off meanwhile (a lock, a deferred command) runs.
    m_shuttingDown = true;
    stopIdleTimer();
    rejectOpenDialogs();
    stopWork(true);
    w.windowClosing = true;
}

bool LockController::endAdoptedWork()
{
    m_shuttingDown = true;
    stopIdleTimer();
    // After main's loop has returned a wait works again; when the quit came before it ran
    // (a logout at a start-up box), every wait ends at once and the work goes on alone.
    if (m_window->runningCommands->waitForBackground(tr("Stopping the running commands..."), MainWindow::StopBound)
        == GuiWait::Result::Finished)
        return true;
    VEKLOG(VEKLogger::Warning) << "work still running at the end:" << m_window->runningCommands->running();
    return false;
}

void LockController::shutDown()
{
    MainWindow &w = *m_window;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        if (!vault || !vault->isLoaded())
            continue;
        try {
            // A vault that cannot be saved stays loaded: its changes are reported, not dropped.
            const int saved = vault->isSaveNeeded() ? vault->save() : 0;
            if (saved != 0)
                throw VEKException(saved == VEKException::DiskFull ? saved : int(VEKException::WriteError));
            vault->unload();
        } catch (const VEKException &e) {
            VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), QString::fromUtf8(e.what()));
        }
    }
}

void LockController::startTimeOut()
{
    MainWindow &w = *m_window;
    if (w.pellmorDevice || !w.idleTimer)
        return;
    w.idleTimer->stop();
    if (!w.isLocked())
        w.idleTimer->start();
}

void LockController::stopIdleTimer()
{
    if (m_window->idleTimer)
        m_window->idleTimer->stop();
}

void LockController::holdIdleTimer()
{
    ++m_idleHolds;
    stopIdleTimer();
}

void LockController::releaseIdleTimer()
{
    Q_ASSERT(m_idleHolds > 0);
    m_idleHolds = qMax(0, m_idleHolds - 1);
}

void LockController::boxClosed(bool timerRanBefore)
{
    // A box that no command shows (a store that failed, a late outcome) has nobody else to
    // start the timer: left stopped, the idle lock would never come, and input restarts only a
    // running timer.
    if (m_idleHolds > 0 && !timerRanBefore)
        stopIdleTimer();
    else
        startTimeOut();
}

void LockController::prepareDialog(QDialog *dialog)
{
    connect(m_window, &MainWindow::appLocked, dialog, &QDialog::reject);
}

void LockController::prepareDialog(VEKDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKDialog::userAction, this, &LockController::userActivity);
}

void LockController::prepareDialog(VEKFileDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKFileDialog::userAction, this, &LockController::userActivity);
    // Browsing in the dialog is activity too.
    connect(dialog, &QFileDialog::currentChanged, this, &LockController::userActivity);
    connect(dialog, &QFileDialog::directoryEntered, this, &LockController::userActivity);
    connect(dialog, &QFileDialog::filterSelected, this, &LockController::userActivity);
    connect(dialog, &QWidget::customContextMenuRequested, this, &LockController::userActivity);
}

void LockController::prepareDialog(VEKInputDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKInputDialog::userAction, this, &LockController::userActivity);
    connect(dialog, &QWidget::customContextMenuRequested, this, &LockController::userActivity);
    connect(dialog, &QInputDialog::textValueChanged, this, &LockController::userActivity);
    connect(dialog, &QInputDialog::textValueSelected, this, &LockController::userActivity);
}

void LockController::prepareDialog(VEKMessageBox *box)
{
    prepareDialog(static_cast<QDialog *>(box));
    connect(box, &VEKMessageBox::userAction, this, &LockController::userActivity);
}
