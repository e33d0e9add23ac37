#include "vekcryptothread_batch.h"

#include "filetimes.h"
#include "fileutils.h"
#include "mounttable.h"
#include "systeminfo.h"
#include "utils.h"
#include "vekcipherprops.h"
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
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/rand.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

using Hollin::FileUtils;
using namespace VEKCryptoRun;

namespace VEKCryptoRun {

// The batches' pools; their threads stay a minute between batches.
class WorkerPool : public QThreadPool
{
public:
    explicit WorkerPool(int threads)
    {
        setMaxThreadCount(threads);
        setExpiryTimeout(60000);
    }
};

Q_GLOBAL_STATIC_WITH_ARGS(WorkerPool, batchThreads, (64))
// Small files on all cores but one, which stays with the window.
Q_GLOBAL_STATIC_WITH_ARGS(WorkerPool, fileThreads, (qBound(2, QThread::idealThreadCount() - 1, 8)))

QThreadPool *batchPool()
{
    return batchThreads();
}

QThreadPool *filePool()
{
    return fileThreads();
}

namespace {
QMutex hookGuard;
std::function<void(const QString &, qint64)> sourceReadHook;
std::atomic<int> forcedCores{0};
std::atomic<bool> timesStill{false};
std::atomic<bool> toldNoWatch{false};
} // namespace

void beforeSourceRead(const QString &path, qint64 offset)
{
    // A copy: a held read may outlast its run, and the test may clear the hook meanwhile.
    std::function<void(const QString &, qint64)> hook;
    {
        QMutexLocker lock(&hookGuard);
        hook = sourceReadHook;
    }
    if (hook)
        hook(path, offset);
}

void setSourceReadHook(std::function<void(const QString &, qint64)> hook)
{
    QMutexLocker lock(&hookGuard);
    sourceReadHook = std::move(hook);
}

int ringCores()
{
    const int forced = forcedCores;
    return forced > 0 ? forced : qBound(1, QThread::idealThreadCount(), 8);
}

void setRingCores(int cores)
{
    forcedCores = cores;
}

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
    case VEKException::SourceChanged:
    case VEKException::TooLargeForDrive:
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

bool statOpen(int fd, LocalStat &out)
{
    struct statx info = {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME | STATX_INO, &info) != 0)
        return false;
    out.size = qint64(info.stx_size);
    out.modified = qint64(info.stx_mtime.tv_sec) * 1000 + info.stx_mtime.tv_nsec / 1000000;
    out.born = (info.stx_mask & STATX_BTIME)
        ? qint64(info.stx_btime.tv_sec) * 1000 + info.stx_btime.tv_nsec / 1000000
        : out.modified;
    out.modifiedNs = qint64(info.stx_mtime.tv_sec) * 1000000000 + info.stx_mtime.tv_nsec;
    out.changedNs = qint64(info.stx_ctime.tv_sec) * 1000000000 + info.stx_ctime.tv_nsec;
    out.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    out.inode = info.stx_ino;
    return true;
}

bool unchangedSince(int fd, const QString &path, const LocalStat &opened)
{
    LocalStat now;
    if (!statOpen(fd, now) || now.size != opened.size)
        return false;
    if (!timesStill && (now.modifiedNs != opened.modifiedNs || now.changedNs != opened.changedNs))
        return false;
    // Another file renamed over it (an editor's save): what was read is no longer the file.
    struct stat named = {};
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0)
        return errno == ENOENT;
    return quint64(named.st_dev) == opened.device && quint64(named.st_ino) == opened.inode;
}

void setSourceTimesStill(bool still)
{
    timesStill = still;
}

