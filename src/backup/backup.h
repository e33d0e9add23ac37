#ifndef BACKUP_H
#define BACKUP_H

#include "vekkey.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>

// Copies of whole vault folders: a backup into a dated folder on the computer with its header
// file vaultinfo.dat, and a restore of such a folder into a fresh folder beside a vault.
//
// A backup exists only when complete: it is written into a hidden folder beside the dated
// ones, flushed, and only then renamed to its dated name. A backup folder is never written
// after that, also not by a restore. Every call runs on the calling thread (a worker of the
// caller's); the files of one folder are copied side by side on a pool of their own.
// progress() is emitted from those pool threads with the bytes handled since the last one.
class VEKStoredFile;

class Backup : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Ok = 0,
        SourceMissing = 1,   // the folder to copy does not exist
        HeaderFailed = 2,    // vaultinfo.dat cannot be written
        CopyFailed = 3,      // a file or folder could not be read, written or put in place
        Cancelled = 4,
        NoRandom = 5,        // the random source failed: no IV, nothing written
        NoSpace = 6,         // not enough free space for a restore
        NotVerified = 7,     // the restored index does not open with the key
        Leftover = 8,        // an earlier restore of the vault left folders that cannot be settled
        UndoFailed = 9,      // the vault's old content could not be put back: leftContent() says where it is
    };

    explicit Backup(QObject *parent = nullptr);

    // Backup form: copies the vault folder into the dated folder target (created; when a
    // backup of that second exists already, the next free second). 0 when complete; then
    // writtenFolder() names it. On any failure nothing is left behind.
    int folderToFolder(const QString &source, const QString &target, const QString &vaultName, qint64 vaultSize,
                       VEKKey key);
    // Restore form: copies a backup folder into target, which must not exist yet.
    int folderToFolder(const QString &source, const QString &target);
    // Copies the files of source that a vault keeps into the existing, empty folder target,
    // sub-folders included. 0, or the first failure.
    int toFolder(const QString &source, const QString &target);
    // Copies one file into a new file target (left unsynced: the caller syncs once).
    // 0; 1 source unreadable; 2 target not writable; 3 a read or write failed; 4 cancelled.
    int copy(const QString &source, const QString &target);

    // The vault name of a backup's header. 0 read; 1 cannot be opened; 2 not version 1;
    // 3 damaged; 4 the IV is not 16 bytes. name is left unchanged on failure.
    static int getVaultNameFromFile(const QString &folder, QString &name);
    // Whether the key stored in the backup, unwrapped with passwordKey, fits.
    // 0 (out set); 1 header unreadable; 3 wrong key.
    int checkKey(const QString &folder, VEKKey passwordKey, VEKKey &out);
    // The vault's current key, else the stored key unwrapped with passwordKey.
    // 0 (out set: the one that fits); 1 header unreadable; 2 neither fits.
    int checkKey(const QString &folder, VEKKey passwordKey, VEKKey vaultKey, VEKKey &out);
    // Keeps the newest `keep` dated backups of a vault's backup folder (at least one) and
    // removes the older ones. Only dated names count: "archive", other names and partial
    // backups are never touched. The number of folders that could not be removed.
    int removeBackup(const QString &folder, int keep);
    // Removes the hidden partial backups that an ended program left in a vault's backup folder.
    static void removePartialBackups(const QString &folder);

    // Restore of a vault folder, all or nothing, recorded in an intent beside the vault folder
    // so that no step, cut short anywhere, loses the vault's content (see backup.cpp).
    // stageRestore settles an earlier restore of the vault, then copies the backup into a fresh
    // folder beside the vault folder, writes the key chain (restoreKey wrapped with
    // wrappingKey) and, with a salt, vekkey.dat, checks that the index opens with restoreKey
    // and adds the vault folder's own files that the backup lacks. commitRestore swaps the
    // two folders; undoRestore swaps them back; acceptRestore records that the restored folder
    // holds. settleRestore then removes what is left over (the copy after an undo, the old
    // content after an accept) and undoes a swap that was neither undone nor accepted.
    int stageRestore(const QString &backupFolder, const QString &vaultFolder, const VEKKey &restoreKey,
                     const VEKKey &wrappingKey, const QByteArray &salt, int iterations, QString &staging);
    int commitRestore(const QString &vaultFolder, const QString &staging);
    int undoRestore(const QString &vaultFolder, const QString &staging);
    int acceptRestore(const QString &vaultFolder);
    // Where the vault's old content lies after UndoFailed or Leftover.
    QString leftContent() const { return m_left; }
    enum Settlement { Clean = 0, Settled = 1, Unresolved = 2 };
    // Unresolved touches nothing it cannot prove to be a throw-away copy or the old content of
    // an accepted restore; left then names where the vault's earlier content lies.
    static int settleRestore(const QString &vaultFolder, QString *left = nullptr);
    // settleRestore on the pool: removing thousands of files takes seconds on some disks. The
    // next restore of the same vault folder waits for it.
    static void settleRestoreLater(const QString &vaultFolder);
    // The staging folder name of a vault folder.
    static QString stagingFolder(const QString &vaultFolder);
    // Until a settle of the vault folder running on the pool has ended (on a worker).
    static void waitForSettle(const QString &vaultFolder);

    // Test seams: each folder rename, exchange and hard link of a restore is shown to the hook
    // first, which returns 0 to let it happen or an errno to fail it with; the space hook
    // gives the free bytes of a folder's file system.
    enum FolderStep { RenameStep, ExchangeStep, LinkStep };
    using FolderHook = int (*)(FolderStep step, const QString &from, const QString &to);
    static void setFolderHook(FolderHook hook);
    using SpaceHook = qint64 (*)(const QString &folder);
    static void setSpaceHook(SpaceHook hook);

    // The dated folder the last backup was written to.
    QString writtenFolder() const { return m_written; }
    // What failed, for the user; empty after success.
    QString errorText() const;

    // Stops the running copy at its next block (any thread).
    void cancel() { m_cancel = true; }
    bool isCancelled() const { return m_cancel; }

    // The dated name of a backup folder: "yyyy-MM-dd_hh-mm-ss".
    static bool isDatedName(const QString &name);
    static QString datedName(const QDateTime &time);
    // Whether a vault folder entry goes into a backup (and back into a vault).
    static bool isCopied(const QString &name);

