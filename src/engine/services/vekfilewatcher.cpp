#include "vekfilewatcher.h"

#include "filecipher.h"
#include "fileutils.h"
#include "vekclocktimer.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemcontainer.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <sys/stat.h>

using Hollin::FileUtils;

namespace {

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

struct LockerRelease
{
    void operator()(VEKItemTryLocker *locker) const { releaseItemLocker(locker); }
};
using HeldLock = std::unique_ptr<VEKItemTryLocker, LockerRelease>;

// The path of the file item with this id in the loaded part of the tree; folders that were
// never opened cannot hold an item that was opened from the views. Each container stays
// read-locked while its subtree is searched, so no item is freed under the walk.
QString findLoadedFilePath(VEKItemContainer *container, const QUuid &id)
{
    VEKItemTryLocker lock(container, false, VEKItem::LockTimeout);
    if (!container->isLoaded())
        return QString();
    const QList<VEKItem *> children = container->getChildren();
    for (VEKItem *child : children) {
        if (child->className() == VEKItem::FileClass && child->getId() == id)
            return child->getPath_imp();
    }
    for (VEKItem *child : children) {
        if (child->className() == VEKItem::FileClass)
            continue;
        const QString found = findLoadedFilePath(static_cast<VEKItemContainer *>(child), id);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// The copy's item is not in its vault: the vault is loaded and the item not in it, or the vault
// is no longer in the root. A vault that is listed but not loaded (its drive away) may bring the
// item back.
bool leftItsVault(VEKFileSystem *root, const QUuid &vaultId)
{
    VEKItemTryLocker lock(root, false, VEKItem::LockTimeout);
    for (VEKItem *child : root->getChildren()) {
        if (child->isVault() && child->getId() == vaultId)
            return static_cast<VEKItemContainer *>(child)->isLoaded();
    }
    return true;
}

// The live watchers (one, the window's), for beforeItemsLeave. GUI thread only.
QList<VEKFileWatcher *> &liveWatchers()
{
    static QList<VEKFileWatcher *> watchers;
    return watchers;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
        && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

struct VEKFileWatcher::Outcome
{
    bool stored = false;
    bool again = false; // the copy changed while it was read
    QString error;
    int code = 0; // of the error, for the log: the text may name the file
    QString itemPath; // where the item was found
    QUuid newId;       // a put-back's new item
    QUuid newVaultId;  // and the vault it went into
    bool gone = false; // the item has left its vault
    bool skipped = false; // not looked for: it was noted left
    bool seen = false;
    struct stat read = {}; // the copy as the run found it
};

// What the runs on the pool share with the watcher, which may go before they end.
struct VEKFileWatcher::Shared
{
    mutable QMutex mutex;
    VEKFileWatcher *owner = nullptr; // null once the watcher is gone
    QSet<QString> open;              // copies that may still be put into the vault
    QSet<QString> wipeAfter;         // copies the lock wiped while their run was going
    int running = 0;
    QHash<QString, Outcome> outcomes; // of runs that ended, until the watcher takes them
};

VEKFileWatcher::VEKFileWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    liveWatchers().append(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VEKFileWatcher::on_fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &VEKFileWatcher::on_directoryChanged);
}

VEKFileWatcher::~VEKFileWatcher()
{
    liveWatchers().removeAll(this);
    removeAllWatchedFiles();
    QStringList ended;
    {
        // Runs that end from now on wipe their copies themselves; those that ended already
        // left it to storeFinished, which will not come.
        QMutexLocker guard(&m_shared->mutex);
        m_shared->owner = nullptr;
        for (const QString &path : qAsConst(m_shared->wipeAfter)) {
            if (m_shared->outcomes.contains(path))
                ended << path;
        }
        for (const QString &path : qAsConst(ended))
            m_shared->wipeAfter.remove(path);
    }
    for (const QString &path : qAsConst(ended))
        wipe(path);
}

void VEKFileWatcher::setTempFolder(const QString &folder)
{
    m_tempFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void VEKFileWatcher::addFile(const QString &copyPath, VEKFile *item)
{
    if (m_watches.contains(copyPath)) {
        VEKLOG(VEKLogger::Error) << "file already monitored";
        return;
    }
    if (!item)
        return;
    Watch watch;
    watch.id = item->getId();
    watch.itemPath = item->getPath();
    VEKItem *vault = nullptr;
    if (getVault(item, vault) == 0 && vault)
        watch.vaultId = vault->getId();
    struct stat copy = {};
    if (::stat(QFile::encodeName(copyPath).constData(), &copy) == 0)
        setBaseline(watch, copy);
    m_watches.insert(copyPath, watch);
    {
        QMutexLocker guard(&m_shared->mutex);
        m_shared->open.insert(copyPath);
    }

    // The copy holds plain text: only its owner may read it.
    QFile::setPermissions(copyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_watcher->addPath(copyPath);
    watchFolderOf(copyPath);
}

bool VEKFileWatcher::isWatched(const QString &copyPath) const
{
    return m_watches.contains(copyPath);
}

int VEKFileWatcher::storesRunning() const
{
    QMutexLocker guard(&m_shared->mutex);
    return m_shared->running;
}

void VEKFileWatcher::forget(const QString &path)
{
    auto it = m_watches.find(path);
    {
        // A run that has started ends as it would have: the edit it read is not dropped.
        QMutexLocker guard(&m_shared->mutex);
        if (it == m_watches.end() || !it->storing)
            m_shared->open.remove(path);
    }
    if (it == m_watches.end())
        return;
    if (it->retry)
        it->retry->deleteLater();
    m_watches.erase(it);
}

void VEKFileWatcher::removeFile(const QString &copyPath)
{
    if (!m_watches.contains(copyPath)) {
        VEKLOG(VEKLogger::Error) << "file not found in watchlist";
        return;
    }
    m_watcher->removePath(copyPath);
    unwatchFolderOf(copyPath);
    forget(copyPath);
}

void VEKFileWatcher::watchFolderOf(const QString &path)
{
    const QString folder = folderOf(path);
    if (folder.isEmpty())
        return;
    if (m_folderUse[folder]++ == 0)
        m_watcher->addPath(folder);
}

void VEKFileWatcher::unwatchFolderOf(const QString &path)
{
    const QString folder = folderOf(path);
    auto it = m_folderUse.find(folder);
    if (it == m_folderUse.end())
        return;
    if (--it.value() <= 0) {
        m_watcher->removePath(folder);
        m_folderUse.erase(it);
    }
}

void VEKFileWatcher::rewatch(const QString &path)
{
    // A copy replaced by rename is a new file: the old watch points at the old one.
    m_watcher->removePath(path);
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void VEKFileWatcher::on_directoryChanged(const QString &folder)
{
    // A program that saved by rename after the wait for the copy had ended: pick the new
    // file up here.
    const QStringList watchedFiles = m_watcher->files();
    const QStringList paths = m_watches.keys();
    for (const QString &path : paths) {
        if (folderOf(path) == folder && !watchedFiles.contains(path) && QFileInfo::exists(path))
            on_fileChanged(path);
    }
}

void VEKFileWatcher::on_fileChanged(const QString &path)
{
    auto it = m_watches.find(path);
    if (it == m_watches.end())
        return;
    Watch &watch = it.value();
    if (watch.retry)
        return;
    if (watch.storing) {
        watch.again = true;
        return;
    }

    // Many programs save by deleting and re-creating the file: give it a moment to return.
    if (!QFileInfo::exists(path) && watch.missingRounds < MissingRounds) {
        ++watch.missingRounds;
        watch.retry = new VEKClockTimer(this);
        watch.retry->setSingleShot(true);
        connect(watch.retry, &VEKClockTimer::timeout, this, [this, path]() {
            auto again = m_watches.find(path);
            if (again == m_watches.end() || !again->retry)
                return;
            again->retry->deleteLater();
            again->retry = nullptr;
            on_fileChanged(path);
        });
        watch.retry->start(MissingRoundMs);
        return;
    }
    watch.missingRounds = 0;
    startStore(path, watch);
}

void VEKFileWatcher::startStore(const QString &path, Watch &watch)
{
    watch.storing = true;
    {
        QMutexLocker guard(&m_shared->mutex);
        ++m_shared->running;
    }
    const std::shared_ptr<Shared> shared = m_shared;
    const QUuid id = watch.id;
    const QUuid vaultId = watch.vaultId;
    const QString itemPath = watch.itemPath;
    const QString putBackFolder = std::exchange(watch.putBackFolder, QString());
    const bool left = watch.left;
    QtConcurrent::run([shared, path, id, vaultId, itemPath, putBackFolder, left] {
        Outcome outcome;
        if (!putBackFolder.isEmpty()) {
            outcome = putBackCopy(shared, path, putBackFolder);
        } else if (left) {
            outcome.itemPath = itemPath;
            outcome.gone = true;
            outcome.skipped = true;
        } else {
            outcome = storeCopy(shared, path, id, vaultId, itemPath);
        }
        QMutexLocker guard(&shared->mutex);
        --shared->running;
        // The outcome goes through the mutex; the call only names the copy.
        if (VEKFileWatcher *owner = shared->owner) {
            shared->outcomes.insert(path, outcome);
            QMetaObject::invokeMethod(owner, "storeFinished", Qt::QueuedConnection, Q_ARG(QString, path));
        } else if (shared->wipeAfter.remove(path) && !FileUtils::deleteFile(path, true)) {
            VEKLOG(VEKLogger::Error) << "cannot remove an opened copy";
        }
    });
}

void VEKFileWatcher::storeFinished(const QString &path)
{
    Outcome outcome;
    {
        QMutexLocker guard(&m_shared->mutex);
        if (!m_shared->outcomes.contains(path))
            return;
        outcome = m_shared->outcomes.take(path);
    }
    auto it = m_watches.find(path);
    bool gone = false;
    if (it != m_watches.end()) {
        it->storing = false;
        if (!outcome.itemPath.isEmpty())
            it->itemPath = outcome.itemPath;
        if (!outcome.newId.isNull()) {
            // Put back: the copy's item is the new file.
            it->id = outcome.newId;
            if (!outcome.newVaultId.isNull())
                it->vaultId = outcome.newVaultId;
            it->left = false;
        }
        if (outcome.skipped && !it->left) {
            // Its leave was undone while the run went: the change goes into the item after all.
            it->again = true;
        } else if (outcome.gone) {
            // The change stays in the copy until it is put back or discarded.
            it->orphan = true;
            gone = !std::exchange(it->told, true);
        } else if (outcome.error.isEmpty()) {
            it->orphan = false;
        }
        if (outcome.seen && outcome.error.isEmpty() && !outcome.gone)
            setBaseline(it.value(), outcome.read);
    } else {
        bool wipeNow = false;
        {
            QMutexLocker guard(&m_shared->mutex);
            m_shared->open.remove(path);
            wipeNow = m_shared->wipeAfter.remove(path);
        }
        if (wipeNow)
            wipe(path);
    }
    if (outcome.stored) {
        emit fileStored(path);
    } else if (gone) {
        VEKLOG(VEKLogger::Warning) << "the item of an opened file has left its vault";
        emit itemGone(path);
    } else if (!outcome.error.isEmpty()) {
        VEKLOG(VEKLogger::Error) << "FileWatcher error: an opened file was not stored, error" << outcome.code;
        emit watchError(outcome.error);
    }
    if (it == m_watches.end())
        return;
    rewatch(path);
    // A program that replaced the copy after the run looked at it, before the watch was new.
    struct stat now = {};
    const bool replaced = outcome.seen && ::stat(QFile::encodeName(path).constData(), &now) == 0
        && !sameFile(now, outcome.read);
    if (it->again || outcome.again || replaced) {
        it->again = false;
        on_fileChanged(path);
    }
}

VEKFileWatcher::Outcome VEKFileWatcher::storeCopy(const std::shared_ptr<Shared> &shared, const QString &path,
                                                  const QUuid &id, const QUuid &vaultId, const QString &itemPath)
{
    Outcome outcome;
    outcome.itemPath = itemPath;
    try {
        // The item, locked by its path; renamed or moved since it was opened, its id finds it.
        VEKFileSystem *root = VEKFileSystem::getInstance();
        auto isOurs = [&id](const HeldLock &lock) {
            return lock && isFileItem(lock->getItem()) && lock->getItem()->getId() == id;
        };
        HeldLock lock(root->lockItem(itemPath, true, VEKItem::LockTimeout));
        if (!isOurs(lock)) {
            lock.reset();
            const QString moved = findLoadedFilePath(root, id);
            if (!moved.isEmpty())
                lock.reset(root->lockItem(moved, true, VEKItem::LockTimeout));
            if (!isOurs(lock)) {
                if (!leftItsVault(root, vaultId))
                    throw VEKException(VEKException::ItemNotFound);
                outcome.gone = true;
                return outcome;
            }
            outcome.itemPath = moved;
        }
        auto *file = static_cast<VEKFile *>(lock->getItem());
        VEKItem *vaultItem = nullptr;
        if (getVault(file, vaultItem) != 0)
            throw VEKException(VEKException::VaultNotFound);
        auto *vault = static_cast<VEKVault *>(vaultItem);
        // Kept for the save after the item lock is gone.
        const VEKItemPin pin(vault);

        VEKStoredFile copy(path);
        struct stat before = {};
        if (!copy.open(QIODevice::ReadOnly) || ::fstat(copy.handle(), &before) != 0)
            throw VEKException(VEKException::FileNotFound);
        outcome.seen = true;
        outcome.read = before;
        // Editors save twice within a second: only a copy that matches the item to the
        // millisecond and the byte is left alone (storing it again costs little; a lost edit
        // is gone for good).
        const qint64 copyTime = qint64(before.st_mtim.tv_sec) * 1000 + before.st_mtim.tv_nsec / 1000000;
        if (copyTime == file->getModifiedStored().toMSecsSinceEpoch() && before.st_size == file->getSize_imp())
            return outcome;

        const QString dataPath = file->getFullPhysicalFileName_imp();
        const QString vaultFolder = vault->getPhysicalPath_imp();
        VEKStoredFile target(dataPath, vaultFolder);
        if (!target.open(QIODevice::WriteOnly))
            throw VEKException(VEKException::WriteError);
        const QDateTime born = FileUtils::getCreationTime(path);
        const int result = FileCipher::encryptInto(copy, target, born, file->getVaultPath_imp(),
                                                   vault->getCipherType(), vault->getKey());
        if (result != FileCipher::Ok)
            throw VEKException(FileCipher::errorCode(result));
        if (target.finish(true) != VEKStoredFile::Ok)
            throw VEKException(VEKException::WriteError);
        // A copy written to while it was read may hold parts of two saves: it is not put in
        // place (the item keeps what it held) and is stored again afterwards.
        struct stat after = {};
        outcome.again = ::fstat(copy.handle(), &after) != 0 || !sameFile(before, after)
            || ::stat(QFile::encodeName(path).constData(), &after) != 0 || !sameFile(before, after);
        if (outcome.again) {
            target.discard();
            return outcome;
        }
        {
            // The copy may stop being watched (a lock wipes it) up to the last moment.
            QMutexLocker guard(&shared->mutex);
            if (!shared->open.contains(path)) {
                target.discard();
                outcome.again = false;
                return outcome;
            }
            if (target.replace() != VEKStoredFile::Ok)
                throw VEKException(VEKException::WriteError);
        }
        if (!VEKStoredFile::syncFolder(folderOf(dataPath), vaultFolder))
            VEKLOG(VEKLogger::Error) << "the folder of a re-encrypted file was not flushed";
        file->setStoredContent_imp(before.st_size, FileUtils::getFileSize(dataPath),
                                   VEKStoredTime::fromDateTime(born), VEKStoredTime::fromLocalMSecs(copyTime));
        lock.reset();
        const int saved = vault->save();
        if (saved != 0)
            throw VEKException(saved);
        outcome.stored = true;
    } catch (const VEKException &e) {
        outcome.error = e.message();
        outcome.code = e.code();
    }
    return outcome;
}

VEKFileWatcher::Outcome VEKFileWatcher::putBackCopy(const std::shared_ptr<Shared> &shared, const QString &path,
                                                    const QString &folderPath)
{
    Outcome outcome;
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        HeldLock lock(root->lockItem(folderPath, true, VEKItem::LockTimeout));
        VEKItem *target = lock ? lock->getItem() : nullptr;
        if (!target || target->className() == VEKItem::FileClass || !target->canAddFile())
            throw VEKException(VEKException::ItemNotFound);
        auto *container = static_cast<VEKItemContainer *>(target);
        VEKItem *vaultItem = nullptr;
        if (getVault(container, vaultItem) != 0)
            throw VEKException(VEKException::VaultNotFound);
        auto *vault = static_cast<VEKVault *>(vaultItem);
        const VEKItemPin pin(vault);

        struct stat before = {};
        if (::stat(QFile::encodeName(path).constData(), &before) != 0)
            throw VEKException(VEKException::FileNotFound);
        outcome.seen = true;
        outcome.read = before;
        // Named after the copy, with "_" and a number where that name is taken.
        auto file = std::make_unique<VEKFile>(container, path);
        file->encrypt(path);
        const QString dataPath = file->getFullPhysicalFileName_imp();
        struct stat after = {};
        outcome.again = ::stat(QFile::encodeName(path).constData(), &after) != 0 || !sameFile(before, after);
        {
            QMutexLocker guard(&shared->mutex);
            if (!shared->open.contains(path)) {
                VEKStoredFile::remove(dataPath, vault->getPhysicalPath_imp());
                outcome.again = false;
                return outcome;
            }
        }
        outcome.newId = file->getId();
        outcome.newVaultId = vault->getId();
        outcome.itemPath = file->getPath_imp();
        container->addChildren_imp({file.release()});
        lock.reset();
        const int saved = vault->save();
        if (saved != 0)
            throw VEKException(saved);
        outcome.stored = true;
    } catch (const VEKException &e) {
        outcome.error = e.message();
        outcome.code = e.code();
    }
    return outcome;
}

void VEKFileWatcher::removeEmptyFoldersAbove(const QString &path)
{
    // Only below our own folder: without it we would climb into folders that are not ours.
    if (m_tempFolder.isEmpty() || !path.startsWith(m_tempFolder + QLatin1Char('/')))
        return;
    QString folder = path;
    while (folder.length() > m_tempFolder.length()) {
        folder = folderOf(folder);
        if (folder.length() <= m_tempFolder.length())
            break;
        const QDir dir(folder);
        if (!dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
            break;
        if (!QDir().rmdir(folder))
            break;
    }
}

void VEKFileWatcher::removeAllWatchedFiles()
{
    // The map, not the file-system watcher: a copy that its program is just replacing is
    // not in the watcher for a moment, but it must go all the same.
    QStringList paths = m_watches.keys();
    if (paths.isEmpty())
        return;
    QStringList later;
    {
        // A run that has started stores what it read; its copy goes when it has ended.
        QMutexLocker guard(&m_shared->mutex);
        for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it) {
            if (it->storing) {
                m_shared->wipeAfter.insert(it.key());
                later << it.key();
            } else {
                m_shared->open.remove(it.key());
            }
        }
    }
    for (Watch &watch : m_watches) {
        if (watch.retry)
            watch.retry->deleteLater();
    }
    std::sort(paths.begin(), paths.end());
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        m_watcher->removePath(*it);
        if (!later.contains(*it))
            wipe(*it);
    }
    const QStringList folders = m_folderUse.keys();
    if (!folders.isEmpty())
        m_watcher->removePaths(folders);
    m_folderUse.clear();
    m_watches.clear();
}

void VEKFileWatcher::wipe(const QString &path)
{
    if (!FileUtils::deleteFile(path, true) && QFileInfo(path).exists())
        VEKLOG(VEKLogger::Error) << "cannot remove an opened copy";
    removeEmptyFoldersAbove(path);
}

void VEKFileWatcher::setBaseline(Watch &watch, const struct stat &copy)
{
    watch.baselineKnown = true;
    watch.baselineSize = copy.st_size;
    watch.baselineTime = qint64(copy.st_mtim.tv_sec) * 1000000000 + copy.st_mtim.tv_nsec;
    watch.baselineInode = qint64(copy.st_ino);
}

bool VEKFileWatcher::copyChanged(const QString &path, const Watch &watch) const
{
    struct stat now = {};
    if (::stat(QFile::encodeName(path).constData(), &now) != 0)
        return false; // gone, or being replaced: its program's rename brings it back
    return !watch.baselineKnown || now.st_size != watch.baselineSize
        || qint64(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec != watch.baselineTime
        || qint64(now.st_ino) != watch.baselineInode;
}

void VEKFileWatcher::storeChanges(const QString &copyPath)
{
    const QStringList paths = copyPath.isEmpty() ? m_watches.keys() : QStringList{copyPath};
    for (const QString &path : paths) {
        auto it = m_watches.find(path);
        if (it == m_watches.end() || it->retry)
            continue;
        if (it->storing) {
            it->again = true;
            continue;
        }
        if (copyChanged(path, it.value()))
            startStore(path, it.value());
    }
}

bool VEKFileWatcher::storesPending(const QString &copyPath) const
{
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it) {
        if ((copyPath.isEmpty() || it.key() == copyPath) && (it->storing || it->again || it->retry))
            return true;
    }
    // A run counts until the watcher has taken its outcome.
    QMutexLocker guard(&m_shared->mutex);
    if (copyPath.isEmpty())
        return m_shared->running > 0 || !m_shared->outcomes.isEmpty() || !m_shared->wipeAfter.isEmpty();
    return m_shared->wipeAfter.contains(copyPath) || m_shared->outcomes.contains(copyPath);
}

QStringList VEKFileWatcher::unstoredCopies() const
{
    QStringList paths;
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it) {
        if (copyChanged(it.key(), it.value()))
            paths << it.key();
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

QStringList VEKFileWatcher::copiesOf(const QSet<QUuid> &ids) const
{
    QStringList paths;
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it) {
        if (ids.contains(it->id) || ids.contains(it->vaultId))
            paths << it.key();
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

QStringList VEKFileWatcher::noteLeaving(const QStringList &copyPaths)
{
    QStringList untold;
    for (const QString &path : copyPaths) {
        auto it = m_watches.find(path);
        if (it == m_watches.end())
            continue;
        if (!it->left) {
            it->leaving = true;
            it->orphanBefore = it->orphan;
        }
        it->left = true;
        it->orphan = true;
        if (!std::exchange(it->told, true))
            untold << path;
    }
    return untold;
}

void VEKFileWatcher::noteStayed()
{
    for (auto it = m_watches.begin(); it != m_watches.end(); ++it) {
        if (!std::exchange(it->leaving, false))
            continue;
        // Told stays: a leave tried again does not tell the user twice.
        it->left = false;
        it->orphan = it->orphanBefore;
        storeChanges(it.key());
    }
}

QStringList VEKFileWatcher::orphanedCopies() const
{
    QStringList paths;
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it) {
        if (it->orphan && copyChanged(it.key(), it.value()))
            paths << it.key();
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

QUuid VEKFileWatcher::vaultIdOf(const QString &copyPath) const
{
    return m_watches.value(copyPath).vaultId;
}

QString VEKFileWatcher::itemPathOf(const QString &copyPath) const
{
    return m_watches.value(copyPath).itemPath;
}

void VEKFileWatcher::putBack(const QString &copyPath, const QString &folderPath)
{
    auto it = m_watches.find(copyPath);
    if (it == m_watches.end() || folderPath.isEmpty())
        return;
    it->putBackFolder = folderPath;
    if (it->storing || it->retry) {
        // Taken up by the run that follows.
        it->again = true;
        return;
    }
    startStore(copyPath, it.value());
}

void VEKFileWatcher::discard(const QString &copyPath)
{
    auto it = m_watches.find(copyPath);
    if (it == m_watches.end())
        return;
    struct stat now = {};
    if (::stat(QFile::encodeName(copyPath).constData(), &now) == 0)
        setBaseline(it.value(), now);
    VEKLOG(VEKLogger::Info) << "the changes of an opened file whose item left its vault were discarded";
}

bool VEKFileWatcher::beforeItemsLeave(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return true;
    bool stored = true;
    const QList<VEKFileWatcher *> watchers = liveWatchers();
    // The leave before this one has been decided: only this one can still be undone.
    for (VEKFileWatcher *watcher : watchers) {
        for (Watch &watch : watcher->m_watches)
            watch.leaving = false;
    }
    for (VEKFileWatcher *watcher : watchers) {
        if (stored && watcher->hasCopies())
            emit watcher->itemsLeaving(items, &stored);
    }
    return stored;
}

void VEKFileWatcher::itemsStayed()
{
    const QList<VEKFileWatcher *> watchers = liveWatchers();
    for (VEKFileWatcher *watcher : watchers)
        watcher->noteStayed();
}
