// VEKVault's upkeep: the heartbeat and its save rule, refresh requests, the watching of the
// index files with reloads and damage, and the upgrade to format 3.
#include "vekvault.h"

#include "fileutils.h"
#include "vekcipherprops.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekcryptofile.h"
#include "vekindexfile.h"
#include "vekstoredfile.h"
#include "utils.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

QMutex timingGuard;
VEKVault::UpkeepTiming timing;
std::atomic<int> upgradeFault{VEKVault::NoUpgradeFault};

// The index file of a container in a vault of the given format (format 1 has none).
QString indexPathForFormat(VEKItemContainer *container, const QString &vaultFolder, quint32 format)
{
    if (format < 2)
        return QString();
    const QString idText = FileUtils::fileNameFromUuid(container->getId());
    return vaultFolder + QLatin1Char('/') + (format >= 3 ? QStringLiteral("idx") : idText.left(2)) + QLatin1Char('/')
        + idText;
}

// The result of a save, also when it throws its error instead.
int saveResult(const std::function<int()> &save)
{
    try {
        return save();
    } catch (const VEKException &e) {
        return e.result();
    }
}

} // namespace

void VEKVault::setSaveNeeded()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    setSaveNeeded_imp();
}

void VEKVault::setSaveNeeded_imp()
{
    VEKLOG(VEKLogger::Trace) << "setSaveNeeded_imp";
    changed = true;
    QMutexLocker guard(&upkeepGuard);
    refreshPending = true;
    // Only the first change after a quiet spell restarts the clock, so a stream of changes
    // does not push the save back for ever.
    const qint64 now = VEKClock::elapsed();
    if (saveClockStart >= 0 && now - saveClockStart > upkeepTiming().restartAfterMs)
        saveClockStart = now;
    else
        VEKLOG(VEKLogger::Debug) << "Too early, don't restart the timer";
}

void VEKVault::addIndexWatcher(VEKItemContainer *container, const QString &path)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    addIndexWatcher_imp(container, path);
}

void VEKVault::removeIndexWatcher(const QString &path)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    removeIndexWatcher_imp(path);
}

void VEKVault::addIndexWatcher_imp(VEKItemContainer *container, const QString &path)
{
    const qint64 stamp = FileUtils::modificationStamp(path);
    {
        QMutexLocker lock(&indexMapGuard);
        auto entry = indexMap.find(path);
        if (entry == indexMap.end()) {
            indexMap.insert(path, IndexEntry{ container, stamp });
            if (!container->indexPaths.contains(path))
                container->indexPaths.append(path);
        } else {
            entry->stamp = stamp;
        }
    }
    // Format 3 watches the idx folder instead of each file.
    if (formatVersion < 3 && stamp != 0)
        watchPaths({ path }, true);
}

void VEKVault::removeIndexWatcher_imp(const QString &path)
{
    // The file itself stays watched: while it is out of the map, notices about it are ignored.
    QMutexLocker lock(&indexMapGuard);
    // A new folder has no entry before its first save; that is no error. The container's own
    // list keeps the path: only entries that still name it count there.
    if (indexMap.remove(path) == 0)
        VEKLOG(VEKLogger::Debug) << "Index file not found in watchlist";
}

VEKItemContainer *VEKVault::containerForIndexFile(const QString &path) const
{
    QMutexLocker lock(&indexMapGuard);
    return indexMap.value(path).container;
}

QStringList VEKVault::indexFilePaths() const
{
    QMutexLocker lock(&indexMapGuard);
    return indexMap.keys();
}

void VEKVault::forgetContainers(const QList<VEKItemContainer *> &containers)
{
    QStringList forgotten;
    {
        QMutexLocker lock(&indexMapGuard);
        for (VEKItemContainer *container : containers) {
            for (const QUuid &id : qAsConst(container->diskIds)) {
                if (listedBy.value(id) == container)
                    listedBy.remove(id);
            }
            QStringList paths;
            paths.swap(container->indexPaths);
            for (const QString &path : qAsConst(paths)) {
                const auto entry = indexMap.constFind(path);
                if (entry == indexMap.constEnd() || entry->container != container)
                    continue;
                indexMap.erase(entry);
                if (indexFilesWatched)
                    forgotten << path;
            }
        }
    }
    if (!forgotten.isEmpty())
        watchPaths(forgotten, false);
}

