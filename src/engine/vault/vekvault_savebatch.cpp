// VEKVault's save: the batch of index files written by one save, and the removal of files
// that the saved indexes no longer name.
#include "vekvault.h"

#include "diskpools.h"
#include "fileutils.h"
#include "vekcipherprops.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekstoredfile.h"
#include "utils.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

// Up to this many folder indexes are flushed one by one; more share one flush of the file
// system.
const size_t flushEachUpTo = 8;

} // namespace

// The indexes of one vault save (the folder indexes and index.dat). They are prepared while
// the tree is walked under its locks, then written side by side; each container keeps a read
// lock until its file is in place. A batch that is not finished (an exception, a failed
// record) marks its containers changed again.
//
// No item may be lost if the program dies between two renames. So the indexes that gain
// items reach the disk first and those that lose items to them last: a crash in between
// leaves at worst an item listed twice, which the load shows once. An index that both gains
// and loses (items swapped between two folders) first goes in with the items it loses still
// listed, and in its final form in the second round.
class VEKVault::SaveBatch
{
public:
    explicit SaveBatch(VEKVault *vault)
        : vault(vault), outer(vault->saveBatch == nullptr)
    {
        if (outer)
            vault->saveBatch = this;
    }
    ~SaveBatch()
    {
        if (!outer)
            return;
        for (Job &job : jobs)
            settle(job, false);
        vault->saveBatch = nullptr;
    }

    void add(const PendingIndexWrite &write)
    {
        Job job;
        job.write = write;
        job.locker = std::make_unique<VEKItemTryLocker>(write.container, false, LockTimeout);
        jobs.push_back(std::move(job));
    }

    // Writes every prepared index; false when one of them failed.
    bool finish()
    {
        if (!outer || jobs.empty())
            return true;
        plan();
        const int cipherId = vault->getCipherType();
        const VEKKey key = vault->getKey();
        const QString boundary = vault->physicalPath;
        std::vector<IndexFile> files;
        // Each folder of indexes is walked and opened once for all its files, not twice per file.
        QHash<QString, VEKStoredFile::Folder> folders;
        const auto makeFile = [&](const QString &path) {
            const QString folderPath = QFileInfo(path).path();
            auto folder = folders.find(folderPath);
            if (folder == folders.end())
                folder = folders.insert(folderPath, VEKStoredFile::Folder(folderPath, boundary));
            // A folder that cannot be opened: the file's own open tells why.
            return folder->isOpen() ? std::make_unique<VEKStoredFile>(*folder, QFileInfo(path).fileName())
                                    : std::make_unique<VEKStoredFile>(path, boundary);
        };
        for (Job &job : jobs) {
            job.file = makeFile(job.write.path);
            files.push_back({ job.file.get(), &job.write, &job.write.payload });
            if (!job.unionPayload.isEmpty()) {
                job.unionFile = makeFile(job.write.path);
                files.push_back({ job.unionFile.get(), &job.write, &job.unionPayload });
            }
        }
        const bool syncEach = files.size() <= flushEachUpTo;
        bool ok = writeTemporaries(files, cipherId, key, syncEach);
        full = !ok && std::any_of(files.cbegin(), files.cend(), [](const IndexFile &f) { return f.file->isFull(); });
        ok = ok && (syncEach || VEKStoredFile::syncFileSystem(boundary));

        // Round one: what gains items (and the lists with lost items kept); round two: the rest.
        for (int round = 1; ok && round <= 2; ++round) {
            QSet<QString> folders;
            for (Job &job : jobs) {
                VEKStoredFile *file = round == 1 ? (job.unionFile ? job.unionFile.get() : job.round == 1 ? job.file.get() : nullptr)
                                                 : (job.round == 2 ? job.file.get() : nullptr);
                if (!file || !ok)
                    continue;
                if (file->replace() != VEKStoredFile::Ok) {
                    ok = false;
                    break;
                }
                if (file == job.file.get())
                    job.written = true;
                else
                    job.unionWritten = true;
                folders.insert(QFileInfo(job.write.path).path());
            }
            for (const QString &folder : qAsConst(folders))
                ok = VEKStoredFile::syncFolder(folder, boundary) && ok;
        }
        for (Job &job : jobs)
            settle(job, ok && job.written);
        jobs.clear();
        return ok;
    }