QSet<QString> flushPlaces(const QList<QPair<QString, QString>> &places, bool eachFolder)
{
    QSet<QString> unflushed;
    QHash<dev_t, bool> systems; // flushed already, and how that went
    for (const auto &place : places) {
        bool flushed = false;
        struct stat info = {};
        const bool known = !eachFolder && ::stat(QFile::encodeName(place.first).constData(), &info) == 0;
        if (eachFolder) {
            flushed = VEKStoredFile::syncFolder(place.first, place.second);
        } else if (known && systems.contains(info.st_dev)) {
            flushed = systems.value(info.st_dev);
        } else {
            flushed = VEKStoredFile::syncFileSystem(place.first);
            if (known)
                systems.insert(info.st_dev, flushed);
        }
        if (!flushed)
            unflushed.insert(place.first);
    }
    return unflushed;
}

// A thread's inotify instance. Its tickets may end on other threads (a large file found by a
// pool thread is read by the coordinator), hence the mutex.
struct SourceWatcher
{
    struct Watched
    {
        int tickets = 0;
        quint64 writes = 0;
    };

    ~SourceWatcher()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Under the mutex.
    void readEvents()
    {
        alignas(struct inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW) {
                    // Writes were lost: any watched file may have had one.
                    for (Watched &entry : watched)
                        ++entry.writes;
                } else if (event->mask & IN_MODIFY) {
                    const auto entry = watched.find(event->wd);
                    if (entry != watched.end())
                        ++entry->writes;
                }
                at += ssize_t(sizeof(struct inotify_event) + event->len);
            }
        }
    }

    QMutex mutex;
    int fd = -1;
    QHash<int, Watched> watched; // by watch descriptor
};

SourceWatch::Ticket &SourceWatch::Ticket::operator=(Ticket &&other) noexcept
{
    if (this != &other) {
        end();
        watcher = std::move(other.watcher);
        other.watcher.reset();
        wd = std::exchange(other.wd, -1);
        start = other.start;
    }
    return *this;
}

bool SourceWatch::Ticket::changed() const
{
    if (!watcher)
        return false;
    QMutexLocker lock(&watcher->mutex);
    watcher->readEvents();
    return watcher->watched.value(wd).writes != start;
}

void SourceWatch::Ticket::end()
{
    if (!watcher)
        return;
    {
        QMutexLocker lock(&watcher->mutex);
        auto entry = watcher->watched.find(wd);
        // Two files of a batch may be one (hard links): the watch goes with its last ticket.
        if (entry != watcher->watched.end() && --entry->tickets == 0) {
            ::inotify_rm_watch(watcher->fd, wd);
            watcher->watched.erase(entry);
        }
    }
    watcher.reset();
    wd = -1;
}

SourceWatch::Ticket SourceWatch::watch(int fd, const QString &path, quint64 device)
{
    Ticket ticket;
    if (onNetwork(device, path))
        return ticket;
    // The thread's instance lives with the thread; one that could not be made is tried again.
    thread_local std::shared_ptr<SourceWatcher> mine;
    if (!mine || mine->fd < 0) {
        auto made = std::make_shared<SourceWatcher>();
        made->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        mine = made;
    }
    QMutexLocker lock(&mine->mutex);
    int wd = -1;
    if (mine->fd >= 0) {
        // The open file itself, whatever its path names meanwhile; the path where /proc is missing.
        char procPath[40];
        std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
        wd = ::inotify_add_watch(mine->fd, procPath, IN_MODIFY);
        if (wd < 0 && errno == ENOENT)
            wd = ::inotify_add_watch(mine->fd, QFile::encodeName(path).constData(), IN_MODIFY);
    }
    if (wd < 0) {
        if (!toldNoWatch.exchange(true))
            VEKLOG(VEKLogger::Warning)
                << "cannot watch the files being added for writes, their times alone tell a change:"
                << std::strerror(errno);
        return ticket;
    }
    auto entry = mine->watched.find(wd);
    if (entry == mine->watched.end()) {
        entry = mine->watched.insert(wd, SourceWatcher::Watched());
    } else {
        // Watched already for another ticket: what came before is counted before this one begins.
        mine->readEvents();
    }
    ++entry->tickets;
    ticket.watcher = mine;
    ticket.wd = wd;
    ticket.start = entry->writes;
    return ticket;
}

