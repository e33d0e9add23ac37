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
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

const int getItemProbeTimeout = 5;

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
// Up to this many folder indexes are flushed one by one; more share one flush of the file
// system.
const size_t flushEachUpTo = 8;

Q_GLOBAL_STATIC(QThreadPool, indexWriters)

QThreadPool *writerPool()
{
    QThreadPool *pool = indexWriters();
    static const bool sized = [pool] {
        pool->setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 8));
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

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
        std::vector<VEKCryptoFile *> files;
        for (Job &job : jobs) {
            job.file = std::make_unique<VEKCryptoFile>(job.write.path, boundary);
            files.push_back(job.file.get());
            if (!job.unionPayload.isEmpty()) {
                job.unionFile = std::make_unique<VEKCryptoFile>(job.write.path, boundary);
                files.push_back(job.unionFile.get());
            }
        }
        // The temporaries side by side; few are synced one by one, many with one sync of the
        // file system.
        const bool syncEach = files.size() <= flushEachUpTo;
        std::vector<QFuture<int>> running;
        running.reserve(files.size());
        for (Job &job : jobs) {
            const PendingIndexWrite *w = &job.write;
            auto start = [&](VEKCryptoFile *file, const QByteArray *payload) {
                running.push_back(QtConcurrent::run(writerPool(), [=] {
                    const VEKKey ownKey = key;
                    return VEKIndexFile::writeTemporary(*file, w->headerName, cipherId, ownKey, w->version, *payload,
                                                        w->compressed, syncEach);
                }));
            };
            start(job.file.get(), &w->payload);
            if (job.unionFile)
                start(job.unionFile.get(), &job.unionPayload);
        }
        bool ok = true;
        for (QFuture<int> &future : running)
            ok = future.result() == 0 && ok;
        ok = ok && (syncEach || VEKStoredFile::syncFileSystem(boundary));

        // Round one: what gains items (and the lists with lost items kept); round two: the rest.
        for (int round = 1; ok && round <= 2; ++round) {
            QSet<QString> folders;
            for (Job &job : jobs) {
                VEKCryptoFile *file = round == 1 ? (job.unionFile ? job.unionFile.get() : job.round == 1 ? job.file.get() : nullptr)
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

private:
    struct Job
    {
        PendingIndexWrite write;
        std::unique_ptr<VEKItemTryLocker> locker;
        QSet<QUuid> ids;           // what the new index lists
        QSet<QUuid> lostToOthers;  // listed on disk, now listed by another index of the batch
        QByteArray unionPayload;   // the new records and those of lostToOthers, for round one
        int round = 1;
        std::unique_ptr<VEKCryptoFile> file;
        std::unique_ptr<VEKCryptoFile> unionFile;
        bool written = false;
        bool unionWritten = false;
    };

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
            container->indexFileTime = FileUtils::getModificationTime(job.write.path);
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
};

VEKVault::VEKVault(VEKItemContainer *parent, const QString &name, const QString &physicalPath, int cipherId,
                   const VEKKey &key)
    : VEKItemContainer(name, parent), physicalPath(physicalPath), cipherId(cipherId), key(key)
{
    changed = false;
    int notFat32 = 0;
    const bool typeKnown = FileUtils::getFileSystemType(physicalPath, notFat32) == 0;
    if (!typeKnown)
        VEKLOG(VEKLogger::Error) << "GetFileSystemType failed";
    largeFiles = typeKnown && notFat32 != 0;

    heartbeatTimer = new QTimer(this);
    heartbeatTimer->setInterval(upkeepTiming().beatMs);
    connect(heartbeatTimer, &QTimer::timeout, this, &VEKVault::heartbeat);
    heartbeatTimer->start();
    saveClock.start();
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &VEKVault::on_indexChanged);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &VEKVault::on_indexChanged);
}

VEKVault::~VEKVault()
{
    // Nothing of the upkeep may run on a vault that is going away.
    delete heartbeatTimer;
    heartbeatTimer = nullptr;
    watcher->blockSignals(true);
    QList<QFuture<void>> running;
    QFuture<int> save;
    {
        QMutexLocker guard(&upkeepGuard);
        running = tasks;
        save = heartbeatSaveRun;
    }
    for (QFuture<void> &task : running)
        task.waitForFinished();
    save.waitForFinished();
    delete watcher;
    watcher = nullptr;

    // The folders below still find their vault while they go.
    unloadChildren_imp();
    QMutexLocker lock(&indexMapGuard);
    indexMap.clear();
}

