#include "vekvaultrepair.h"

#include "fileutils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include "vekclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Hollin::FileUtils;

namespace {

// Entries of one folder listed between two signs of life.
constexpr int ListingStretch = 256;

bool isDataFileName(const QString &name)
{
    if (name.size() != 32)
        return false;
    for (const QChar c : name) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

struct IndexedFile
{
    VEKItem *item = nullptr;
    QString dataFile;
    QString path;
};

void collectFiles(VEKItemContainer *container, QList<IndexedFile> &files, QList<VEKItemContainer *> &unreadable,
                  QSet<QUuid> &ids)
{
    for (VEKItem *child : container->getChildren()) {
        if (child->className() == VEKItem::FolderClass) {
            auto *folder = static_cast<VEKItemContainer *>(child);
            try {
                folder->ensureLoaded();
            } catch (const VEKException &) {
                // Its index cannot be read: its files come back from their own headers.
                unreadable.append(folder);
                continue;
            }
            ids.insert(folder->getId());
            collectFiles(folder, files, unreadable, ids);
        } else if (child->className() == VEKItem::FileClass) {
            auto *file = static_cast<VEKFile *>(child);
            ids.insert(file->getId());
            files.append({file, FileUtils::getFileName(file->getFullPhysicalFileName_imp()), file->getPath_imp()});
        }
    }
}

// The repaired item's time: the header's when it holds one, else the data file's own. Never a
// time to come, and never now when an older one is known: a newer time would make the next
// synchronisation copy this old content over the computer's.
QDateTime itemTime(const QDateTime &header, const QFileInfo &dataFile)
{
    const QDateTime now = VEKClock::now();
    // Data files are written with the header's "no valid time".
    const bool headerHasTime = header.isValid() && header.toSecsSinceEpoch() != qint64(0xFFFFFFFFu);
    if (headerHasTime && header <= now)
        return header;
    const QDateTime modified = dataFile.fileTime(QFileDevice::FileModificationTime);
    if (modified.isValid() && modified <= now)
        return modified;
    return now;
}

} // namespace

VEKVaultRepair::VEKVaultRepair(VEKVault *vault, QObject *parent) : QObject(parent), vault(vault) {}

QString VEKVaultRepair::droppedReport(const QStringList &paths)
{
    if (paths.isEmpty())
        return QString();
    // A box holds a few lines; the repair's list and the log hold them all.
    constexpr int Named = 10;
    QString text = paths.size() == 1
                       ? tr("One item was removed from the vault because its data file was missing:")
                       : tr("%n items were removed from the vault because their data files were missing:", nullptr,
                            paths.size());
    for (const QString &path : paths.mid(0, Named))
        text += QLatin1Char('\n') + path;
    if (paths.size() > Named)
        text += QLatin1Char('\n') + tr("and %n more", nullptr, paths.size() - Named);
    return text;
}

bool VEKVaultRepair::isSoundStoredName(const QString &name)
{
    if (!name.startsWith(QLatin1Char('/')) || name.contains(QChar::ReplacementCharacter))
        return false;
    QString path = name.mid(1);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!VEKItem::isSafeName(part))
            return false;
        for (const QChar c : part) {
            if (c.unicode() < 0x20)
                return false;
        }
    }
    return true;
}

std::function<int(const QString &)> VEKVaultRepair::listingFault;

void VEKVaultRepair::setListingFault(const std::function<int(const QString &folder)> &fault)
{
    listingFault = fault;
}

