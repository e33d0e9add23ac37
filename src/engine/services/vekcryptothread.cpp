#include "vekcryptothread.h"

#include "filetimes.h"
#include "fileutils.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemcontainer.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekstoredtime.h"
#include "vekvault.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/rand.h>

#include <deque>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <vector>

using Hollin::FileUtils;

namespace {

struct LockerRelease
{
    void operator()(VEKItemTryLocker *locker) const { releaseItemLocker(locker); }
};
using HeldLock = std::unique_ptr<VEKItemTryLocker, LockerRelease>;

// Batches are coordinated on long-lived threads of their own; small files are written side by
// side on a few more. Neither pool waits for the other's tasks, so they cannot starve.
Q_GLOBAL_STATIC(QThreadPool, batchThreads)
Q_GLOBAL_STATIC(QThreadPool, fileThreads)

QThreadPool *batchPool()
{
    QThreadPool *pool = batchThreads();
    static const bool sized = [pool] {
        pool->setMaxThreadCount(64);
        pool->setExpiryTimeout(60000);
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

QThreadPool *filePool()
{
    QThreadPool *pool = fileThreads();
    static const bool sized = [pool] {
        pool->setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 4));
        pool->setExpiryTimeout(60000);
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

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

// A job that fails for itself leaves the batch going.
bool endsTheBatch(int result)
{
    switch (result) {
    case VEKException::NoError:
    case VEKException::BadFileName:
    case VEKException::FileExists:
    case VEKException::CannotEncrypt:
    case VEKException::ItemNotFound:
    case VEKException::NoDestination:
    case VEKException::InvalidPointer:
    case VEKException::VaultNotFound:
    case VEKException::AccessDenied:
    case VEKException::FileNotFound:
        return false;
    default:
        return true;
    }
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Size and times of an open local file, read once.
struct LocalStat
{
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since 1970
    qint64 born = 0;     // the birth time where the file system keeps one, else modified
};

bool statOpen(int fd, LocalStat &out)
{
    struct statx info = {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_SIZE | STATX_MTIME | STATX_BTIME, &info) != 0)
        return false;
    out.size = qint64(info.stx_size);
    out.modified = qint64(info.stx_mtime.tv_sec) * 1000 + info.stx_mtime.tv_nsec / 1000000;
    out.born = (info.stx_mask & STATX_BTIME)
        ? qint64(info.stx_btime.tv_sec) * 1000 + info.stx_btime.tv_nsec / 1000000
        : out.modified;
    return true;
}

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

} // namespace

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
    std::atomic<int> keysHeld{0}; // key holders alive in the run

    mutable QMutex mutex;
    QWaitCondition ended;
    bool running = false;
    bool finished = false;
    QVector<int> results;
    int result = 0;
    bool existed = false;
    VEKCryptoThread *owner = nullptr;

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
    explicit Batch(const std::shared_ptr<Run> &run)
        : run(run), jobs(run->jobs), syncEach(run->jobs.size() <= SyncEachUpTo)
    {
    }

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
        std::unique_ptr<KeyLeases> keys;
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
        std::unique_ptr<KeyLeases> keys;       // decrypt: the item's vault key
        QString vaultFolder;                   // decrypt
        int cipherId = 1;
        LocalStat local;                       // encrypt: the local file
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
    int encryptOne(Slot &slot, bool large);
    void commitEncrypted(const QList<int> &indexes, const QSet<QString> &unflushed);

    void decryptAll();
    // Looks the files of one folder up under one lock of the folder and opens their data files.
    void prepareDecrypt(const QList<int> &indexes);
    int decryptOne(int index, Slot &slot, bool large, LocalFolders &folders);
    void commitDecrypted(const QList<int> &indexes, const QSet<QString> &unflushed);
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

    int transfer(QIODevice &source, QIODevice &target, const char *nonce, qint64 total, qint64 &plainBytes,
                 int cipherId, const VEKKey &key, bool report);
    // A file below one block in one piece: one read, one cipher call, one write.
    static int transferSmall(QIODevice &source, QIODevice &target, const char *nonce, qint64 size, qint64 &plainBytes,
                             int cipherId, const VEKKey &key);
    // The data folder (first two digits of the id) of a vault, opened once per batch; made when
    // create is set, and then only inside a vault folder that is there.
    VEKStoredFile::Folder dataFolder(const QString &vaultFolder, const QString &idText, bool create);
    void finishJob(int index, int result);
    bool stopping() const { return run->cancel || stopped; }
    void stop(int result);
    void saveVault(const QString &vaultName);

    std::shared_ptr<Run> run;
    const QList<Job> jobs;
    const bool syncEach;
    std::vector<Slot> jobSlots;
    std::vector<std::unique_ptr<Target>> targets;
    QHash<QString, Target *> targetIndex;
    std::deque<QFuture<void>> running;
    QList<int> chunk;
    qint64 chunkBytes = 0;
    std::atomic<bool> stopped{false};
    QMutex stopGuard;
    int stopResult = 0;
    QMutex folderGuard;
    QHash<QString, VEKStoredFile::Folder> dataFolders; // made or found during this batch
    QElapsedTimer sinceFlush;
    std::deque<QFuture<void>> commits; // of the groups sealed and not yet known committed
};

void VEKCryptoThread::Batch::execute()
{
    jobSlots.resize(size_t(jobs.size()));
    sinceFlush.start();
    if (run->cancel) {
        stop(VEKException::Cancelled);
    } else if (run->mode == Encrypt) {
        encryptAll();
    } else if (run->mode == Decrypt) {
        decryptAll();
    } else {
        VEKLOG(VEKLogger::Error) << "unknown crypto function:" << run->mode;
        stop(VEKException::GeneralError);
    }
    // Whatever was not run.
    QVector<int> results(jobs.size(), -1);
    int first = 0;
    for (int i = 0; i < jobs.size(); ++i) {
        results[i] = jobSlots[size_t(i)].result;
        if (first == 0 && results[i] > 0)
            first = results[i];
    }
    if (run->cancel) {
        for (int &r : results) {
            if (r < 0)
                r = VEKException::Cancelled;
        }
        first = VEKException::Cancelled;
    } else if (stopResult != 0) {
        first = stopResult;
    }
    QMutexLocker lock(&run->mutex);
    run->results = results;
    run->result = first;
}

void VEKCryptoThread::Batch::stop(int result)
{
    QMutexLocker lock(&stopGuard);
    if (!stopped) {
        stopResult = result;
        stopped = true;
    }
}

void VEKCryptoThread::Batch::finishJob(int index, int result)
{
    jobSlots[size_t(index)].result = result;
    if (result != 0 && endsTheBatch(result))
        stop(result);
    run->tell([index, result](VEKCryptoThread *owner) { emit owner->jobFinished(index, result); });
}

void VEKCryptoThread::Batch::settle(Slot &slot, int result)
{
    if (result == VEKException::NoError)
        return;
    slot.source.reset();
    slot.out.reset();
    slot.result = result;
    if (endsTheBatch(result))
        stop(result);
}

void VEKCryptoThread::Batch::addToChunk(int index)
{
    chunk << index;
    chunkBytes += jobs.at(index).size;
    if (chunk.size() >= chunkFiles || chunkBytes >= chunkBytesMax)
        sendChunk();
}

void VEKCryptoThread::Batch::sendChunk()
{
    if (chunk.isEmpty())
        return;
    const size_t window = size_t(2 * filePool()->maxThreadCount());
    while (running.size() >= window) {
        running.front().waitForFinished();
        running.pop_front();
    }
    const QList<int> work = chunk;
    chunk.clear();
    chunkBytes = 0;
    running.push_back(QtConcurrent::run(filePool(), [this, work] { runChunk(work); }));
}

void VEKCryptoThread::Batch::drain()
{
    sendChunk();
    for (QFuture<void> &task : running)
        task.waitForFinished();
    running.clear();
}

void VEKCryptoThread::Batch::runChunk(const QList<int> &work)
{
    LocalFolders folders;
    if (run->mode == Decrypt) {
        // The files of one folder (consecutive in a chunk) are looked up together.
        for (int start = 0; start < work.size();) {
            const QString folder = folderOf(jobs.at(work[start]).itemPath);
            int end = start + 1;
            while (end < work.size() && folderOf(jobs.at(work[end]).itemPath) == folder)
                ++end;
            if (!stopping())
                prepareDecrypt(work.mid(start, end - start));
            start = end;
        }
    }
    for (int index : work) {
        Slot &slot = jobSlots[size_t(index)];
        if (stopping()) {
            slot.source.reset();
            slot.skipped = true;
            continue;
        }
        if (slot.result >= 0)
            continue; // failed in its lookup
        if (run->mode == Encrypt) {
            int result = openLocal(index, slot, folders);
            if (result == VEKException::NoError && slot.local.size >= BlockSize) {
                // Block by block, with its progress, by the coordinator.
                slot.deferred = true;
                continue;
            }
            if (result == VEKException::NoError)
                result = encryptOne(slot, false);
            settle(slot, result);
        } else {
            if (slot.size >= BlockSize) {
                slot.deferred = true;
                continue;
            }
            settle(slot, decryptOne(index, slot, false, folders));
        }
    }
}

void VEKCryptoThread::Batch::runDeferred(const QList<int> &pending)
{
    LocalFolders folders;
    for (int index : pending) {
        Slot &slot = jobSlots[size_t(index)];
        if (!slot.deferred)
            continue;
        slot.deferred = false;
        if (stopping()) {
            slot.source.reset();
            slot.skipped = true;
            continue;
        }
        settle(slot, run->mode == Encrypt ? encryptOne(slot, true) : decryptOne(index, slot, true, folders));
    }
}

VEKStoredFile::Folder VEKCryptoThread::Batch::dataFolder(const QString &vaultFolder, const QString &idText,
                                                         bool create)
{
    const QString path = vaultFolder + QLatin1Char('/') + idText.left(2);
    {
        QMutexLocker lock(&folderGuard);
        auto known = dataFolders.constFind(path);
        if (known != dataFolders.constEnd())
            return known.value();
    }
    // A vault folder that went away with its drive is not made again.
    if (create && (!QFileInfo(vaultFolder).isDir() || !FileUtils::mkpath(path)))
        VEKLOG(VEKLogger::Error) << "cannot create the data folder" << path;
    const VEKStoredFile::Folder folder(path, vaultFolder);
    QMutexLocker lock(&folderGuard);
    if (folder.isOpen())
        dataFolders.insert(path, folder);
    return folder;
}

void VEKCryptoThread::Batch::saveVault(const QString &vaultName)
{
    VEKVault *vault = nullptr;
    std::unique_ptr<VEKItemPin> pin;
    {
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(vaultName, false, VEKItem::LockTimeout));
        if (!lock || !lock->getItem()->isVault())
            return;
        vault = static_cast<VEKVault *>(lock->getItem());
        pin = std::make_unique<VEKItemPin>(vault);
    }
    // The save lock before the vault's lock: the item lock is gone, the pin keeps the vault.
    const int saved = vault->save();
    if (saved != 0)
        VEKLOG(VEKLogger::Error) << "the vault of a batch could not be saved now:" << saved
                                 << "; its heartbeat tries again";
}

