#ifndef VEKVAULT_H
#define VEKVAULT_H

#include "vekitemcontainer.h"
#include "vekkey.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

class QFileSystemWatcher;
class VEKClockTimer;
class VEKItemTryLocker;

// One vault: a folder on disk with an encrypted item tree and the data files of its items.
//
// Vault folder: version.dat (plain: format, id, location type, cipher id, name), index.dat
// (encrypted: location type, name, dates, then the top-level item records; compressed from
// format 3 on), folder index files (idx/<id> in format 3, <first two id digits>/<id> in
// format 2, none in format 1), and the data files in <first two id digits>/<id>.
//
// Saves of one vault are serialised by the vault's save lock; a save that fails keeps the
// vault marked changed and leaves every index on disk as it was.
//
// Upkeep: a heartbeat on the vault's own thread saves a changed tree on a pool thread a few
// seconds after its first change (it never waits for the save: saveFinished reports it),
// announces refresh requests, and turns index files that disappear for too long into damage.
// The vault watches its index files and reloads a folder whose index another program changed.
// Its times run on VEKClock, so tests move them.
class VEKVault : public VEKItemContainer
{
    Q_OBJECT

public:
    enum { CurrentFormat = 3 };
    enum LocationType { Undefined = 0, FlashDrive = 1, LocalDisk = 3, NetworkPath = 4 };

    // The pace of the upkeep: heartbeat, quiet time before a save, age of the save clock after
    // which a change restarts it, and how long an index file may be missing before the vault
    // counts as damaged. Tests shorten it; the beat applies to vaults made afterwards.
    struct UpkeepTiming
    {
        int beatMs = 1000;
        int saveDelayMs = 5000;
        int restartAfterMs = 6000;
        int missingMs = 5000;
    };
    static void setUpkeepTiming(const UpkeepTiming &timing);
    static UpkeepTiming upkeepTiming();

    // The steps of the upgrade to format 3. A test can make the upgrade stop after one of them
    // as if the program had ended there.
    enum UpgradeStep { NoUpgradeFault = 0, AfterFolderIndexes = 1, AfterIndexFile = 2, AfterVersionFile = 3 };
    static void setUpgradeFault(int step);

    VEKVault(VEKItemContainer *parent, const QString &name, const QString &physicalPath, int cipherId,
             const VEKKey &key);
    ~VEKVault() override;

    QString getVaultPath() override;
    QString getVaultPath_imp() override;
    int className() const override;
    bool isRoot() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool isVault() const override;
    // Loaded, or index.dat does not exist yet.
    bool isOpen() override;
    void write(QDataStream &stream, quint32 version) override;
    // Writes index.dat (and every changed folder index) under the vault's read lock. 0; the
    // container file's open result when index.dat cannot be written; 14 when a write, the
    // flush or the rename failed; 13 when a lock or the save lock did not come free; 1 for a
    // vault that is not loaded while index.dat exists (nothing in memory to write); 17 for a
    // vault that was removed from the tree meanwhile.
    int save() override;
    int save_imp() override;
    // Reads index.dat. 0; 12 wrong key; 1 unreadable or damaged (the vault stays as it was).
    // A vault that loaded loses the temporaries a killed program left in its folders.
    // A volume whose type cannot be told counts as FAT32 (no files of 4 GiB and more).
    int load_imp() override;
    void setLoaded(bool value) override;
    // index.dat.
    QString getIndexFilePhysicalName(bool useLayout) override;

    virtual int getCipherType();
    virtual bool indexFileExists();

    QString getPhysicalPath();
    QString getPhysicalPath_imp() const { return physicalPath; }
    void setPhysicalPath(const QString &path) { physicalPath = path; }
    QString indexFilePath() const;
    QString keychainFilePath() const;
    QString syncListFilePath() const;
    QString versionFilePath() const;
    bool exists() const;

    void setKey(const VEKKey &newKey);
    // A copy; the key object itself stays with the vault.
    VEKKey getKey() const;

