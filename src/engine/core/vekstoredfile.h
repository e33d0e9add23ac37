#ifndef VEKSTOREDFILE_H
#define VEKSTOREDFILE_H

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The one way the program reads and replaces a file it stores (settings, vault list, key
// files, version file, indexes, data files, copies on the computer).
//
// Reading (ReadOnly) opens the file itself: never through a symbolic link, never blocking,
// and nothing but a regular file. Writing (WriteOnly) writes a new temporary file beside
// it; the stored file changes only at commit(): every write checked, flushed and synced to
// disk, renamed over the stored file in one step, and the folder synced. ReadWrite changes
// an existing file in place, with the same checks as reading. WriteOnly | NewOnly creates a
// file that must not exist yet under its own name, with no temporary: nothing can be lost by
// writing it, and a discard (or a failed finish) removes it again. A copy for the user
// (setUserCopy) is written under a hidden temporary ".<name>.<random>.unfinished" in both
// cases, so what a kill leaves tells what it is and no synchronisation takes it for a file; a
// new one takes its own name at replace() only while nothing has that name. Where the file
// system makes unnamed files (O_TMPFILE), a new copy is one of those instead, open until
// replace() links it in: a kill leaves nothing, and there is no name to rename or to hold. A
// new file named once whole (setNamedWhenWhole: a vault's new data file) is written under a
// temporary "<name>.<hex>.tmp" as a replacing one is, so that a kill leaves nothing under its
// name; it takes its name at replace() only while nothing has that name, and until the object
// goes a discard() removes it again (it has not joined what names it yet).
//
// A boundary folder (a vault's folder) is trusted as it is, links included; every folder
// between it and the file must be a real folder, so a link planted inside a vault can never
// lead a read, a write or a removal outside it. Without a boundary only the file itself is
// checked. Inside a vault a link or special file where a stored file belongs is damage and
// is never replaced; elsewhere the rename replaces such an entry itself.
//
// A walked folder (the drive's settings folder) is held to the same rule from the folder it
// lies in: it and every folder below it must be real folders, whatever boundary a writer gives.
//
// Batches (a vault save) use the steps of commit() apart: finish() each file, then replace()
// each in the order they must reach the disk, then sync each folder once. Batches of many files
// in few folders open each folder once (Folder) and name the files in it.
class VEKStoredFile : public QFile
{
    Q_OBJECT
public:
    // A folder walked and opened once, by the same rules as for a single file, for the stored
    // files made in it. Copies share the open folder; the last one closes it.
    class Folder
    {
    public:
        Folder() = default;
        Folder(const QString &path, const QString &boundary = QString());
        bool isOpen() const { return m_fd && *m_fd >= 0; }
        QString path() const { return m_path; }
        QString boundary() const { return m_boundary; }

    private:
        friend class VEKStoredFile;
        QString m_path;
        QString m_boundary;
        std::shared_ptr<int> m_fd;
    };

    enum Result {
        Ok = 0,
        OpenFailed = 1,   // the file (or its temporary) cannot be opened, or is not a regular file
        WriteFailed = 2,  // a write, the flush or the sync to disk failed
        RenameFailed = 3, // the temporary could not replace the file
        // The new file is in place, but its folder could not be synced: every reader sees it,
        // only a power cut might still bring the old one back.
        NotDurable = 4,
    };
    // Whether commit() put the new file in place: the stored file is the new one.
    static bool replaced(Result result) { return result == Ok || result == NotDurable; }

    explicit VEKStoredFile(const QString &path, const QString &boundary = QString());
    // A file of that name in an open folder.
    VEKStoredFile(const Folder &folder, const QString &name);
    // An uncommitted temporary is removed.
    ~VEKStoredFile() override;

    bool open(OpenMode mode) override;
    using QFile::open;
    void close() override;

    // finish(true) and replace(), then the folder synced. Ok and NotDurable: replaced; any
    // other result: the stored file is as it was.
    Result commit();
    // Flushes the temporary (or the new file), checks every error, syncs it to disk (unless the
    // caller syncs the whole file system once) and closes it. On failure it is removed.
    Result finish(bool sync = true);
    // Renames the finished temporary over the stored file. On failure it is removed. A new
    // file is in place already.
    Result replace();
    // Drops the temporary; the stored file stays as it was.
    void discard();

    // Set before open(): see the class comment.
    void setUserCopy(bool value) { m_userCopy = value; }
    void setNamedWhenWhole(bool value) { m_namedWhenWhole = value; }

    QString path() const { return m_path; }
    QString boundary() const { return m_boundary; }
    // The temporary's path while there is one; none for an unnamed new copy.
    QString temporaryPath() const;
    // Flushes what was written and sets the access and modification times of the open file, so
    // that a copy has them before it takes its name. false with errno set on failure.
    bool setTimes(qint64 accessMsecs, qint64 modificationMsecs);
    // The last open with NewOnly, or the replace() of a new user copy, failed because the file
    // exists.
    bool existed() const { return m_existed; }
    // A write, or the finish that closed the file, failed because its drive is full.
    bool isFull() const { return m_full || error() == QFileDevice::ResourceError; }
    // The file system of the open descriptor has no block left to write: a write that failed
    // there failed for want of room, also where Qt could not tell why (a short write).
    static bool noRoomLeft(int fd);
    // The size the file had when it was opened for reading or in place (-1 for other opens):
    // spares a batch of many small files a size() call, and its system call, per file.
    qint64 openedSize() const { return m_openedSize; }
    // Gives the open file these permission bits. Where its file system cannot keep them (FAT
    // through a FUSE driver without chmod, a mode vfat refuses) the file stays as it was made,
    // with a line in the log: no failure, so a copy whose bytes were written still commits.
    // false only when the change failed otherwise. The file's error state stays as it was.
    bool setMode(uint mode);

    // fsync of a folder (through the same checked walk).
    static bool syncFolder(const QString &folder, const QString &boundary = QString());
    // Flushes everything written to the file system that holds the path.
    static bool syncFileSystem(const QString &path);
    // Renames a stored file within its folder, over newName when that exists.
    static bool renameInFolder(const QString &path, const QString &newName, const QString &boundary);
    // Removes a stored file (a link as a link) without following links on its way.
    static bool remove(const QString &path, const QString &boundary);
    // Whether the path names a regular file reached without links below the boundary.
    static bool isRegularFile(const QString &path, const QString &boundary = QString());
    // Removes the path when it names such a regular file, in one walk: false only when that
    // file is there and stays.
    static bool removeIfRegular(const QString &path, const QString &boundary);
    // Removes what killed writers left in the folder: regular files named "<name>.<hex>.tmp"
    // as open() names its temporaries, for a name that isStoredName accepts, which no writer of
    // this process holds. Each removal is logged; gives the paths removed.
    static QStringList removeLeftTemporaries(const QString &folder, const QString &boundary,
                                             const std::function<bool(const QByteArray &)> &isStoredName);
    // Files stored below this folder (the drive's settings), like those inside a vault (a
    // boundary), are made readable by their owner alone (0600) where the file system keeps it.
    static void addPrivateFolder(const QString &folder);

    // Files at or below folder are reached from root by the checked walk (see above).
    static void addWalkedFolder(const QString &folder, const QString &root);
    static void clearWalkedFolders();

    // Test seam: every rename, removal and sync to disk made here is a step. The hook sees each
    // before it happens and returns 0 to let it happen or an errno to fail it with; it may also
    // end the process there.
    enum Step { RenameStep, RemoveStep, SyncStep };
    using StepHook = int (*)(Step step);
    static void setStepHook(StepHook hook);
    // Test seam: how a new user copy takes its name. Unnamed: an unnamed file linked in (from
    // its descriptor, else through /proc; UnnamedByProc goes through /proc at once), where the
    // file system makes them, else the atomic way. The others write a named temporary and rename
    // it with RENAME_NOREPLACE, or, where the file system lacks that, by a hard link, or by a
    // check and a rename.
    enum NewNameWay { Unnamed, UnnamedByProc, AtomicRename, ByLink, ByCheck };
    static void setNewNameWay(NewNameWay way);
    // Test seam: a file system that cannot keep permissions. Every permission change made here
    // fails with this errno instead (0: they are made).
    static void setPermissionFailure(int error);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    // The folder that holds the file, open (owned by the caller's descriptor unless the file
    // was made from a Folder), and the file's name in it; -1 with errno set on failure.
    int folderFd(QByteArray &leaf, int &owned) const;
    bool isPrivate() const;
    // Takes the temporary's name for this file: 0, EEXIST when a writer holds it, or an errno.
    int ownTemporary(int folder, const QByteArray &name);
    void dropTemporary();
    // Opens an unnamed new file in the folder when the file system makes them and the
    // descriptors they hold leave room; -1 otherwise.
    int openUnnamed(int folder, mode_t mode);
    void closeUnnamed();

    QString m_path;
    QString m_boundary;
    Folder m_folder;
    QByteArray m_temporaryName; // the temporary's name in the file's folder, empty when none
    QByteArray m_temporaryKey;  // its entry among the temporaries that writers hold
    int m_unnamed = -1;         // an unnamed new copy's descriptor, open until it has its name
    bool m_userCopy = false;
    bool m_namedWhenWhole = false;
    bool m_newName = false; // a new file under a temporary: replace() never takes the name from another file
    bool m_finished = false;
    bool m_created = false; // a new file under its own name, not yet in place for good
    bool m_existed = false;
    bool m_full = false;
    qint64 m_openedSize = -1;
};

#endif // VEKSTOREDFILE_H