int VEKCryptoThread::Batch::transfer(QIODevice &source, QIODevice &target, const char *nonce, qint64 total,
                                     qint64 &plainBytes, int cipherId, const VEKKey &key, bool report)
{
    // The keystream is taken at the data file's offsets; the body starts behind the header in
    // both directions, so encrypting and decrypting are the same loop. The pieces of a block
    // are ciphered side by side, each with its own copy of the key and so its own schedule;
    // a few large pieces, as waking pool threads is not free.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    // It holds plain bytes on every way out.
    const auto wipeBuffer = qScopeGuard([&buffer] { VEKKey::wipe(buffer); });
    const int pieceCount = qBound(1, QThread::idealThreadCount(), 8);
    const qint64 pieceSize = BlockSize / pieceCount;
    std::vector<VEKKey> keys(static_cast<size_t>(pieceCount), key);
    std::vector<int> pieces(static_cast<size_t>(pieceCount));
    qint64 position = HeaderSize;
    plainBytes = 0;
    if (report)
        run->tell([](VEKCryptoThread *owner) { emit owner->progress(0); });
    int lastPercent = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 read = source.read(buffer.data(), BlockSize);
        if (read < 0) {
            VEKLOG(VEKLogger::Error) << "error reading file" << source.errorString();
            return VEKException::ReadError;
        }
        const int count = int((read + pieceSize - 1) / pieceSize);
        std::atomic<bool> cipherFailed{false};
        auto cipher = [&](int piece) {
            const qint64 offset = qint64(piece) * pieceSize;
            const qint64 length = qMin<qint64>(pieceSize, read - offset);
            if (VEKCrypto::cryptAt(buffer.data() + offset, length, position + offset, nonce, cipherId,
                                   keys[size_t(piece)])
                != 0)
                cipherFailed = true;
        };
        if (count <= 1) {
            if (count == 1)
                cipher(0);
        } else {
            pieces.resize(size_t(count));
            std::iota(pieces.begin(), pieces.end(), 0);
            QtConcurrent::blockingMap(pieces, cipher);
        }
        if (cipherFailed)
            return VEKException::EncryptionError;
        if (target.write(buffer.constData(), read) != read) {
            VEKLOG(VEKLogger::Error) << "error writing file" << target.errorString();
            return VEKException::WriteError;
        }
        position += read;
        plainBytes += read;
        const int percent = total > 0 ? int(quint64(qMin(position, total)) * 100 / quint64(total)) : 100;
        if (report && percent != lastPercent && (clock.elapsed() > ProgressIntervalMs || percent == 100)) {
            run->tell([percent](VEKCryptoThread *owner) { emit owner->progress(percent); });
            lastPercent = percent;
            clock.restart();
        }
        if (run->cancel)
            return VEKException::Cancelled;
        if (read < BlockSize)
            break;
    }
    if (report && lastPercent != 100)
        run->tell([](VEKCryptoThread *owner) { emit owner->progress(100); });
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::transferSmall(QIODevice &source, QIODevice &target, const char *nonce, qint64 size,
                                          qint64 &plainBytes, int cipherId, const VEKKey &key)
{
    // One byte more than expected tells a file that grew meanwhile.
    QByteArray buffer(int(qBound<qint64>(0, size, BlockSize)) + 1, Qt::Uninitialized);
    const auto wipeBuffer = qScopeGuard([&buffer] { VEKKey::wipe(buffer); });
    plainBytes = source.read(buffer.data(), buffer.size());
    if (plainBytes < 0) {
        VEKLOG(VEKLogger::Error) << "error reading file" << source.errorString();
        return VEKException::ReadError;
    }
    if (plainBytes >= buffer.size())
        return VEKException::CannotEncrypt;
    if (VEKCrypto::cryptAt(buffer.data(), plainBytes, HeaderSize, nonce, cipherId, key) != 0)
        return VEKException::EncryptionError;
    if (target.write(buffer.constData(), plainBytes) != plainBytes) {
        VEKLOG(VEKLogger::Error) << "error writing file" << target.errorString();
        return VEKException::WriteError;
    }
    return VEKException::NoError;
}