bool SourceWatch::onNetwork(quint64 device, const QString &path)
{
    QMutexLocker lock(&mutex);
    const auto known = network.constFind(device);
    if (known != network.constEnd())
        return known.value();
    bool remote = path.startsWith(QLatin1String("//"));
    if (!remote) {
        // By the device: one look at the mount table per file system and run, not per file.
        const MountTable table;
        const MountEntry *mount = nullptr;
        for (const MountEntry &entry : table.entries()) {
            if (makedev(entry.major, entry.minor) == dev_t(device))
                mount = &entry;
        }
        remote = mount ? MountTable::isNetworkFileSystem(mount->fileSystemType) : Utils::isNetworkPath(path);
    }
    network.insert(device, remote);
    return remote;
}

qint64 readAt(int fd, char *data, qint64 count, qint64 offset)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, data + done, size_t(count - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

// A wait for the disk reports the write errors a flush would, a full drive among them.
int writeBehindFailure(int error)
{
    VEKLOG(VEKLogger::Error) << "error writing file:" << std::strerror(error);
    return error == ENOSPC || error == EDQUOT ? VEKException::DiskFull : VEKException::WriteError;
}

int writeBehind(QFileDevice &target, qint64 &hinted, qint64 &dropped)
{
    // A large file would otherwise fill the page cache with pages the program never reads
    // again, each one fresh memory that the copy into it must fault in. So the disk starts on
    // every block as soon as it is written, and the pages of blocks a few behind are waited for
    // and let go of: their memory is used again at once. Whether and when the file is durable
    // stays as the flush at the end makes it; but a wait here takes the write error the flush
    // would report, so it reports it itself.
    if (!target.flush())
        return VEKException::writeFailure(target);
    const int fd = target.handle();
    const qint64 upTo = target.pos() / 4096 * 4096; // whole pages: the next write goes on in the last
    if (upTo - hinted < VEKCryptoThread::BlockSize)
        return VEKException::NoError;
    if (::sync_file_range(fd, hinted, upTo - hinted, SYNC_FILE_RANGE_WRITE) != 0) {
        // Not for this file: what the flush does is enough.
        if (errno == EINVAL || errno == ESPIPE || errno == ENOSYS || errno == EOPNOTSUPP) {
            hinted = dropped = LLONG_MAX / 2;
            return VEKException::NoError;
        }
        return writeBehindFailure(errno);
    }
    hinted = upTo;
    const qint64 behind = hinted - WriteBehind;
    if (behind - dropped < VEKCryptoThread::BlockSize)
        return VEKException::NoError;
    if (::sync_file_range(fd, dropped, behind - dropped,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
        != 0) {
        return writeBehindFailure(errno);
    }
    ::posix_fadvise(fd, dropped, behind - dropped, POSIX_FADV_DONTNEED);
    dropped = behind;
    return VEKException::NoError;
}

} // namespace VEKCryptoRun

VEKCryptoThread::Batch::Batch(const std::shared_ptr<Run> &run)
    : run(run), jobs(run->jobs), syncEach(run->jobs.size() <= SyncEachUpTo)
{
    // The data folders kept: all of one vault's at least. Of the rest a third for the sources of
    // the chunks being written (each with the data folder it may hold), two thirds for the three
    // groups written, sealed and being committed. A high limit leaves the usual sizes.
    const int room = SystemInfo::descriptorsForWork();
    dataFolderLimit = qMax(256, room / 4);
    const int rest = qMax(0, room - dataFolderLimit);
    chunkLimit = qBound(1, rest / 3 / (2 * filePool()->maxThreadCount()), chunkFiles);
    groupHeldLimit = qMax(1, rest * 2 / 3 / 3);
}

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
    // Whatever was not run. A cancel that came once every job had ended (a replace already
    // renamed into place) cancelled nothing: the result says what happened to the jobs.
    QVector<int> results(jobs.size(), -1);
    int first = 0;
    bool cancelled = false;
    for (int i = 0; i < jobs.size(); ++i) {
        int &r = results[i];
        r = jobSlots[size_t(i)].result;
        if (r < 0 && run->cancel)
            r = VEKException::Cancelled;
        cancelled |= r == VEKException::Cancelled;
        if (first == 0 && r > 0)
            first = r;
    }
    if (cancelled)
        first = VEKException::Cancelled;
    else if (stopResult != 0)
        first = stopResult;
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
    slot.watch.end();
    slot.out.reset();
    slot.result = result;
    if (endsTheBatch(result))
        stop(result);
}

