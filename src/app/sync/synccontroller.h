#ifndef SYNCCONTROLLER_H
#define SYNCCONTROLLER_H

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <memory>

class MainWindow;
class RunningCommand;
class VEKSync;
class VEKVault;

// The window's side of synchronisation: the pending-change scans of the vaults (one running and
// one queued per vault), the synchronisation command with its progress dialog, and the icon
// that shows what is pending.
class SyncController : public QObject
{
    Q_OBJECT

public:
    explicit SyncController(MainWindow *window);
    ~SyncController() override;

    // The vault's scans report to the icon.
    void followVault(VEKVault *vault);
    // Counts the vault's pending changes on the pool; a scan asked for while one runs for the
    // vault runs once after it.
    void scanVault(VEKVault *vault);
    // The lock and shut-down: the running scans stop and the window waits for them, bounded.
    // False when some did not end in time: they go on as running commands, their vaults kept
    // from being freed until they have.
    bool stopScans();
    // The same for one vault's scans, before the vault is deleted or replaced by a restore.
    bool stopVaultScans(const QUuid &id);
    bool scansRunning() const { return !scans.isEmpty(); }

    // Synchronises the vaults with their peers of this computer under a modal progress dialog.
    void syncVaults(QList<VEKVault *> &vaults);

public slots:
    void updateSyncIcon();

private:
    struct Scan
    {
        std::shared_ptr<VEKSync> engine; // its own, so that one vault's scan stops alone
        QFuture<int> future;
        bool queued = false;
        std::unique_ptr<RunningCommand> command;
    };

    void startScan(VEKVault *vault);
    void scanEnded(const QUuid &id, const QFuture<int> &future);
    bool waitForScans(const QList<QUuid> &ids, const QString &what);
    VEKVault *vaultWithId(const QUuid &id) const;

    MainWindow *window;
    QHash<QUuid, Scan *> scans;
};

#endif // SYNCCONTROLLER_H