bool VEKVaultRepair::listDataFiles(const QString &folder, QHash<QString, QString> &files)
{
    // Listed with opendir and readdir checked: a folder that cannot be listed must stop the
    // repair, not read as empty and have its items dropped from the index.
    int error = listingFault ? listingFault(folder) : 0;
    QStringList subFolders;
    if (error == 0) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
        if (!dir) {
            error = errno;
            if (fd >= 0)
                ::close(fd);
        } else {
            // Folder indexes of format 3 sit in "idx" and are never orphans.
            const bool inIdx = QFileInfo(folder).fileName() == QLatin1String("idx");
            for (int entries = 1;; ++entries) {
                if (cancelled)
                    break;
                if (entries % ListingStretch == 0)
                    emit advanced();
                errno = 0;
                const dirent *entry = ::readdir(dir);
                if (!entry) {
                    error = errno;
                    break;
                }
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                struct stat info = {};
                if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno == ENOENT)
                        continue; // gone since it was listed
                    error = errno;
                    break;
                }
                const QString name = QFile::decodeName(entry->d_name);
                const QString path = folder + QLatin1Char('/') + name;
                if (S_ISDIR(info.st_mode))
                    subFolders << path;
                else if (S_ISREG(info.st_mode) && !inIdx && isDataFileName(name))
                    files.insert(name, path);
            }
            ::closedir(dir);
        }
    }
    if (cancelled)
        return false;
    if (error != 0) {
        VEKLOG(VEKLogger::Error) << "repair cannot list" << folder << ":" << std::strerror(error);
        failureText = folder;
        return false;
    }
    emit advanced();
    for (const QString &subFolder : qAsConst(subFolders)) {
        if (!listDataFiles(subFolder, files))
            return false;
    }
    return true;
}

int VEKVaultRepair::run()
{
    // A stop asked for before the work began holds: the flag is not cleared here.
    emit progress(tr("Start repair index file"));
    if (!vault->isOpen()) {
        failureText = tr("The vault is not open.");
        return NotOpen;
    }
    // Everything on disk is listed before anything changes.
    QHash<QString, QString> onDisk;
    if (!listDataFiles(QDir::cleanPath(QFileInfo(vault->getPhysicalPath()).absoluteFilePath()), onDisk)) {
        if (cancelled)
            return Cancelled;
        VEKLOG(VEKLogger::Error) << "repair stopped: cannot list" << failureText;
        return FolderUnreadable;
    }
    // Without index.dat the vault is empty as it stands.
    if (!vault->isLoaded())
        vault->setLoaded(true);

    bool changed = false;
    int result = Done;
    try {
        VEKItemTryLocker lock(vault, true, VEKItem::LockTimeout);
        QList<IndexedFile> indexed;
        QList<VEKItemContainer *> unreadable;
        collectFiles(vault, indexed, unreadable, indexedIds);
        for (VEKItemContainer *folder : qAsConst(unreadable)) {
            VEKLOG(VEKLogger::Error) << "repair drops an unreadable folder" << folder->getId().toString();
            folder->clearHash();
            folder->getParent()->detachChild_imp(folder);
            changed = true;
        }
        for (const IndexedFile &file : qAsConst(indexed)) {
            if (cancelled) {
                result = Cancelled;
                break;
            }
            emit progress(file.path);
            if (onDisk.remove(file.dataFile) > 0)
                continue;
            VEKItemContainer *parent = file.item->getParent();
            if (!parent)
                continue;
            file.item->clearHash();
            parent->detachChild_imp(file.item);
            // Said where the user sees it: the item is gone from the vault for good.
            VEKLOG(VEKLogger::Warning) << "repair removed" << file.path << ": its data file" << file.dataFile
                                       << "is missing";
            emit progress(tr("Removed %1: its data file is missing").arg(file.path));
            droppedPaths << file.path;
            changed = true;
        }
    } catch (const VEKException &e) {
        failureText = VEKException::messageFor(e.result());
        return Failed;
    }
    vault->readVaultVersion();

    // Folder entries (older formats keep folder indexes beside the data files) before files,
    // parents before children.
    QList<QPair<QString, QString>> orphans;
    for (auto it = onDisk.constBegin(); it != onDisk.constEnd(); ++it)
        orphans.append(qMakePair(it.key(), it.value()));
    std::sort(orphans.begin(), orphans.end());

    for (const auto &orphan : qAsConst(orphans)) {
        if (result == Cancelled || cancelled) {
            result = Cancelled;
            break;
        }
        try {
            if (restoreOrphan(orphan.first, orphan.second, changed))
                ++restored;
        } catch (const VEKException &e) {
            VEKLOG(VEKLogger::Error) << "repair left" << orphan.second << "out:" << e.result();
        }
    }

    if (changed) {
        const int saved = vault->save();
        if (saved != 0) {
            failureText = VEKException::messageFor(saved);
            return SaveFailed;
        }
    }
    emit progress(tr("Done"));
    return result;
}