// ---- Encrypt ----

VEKCryptoThread::Batch::Target *VEKCryptoThread::Batch::targetFor(const QString &path)
{
    auto known = targetIndex.constFind(path);
    if (known != targetIndex.constEnd())
        return known.value();
    targets.push_back(std::make_unique<Target>());
    Target &target = *targets.back();
    targetIndex.insert(path, &target);
    target.path = path;
    readTarget(target);
    return &target;
}

void VEKCryptoThread::Batch::readTarget(Target &target)
{
    const QString path = target.path;
    target.names.clear();
    target.added.clear();
    try {
        // Read under the folder's lock; the files are written without it and the folder is
        // looked up again when they join it.
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(path, false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *vaultItem = nullptr;
        if (!folder) {
            target.error = VEKException::NoDestination;
        } else if (getVault(folder, vaultItem) != 0) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            target.error = VEKException::VaultNotFound;
        } else if (!folder->canAddFile()) {
            target.error = VEKException::InvalidPointer;
        } else {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            folder->ensureLoaded();
            target.folderId = folder->getId();
            target.vaultName = vault->getName();
            target.vaultFolder = vault->getPhysicalPath_imp();
            target.vaultPath = folder->getVaultPath_imp();
            target.cipherId = vault->getCipherType();
            target.largeFiles = vault->supportsLargeFiles();
            target.keys = std::make_unique<KeyLeases>(vault->getKey(), run->keysHeld);
            for (VEKItem *child : folder->getChildren())
                target.names.insert(child->getName().toCaseFolded(),
                                    qMakePair(child->getId(), child->className() == VEKItem::FileClass));
        }
    } catch (const VEKException &e) {
        target.error = e.result();
    }
}

