#ifndef LOCKCONTROLLER_H
#define LOCKCONTROLLER_H

#include <QObject>

class MainWindow;
class QCloseEvent;
class QDialog;
class VEKDialog;
class VEKFileDialog;
class VEKInputDialog;
class VEKMessageBox;
class VEKVault;

// The lock, the idle lock, quit and SIGTERM, and the one stop path they share: cancel the
// running commands, wait for them, store the opened files, end the transfers, save and unload.
class LockController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LockController)

public:
    explicit LockController(MainWindow *window);
    ~LockController() override;

    // Drive events wait while the window waits; what was asked meanwhile follows its end.
    void watchWaits();
    // The Lock command and the idle lock: the vaults are unloaded and the login page shown.
    void lock();
    void idleTimeout();
    // See MainWindow::stopWork.
    bool stopWork(bool terminating);
    // Every loaded vault saved when it changed and unloaded; the views show the root.
    void unloadOpenVaults();
    void unloadVaultsIfLocked();
    void unloadVault(VEKVault *vault);
    void resetVaultModels();

    // SIGTERM, SIGINT or SIGHUP (unless ignored at the start): dialogs rejected, running work
    // cancelled, then the window closes.
    void requestTermination();
    void rejectOpenDialogs();
    // The window's close: false while work runs or when the stop failed (a SIGTERM closes
    // anyway).
    bool acceptClose();
    // See MainWindow::loopEnded.
    void loopEnded();
    // The window's end, first: work a wait gave up on (a vault list still being written) ends
    // before the drive is given up, bounded; false when it is still running. Nothing the
    // wait's end would start (a put-off stop, a deferred command) runs from then on.
    bool endAdoptedWork();
    // The window's end: the vaults still loaded are saved and unloaded.
    void shutDown();

    // The idle timer runs while a vault page is shown (never on the special device).
    void startTimeOut();
    void stopIdleTimer();
    // A command stops the idle timer while it works and starts it again when it ends (see
    // MainWindow::IdleGuard); release leaves the restart to the caller.
    void holdIdleTimer();
    void releaseIdleTimer();
    // A box has closed: the idle time starts again, unless a command holds the timer and it
    // was stopped when the box opened (the command starts it again when it ends).
    void boxClosed(bool timerRanBefore);
    bool idleTimerRunning() const;
    // The user did something: the idle time starts again. A timer that a command stopped stays
    // stopped; the command restarts it when it ends.
    void userActivity();
    // The lock closes the dialog; activity in it keeps the idle lock waiting.
    void prepareDialog(QDialog *dialog);
    void prepareDialog(VEKDialog *dialog);
    void prepareDialog(VEKFileDialog *dialog);
    void prepareDialog(VEKInputDialog *dialog);
    void prepareDialog(VEKMessageBox *box);

protected:
    // The user's input in any window or box of the program holds the idle lock off.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class StopRequest { None, Lock, Quit };
    // A lock or quit while a wait runs or a command is on the stack: the running commands are
    // cancelled, their boxes closed, and the request acted on once the window has settled.
    bool putOffWhileBusy(StopRequest request);
    void scheduleSettle();
    // Nothing waits and no command runs: first a quit, else a lock, then the commands put
    // off meanwhile (dropped after a lock or quit).
    void settle();
    bool storeOpenedFiles(bool terminating);
    // Opened copies whose item has left its vault: each put back as a new file, or its changes
    // discarded, as the user answers; unattended, all go back. False when that did not end in
    // time.
    bool settleOrphanedCopies(bool unattended);
    // Where an orphaned copy goes back: its old folder, else its vault's top, else (its vault
    // gone) the top of the first vault still loaded; empty when there is none.
    QString putBackFolder(const QString &copyPath) const;
    // The lock's changes of the form once the vaults are unloaded.
    void showLoginPage();

    MainWindow *m_window;
    StopRequest m_pendingStop = StopRequest::None;
    bool m_settleScheduled = false;
    bool m_shuttingDown = false;
    // The idle lock runs with nobody to answer; the stop of that lock likewise.
    bool m_idleLock = false;
    bool m_unattended = false;
    // The commands that have stopped the idle timer for their work.
    int m_idleHolds = 0;
};

#endif // LOCKCONTROLLER_H