QString VEKVault::getVaultPath()
{
    return getVaultPath_imp();
}

QString VEKVault::getVaultPath_imp()
{
    return QString();
}

int VEKVault::className() const
{
    return VaultClass;
}

bool VEKVault::isRoot() const
{
    return false;
}

bool VEKVault::canAddFolder() const
{
    return loaded;
}

bool VEKVault::canAddFile() const
{
    return loaded;
}

bool VEKVault::isVault() const
{
    return true;
}

bool VEKVault::isOpen()
{
    return loaded || !indexFileExists();
}

void VEKVault::write(QDataStream &stream, quint32)
{
    VEKItem::write(stream, formatVersion);
}

void VEKVault::setLoaded(bool value)
{
    loaded = value;
}

QString VEKVault::getIndexFilePhysicalName(bool)
{
    return indexFilePath();
}

int VEKVault::getCipherType()
{
    return cipherId;
}

bool VEKVault::indexFileExists()
{
    return QFileInfo::exists(indexFilePath());
}

QString VEKVault::getPhysicalPath()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return physicalPath;
}

QString VEKVault::indexFilePath() const
{
    return physicalPath + QStringLiteral("/index.dat");
}

QString VEKVault::keychainFilePath() const
{
    return physicalPath + QStringLiteral("/keychain.dat");
}

QString VEKVault::syncListFilePath() const
{
    return physicalPath + QStringLiteral("/synclist.dat");
}

QString VEKVault::versionFilePath() const
{
    return physicalPath + QStringLiteral("/version.dat");
}

bool VEKVault::exists() const
{
    return QFileInfo(physicalPath).isDir();
}

void VEKVault::setKey(const VEKKey &newKey)
{
    key = newKey;
}

VEKKey VEKVault::getKey() const
{
    return key;
}

quint32 VEKVault::getFormatVersion(bool useLayout) const
{
    return useLayout ? qMax(formatVersion, indexLayoutFormat) : formatVersion;
}

int VEKVault::saveVaultVersion()
{
    const QString path = versionFilePath();
    VEKStoredFile file(path, physicalPath);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << formatVersion << id << locationType << qint32(cipherId) << name;
        ok = stream.status() == QDataStream::Ok && file.commit() == VEKStoredFile::Ok;
    }
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "Cannot write version file" << path << "error" << file.errorString();
        file.discard();
        return 1;
    }
    versionFileFormat = formatVersion;
    return 0;
}

int VEKVault::readVaultVersion()
{
    const QString path = versionFilePath();
    VEKStoredFile file(path, physicalPath);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error" << file.errorString();
        return 1;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_5_9);
    quint32 format = 0;
    QUuid storedId;
    quint32 storedLocation = 0;
    qint32 storedCipher = 0;
    stream >> format >> storedId >> storedLocation >> storedCipher;
    if (stream.status() != QDataStream::Ok || format < 1 || format > quint32(CurrentFormat)
        || !VEKCipherProps::isValidId(storedCipher)) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error"
                                 << "damaged version file";
        return 1;
    }
    formatVersion = format;
    versionFileFormat = format;
    id = storedId;
    locationType = storedLocation;
    cipherId = storedCipher;
    indexLayoutFormat = format;
    return 0;
}

int VEKVault::readVaultID(const QString &folder, QUuid &vaultId)
{
    const QString path = folder + QStringLiteral("/version.dat");
    VEKStoredFile file(path, folder);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error" << file.errorString();
        return 1;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_5_9);
    quint32 format = 0;
    QUuid storedId;
    stream >> format >> storedId;
    if (stream.status() != QDataStream::Ok) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error"
                                 << "damaged version file";
        return 1;
    }
    vaultId = storedId;
    return 0;
}