int VEKCryptoThread::Batch::prepareEncrypt(int index, Slot &slot, QHash<QString, quint64> &freeLeft)
{
    const Job &job = jobs.at(index);
    slot.name = FileUtils::getFileName(job.localPath);
    if (slot.name.isEmpty())
        return VEKException::FileNotFound;
    if (!FileUtils::isValidFileName(slot.name) || !VEKItem::isSafeName(slot.name))
        return VEKException::BadFileName;
    slot.target = targetFor(run->targetFolders.isEmpty() ? run->targetFolder : run->targetFolders.value(index));
    Target &target = *slot.target;
    if (target.error)
        return target.error;

    const QString key = slot.name.toCaseFolded();
    if (target.added.contains(key))
        return NameTakenByBatch;
    const auto existing = target.names.constFind(key);
    if (existing != target.names.constEnd()) {
        {
            QMutexLocker lock(&run->mutex);
            run->existed = true;
        }
        if (!run->replace)
            return VEKException::FileExists;
        // Only a file replaces a file.
        if (!existing->second)
            return VEKException::InvalidPointer;
        slot.replaces = true;
        slot.id = existing->first;
    } else {
        slot.id = QUuid::createUuid();
    }
    target.added.insert(key);

    // The free space is asked once per vault and counted down by the sizes the jobs give; a
    // new data file is complete before it replaces anything, so a file needs its whole size.
    const quint64 dataSize = quint64(qMax<qint64>(0, job.size)) + HeaderSize;
    auto left = freeLeft.find(target.vaultFolder);
    if (left == freeLeft.end()) {
        quint64 freeBytes = 0;
        if (!Utils::getFreeDisk(target.vaultFolder, freeBytes))
            return VEKException::CannotEncrypt;
        left = freeLeft.insert(target.vaultFolder, freeBytes);
    }
    if (dataSize > left.value())
        return VEKException::DiskFull;
    if (!target.largeFiles && dataSize > Fat32MaxFileSize)
        return VEKException::CannotEncrypt;
    left.value() -= dataSize;
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::openLocal(int index, Slot &slot, LocalFolders &folders)
{
    const QString localPath = jobs.at(index).localPath;
    const QString folder = folderOf(localPath);
    auto source = std::make_unique<VEKStoredFile>(folders.at(folder), localPath.mid(folder.size() + 1));
    if (!source->open(QIODevice::ReadOnly) || !statOpen(int(source->handle()), slot.local)) {
        const QFileInfo info(localPath);
        if (!info.exists() || info.isDir())
            return VEKException::FileNotFound;
        const QString text = tr("Cannot open file for read %1\nError: %2").arg(localPath, source->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
        return VEKException::AccessDenied;
    }
    if (!slot.target->largeFiles && quint64(slot.local.size) + HeaderSize > Fat32MaxFileSize)
        return VEKException::CannotEncrypt;
    slot.source = std::move(source);
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::encryptOne(Slot &slot, bool large)
{
    Target &target = *slot.target;
    const QString idText = FileUtils::fileNameFromUuid(slot.id);
    // A new item's data file is written under its final name; a replaced one beside it.
    auto out = std::make_unique<VEKStoredFile>(dataFolder(target.vaultFolder, idText, true), idText);
    if (!out->open(slot.replaces ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(out->path(), out->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKCryptToError(text); });
        return VEKException::WriteError;
    }
    const KeyLease lease(*target.keys);
    char nonce[16] = {};
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), VEKCrypto::NonceSize) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return VEKException::EncryptionError;
    }
    // No valid time: the header carries the "no time" value.
    const int header = VEKCrypto::writeFileHeader(out.get(), nonce, QDateTime(),
                                                  target.vaultPath + QLatin1Char('/') + slot.name, target.cipherId,
                                                  lease.key());
    if (header != 0) {
        VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
        return header == VEKException::EncryptionError ? header : int(VEKException::WriteError);
    }
    qint64 plainBytes = 0;
    int result = large ? transfer(*slot.source, *out, nonce, slot.local.size + HeaderSize, plainBytes, target.cipherId,
                                  lease.key(), true)
                       : transferSmall(*slot.source, *out, nonce, slot.local.size, plainBytes, target.cipherId,
                                       lease.key());
    slot.source.reset();
    if (result == VEKException::NoError && run->cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError)
        return result; // out removes the new file or the temporary
    if (out->finish(syncEach) != VEKStoredFile::Ok)
        return VEKException::WriteError;
    slot.plainBytes = plainBytes;
    slot.storedBytes = plainBytes + HeaderSize;
    slot.created = VEKStoredTime::fromLocalMSecs(slot.local.born);
    slot.modified = VEKStoredTime::fromLocalMSecs(slot.local.modified);
    slot.out = std::move(out);
    return VEKException::NoError;
}

