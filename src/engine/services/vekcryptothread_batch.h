#ifndef VEKCRYPTOTHREAD_BATCH_H
#define VEKCRYPTOTHREAD_BATCH_H

// The run of a VEKCryptoThread, shared by the files that make it up: the batch core
// (vekcryptothread_batch.cpp), encryption and decryption. Only those include this.

#include "vekcryptothread.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vekstoredfile.h"
#include "vekstoredtime.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QSet>
#include <QUuid>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

class QFileDevice;
class QThreadPool;

namespace VEKCryptoRun {

struct LockerRelease
{
    void operator()(VEKItemTryLocker *locker) const { releaseItemLocker(locker); }
};
using HeldLock = std::unique_ptr<VEKItemTryLocker, LockerRelease>;

// Batches are coordinated on long-lived threads of their own; small files are written side by
// side on all cores but one. Neither pool waits for the other's tasks, so they cannot starve.
QThreadPool *batchPool();
QThreadPool *filePool();

// The files of a group, flushed and committed together: at most this many, this many bytes,
// and this old (so that a long batch on a slow drive shows its files as it goes).
const int groupFiles = 16384;
const qint64 groupBytes = qint64(256) << 20;
const qint64 groupEveryMs = 2000;
// prepareEncrypt: an earlier job of the batch takes the name.
const int NameTakenByBatch = -2;
// Small files handed to a pool thread at once.
const int chunkFiles = 64;
const qint64 chunkBytesMax = qint64(1) << 20;
// A large file moves in pieces: readers of its own read and cipher them ahead of the writer,
// into a ring of this many pieces.
const int TransferRing = 8;
const int TransferPiece = 1 << 20;
// How far behind the written end of a large file its pages are waited for and let go of.
const qint64 WriteBehind = qint64(16) << 20;

// The test seams of the reads (VEKCryptoThread::setBeforeSourceRead, setRingCores).
void beforeSourceRead(const QString &path, qint64 offset);
void setSourceReadHook(std::function<void(const QString &, qint64)> hook);
int ringCores();
void setRingCores(int cores);

// A job that fails for itself leaves the batch going.
bool endsTheBatch(int result);

QString folderOf(const QString &path);

// Size and times of an open local file, read once.
struct LocalStat
{
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since 1970
    qint64 born = 0;     // the birth time where the file system keeps one, else modified
    // What tells a change made meanwhile: the times to the nanosecond, and which file it is.
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
};

bool statOpen(int fd, LocalStat &out);
// Whether the open file is as statOpen found it, and its path still names that file. A path
// that names nothing any more is no change of what was read.
bool unchangedSince(int fd, const QString &path, const LocalStat &opened);
// The test seam of the times (VEKCryptoThread::setSourceTimesStill).
void setSourceTimesStill(bool still);
// Flushes each place (a path and its boundary) to disk: its folder when eachFolder, else the
// file system that holds it, each file system once. The places that could not be flushed, a
// place whose file system failed before included.
QSet<QString> flushPlaces(const QList<QPair<QString, QString>> &places, bool eachFolder);

// Writes made on this computer to the local files a run reads. Where a file system keeps whole
// seconds (exFAT through FUSE), a rewrite in place within the second moves no time; an inotify
// watch, set before the first read, sees it. A file on a network file system is left to its
// times: a write made on another computer shows in no watch here. Without inotify (no watch or
// instance left) the times alone judge, and the log says so once. Each thread watches through
// an inotify instance of its own, so the threads of a batch never wait for each other here.
struct SourceWatcher;
class SourceWatch
{
public:
    // One file's watch, from before its first read to its check; it ends when the ticket goes.
    class Ticket
    {
    public:
        Ticket() = default;
        Ticket(Ticket &&other) noexcept { *this = std::move(other); }
        Ticket &operator=(Ticket &&other) noexcept;
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;
        ~Ticket() { end(); }
        // A write to the file came since the watch began (never without a watch).
        bool changed() const;
        void end();

    private:
        friend class SourceWatch;
        std::shared_ptr<SourceWatcher> watcher;
        int wd = -1;
        quint64 start = 0;
    };

    // Watches the open file (fd, on device) for writes; a ticket without a watch where the
    // times alone judge.
    Ticket watch(int fd, const QString &path, quint64 device);

private:
    bool onNetwork(quint64 device, const QString &path);