int VEKVault::load_imp()
{
    QMutexLocker guard(&loadMutex);
    const QString path = indexFilePath();
    VEKLOG(VEKLogger::Debug) << "loading vault";
    VEKLOG(VEKLogger::Debug) << "Index file filename: " << path;
    VEKLOG(VEKLogger::Debug) << "Index file size: " << QFileInfo(path).size();

    int fileCipher = cipherId;
    int version = 0;
    QByteArray body;
    const int result = VEKIndexFile::read(path, physicalPath, QString(), fileCipher, key, version, body);
    if (result == 4) {
        VEKLOG(VEKLogger::Error) << "could not load vault, invalid password";
        return VEKException::WrongKey;
    }
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "could not read index file. crypto read returned" << result;
        return VEKException::GeneralError;
    }

    // The block's format describes index.dat itself, also after an upgrade that stopped
    // between version.dat and index.dat.
    QByteArray payload;
    if (version < 1 || version > CurrentFormat || !VEKIndexFile::unpack(body, version >= 3, payload)) {
        VEKLOG(VEKLogger::Error) << "damaged vault index" << path;
        return VEKException::GeneralError;
    }
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_9);
    quint32 storedLocation = 0;
    QString storedName;
    QDateTime storedCreated;
    QDateTime storedModified;
    stream >> storedLocation >> storedName >> storedCreated >> storedModified;
    QList<VEKItem *> items;
    QSet<QUuid> listed;
    bool duplicates = false;
    const bool parsed = stream.status() == QDataStream::Ok && isSafeName(storedName)
        && isWritableTime(storedCreated) && isWritableTime(storedModified)
        && (version >= 2 ? parseRecords_imp(stream, quint32(version), items, listed, duplicates)
                          : parseFormat1_imp(stream, storedName, items, duplicates));
    if (!parsed) {
        VEKLOG(VEKLogger::Error) << "damaged vault index" << path;
        return VEKException::GeneralError;
    }

    replaceChildren_imp(items);
    // An upgrade that stopped after writing index.dat: its folders are at their new place too.
    if (quint32(version) > formatVersion) {
        formatVersion = quint32(version);
        indexLayoutFormat = qMax(indexLayoutFormat, formatVersion);
    }
    cipherId = fileCipher;
    locationType = storedLocation;
    setName_imp(storedName);
    created = storedCreated;
    setModified(storedModified);
    for (VEKItem *item : qAsConst(items))
        listed.insert(item->getId());
    setListedIds_imp(this, listed);
    changed = duplicates;
    addIndexWatcher_imp(this, path);
    if (formatVersion >= 3)
        watchPath(idxFolderPath(), true);
    loaded = true;

    // The tree is in memory: a volume that cannot be named only keeps files below 4 GiB.
    int notFat32 = 0;
    const int typeResult = FileUtils::getFileSystemType(physicalPath, notFat32);
    if (typeResult != 0)
        VEKLOG(VEKLogger::Error) << "getFileSystemType failed with return code" << typeResult;
    largeFiles = typeResult == 0 && notFat32 != 0;
    return 0;
}

bool VEKVault::parseFormat1_imp(QDataStream &stream, const QString &storedName, QList<VEKItem *> &topLevel,
                                bool &duplicates)
{
    // Records come in pre-order and name their parent by path, the vault's name first.
    // Folders are found in a table of this load, so nothing is read from other files.
    QHash<QString, VEKItemContainer *> folders;
    QSet<QUuid> seen;
    duplicates = false;
    auto fail = [&topLevel]() {
        qDeleteAll(topLevel); // nested items go with their folders
        topLevel.clear();
        return false;
    };
    while (!stream.atEnd()) {
        quint32 type = 0;
        QString parentPath;
        stream >> type >> parentPath;
        if (stream.status() != QDataStream::Ok)
            return fail();
        VEKItem *item = nullptr;
        if (type == FolderClass) {
            item = new VEKFolder(this, FromRecord());
        } else if (type == FileClass) {
            item = new VEKFile(this, FromRecord());
        } else {
            VEKLOG(VEKLogger::Error) << "Invalid class name in archive.";
            return fail();
        }
        item->VEKItem::readFrom(stream, 1);
        if (stream.status() != QDataStream::Ok || !isSafeName(item->getName())) {
            delete item;
            return fail();
        }
        // An id twice: a file is shown once (both would name one data file); a folder, whose
        // id names nothing on disk yet, gets an id of its own before an upgrade writes its index.
        if (seen.contains(item->getId())) {
            duplicates = true;
            if (type == FileClass) {
                delete item;
                continue;
            }
            item->setId(QUuid::createUuid());
        }
        seen.insert(item->getId());

        QString rest = parentPath;
        const int slash = rest.indexOf(QLatin1Char('/'));
        // Parent paths start with the name the records were written under, which may not be
        // the vault's name in the vault list.
        if ((slash < 0 ? rest : rest.left(slash)) == storedName)
            rest = slash < 0 ? QString() : rest.mid(slash + 1);
        if (rest.isEmpty()) {
            topLevel << item;
        } else {
            VEKItemContainer *target = folders.value(rest.toCaseFolded());
            if (!target) {
                delete item;
                return fail();
            }
            item->setParentContainer(target);
            target->appendChild_imp(item);
        }
        if (type == FolderClass) {
            auto *folder = static_cast<VEKItemContainer *>(item);
            folder->setLoaded(true);
            const QString path = rest.isEmpty() ? item->getName() : rest + QLatin1Char('/') + item->getName();
            folders.insert(path.toCaseFolded(), folder);
        }
    }
    return true;
}