void VEKCryptoThread::Batch::encryptAll()
{
    // Dates of the local files become stored dates with one zone lookup per day.
    const VEKStoredTime::ZoneScope zones;
    QHash<QString, quint64> freeLeft;
    QList<int> pending;
    qint64 pendingBytes = 0;
    // A run of one file is ciphered block by block here, with its progress.
    const bool alone = jobs.size() == 1;
    LocalFolders folders;
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        Slot &slot = jobSlots[size_t(i)];
        int prepared = prepareEncrypt(i, slot, freeLeft);
        if (prepared == NameTakenByBatch) {
            // Two files of one name for one folder: the first goes in before the second is
            // looked at, as when they came one by one.
            seal(pending);
            commitGroups();
            pendingBytes = 0;
            readTarget(*slot.target);
            slot = Slot();
            prepared = prepareEncrypt(i, slot, freeLeft);
        }
        if (prepared != VEKException::NoError) {
            // The files written before go in first; then the batch may end here.
            if (endsTheBatch(prepared)) {
                seal(pending);
                commitGroups();
            }
            finishJob(i, prepared);
            continue;
        }
        if (alone || jobs.at(i).size >= BlockSize) {
            // A large file goes alone, after the small ones before it.
            drain();
            int result = openLocal(i, slot, folders);
            if (result == VEKException::NoError)
                result = encryptOne(slot, true);
            if (result != VEKException::NoError) {
                settle(slot, result);
                seal(pending);
                commitGroups();
                finishJob(i, result);
                continue;
            }
        } else {
            addToChunk(i);
        }
        pending << i;
        pendingBytes += jobs.at(i).size;
        if (timeToSeal(pending, pendingBytes)) {
            seal(pending);
            pendingBytes = 0;
        }
    }
    seal(pending);
    commitGroups();
}

bool VEKCryptoThread::Batch::timeToSeal(const QList<int> &pending, qint64 bytes) const
{
    return pending.size() >= groupFiles || bytes >= groupBytes
        || (pending.size() >= chunkFiles && sinceFlush.elapsed() > groupEveryMs);
}

void VEKCryptoThread::Batch::seal(QList<int> &pending)
{
    drain();
    runDeferred(pending);
    sinceFlush.restart();
    if (pending.isEmpty())
        return;
    const QList<int> indexes = pending;
    pending.clear();
    // What to flush, read from the files just finished: one flush of each vault's (or local)
    // file system, or, for the few files of a small batch (synced each), their folders.
    QStringList systems;                    // a path on each file system
    QList<QPair<QString, QString>> folders; // folder, boundary
    QSet<QString> seen;
    for (int i : indexes) {
        const Slot &slot = jobSlots[size_t(i)];
        if (!slot.out)
            continue;
        const QString folder = folderOf(slot.out->path());
        const QString boundary = run->mode == Encrypt ? slot.target->vaultFolder : QString();
        if (syncEach) {
            if (!slot.replaces && !seen.contains(folder)) {
                seen.insert(folder);
                folders << qMakePair(folder, boundary);
            }
        } else {
            const QString system = run->mode == Encrypt ? boundary : folder;
            if (!seen.contains(system)) {
                seen.insert(system);
                systems << system;
            }
        }
    }
    // Writing runs ahead of the disk by two groups at most.
    while (commits.size() > 1) {
        commits.front().waitForFinished();
        commits.pop_front();
    }
    const QFuture<void> previous = commits.empty() ? QFuture<void>() : commits.back();
    commits.push_back(QtConcurrent::run(batchPool(), [this, indexes, systems, folders, previous] {
        QSet<QString> unflushed;
        QSet<dev_t> done;
        for (const QString &path : systems) {
            struct stat info = {};
            if (::stat(QFile::encodeName(path).constData(), &info) == 0 && done.contains(info.st_dev))
                continue;
            done.insert(info.st_dev);
            if (!VEKStoredFile::syncFileSystem(path))
                unflushed.insert(path);
        }
        for (const auto &folder : folders) {
            if (!VEKStoredFile::syncFolder(folder.first, folder.second))
                unflushed.insert(folder.second.isEmpty() ? folder.first : folder.second);
        }
        // Groups go in in the order they were written.
        QFuture<void>(previous).waitForFinished();
        if (run->mode == Encrypt)
            commitEncrypted(indexes, unflushed);
        else
            commitDecrypted(indexes, unflushed);
    }));
}