    QMutex mutex;
    QHash<quint64, bool> network; // by device, looked up once per run
};

// Reads count bytes at the offset, fewer only where the file ends; -1 on a read error.
qint64 readAt(int fd, char *data, qint64 count, qint64 offset);
// After a write to a large file: starts the disk on what it holds and lets go of its pages some
// way behind. 0, or the write error of the pages waited for.
int writeBehind(QFileDevice &target, qint64 &hinted, qint64 &dropped);

// Copies of a key for the threads of a batch: each builds its cipher schedule once and is used
// by one thread at a time.
class KeyLeases
{
public:
    // held counts the run's key holders, so the object can tell whether its run holds one.
    KeyLeases(const VEKKey &key, std::atomic<int> &held) : key(key), held(held) { ++held; }
    ~KeyLeases() { --held; }
    KeyLeases(const KeyLeases &) = delete;
    KeyLeases &operator=(const KeyLeases &) = delete;
    std::unique_ptr<VEKKey> take()
    {
        QMutexLocker lock(&mutex);
        if (free.empty())
            return std::make_unique<VEKKey>(key);
        std::unique_ptr<VEKKey> out = std::move(free.back());
        free.pop_back();
        return out;
    }
    void give(std::unique_ptr<VEKKey> copy)
    {
        QMutexLocker lock(&mutex);
        free.push_back(std::move(copy));
    }
    bool holds(const VEKKey &other) const { return key == other; }

private:
    VEKKey key;
    std::atomic<int> &held;
    QMutex mutex;
    std::vector<std::unique_ptr<VEKKey>> free;
};

class KeyLease
{
public:
    explicit KeyLease(KeyLeases &leases) : leases(leases), copy(leases.take()) {}
    ~KeyLease() { leases.give(std::move(copy)); }
    const VEKKey &key() const { return *copy; }

private:
    KeyLeases &leases;
    std::unique_ptr<VEKKey> copy;
};

} // namespace VEKCryptoRun

// What the object and the threads of its run share. The object may go before the run ends;
// then the run finds no one to tell.
struct VEKCryptoThread::Run
{
    int mode = Encrypt;
    QString targetFolder;
    QStringList targetFolders; // one per job, or none
    bool replace = false;
    QList<Job> jobs;
    std::atomic<bool> cancel{false};
    // Under wakeGuard: wakes what the run waits for that a cancel ends (a large file's writer
    // waiting for pieces). Not under the mutex: a cancel may come from a report the run makes
    // under it.
    QMutex wakeGuard;
    std::function<void()> wakeOnCancel;
    std::atomic<int> keysHeld{0}; // key holders alive in the run

    mutable QMutex mutex;
    QWaitCondition ended;
    bool running = false;
    bool finished = false;
    QVector<int> results;
    int result = 0;
    bool existed = false;
    VEKCryptoThread *owner = nullptr;

    void requestCancel()
    {
        cancel = true;
        QMutexLocker lock(&wakeGuard);
        if (wakeOnCancel)
            wakeOnCancel();
    }

    // Calls f with the object while it lives, under the mutex.
    template<class F>
    void tell(F f)
    {
        QMutexLocker lock(&mutex);
        if (owner)
            f(owner);
    }
};

// One run: works through the jobs, writes the files, makes them durable and attaches them.
class VEKCryptoThread::Batch
{
public:
    explicit Batch(const std::shared_ptr<Run> &run);

    void execute();

private:
    // A receiving folder, looked up once per batch.
    struct Target
    {
        QString path;
        int error = 0;
        QUuid folderId;
        QString vaultName;   // to find the vault again
        QString vaultFolder; // on disk
        QString vaultPath;   // the folder's path inside the vault
        int cipherId = 1;
        bool largeFiles = true;
        VEKCryptoRun::KeyLeases *keys = nullptr;
        QHash<QString, QPair<QUuid, bool>> names; // case-folded name -> id, is a file
        QSet<QString> added;                      // names that jobs of the batch take
    };

    // One job on its way.
    struct Slot
    {
        int result = -1;
        Target *target = nullptr; // encrypt: stays where it is while the batch adds others
        QString name;
        QUuid id;        // the data file's item
        bool replaces = false;
        std::unique_ptr<VEKStoredFile> source; // opened before the work
        std::unique_ptr<VEKStoredFile> out;
        VEKCryptoRun::KeyLeases *keys = nullptr; // decrypt: the item's vault key
        QString vaultFolder;                   // decrypt
        int cipherId = 1;
        VEKCryptoRun::LocalStat local; // encrypt: the local file
        VEKCryptoRun::SourceWatch::Ticket watch; // encrypt: writes to it while it is read
        qint64 plainBytes = 0;
        qint64 storedBytes = 0;
        VEKStoredTime created;
        VEKStoredTime modified;
        qint64 size = 0;
        // decrypt: the index's sizes differ from the data file read (a replace cut short after
        // its rename); the data file's identity, to correct the item only while it still names it
        bool followsDataFile = false;
        dev_t dataDevice = 0;
        ino_t dataInode = 0;
        bool skipped = false;  // the batch stopped before it ran
        bool deferred = false; // found large on a pool thread: left for the coordinator
    };

    // The folder of the last local file a pool thread worked on, open for the next ones.
    struct LocalFolders
    {
        QString path;
        VEKStoredFile::Folder folder;
        const VEKStoredFile::Folder &at(const QString &wanted)
        {
            if (wanted != path) {
                path = wanted;
                folder = VEKStoredFile::Folder(wanted);
            }
            return folder;
        }
    };