    // With useLayout, the larger of format version and index layout format (writers of
    // folder indexes use that).
    quint32 getFormatVersion(bool useLayout) const;
    void setFormatVersion(quint32 version) { formatVersion = version; }
    quint32 getIndexLayoutFormat() const { return indexLayoutFormat; }
    void setIndexLayoutFormat(quint32 format) { indexLayoutFormat = format; }
    quint32 getLocationType() const { return locationType; }
    void setLocationType(quint32 type) { locationType = type; }
    // False on FAT32, where files of 4 GiB and more do not fit. Read from the volume at
    // construction and at each load; tests set it.
    bool supportsLargeFiles() const { return largeFiles; }
    void setSupportsLargeFiles(bool value) { largeFiles = value; }

    // version.dat: 0 written (atomically) or read; 1 on failure, the vault then unchanged.
    int saveVaultVersion();
    int readVaultVersion();
    static int readVaultID(const QString &folder, QUuid &id);

    // What version.dat holds, in its order; fields counts those read whole (a short file
    // stops early).
    struct VersionFile
    {
        quint32 format = 0;
        QUuid id;
        quint32 locationType = 0;
        qint32 cipherId = 0;
        QString name;
        int fields = 0;
    };
    // The one reader of version.dat (the file at path; no link followed below boundary):
    // true when at least the first `needed` fields were read.
    static bool readVersionFile(const QString &path, const QString &boundary, int needed, VersionFile &out);

    // Throws the item objects away without saving. Waits for the write lock with the
    // descendant check no longer than an item lock (code 13 after it).
    void unload();

    // A heap locker on the item at a path inside the vault ("/" is the vault), or null when
    // the path leads nowhere. Retries busy locks every 5 ms until the time-out (-1: for ever);
    // throws code 13 after it, or at once when the calling thread would wait on itself.
    // Free the locker with releaseItemLocker.
    VEKItemTryLocker *getItem(const QString &path, bool write, int timeout, bool checkChildren);
    // No locks; "/a/" and "/a" give the same folder.
    VEKItemContainer *getContainerByPath(const QString &path);
    // A path inside the vault without its first part, which names the vault.
    static QString belowVault(const QString &path);
    bool removeItemByPath(const QString &path);

    // The last synchronisation scan: pending changes and the four path sets.
    void setSyncScanResult(uint total, const QSet<QString> &copyToDisk, const QSet<QString> &copyToVault,
                           const QSet<QString> &deleteFromDisk, const QSet<QString> &deleteFromVault);
    // Lock-free: the window reads it on the GUI thread while a scan holds the vault's lock.
    uint getSyncScanCount() const { return syncScanCount.load(std::memory_order_acquire); }
    void clearSyncScan();
    void emitItemSyncProgress(const QString &name);

    // Marks the vault changed: the heartbeat saves it once the save clock has run for the
    // quiet time. The first change after a quiet spell restarts the clock; later ones do not
    // push the save back.
    void setSaveNeeded();
    void setSaveNeeded_imp();

    // Restarts the heartbeat and the save clock; does nothing on another thread than the
    // vault's own.
    void startHeartbeat();
    // A save of the heartbeat is running on the pool.
    bool isSaving() const { return saving; }
    // Asks the views to show a folder (a path inside the vault, "" for the vault) again: at
    // once, or at the next beat, where requests for one folder (ignoring case) come together.
    void requestRefresh(const QString &folderPath, bool immediate);
    void requestRefresh_imp(const QString &folderPath, bool immediate);

    // The index files that stayed missing too long, and the three answers to them: forget the
    // damage ("Recover now", the repair follows), delete those folders with everything below
    // them ("Remove orphaned files"), or drop them from the tree and keep their files on disk
    // ("Recover later").
    QStringList damagedIndexes() const;
    // A folder whose index file cannot be read (damaged, or gone): it joins the damaged list,
    // and the next beat reports the damage. Any thread.
    void noteUnreadableIndex(VEKItemContainer *container, const QString &path);
    void clearDamagedIndexes();
    void removeDamagedContainers();
    void dropDamagedIndexes();

