#ifndef VEKFILEWATCHER_H
#define VEKFILEWATCHER_H

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>

class QFileSystemWatcher;
struct stat;
class VEKClockTimer;
class VEKFile;
class VEKItem;

// Watches the decrypted copies of vault files that the user opened in their programs and
// encrypts a changed copy back into its vault file, then saves the vault's index.
//
// A copy is tied to its item by id and path, never by pointer: a reload or a lock may free
// the item while the copy stays open, so the item is looked up (and locked) again for each
// change. The re-encryption runs on a pool thread while the copy stays watched; a change
// that comes meanwhile is stored by a second run when the first ends. Its result comes back
// as fileStored or watchError. A program that saves by writing a new file and renaming it
// over the copy is followed: the copy's folder is watched too, and a copy that is gone is
// waited for (ten rounds of 100 ms on the program's clock). Re-encryption goes through a
// temporary data file, so a failure leaves both the vault's copy and the user's edited copy as
// they were. A run that has started always ends: a copy wiped by the lock meanwhile is wiped
// once its run has stored it. A copy whose item has left its vault (deleted, moved to another
// vault, its vault deleted) is kept as an orphan: its changes stay in the copy until the window
// puts it back into a vault as a new file or the user discards them. Lives on the GUI thread.
class VEKFileWatcher : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKFileWatcher)

public:
    enum { MissingRounds = 10, MissingRoundMs = 100 };

    explicit VEKFileWatcher(QObject *parent = nullptr);
    // Wipes every copy that is still watched; a run still going ends on its own.
    ~VEKFileWatcher() override;

    // The folder under which the copies lie (private to the user); emptied folders below it
    // are removed with the copies, the folder itself is not.
    void setTempFolder(const QString &folder);
    QString tempFolder() const { return m_tempFolder; }

    // The caller holds the item (its lock, or on the GUI thread between events).
    void addFile(const QString &copyPath, VEKFile *item);
    bool isWatched(const QString &copyPath) const;
    // Stops watching; the copy stays on disk. A run going for it still ends.
    void removeFile(const QString &copyPath);
    // Wipes and deletes every copy and the folders that held only copies. Called on lock
    // and shut-down. A copy whose run is going is wiped when the run has ended.
    void removeAllWatchedFiles();
    // Re-encryptions running or waiting for a second run.
    int storesRunning() const;

    // Before a copy is wiped or overwritten: starts a run for every watched copy (or the one
    // given) that changed since it was decrypted or last stored, whether or not its change
    // was noticed yet.
    void storeChanges(const QString &copyPath = QString());
    // A run is going or due for the copies (or the one given): a change noticed, a second run
    // waiting, a copy that its program is replacing.
    bool storesPending(const QString &copyPath = QString()) const;
    // Watched copies that differ from what was last decrypted or stored: their change is not
    // in the vault (a failed run, or none yet). Orphans among them too.
    QStringList unstoredCopies() const;

    // Called before items leave their vault (deleted, moved to another vault, replaced by a
    // restore), with the items: every watcher reports them through itemsLeaving, so that the
    // window stores the pending changes of their opened copies and tells the user that those
    // files stay open. False when a store did not end in time (the user is told): it still
    // holds the file and its vault, so the items must stay. GUI thread; the caller holds no
    // lock on the items.
    [[nodiscard]] static bool beforeItemsLeave(const QList<VEKItem *> &items);
    // The items of the last beforeItemsLeave stay after all (their removal failed, a restore
    // was undone): their opened copies store into them again, a change saved meanwhile too.
    static void itemsStayed();
    bool hasCopies() const { return !m_watches.isEmpty(); }

    // The watched copies of the items with these ids: files, or every file of a vault.
    QStringList copiesOf(const QSet<QUuid> &ids) const;
    // These copies stay open while their items leave the vault: from now on their changes wait
    // for a put-back and never go into an item of the same id (a restore brings such items
    // back). Gives those whose user was not told before.
    QStringList noteLeaving(const QStringList &copyPaths);
    // The leave noted last did not happen: its copies are as before it.
    void noteStayed();
    // Copies whose item was found gone from its vault while the copy holds changes that are in
    // no vault.
    QStringList orphanedCopies() const;
    // The vault a copy's item lay in and its path from the root ("Vault/Folder/name") when it
    // was last found.
    QUuid vaultIdOf(const QString &copyPath) const;
    QString itemPathOf(const QString &copyPath) const;
    // Stores the copy as a new file in the folder (a path from the root) under a name that
    // overwrites nothing; from then on the copy belongs to that file. The outcome comes as
    // fileStored or watchError.
    void putBack(const QString &copyPath, const QString &folderPath);
    // The copy's changes are dropped: it counts as stored, and goes with the next wipe.
    void discard(const QString &copyPath);

signals:
    // A change could not be put into the vault; the window shows it in a warning titled
    // "FileWatcher error". The vault's copy and the user's copy are both unchanged.
    void watchError(const QString &message);
    // A changed copy was encrypted into its vault file and the vault index saved.
    void fileStored(const QString &copyPath);
    // See beforeItemsLeave. Direct connection: a store that did not end sets *stored to false.
    void itemsLeaving(const QList<VEKItem *> &items, bool *stored);
    // A store found the copy's item gone from its vault: the copy is an orphan now.
    void itemGone(const QString &copyPath);

public slots:
    void on_fileChanged(const QString &path);

private slots:
    void on_directoryChanged(const QString &folder);
    // A run for the copy has ended; its outcome waits in the shared state.
    void storeFinished(const QString &path);

private:
    struct Watch
    {
        QUuid id;
        QUuid vaultId;
        QString itemPath; // VEKItem::getPath: vault name, folders and file name
        QString putBackFolder; // a put-back asked for: the folder of the new file
        bool orphan = false;   // its item is gone (a run found it so, or it left)
        bool left = false;     // its item left the vault: changes wait for a put-back
        bool told = false;     // the user knows that the copy outlives its item
        bool leaving = false;  // marked left by the leave under way, which may yet fail
        bool orphanBefore = false; // as it was before that leave
        int missingRounds = 0;
        VEKClockTimer *retry = nullptr; // the wait for a copy that is gone
        bool storing = false;           // a run is on the pool
        bool again = false;             // a change came while it ran
        bool baselineKnown = false;
        qint64 baselineSize = 0;        // the copy as decrypted or last stored
        qint64 baselineTime = 0;        // its modification time, in nanoseconds
        qint64 baselineInode = 0;
    };
    struct Shared;
    struct Outcome;

    void startStore(const QString &path, Watch &watch);
    static Outcome storeCopy(const std::shared_ptr<Shared> &shared, const QString &path, const QUuid &id,
                             const QUuid &vaultId, const QString &itemPath);
    static Outcome putBackCopy(const std::shared_ptr<Shared> &shared, const QString &path,
                               const QString &folderPath);
    void rewatch(const QString &path);
    void watchFolderOf(const QString &path);
    void unwatchFolderOf(const QString &path);
    void removeEmptyFoldersAbove(const QString &path);
    void forget(const QString &path);
    bool copyChanged(const QString &path, const Watch &watch) const;
    static void setBaseline(Watch &watch, const struct stat &copy);
    void wipe(const QString &path);

    QFileSystemWatcher *m_watcher;
    QHash<QString, Watch> m_watches;
    QHash<QString, int> m_folderUse; // folder -> number of watched copies in it
    QString m_tempFolder;
    std::shared_ptr<Shared> m_shared;
};

#endif // VEKFILEWATCHER_H