    void encryptAll();
    int prepareEncrypt(int index, Slot &slot, QHash<QString, quint64> &freeLeft);
    Target *targetFor(const QString &path);
    int openLocal(int index, Slot &slot, LocalFolders &folders);
    // givenNonce: the file's nonce when the caller drew it with others, else drawn here.
    int encryptOne(Slot &slot, bool large, const char *givenNonce = nullptr);
    void commitEncrypted(const QList<int> &indexes, const QSet<QString> &unflushed);
    bool commitIntoFolder(const Target &target, const QList<int> &group);
    // The new data files, finished, take their names; a job whose file could not gets its error.
    void nameNewFiles(const QList<int> &indexes);

    void decryptAll();
    // Looks the files of one folder up under one lock of the folder and opens their data files.
    void prepareDecrypt(const QList<int> &indexes);
    int decryptOne(int index, Slot &slot, bool large, LocalFolders &folders);
    void commitDecrypted(const QList<int> &indexes, const QSet<QString> &unflushed);
    // The names the committed groups gave new copies, to the disk once the batch is done. Until
    // then the data flush of each group syncs the names of the group two before it, which is
    // committed before that group is sealed: a power cut takes at most the names of the last
    // two groups, never a copy's bytes under its name.
    void syncNewNames();
    // After a complete copy: the item takes the sizes of the data file it came from.
    void followDataFile(int index, const Slot &slot);

    // Ends the group of the pending files: once its files are finished, the places that hold
    // them are flushed and the group is committed (items added and the vault saved, or local
    // files renamed and dated), in the background and group after group, while the next files
    // are written.
    void seal(QList<int> &pending);
    // Waits for every group sealed so far to be committed.
    void commitGroups();
    bool timeToSeal(const QList<int> &pending, qint64 bytes) const;
    // Reads the folder's vault, key and names, under the folder's lock.
    void readTarget(Target &target);

    // Small files go to the pool in chunks, a window of chunks at a time: one hand-over per
    // chunk, not per file.
    void addToChunk(int index);
    void sendChunk();
    void drain();
    void runChunk(const QList<int> &work);
    void settle(Slot &slot, int result);
    void runDeferred(const QList<int> &pending);

    // Moves the rest of the source from its position into the target, ciphered at the data
    // file's offsets from the header on. 0, or the error that stopped it.
    int transfer(QFileDevice &source, QFileDevice &target, const char *nonce, qint64 total, qint64 &plainBytes,
                 int cipherId, const VEKKey &key, bool report);
    // The data folder (first two digits of the id) of a vault, opened once per batch; made when
    // create is set, and then only inside a vault folder that is there.
    VEKStoredFile::Folder dataFolder(const QString &vaultFolder, const QString &idText, bool create);
    void finishJob(int index, int result);
    bool stopping() const { return run->cancel || stopped; }
    void stop(int result);
    // Runs the work of a pool task: whatever it throws ends the batch with that error, as no
    // exception may leave a task (the coordinator would never learn that the task ended).
    void guarded(const std::function<void()> &work) noexcept;
    // 0, or why the vault's index was not written: the jobs it would name are not done then.
    int saveVault(const QString &vaultName);
    // The copies of a vault key for the whole batch, so that each thread builds the key's
    // cipher schedule once per batch rather than once per file or folder.
    VEKCryptoRun::KeyLeases *leasesFor(const VEKKey &key);

    std::shared_ptr<Run> run;
    const QList<Job> jobs;
    const bool syncEach;
    // What the run may keep open at once, planned from the open-file limit: the files of each
    // chunk, the data folders kept, and the descriptors each group may hold until it is
    // committed. Only a low limit makes them smaller than the usual sizes.
    int chunkLimit = VEKCryptoRun::chunkFiles;
    int dataFolderLimit = 0;
    int groupHeldLimit = 0;
    int groupHeld = 0;   // what the group being written may hold
    QString chunkFolder; // the local folder of the chunk's last file
    VEKCryptoRun::SourceWatch sourceWatch;
    std::vector<Slot> jobSlots;
    std::vector<std::unique_ptr<Target>> targets;
    QHash<QString, Target *> targetIndex;
    std::deque<QFuture<void>> running;
    QList<int> chunk;
    qint64 chunkBytes = 0;
    std::atomic<bool> stopped{false};
    QMutex stopGuard;
    int stopResult = 0;
    QMutex keyGuard;
    std::vector<std::unique_ptr<VEKCryptoRun::KeyLeases>> keyLeases;
    QMutex folderGuard;
    QHash<QString, VEKStoredFile::Folder> dataFolders; // made or found during this batch
    std::atomic<bool> dataFoldersDropped{false};        // some were let go to make room
    QElapsedTimer sinceFlush;
    std::deque<QFuture<void>> commits; // of the groups sealed and not yet known committed
    QSet<QString> namedIn;             // folders given new copies, by the groups in turn
};

#endif // VEKCRYPTOTHREAD_BATCH_H
