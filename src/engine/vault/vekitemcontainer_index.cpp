#include "vekitemcontainer.h"

#include "diskpools.h"
#include "fileutils.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFuture>
#include <QMutexLocker>
#include <QStringBuilder>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>
#include <vector>

// The index files of the folders: records, loading and saving.

using Hollin::FileUtils;

void VEKItemContainer::write(QDataStream &stream, quint32 version)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    writeTo(stream, version);
}

void VEKItemContainer::writeTo(QDataStream &stream, quint32 version)
{
    if (changed && loaded)
        computeHash();
    if (version >= 2) {
        // The folder's own index first, so that its record carries the size the save computed.
        if (save_imp() != 0) {
            stream.setStatus(QDataStream::WriteFailed);
            return;
        }
        VEKItem::writeTo(stream, version);
        return;
    }
    VEKItem::writeTo(stream, version);
    for (VEKItem *child : qAsConst(children))
        child->writeTo(stream, version);
    // Format 1 keeps every record in index.dat: nothing of this folder is left to write.
    changed = false;
}

void VEKItemContainer::readFrom(QDataStream &, quint32 version)
{
    if (version >= 2)
        load_imp();
}

int VEKItemContainer::save()
{
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return 1;
    }
    // The save lock before the item lock (see the lock order in vekitemtrylocker.h).
    const VEKVault::SaveLock saveLock(*vault->saveMutex(), VEKVault::saveLockTimeout);
    if (!saveLock.owns_lock())
        return VEKException::ItemLocked;
    VEKItemTryLocker locker(this, false, LockTimeout);
    return save_imp();
}

int VEKItemContainer::save_imp()
{
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return 1;
    }
    // The caller holds an item lock: the save lock is only tried (held already by a save).
    const VEKVault::SaveLock saveLock(*vault->saveMutex(), std::try_to_lock);
    if (!saveLock.owns_lock())
        return VEKException::ItemLocked;
    // Format 1 keeps the folders' records in index.dat; an index never read has nothing in
    // memory to write.
    if (vault->getFormatVersion(true) < 2 || !loaded)
        return 0;
    if (changed && loaded)
        return writeIndexFile_imp(vault);

    int result = 0;
    const QList<VEKItem *> list = children;
    for (VEKItem *child : list) {
        if (child->className() != FolderClass)
            continue;
        const int childResult = static_cast<VEKItemContainer *>(child)->save();
        if (childResult != 0 && result == 0)
            result = childResult;
    }
    size = getSize_imp();
    return result;
}

int VEKItemContainer::writeIndexFile_imp(VEKVault *vault)
{
    VEKLOG(VEKLogger::Debug) << "saving folder" << id;
    const QString path = getIndexFilePhysicalName(true);
    if (path.isEmpty())
        return 1;
    if (!vault->makeIndexFolder(FileUtils::getAbsolutePath(path))) {
        VEKLOG(VEKLogger::Error) << "cannot create the index folder of" << path;
        return VEKException::WriteError;
    }
    vault->removeIndexWatcher_imp(path);
    vault->emitItemSyncProgress(QCoreApplication::translate("VEKItemContainer", "Updating folder info")
                                + QLatin1Char(' ') + getPath());

    // Cleared before the records are taken: a change made meanwhile marks it again.
    changed = false;
    VEKVault::PendingIndexWrite job;
    job.container = this;
    job.path = path;
    job.watchPath = getIndexFilePhysicalName(false);
    job.headerName = getVaultPath_imp() + QLatin1Char('/');
    job.version = int(vault->getFormatVersion(false));
    // Files under idx/ are always compressed, also while an upgrade still writes the records
    // of the old format.
    job.compressed = vault->getFormatVersion(true) >= 3;
    job.items = children;
    int result = 0;
    try {
        QDataStream stream(&job.payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        for (VEKItem *child : qAsConst(job.items))
            child->write(stream, quint32(job.version));
        if (stream.status() != QDataStream::Ok) {
            VEKLOG(VEKLogger::Error) << "could not write index list: a record or a sub-folder index failed";
            result = VEKException::WriteError;
        } else if (vault->queueIndexWrite(job)) {
            // Written at the end of the vault save, which also settles the flag and the watch.
            markSizeStale();
            size = getSize_imp();
            return 0;
        } else {
            result = VEKIndexFile::write(path, vault->getPhysicalPath_imp(), job.headerName, vault->getCipherType(),
                                         vault->getKey(), job.version, job.payload, job.compressed);
        }
    } catch (...) {
        changed = true;
        vault->addIndexWatcher_imp(this, job.watchPath);
        throw;
    }
    if (result != 0) {
        changed = true;
        vault->addIndexWatcher_imp(this, job.watchPath);
        return result;
    }
    indexFileTime = FileUtils::modificationStamp(path);
    vault->addIndexWatcher_imp(this, job.watchPath);
    QSet<QUuid> listed;
    for (VEKItem *child : qAsConst(job.items))
        listed.insert(child->getId());
    vault->setListedIds_imp(this, listed);
    markSizeStale();
    size = getSize_imp();
    return 0;
}

int VEKItemContainer::load()
{
    // A reload destroys the children, so nobody may hold one of them.
    VEKItemTryLocker locker(this, true, LockTimeout, loaded);
    return load_imp();
}

int VEKItemContainer::load_imp()
{
    std::lock_guard<std::recursive_mutex> guard(loadMutex);
    VEKLOG(VEKLogger::Debug) << "loading folder" << id;
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return 1;
    }
    const QString path = getIndexFilePhysicalName(false);
    int cipherId = vault->getCipherType();
    int version = 0;
    QByteArray body;
    const int result = VEKIndexFile::read(path, vault->getPhysicalPath_imp(), QStringLiteral("Load header"), cipherId,
                                          vault->getKey(), version, body);
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "could not read index file. crypto read returned" << result;
        return result == 4 ? VEKException::WrongKey : VEKException::GeneralError;
    }
    QByteArray payload;
    if (version < 2 || version > 3 || !VEKIndexFile::unpack(body, vault->getFormatVersion(false) >= 3, payload)) {
        VEKLOG(VEKLogger::Error) << "damaged index file" << path;
        return VEKException::GeneralError;
    }
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_9);
    QList<VEKItem *> items;
    QSet<QUuid> listed;
    bool duplicates = false;
    if (!parseRecords_imp(stream, quint32(version), items, listed, duplicates)) {
        VEKLOG(VEKLogger::Error) << "damaged index file" << path;
        return VEKException::GeneralError;
    }
    replaceChildren_imp(items);
    loaded = true;
    indexFileTime = FileUtils::modificationStamp(path);
    vault->addIndexWatcher_imp(this, path);
    vault->setListedIds_imp(this, listed);
    changed = duplicates;
    return 0;
}