void VEKVault::forgetFolders()
{
    QStringList forgotten;
    {
        QMutexLocker lock(&indexMapGuard);
        // Only the vault's own entries stay; the folders' go with the folders, unread.
        QHash<QString, IndexEntry> kept;
        for (const QString &path : qAsConst(indexPaths)) {
            const auto entry = indexMap.constFind(path);
            if (entry != indexMap.constEnd() && entry->container == this)
                kept.insert(path, *entry);
        }
        if (indexFilesWatched) {
            for (auto it = indexMap.cbegin(); it != indexMap.cend(); ++it) {
                if (it->container != this)
                    forgotten << it.key();
            }
        }
        indexMap.swap(kept);
        // What index.dat lists stays, in place: a vault's top level can hold thousands.
        for (auto it = listedBy.begin(); it != listedBy.end();) {
            if (it.value() == this)
                ++it;
            else
                it = listedBy.erase(it);
        }
        if (listedBy.size() != diskIds.size()) {
            for (const QUuid &id : qAsConst(diskIds))
                listedBy.insert(id, this);
        }
    }
    if (!forgotten.isEmpty())
        watchPaths(forgotten, false);
}

void VEKVault::setUpkeepTiming(const UpkeepTiming &newTiming)
{
    QMutexLocker lock(&timingGuard);
    timing = newTiming;
}

VEKVault::UpkeepTiming VEKVault::upkeepTiming()
{
    QMutexLocker lock(&timingGuard);
    return timing;
}

void VEKVault::setUpgradeFault(int step)
{
    upgradeFault = step;
}

QString VEKVault::idxFolderPath() const
{
    return physicalPath + QStringLiteral("/idx");
}

void VEKVault::watchPath(const QString &path, bool watch)
{
    watchPaths({ path }, watch);
}

void VEKVault::watchPaths(const QStringList &paths, bool watch)
{
    QFileSystemWatcher *w = watcher;
    if (!w)
        return;
    if (watch && !indexFilesWatched && (paths.size() != 1 || paths.first() != idxFolderPath()))
        indexFilesWatched = true;
    // The watcher belongs to the vault's thread; saves and loads run on others. Its own lists
    // are not asked: they are copied on every call, and an unload asks once per folder.
    auto apply = [this, w, paths, watch] {
        QStringList changes;
        for (const QString &path : paths) {
            if (watch && !watchedPaths.contains(path) && QFileInfo::exists(path)) {
                watchedPaths.insert(path);
                changes << path;
            } else if (!watch && watchedPaths.remove(path)) {
                changes << path;
            }
        }
        if (changes.isEmpty())
            return;
        if (watch)
            w->addPaths(changes);
        else
            w->removePaths(changes);
    };
    if (QThread::currentThread() == w->thread())
        apply();
    else
        QMetaObject::invokeMethod(w, apply, Qt::QueuedConnection);
}

void VEKVault::runInBackground(const std::function<void()> &task)
{
    QMutexLocker guard(&upkeepGuard);
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const QFuture<void> &f) { return f.isFinished(); }),
                tasks.end());
    tasks << QtConcurrent::run(task);
}

void VEKVault::startHeartbeat()
{
    if (QThread::currentThread() != thread() || !heartbeatTimer)
        return;
    heartbeatTimer->start(upkeepTiming().beatMs);
    QMutexLocker guard(&upkeepGuard);
    saveClockStart = VEKClock::elapsed();
}

