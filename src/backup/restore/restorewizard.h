#ifndef RESTOREWIZARD_H
#define RESTOREWIZARD_H

#include "vekfilesystementrylist.h"
#include "vekkey.h"

#include <QDateTime>
#include <QDialog>
#include <QFutureWatcher>
#include <QMutex>
#include <QTimer>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class ColumnFitter;
class VaultRestore;
class QTreeWidgetItem;
class VEKItemContainer;
class VEKVault;

namespace Ui {
class RestoreWizard;
}

// Puts a whole vault back into the state of one of its backups. The user picks the vault,
// then a backup; the key stored in the backup must fit (the vault's key, the password key of
// now, or one derived from the password typed for the backup's time). The restore is all or
// nothing: the backup is copied beside the vault folder on a pool thread, checked, and only
// then the vault is unloaded and the two folders swapped; a failure at any step, the load of
// the restored vault included, brings the old vault back and says what failed, or, when the
// old content cannot be put back, where it lies. Every wait for the pool is bounded (the
// window's runner); the work holds copies of what it needs, never the wizard.
class RestoreWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page {
        IntroPage = 0,
        SelectBackupPage = 1,
        PasswordPage = 2,
        WrongPasswordPage = 3,
        ConfirmPage = 4,
        ProgressPage = 5,
        NoBackupPage = 6,
        DonePage = 7,
    };

    // Work for the pool. It owns copies of what it reads, never the wizard, and ends early
    // when stop is set.
    using Work = std::function<int(const std::atomic_bool &stop)>;
    // Runs work off the GUI thread and waits for it, bounded (what names it for the user): its
    // result, or nothing when the wait ran out; the work was then told to stop and goes on as
    // one of the window's running commands (the wizard tells the user through the timeout
    // notice). The window hands in its one wait. Without one the work runs in place.
    using Runner = std::function<std::optional<int>(const QString &what, Work work)>;
    // Takes over work still running when the wizard goes, so the window waits for it.
    using Adopter = std::function<void(const QString &what, const QFuture<int> &task)>;
    // Stops the vault's synchronisation scans before it is replaced, bounded.
    using ScanStopper = std::function<bool(const QUuid &vaultId)>;
    // Tells the user that a wait ran out and the work goes on in the background.
    using TimeoutNotice = std::function<void()>;
    // Hears, on the GUI thread, the end of a swap or put-back that outlived its wait: treeStep
    // puts the vault tree in step with the disk and must run once the window is neither
    // waiting nor stopping, after a lock or close too; told (empty: nothing) is the user's
    // report, which a lock or close may drop. Without one both run at the next event.
    using LateHandler = std::function<void(const std::function<void()> &treeStep, const QString &told)>;

    RestoreWizard(QWidget *parent, bool readOnlyDevice);
    ~RestoreWizard() override;

    void setRunner(const Runner &value) { runner = value; }
    void setAdopter(const Adopter &value) { adopter = value; }
    void setScanStopper(const ScanStopper &value) { scanStopper = value; }
    void setTimeoutNotice(const TimeoutNotice &value) { timeoutNotice = value; }
    void setLateHandler(const LateHandler &value) { lateHandler = value; }

    void setCopyInProgress(bool value) { copyInProgress = value; }
    void fillVaultList();
    // Where the drive's vault list is written once a vault was restored.
    void setVaultListPath(const QString &path) { vaultListPath = path; }
    // A backup of the user's phone opens with the cloud account's secret: the window hands the
    // log-in (empty when none was read). Without it the wizard never asks about the phone.
    void setCloudSecret(std::function<QString(QWidget *)> source) { cloudSecret = std::move(source); }

    // A restore is running (copy, swap or load).
    bool isRestoring() const { return restoring; }
    // Stops a running restore, which rolls back, and closes the wizard once it has.
    void stop();

public slots:
    void reject() override;

signals:
    void fileSystemChanged(VEKItemContainer *container);
    void updateRestore();
    // A restore has begun to copy; restoreEnded follows.
    void restoreStarted();
    // A running restore has ended, done or rolled back.
    void restoreEnded();