void VEKCryptoThread::Batch::commitGroups()
{
    for (QFuture<void> &commit : commits)
        commit.waitForFinished();
    commits.clear();
}

void VEKCryptoThread::Batch::commitEncrypted(const QList<int> &batch, const QSet<QString> &unflushed)
{
    QList<int> ready;
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        if (!slot.out)
            continue;
        // The one file of a run is in flight until it is in place.
        if (run->cancel && jobs.size() == 1) {
            slot.out->discard();
            slot.result = VEKException::Cancelled;
            continue;
        }
        ready << i;
    }

    // 2. Into their folders, one lock per folder: replacements by rename, new items added.
    QMap<Target *, QList<int>> byTarget;
    for (int i : qAsConst(ready)) {
        Slot &slot = jobSlots[size_t(i)];
        if (unflushed.contains(slot.target->vaultFolder)) {
            slot.out->discard();
            slot.result = VEKException::WriteError;
            continue;
        }
        byTarget[slot.target] << i;
    }
    QSet<QString> vaults;
    for (auto group = byTarget.cbegin(); group != byTarget.cend(); ++group) {
        const Target &target = *group.key();
        QSet<QString> renamedFolders;
        try {
            HeldLock lock(VEKFileSystem::getInstance()->lockItem(target.path, true, VEKItem::LockTimeout));
            auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
            const bool same = folder && folder->getId() == target.folderId;
            if (same)
                folder->ensureLoaded();
            QList<VEKItem *> added;
            VEKStoredTime newest;
            for (int i : group.value()) {
                Slot &slot = jobSlots[size_t(i)];
                if (!same) {
                    slot.out->discard();
                    slot.result = VEKException::NoDestination;
                    continue;
                }
                VEKItem *existing = folder->childByName(slot.name);
                if (slot.replaces) {
                    // The file it replaces, still the same item, unlocked by anyone.
                    if (!existing || existing->getId() != slot.id || !isFileItem(existing)) {
                        slot.out->discard();
                        slot.result = VEKException::InvalidPointer;
                        continue;
                    }
                    VEKItemTryLocker fileLock(existing, true, VEKItem::LockTimeout);
                    if (slot.out->replace() != VEKStoredFile::Ok) {
                        slot.result = VEKException::WriteError;
                        continue;
                    }
                    renamedFolders.insert(folderOf(slot.out->path()));
                    static_cast<VEKFile *>(existing)->setStoredContent_imp(slot.plainBytes, slot.storedBytes,
                                                                           slot.created, slot.modified);
                    newest = slot.modified;
                    slot.result = VEKException::NoError;
                    continue;
                }
                if (existing) {
                    // A same-named item came meanwhile.
                    slot.out->discard();
                    slot.result = VEKException::FileExists;
                    continue;
                }
                auto *file = new VEKFile(folder, VEKItem::FromRecord());
                file->setId(slot.id);
                file->setName_imp(slot.name);
                file->setSize(slot.plainBytes);
                file->setFileSize(slot.storedBytes);
                file->setCreatedStored(slot.created);
                file->setModifiedStored(slot.modified);
                added << file;
                newest = slot.modified;
                slot.result = VEKException::NoError;
            }
            if (same) {
                folder->addChildren_imp(added);
                // As when the files came one by one: the folder takes the last file's time.
                if (!newest.isNull())
                    folder->setModifiedStored(newest);
                vaults.insert(target.vaultName);
            }
        } catch (const VEKException &e) {
            for (int i : group.value()) {
                Slot &slot = jobSlots[size_t(i)];
                if (slot.result < 0) {
                    slot.out->discard();
                    slot.result = e.result();
                }
            }
        }
        for (const QString &folder : qAsConst(renamedFolders))
            VEKStoredFile::syncFolder(folder, target.vaultFolder);
    }

    // 3. The indexes that name them, last.
    for (const QString &vault : qAsConst(vaults))
        saveVault(vault);
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        slot.out.reset();
        if (slot.skipped)
            continue; // not run: the batch's end gives it its result
        if (slot.result < 0)
            slot.result = run->cancel ? int(VEKException::Cancelled) : int(VEKException::GeneralError);
        finishJob(i, slot.result);
    }
}

// ---- Decrypt ----