void VEKCryptoThread::Batch::addToChunk(int index)
{
    // Until its group is committed a file may hold its data folder once those are no longer all
    // kept. A file of an extract also holds a descriptor of its own (its new copy open unnamed,
    // or its data file waiting for its turn), and a chunk opens each local folder of a run of its
    // files once, which their copies hold. An add's new data files are closed once written.
    groupHeld += dataFoldersDropped ? 1 : 0;
    if (run->mode == Decrypt) {
        ++groupHeld;
        const QString &path = jobs.at(index).localPath;
        const QStringView folder = QStringView(path).left(qMax(0, path.lastIndexOf(QLatin1Char('/'))));
        if (chunk.isEmpty() || folder != chunkFolder) {
            ++groupHeld;
            chunkFolder = folder.toString();
        }
    }
    chunk << index;
    chunkBytes += jobs.at(index).size;
    if (chunk.size() >= chunkLimit || chunkBytes >= chunkBytesMax)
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
    running.push_back(QtConcurrent::run(filePool(), [this, work] { guarded([this, &work] { runChunk(work); }); }));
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
    // Without it every local time of a file takes glibc's zone lock and a stat of the zone file.
    const VEKStoredTime::ZoneScope zones;
    LocalFolders folders;
    // The nonces of the chunk's new data files in one draw; without them each file draws its own.
    QByteArray nonces;
    if (run->mode == Encrypt) {
        nonces.resize(work.size() * VEKCrypto::NonceSize);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(nonces.data()), nonces.size()) != 1)
            nonces.clear();
    }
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
    for (int n = 0; n < work.size(); ++n) {
        const int index = work[n];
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
                result = encryptOne(slot, false,
                                    nonces.isEmpty() ? nullptr : nonces.constData() + n * VEKCrypto::NonceSize);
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
            slot.watch.end();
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
    if (folder.isOpen()) {
        // Under a low limit the ones kept make room; those still in use stay open with their files.
        if (dataFolders.size() >= dataFolderLimit) {
            dataFolders.clear();
            dataFoldersDropped = true;
        }
        dataFolders.insert(path, folder);
    }
    return folder;
}

int VEKCryptoThread::Batch::saveVault(const QString &vaultName)
{
    try {
        VEKVault *vault = nullptr;
        std::unique_ptr<VEKItemPin> pin;
        {
            HeldLock lock(VEKFileSystem::getInstance()->lockItem(vaultName, false, VEKItem::LockTimeout));
            if (!lock || !lock->getItem()->isVault())
                return VEKException::VaultNotFound;
            vault = static_cast<VEKVault *>(lock->getItem());
            pin = std::make_unique<VEKItemPin>(vault);
        }
        // The save lock before the vault's lock: the item lock is gone, the pin keeps the vault.
        const int saved = vault->save();
        if (saved != 0)
            VEKLOG(VEKLogger::Error) << "the vault of a batch could not be saved:" << saved;
        return saved;
    } catch (const VEKException &e) {
        // A folder index the save must read may be refused.
        VEKLOG(VEKLogger::Error) << "the vault of a batch could not be saved:" << e.message();
        return e.result();
    }
}

KeyLeases *VEKCryptoThread::Batch::leasesFor(const VEKKey &key)
{
    QMutexLocker lock(&keyGuard);
    for (const auto &leases : keyLeases) {
        if (leases->holds(key))
            return leases.get();
    }
    keyLeases.push_back(std::make_unique<KeyLeases>(key, run->keysHeld));
    return keyLeases.back().get();
}