void VEKVault::heartbeat()
{
    const UpkeepTiming pace = upkeepTiming();
    const qint64 now = VEKClock::elapsed();
    QStringList reload;
    bool damage = false;
    bool announce = false;
    QString folder;
    bool save = false;
    {
        QMutexLocker guard(&upkeepGuard);
        for (auto it = missingIndexes.begin(); it != missingIndexes.end();) {
            if (!containerForIndexFile(it->path)) {
                it = missingIndexes.erase(it); // its folder went away meanwhile
            } else if (now - it->since > pace.missingMs) {
                damage = true;
                if (!damagedIndexList.contains(it->path))
                    damagedIndexList << it->path;
                it = missingIndexes.erase(it);
            } else if (QFileInfo::exists(it->path)) {
                reload << it->path;
                it = missingIndexes.erase(it);
            } else {
                ++it;
            }
        }
        if (damageUnannounced) {
            damageUnannounced = false;
            // Folders that left the tree meanwhile need no answer.
            damagedIndexList.erase(std::remove_if(damagedIndexList.begin(), damagedIndexList.end(),
                                                  [this](const QString &path) { return !containerForIndexFile(path); }),
                                   damagedIndexList.end());
            damage = damage || !damagedIndexList.isEmpty();
        }
        reload << pendingReloads;
        pendingReloads.clear();
        if (refreshPending) {
            refreshPending = false;
            if (!pendingFolder.isEmpty()) {
                announce = true;
                folder = name + pendingFolder;
                pendingFolder.clear();
            }
        }
        if (loaded && changed && !saving && saveClockStart >= 0 && now - saveClockStart > pace.saveDelayMs) {
            saving = true;
            saveClockStart = -1;
            save = true;
        }
    }
    for (const QString &path : qAsConst(reload))
        runInBackground([this, path] { reloadIndexFile(path); });
    if (damage)
        emit vaultDamaged(this);

    if (save) {
        // The beat does not wait: the save reports back to this thread when it ends, and the
        // saving mark keeps later beats from starting a second one meanwhile.
        const QFuture<int> run = QtConcurrent::run([this] {
            const int result = heartbeatSave();
            QMetaObject::invokeMethod(this, "heartbeatSaved", Qt::QueuedConnection, Q_ARG(int, result));
            return result;
        });
        QMutexLocker guard(&upkeepGuard);
        heartbeatSaveRun = run;
    }
    if (announce)
        emit vaultRefresh(folder);
}

void VEKVault::heartbeatSaved(int result)
{
    {
        // Changes made while it ran wait the full quiet time from here.
        QMutexLocker guard(&upkeepGuard);
        saveClockStart = VEKClock::elapsed();
    }
    emit saveFinished(result);
}

int VEKVault::heartbeatSave()
{
    // The saving mark goes on every way out, also on an exception.
    struct SavingMark
    {
        std::atomic<bool> &mark;
        ~SavingMark() { mark = false; }
    } mark{ saving };
    int result = VEKException::GeneralError;
    try {
        result = saveResult([this] { return save(); });
    } catch (...) {
        // Stays a general error.
    }
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "saving the vault failed with" << result << ", trying again later";
        changed = true;
    }
    return result;
}

void VEKVault::requestRefresh(const QString &folderPath, bool immediate)
{
    requestRefresh_imp(folderPath, immediate);
}

void VEKVault::requestRefresh_imp(const QString &folderPath, bool immediate)
{
    bool announce = false;
    QString folder;
    {
        QMutexLocker guard(&upkeepGuard);
        if (immediate) {
            announce = true;
            folder = folderPath;
        } else if (!refreshPending) {
            refreshPending = true;
            pendingFolder = folderPath;
        } else if (pendingFolder.compare(folderPath, Qt::CaseInsensitive) != 0) {
            // Another folder: the one waiting is announced now, the new one waits.
            announce = !pendingFolder.isEmpty();
            folder = pendingFolder;
            pendingFolder = folderPath;
        }
    }
    if (announce)
        emit vaultRefresh(name + folder);
}

void VEKVault::on_indexChanged(const QString &path)
{
    if (path == idxFolderPath()) {
        // One scan at a time covers every change made before it starts.
        if (!scanQueued.exchange(true))
            runInBackground([this] { scanIndexFolder(); });
        return;
    }
    // A file replaced by a rename, or removed, drops out of the watch; watch the new one.
    if (watcher && !watcher->files().contains(path)) {
        watchedPaths.remove(path);
        watchPath(path, true);
    }
    runInBackground([this, path] { handleIndexChange(path); });
}

bool VEKVault::isOwnIndexTime(const QString &path) const
{
    const qint64 onDisk = FileUtils::modificationStamp(path);
    QMutexLocker lock(&indexMapGuard);
    // A file out of the map is being written or was removed by the vault itself.
    const auto entry = indexMap.constFind(path);
    return entry == indexMap.constEnd() || entry->stamp == onDisk;
}