bool VEKItemContainer::parseRecords_imp(QDataStream &stream, quint32 version, QList<VEKItem *> &items,
                                        QSet<QUuid> &listed, bool &duplicates)
{
    VEKVault *vault = vaultOf(this);
    // A folder may not hold itself or one of its ancestors: the tree would never end.
    QSet<QUuid> ancestors;
    for (VEKItem *it = this; it; it = it->getParent())
        ancestors.insert(it->getId());
    const bool atDeepest = folderDepth() >= MaxFolderDepth;
    QList<VEKItem *> parsed;
    auto fail = [&] {
        qDeleteAll(parsed);
        items.clear();
        return false;
    };
    duplicates = false;
    while (!stream.atEnd()) {
        VEKItem *item = loadItem(stream, version, this);
        if (!item)
            return fail();
        if (item->className() == FolderClass && ancestors.contains(item->id)) {
            VEKLOG(VEKLogger::Error) << "a folder index lists one of its own ancestors";
            delete item;
            return fail();
        }
        if (item->className() == FolderClass && atDeepest) {
            VEKLOG(VEKLogger::Error) << "a folder index nests folders deeper than" << MaxFolderDepth << "levels";
            delete item;
            return fail();
        }
        // An item listed twice (an interrupted save moving it) is shown once; the next save
        // writes this index without it.
        if (listed.contains(item->id)) {
            VEKLOG(VEKLogger::Warning) << "an item is listed twice; shown once";
            duplicates = true;
            delete item;
            continue;
        }
        listed.insert(item->id);
        parsed << item;
    }
    // Also when another loaded index of the vault lists it; asked once for the whole index.
    const QSet<QUuid> elsewhere = vault ? vault->listedElsewhere(listed, this) : QSet<QUuid>();
    QSet<VEKItem *> reused;
    items.reserve(parsed.size());
    for (VEKItem *item : qAsConst(parsed)) {
        if (elsewhere.contains(item->id)) {
            VEKLOG(VEKLogger::Warning) << "an item is listed twice; shown once";
            duplicates = true;
            delete item;
            continue;
        }
        // Reloading an unchanged index keeps the existing item objects.
        VEKItem *existing = nullptr;
        if (!children.isEmpty()) {
            QMutexLocker lock(&nameGuard);
            const QString key = nameKey(item->name);
            for (auto it = nameIndex.constFind(key); it != nameIndex.constEnd() && it.key() == key; ++it) {
                if (!reused.contains(it.value()) && it.value()->isIdentical(item)) {
                    existing = it.value();
                    break;
                }
            }
        }
        if (existing) {
            delete item;
            reused.insert(existing);
            items << existing;
        } else {
            items << item;
        }
    }
    return true;
}

