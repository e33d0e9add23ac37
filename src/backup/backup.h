#ifndef BACKUP_H
#define BACKUP_H

#include "vekkey.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// Copies of whole vault folders: a backup into a dated folder on the computer with its header
// file vaultinfo.dat, and the copy of such a folder back (VaultRestore adds the records that
// make a restore over a vault all or nothing).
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
        UndoFailed = 9,      // the old content could not be put back: VaultRestore::leftContent() says where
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

    // Test seam: each folder rename, exchange and hard link of a backup or restore is shown to
    // the hook first, which returns 0 to let it happen or an errno to fail it with.
    enum FolderStep { RenameStep, ExchangeStep, LinkStep };
    using FolderHook = int (*)(FolderStep step, const QString &from, const QString &to);
    static void setFolderHook(FolderHook hook);
    // The folder steps, each shown to the hook. rename(2) that never replaces an existing
    // entry; a swap of two entries in one step (EINVAL or ENOSYS: the file system cannot); a
    // second name. False with errno set.
    static bool renameNoReplace(const QString &from, const QString &to);
    static bool exchange(const QString &a, const QString &b);
    static bool hardLink(const QString &from, const QString &to);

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

protected:
    // What one copy does: the folders to make and the files to copy, relative to the source.
    struct Plan
    {
        struct File
        {
            QString folder; // relative, "" for the top
            QString name;
        };
        QStringList folders;
        QVector<File> files;
        quint64 bytes = 0;   // what copying the files writes
        quint64 skipped = 0; // files left out, which count as progress
    };
    int planFolder(const QString &source, const QString &relative, Plan &plan);
    int copyPlan(const QString &source, const QString &target, const Plan &plan);
    int copyOpen(VEKStoredFile &in, VEKStoredFile &out);
    int fail(int result, const QString &text);
    // Fails with the full drive that the written file is on.
    void failFull(const QString &written);

    std::atomic<bool> m_cancel{false};

private:
    int writeHeader(const QString &folder, const QString &vaultName, qint64 vaultSize, const VEKKey &key);
    // Renames the finished hidden folder to target's name or the next free second.
    bool publish(const QString &hidden, const QString &target);

    mutable QMutex m_errorLock;
    QString m_error;
    QString m_written;
    // Where the copy under way goes and the bytes it needs there, for a full drive's message;
    // set before its pool threads start.
    QString m_room;
    qint64 m_needed = -1;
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
