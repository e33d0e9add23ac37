#include "veksync.h"

#include "utils.h"
#include "vekexception.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool isHiddenName(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

// Whole seconds since 1970 as unsigned 32-bit; an invalid time or one out of range is the
// largest value.
quint32 wholeSeconds(const QDateTime &time)
{
    if (!time.isValid())
        return UINT_MAX;
    const qint64 secs = time.toMSecsSinceEpoch() / 1000;
    return secs < 0 || secs >= qint64(UINT_MAX) ? UINT_MAX : quint32(secs);
}

QString parentKey(const QString &key)
{
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

} // namespace

std::unique_ptr<VEKItemTryLocker> lockVaultForSync(VEKVault *vault, const std::atomic<bool> &cancelled)
{
    // In short steps, so that a cancel is heard while another holds the vault; no longer than
    // an item operation waits in all.
    const int step = 100;
    for (int waited = 0;; waited += step) {
        try {
            return std::make_unique<VEKItemTryLocker>(vault, true, step);
        } catch (const VEKException &e) {
            if (e.code() != VEKException::ItemLocked || cancelled || waited >= VEKItem::LockTimeout)
                throw;
        }
    }
}

QMutex &syncMutex()
{
    static QMutex mutex;
    return mutex;
}

bool takeSyncTurn(const std::atomic<bool> &cancelled)
{
    // In steps, so that a scan or run queued behind a long one hears its cancel.
    while (!syncMutex().tryLock(100)) {
        if (cancelled)
            return false;
    }
    return true;
}

uint VEKSync::fileHash(const QString &name, qint64 size, qint64 modifiedMSecs)
{
    uint h = qHash(size, 0);
    h = qHash(modifiedMSecs, h);
    return qHash(name.toLower(), h);
}

struct VEKSync::DiskWalk
{
    int prefixLength = 0;
    dev_t device = 0; // the peer folder's: a folder on another is a drive mounted there
    SyncSnapshot &snapshot;
    QStringList *skipped = nullptr;
    QString failure;
};

int VEKSync::getFolderInfo(const QString &folder, SyncSnapshot &snapshot, QStringList *skipped, QString *failure)
{
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return 1;
    QString base = QDir::fromNativeSeparators(info.absoluteFilePath());
    struct stat top = {};
    if (::stat(QFile::encodeName(base).constData(), &top) != 0)
        return 1;
    DiskWalk walk{base.size() + (base.endsWith(QLatin1Char('/')) ? 0 : 1), top.st_dev, snapshot, skipped, QString()};
    uint level = 0;
    if (!scanDiskFolder(base, walk, level) && walk.failure.isEmpty())
        return 1; // went while it was read
    if (walk.failure.isEmpty())
        return 0;
    VEKLOG(VEKLogger::Error) << walk.failure;
    if (failure)
        *failure = walk.failure;
    return 2;
}