VEKItem *loadItem(QDataStream &stream, quint32 version, VEKItemContainer *container)
{
    quint32 type = 0;
    QString parentPath;
    stream >> type >> parentPath;
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    VEKItem *item = nullptr;
    if (type == VEKItem::FolderClass) {
        item = new VEKFolder(container, VEKItem::FromRecord());
    } else if (type == VEKItem::FileClass) {
        item = new VEKFile(container, VEKItem::FromRecord());
    } else {
        VEKLOG(VEKLogger::Error) << "Invalid class name in archive.";
        return nullptr;
    }
    // The plain item fields: a folder read here stays unloaded.
    item->VEKItem::readFrom(stream, version);
    if (stream.status() != QDataStream::Ok || !VEKItem::isSafeName(item->getName())) {
        VEKLOG(VEKLogger::Error) << "damaged index record";
        delete item;
        return nullptr;
    }
    return item;
}

void VEKItemContainer::setLoaded(bool value)
{
    loaded = value;
}

void VEKItemContainer::ensureLoaded()
{
    if (loaded)
        return;
    std::lock_guard<std::recursive_mutex> guard(loadMutex);
    if (loaded)
        return;
    const int result = load_imp();
    if (result == 0)
        return;
    // A folder that cannot be read is damage, not an empty folder: the vault reports it.
    if (className() == FolderClass) {
        if (VEKVault *vault = vaultOf(this))
            vault->noteUnreadableIndex(this, getIndexFilePhysicalName(false));
    }
    throw VEKException(result == VEKException::WrongKey ? VEKException::WrongKey : VEKException::ReadError);
}

void VEKItemContainer::preloadFolders()
{
    using Pins = std::vector<std::shared_ptr<VEKItemPin>>;
    // Each folder is pinned while its parent is locked, so that it stays there (if no longer in
    // the tree) until its own turn comes, whoever reloads the parent meanwhile.
    Pins level{ std::make_shared<VEKItemPin>(this) };
    while (!level.empty()) {
        std::atomic<size_t> next{ 0 };
        // Each worker takes the next folder of the level until none is left.
        const auto work = [&level, &next] {
            Pins below;
            for (size_t i = next++; i < level.size(); i = next++) {
                auto *container = static_cast<VEKItemContainer *>(level[i]->item());
                try {
                    VEKItemTryLocker locker(container, false, LockTimeout);
                    if (container->isRetired())
                        continue;
                    container->ensureLoaded();
                    for (VEKItem *child : container->getChildren()) {
                        // A vault that is not open stays closed.
                        if (child->className() == FolderClass
                            || (child->className() == VaultClass && static_cast<VEKItemContainer *>(child)->isLoaded()))
                            below.push_back(std::make_shared<VEKItemPin>(child));
                    }
                } catch (const VEKException &) {
                    // Unreadable or busy: the walk that needs it finds out.
                }
            }
            return below;
        };
        // The calling thread works too, so the level ends even when the pool is busy.
        const int helpers = int(qMin<size_t>(level.size(), size_t(DiskPools::folderLoads()->maxThreadCount()))) - 1;
        QList<QFuture<Pins>> running;
        for (int n = 0; n < helpers; ++n)
            running << QtConcurrent::run(DiskPools::folderLoads(), work);
        Pins found = work();
        for (const QFuture<Pins> &helper : qAsConst(running)) {
            const Pins part = helper.result();
            found.insert(found.end(), part.begin(), part.end());
        }
        level = std::move(found);
    }
}

QString VEKItemContainer::getIndexFilePhysicalName(bool useLayout)
{
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getFullPhysicalFileName failed";
        return QString();
    }
    const QString idText = FileUtils::fileNameFromUuid(id);
    const QString folder = vault->getFormatVersion(useLayout) >= 3 ? QStringLiteral("idx") : idText.left(2);
    // One exact allocation: the vault's index map keeps this string for every loaded folder, and a
    // chain of appends would leave it with spare room.
    return vault->getPhysicalPath_imp() % QLatin1Char('/') % folder % QLatin1Char('/') % idText;
}

void moveIndexFileCallback(VEKItemContainer *container)
{
    const QString oldPath = container->getIndexFilePhysicalName(false);
    container->setChanged_imp();
    // The old file goes only once the new one is in place.
    if (container->save_imp() != 0)
        return;
    const QString newPath = container->getIndexFilePhysicalName(true);
    if (oldPath != newPath) {
        VEKItem *vault = nullptr;
        if (getVault(container, vault) == 0)
            static_cast<VEKVault *>(vault)->removeIndexWatcher_imp(oldPath);
        Hollin::FileUtils::removeDelayed(oldPath, false);
    }
}