void VEKVault::handleIndexChange(const QString &path)
{
    // Only the index files of loaded containers count; a file the vault removed itself, or is
    // writing right now, is out of the map.
    if (!containerForIndexFile(path))
        return;
    if (!QFileInfo::exists(path)) {
        QMutexLocker guard(&upkeepGuard);
        for (const MissingIndex &missing : qAsConst(missingIndexes)) {
            if (missing.path == path)
                return;
        }
        missingIndexes << MissingIndex{ path, VEKClock::elapsed() };
        return;
    }
    if (!isOwnIndexTime(path))
        reloadIndexFile(path);
}

void VEKVault::scanIndexFolder()
{
    scanQueued = false;
    const QFileInfoList entries =
        QDir(idxFolderPath()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (containerForIndexFile(path) && !isOwnIndexTime(path))
            reloadIndexFile(path);
    }
}

void VEKVault::reloadIndexFile(const QString &path)
{
    try {
        // The whole vault, with nobody holding any item in it: a reload frees items.
        VEKItemTryLocker locker(this, true, LockTimeout, true);
        VEKItemContainer *container = containerForIndexFile(path);
        if (!container)
            return;
        // The load tells the holders (containerReloading) before it replaces the children.
        const int result = container->load();
        if (result != 0)
            VEKLOG(VEKLogger::Error) << "reloading an index file failed with" << result;
        // The vault's own index names no folder; announce the vault itself.
        if (container == this)
            requestRefresh_imp(QString(), true);
        else
            requestRefresh_imp(container->getVaultPath_imp(), false);
        if (!containerForIndexFile(path))
            addIndexWatcher_imp(container, path);
        watchPath(path, formatVersion < 3);
    } catch (const VEKException &e) {
        if (e.code() != VEKException::ItemLocked) {
            VEKLOG(VEKLogger::Error) << "reloading an index file failed:" << e.message();
            return;
        }
        // Busy: a later beat tries again.
        QMutexLocker guard(&upkeepGuard);
        if (!pendingReloads.contains(path))
            pendingReloads << path;
    }
}

QStringList VEKVault::damagedIndexes() const
{
    QMutexLocker guard(&upkeepGuard);
    return damagedIndexList;
}

QStringList VEKVault::takeDamaged()
{
    QMutexLocker guard(&upkeepGuard);
    QStringList paths;
    paths.swap(damagedIndexList);
    return paths;
}

void VEKVault::noteUnreadableIndex(VEKItemContainer *container, const QString &path)
{
    if (!container || path.isEmpty())
        return;
    // In the map, so that the answers find the folder, and a copy put back in place is read
    // again when the idx folder or the file changes.
    if (!containerForIndexFile(path))
        addIndexWatcher_imp(container, path);
    QMutexLocker guard(&upkeepGuard);
    if (damagedIndexList.contains(path))
        return;
    VEKLOG(VEKLogger::Error) << "unreadable folder index" << path << "reported as damage";
    damagedIndexList << path;
    damageUnannounced = true;
}

void VEKVault::clearDamagedIndexes()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    takeDamaged();
}

void VEKVault::removeDamagedContainers()
{
    forEachDamaged([this](VEKItemContainer *container) {
        if (container == this) {
            // Deleting everything because index.dat went missing would lose the whole vault.
            VEKLOG(VEKLogger::Error) << "the vault index is missing; nothing removed";
            return;
        }
        container->deleteAll();
        container->getParent()->detachChild_imp(container);
    });
}

void VEKVault::dropDamagedIndexes()
{
    forEachDamaged([this](VEKItemContainer *container) {
        if (container == this) {
            unloadChildren_imp();
            loaded = false;
            return;
        }
        // Its files stay on disk for a later repair.
        container->getParent()->detachChild_imp(container);
    });
}

