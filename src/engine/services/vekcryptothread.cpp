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

// Files written at most this far ahead of their flush, in number and in bytes.
const int flushFiles = 8192;
const qint64 flushBytes = qint64(512) << 20;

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
    explicit KeyLeases(const VEKKey &key) : key(key) {}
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
    };

    // One job on its way.
    struct Slot
    {
        int result = -1;
        Target *target = nullptr; // encrypt: stays where it is while the batch adds others
        QString name;
        QUuid id;        // the data file's item
        bool replaces = false;
        std::unique_ptr<VEKStoredFile> out;
        std::unique_ptr<VEKStoredFile> source; // decrypt: opened under the item's lock
        std::unique_ptr<KeyLeases> keys;       // decrypt: the item's vault key
        int cipherId = 1;
        qint64 plainBytes = 0;
        qint64 storedBytes = 0;
        VEKStoredTime created;
        VEKStoredTime modified;
        qint64 size = 0;
        bool skipped = false; // the batch stopped before it ran
    };

    void encryptAll();
    int prepareEncrypt(int index, Slot &slot, QHash<QString, quint64> &freeLeft);
    Target *targetFor(const QString &path);
    int encryptOne(int index, Slot &slot, bool large);
    void flushEncrypted(QList<int> &pending);

    void decryptAll();
    int prepareDecrypt(int index, Slot &slot);
    int decryptOne(int index, Slot &slot, bool large);
    void flushDecrypted(QList<int> &pending);

    // Runs small files side by side, at most a window of them at once.
    void dispatch(const std::function<void()> &work);
    void drain();

    int transfer(QIODevice &source, QIODevice &target, const char *nonce, qint64 total, qint64 &plainBytes,
                 int cipherId, const VEKKey &key, bool report);
    void ensureDataFolder(const QString &vaultFolder, const QString &dataPath);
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
    std::atomic<bool> stopped{false};
    QMutex stopGuard;
    int stopResult = 0;
    QMutex folderGuard;
    QSet<QString> dataFolders; // made or found during this batch
};

void VEKCryptoThread::Batch::execute()
{
    jobSlots.resize(size_t(jobs.size()));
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

void VEKCryptoThread::Batch::dispatch(const std::function<void()> &work)
{
    const size_t window = size_t(2 * filePool()->maxThreadCount());
    while (running.size() >= window) {
        running.front().waitForFinished();
        running.pop_front();
    }
    running.push_back(QtConcurrent::run(filePool(), work));
}

void VEKCryptoThread::Batch::drain()
{
    for (QFuture<void> &task : running)
        task.waitForFinished();
    running.clear();
}

void VEKCryptoThread::Batch::ensureDataFolder(const QString &vaultFolder, const QString &dataPath)
{
    const QString folder = folderOf(dataPath);
    {
        QMutexLocker lock(&folderGuard);
        if (dataFolders.contains(folder))
            return;
    }
    if (!FileUtils::mkpath(folder))
        VEKLOG(VEKLogger::Error) << "cannot create the data folder" << folder << "of" << vaultFolder;
    QMutexLocker lock(&folderGuard);
    dataFolders.insert(folder);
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
            target.keys = std::make_unique<KeyLeases>(vault->getKey());
            for (VEKItem *child : folder->getChildren())
                target.names.insert(child->getName().toCaseFolded(),
                                    qMakePair(child->getId(), child->className() == VEKItem::FileClass));
        }
    } catch (const VEKException &e) {
        target.error = e.code() ? e.code() : int(VEKException::GeneralError);
    }
    return &target;
}