int VEKVault::save()
{
    const SaveLock held(saveLock, saveLockTimeout);
    if (!held.owns_lock())
        return VEKException::ItemLocked;
    VEKItemTryLocker locker(this, false, LockTimeout);
    return save_imp();
}

int VEKVault::save_imp()
{
    const SaveLock held(saveLock, saveLockTimeout);
    if (!held.owns_lock())
        return VEKException::ItemLocked;
    VEKLOG(VEKLogger::Debug) << "saving vault";
    const QString path = indexFilePath();
    if (!loaded && QFileInfo::exists(path)) {
        // An unread tree would overwrite the vault with an empty one.
        VEKLOG(VEKLogger::Error) << "vault not loaded, index not written";
        return VEKException::GeneralError;
    }
    removeIndexWatcher_imp(path);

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
        stream << locationType << name << created << modified;
        for (VEKItem *child : qAsConst(job.items))
            child->write(stream, formatVersion);
        if (stream.status() != QDataStream::Ok) {
            VEKLOG(VEKLogger::Error) << "could not write index list: a record or a folder index failed";
            result = VEKException::WriteError;
        } else if (!queueIndexWrite(job) || !batch.finish()) {
            result = VEKException::WriteError;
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
        if (!named.contains(removal.first) && VEKStoredFile::isRegularFile(removal.second, physicalPath))
            VEKStoredFile::remove(removal.second, physicalPath);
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
    for (const auto &removal : qAsConst(removals)) {
        if (VEKStoredFile::isRegularFile(removal.second, physicalPath))
            VEKStoredFile::remove(removal.second, physicalPath);
    }
    // Last, so that a failure before leaves a vault that loads.
    if (VEKStoredFile::isRegularFile(indexFilePath(), physicalPath))
        VEKStoredFile::remove(indexFilePath(), physicalPath);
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

bool VEKVault::isListedElsewhere(const QUuid &id, const VEKItemContainer *container) const
{
    QMutexLocker lock(&indexMapGuard);
    VEKItemContainer *owner = listedBy.value(id);
    return owner && owner != container;
}

void VEKVault::unload()
{
    VEKLOG(VEKLogger::Debug) << "doing vault unload";
    loaded = false;
    unloadChildren();
}

VEKItemTryLocker *VEKVault::getItem(const QString &path, bool write, int timeout, bool checkChildren)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        try {
            if (path == QLatin1String("/"))
                return new VEKItemTryLocker(this, write, getItemProbeTimeout, checkChildren);
            VEKItemTryLocker vaultLocker(this, write, getItemProbeTimeout, false);
            const QStringList parts = path.split(QLatin1Char('/'));
            VEKItemContainer *current = this;
            for (int i = 1; i < parts.size(); ++i) {
                VEKItem *item = current->childByName(parts.at(i));
                if (!item)
                    return nullptr;
                if (i == parts.size() - 1)
                    return new VEKItemTryLocker(item, write, getItemProbeTimeout, checkChildren);
                if (item->className() != FolderClass)
                    return nullptr;
                current = static_cast<VEKItemContainer *>(item);
            }
            return nullptr;
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Debug) << "getItem is waiting for VEKItem to unlock.";
            if (e.code() != VEKException::ItemLocked || RecursiveRWLock::lastRefusalWasSelf())
                throw;
        }
        if (timeout != -1 && clock.elapsed() >= timeout)
            throw VEKException(VEKException::ItemLocked);
        QThread::msleep(getItemProbeTimeout);
    }
}

VEKItemContainer *VEKVault::getContainerByPath(const QString &path)
{
    if (path.size() <= 1)
        return this;
    QString trimmed = path;
    if (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QStringList parts = trimmed.split(QLatin1Char('/'));
    VEKItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i) {
        VEKItem *item = current->childByName(parts.at(i));
        if (!item || !(item->className() == FolderClass || item->className() == VaultClass
                       || item->className() == ContainerClass))
            return nullptr;
        current = static_cast<VEKItemContainer *>(item);
    }
    return current;
}