    QSet<QString> madeFolders; // index folders made (or found) during this save

private:
    struct Job
    {
        PendingIndexWrite write;
        std::unique_ptr<VEKItemTryLocker> locker;
        QSet<QUuid> ids;           // what the new index lists
        QSet<QUuid> lostToOthers;  // listed on disk, now listed by another index of the batch
        QByteArray unionPayload;   // the new records and those of lostToOthers, for round one
        int round = 1;
        std::unique_ptr<VEKStoredFile> file;
        std::unique_ptr<VEKStoredFile> unionFile;
        bool written = false;
        bool unionWritten = false;
    };

    struct IndexFile
    {
        VEKStoredFile *file;
        const PendingIndexWrite *write;
        const QByteArray *payload;
    };

    // The files' bytes (compressed and encrypted) are made side by side. Many files are then
    // written folder by folder, one after another in a folder: threads that create files in one
    // folder only queue for its lock. Few files, each synced, are written side by side, so that
    // their syncs overlap.
    bool writeTemporaries(const std::vector<IndexFile> &files, int cipherId, const VEKKey &key, bool syncEach)
    {
        std::vector<QByteArray> images(files.size());
        std::vector<int> made(files.size(), 0);
        const auto make = [&](size_t i) {
            const PendingIndexWrite &w = *files[i].write;
            const VEKKey ownKey = key;
            made[i] = VEKIndexFile::makeImage(w.headerName, cipherId, ownKey, w.version, *files[i].payload,
                                              w.compressed, images[i]);
        };
        QHash<QString, std::vector<size_t>> byFolder;
        std::vector<std::vector<size_t>> groups;
        for (size_t i = 0; i < files.size(); ++i) {
            if (syncEach)
                groups.push_back({ i });
            else
                byFolder[QFileInfo(files[i].file->path()).path()].push_back(i);
        }
        for (auto &group : byFolder)
            groups.push_back(std::move(group));
        const auto write = [&](const std::vector<size_t> &group) {
            bool written = true;
            for (size_t i : group) {
                if (syncEach)
                    make(i);
                written = made[i] == 0 && VEKIndexFile::writeTemporary(*files[i].file, images[i], syncEach) == 0
                    && written;
            }
            return written;
        };
        std::vector<QFuture<void>> making;
        std::vector<QFuture<bool>> writing;
        // Nothing here may go while a task still uses it.
        const auto waitForAll = qScopeGuard([&] {
            for (QFuture<void> &future : making)
                future.waitForFinished();
            for (QFuture<bool> &future : writing)
                future.waitForFinished();
        });
        if (!syncEach) {
            // A few runs per thread: a task per file would cost about as much as making it.
            const size_t runs = size_t(4 * DiskPools::indexWrites()->maxThreadCount());
            const size_t step = (files.size() + runs - 1) / runs;
            for (size_t first = 0; first < files.size(); first += step) {
                const size_t end = qMin(files.size(), first + step);
                making.push_back(QtConcurrent::run(DiskPools::indexWrites(), [&make, first, end] {
                    for (size_t i = first; i < end; ++i)
                        make(i);
                }));
            }
            for (QFuture<void> &future : making)
                future.waitForFinished();
        }
        writing.reserve(groups.size());
        for (const std::vector<size_t> &group : groups)
            writing.push_back(QtConcurrent::run(DiskPools::indexWrites(), [&write, &group] { return write(group); }));
        bool ok = true;
        for (QFuture<bool> &future : writing)
            ok = future.result() && ok;
        return ok;
    }

