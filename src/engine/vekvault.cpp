#include "vekvault.h"

#include "fileutils.h"
#include "vekcipherprops.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekindexfile.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

// Holds the vault's save lock for a scope, or fails after the usual lock time-out.
class SaveLockHolder
{
public:
    explicit SaveLockHolder(QRecursiveMutex *mutex)
        : mutex(mutex), held(mutex->tryLock(VEKItem::LockTimeout))
    {
    }
    ~SaveLockHolder()
    {
        if (held)
            mutex->unlock();
    }
    bool isHeld() const { return held; }

private:
    QRecursiveMutex *mutex;
    bool held;
};

const int getItemProbeTimeout = 5;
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

// The folder indexes of one vault save. They are prepared while the tree is walked under its
// locks, then written side by side; each folder keeps a read lock until its file is in place,
// and every folder written into is flushed once. A batch that is not finished (an exception,
// a failed record) marks its folders changed again.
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
        job.key = vault->getKey();
        jobs.push_back(std::move(job));
    }

    // Writes every prepared index; false when one of them failed. The temporaries are
    // written side by side and reach the disk with one flush of the file system, and only
    // then replace the old files.
    bool finish()
    {
        if (!outer || jobs.empty())
            return true;
        std::vector<QFuture<void>> running;
        running.reserve(jobs.size());
        const int cipherId = vault->getCipherType();
        const bool flushEach = jobs.size() <= flushEachUpTo;
        for (Job &job : jobs) {
            Job *p = &job;
            running.push_back(QtConcurrent::run(writerPool(), [p, cipherId, flushEach] {
                const PendingIndexWrite &w = p->write;
                p->result = VEKIndexFile::writeTemporary(p->temporary(), w.headerName, cipherId, p->key, w.version,
                                                         w.payload, w.compressed, flushEach);
            }));
        }
        for (QFuture<void> &future : running)
            future.waitForFinished();

        bool ok = std::all_of(jobs.begin(), jobs.end(), [](const Job &job) { return job.result == 0; })
            && (flushEach || VEKIndexFile::syncFileSystem(vault->physicalPath));
        QSet<QString> folders;
        for (Job &job : jobs) {
            if (!ok) {
                if (job.result == 0)
                    QFile::remove(job.temporary());
                job.result = VEKException::WriteError;
            } else {
                job.result = VEKIndexFile::commit(job.temporary(), job.write.path);
                if (job.result == 0)
                    folders.insert(QFileInfo(job.write.path).absolutePath());
                else
                    ok = false;
            }
            settle(job, job.result == 0);
        }
        jobs.clear();
        for (const QString &folder : qAsConst(folders))
            ok = VEKIndexFile::syncFolder(folder) && ok;
        return ok;
    }

private:
    struct Job
    {
        PendingIndexWrite write;
        std::unique_ptr<VEKItemTryLocker> locker;
        VEKKey key;
        int result = -1;

        QString temporary() const { return write.path + QStringLiteral(".tmp"); }
    };

    void settle(Job &job, bool written)
    {
        if (!job.locker)
            return;
        VEKItemContainer *container = job.write.container;
        if (written)
            container->indexFileTime = FileUtils::getModificationTime(job.write.path);
        else
            container->changed = true;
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
    int notFat32 = 1;
    if (FileUtils::getFileSystemType(physicalPath, notFat32) != 0)
        VEKLOG(VEKLogger::Error) << "GetFileSystemType failed";
    else
        largeFiles = notFat32 != 0;
}

VEKVault::~VEKVault()
{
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
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << formatVersion << id << locationType << qint32(cipherId) << name;
        ok = stream.status() == QDataStream::Ok && file.commit();
    }
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "Cannot write version file" << path << "error" << file.errorString();
        file.cancelWriting();
        return 1;
    }
    return 0;
}

int VEKVault::readVaultVersion()
{
    const QString path = versionFilePath();
    QFile file(path);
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
    id = storedId;
    locationType = storedLocation;
    cipherId = storedCipher;
    indexLayoutFormat = format;
    return 0;
}