    // Converts a vault of format 1 or 2 to format 3: the folder indexes are written at their new
    // place first, then index.dat, then version.dat, and the old index files are removed last,
    // so an interruption at any point leaves a vault that loads. 0 on success. A folder index
    // that cannot be read stops it before anything changes: 15, and its path in the vault in
    // damagedFolder; the vault stays in its old format, on disk and in memory, and saveable.
    int upgradeVault(QString *damagedFolder = nullptr);

    // The map from index-file paths to their containers. Loads and saves keep it; the vault
    // watches those files (format 3: the idx folder) for changes made by other programs.
    void addIndexWatcher(VEKItemContainer *container, const QString &path);
    void removeIndexWatcher(const QString &path);
    void addIndexWatcher_imp(VEKItemContainer *container, const QString &path);
    void removeIndexWatcher_imp(const QString &path);
    VEKItemContainer *containerForIndexFile(const QString &path) const;
    QStringList indexFilePaths() const;
    // Drops every entry of containers that leave the tree; costs their own entries only.
    void forgetContainers(const QList<VEKItemContainer *> &containers);
    // Drops the entries of every folder; the vault's own stay.
    void forgetFolders();

    // Held for a whole index write of this vault; waiting longer than an item lock gives up.
    using SaveLock = std::unique_lock<QRecursiveMutex>;
    static constexpr std::chrono::milliseconds saveLockTimeout{LockTimeout};
    QRecursiveMutex *saveMutex() { return &saveLock; }

    // One folder index prepared during a vault save.
    struct PendingIndexWrite
    {
        VEKItemContainer *container = nullptr;
        QString path;      // where the index goes
        QString watchPath; // the path its container is known by afterwards
        QString headerName;
        int version = 0;
        QByteArray payload;
        bool compressed = false;
        QList<VEKItem *> items; // the children whose records the payload holds
    };
    // Inside a vault save, takes a prepared folder index: the save writes all of them at its
    // end, side by side, each folder kept locked until its file is in place. False outside a
    // vault save: the caller writes the file itself. Called with the save lock held.
    bool queueIndexWrite(const PendingIndexWrite &job);
    // Makes the folder an index goes into; within a vault save each folder is made once.
    bool makeIndexFolder(const QString &folder);

    // Files of removed items (data files, folder indexes) go only after a save has put in
    // place the indexes that no longer list them, and only when no record anywhere in the
    // vault still names the item (a record left twice by an interrupted save).
    void removeAfterSave(const QList<QPair<QUuid, QString>> &files);
    // Removes every file of the vault's items now, index.dat last: the vault is going.
    void removeAllFiles_imp();

    // What a container's index on disk lists, as last read or written.
    void setListedIds_imp(VEKItemContainer *container, const QSet<QUuid> &ids);
    // Those of the ids that another loaded index lists already.
    QSet<QUuid> listedElsewhere(const QSet<QUuid> &ids, const VEKItemContainer *container) const;

public slots:
    void heartbeat();
    // A watched index file or the idx folder changed; handled on the global pool.
    void on_indexChanged(const QString &path);

private slots:
    // The heartbeat's save has ended (queued from the pool).
    void heartbeatSaved(int result);

signals:
    void vaultRefresh(QString folderPath);
    void itemSyncProgress(QString name);
    void itemSyncScan(uint total);
    void syncDone();
    void vaultDamaged(VEKVault *vault);
    // A save the heartbeat started has ended with the result (0, or the error of save()); on
    // the vault's thread.
    void saveFinished(int result);
    // The children of the container are about to change and some of them to leave the tree:
    // a reload of its index, an unload, a drop of damage, a folder deleted or detached.
    // Emitted on the thread that does it, under its write lock, before the list changes.
    // Receivers on another thread get it queued and go on holding what they hold: the items
    // that leave are freed on the main thread only after the notices posted before (see
    // VEKItemReaper). A direct receiver takes no item lock of the vault.
    void containerReloading(VEKItemContainer *container);

private:
    class SaveBatch;

