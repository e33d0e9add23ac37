#ifndef CONTAINERREFRESHCONTROLLER_H
#define CONTAINERREFRESHCONTROLLER_H

#include "diskspace.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

class MainWindow;
class VEKItem;
class VEKItemContainer;
class VEKVault;

// After a change of the vault tree: the vault's save (the root: the vault list and every
// changed vault) on the pool, the folder tree and the search index brought up to date. Also
// the loads and saves of vaults on the pool, the first vault after an unlock and the status
// bar's vault statistics.
class ContainerRefreshController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContainerRefreshController)

public:
    explicit ContainerRefreshController(MainWindow *window);

    void commitContainerChange(VEKItemContainer *container);
    void commitContainerChanges(const QList<QPointer<VEKItemContainer>> &containers);
    void commitAndShow(VEKItemContainer *container);
    void refreshFolder(const QString &path);
    void refreshLocalFileList(const QString &path);
    void showAddFileScreen();
    void updateVaultStats(VEKItem *item);
    static QString vaultStatisticsText(const QString &vaultName, int cipherId, qint64 storedSize,
                                       bool diskKnown, quint64 freeBytes, quint64 totalBytes);
    void setDiskSpace(std::unique_ptr<DiskSpace> disk) { m_diskSpace = std::move(disk); }

    VEKVault *vaultWithId(const QUuid &id);
    // Loads or saves a vault on the worker pool while the window waits: 0, or the engine's
    // result. Saves of one vault never overlap.
    int loadVaultOnPool(VEKVault *vault);
    int saveVaultOnPool(VEKVault *vault);
    int saveVaultVersionOnPool(VEKVault *vault);
    // Writes the vault list (settings folder, session key) on the pool, the same way.
    int saveVaultListOnPool();
    // Until a write of the vault list that outlived its wait has ended (bounded): the list is
    // written by one writer at a time. False when it goes on.
    bool waitForVaultListSave();
    // The text of a pool task's result for the user.
    static QString vaultTaskError(int result);
    // A failed save is shown: the changes are only in memory.
    bool reportSave(const QString &vaultName, int result);
    void followLoadedVault(VEKVault *vault);
    void waitForNavigationTasks();

private:
    // A vault's pool task, started once the vault's previous one has ended and waited for,
    // bounded: its result, or MainWindow::VaultTaskTimedOut when it outlived the wait and goes
    // on as one of the running commands.
    int runVaultTask(VEKVault *vault, int (*operation)(VEKVault *), const QString &what);
    void rebuildSearchIndexLater();

    MainWindow *m_window;
    std::unique_ptr<DiskSpace> m_diskSpace = std::make_unique<DiskSpace>();
    QHash<QUuid, QFuture<int>> m_vaultSaves;
    QFuture<int> m_vaultListSave;
};

#endif // CONTAINERREFRESHCONTROLLER_H
