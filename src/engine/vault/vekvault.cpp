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

#include <utility>

#include <algorithm>
#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

const int getItemProbeTimeout = 5;

bool isHexName(const QByteArray &name, int length)
{
    const auto hexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return name.size() == length && std::all_of(name.cbegin(), name.cend(), hexDigit);
}

} // namespace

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

    heartbeatTimer = new VEKClockTimer(this);
    heartbeatTimer->setInterval(upkeepTiming().beatMs);
    connect(heartbeatTimer, &VEKClockTimer::timeout, this, &VEKVault::heartbeat);
    heartbeatTimer->start();
    saveClockStart = VEKClock::elapsed();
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

    destroyChildren_imp();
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
    // Only the user reads a vault's folder, where the file system keeps rights.
    FileUtils::restrictToOwner(physicalPath);
    VEKStoredFile file(path, physicalPath);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << formatVersion << id << locationType << qint32(cipherId) << name;
        ok = stream.status() == QDataStream::Ok && VEKStoredFile::replaced(file.commit());
    }
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "Cannot write version file" << path << "error" << file.errorString();
        file.discard();
        return 1;
    }
    versionFileFormat = formatVersion;
    return 0;
}

bool VEKVault::readVersionFile(const QString &path, const QString &boundary, int needed, VersionFile &out)
{
    out = VersionFile();
    VEKStoredFile file(path, boundary);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error" << file.errorString();
        return false;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_5_9);
    const auto field = [&](auto &value) {
        if (stream.status() != QDataStream::Ok)
            return;
        stream >> value;
        if (stream.status() == QDataStream::Ok)
            ++out.fields;
    };
    field(out.format);
    field(out.id);
    field(out.locationType);
    field(out.cipherId);
    field(out.name);
    if (out.fields < needed) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << path << "error"
                                 << "damaged version file";
        return false;
    }
    return true;
}

int VEKVault::readVaultVersion()
{
    VersionFile stored;
    if (!readVersionFile(versionFilePath(), physicalPath, 4, stored))
        return 1;
    if (stored.format < 1 || stored.format > quint32(CurrentFormat) || !VEKCipherProps::isValidId(stored.cipherId)) {
        VEKLOG(VEKLogger::Error) << "Cannot read version file" << versionFilePath() << "error"
                                 << "damaged version file";
        return 1;
    }
    formatVersion = stored.format;
    versionFileFormat = stored.format;
    id = stored.id;
    locationType = stored.locationType;
    cipherId = stored.cipherId;
    indexLayoutFormat = stored.format;
    return 0;
}

int VEKVault::readVaultID(const QString &folder, QUuid &vaultId)
{
    VersionFile stored;
    if (!readVersionFile(folder + QStringLiteral("/version.dat"), folder, 2, stored))
        return 1;
    vaultId = stored.id;
    return 0;
}

int VEKVault::load_imp()
{
    std::lock_guard<std::recursive_mutex> guard(loadMutex);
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
    VEKStoredTime storedCreated;
    VEKStoredTime storedModified;
    stream >> storedLocation >> storedName >> storedCreated >> storedModified;
    QList<VEKItem *> items;
    QSet<QUuid> listed;
    bool duplicates = false;
    const bool parsed = stream.status() == QDataStream::Ok && isSafeName(storedName)
        && storedCreated.isWritable() && storedModified.isWritable()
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
    setCreatedStored(storedCreated);
    setModifiedStored(storedModified);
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
    removeLeftTemporaries();
    return 0;
}

void VEKVault::removeLeftTemporaries()
{
    // Another computer may be writing into a vault on a share; a drive's vaults have one
    // program at a time, and the temporaries of this one's running work are known.
    if (Utils::isNetworkPath(physicalPath))
        return;
    const auto isItemFile = [](const QByteArray &name) { return isHexName(name, 32); };
    const QStringList own = {QStringLiteral("index.dat"), QStringLiteral("version.dat"),
                             QStringLiteral("synclist.dat")};
    VEKStoredFile::removeLeftTemporaries(physicalPath, physicalPath, [&own](const QByteArray &name) {
        return own.contains(QString::fromLatin1(name));
    });
    // Data files and folder indexes of formats 2 and 3.
    const QStringList folders = QDir(physicalPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &folder : folders) {
        if (folder == QLatin1String("idx") || isHexName(folder.toLatin1(), 2))
            VEKStoredFile::removeLeftTemporaries(physicalPath + QLatin1Char('/') + folder, physicalPath, isItemFile);
    }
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
            if (folder->folderDepth() > MaxFolderDepth) {
                VEKLOG(VEKLogger::Error) << "the vault index nests folders deeper than" << MaxFolderDepth << "levels";
                return fail();
            }
            folder->setLoaded(true);
            const QString path = rest.isEmpty() ? item->getName() : rest + QLatin1Char('/') + item->getName();
            folders.insert(path.toCaseFolded(), folder);
        }
    }
    return true;
}

void VEKVault::unload()
{
    VEKLOG(VEKLogger::Debug) << "doing vault unload";
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    unloadChildren_imp();
    loaded = false;
}

VEKItemTryLocker *VEKVault::getItem(const QString &path, bool write, int timeout, bool checkChildren)
{
    const qint64 started = VEKClock::elapsed();
    bool told = false;
    for (;;) {
        try {
            if (path.isEmpty())
                return nullptr;
            return lockPath(belowVault(path), write, getItemProbeTimeout, checkChildren);
        } catch (const VEKException &e) {
            // Once per wait, not at every poll.
            if (!std::exchange(told, true))
                VEKLOG(VEKLogger::Debug) << "getItem is waiting for VEKItem to unlock.";
            if (e.code() != VEKException::ItemLocked || RecursiveRWLock::lastRefusalWasSelf())
                throw;
        }
        if (timeout != -1 && VEKClock::elapsed() - started >= timeout)
            throw VEKException(VEKException::ItemLocked);
        QThread::msleep(getItemProbeTimeout);
    }
}

VEKItemContainer *VEKVault::getContainerByPath(const QString &path)
{
    return static_cast<VEKItemContainer *>(walkPath_imp(belowVault(path), true));
}

QString VEKVault::belowVault(const QString &path)
{
    // The first part names the vault ("" in "/Docs", "Work" in "Work/Docs").
    const int slash = path.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash);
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
        syncScanCount.store(total, std::memory_order_release);
        syncCopyToDisk = copyToDisk;
        syncCopyToVault = copyToVault;
        syncDeleteFromDisk = deleteFromDisk;
        syncDeleteFromVault = deleteFromVault;
    }
    emit itemSyncScan(total);
}

void VEKVault::clearSyncScan()
{
    syncScanCount.store(0, std::memory_order_release);
    emit syncDone();
}

void VEKVault::emitItemSyncProgress(const QString &itemName)
{
    emit itemSyncProgress(itemName);
}