bool VEKVaultRepair::restoreOrphan(const QString &fileName, const QString &path, bool &changed)
{
    // A data file lies where its id puts it; one elsewhere would be listed at a place the
    // vault never reads.
    const QFileInfo info(path);
    if (info.dir().dirName() != fileName.left(2)
        || QFileInfo(info.dir().absolutePath()).dir().absolutePath()
               != QDir::cleanPath(QFileInfo(vault->getPhysicalPath()).absoluteFilePath()))
        return false;

    QDateTime headerTime;
    QString storedName;
    int cipherId = 0;
    if (VEKCrypto::readFileHeader(path, headerTime, storedName, cipherId, vault->getKey()) != 0) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
        return false;
    }
    if (!isSoundStoredName(storedName)) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader: no sound name in" << path;
        return false;
    }
    emit progress(storedName);
    const bool isFolder = storedName.endsWith(QLatin1Char('/'));
    QString itemPath = storedName.mid(1);
    if (isFolder)
        itemPath.chop(1);
    QStringList parts = itemPath.split(QLatin1Char('/'));
    const QString name = parts.takeLast();
    const qint64 size = info.size();
    const QUuid id = FileUtils::uuidFromFileName(fileName);
    // An item of the index has this data file already: a second would share it, and deleting
    // either would destroy the other's content.
    if (indexedIds.contains(id)) {
        VEKLOG(VEKLogger::Info) << "repair: id of" << storedName << "is indexed";
        return false;
    }

    VEKItemTryLocker lock(vault, true, VEKItem::LockTimeout);
    VEKItemContainer *current = vault;
    for (const QString &part : qAsConst(parts)) {
        VEKItem *child = current->childByName(part);
        if (child && child->className() != VEKItem::FolderClass) {
            VEKLOG(VEKLogger::Error) << "repair: a file stands where" << storedName << "needs a folder";
            return false;
        }
        if (!child) {
            VEKFolder *folder = current->addFolder_imp(part);
            folder->setLoaded(true);
            child = folder;
            changed = true;
        }
        current = static_cast<VEKItemContainer *>(child);
    }
    // Put back meanwhile by other work, where the header puts it.
    for (VEKItem *child : current->getChildren()) {
        if (child->getId() == id) {
            VEKLOG(VEKLogger::Info) << "repair: id of" << storedName << "is indexed";
            return false;
        }
    }

    VEKItem *item = nullptr;
    if (isFolder) {
        if (current->childByName(name)) {
            // A folder of that name is listed already and keeps its own index.
            VEKLOG(VEKLogger::Info) << "repair: folder" << storedName << "exists";
            return false;
        }
        VEKFolder *folder = current->addFolder_imp(name);
        folder->setLoaded(true);
        item = folder;
    } else {
        const QString unique = current->getUniqueName(name);
        VEKFile *file = current->addFile_imp();
        file->setName_imp(unique);
        file->setFileSize(size);
        file->setSize(qMax<qint64>(0, size - VEKCrypto::HeaderSize));
        item = file;
    }
    item->setId(id);
    indexedIds.insert(id);
    const QDateTime time = itemTime(headerTime, info);
    item->setCreated(time);
    item->setModified(time);
    item->clearHash();
    if (isFolder)
        static_cast<VEKItemContainer *>(item)->setChanged_imp();
    vault->setSaveNeeded_imp();
    changed = true;
    return true;
}