void VEKCryptoThread::Batch::guarded(const std::function<void()> &work) noexcept
{
    try {
        work();
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "a batch task failed:" << e.message();
        stop(e.result());
    } catch (const std::exception &e) {
        VEKLOG(VEKLogger::Error) << "a batch task failed:" << e.what();
        stop(VEKException::GeneralError);
    } catch (...) {
        VEKLOG(VEKLogger::Error) << "a batch task failed";
        stop(VEKException::GeneralError);
    }
}

namespace {

// What a large file's move shares with its readers. A reader may outlive the move: a read from a
// stalled drive returns when it returns, and neither Cancel nor an error waits for it. So the
// ring holds its own handle of the source, and the last one to leave wipes the pieces.
struct Ring
{
    struct Piece
    {
        QByteArray bytes;
        qint64 index = -1; // the piece it holds once ready
        qint64 length = 0;
        int error = 0;
        int readErrno = 0;
        bool ready = false;
        bool free = true;
    };

    ~Ring()
    {
        for (Piece &piece : pieces)
            VEKKey::wipe(piece.bytes);
        if (fd >= 0)
            ::close(fd);
    }

    std::vector<Piece> pieces = std::vector<Piece>(TransferRing);
    QMutex mutex;
    QWaitCondition pieceFree;  // the readers wait on it
    QWaitCondition pieceReady; // the writer waits on it, for a piece, a cancel or the ciphers
    qint64 nextPiece = 0;        // the next one a reader takes
    qint64 endPiece = LLONG_MAX; // none past the one where the source ended
    bool stopReading = false;
    int ciphering = 0; // readers using their key copy
    std::vector<std::unique_ptr<VEKKey>> keys; // one per reader; gone when the move ends
    char nonce[16] = {};
    int cipherId = 1;
    int fd = -1;
    qint64 start = 0;
    bool dropSource = false;
    QString path;
};

void readPieces(const std::shared_ptr<Ring> &ring, int reader)
{
    QMutexLocker lock(&ring->mutex);
    for (;;) {
        while (!ring->stopReading && ring->nextPiece < ring->endPiece
               && !ring->pieces[size_t(ring->nextPiece % TransferRing)].free)
            ring->pieceFree.wait(&ring->mutex);
        if (ring->stopReading || ring->nextPiece >= ring->endPiece)
            return;
        const qint64 index = ring->nextPiece++;
        Ring::Piece &piece = ring->pieces[size_t(index % TransferRing)];
        piece.free = false;
        lock.unlock();
        if (piece.bytes.size() != TransferPiece)
            piece.bytes.resize(TransferPiece);
        const qint64 offset = ring->start + index * TransferPiece;
        beforeSourceRead(ring->path, offset);
        const qint64 length = readAt(ring->fd, piece.bytes.data(), TransferPiece, offset);
        const int readErrno = errno;
        // A data file's pages are of no use once read: its cipher text is read only to be
        // turned into something else, and their memory serves the writes. A local file's stay
        // as they were.
        if (ring->dropSource && length > 0)
            ::posix_fadvise(ring->fd, offset, length, POSIX_FADV_DONTNEED);
        lock.relock();
        // The move ended during the read: its key copies may be gone, and nobody wipes this
        // piece but its reader.
        if (ring->stopReading) {
            VEKKey::wipe(piece.bytes);
            return;
        }
        ++ring->ciphering;
        lock.unlock();
        int error = 0;
        if (length < 0)
            error = VEKException::ReadError;
        else if (VEKCrypto::cryptAt(piece.bytes.data(), length, VEKCryptoThread::HeaderSize + index * TransferPiece,
                                    ring->nonce, ring->cipherId, *ring->keys[size_t(reader)])
                 != 0)
            error = VEKException::EncryptionError;
        lock.relock();
        --ring->ciphering;
        piece.index = index;
        piece.length = qMax<qint64>(0, length);
        piece.error = error;
        piece.readErrno = length < 0 ? readErrno : 0;
        piece.ready = true;
        if (error || length < TransferPiece) {
            ring->endPiece = qMin(ring->endPiece, index + 1);
            ring->pieceFree.wakeAll();
        }
        ring->pieceReady.wakeAll();
    }
}

} // namespace