bool VEKSync::scanDiskFolder(const QString &folder, DiskWalk &walk, uint &level)
{
    // readdir and lstat directly: QFileInfo's times go through the local time zone, which
    // costs more than the walk itself on a large tree.
    level = 0;
    const QString shown = QDir::toNativeSeparators(folder);
    auto fail = [&walk, &shown](int error) {
        walk.failure = tr("Sync failed: the folder %1 cannot be read (%2)")
                           .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    };
    const QByteArray encoded = QFile::encodeName(folder);
    const int hooked = diskWalkHook ? diskWalkHook(folder, nullptr) : 0;
    DIR *dir = hooked ? nullptr : ::opendir(encoded.constData());
    if (!dir) {
        const int error = hooked ? hooked : errno;
        // Gone since its parent was listed: it is simply not there any more.
        return error == ENOENT ? false : fail(error);
    }
    struct Entry
    {
        QString path;
        struct stat info;
    };
    std::vector<Entry> entries;
    for (;;) {
        errno = 0;
        const dirent *found = ::readdir(dir);
        if (!found) {
            if (errno != 0) {
                const int error = errno;
                ::closedir(dir);
                return fail(error);
            }
            break;
        }
        const char *raw = found->d_name;
        // Hidden entries, "." and ".." among them, take no part.
        if (raw[0] == '.')
            continue;
        Entry entry;
        entry.path = folder + QLatin1Char('/') + QFile::decodeName(raw);
        int error = ::fstatat(::dirfd(dir), raw, &entry.info, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
        if (error == 0 && diskWalkHook)
            error = diskWalkHook(entry.path, &entry.info);
        if (error == ENOENT)
            continue; // went meanwhile
        if (error != 0) {
            ::closedir(dir);
            return fail(error);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    for (const Entry &entry : entries) {
        const QString path = entry.path.mid(walk.prefixLength);
        const bool isDir = S_ISDIR(entry.info.st_mode);
        if (!isDir && !S_ISREG(entry.info.st_mode)) {
            if (walk.skipped)
                walk.skipped->append(path);
            continue;
        }
        if (isDir && entry.info.st_dev != walk.device) {
            // Another drive's folder: when it is not mounted the folder below reads empty.
            walk.failure = tr("Sync failed: %1 is where another drive is mounted").arg(QDir::toNativeSeparators(entry.path));
            return false;
        }
        const QString name = entry.path.mid(entry.path.lastIndexOf(QLatin1Char('/')) + 1);
        SyncFileInfo item;
        item.path = path;
        const qint64 msecs = qint64(entry.info.st_mtim.tv_sec) * 1000 + entry.info.st_mtim.tv_nsec / 1000000;
        item.modified = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        item.inode = quint64(entry.info.st_ino);
        if (isDir) {
            item.isFolder = true;
            uint below = 0;
            if (!scanDiskFolder(entry.path, walk, below)) {
                if (!walk.failure.isEmpty())
                    return false;
                continue; // went meanwhile
            }
            item.size = 0;
            item.hash = qHash(name.toLower(), below);
        } else {
            item.size = entry.info.st_size;
            item.hash = fileHash(name, item.size, msecs);
        }
        level ^= item.hash;
        walk.snapshot.insert(path, item);
    }
    return true;
}

namespace {

// The vault side of one peer. The computer's entries are grouped by folder on first need, so
// that an unchanged folder's entries leave the computer's snapshot in time of their own
// number, not of the whole snapshot's.
struct VaultWalk
{
    SyncSnapshot &snapshot;
    SyncSnapshot &disk;
    QSet<QString> *unchanged;
    QHash<QString, QStringList> diskChildren;
    bool grouped = false;

    void dropFromDisk(const QString &key)
    {
        if (!grouped) {
            diskChildren.reserve(disk.size() / 4);
            for (auto it = disk.constBegin(); it != disk.constEnd(); ++it)
                diskChildren[parentKey(it.key())].append(it.key());
            grouped = true;
        }
        disk.remove(key);
        if (unchanged)
            unchanged->insert(key);
        const auto below = diskChildren.constFind(key);
        if (below == diskChildren.constEnd())
            return;
        for (const QString &child : *below)
            dropFromDisk(child);
    }

    void walk(const QString &prefix, VEKItemContainer *container)
    {
        const QList<VEKItem *> children = container->getChildren();
        for (VEKItem *child : children) {
            const QString name = child->getName();
            if (isHiddenName(name))
                continue;
            const int type = child->className();
            if (type != VEKItem::FileClass && type != VEKItem::FolderClass)
                continue;
            const QString key = prefix + name;
            if (type == VEKItem::FolderClass) {
                auto *folder = static_cast<VEKItemContainer *>(child);
                if (!folder->isLoaded()) {
                    const auto found = disk.constFind(key);
                    if (found != disk.constEnd() && found->isFolder && found->hash != 0
                        && found->hash == child->getHash()) {
                        // Unchanged since both sides last agreed: neither loaded nor compared.
                        dropFromDisk(key);
                        continue;
                    }
                    folder->ensureLoaded();
                }
            }
            SyncFileInfo item;
            item.path = key;
            const qint64 msecs = child->getModifiedStored().toMSecsSinceEpoch();
            item.modified = child->getModifiedStored().isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
            item.size = child->getSize_imp();
            item.hash = child->getHash();
            item.isFolder = type == VEKItem::FolderClass;
            snapshot.insert(key, item);
            if (item.isFolder)
                walk(key + QLatin1Char('/'), static_cast<VEKItemContainer *>(child));
        }
    }
};

} // namespace

int VEKSync::getFolderInfo(const QString &prefix, SyncSnapshot &snapshot, SyncSnapshot &disk,
                           VEKItemContainer *container, QSet<QString> *unchanged)
{
    VaultWalk walk{snapshot, disk, unchanged, {}, false};
    walk.walk(prefix, container);
    return 0;
}

VEKItem *VEKSync::findVaultItemByPath(VEKItemContainer *vault, const QString &path)
{
    if (path == QLatin1String("/") || path.isEmpty())
        return nullptr;
    const QStringList parts = path.split(QLatin1Char('/'));
    VEKItem *current = vault;
    for (int i = 1; i < parts.size(); ++i) {
        if (current->className() == VEKItem::FileClass)
            return nullptr;
        if (parts.at(i).isEmpty())
            return nullptr;
        current = static_cast<VEKItemContainer *>(current)->childByName(parts.at(i));
        if (!current)
            return nullptr;
        if (i + 1 < parts.size() && current->className() != VEKItem::FolderClass)
            return nullptr;
    }
    return current == vault ? nullptr : current;
}

VEKItemContainer *VEKSync::findVaultContainerByPath(VEKItemContainer *vault, const QString &path)
{
    if (path.size() <= 1)
        return vault;
    QString walk = path;
    if (walk.endsWith(QLatin1Char('/')))
        walk.chop(1);
    VEKItem *item = findVaultItemByPath(vault, walk);
    if (!item || item->className() != VEKItem::FolderClass)
        return nullptr;
    return static_cast<VEKItemContainer *>(item);
}

bool VEKSync::classify(const SyncSnapshot &vault, SyncSnapshot disk, const State &state, Changes &changes,
                       const std::atomic<bool> *cancel)
{
    // Names that differ in letter case only: the vault finds items ignoring case, so copying
    // either would overwrite the other. They and everything below them stay out.
    QHash<QString, QString> firstSpelling;
    QSet<QString> clashing;
    auto note = [&](const QString &key) {
        const QString folded = key.toCaseFolded();
        const auto it = firstSpelling.constFind(folded);
        if (it == firstSpelling.constEnd())
            firstSpelling.insert(folded, key);
        else if (*it != key)
            clashing.insert(folded);
    };
    for (auto it = vault.constBegin(); it != vault.constEnd(); ++it)
        note(it.key());
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it)
        note(it.key());
    auto clashes = [&clashing](const QString &key) {
        if (clashing.isEmpty())
            return false;
        for (QString k = key; !k.isEmpty(); k = parentKey(k)) {
            if (clashing.contains(k.toCaseFolded()))
                return true;
        }
        return false;
    };
    auto place = [&changes](SyncSnapshot &set, const SyncFileInfo &entry) {
        set.insert(entry.path, entry);
        changes.total += entry.size;
    };

    for (auto v = vault.constBegin(); v != vault.constEnd(); ++v) {
        if (cancel && *cancel)
            return false;
        if (clashes(v.key())) {
            changes.clashes.append(v.key());
            disk.remove(v.key());
            continue;
        }
        const auto d = disk.constFind(v.key());
        if (d != disk.constEnd()) {
            if (!d->isFolder && !v->isFolder) {
                const quint32 diskTime = wholeSeconds(d->modified);
                const quint32 vaultTime = wholeSeconds(v->modified);
                if (diskTime > vaultTime) {
                    VEKLOG(VEKLogger::Debug) << v.key() << "newer on disk v=" << v->modified << "d=" << d->modified;
                    place(changes.toVault, *d);
                } else if (vaultTime > diskTime) {
                    VEKLOG(VEKLogger::Debug) << v.key() << "newer in vault v=" << v->modified << "d=" << d->modified;
                    place(changes.toDisk, *d);
                }
            }
            disk.remove(v.key());
        } else if (state.contains(v.key())) {
            place(changes.delFromVault, *v);
        } else {
            place(changes.toDisk, *v);
        }
    }
    for (auto d = disk.constBegin(); d != disk.constEnd(); ++d) {
        if (cancel && *cancel)
            return false;
        if (clashes(d.key())) {
            changes.clashes.append(d.key());
            continue;
        }
        if (state.contains(d.key()))
            place(changes.delFromDisk, *d);
        else
            place(changes.toVault, *d);
    }
    VEKLOG(VEKLogger::Debug) << "toDisk" << changes.toDisk.size() << "toVault" << changes.toVault.size()
                             << "delFromVault" << changes.delFromVault.size() << "delFromDisk"
                             << changes.delFromDisk.size() << "total changes" << changes.count();
    return true;
}

int VEKSync::scanVault(VEKVault *vault)
{
    if (!takeSyncTurn(cancelled))
        return 1;
    const auto turn = qScopeGuard([] { syncMutex().unlock(); });
    if (cancelled || !vault->isLoaded())
        return 1;
    try {
        QList<SyncPeer> peers;
        if (readSyncList(peers, vault) != 0) {
            VEKLOG(VEKLogger::Error) << "readSyncList failed";
            return 1;
        }
        if (peers.isEmpty()) {
            emit vault->itemSyncScan(0);
            return 0;
        }
        for (const SyncPeer &peer : qAsConst(peers)) {
            bool stop = false;
            const int result = scanPeer(vault, peer, stop);
            if (stop)
                return result;
        }
        return 0;
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "sync scan failed:" << e.result();
        return 1;
    }
}

int VEKSync::scanPeer(VEKVault *vault, const SyncPeer &peer, bool &stop)
{
    stop = true;
    if (cancelled)
        return 1;
    if (!vault->isLoaded())
        return 1;
    {
        const auto lock = lockVaultForSync(vault, cancelled);
        try {
            if (!findVaultContainerByPath(vault, peer.vaultFolder)) {
                VEKLOG(VEKLogger::Error) << "vault folder" << peer.vaultFolder << "not found, skipping";
                stop = false;
                return 0;
            }
        } catch (const VEKException &) {
            // An index that cannot be read says nothing about the folder being gone.
            VEKLOG(VEKLogger::Error) << "vault folder" << peer.vaultFolder << "cannot be read, skipping";
            stop = false;
            return 0;
        }
    }
    if (peer.host != Utils::getLocalHostName()) {
        stop = false;
        return 0;
    }
    const QString start = tr("Starting scan on %1 %2 to %3").arg(peer.host, peer.diskFolder, peer.vaultFolder);
    vault->emitItemSyncProgress(start);
    VEKLOG(VEKLogger::Debug) << start;

    State state;
    if (readSyncDBList(syncStatePath(vault, peer.id), vault, state) != 0) {
        const QString text = tr("Failed to read sync state file");
        VEKLOG(VEKLogger::Error) << text;
        vault->emitItemSyncProgress(text);
        stop = false;
        return 0;
    }
    SyncSnapshot disk;
    QString failure;
    const int listed = getFolderInfo(peer.diskFolder, disk, nullptr, &failure);
    if (listed == 2) {
        vault->emitItemSyncProgress(failure);
        return 1;
    }
    if (listed != 0 || (disk.isEmpty() && !state.isEmpty())) {
        VEKLOG(VEKLogger::Debug) << "getFolderInfo failed";
        vault->emitItemSyncProgress(tr("Sync failed: the peer does not exist"));
        return 1;
    }
    VEKLOG(VEKLogger::Debug) << "disk contains" << disk.size() << "files";
    SyncSnapshot inVault;
    {
        const auto lock = lockVaultForSync(vault, cancelled);
        VEKItemContainer *folder = findVaultContainerByPath(vault, peer.vaultFolder);
        if (!folder) {
            stop = false;
            return 0;
        }
        getFolderInfo(QString(), inVault, disk, folder);
    }
    VEKLOG(VEKLogger::Debug) << "vault contains" << inVault.size() << "files";
    Changes changes;
    if (!classify(inVault, disk, state, changes, &cancelled))
        return 1;
    auto keys = [](const SyncSnapshot &set) {
        QSet<QString> out;
        out.reserve(set.size());
        for (auto it = set.constBegin(); it != set.constEnd(); ++it)
            out.insert(it.key());
        return out;
    };
    vault->setSyncScanResult(uint(changes.count()), keys(changes.toDisk), keys(changes.toVault),
                             keys(changes.delFromDisk), keys(changes.delFromVault));
    stop = false;
    return 0;
}

VEKSync::VEKSync() = default;

VEKSync::~VEKSync() = default;

void VEKSync::Cancel()
{
    cancelled = true;
    QMutexLocker lock(&answerGuard);
    answerCame.wakeAll();
}

void VEKSync::deletionsAnswered()
{
    QMutexLocker lock(&answerGuard);
    answered = true;
    answerCame.wakeAll();
}

void VEKSync::deletionSettled(const QString &path, bool inVault, bool deleted)
{
    QMutexLocker lock(&answerGuard);
    (inVault ? settledInVault : settledOnDisk).insert(path, deleted);
}

void VEKSync::takeSettled(QHash<QString, bool> &inVault, QHash<QString, bool> &onDisk)
{
    QMutexLocker lock(&answerGuard);
    inVault.swap(settledInVault);
    onDisk.swap(settledOnDisk);
    settledInVault.clear();
    settledOnDisk.clear();
}

bool VEKSync::waitAnswers()
{
    QMutexLocker lock(&answerGuard);
    while (!answered && !cancelled)
        answerCame.wait(&answerGuard, 100);
    answered = false;
    return !cancelled;
}