int VEKCryptoThread::Batch::prepareEncrypt(int index, Slot &slot, QHash<QString, quint64> &freeLeft)
{
    const Job &job = jobs.at(index);
    const QFileInfo local(job.localPath);
    if (!local.exists() || local.isDir())
        return VEKException::FileNotFound;
    slot.name = FileUtils::getFileName(job.localPath);
    if (!FileUtils::isValidFileName(slot.name) || !VEKItem::isSafeName(slot.name))
        return VEKException::BadFileName;
    slot.target = targetFor(run->targetFolders.isEmpty() ? run->targetFolder : run->targetFolders.value(index));
    Target &target = *slot.target;
    if (target.error)
        return target.error;

    const auto existing = target.names.constFind(slot.name.toCaseFolded());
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

    // The free space is asked once per vault; the new data file is complete before it replaces
    // anything, so a file needs its whole size.
    slot.size = local.size();
    const quint64 dataSize = quint64(slot.size) + HeaderSize;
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

int VEKCryptoThread::Batch::encryptOne(int index, Slot &slot, bool large)
{
    const Job &job = jobs.at(index);
    Target &target = *slot.target;
    VEKStoredFile source(job.localPath);
    LocalStat local;
    if (!source.open(QIODevice::ReadOnly) || !statOpen(int(source.handle()), local)) {
        const QString text = tr("Cannot open file for read %1\nError: %2").arg(job.localPath, source.errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
        return VEKException::AccessDenied;
    }
    const QString idText = FileUtils::fileNameFromUuid(slot.id);
    const QString dataPath = target.vaultFolder + QLatin1Char('/') + idText.left(2) + QLatin1Char('/') + idText;
    ensureDataFolder(target.vaultFolder, dataPath);
    // A new item's data file is written under its final name; a replaced one beside it.
    auto out = std::make_unique<VEKStoredFile>(dataPath, target.vaultFolder);
    if (!out->open(slot.replaces ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(dataPath, out->errorString());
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
    int result = VEKException::NoError;
    if (large) {
        result = transfer(source, *out, nonce, local.size + HeaderSize, plainBytes, target.cipherId, lease.key(), true);
    } else {
        // A small file in one piece: one read, one cipher call, one write.
        QByteArray buffer(int(local.size) + 1, Qt::Uninitialized);
        const auto wipeBuffer = qScopeGuard([&buffer] { VEKKey::wipe(buffer); });
        plainBytes = source.read(buffer.data(), buffer.size());
        if (plainBytes < 0 || plainBytes > local.size) {
            result = plainBytes < 0 ? int(VEKException::ReadError) : int(VEKException::CannotEncrypt);
        } else if (VEKCrypto::cryptAt(buffer.data(), plainBytes, HeaderSize, nonce, target.cipherId, lease.key()) != 0) {
            result = VEKException::EncryptionError;
        } else if (out->write(buffer.constData(), plainBytes) != plainBytes) {
            VEKLOG(VEKLogger::Error) << "error writing file" << out->errorString();
            result = VEKException::WriteError;
        }
    }
    if (result == VEKException::NoError && run->cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError)
        return result; // out removes the new file or the temporary
    if (out->finish(syncEach) != VEKStoredFile::Ok)
        return VEKException::WriteError;
    slot.plainBytes = plainBytes;
    slot.storedBytes = plainBytes + HeaderSize;
    slot.created = VEKStoredTime::fromLocalMSecs(local.born);
    slot.modified = VEKStoredTime::fromLocalMSecs(local.modified);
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
    // A batch of one file is ciphered block by block here, with its progress.
    const bool alone = jobs.size() == 1;
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        Slot &slot = jobSlots[size_t(i)];
        const int prepared = prepareEncrypt(i, slot, freeLeft);
        if (prepared != VEKException::NoError) {
            // The files written before go in first; then the batch may end here.
            if (endsTheBatch(prepared)) {
                drain();
                flushEncrypted(pending);
            }
            finishJob(i, prepared);
            continue;
        }
        const bool large = alone || slot.size >= BlockSize;
        if (large) {
            // A large file goes alone, after the small ones before it.
            drain();
            const int result = encryptOne(i, slot, true);
            if (result != VEKException::NoError) {
                drain();
                flushEncrypted(pending);
                finishJob(i, result);
                continue;
            }
        } else {
            dispatch([this, i] {
                if (stopping()) {
                    jobSlots[size_t(i)].skipped = true;
                    return;
                }
                const int result = encryptOne(i, jobSlots[size_t(i)], false);
                if (result != VEKException::NoError) {
                    jobSlots[size_t(i)].result = result;
                    if (endsTheBatch(result))
                        stop(result);
                }
            });
        }
        pending << i;
        pendingBytes += slot.size;
        if (pending.size() >= flushFiles || pendingBytes >= flushBytes) {
            drain();
            flushEncrypted(pending);
            pendingBytes = 0;
        }
    }
    drain();
    flushEncrypted(pending);
}

void VEKCryptoThread::Batch::flushEncrypted(QList<int> &pending)
{
    if (pending.isEmpty())
        return;
    const QList<int> batch = pending;
    pending.clear();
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

    // 1. Their bytes on disk, together: one flush of each vault's file system, or, for the few
    // files of a small batch (synced each), their folders.
    QHash<QString, bool> durable; // vault folder -> flushed
    QSet<QString> folders;
    for (int i : qAsConst(ready)) {
        const Target &target = *jobSlots[size_t(i)].target;
        if (syncEach) {
            if (!jobSlots[size_t(i)].replaces)
                folders.insert(folderOf(jobSlots[size_t(i)].out->path()) + QLatin1Char('\n') + target.vaultFolder);
        } else if (!durable.contains(target.vaultFolder)) {
            durable.insert(target.vaultFolder, VEKStoredFile::syncFileSystem(target.vaultFolder));
        }
    }
    for (const QString &entry : qAsConst(folders)) {
        const QStringList parts = entry.split(QLatin1Char('\n'));
        durable.insert(parts.at(1), durable.value(parts.at(1), true) && VEKStoredFile::syncFolder(parts.at(0), parts.at(1)));
    }

    // 2. Into their folders, one lock per folder: replacements by rename, new items added.
    QMap<Target *, QList<int>> byTarget;
    for (int i : qAsConst(ready)) {
        Slot &slot = jobSlots[size_t(i)];
        if (!durable.value(slot.target->vaultFolder, true)) {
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
                    slot.result = e.code() ? e.code() : int(VEKException::GeneralError);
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

int VEKCryptoThread::Batch::prepareDecrypt(int index, Slot &slot)
{
    const Job &job = jobs.at(index);
    HeldLock lock(VEKFileSystem::getInstance()->lockItem(job.itemPath, false, VEKItem::LockTimeout));
    if (!lock || !isFileItem(lock->getItem()))
        return VEKException::ItemNotFound;
    auto *file = static_cast<VEKFile *>(lock->getItem());
    VEKItem *vaultItem = nullptr;
    if (getVault(file, vaultItem) != 0) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return VEKException::VaultNotFound;
    }
    if (!FileUtils::isValidFileName(file->getName()) || !VEKItem::isSafeName(file->getName()))
        return VEKException::BadFileName;
    auto *vault = static_cast<VEKVault *>(vaultItem);
    const QString dataPath = file->getFullPhysicalFileName_imp();
    // Opened under the item's lock: a replace or delete after it leaves these bytes readable.
    auto source = std::make_unique<VEKStoredFile>(dataPath, vault->getPhysicalPath_imp());
    if (!source->exists())
        return VEKException::FileNotFound;
    if (!source->open(QIODevice::ReadOnly)) {
        const QString text = tr("Cannot open file for read %1\nError: %2").arg(dataPath, source->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
        return VEKException::AccessDenied;
    }
    slot.source = std::move(source);
    slot.cipherId = vault->getCipherType();
    slot.keys = std::make_unique<KeyLeases>(vault->getKey());
    slot.created = file->getCreatedStored();
    slot.modified = file->getModifiedStored();
    slot.size = slot.source->size();
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::decryptOne(int index, Slot &slot, bool large)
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
    auto out = std::make_unique<VEKStoredFile>(localPath);
    slot.replaces = QFileInfo::exists(localPath) || QFileInfo(localPath).isSymLink();
    bool opened = out->open(slot.replaces ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!opened && !slot.replaces) {
        // It appeared meanwhile.
        slot.replaces = true;
        opened = out->open(QIODevice::WriteOnly);
    }
    if (!opened) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(localPath, out->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKCryptToError(text); });
        return VEKException::WriteError;
    }
    qint64 plainBytes = 0;
    int result = transfer(*slot.source, *out, nonce, slot.size, plainBytes, slot.cipherId, lease.key(), large);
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
    qint64 pendingBytes = 0;
    const bool alone = jobs.size() == 1;
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        Slot &slot = jobSlots[size_t(i)];
        const int prepared = prepareDecrypt(i, slot);
        if (prepared != VEKException::NoError) {
            if (endsTheBatch(prepared)) {
                drain();
                flushDecrypted(pending);
            }
            finishJob(i, prepared);
            continue;
        }
        const bool large = alone || slot.size >= BlockSize;
        if (large) {
            drain();
            const int result = decryptOne(i, slot, true);
            if (result != VEKException::NoError) {
                drain();
                flushDecrypted(pending);
                finishJob(i, result);
                continue;
            }
        } else {
            dispatch([this, i] {
                Slot &mine = jobSlots[size_t(i)];
                if (stopping()) {
                    mine.source.reset();
                    mine.skipped = true;
                    return;
                }
                const int result = decryptOne(i, mine, false);
                if (result != VEKException::NoError) {
                    mine.result = result;
                    if (endsTheBatch(result))
                        stop(result);
                }
            });
        }
        pending << i;
        pendingBytes += slot.size;
        if (pending.size() >= flushFiles || pendingBytes >= flushBytes) {
            drain();
            flushDecrypted(pending);
            pendingBytes = 0;
        }
    }
    drain();
    flushDecrypted(pending);
}

void VEKCryptoThread::Batch::flushDecrypted(QList<int> &pending)
{
    if (pending.isEmpty())
        return;
    const QList<int> batch = pending;
    pending.clear();
    // 1. On disk, together: once per file system of the targets (the few files of a small
    // batch were synced each; their folders follow below).
    QSet<dev_t> flushed;
    bool durable = true;
    if (!syncEach) {
        for (int i : batch) {
            const Slot &slot = jobSlots[size_t(i)];
            if (!slot.out)
                continue;
            struct stat info = {};
            const QString folder = folderOf(slot.out->path());
            if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || flushed.contains(info.st_dev))
                continue;
            flushed.insert(info.st_dev);
            durable = VEKStoredFile::syncFileSystem(folder) && durable;
        }
    }
    // 2. Existing files replaced by their complete copies; times set.
    QSet<QString> folders;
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
        folders.insert(folderOf(localPath));
        const qint64 modified = slot.modified.toMSecsSinceEpoch();
        int error = 0;
        if (slot.modified.isNull() || !FileTimes::setTimes(localPath, modified, modified, error))
            VEKLOG(VEKLogger::Warning) << "cannot set the times of" << localPath;
        slot.out.reset();
        finishJob(i, VEKException::NoError);
    }
    if (syncEach) {
        for (const QString &folder : qAsConst(folders))
            VEKStoredFile::syncFolder(folder);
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
    batchPool()->start([run] {
        {
            Batch batch(run);
            batch.execute();
        }
        QMutexLocker lock(&run->mutex);
        run->running = false;
        run->finished = true;
        run->ended.wakeAll();
        if (VEKCryptoThread *owner = run->owner)
            QMetaObject::invokeMethod(owner, [owner] { emit owner->finished(); }, Qt::QueuedConnection);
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

bool VEKCryptoThread::isRunning() const
{
    if (!m_run)
        return false;
    QMutexLocker lock(&m_run->mutex);
    return m_run->running;
}

bool VEKCryptoThread::isFinished() const
{
    if (!m_run)
        return false;
    QMutexLocker lock(&m_run->mutex);
    return m_run->finished;
}

int VEKCryptoThread::result() const
{
    if (!m_run)
        return VEKException::NoError;
    QMutexLocker lock(&m_run->mutex);
    return m_run->result;
}

QVector<int> VEKCryptoThread::results() const
{
    if (!m_run)
        return QVector<int>(m_jobs.size(), -1);
    QMutexLocker lock(&m_run->mutex);
    return m_run->results;
}

bool VEKCryptoThread::existed() const
{
    if (!m_run)
        return false;
    QMutexLocker lock(&m_run->mutex);
    return m_run->existed;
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