int VEKCryptoThread::Batch::transfer(QFileDevice &source, QFileDevice &target, const char *nonce, qint64 total,
                                     qint64 &plainBytes, int cipherId, const VEKKey &key, bool report)
{
    // The keystream is taken at the data file's offsets; the body starts behind the header in
    // both directions, so encrypting and decrypting are the same loop.
    //
    // The write, the copy into the page cache, is the longest step by far. So it never waits for
    // the others: readers read the pieces at their offsets and cipher them, a few pieces ahead,
    // each with its own copy of the key (and so its own schedule), while this thread writes them
    // in order. A piece of 1 MiB stays in the caches between the two. One reader keeps ahead of
    // the writer with a single pass, two with the two-AES ciphers; more only took cores from the
    // window. The readers are threads of this move alone: a drive whose reads stall holds up only
    // the move that reads from it.
    const int readers = qBound(1, ringCores(), VEKCipherProps(cipherId).passes() > 1 ? 2 : 1);
    const qint64 sourceStart = source.pos();
    const int sourceFd = source.handle();
    if (sourceFd < 0 || sourceStart < 0)
        return VEKException::ReadError;
    auto ring = std::make_shared<Ring>();
    ring->fd = ::fcntl(sourceFd, F_DUPFD_CLOEXEC, 0);
    if (ring->fd < 0) {
        VEKLOG(VEKLogger::Error) << "error reading file:" << std::strerror(errno);
        return VEKException::ReadError;
    }
    ring->start = sourceStart;
    const auto *stored = qobject_cast<const VEKStoredFile *>(&source);
    ring->path = stored ? stored->path() : source.fileName();
    ring->cipherId = cipherId;
    std::memcpy(ring->nonce, nonce, VEKCrypto::NonceSize);
    // No hint for a longer read-ahead: a kernel that does not preempt fills a read-ahead of
    // holes or fresh pages in one stretch, and the window's thread waits for that core.
    ring->dropSource = run->mode == Decrypt;
    for (int reader = 0; reader < readers; ++reader)
        ring->keys.push_back(std::make_unique<VEKKey>(key));

    // A Cancel wakes the writer's wait for a piece.
    {
        QMutexLocker lock(&run->wakeGuard);
        run->wakeOnCancel = [ring] {
            QMutexLocker ringLock(&ring->mutex);
            ring->pieceReady.wakeAll();
        };
    }
    // Whatever way out: the readers stop after their current piece; one in a read is not waited
    // for, one that ciphers is (briefly), so that the key copies and the pieces that held plain
    // bytes are wiped now. A piece in a read is wiped by the last reader to leave.
    const auto stopReaders = qScopeGuard([&] {
        {
            QMutexLocker lock(&run->wakeGuard);
            run->wakeOnCancel = nullptr;
        }
        QMutexLocker lock(&ring->mutex);
        ring->stopReading = true;
        ring->pieceFree.wakeAll();
        while (ring->ciphering > 0)
            ring->pieceReady.wait(&ring->mutex);
        ring->keys.clear();
        for (Ring::Piece &piece : ring->pieces) {
            if (piece.free || piece.ready)
                VEKKey::wipe(piece.bytes);
        }
    });
    int started = 0;
    for (int reader = 0; reader < readers; ++reader) {
        try {
            std::thread(readPieces, ring, reader).detach();
            ++started;
        } catch (const std::system_error &e) {
            VEKLOG(VEKLogger::Error) << "cannot start a reader:" << e.what();
        }
    }
    if (started == 0)
        return VEKException::GeneralError;

    if (report)
        run->tell([](VEKCryptoThread *owner) { emit owner->progress(0); });
    qint64 position = HeaderSize;
    qint64 hinted = 0;  // the target's bytes the disk was asked to start on
    qint64 dropped = 0; // and those written and let go of since
    plainBytes = 0;
    int lastPercent = 0;
    QElapsedTimer clock;
    clock.start();
    for (qint64 index = 0;; ++index) {
        Ring::Piece &piece = ring->pieces[size_t(index % TransferRing)];
        {
            QMutexLocker lock(&ring->mutex);
            while ((!piece.ready || piece.index != index) && !run->cancel)
                ring->pieceReady.wait(&ring->mutex);
            if (!piece.ready || piece.index != index)
                return VEKException::Cancelled;
        }
        if (piece.error == VEKException::ReadError)
            VEKLOG(VEKLogger::Error) << "error reading file:" << std::strerror(piece.readErrno);
        if (piece.error)
            return piece.error;
        const qint64 length = piece.length;
        if (target.write(piece.bytes.constData(), length) != length) {
            VEKLOG(VEKLogger::Error) << "error writing file" << target.errorString();
            return VEKException::writeFailure(target);
        }
        if (length > 0) {
            const int written = writeBehind(target, hinted, dropped);
            if (written != VEKException::NoError)
                return written;
        }
        {
            QMutexLocker lock(&ring->mutex);
            piece.ready = false;
            piece.free = true;
            ring->pieceFree.wakeOne();
        }
        position += length;
        plainBytes += length;
        const int percent = total > 0 ? int(quint64(qMin(position, total)) * 100 / quint64(total)) : 100;
        if (report && percent != lastPercent && (clock.elapsed() > ProgressIntervalMs || percent == 100)) {
            run->tell([percent](VEKCryptoThread *owner) { emit owner->progress(percent); });
            lastPercent = percent;
            clock.restart();
        }
        if (run->cancel)
            return VEKException::Cancelled;
        if (length < TransferPiece)
            break;
    }
    if (report && lastPercent != 100)
        run->tell([](VEKCryptoThread *owner) { emit owner->progress(100); });
    return VEKException::NoError;
}