void VEKCryptoThread::Batch::prepareDecrypt(const QList<int> &indexes)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        HeldLock lock(root->lockItem(folderOf(jobs.at(indexes.first()).itemPath), false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *vaultItem = nullptr;
        if (!folder || getVault(folder, vaultItem) != 0) {
            for (int index : indexes)
                settle(jobSlots[size_t(index)], folder ? int(VEKException::VaultNotFound) : int(VEKException::ItemNotFound));
            return;
        }
        auto *vault = static_cast<VEKVault *>(vaultItem);
        folder->ensureLoaded();
        const QString vaultFolder = vault->getPhysicalPath_imp();
        const VEKKey key = vault->getKey();
        for (int index : indexes) {
            Slot &slot = jobSlots[size_t(index)];
            VEKItem *item = folder->childByName(jobs.at(index).itemPath.section(QLatin1Char('/'), -1));
            if (!isFileItem(item)) {
                settle(slot, VEKException::ItemNotFound);
                continue;
            }
            if (!FileUtils::isValidFileName(item->getName()) || !VEKItem::isSafeName(item->getName())) {
                settle(slot, VEKException::BadFileName);
                continue;
            }
            // Opened under the folder's lock: a replace or delete after it leaves these bytes
            // readable.
            const QString idText = FileUtils::fileNameFromUuid(item->getId());
            auto source = std::make_unique<VEKStoredFile>(dataFolder(vaultFolder, idText, false), idText);
            if (!source->open(QIODevice::ReadOnly)) {
                if (!VEKStoredFile::isRegularFile(source->path(), vaultFolder) && !QFileInfo::exists(source->path())) {
                    settle(slot, VEKException::FileNotFound);
                    continue;
                }
                const QString text = tr("Cannot open file for read %1\nError: %2").arg(source->path(), source->errorString());
                run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
                settle(slot, VEKException::AccessDenied);
                continue;
            }
            slot.source = std::move(source);
            slot.cipherId = vault->getCipherType();
            slot.keys = std::make_unique<KeyLeases>(key, run->keysHeld);
            slot.vaultFolder = vaultFolder;
            slot.created = item->getCreatedStored();
            slot.modified = item->getModifiedStored();
            slot.size = slot.source->size();
            struct stat data = {};
            if ((item->getFileSize_imp() != slot.size || item->getSize_imp() != slot.size - HeaderSize)
                && ::fstat(int(slot.source->handle()), &data) == 0) {
                slot.followsDataFile = true;
                slot.id = item->getId();
                slot.dataDevice = data.st_dev;
                slot.dataInode = data.st_ino;
            }
        }
    } catch (const VEKException &e) {
        for (int index : indexes) {
            if (jobSlots[size_t(index)].result < 0 && !jobSlots[size_t(index)].source)
                settle(jobSlots[size_t(index)], e.result());
        }
    }
}

int VEKCryptoThread::Batch::decryptOne(int index, Slot &slot, bool large, LocalFolders &folders)
{
    const QString localPath = jobs.at(index).localPath;
    const auto dropSource = qScopeGuard([&slot] { slot.source.reset(); });
    const KeyLease lease(*slot.keys);
    char nonce[16] = {};
    QDateTime headerTime;
    QString headerName;
    if (VEKCrypto::readFileHeader(slot.source.get(), nonce, headerTime, headerName, slot.cipherId, lease.key()) != 0) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
        return VEKException::ReadError;
    }
    // A new local file under its own name, an existing one replaced by a complete copy.
    const QString folder = folderOf(localPath);
    auto out = std::make_unique<VEKStoredFile>(folders.at(folder), localPath.mid(folder.size() + 1));
    slot.replaces = false;
    bool opened = out->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!opened && out->existed()) {
        slot.replaces = true;
        opened = out->open(QIODevice::WriteOnly);
    }
    if (!opened) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(localPath, out->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKCryptToError(text); });
        return VEKException::WriteError;
    }
    qint64 plainBytes = 0;
    int result = large ? transfer(*slot.source, *out, nonce, slot.size, plainBytes, slot.cipherId, lease.key(), true)
                       : transferSmall(*slot.source, *out, nonce, slot.size - HeaderSize, plainBytes, slot.cipherId,
                                       lease.key());
    if (result == VEKException::NoError && run->cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError)
        return result;
    if (out->finish(syncEach) != VEKStoredFile::Ok)
        return VEKException::WriteError;
    slot.out = std::move(out);
    return VEKException::NoError;
}

void VEKCryptoThread::Batch::decryptAll()
{
    const VEKStoredTime::ZoneScope zones;
    QList<int> pending;
    // A run of one file is read block by block here, with its progress; a batch looks its
    // files up side by side and leaves the large ones to this thread.
    if (jobs.size() == 1) {
        Slot &slot = jobSlots[0];
        prepareDecrypt({ 0 });
        if (slot.result < 0) {
            LocalFolders folders;
            settle(slot, decryptOne(0, slot, true, folders));
        }
        pending << 0;
        seal(pending);
        commitGroups();
        return;
    }
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        addToChunk(i);
        pending << i;
        if (timeToSeal(pending, 0))
            seal(pending);
    }
    seal(pending);
    commitGroups();
}