bool VEKVault::removeItemByPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString parentPath = slash < 0 ? QString() : path.left(slash);
    if (parentPath.isEmpty())
        parentPath = QStringLiteral("/");
    const QString itemName = path.mid(slash + 1);
    VEKItemTryLocker *locker = getItem(parentPath, true, LockTimeout, true);
    if (!locker)
        return false;
    bool removed = false;
    try {
        VEKItem *parent = locker->getItem();
        if (parent->className() == FolderClass || parent->className() == VaultClass)
            removed = static_cast<VEKItemContainer *>(parent)->removeItem_imp(itemName);
    } catch (...) {
        releaseItemLocker(locker);
        throw;
    }
    releaseItemLocker(locker);
    return removed;
}

void VEKVault::setSyncScanResult(uint total, const QSet<QString> &copyToDisk, const QSet<QString> &copyToVault,
                                 const QSet<QString> &deleteFromDisk, const QSet<QString> &deleteFromVault)
{
    {
        VEKItemTryLocker locker(this, true, LockTimeout);
        syncScanCount = total;
        syncCopyToDisk = copyToDisk;
        syncCopyToVault = copyToVault;
        syncDeleteFromDisk = deleteFromDisk;
        syncDeleteFromVault = deleteFromVault;
    }
    emit itemSyncScan(total);
}

uint VEKVault::getSyncScanCount()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return syncScanCount;
}

void VEKVault::clearSyncScan()
{
    {
        VEKItemTryLocker locker(this, true, LockTimeout);
        syncScanCount = 0;
    }
    emit syncDone();
}

void VEKVault::emitItemSyncProgress(const QString &itemName)
{
    emit itemSyncProgress(itemName);
}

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
    if (saveClock.isValid() && saveClock.elapsed() > upkeepTiming().restartAfterMs)
        saveClock.restart();
    else
        VEKLOG(VEKLogger::Debug) << "Too early, don't restart the timer";
}

bool VEKVault::queueIndexWrite(const PendingIndexWrite &job)
{
    if (!saveBatch)
        return false;
    saveBatch->add(job);
    return true;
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
    {
        QMutexLocker lock(&indexMapGuard);
        if (!indexMap.contains(path))
            indexMap.insert(path, container);
        indexTimes.insert(path, FileUtils::getModificationTime(path));
    }
    // Format 3 watches the idx folder instead of each file.
    if (formatVersion < 3 && QFileInfo::exists(path))
        watchPath(path, true);
}

void VEKVault::removeIndexWatcher_imp(const QString &path)
{
    // The file itself stays watched: while it is out of the map, notices about it are ignored.
    QMutexLocker lock(&indexMapGuard);
    // A new folder has no entry before its first save; that is no error.
    if (indexMap.remove(path) == 0)
        VEKLOG(VEKLogger::Debug) << "Index file not found in watchlist";
}

VEKItemContainer *VEKVault::containerForIndexFile(const QString &path) const
{
    QMutexLocker lock(&indexMapGuard);
    return indexMap.value(path);
}

QStringList VEKVault::indexFilePaths() const
{
    QMutexLocker lock(&indexMapGuard);
    return indexMap.keys();
}

