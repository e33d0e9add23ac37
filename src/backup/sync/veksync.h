#ifndef VEKSYNC_H
#define VEKSYNC_H

#include "syncfileinfo.h"
#include "syncpeer.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <functional>

struct stat;

class VEKItem;
class VEKItemContainer;
class VEKVault;

// Keeps folders of a vault in step with folders on this computer. The vault lists its peers
// in synclist.dat and keeps, per peer, the relative paths that existed on both sides after
// the last run ("<id>.sync"); the state tells an item new on one side from one deleted on
// the other. scanVault only counts the pending changes; syncFolders carries them out and
// reports the deletions it found, which the user confirms one by one.
//
// Scans and runs of the whole process go one at a time (syncMutex). Entries the computer
// hides (dot-names) take no part on either side; links and special files on the computer are
// never read, written or deleted through.
class VEKSync : public QObject
{
    Q_OBJECT

public:
    using State = QHash<QString, qint32>;

    // The four change sets of one peer; the entries whose names clash in letter case only
    // are in none of them.
    struct Changes
    {
        SyncSnapshot toDisk;
        SyncSnapshot toVault;
        SyncSnapshot delFromVault;
        SyncSnapshot delFromDisk;
        QStringList clashes;
        qint64 total = 0; // bytes of everything in the four sets
        int count() const { return toDisk.size() + toVault.size() + delFromVault.size() + delFromDisk.size(); }
    };

    VEKSync();
    ~VEKSync() override;

    // synclist.dat. readSyncList: 0 read (or no file: no peers); 1 unreadable or damaged, the
    // list then empty. writeSyncList: 0, or 1 when it could not be written (the old file stays).
    static int readSyncList(QList<SyncPeer> &list, VEKVault *vault);
    static int writeSyncList(QList<SyncPeer> list, VEKVault *vault);
    // 0 done; 1 list unreadable (nothing written); 2 the same peer exists / no such peer;
    // 3 the list could not be written; 4 (adding) the computer folder overlaps one that the host
    // pairs already (refusal, when given, gets peerOverlap's text; nothing written). One mutex
    // covers each read, change and write.
    static int addSyncPeer(VEKVault *vault, const QString &host, const QString &diskFolder,
                           const QString &vaultFolder, QString *refusal = nullptr);
    // Why the host may not pair diskFolder with a folder of the vault: the folder is, holds or
    // lies in a computer folder that a peer of that host pairs already, in this vault or another
    // vault of the root (their vault folders would merge, each side's deletions coming back as
    // deletion offers in the other). Empty when it may. Links are seen through. Throws VEKException
    // when the root stays busy.
    static QString peerOverlap(VEKVault *vault, const QString &host, const QString &diskFolder);
    // Whether path is folder or lies below it (both clean and absolute).
    static bool liesIn(const QString &path, const QString &folder);
    // The forms of a path that a comparison must see: as written, and with its links resolved.
    static QStringList pathForms(const QString &path);
    static int delSyncPeer(VEKVault *vault, const QString &host, const QString &diskFolder,
                           const QString &vaultFolder);
    // A peer's state file. readSyncDBList: 0 read (or no file: empty state), 1 damaged,
    // otherwise VEKCryptoFile's open result. writeSyncDBList: 0, or non-zero (old file stays).
    static int readSyncDBList(const QString &path, VEKVault *vault, State &state);
    static int writeSyncDBList(const QString &path, VEKVault *vault, State state);
    static QString syncStateFileName(const QUuid &id);
    static QString syncStatePath(VEKVault *vault, const QUuid &id);

    // 0 done; 1 cancelled, peer list unreadable, vault not open or a computer folder missing.
    int scanVault(VEKVault *vault);
    // 0 when every peer was handled; 1 otherwise. Ends with syncFinished in every case.
    int syncFolders(VEKVault *vault);

    // Computer side: 0; 1 when the folder does not exist; 2 when a folder below it cannot be
    // listed or is another drive's mount point (failure, when given, says which): a folder read
    // as empty would offer everything below it for deletion. Links and special files go to
    // skipped (relative paths), never into the snapshot.
    int getFolderInfo(const QString &folder, SyncSnapshot &snapshot, QStringList *skipped = nullptr,
                      QString *failure = nullptr);
    // Vault side, under the vault's write lock. An unloaded folder whose hash equals the
    // computer's is left out on both sides; its computer keys go to unchanged.
    static int getFolderInfo(const QString &prefix, SyncSnapshot &snapshot, SyncSnapshot &disk,
                             VEKItemContainer *container, QSet<QString> *unchanged = nullptr);
    static VEKItem *findVaultItemByPath(VEKItemContainer *vault, const QString &path);
    static VEKItemContainer *findVaultContainerByPath(VEKItemContainer *vault, const QString &path);
    // The classification of one peer; cancel (may be null) stops it with false.
    static bool classify(const SyncSnapshot &vault, SyncSnapshot disk, const State &state, Changes &changes,
                         const std::atomic<bool> *cancel = nullptr);
    // The change hash of a computer file, as vault items compute theirs.
    static uint fileHash(const QString &name, qint64 size, qint64 modifiedMSecs);

    // When set, a run waits after each deletion report until deletionsAnswered() (or a
    // cancel), so the questions never overlap the next copies into that vault. The peer's state
    // is written once the questions are over: an offered deletion stays pending (the next run
    // offers it again) unless deletionSettled() told of it.
    void setWaitForAnswers(bool wait) { waitForAnswers = wait; }
    bool isCancelled() const { return cancelled; }

    // Test seam: called with each computer folder before it is listed (info null) and with the
    // status of each entry once read (which it may change); a non-zero errno fails that step as
    // the system call would have.
    using DiskWalkHook = std::function<int(const QString &path, struct stat *info)>;
    void setDiskWalkHook(DiskWalkHook hook) { diskWalkHook = std::move(hook); }
    // Test seam: runs on the run's thread once a peer's copies are listed, before the first starts.
    void setBeforeCopies(std::function<void()> hook) { beforeCopies = std::move(hook); }

public slots:
    void Cancel();
    // The questions of the last report are done.
    void deletionsAnswered();
    // An offered path (as the report named it, inVault telling its list) was deleted, or is to
    // stay where it is (the next run then copies it back to the other side). Any thread.
    void deletionSettled(const QString &path, bool inVault, bool deleted);

signals:
    void syncProgress(int value);
    void syncItemRemove(VEKVault *vault, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    // The run of a vault has ended, after its last peer or its failure (a last line says why).
    void syncFinished(VEKVault *vault, int result);

private:
    int runVault(VEKVault *vault);
    int runPeer(VEKVault *vault, const SyncPeer &peer, bool &stop);
    class PeerRun;
    int scanPeer(VEKVault *vault, const SyncPeer &peer, bool &stop);
    bool waitAnswers();
    // What deletionSettled told since the last call: path -> deleted, per list.
    void takeSettled(QHash<QString, bool> &inVault, QHash<QString, bool> &onDisk);
    struct DiskWalk;
    bool scanDiskFolder(const QString &folder, DiskWalk &walk, uint &level);

    std::atomic<bool> cancelled{false};
    bool waitForAnswers = false;
    QMutex answerGuard;
    QWaitCondition answerCame;
    bool answered = false; // guarded by answerGuard
    QHash<QString, bool> settledInVault; // guarded by answerGuard
    QHash<QString, bool> settledOnDisk;  // guarded by answerGuard
    DiskWalkHook diskWalkHook;
    std::function<void()> beforeCopies;
};

#endif // VEKSYNC_H