signals:
    void progress(qint64 value);
    // The bytes a restore's progress comes to, once known.
    void measured(qint64 total);

private:
    struct Plan;
    int planFolder(const QString &source, const QString &relative, Plan &plan);
    int copyPlan(const QString &source, const QString &target, const Plan &plan);
    int writeHeader(const QString &folder, const QString &vaultName, qint64 vaultSize, const VEKKey &key);
    int copyOpen(VEKStoredFile &in, VEKStoredFile &out);
    int fail(int result, const QString &text);
    // Renames the finished hidden folder to target's name or the next free second.
    bool publish(const QString &hidden, const QString &target);
    int carryOver(const QString &vaultFolder, const QString &staging, const QString &relative);
    static quint64 carriedBytes(const QString &vaultFolder, const QString &relative, const QSet<QString> &planned);

    std::atomic<bool> m_cancel{false};
    mutable QMutex m_errorLock;
    QString m_error;
    QString m_written;
    QString m_left;
};

// The header of a backup folder. 0 read; 1 vaultinfo.dat cannot be opened; 2 format version
// not 1; 3 the stream is damaged or short (a wrapped key that is not 128 bytes included);
// 4 the IV is not 16 bytes. The out-parameters are set only on success.
int readHeader(const QString &folder, quint32 &version, QByteArray &iv, quint32 &checkValue, VEKKey &key,
               QString &vaultName);
// True when key does NOT decrypt checkValue to the backup's marker (the stored sense).
bool verifyCheckValue(quint32 checkValue, const QByteArray &iv, const VEKKey &key);
// The check value of a key under an IV.
quint32 makeCheckValue(const QByteArray &iv, const VEKKey &key);

#endif // BACKUP_H