void VEKVault::forgetContainer(VEKItemContainer *container)
{
    QStringList forgotten;
    {
        QMutexLocker lock(&indexMapGuard);
        for (const QUuid &id : qAsConst(container->diskIds)) {
            if (listedBy.value(id) == container)
                listedBy.remove(id);
        }
        for (auto it = indexMap.begin(); it != indexMap.end();) {
            if (it.value() == container) {
                forgotten << it.key();
                indexTimes.remove(it.key());
                it = indexMap.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const QString &path : qAsConst(forgotten))
        watchPath(path, false);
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
    QFileSystemWatcher *w = watcher;
    if (!w)
        return;
    // The watcher belongs to the vault's thread; saves and loads run on others.
    auto apply = [w, path, watch] {
        const bool watched = w->files().contains(path) || w->directories().contains(path);
        if (watch && !watched && QFileInfo::exists(path))
            w->addPath(path);
        else if (!watch && watched)
            w->removePath(path);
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
    saveClock.restart();
}

void VEKVault::heartbeat()
{
    const UpkeepTiming pace = upkeepTiming();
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
            } else if (it->clock.elapsed() > pace.missingMs) {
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
        if (loaded && changed && !saving && saveClock.isValid() && saveClock.elapsed() > pace.saveDelayMs) {
            saving = true;
            saveClock.invalidate();
            save = true;
        }
    }
    for (const QString &path : qAsConst(reload))
        runInBackground([this, path] { reloadIndexFile(path); });
    if (damage)
        emit vaultDamaged(this);

    if (save) {
        QPointer<VEKVault> self(this);
        const QFuture<int> run = QtConcurrent::run([this] { return heartbeatSave(); });
        {
            QMutexLocker guard(&upkeepGuard);
            heartbeatSaveRun = run;
        }
        // The window stays alive meanwhile; a nested beat cannot start a second save.
        while (!run.isFinished()) {
            Utils::waitFor(qMin(100, pace.beatMs));
            if (!self)
                return;
        }
        QMutexLocker guard(&upkeepGuard);
        saveClock.restart();
    }
    if (announce)
        emit vaultRefresh(folder);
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
        result = save();
    } catch (const VEKException &e) {
        result = e.code() != 0 ? e.code() : int(VEKException::GeneralError);
    } catch (...) {
        result = VEKException::GeneralError;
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
    // A file replaced by a rename drops out of the watch; watch the new one.
    if (watcher && QFileInfo::exists(path) && !watcher->files().contains(path))
        watcher->addPath(path);
    runInBackground([this, path] { handleIndexChange(path); });
}

bool VEKVault::isOwnIndexTime(const QString &path) const
{
    const QDateTime onDisk = FileUtils::getModificationTime(path);
    QMutexLocker lock(&indexMapGuard);
    return indexTimes.value(path) == onDisk;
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
        MissingIndex missing{ path, QElapsedTimer() };
        missing.clock.start();
        missingIndexes << missing;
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
        emit containerReloading(container);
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

void VEKVault::clearDamagedIndexes()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    takeDamaged();
}

void VEKVault::removeDamagedContainers()
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    for (const QString &path : takeDamaged()) {
        VEKItemContainer *container = containerForIndexFile(path);
        if (!container)
            continue;
        if (container == this) {
            // Deleting everything because index.dat went missing would lose the whole vault.
            VEKLOG(VEKLogger::Error) << "the vault index is missing; nothing removed";
            continue;
        }
        emit containerReloading(container);
        container->deleteAll();
        container->getParent()->detachChild_imp(container);
    }
}

void VEKVault::dropDamagedIndexes()
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    for (const QString &path : takeDamaged()) {
        VEKItemContainer *container = containerForIndexFile(path);
        if (!container)
            continue;
        emit containerReloading(container);
        if (container == this) {
            unloadChildren_imp();
            loaded = false;
            continue;
        }
        // Its files stay on disk for a later repair.
        container->getParent()->detachChild_imp(container);
    }
}

void VEKVault::rebuildIndexMap_imp(const QList<VEKItemContainer *> &containers)
{
    for (VEKItemContainer *container : containers)
        forgetContainer(container);
    for (VEKItemContainer *container : containers)
        addIndexWatcher_imp(container, container->getIndexFilePhysicalName(false));
}

int VEKVault::upgradeVault(QString *damagedFolder)
{
    VEKLOG(VEKLogger::Debug) << "Upgrading the vault to version " << int(CurrentFormat);
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    const SaveLock saveHolder(saveLock, saveLockTimeout);
    if (!saveHolder.owns_lock())
        return VEKException::ItemLocked;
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
        int result = 0;
        try {
            result = static_cast<VEKItemContainer *>(child)->save_imp();
        } catch (const VEKException &e) {
            result = e.code() != 0 ? e.code() : int(VEKException::GeneralError);
        }
        if (result != 0)
            return giveUp(result);
    }
    rebuildIndexMap_imp(folders);
    if (upgradeFault == AfterFolderIndexes)
        return VEKException::GeneralError;

    // 2. index.dat in format 3. A vault whose version.dat still names the old format loads
    // its folders from the new place from here on.
    int result = 0;
    try {
        result = save_imp();
    } catch (const VEKException &e) {
        result = e.code() != 0 ? e.code() : int(VEKException::GeneralError);
    }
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
        if (VEKStoredFile::isRegularFile(old, physicalPath) && !VEKStoredFile::remove(old, physicalPath))
            VEKLOG(VEKLogger::Error) << "cannot remove the old index file" << old;
    }
}