int VEKVault::readVaultID(const QString &folder, QUuid &vaultId)
{
    const QString path = folder + QStringLiteral("/version.dat");
    QFile file(path);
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
    const int result = VEKIndexFile::read(path, QString(), fileCipher, key, version, body);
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
    const bool parsed = stream.status() == QDataStream::Ok && isSafeName(storedName)
        && (version >= 2 ? parseRecords_imp(stream, quint32(version), items) : parseFormat1_imp(stream, items));
    if (!parsed) {
        VEKLOG(VEKLogger::Error) << "damaged vault index" << path;
        return VEKException::GeneralError;
    }

    replaceChildren_imp(items);
    cipherId = fileCipher;
    locationType = storedLocation;
    setName_imp(storedName);
    created = storedCreated;
    setModified(storedModified);
    changed = false;
    addIndexWatcher_imp(this, path);
    loaded = true;

    int notFat32 = 1;
    const int typeResult = FileUtils::getFileSystemType(physicalPath, notFat32);
    if (typeResult != 0) {
        VEKLOG(VEKLogger::Error) << "getFileSystemType failed with return code" << typeResult;
        return VEKException::GeneralError;
    }
    largeFiles = notFat32 != 0;
    return 0;
}

bool VEKVault::parseFormat1_imp(QDataStream &stream, QList<VEKItem *> &topLevel)
{
    // Records come in pre-order and name their parent by path, the vault's name first.
    // Folders are found in a table of this load, so nothing is read from other files.
    QHash<QString, VEKItemContainer *> folders;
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

        QString rest = parentPath;
        const int slash = rest.indexOf(QLatin1Char('/'));
        if ((slash < 0 ? rest : rest.left(slash)) == name)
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
    SaveLockHolder saveLock(&this->saveLock);
    if (!saveLock.isHeld())
        return VEKException::ItemLocked;
    VEKItemTryLocker locker(this, false, LockTimeout);
    return save_imp();
}

int VEKVault::save_imp()
{
    SaveLockHolder saveLock(&this->saveLock);
    if (!saveLock.isHeld())
        return VEKException::ItemLocked;
    VEKLOG(VEKLogger::Debug) << "saving vault";
    const QString path = indexFilePath();
    if (!loaded && QFileInfo::exists(path)) {
        // An unread tree would overwrite the vault with an empty one.
        VEKLOG(VEKLogger::Error) << "vault not loaded, index not written";
        return VEKException::GeneralError;
    }
    removeIndexWatcher_imp(path);
    const QString temporary = physicalPath + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".tmp");

    // Cleared before the records are taken: a change made meanwhile marks it again.
    changed = false;
    int result = 0;
    SaveBatch batch(this);
    try {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << locationType << name << created << modified;
        const QList<VEKItem *> list = children;
        for (VEKItem *child : list)
            child->write(stream, formatVersion);
        if (stream.status() != QDataStream::Ok) {
            VEKLOG(VEKLogger::Error) << "could not write index list: a record or a folder index failed";
            result = VEKException::WriteError;
        } else if (!batch.finish()) {
            result = VEKException::WriteError;
        } else {
            result = VEKIndexFile::write(path, temporary, QString(), cipherId, key, int(formatVersion), payload,
                                         formatVersion >= 3);
        }
    } catch (...) {
        changed = true;
        addIndexWatcher_imp(this, path);
        throw;
    }
    if (result != 0)
        changed = true;
    addIndexWatcher_imp(this, path);
    return result;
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
    changed = true;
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
    QMutexLocker lock(&indexMapGuard);
    if (!indexMap.contains(path))
        indexMap.insert(path, container);
}

void VEKVault::removeIndexWatcher_imp(const QString &path)
{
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
    QMutexLocker lock(&indexMapGuard);
    for (auto it = indexMap.begin(); it != indexMap.end();) {
        if (it.value() == container)
            it = indexMap.erase(it);
        else
            ++it;
    }
}