    // Sorts the jobs into the two rounds.
    void plan()
    {
        QHash<QUuid, VEKItem *> gained;
        for (Job &job : jobs) {
            const QSet<QUuid> &onDisk = job.write.container->diskIds;
            for (VEKItem *item : qAsConst(job.write.items)) {
                job.ids.insert(item->getId());
                if (!onDisk.contains(item->getId()))
                    gained.insert(item->getId(), item);
            }
        }
        for (Job &job : jobs) {
            bool gains = false;
            for (const QUuid &id : qAsConst(job.ids))
                gains = gains || !job.write.container->diskIds.contains(id);
            for (const QUuid &id : qAsConst(job.write.container->diskIds)) {
                if (!job.ids.contains(id) && gained.contains(id))
                    job.lostToOthers.insert(id);
            }
            if (job.lostToOthers.isEmpty())
                continue;
            job.round = 2;
            if (!gains)
                continue;
            job.unionPayload = job.write.payload;
            QDataStream stream(&job.unionPayload, QIODevice::WriteOnly | QIODevice::Append);
            stream.setVersion(QDataStream::Qt_5_9);
            for (const QUuid &id : qAsConst(job.lostToOthers))
                gained.value(id)->VEKItem::writeTo(stream, quint32(job.write.version));
        }
    }

    void settle(Job &job, bool written)
    {
        if (!job.locker)
            return;
        VEKItemContainer *container = job.write.container;
        if (written) {
            container->indexFileTime = FileUtils::modificationStamp(job.write.path);
            vault->setListedIds_imp(container, job.ids);
        } else {
            container->changed = true;
            if (job.unionWritten)
                vault->setListedIds_imp(container, job.ids + job.lostToOthers);
        }
        if (job.file)
            job.file->discard();
        if (job.unionFile)
            job.unionFile->discard();
        vault->addIndexWatcher_imp(container, job.write.watchPath);
        job.locker.reset();
    }

    VEKVault *vault;
    bool outer;
    std::vector<Job> jobs;

public:
    // finish() failed because the drive is full.
    bool full = false;
};

int VEKVault::save()
{
    const SaveLock held(saveLock, saveLockTimeout);
    if (!held.owns_lock())
        return VEKException::ItemLocked;
    VEKItemTryLocker locker(this, false, LockTimeout);
    // A vault removed from the tree while a worker kept it pinned writes nothing.
    if (isRetired())
        return VEKException::VaultNotFound;
    return save_imp();
}

