#include "vekfilewatcher.h"

#include "fileutils.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

using Hollin::FileUtils;

namespace {

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The file item with this id in the loaded part of the tree; folders that were never
// opened cannot hold an item that was opened from the views.
VEKFile *findLoadedFile(VEKItemContainer *container, const QUuid &id)
{
    QList<VEKItem *> children;
    {
        VEKItemTryLocker lock(container, false, VEKItem::LockTimeout);
        if (!container->isLoaded())
            return nullptr;
        children = container->getChildren();
    }
    for (VEKItem *child : qAsConst(children)) {
        if (child->className() == VEKItem::FileClass) {
            if (child->getId() == id)
                return static_cast<VEKFile *>(child);
        } else if (VEKFile *found = findLoadedFile(static_cast<VEKItemContainer *>(child), id)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

VEKFileWatcher::VEKFileWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &VEKFileWatcher::on_fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &VEKFileWatcher::on_directoryChanged);
}

VEKFileWatcher::~VEKFileWatcher()
{
    removeAllWatchedFiles();
}

void VEKFileWatcher::setTempFolder(const QString &folder)
{
    m_tempFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void VEKFileWatcher::addFile(const QString &copyPath, VEKFile *item)
{
    if (m_watches.contains(copyPath)) {
        VEKLOG(VEKLogger::Error) << "file already monitored" << copyPath;
        return;
    }
    if (!item)
        return;
    Watch watch;
    watch.id = item->getId();
    watch.itemPath = item->getPath();
    m_watches.insert(copyPath, watch);

    // The copy holds plain text: only its owner may read it.
    QFile::setPermissions(copyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_watcher->addPath(copyPath);
    watchFolderOf(copyPath);
}

bool VEKFileWatcher::isWatched(const QString &copyPath) const
{
    return m_watches.contains(copyPath);
}

void VEKFileWatcher::removeFile(const QString &copyPath)
{
    if (!m_watches.contains(copyPath)) {
        VEKLOG(VEKLogger::Error) << "file not found in watchlist" << copyPath;
        return;
    }
    m_watcher->removePath(copyPath);
    unwatchFolderOf(copyPath);
    m_watches.remove(copyPath);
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
    if (watch.retryPending)
        return;

    // Many programs save by deleting and re-creating the file: give it a moment to return.
    if (!QFileInfo::exists(path) && watch.missingRounds < MissingRounds) {
        ++watch.missingRounds;
        watch.retryPending = true;
        QTimer::singleShot(MissingRoundMs, this, [this, path]() {
            auto again = m_watches.find(path);
            if (again == m_watches.end())
                return;
            again->retryPending = false;
            on_fileChanged(path);
        });
        return;
    }
    watch.missingRounds = 0;
    storeCopy(path, watch);
    if (m_watches.contains(path))
        rewatch(path);
}

VEKFile *VEKFileWatcher::findItem(Watch &watch) const
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKItem *item = root->findContainer(watch.itemPath);
    if (item && item->className() == VEKItem::FileClass && item->getId() == watch.id)
        return static_cast<VEKFile *>(item);

    // Renamed or moved since it was opened: the id still finds it.
    VEKFile *file = findLoadedFile(root, watch.id);
    if (file)
        watch.itemPath = file->getPath();
    return file;
}

void VEKFileWatcher::storeCopy(const QString &path, Watch &watch)
{
    try {
        VEKFile *item = findItem(watch);
        if (!item)
            throw VEKException(VEKException::ItemNotFound);

        // Editors save twice within a second: only a copy that matches the item to the
        // millisecond and the byte is left alone (storing it again costs little; a lost edit
        // is gone for good).
        const QFileInfo copyInfo(path);
        const QDateTime copyTime = copyInfo.lastModified();
        if (copyTime.isValid() && copyTime.toMSecsSinceEpoch() == item->getModified().toMSecsSinceEpoch()
            && copyInfo.size() == item->getSize())
            return;
        VEKLOG(VEKLogger::Debug) << "setting mod time" << copyTime.toString(Qt::TextDate);

        {
            VEKItemTryLocker lock(item, true, VEKItem::LockTimeout);
            // Takes the copy's size and dates only once the new data file is in place.
            item->encrypt(path);
        }
        VEKItem *vault = nullptr;
        if (getVault(item, vault) != 0)
            throw VEKException(VEKException::VaultNotFound);
        const int result = static_cast<VEKVault *>(vault)->save();
        if (result != 0)
            throw VEKException(result);
        emit fileStored(path);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "FileWatcher error" << path << e.message();
        emit watchError(e.message());
    }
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
    std::sort(paths.begin(), paths.end());
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        const QString &path = *it;
        m_watcher->removePath(path);
        if (!FileUtils::deleteFile(path, true) && QFileInfo(path).exists())
            VEKLOG(VEKLogger::Error) << "cannot remove opened copy" << path;
        removeEmptyFoldersAbove(path);
    }
    const QStringList folders = m_folderUse.keys();
    if (!folders.isEmpty())
        m_watcher->removePaths(folders);
    m_folderUse.clear();
    m_watches.clear();
}