bool VEKCryptoThread::Batch::timeToSeal(const QList<int> &pending, qint64 bytes) const
{
    return pending.size() >= groupFiles || groupHeld >= groupHeldLimit || bytes >= groupBytes
        || (pending.size() >= chunkFiles && sinceFlush.elapsed() > groupEveryMs);
}

void VEKCryptoThread::Batch::seal(QList<int> &pending)
{
    drain();
    runDeferred(pending);
    sinceFlush.restart();
    groupHeld = 0;
    if (pending.isEmpty())
        return;
    const QList<int> indexes = pending;
    pending.clear();
    // What to flush, read from the files just finished: one flush of each vault's (or local)
    // file system. The few files of a small batch were synced each; every file is written under
    // a temporary name or unnamed, and its folder is synced once it has its own.
    QList<QPair<QString, QString>> systems; // a path on each file system
    QSet<QString> seen;
    for (int i : indexes) {
        const Slot &slot = jobSlots[size_t(i)];
        if (!slot.out || syncEach)
            continue;
        const QString system = run->mode == Encrypt ? slot.target->vaultFolder : folderOf(slot.out->path());
        if (!seen.contains(system)) {
            seen.insert(system);
            systems << qMakePair(system, QString());
        }
    }
    // Writing runs ahead of the disk by two groups at most.
    while (commits.size() > 1) {
        commits.front().waitForFinished();
        commits.pop_front();
    }
    const QFuture<void> previous = commits.empty() ? QFuture<void>() : commits.back();
    commits.push_back(QtConcurrent::run(batchPool(), [this, indexes, systems, previous] {
        guarded([&] {
            const VEKStoredTime::ZoneScope zones;
            const QSet<QString> unflushed = flushPlaces(systems, false);
            // Groups go in in the order they were written.
            QFuture<void>(previous).waitForFinished();
            if (run->mode == Encrypt)
                commitEncrypted(indexes, unflushed);
            else
                commitDecrypted(indexes, unflushed);
        });
    }));
}

void VEKCryptoThread::Batch::commitGroups()
{
    for (QFuture<void> &commit : commits)
        commit.waitForFinished();
    commits.clear();
}