int VEKVault::save_imp()
{
    const SaveLock held(saveLock, saveLockTimeout);
    if (!held.owns_lock())
        return VEKException::ItemLocked;
    VEKLOG(VEKLogger::Debug) << "saving vault";
    // Hashes of changed records need their dates as moments: one zone lookup per day met.
    const VEKStoredTime::ZoneScope zones;
    const QString path = indexFilePath();
    if (!loaded && QFileInfo::exists(path)) {
        // An unread tree would overwrite the vault with an empty one.
        VEKLOG(VEKLogger::Error) << "vault not loaded, index not written";
        return VEKException::GeneralError;
    }
    removeIndexWatcher_imp(path);
    // Folders of drives set up before their files were kept private become so now.
    FileUtils::restrictToOwner(physicalPath);

    // Cleared before the records are taken: a change made meanwhile marks it again.
    changed = false;
    int result = 0;
    SaveBatch batch(this);
    try {
        PendingIndexWrite job;
        job.container = this;
        job.path = path;
        job.watchPath = path;
        job.version = int(formatVersion);
        job.compressed = formatVersion >= 3;
        job.items = children;
        QDataStream stream(&job.payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << locationType << name << getCreatedStored() << getModifiedStored();
        for (VEKItem *child : qAsConst(job.items))
            child->write(stream, formatVersion);
        if (stream.status() != QDataStream::Ok) {
            VEKLOG(VEKLogger::Error) << "could not write index list: a record or a folder index failed";
            result = VEKException::WriteError;
        } else if (!queueIndexWrite(job) || !batch.finish()) {
            result = batch.full ? VEKException::DiskFull : VEKException::WriteError;
        }
    } catch (...) {
        changed = true;
        addIndexWatcher_imp(this, path);
        throw;
    }
    if (result != 0) {
        changed = true;
        addIndexWatcher_imp(this, path);
        return result;
    }
    runRemovals_imp();
    return 0;
}

bool VEKVault::queueIndexWrite(const PendingIndexWrite &job)
{
    if (!saveBatch)
        return false;
    saveBatch->add(job);
    return true;
}

bool VEKVault::makeIndexFolder(const QString &folder)
{
    if (saveBatch && saveBatch->madeFolders.contains(folder))
        return true;
    if (!FileUtils::mkpath(folder))
        return false;
    if (saveBatch)
        saveBatch->madeFolders.insert(folder);
    return true;
}

void VEKVault::removeAfterSave(const QList<QPair<QUuid, QString>> &files)
{
    QMutexLocker guard(&upkeepGuard);
    pendingRemovals += files;
}

void VEKVault::runRemovals_imp()
{
    QList<QPair<QUuid, QString>> removals;
    {
        QMutexLocker guard(&upkeepGuard);
        removals.swap(pendingRemovals);
    }
    if (removals.isEmpty())
        return;
    // Every index read, so that a record anywhere that still names an item keeps its files.
    QSet<QUuid> named;
    std::function<void(VEKItemContainer *)> collect = [&](VEKItemContainer *container) {
        VEKItemTryLocker locker(container, false, LockTimeout);
        container->ensureLoaded();
        named += container->diskIds;
        for (VEKItem *child : container->getChildren()) {
            named.insert(child->getId());
            if (child->className() == FolderClass)
                collect(static_cast<VEKItemContainer *>(child));
        }
    };
    try {
        collect(this);
    } catch (const VEKException &e) {
        // Not known what the unread indexes name: the files wait for a later save.
        VEKLOG(VEKLogger::Error) << "removals wait:" << e.message();
        QMutexLocker guard(&upkeepGuard);
        pendingRemovals = removals + pendingRemovals;
        return;
    }
    for (const auto &removal : qAsConst(removals)) {
        if (!named.contains(removal.first))
            VEKStoredFile::removeIfRegular(removal.second, physicalPath);
    }
}

void VEKVault::removeAllFiles_imp()
{
    deleteAll_imp();
    QList<QPair<QUuid, QString>> removals;
    {
        QMutexLocker guard(&upkeepGuard);
        removals.swap(pendingRemovals);
    }
    for (const auto &removal : qAsConst(removals))
        VEKStoredFile::removeIfRegular(removal.second, physicalPath);
    // Last, so that a failure before leaves a vault that loads.
    VEKStoredFile::removeIfRegular(indexFilePath(), physicalPath);
}

void VEKVault::setListedIds_imp(VEKItemContainer *container, const QSet<QUuid> &ids)
{
    QMutexLocker lock(&indexMapGuard);
    for (const QUuid &id : qAsConst(container->diskIds)) {
        if (!ids.contains(id) && listedBy.value(id) == container)
            listedBy.remove(id);
    }
    for (const QUuid &id : ids) {
        if (!listedBy.contains(id))
            listedBy.insert(id, container);
    }
    container->diskIds = ids;
}

QSet<QUuid> VEKVault::listedElsewhere(const QSet<QUuid> &ids, const VEKItemContainer *container) const
{
    QSet<QUuid> found;
    QMutexLocker lock(&indexMapGuard);
    if (listedBy.isEmpty())
        return found;
    for (const QUuid &id : ids) {
        VEKItemContainer *owner = listedBy.value(id);
        if (owner && owner != container)
            found.insert(id);
    }
    return found;
}
