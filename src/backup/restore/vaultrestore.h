#ifndef VAULTRESTORE_H
#define VAULTRESTORE_H

#include "backup.h"

#include <QFuture>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

// Restore of a vault folder, all or nothing, recorded in an intent beside the vault folder so
// that no step, cut short anywhere, loses the vault's content (see vaultrestore.cpp). This is
// the one place that reads, writes and settles those records: the restore wizard and the
// unlock of the start-up (before the vaults load) go through it.
//
// stageRestore waits for work still holding the vault folder and settles what an earlier
// restore left that does not move the vault folder (the vault may be loaded meanwhile: an
// earlier swap waiting for a closed vault makes it Leftover, with swapPending()). Then it
// copies the backup into a fresh folder beside the vault folder, writes the key chain
// (restoreKey wrapped with wrappingKey) and, with a salt, vekkey.dat, checks that the index
// opens with restoreKey and adds the vault folder's own files that the backup lacks.
// commitRestore swaps the two folders; undoRestore swaps them back; acceptRestore records that
// the restored folder holds; each takes only what this object staged. settleRestore then
// removes what is left over (the copy after an undo, the old content after an accept) and,
// with the vault closed, undoes a swap that was neither undone nor accepted.
class VaultRestore : public Backup
{
    Q_OBJECT

public:
    explicit VaultRestore(QObject *parent = nullptr);

    int stageRestore(const QString &backupFolder, const QString &vaultFolder, const VEKKey &restoreKey,
                     const VEKKey &wrappingKey, const QByteArray &salt, int iterations, QString &staging);
    int commitRestore(const QString &vaultFolder, const QString &staging);
    int undoRestore(const QString &vaultFolder, const QString &staging);
    int acceptRestore(const QString &vaultFolder);
    // Where the vault's old content lies after UndoFailed or Leftover.
    QString leftContent() const { return m_left; }
    // After Leftover: an earlier swap waits for a settle with the vault closed.
    bool swapPending() const { return m_pending; }

    // Clean: no record; Settled: what was left over is gone; PutBack: a swap that was neither
    // undone nor accepted was undone, the vault's earlier content is back in its folder;
    // Unresolved: nothing it cannot prove to be a throw-away copy or the old content of an
    // accepted restore is touched; Pending: such a swap waits for a settle with the vault
    // closed. left names where the vault's earlier content lies for the last two.
    enum Settlement { Clean = 0, Settled = 1, Unresolved = 2, PutBack = 3, Pending = 4 };
    // Whether a loaded vault may use the vault folder. Its folder is moved only when closed:
    // at the unlock before the vaults load, and by a restore after it unloaded the vault.
    enum VaultState { VaultClosed, VaultMayBeOpen };
    static int settleRestore(const QString &vaultFolder, VaultState vaultState, QString *left = nullptr);
    // settleRestore on the pool, the vault perhaps open: removing thousands of files takes
    // seconds on some disks. The next restore of the same vault folder waits for it.
    static void settleRestoreLater(const QString &vaultFolder);
    // settleRestore of closed vaults' folders on the pool, one after the other, after any
    // settle of them still running; a restore of one of them waits for it.
    struct Outcome
    {
        QString vaultFolder;
        int settlement = Clean;
        QString left;
    };
    static QFuture<QVector<Outcome>> settleClosed(const QStringList &vaultFolders);
    // Whether the vault folder holds its own content: no copy of a backup in its place, no swap
    // under way, nothing put aside.
    static bool holdsItsOwnContent(const QString &vaultFolder);
    // The staging folder name of a vault folder.
    static QString stagingFolder(const QString &vaultFolder);
    // Until a settle of the vault folder running on the pool has ended (on a worker).
    static void waitForSettle(const QString &vaultFolder);

    // Work on a vault folder that may outlive its wait (a restore's swap or put-back): a
    // restore or settle of the folder waits until every hold on it is released (at the end of
    // the work, or when the hold goes).
    class FolderHold
    {
    public:
        explicit FolderHold(const QString &vaultFolder);
        ~FolderHold();
        Q_DISABLE_COPY_MOVE(FolderHold)
        void release();

    private:
        QString m_folder;
        std::atomic<bool> m_released{false};
    };
    static std::shared_ptr<FolderHold> holdFolder(const QString &vaultFolder);

    // Test seam: told when a restore or settle finds work holding the folder, before it waits.
    using FolderWaitHook = void (*)(const QString &vaultFolder);
    static void setFolderWaitHook(FolderWaitHook hook);
    // Test seam: gives the free bytes of a folder's file system.
    using SpaceHook = qint64 (*)(const QString &folder);
    static void setSpaceHook(SpaceHook hook);

private:
    int carryOver(const QString &vaultFolder, const QString &staging, const QString &relative);
    static quint64 carriedBytes(const QString &vaultFolder, const QString &relative, const QSet<QString> &planned);

    QString m_left;
    QByteArray m_token; // of the restore this object staged
    bool m_pending = false;
};

#endif // VAULTRESTORE_H