private slots:
    void on_btnIntroNext_clicked();
    void cboListVaultChanged(int index);
    void on_btnRestoreSelectedItem_clicked();
    void restoreItemClicked(QTreeWidgetItem *item, int column);
    void on_btnRestore_clicked();
    void setProgress(qint64 value);
    void on_btnClose_clicked();
    void on_btnPasswordNext_clicked();
    void on_btnIncorrectPassword_clicked();
    void on_ledPassword_textEdited(const QString &text);
    void on_btnSelectVaultBack_clicked();
    void on_btnPasswordBack_clicked();
    void on_btnRestoreBack_clicked();
    void on_btnRestoreErrorBack_clicked();
    void cancelClicked();
    void stagingFinished();
    void loadFinished();
    void rollbackLoadFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    // One row of the backup list, measured on the pool.
    struct Row
    {
        QString folder;
        QString name;
        quint64 size = 0;
        QDateTime modified;
    };
    struct RowQueue
    {
        QMutex lock;
        QVector<Row> rows;
    };
    // The rows of the per-vault backup folders (none: every one no vault of the list owns).
    static int listBackups(const QString &root, const QString &perVault, const QStringList &listed,
                           RowQueue &queue, const std::atomic_bool &stop);
    void addRows();
    // The backup list is made as wide as its columns need, and the wizard with it, so that
    // no text is cut and the list never scrolls sideways at the wizard's own size.
    void widenForBackupList();
    void showPage(int page);
    void askPhoneBackup();
    VEKVault *listedVault() const;
    // The folder a new vault made from an unlisted backup goes into.
    QString newVaultFolder(const QString &name) const;
    void swapIn();
    // An earlier swap of the vault waits for a settle with the vault closed: the vault is
    // unloaded, the swap settled and the vault opened again when it was open.
    void settleWithVaultClosed();
    void rollback(const QString &message);
    // asBefore: the vault is as it was before the restore.
    void finishWithError(const QString &message, bool asBefore = true);
    void endRestore();
    int percent() const;
    // The runner's result; the user is told when its wait ran out.
    std::optional<int> runWork(const QString &what, Work work);
    std::optional<int> runOnce(const QString &what, Work work);
    // Work that may end after its wait ran out. When it ends after the wizard gave up on it,
    // lateEnd (on the worker) settles what it left and says what the user is told, and
    // afterwards (through the late handler, when given) puts the vault tree in step; neither
    // touches the wizard. When it ended before the wizard gave up, even as the wait ran out,
    // its result counts as on time and nobody hears of the wait.
    using LateEnd = std::function<QString(int result)>;
    using LateTree = std::function<void()>;
    // givenUp runs once the wizard has given up on the work, before the user hears of the wait.
    std::optional<int> runHandedOff(const QString &what, Work work, LateEnd lateEnd, LateTree lateTree = {},
                                    const std::function<void()> &givenUp = {});
    // The vault left the tree while work past its wait moves its folder, so that nothing loads
    // and saves it meanwhile; released: the work no longer uses the vault object.
    void takeOutWhileMoved(VEKVault *vault, bool released, bool &takenOut);
    // What a swap replaced back in the tree, beside no other object on its folder, and its entry
    // back in the drive's list in place of any entry with its id; the rest of the list as it is.
    struct Replaced;
    static void returnToTree(const Replaced &old, const QUuid &id, bool withItem);
    void reloadOld(VEKVault *vault);

    qint64 totalBytes = 1; // -1 while the running restore has not measured the backup yet
    qint64 doneBytes = 0;
    VEKKey vaultKey;
    QUuid vaultId;
    bool unlistedVault = false;
    QString vaultFolder;
    QString vaultName;
    QString backupFolder;
    Ui::RestoreWizard *ui;
    // Shared with the work that uses it: it outlives the wizard while that work runs.
    std::shared_ptr<VaultRestore> backup;
    VEKKey restoreKey;
    VEKFileSystemEntryList vaultList;
    bool readOnlyDevice;
    bool copyInProgress = false;
    QString vaultListPath;
    Runner runner;
    Adopter adopter;
    ScanStopper scanStopper;
    TimeoutNotice timeoutNotice;
    LateHandler lateHandler;
    // Work past its wait that has ended and whose tree step has not run yet: no restore moves a
    // vault meanwhile, or that step would act on a tree it does not know.
    static inline std::atomic_int lateTreeSteps{0};
    bool lateTreePending();
    std::shared_ptr<RowQueue> rowQueue;
    ColumnFitter *columnFitter = nullptr;
    QTimer rowTimer;
    std::function<QString(QWidget *)> cloudSecret;
    bool phoneBackup = false;

    // The running restore.
    bool restoring = false;
    bool stopRequested = false;
    QString staging;
    QFutureWatcher<int> stagingWatcher;
    QFutureWatcher<int> loadWatcher;
    VEKVault *restoredVault = nullptr;
    // The result of the restored vault's save after its load.
    std::shared_ptr<int> restoredSave = std::make_shared<int>(0);
    // What the swap replaced, to bring it back.
    struct Replaced
    {
        bool present = false;
        QString name;
        QString folder;
        int cipherId = 1;
        VEKKey key;
        bool wasLoaded = false;
        VEKFileSystemEntryList list;
        int position = -1;
    } replaced;
    QString failure;
    bool failureAsBefore = true;
    // Tried once per restore: a swap still pending after it is reported.
    bool settledClosed = false;
};

#endif // RESTOREWIZARD_H