void VEKVault::forEachDamaged(const std::function<void(VEKItemContainer *)> &answer)
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    for (const QString &path : takeDamaged()) {
        VEKItemContainer *container = containerForIndexFile(path);
        // A folder whose index is there again and reads (or is held in memory, and so written
        // again by the next save) is whole: a read that failed only passing must not make the
        // answer delete or drop it.
        if (!container
            || (container != this && QFileInfo::exists(path)
                && (container->isLoaded() || container->load_imp() == 0)))
            continue;
        answer(container);
    }
}

void VEKVault::rebuildIndexMap_imp(const QList<VEKItemContainer *> &containers)
{
    forgetContainers(containers);
    for (VEKItemContainer *container : containers)
        addIndexWatcher_imp(container, container->getIndexFilePhysicalName(false));
}

int VEKVault::upgradeVault(QString *damagedFolder)
{
    VEKLOG(VEKLogger::Debug) << "Upgrading the vault to version " << int(CurrentFormat);
    // The save lock first, as a save takes it (see the lock order in vekitemtrylocker.h).
    const SaveLock saveHolder(saveLock, saveLockTimeout);
    if (!saveHolder.owns_lock())
        return VEKException::ItemLocked;
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    // Every folder in memory, read from its old place.
    QList<VEKItemContainer *> folders;
    bool cancel = false;
    forEachContainer(
        [this, &folders](VEKItemContainer *container) {
            if (container != this)
                folders << container;
        },
        &cancel);
    // Index files of format 2 are what the last step removes; format 1 has none, and an
    // upgrade that stopped before its last step may have left them.
    QStringList oldPaths;
    for (VEKItemContainer *folder : qAsConst(folders))
        oldPaths << indexPathForFormat(folder, physicalPath, 2);
    // A folder whose index cannot be read has nothing to write at the new place: the vault
    // stays as it is, in its old format.
    for (VEKItemContainer *folder : qAsConst(folders)) {
        if (folder->isLoaded())
            continue;
        VEKLOG(VEKLogger::Error) << "upgrade refused: a folder index cannot be read";
        if (damagedFolder)
            *damagedFolder = folder->getVaultPath_imp();
        return VEKException::ReadError;
    }

    const quint32 fromFormat = versionFileFormat ? qMin(versionFileFormat, formatVersion) : formatVersion;
    if (fromFormat >= quint32(CurrentFormat)) {
        removeOldIndexes(oldPaths);
        return 0;
    }

    const quint32 oldFormat = formatVersion;
    const quint32 oldLayout = indexLayoutFormat;
    auto giveUp = [&](int result) {
        formatVersion = oldFormat;
        indexLayoutFormat = oldLayout;
        rebuildIndexMap_imp(folders);
        changed = true;
        return result;
    };

    // 1. The folder indexes at their new place, in the new format. The old files stay, so
    // until index.dat changes the vault still loads as it was.
    formatVersion = CurrentFormat;
    indexLayoutFormat = CurrentFormat;
    for (VEKItemContainer *folder : qAsConst(folders))
        folder->setChanged_imp();
    for (VEKItem *child : getChildren()) {
        if (child->className() != FolderClass)
            continue;
        const int result = saveResult([child] { return static_cast<VEKItemContainer *>(child)->save_imp(); });
        if (result != 0)
            return giveUp(result);
    }
    rebuildIndexMap_imp(folders);
    if (upgradeFault == AfterFolderIndexes)
        return VEKException::GeneralError;

    // 2. index.dat in format 3. A vault whose version.dat still names the old format loads
    // its folders from the new place from here on.
    const int result = saveResult([this] { return save_imp(); });
    if (result != 0)
        return giveUp(result);
    if (upgradeFault == AfterIndexFile)
        return VEKException::GeneralError;

    // 3. version.dat.
    if (saveVaultVersion() != 0)
        return VEKException::WriteError;
    watchPath(idxFolderPath(), true);
    if (upgradeFault == AfterVersionFile)
        return VEKException::GeneralError;

    // 4. The old index files, last.
    removeOldIndexes(oldPaths);
    return 0;
}

void VEKVault::removeOldIndexes(const QStringList &paths)
{
    for (const QString &old : paths) {
        watchPath(old, false);
        if (!VEKStoredFile::removeIfRegular(old, physicalPath))
            VEKLOG(VEKLogger::Error) << "cannot remove the old index file" << old;
    }
}