    struct MissingIndex
    {
        QString path;
        qint64 since = 0; // VEKClock::elapsed() when it was found missing
    };

    void runInBackground(const std::function<void()> &task);
    int heartbeatSave();
    void handleIndexChange(const QString &path);
    void reloadIndexFile(const QString &path);
    void scanIndexFolder();
    bool isOwnIndexTime(const QString &path) const;
    void watchPath(const QString &path, bool watch);
    void watchPaths(const QStringList &paths, bool watch);
    QString idxFolderPath() const;
    QStringList takeDamaged();
    // Empties the damaged list and gives each container still known its answer, under the
    // vault's write lock with the descendant check.
    void forEachDamaged(const std::function<void(VEKItemContainer *)> &answer);
    // Puts every loaded container under its index path for the vault's current format.
    void rebuildIndexMap_imp(const QList<VEKItemContainer *> &containers);
    void removeOldIndexes(const QStringList &paths);
    // Runs the removals waiting for a save; each file stays while a record names its item.
    void runRemovals_imp();

    // Removes the temporaries of the vault's files that killed writers left (see
    // VEKStoredFile::removeLeftTemporaries).
    void removeLeftTemporaries();

    // Format 1: every record sits in index.dat and is placed by its parent path, which starts
    // with the vault name stored in index.dat.
    bool parseFormat1_imp(QDataStream &stream, const QString &storedName, QList<VEKItem *> &topLevel,
                          bool &duplicates);

    quint32 formatVersion = CurrentFormat;
    quint32 indexLayoutFormat = 0;
    QString physicalPath;
    int cipherId;
    VEKKey key;
    quint32 locationType = Undefined;
    bool largeFiles = true;

    std::atomic<uint> syncScanCount{0};
    QSet<QString> syncCopyToDisk;
    QSet<QString> syncCopyToVault;
    QSet<QString> syncDeleteFromDisk;
    QSet<QString> syncDeleteFromVault;

    SaveBatch *saveBatch = nullptr; // the running save's batch of folder indexes

    // The index file of each loaded container, with its modification time as this vault last
    // wrote or read it: a change notice for a file whose time still matches is the vault's own
    // write. Each container lists its own entries too (indexPaths).
    struct IndexEntry
    {
        VEKItemContainer *container = nullptr;
        qint64 stamp = 0; // FileUtils::modificationStamp
    };
    QHash<QString, IndexEntry> indexMap;
    // The first loaded container whose index on disk lists an item (guarded by indexMapGuard).
    QHash<QUuid, VEKItemContainer *> listedBy;
    QList<QPair<QUuid, QString>> pendingRemovals; // guarded by upkeepGuard
    mutable QMutex indexMapGuard;
    // Set once anything but the idx folder is watched (index files of formats before 3); until
    // then forgetting index entries leaves the watcher alone.
    std::atomic<bool> indexFilesWatched{false};
    QRecursiveMutex saveLock;

    // The format version.dat holds, 0 until it was read or written.
    quint32 versionFileFormat = 0;

    // Upkeep. The marks and lists are guarded by upkeepGuard, never by the item lock, so the
    // heartbeat on the vault's thread does not wait for item locks.
    VEKClockTimer *heartbeatTimer = nullptr;
    QFileSystemWatcher *watcher = nullptr;
    QSet<QString> watchedPaths; // what the watcher watches; used on the vault's thread only
    mutable QMutex upkeepGuard;
    qint64 saveClockStart = 0; // VEKClock::elapsed() of its last restart, -1 while a save runs
    std::atomic<bool> saving{false};
    bool refreshPending = false;
    QString pendingFolder;
    QList<MissingIndex> missingIndexes;
    QStringList damagedIndexList;
    bool damageUnannounced = false; // an unreadable index joined the damaged list
    QStringList pendingReloads;
    std::atomic<bool> scanQueued{false};
    QList<QFuture<void>> tasks;
    QFuture<int> heartbeatSaveRun;
};

#endif // VEKVAULT_H