void VEKCryptoThread::Batch::commitDecrypted(const QList<int> &batch, const QSet<QString> &unflushed)
{
    const bool durable = unflushed.isEmpty();
    // Existing files replaced by their complete copies; times set.
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        if (slot.skipped)
            continue;
        if (!slot.out) {
            if (slot.result < 0)
                slot.result = run->cancel ? int(VEKException::Cancelled) : int(VEKException::GeneralError);
            finishJob(i, slot.result);
            continue;
        }
        const QString localPath = slot.out->path();
        if (run->cancel && jobs.size() == 1) {
            slot.out->discard();
            slot.out.reset();
            finishJob(i, VEKException::Cancelled);
            continue;
        }
        if (!durable || slot.out->replace() != VEKStoredFile::Ok) {
            slot.out->discard();
            slot.out.reset();
            finishJob(i, VEKException::WriteError);
            continue;
        }
        if (slot.followsDataFile)
            followDataFile(i, slot);
        const qint64 modified = slot.modified.toMSecsSinceEpoch();
        int error = 0;
        if (slot.modified.isNull() || !FileTimes::setTimes(localPath, modified, modified, error))
            VEKLOG(VEKLogger::Warning) << "cannot set the times of a decrypted file, error" << error;
        slot.out.reset();
        finishJob(i, VEKException::NoError);
    }
}

void VEKCryptoThread::Batch::followDataFile(int index, const Slot &slot)
{
    const QString itemPath = jobs.at(index).itemPath;
    try {
        // Under the folder's read lock, as when the item is read; the sizes are atomic.
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(folderOf(itemPath), false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *item = folder ? folder->childByName(itemPath.section(QLatin1Char('/'), -1)) : nullptr;
        if (!isFileItem(item) || item->getId() != slot.id)
            return;
        auto *file = static_cast<VEKFile *>(item);
        // A replace since the copy began brought a data file of its own, with its own sizes.
        struct stat data = {};
        if (::lstat(QFile::encodeName(file->getFullPhysicalFileName_imp()).constData(), &data) != 0
            || data.st_dev != slot.dataDevice || data.st_ino != slot.dataInode)
            return;
        file->followDataFile(slot.size);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Warning) << "the sizes of item" << slot.id << "could not follow its data file:" << e.code();
    }
}

// ---- The object ----

VEKCryptoThread::VEKCryptoThread(QObject *parent)
    : QObject(parent)
{
}

VEKCryptoThread::~VEKCryptoThread()
{
    if (!m_run)
        return;
    // The run ends on its own after a short wait; it tells no one any more.
    m_run->cancel = true;
    wait(CancelWaitMs);
    QMutexLocker lock(&m_run->mutex);
    m_run->owner = nullptr;
}

void VEKCryptoThread::setJobs(const QList<Job> &jobs, const QStringList &targetFolders)
{
    m_jobs = jobs;
    m_targetFolders = targetFolders;
    if (m_run && !isRunning())
        m_run.reset();
}

void VEKCryptoThread::start()
{
    if (isRunning())
        return;
    const bool cancelledEarly = m_run && m_run->cancel && !m_run->running && !m_run->finished;
    m_run = std::make_shared<Run>();
    m_run->mode = m_mode;
    m_run->targetFolder = m_targetFolder;
    m_run->targetFolders = m_targetFolders;
    m_run->replace = m_replace;
    m_run->jobs = m_jobs;
    m_run->cancel = cancelledEarly;
    m_run->running = true;
    m_run->owner = this;
    const std::shared_ptr<Run> run = m_run;
    emit started();
    // QtConcurrent rather than a bare runnable: the future carries the hand-over, which thread
    // checkers see.
    QtConcurrent::run(batchPool(), [run] {
        {
            Batch batch(run);
            batch.execute();
        }
        QMutexLocker lock(&run->mutex);
        run->running = false;
        run->finished = true;
        run->ended.wakeAll();
        if (VEKCryptoThread *owner = run->owner)
            QMetaObject::invokeMethod(owner, "finished", Qt::QueuedConnection);
    });
}

bool VEKCryptoThread::wait(unsigned long milliseconds)
{
    if (!m_run)
        return true;
    QDeadlineTimer deadline(milliseconds == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(qint64(milliseconds)));
    QMutexLocker lock(&m_run->mutex);
    while (m_run->running) {
        if (!m_run->ended.wait(&m_run->mutex, deadline))
            return !m_run->running;
    }
    return true;
}

template<class T>
T VEKCryptoThread::runState(T Run::*field, T none) const
{
    if (!m_run)
        return none;
    QMutexLocker lock(&m_run->mutex);
    return (*m_run).*field;
}

bool VEKCryptoThread::isRunning() const
{
    return runState(&Run::running, false);
}

bool VEKCryptoThread::isFinished() const
{
    return runState(&Run::finished, false);
}

int VEKCryptoThread::result() const
{
    return runState(&Run::result, int(VEKException::NoError));
}

QVector<int> VEKCryptoThread::results() const
{
    return runState(&Run::results, QVector<int>(m_jobs.size(), -1));
}

bool VEKCryptoThread::existed() const
{
    return runState(&Run::existed, false);
}

bool VEKCryptoThread::holdsKey() const
{
    return m_run && m_run->keysHeld > 0;
}

bool VEKCryptoThread::isCancelled() const
{
    return m_run && m_run->cancel;
}

void VEKCryptoThread::progress_canceled()
{
    if (!m_run) {
        // Before the start: the run stops before it touches anything.
        m_run = std::make_shared<Run>();
        m_run->jobs = m_jobs;
    }
    m_run->cancel = true;
    // The run stops after its current block; but it may be waiting on a lock or a stalled
    // drive, so the caller is not held for long.
    if (QThread::currentThread() == thread())
        wait(CancelWaitMs);
}
